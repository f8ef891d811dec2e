#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// An attachment of a letter.
class LetterAttachmentModel : public Model {
public:
    const FieldTable& fields() const override;

    /// When not 0, the attachment list shows it in place of LetterAttachmentId.
    qint32 localId = 0;
    OptionalText CreateTimeStandard;
    OptionalText EmployeePositionNameCreator;
    OptionalText ThumbnailDownloadUrl;
    bool CanDelete = true;
    OptionalText DownloadUrl;
    /// With its dot.
    OptionalText FileExtension = "";
    /// Only for a file that was added on this device.
    Bytes FileImage;
    qint64 FileLength = 0;
    OptionalText FileName;
    /// Negative for a file that was added on this device and is not saved yet.
    qint32 LetterAttachmentId = 0;
    Value LetterAttachmentTypeId;
    qint32 LetterId = 0;
};

/// A file to attach to a letter that the server already has.
class FileModel : public Model {
public:
    const FieldTable& fields() const override;

    Bytes Content;
    OptionalText Extension = ".jpg";
    OptionalText Name = "no_name";
};

} // namespace orvanta
