#pragma once

#include "platform/display/Clip.h"
#include "platform/values/Value.h"

namespace orvanta {

class DynamicLinks;
class GetLetterAttach;
class WebEvent;

/// The attachments tab of the opened letter, which loads its list each time it is made visible. It tells a failure in
/// place of the list, never in a pop-up, and asks again after a lost connection only while it shows.
class MailAttaches : public Clip {
public:
    /// Without its add button and banner it is the list of the compose pop-up, which is filled by refresh().
    explicit MailAttaches(bool setAddButtonHere = true) : isTab_(setAddButtonHere) {}

    void setUp(const QRectF& area);
    void setUp2(const OptionalText& letterCode) { letterCode_ = letterCode; }
    /// Asks the server for the list.
    void load();
    /// Rebuilds the rows from what AttachManager holds.
    void refresh();

    void setVisible(bool visible) override;
    double height() const override { return areaHeight_; }

protected:
    void init() override;

private:
    void takeList();
    void failed(WebEvent& failure);
    void say(const QString& hint);
    void addFile();

    bool isTab_;
    OptionalText letterCode_;
    double areaHeight_ = 0;
    std::shared_ptr<GetLetterAttach> request_;
    DynamicLinks* list_ = nullptr;
    Clip* banner_ = nullptr;
    Clip* hint_ = nullptr;
    Clip* addButton_ = nullptr;
    Clip* preLoader_ = nullptr;
};

} // namespace orvanta
