#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"

namespace orvanta {

class AddLetterResponseReq;
class GetInboxModel;
class YaddashtSend;
class YaddashtText;

/// The reply notes tab, which asks the server for the notes each time it is made visible.
class MailYaddasht : public Clip {
public:
    void setUp(const QRectF& area);
    /// Shows these notes at once. Without a code, the letter stays the same.
    void setUp2(const std::optional<List>& notes, const OptionalText& letterCode = {});
    void setVisible(bool visible) override;

protected:
    void init() override;

private:
    void stretchTitles(double width);
    void wake();
    void drawNotesInView();
    void load();
    void send();
    void onSent();
    void onNotSent();
    void unLoad();

    OptionalText letterCode_;
    List notes_;
    std::size_t drawn_ = 0;
    QRectF listArea_;
    Clip* list_ = nullptr;
    /// Shown, in place of the column titles and their band, while there are no notes.
    Clip* emptyHint_ = nullptr;
    /// Stands below the last note drawn, and gives the scroller room for those still to come.
    std::shared_ptr<Shape> endDetector_ = make<Shape>();
    YaddashtText* template_ = nullptr;
    YaddashtSend* inputBar_ = nullptr;
    std::shared_ptr<GetInboxModel> noteRequest_;
    std::shared_ptr<AddLetterResponseReq> sendRequest_;
};

} // namespace orvanta
