#include "server/soap/Contract.h"

#include "server/Text.h"

namespace orvanta::server {

const Contract& Contract::instance()
{
    static const Contract contract;
    return contract;
}

Contract::Contract()
{
    for (const char* name : {"string", "int", "long", "double", "boolean", "dateTime", "base64Binary"})
        types_[name] = {Type::Kind::Simple, name, xmlns::schema};
    types_["guid"] = {Type::Kind::Simple, "guid", xmlns::serialization};

    QStringList lines = QString::fromUtf8(dataFile("contract.txt")).split('\n', Qt::SkipEmptyParts);
    while (!lines.isEmpty()) {
        const QString line = lines.takeFirst();
        const QStringList words = line.split(' ');
        if (words[0] == "namespace") {
            spaces_ << "http://schemas.datacontract.org/2004/07/" + words[1];
        } else if (words[0] == "enum") {
            types_[words[1]] = {Type::Kind::Enumeration, words[1], spaces_.last(), nullptr, {}, words.mid(2)};
        } else if (words[0] == "record") {
            QStringList memberLines;
            while (lines.value(0).startsWith(' '))
                memberLines << lines.takeFirst();
            readRecord(words, memberLines);
        } else if (words[0] != "#") {
            readOperation(line);
        }
    }
}

const Operation* Contract::find(QStringView name) const
{
    const auto found = std::ranges::find(operations_, name.toString(), &Operation::name);
    return found == operations_.end() ? nullptr : &*found;
}

void Contract::readRecord(const QStringList& heading, const QStringList& memberLines)
{
    Type record{Type::Kind::Record, heading[1], spaces_.last()};
    for (const QString& line : memberLines) {
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        for (const QString& name : words.mid(1))
            record.members.push_back(member(words[0], name, record.space));
    }
    std::ranges::sort(record.members, {}, &Member::name);
    if (heading.contains(":")) {
        record.base = &types_.at(heading.last());
        record.members.insert(record.members.begin(), record.base->members.begin(), record.base->members.end());
    }
    types_[record.name] = record;
}

void Contract::readOperation(QString line)
{
    line.replace("(session", "(string ticket, int employeePositionId");
    const QString name = line.section('(', 0, 0);
    Operation operation{{Type::Kind::Record, name, xmlns::service},
                        {Type::Kind::Record, name + "Response", xmlns::service}};
    for (const QString& argument : line.section('(', 1).section(')', 0, 0).split(", ", Qt::SkipEmptyParts))
        operation.request.members.push_back(
            member(argument.section(' ', 0, 0), argument.section(' ', 1), xmlns::service));
    operation.response.members.push_back(member(line.section(' ', -1), name + "Result", xmlns::service));
    if (line.contains(") paged "))
        operation.response.members.push_back(member("int", "itemCount", xmlns::service));
    operations_.push_back(operation);
}

Member Contract::member(QString typeName, const QString& name, const QString& space)
{
    if (typeName.endsWith("[]")) {
        typeName.chop(2);
        const Type& item = types_.at(typeName);
        const QString listSpace = item.kind == Type::Kind::Simple ? xmlns::arrays : item.space;
        Type& list = types_["ArrayOf" + typeName];
        list = {Type::Kind::List, "ArrayOf" + typeName, listSpace, nullptr, {member(typeName, typeName, listSpace)}};
        return {name, space, &list, true};
    }
    const bool optional = typeName.endsWith('?');
    const Type& type = types_.at(typeName.remove('?'));
    const bool isReference = type.kind == Type::Kind::Record || typeName == "string" || typeName == "base64Binary";
    return {name, space, &type, optional || isReference};
}

} // namespace orvanta::server
