#pragma once

#include "controls/displayPages/LinkItemButtons.h"

namespace orvanta {

class Image;
class TextParag;
class TitleText;

/// A row that shows a link, and asks for the link's page when it is clicked at rest.
///
/// A subclass calls LinkItem::init() first and lays itself out in setUp(). Its list stacks it by height(); after that
/// has changed, it sends a bubbling DynamicLinks::UPDATE_LINKS_POSITION.
class LinkItem : public Clip {
public:
    /// With `mouseChildAccept` the row's children take clicks of their own.
    explicit LinkItem(bool mouseChildAccept = false, bool searchForElements = true)
        : mouseChildAccept_(mouseChildAccept), searchForElements_(searchForElements)
    {
    }

    /// The list calls these three in this order; the size is that of its visible area.
    virtual void setSize(double width, double height);
    virtual void setIndex(int index) { myIndex = index; }
    virtual void setUp(const SharedLink& linkData);

    /// The click handler.
    virtual void imSelected(MouseEvent* event = nullptr);
    /// Moves the row `precent` (-1 to 1) of `deltaW` away from its rest position.
    void slideHorizontal(double precent = 0, double deltaW = 0, bool animateIt = false);

    /// The first value given becomes the rest position.
    void setX(double x) override;
    void setY(double y) override;

    SharedLink myLinkData;

protected:
    void init() override;

    virtual void setAnim(double precent);
    /// One tick of the movement, and of the frame easing. Each runs only until it has arrived.
    virtual void animate();
    virtual void animateSliding();
    virtual void unLoadTheAnimation();
    virtual void stopClickAcceptingAfterScroll();
    virtual void startClckAcceptingAfterScroll();

    /// The elements that the artwork has; each may be null.
    Image* myImage = nullptr;
    TitleText* myTitle = nullptr;
    TextParag* myParag = nullptr;
    double myParentWidth = NaN;
    double myParentHeight = NaN;
    /// The rest position, and the position that the row moves toward.
    double X0 = NaN;
    double Y0 = NaN;
    double Xn = NaN;
    double Yn = NaN;
    std::shared_ptr<LinkItemButtons> myButtons;
    bool animatorActivated = false;
    int myIndex = 0;

private:
    friend class DynamicLinks;

    void findElements();
    void onClick(MouseEvent& event);
    bool isAtRest() const;

    bool mouseChildAccept_;
    bool searchForElements_;
    bool acceptsClicks_ = true;
    SlideFrame frame_;
};

} // namespace orvanta
