#pragma once

#include "orvanta/pages/erja/ErjaManager.h"
#include "platform/display/Clip.h"

namespace orvanta {

class LightImage;
class PopMenuEvent;
class RefferEvent;
class TextPad;

/// The note in a group's row, drawn or typed. The record keeps both; its PenTypeKind says which one counts.
class GroupNote : public Object {
public:
    /// The row's note area must have its final size.
    GroupNote(Clip& row, SharedReceiver record);

    /// To be called after the note area has moved.
    void followArea();

private:
    void switchKind();
    void show();
    void makeImageBox();
    void makeTextPad();
    void showDrawing();
    void showHint();
    void showNewDrawing(const RefferEvent& change);

    void loadReadyTexts();
    void offerReadyTexts();
    void takeReadyText(const PopMenuEvent& choice);
    void stopListening();

    Clip& row_;
    Clip& area_;
    Clip& hint_;
    Clip& kindButton_;
    SharedReceiver record_;
    int myInputType;
    /// Each is made when its kind is first shown.
    Weak<LightImage> imageBox_;
    Weak<TextPad> textPad_;
};

} // namespace orvanta
