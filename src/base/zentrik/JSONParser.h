#pragma once

#include "platform/values/Model.h"

namespace orvanta {

/// Typed records to JSON text and back. Dates are written as ServerDate writes them, and read from that form and
/// from "/Date(milliseconds)/". Bytes and milliseconds are not written.
class JSONParser {
public:
    static QString stringify(const Value& value);
    static QString stringify(const Model& model) { return stringify(model.toRecord()); }
    template <class M>
    static QString stringify(const Models<M>& models)
    {
        List list;
        for (const auto& model : models)
            list.push_back(model ? Value(model->toRecord()) : Value());
        return stringify(list);
    }

    /// Fills a model, a list of models or a List in place and gives it back. A value of the wrong type leaves its
    /// field as it is. Null, with the target untouched, when the text is no JSON.
    template <class Target>
    static Target* parse(const QString& text, Target& target)
    {
        const std::optional<Value> value = read(text);
        if (!value)
            return nullptr;
        fill(target, *value);
        return &target;
    }

    /// A deep copy made through JSON text.
    template <class M>
    static std::shared_ptr<M> makeCopy(const M& model)
    {
        auto copy = std::make_shared<M>();
        parse(stringify(model), *copy);
        return copy;
    }

    /// The plain values of a JSON text, with every text left a text; nothing when it is no JSON.
    static std::optional<Value> read(const QString& text);

private:
    static void fill(Model& model, const Value& value);
    static void fill(List& list, const Value& value);
    template <class M>
    static void fill(Models<M>& models, const Value& value)
    {
        models.clear();
        for (const Value& item : value.items())
            fill(*models.emplace_back(std::make_shared<M>()), item);
    }
    static void fillField(Model& model, const Field& field, const Value& value);
};

} // namespace orvanta
