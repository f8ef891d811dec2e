/*
 * Turns Values into JSON text, and JSON back into Values, Lists and Models, with dates as texts in
 * between. Writing goes through toJson() and a Qt document. Reading first makes plain values in
 * which a date is still a text; fill() and fillField() then turn texts into dates, for a model by
 * the kind of the field. Dates are written in two forms, depending on which side of UTC the local
 * time lies, so fromLongDateText() and dateIn() must keep understanding what dateToJson() writes.
 */
#include "base/zentrik/JSONParser.h"

#include "base/dates/ServerDate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvanta {

namespace {

// The furthest distance from the epoch that dateIn() accepts, checked before the number is cast to
// qint64.
constexpr double maxEpochMs = 8.64e15;

/// "Sat Dec 20 19:02:37 GMT-0500 2025"
QString toLongDateText(const QDateTime& local)
{
    // The sign is written separately, so the offset is split as a positive number: -12600 seconds
    // are 210 minutes, written as -0330.
    const int minutes = std::abs(local.offsetFromUtc()) / 60;
    return local.toString(u"ddd MMM d HH:mm:ss") + QString::asprintf(" GMT%c%02d%02d %d",
                                                                     local.offsetFromUtc() < 0 ? '-' : '+',
                                                                     minutes / 60, minutes % 60, local.date().year());
}

std::optional<QDateTime> fromLongDateText(const QString& text)
{
    static const QRegularExpression form(R"(^\w+ (\w+) (\d+) (\d+:\d+:\d+) GMT([+-]\d{4}) (\d+)$)");
    if (!form.match(text).hasMatch())
        return std::nullopt;
    // The parts are put in the order that Qt reads, here "20 Dec 2025 19:02:37 -0500" for the
    // example above.
    const QDateTime date = QDateTime::fromString(QString(text).replace(form, R"(\2 \1 \5 \3 \4)"), Qt::RFC2822Date);
    return date.isValid() ? std::optional(date.toLocalTime()) : std::nullopt;
}

QJsonValue dateToJson(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    return local.offsetFromUtc() < 0 ? toLongDateText(local) : ServerDate::dateToServerDate2(local);
}

QJsonValue toJson(const Value& value)
{
    if (const auto* flag = value.as<bool>())
        return *flag;
    if (const auto* number = value.as<double>())
        return *number;
    if (const auto* date = value.as<QDateTime>())
        return dateToJson(*date);
    if (const auto* text = value.as<QString>()) {
        // The plus sign is a cheap test before the pattern is tried. A long form with "GMT+"
        // becomes a server date, while one with "GMT-" stays as it is.
        const auto date = text->contains(u'+') ? fromLongDateText(*text) : std::nullopt;
        return date ? ServerDate::dateToServerDate2(date) : *text;
    }
    if (const auto* list = value.as<List>()) {
        QJsonArray array;
        for (const Value& item : *list)
            array.append(toJson(item));
        return array;
    }
    if (const auto* record = value.as<Record>()) {
        QJsonObject object;
        for (const auto& [name, member] : *record)
            object.insert(name, toJson(member));
        return object;
    }
    return {};
}

Value fromJson(const QJsonValue& json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        List list;
        for (const QJsonValue item : json.toArray())
            list.push_back(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        Record record;
        // Both iterators must come from one object that outlives the loop. Members arrive in the
        // order of their names, not in that of the text.
        const QJsonObject object = json.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            record.append(member.key(), fromJson(member.value()));
        return record;
    }
    default:
        return {};
    }
}

std::optional<QDateTime> dateIn(const QString& text)
{
    if (text.contains(u"/Date(")) {
        // For "/Date(1000)/", dropping the last two characters and the first six leaves "1000". A
        // number out of range gives an invalid date, which still replaces the text.
        const double epochMs = textToNumber(text.chopped(2).mid(6));
        return std::abs(epochMs) <= maxEpochMs ? QDateTime::fromMSecsSinceEpoch(qint64(epochMs)) : QDateTime();
    }
    return text.contains(u'-') ? ServerDate::serverDateToDate2(text) : std::nullopt;
}

/// Replaces every text that denotes a date by that date.
Value revived(const Value& value)
{
    if (const auto* text = value.as<QString>()) {
        const auto date = dateIn(*text);
        return date ? Value(*date) : value;
    }
    if (const auto* list = value.as<List>()) {
        List items;
        std::ranges::transform(*list, std::back_inserter(items), revived);
        return items;
    }
    if (const auto* record = value.as<Record>()) {
        Record members;
        for (const auto& [name, member] : *record)
            members.append(name, revived(member));
        return members;
    }
    return value;
}

} // namespace

// A document must be an array or an object, so any value is wrapped in an array of one.
QString JSONParser::stringify(const Value& value)
{
    QJsonArray wrapper;
    wrapper.append(toJson(value));
    // The brackets of the wrapper are cut off again: "[42]" becomes "42".
    return QString::fromUtf8(QJsonDocument(wrapper).toJson(QJsonDocument::Compact).mid(1).chopped(1));
}

std::optional<Value> JSONParser::read(const QString& text)
{
    // Broken JSON, an empty text and "1,2" do not leave exactly one item and give nothing, while
    // "null" gives a null Value.
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    return wrapper.size() == 1 ? std::optional(fromJson(wrapper.first())) : std::nullopt;
}

void JSONParser::fill(Model& model, const Value& value)
{
    if (!value.is<Record>())
        return;
    // Fields that the record does not name keep their values. Names without a field, or whose
    // field cannot be written, are passed over.
    for (const auto& [name, member] : *value.as<Record>()) {
        if (const Field* field = model.fields().find(name); field && field->write)
            fillField(model, *field, member);
    }
}

void JSONParser::fill(List& list, const Value& value)
{
    const List& items = value.items();
    // The list never shrinks: three items filled into a list of five replace the first three and
    // leave the last two.
    list.resize(std::max(list.size(), items.size()));
    std::ranges::transform(items, list.begin(), revived);
}

void JSONParser::fillField(Model& model, const Field& field, const Value& value)
{
    switch (field.kind) {
    case Field::Kind::Text:
        // Written as it came, so a text that looks like a date stays a text.
        field.write(model, value);
        break;
    case Field::Kind::Scalar:
        field.write(model, revived(value));
        break;
    case Field::Kind::DateTime:
        // The long form is what stringify() writes west of UTC.
        if (const auto* text = value.as<QString>()) {
            // The long form is tried first because the minus in "GMT-0500" would make dateIn()
            // take it for a server date.
            const auto longForm = fromLongDateText(*text);
            if (const auto date = longForm ? longForm : dateIn(*text))
                field.write(model, *date);
        }
        break;
    case Field::Kind::PlainList:
        if (value.is<List>()) {
            List list = field.read(model).items();
            fill(list, value);
            field.write(model, list);
        }
        break;
    case Field::Kind::Model:
        if (value.isNull())
            field.write(model, value);
        else if (Model* nested = field.nested(model))
            fill(*nested, value);
        break;
    case Field::Kind::ModelList:
        // Emptied first, so that the new items replace the old ones; field.nested() is then called
        // once for each item.
        field.write(model, List());
        for (const Value& item : value.items())
            fill(*field.nested(model), item);
        break;
    }
}

} // namespace orvanta
