#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// Copies the plain records of an answer into typed ones, by field name.
class WebServiceParser {
public:
    /// One entry for each element, in order. The entry of an element that is itself a list is null.
    template <class M>
    static Models<M> pars(const List& pureObject)
    {
        Models<M> models;
        models.reserve(pureObject.size());
        for (const Value& element : pureObject) {
            models.push_back(element.is<List>() ? nullptr : std::make_shared<M>());
            if (const auto* record = element.as<Record>())
                models.back()->fill(*record);
        }
        return models;
    }
};

} // namespace orvanta
