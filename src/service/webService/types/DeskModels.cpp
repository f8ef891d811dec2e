/*
 * Describes the desk page's counters and announcements by name, with one table per class that is
 * built on first use and then shared.
 */
#include "service/webService/types/DeskModels.h"

#include "platform/values/Fields.h"

namespace orvanta {

const FieldTable& DashboardItemModel::fields() const
{
    using M = DashboardItemModel;
    // &M::Value is the qint32 counter of this class, not the type Value that other models use for
    // some members.
    static const FieldTable table{
        field("ImageIndex", &M::ImageIndex),
        field("Name", &M::Name),
        field("Value", &M::Value),
    };
    return table;
}

const FieldTable& AnnouncementModel::fields() const
{
    using M = AnnouncementModel;
    static const FieldTable table{
        field("AnnouncementId", &M::AnnouncementId),
        field("Body", &M::Body),
        field("Brief", &M::Brief),
        field("ImageUrl", &M::ImageUrl),
        field("StartDate", &M::StartDate),
        field("StartDateStandard", &M::StartDateStandard),
        field("Title", &M::Title),
    };
    return table;
}

} // namespace orvanta
