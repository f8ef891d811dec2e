#pragma once

#include "platform/values/Value.h"

namespace orvanta {

class WebServiceCaller;

/// The offline cache of answers: one entry for each user, position, request class, argument list and server.
class WebServiceSaver {
public:
    /// The signed-in user's name.
    static void changeGlobalIndex1(const QString& newIndex = {});
    /// The selected position's id.
    static void changeGlobalIndex2(const QString& newIndex = {});

    /// Nothing when the entry is missing, unreadable or older than `requiredDate`.
    static std::optional<List> load(const WebServiceCaller& ClassObject, const List& Parameters,
                                    const std::optional<QDateTime>& requiredDate = {});
    static void save(const WebServiceCaller& ClassObject, const List& Parameters, const List& object);
};

} // namespace orvanta
