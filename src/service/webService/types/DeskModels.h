#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// A counter of the desk page.
class DashboardItemModel : public Model {
public:
    const FieldTable& fields() const override;

    /// Counted from 1.
    quint32 ImageIndex = 0;
    OptionalText Name;
    /// The server may send one below zero.
    qint32 Value = 0;
};

/// An announcement of the organisation.
class AnnouncementModel : public Model {
public:
    const FieldTable& fields() const override;

    qint32 AnnouncementId = 0;
    OptionalText Body;
    OptionalText Brief;
    OptionalText ImageUrl;
    std::optional<QDateTime> StartDate;
    OptionalText StartDateStandard;
    OptionalText Title;
};

} // namespace orvanta
