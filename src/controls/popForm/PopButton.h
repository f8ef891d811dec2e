#pragma once

#include "controls/popForm/PopButtonData.h"
#include "platform/display/Clip.h"

namespace orvanta {

class TextField;

/// The button of dialogs, forms and pages. Its frames are the looks of PopLook; its origin is its centre.
///
/// Title and picture are drawn only once the button has come into view, so that long lists open at once.
class PopButton : public Clip {
public:
    /// Makes every shown button with this title answer the back key and the space key as if it were tapped.
    static void addBackTitleTrigger(const QString& title);

    PopButton() = default;
    explicit PopButton(QString newTitle, Value id = 0, int frame = PopLook::ordinary);
    explicit PopButton(PopButtonData data);

    void setUp(const QString& newTitle, const Value& id = 0, int frame = PopLook::ordinary,
               const OptionalText& imageURL = {});
    void setUp(const PopButtonData& data);
    /// Stretches a look that has a stretchable background to that width; other looks keep theirs.
    void widen(double width);
    /// Whether the height depends on the title, as it does for a look with a title of several lines.
    bool sizedByTitle() const;
    /// Whether a button at that stage y is drawn: it is in view, or close enough to come into view at once.
    static bool inReach(double stageY);

    /// What an answer carries.
    Value ID = 0;
    QString title;

protected:
    void init() override;

private:
    void enterStage();
    void leaveStage();
    void drawWhenInView();
    void wake();
    void drawTitle();
    void fitAroundTitle();
    void showAvatar();
    void playSound();

    /// From the constructor to init().
    std::optional<PopButtonData> initialData_;
    TextField* titleField_ = nullptr;
    QString myTitle_;
    OptionalText buttonImageURL_;
    /// Below the screen, until it is drawn.
    bool waitsForView_ = false;
};

} // namespace orvanta
