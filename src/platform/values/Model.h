#pragma once

#include "platform/values/Numbers.h"
#include "platform/values/Value.h"

#include <QHash>

#include <functional>

namespace orvanta {

class Model;

/// One member of a model, as parsing, plain copies and JSON see it.
struct Field {
    enum class Kind { Scalar, Text, DateTime, PlainList, Model, ModelList };

    QString name;
    Kind kind = Kind::Scalar;
    /// Empty for a member that can only be written.
    std::function<Value(const Model&)> read;
    /// Converts to the member's type; a value that cannot be converted leaves the member as it is.
    /// Empty for a member that can only be read.
    std::function<void(Model&, const Value&)> write;
    /// Kind::Model and Kind::ModelList: like read, leaving out the client's own state of the models inside.
    std::function<Value(const Model&)> readForServer;
    /// Kind::Model: the model that the member holds now, or null.
    /// Kind::ModelList: a new element, which is appended to the list.
    std::function<Model*(Model&)> nested;
    /// False for the client's own state, which an answer never sets.
    bool fromAnswers = true;
};

class FieldTable {
public:
    FieldTable(std::initializer_list<Field> fields) : FieldTable(std::vector<Field>(fields)) {}
    FieldTable(std::vector<Field> fields);
    /// The fields of a base model followed by further ones.
    FieldTable(const FieldTable& base, std::initializer_list<Field> fields);

    const Field* find(const QString& name) const;
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    std::vector<Field> fields_;
    QHash<QString, std::size_t> indexByName_;
};

/// A typed record. It lists its members once, in fields(), with the functions of Fields.h.
class Model {
public:
    virtual ~Model() = default;
    virtual const FieldTable& fields() const = 0;

    /// Stores each member that the model declares and skips the others.
    void fill(const Record& answer);
    /// A deep copy made of plain values.
    Record toRecord() const;
    /// The same without the client's own state, as an argument of an operation.
    Record toServerRecord() const;
};

/// A list of shared records.
template <class M>
using Models = std::vector<std::shared_ptr<M>>;

} // namespace orvanta
