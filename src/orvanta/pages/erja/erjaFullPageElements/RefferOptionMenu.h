#pragma once

#include "orvanta/displayElements/InsertText.h"

namespace orvanta {

class LetterReceiverModel;

/// A line of the options menu.
class RefferField : public InsertText {};

/// The five options of a group, under a button that folds them away. A tap on a line sends its RefferEvent.
class RefferOptionMenu : public Clip {
public:
    /// `deltaWidth` is how much wider the row is than designed.
    void setUp(double deltaWidth, const LetterReceiverModel& reffferInfo);
    void update(const LetterReceiverModel& reffferInfo);
    /// Of the lines, as far as they are unfolded.
    double height() const override { return background_->height(); }

protected:
    void init() override;

private:
    RefferField& line(const QString& name) const;
    void toggle();
    void animate();

    Clip* toggle_ = nullptr;
    Clip* menu_ = nullptr;
    Clip* background_ = nullptr;
    bool menuIsOpen = true;
    int myID = -1;
    double myW0 = 0;
};

} // namespace orvanta
