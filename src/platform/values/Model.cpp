/*
 * Moves values between models and records through the functions of each field. The vector keeps
 * the declared order for the records that are written, while the hash maps a name to a position in
 * it, so both have to grow together.
 */
#include "platform/values/Model.h"

namespace orvanta {

FieldTable::FieldTable(std::vector<Field> fields) : fields_(std::move(fields))
{
    for (std::size_t index = 0; index < fields_.size(); ++index)
        indexByName_.insert(fields_[index].name, index);
}

FieldTable::FieldTable(const FieldTable& base, std::initializer_list<Field> fields) : FieldTable(base)
{
    for (const Field& field : fields) {
        // The index is the size before the append. A name that the base also has now leads to the
        // later field, though both stay in the iteration.
        indexByName_.insert(field.name, fields_.size());
        fields_.push_back(field);
    }
}

const Field* FieldTable::find(const QString& name) const
{
    const auto found = indexByName_.constFind(name);
    return found == indexByName_.cend() ? nullptr : &fields_[*found];
}

void Model::fill(const Record& answer)
{
    const FieldTable& table = fields();
    for (const auto& [name, value] : answer) {
        if (const Field* field = table.find(name); field && field->write && field->fromAnswers)
            field->write(*this, value);
    }
}

Record Model::toRecord() const
{
    Record record;
    for (const Field& field : fields()) {
        if (field.read)
            record.append(field.name, field.read(*this));
    }
    return record;
}

Record Model::toServerRecord() const
{
    Record record;
    for (const Field& field : fields()) {
        // Nested models go through readForServer, so that client-only fields are left out at every
        // depth.
        if (field.read && field.fromAnswers)
            record.append(field.name, field.readForServer ? field.readForServer(*this) : field.read(*this));
    }
    return record;
}

} // namespace orvanta
