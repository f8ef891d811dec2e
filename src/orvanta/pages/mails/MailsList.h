#pragma once

#include "orvanta/pages/mails/MailEvent.h"
#include "platform/display/Clip.h"
#include "platform/values/Model.h"

namespace orvanta {

class SingleMailInterFace;
class SingleMailItem;

/// A scrolling list of letters that its owner hands over page by page; the symbol "MailsList".
///
/// The rows' MailEvents pass through it. It sends MAIL_SELECTED without a letter when it has received none at all, and
/// REFRESH_NEEDED while it is pulled down. A row is laid out when it first comes into view, and keeps its place; only
/// the rows near the screen hold a picture, and only those within a few screens of it, or not at rest, have a display
/// object at all: a row that comes back is built again from its letter.
class MailsList : public Clip {
public:
    /// Switches the pull refresh, and the sliding of the rows that are built from now on.
    void setUp(bool activateRefresh = true, bool activeSlideOptions = true);
    /// Empties the list and gives it this size.
    void reset(double width = 0, double height = 0);
    /// Appends a page. `askMore` is called once, when the end comes into view and the total promises more.
    /// An empty page ends the list.
    void addMailList(const Models<InboxModel>& mails, quint32 total, const Callback<>& askMore = {});

    /// The visible area.
    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }

protected:
    void init() override;

private:
    class RowContainer;

    /// From `begin` up to, and without, `end`.
    struct RowRange {
        std::size_t begin = 0;
        std::size_t end = 0;

        bool holds(std::size_t index) const { return index >= begin && index < end; }
    };

    /// What a row keeps while it has no display object.
    struct RowPlace {
        double y = 0;
        double height = 0;
        bool slides = true;
    };

    /// Follows the rows' place on the ticks until it has caught up.
    void wake();
    void controllDetector();
    void showRowsInView();
    void addOtherMailToList();
    std::shared_ptr<SingleMailItem> buildRow(std::size_t index);
    /// Rebuilds the missing rows of the range and lets go of those that have left the kept range at rest.
    void keepRows(RowRange kept, RowRange wanted);
    void dropRow(std::size_t index);
    bool isEndOnScreen() const;
    bool expectsMore() const;
    RowRange rowsWithin(double distanceFromView) const;
    void updateScrollLength();

    QSizeF size_;
    Models<InboxModel> myMails_;
    /// One for each row laid out, in letter order.
    std::vector<RowPlace> places_;
    /// Null for a row that has no display object now.
    std::vector<std::shared_ptr<SingleMailItem>> rows_;
    /// No row outside this range has a picture.
    RowRange pictured_;
    /// No row outside this range has a display object, but for those in `held_`.
    RowRange kept_;
    /// Rows out of the kept range that were not at rest when they left it.
    std::vector<std::size_t> held_;
    quint32 totalMails_ = std::numeric_limits<quint32>::max();
    Callback<> askForMore_;
    bool activeSlideOptions_ = true;
    /// From its first arrival on the stage until it leaves it.
    bool following_ = false;
    std::shared_ptr<RowContainer> container_;
    std::shared_ptr<SingleMailInterFace> template_;
    Clip* refresher_ = nullptr;
    /// Stands where the next row will go.
    Clip* areaDetector_ = nullptr;
    Clip* preLoader_ = nullptr;
    /// Holds the rows alone.
    Clip* rowLayer_ = nullptr;
};

} // namespace orvanta
