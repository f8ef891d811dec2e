#pragma once

#include "controls/Hints.h"
#include "controls/displayPages/LinkItem.h"

namespace orvanta {

class ImageFile;
class LetterAttachmentModel;
class MailAttaches;

/// One attachment; the first row of a list also carries the column titles. A tap opens or saves the file.
class AttachItem : public LinkItem {
public:
    AttachItem() : LinkItem(true, false) {}

    void setUp(const SharedLink& linkData) override;
    void imSelected(MouseEvent*) override {}
    double height() const override { return shownHeight_; }

protected:
    void init() override;

private:
    void stretch();
    void showColumnTitles(bool isFirst);
    void showRecord();
    void showThumbnail();
    MailAttaches* list() const;

    void onTap(const MouseEvent& click);
    void open();
    void downloadAndSave();
    void save();
    void refuse();
    void stopWaiting();
    void remove();
    void fold();

    qint32 attachmentId_ = 0;
    std::shared_ptr<LetterAttachmentModel> record_;
    /// Null for a file that only this device has.
    std::shared_ptr<ImageFile> media_;
    Hints::DialogId wait_ = {};
    Clip* values_ = nullptr;
    Clip* deleteButton_ = nullptr;
    /// Of the column titles, where the row has them.
    double baseHeight_ = 0;
    double fullHeight_ = 0;
    double shownHeight_ = 0;
    double foldAngle_ = 0;
};

} // namespace orvanta
