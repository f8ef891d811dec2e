/*
 * Checks that the application's SOAP writer and zeep produce equal request bodies from equal
 * values. Samples walks the types of a service description and makes each value in two forms, one
 * for writeCall and one as JSON for the Python script. SameRequests::add writes our body at once
 * and stores it with the JSON, and compared hands all stored cases to a single run of the script.
 * No request is sent: zeep merely builds the messages, from descriptions saved as files.
 */
#include "platform/soap/Envelope.h"
#include "platform/values/Dates.h"
#include "server/soap/Contract.h"
#include "server/soap/Description.h"
#include "support/LibraryService.h"
#include "support/Test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace orvanta::test {
namespace {

using namespace soap;
using Kind = Type::Kind;

// zeep builds each call from the description and the same values, and the two bodies are compared element by element:
// namespace, name, order, nil, the type named by i:type, and the text, in which only the spelling of a date-time's
// zone and of its zero fraction may differ. Values come tagged where JSON has no type of its own.
constexpr auto zeepScript = R"py(
import base64, datetime, decimal, json, re, sys, zeep
from lxml import etree

XSI = '{http://www.w3.org/2001/XMLSchema-instance}'
BODY = '{http://schemas.xmlsoap.org/soap/envelope/}Body'
DATE = re.compile(r'^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(\.\d*)?(Z|[+-]\d\d:\d\d)?$')

def value(client, given):
    if isinstance(given, list):
        return [value(client, item) for item in given]
    if not isinstance(given, dict):
        return given
    if '$record' in given:
        members = {name: value(client, member) for name, member in given['$record'].items()}
        return client.get_type(given['$type'])(**members) if '$type' in given else members
    if '$nil' in given:
        return zeep.xsd.Nil
    if '$any' in given:
        return zeep.xsd.AnyObject(client.get_type('{http://www.w3.org/2001/XMLSchema}string'), given['$any'])
    if '$int' in given:
        return int(given['$int'])
    if '$decimal' in given:
        return decimal.Decimal(given['$decimal'])
    if '$double' in given:
        return float(given['$double'])
    if '$bytes' in given:
        return base64.b64decode(given['$bytes'])
    if '$date' in given:
        return datetime.date.fromisoformat(given['$date'])
    if '$datetime' in given:
        return datetime.datetime.fromisoformat(given['$datetime'].replace('Z', '+00:00'))
    raise ValueError(given)

def text(node):
    words = (node.text or '').strip()
    date = DATE.match(words)
    if not date:
        return words
    fraction = (date.group(2) or '').rstrip('0').rstrip('.')
    zone = date.group(3) or ''
    return date.group(1) + fraction + ('Z' if zone in ('Z', '+00:00') else zone)

def canonical(node):
    name = etree.QName(node)
    named = node.get(XSI + 'type')
    if named:
        prefix, _, local = named.rpartition(':')
        named = '{%s}%s' % (node.nsmap.get(prefix or None), local)
    return (name.namespace or '', name.localname, node.get(XSI + 'nil') == 'true', named,
            text(node) if len(node) == 0 else '', [canonical(child) for child in node])

def difference(ours, theirs, path):
    if ours[:5] != theirs[:5]:
        return '%s: %s, zeep %s' % (path, ours[:5], theirs[:5])
    for index, (mine, other) in enumerate(zip(ours[5], theirs[5])):
        found = difference(mine, other, '%s/%s[%d]' % (path, mine[1], index))
        if found:
            return found
    if len(ours[5]) != len(theirs[5]):
        return '%s: %d children, zeep %d' % (path, len(ours[5]), len(theirs[5]))
    return None

clients = {}
cases = json.load(open(sys.argv[1], encoding='utf-8'))
for case in cases:
    if case['wsdl'] not in clients:
        client = zeep.Client(case['wsdl'])
        clients[case['wsdl']] = (client, client.bind(case['service'], case['port']))
    client, service = clients[case['wsdl']]
    try:
        envelope = client.create_message(service, case['operation'], *value(client, case['arguments']))
    except Exception as error:
        print(case['name'], 'zeep refused:', repr(error))
        continue
    ours = etree.fromstring(case['body'].encode()).find(BODY)[0]
    found = difference(canonical(ours), canonical(envelope.find(BODY)[0]), case['operation'])
    if found:
        print(case['name'], found)
print('compared', len(cases))
)py";

// One value in two forms. Both must mean the same, since a slip here would look like a difference
// between the two writers.
struct Sample {
    Value ours;
    // Read by value() in the script, which turns a tagged object into the Python type that zeep
    // expects.
    QJsonValue theirs;
    /// The member is left out altogether.
    bool absent = false;
};

// Wraps a value as, for example, {"$int": "6000000000"}. Digits travel as text because a JSON
// number may be read as a double and lose some.
QJsonObject tagged(const char* tag, const QJsonValue& value)
{
    return {{tag, value}};
}

/// Gives every member a value of its type, and now and then nil or nothing where the schema allows it.
class Samples {
public:
    /// Every argument is given: zeep leaves out a positional one that is nil.
    List arguments(const Operation& operation, QJsonArray& theirs)
    {
        List ours;
        // Both lists follow the declared order and stay equally long, because the script passes
        // the arguments by position.
        for (const Element& parameter : operation.request->type->members) {
            // single makes one element, so a repeated parameter has to go through member, which
            // makes two.
            const Sample sample = parameter.repeated ? member(parameter, 0) : single(parameter, 0);
            ours.push_back(sample.ours);
            theirs.push_back(sample.theirs);
        }
        return ours;
    }

private:
    // Decides whether a member gets nil, nothing, one value or two, and leaves the value itself to
    // single.
    Sample member(const Element& element, int depth)
    {
        // Counting instead of drawing at random makes the choices the same on each run, so a
        // difference can be reproduced.
        ++turn_;
        // zeep leaves out the base's members of a type nested within itself or its base, so none is sampled there.
        const bool nested = std::ranges::any_of(path_, [&](const Type* outer) {
            return outer->derivesFrom(*element.type) || element.type->derivesFrom(*outer);
        });
        // Types may refer to themselves, so descent has to end somewhere. Below depth 3 just
        // records and lists count as deep; plain values are still sampled there.
        const bool deep =
            nested || (depth > 3 && (element.type->kind == Kind::Record || element.type->kind == Kind::List));
        // Nil is tried before absence: a member that allows both gets nil on turn 35, although 35
        // is also a multiple of 7. A required member that cannot be nil falls through both tests
        // and is sampled at any depth.
        if (element.nillable && (deep || turn_ % 5 == 0))
            return {Value(), tagged("$nil", true)};
        if (element.type->kind == Kind::Untyped || (element.optional && (deep || turn_ % 7 == 0)))
            return {Value(), QJsonValue(), true};
        if (!element.repeated)
            return single(element, depth);
        Sample first = single(element, depth);
        // Sampled anew rather than copied, because date-times alternate and the two items may then
        // differ.
        Sample second = single(element, depth);
        return {List{first.ours, second.ours}, QJsonArray{first.theirs, second.theirs}};
    }

    // Makes one value by the kind of its type, and calls member again for the members of a record.
    Sample single(const Element& element, int depth)
    {
        const Type& type = *element.type;
        switch (type.kind) {
        case Kind::Record: {
            Record ours;
            QJsonObject theirs;
            path_.push_back(&type);
            // Runs on leaving the case, after the members are done. Without it a later sibling of
            // the same type would be taken for a nested one and lose its members.
            const auto leave = qScopeGuard([this] { path_.pop_back(); });
            for (const Element& inner : type.members) {
                // An absent member goes into neither form; a null in its place would mean
                // something else.
                if (const Sample sample = member(inner, depth + 1); !sample.absent) {
                    ours.append(inner.name, sample.ours);
                    theirs.insert(inner.name, sample.theirs);
                }
            }
            return {ours, tagged("$record", theirs)};
        }
        case Kind::List: {
            // The list type is a wrapper around one repeated item. Ours is the bare list, while
            // zeep wants the wrapper as a record with the item's name as its key. Items skip
            // member, so they are not nil or absent.
            const Element& item = type.members.front();
            Sample first = single(item, depth + 1);
            Sample second = single(item, depth + 1);
            return {List{first.ours, second.ours},
                    tagged("$record", QJsonObject{{item.name, QJsonArray{first.theirs, second.theirs}}})};
        }
        case Kind::Words: {
            // The words share one element, so the item keeps the element's name and depth and just
            // its type is swapped. The JSON needs no record around the array.
            Element item = element;
            item.type = type.item;
            Sample first = single(item, depth);
            return {List{first.ours, first.ours}, QJsonArray{first.theirs, first.theirs}};
        }
        case Kind::Enumeration:
            return {type.names.back().first, type.names.back().first};
        case Kind::Boolean:
            return {true, true};
        case Kind::Integer:
            return integer(type.primitive);
        case Kind::Real:
            // These 19 digits are more than a double can hold, so both forms carry text; 0.25
            // below is exact in binary and can go as a number.
            if (type.primitive == u"decimal")
                return {"12345678901234567.89", tagged("$decimal", "12345678901234567.89")};
            return {0.25, tagged("$double", 0.25)};
        case Kind::DateTime:
            // Alternates between a UTC moment with a fraction and a time without a zone. The
            // script strips trailing zeros, so .120 and .120000 both compare as .12.
            if (++turn_ % 2 == 0)
                return {QDateTime({2026, 12, 26}, {6, 30, 0, 120}, Qt::UTC),
                        tagged("$datetime", "2026-12-26T06:30:00.120Z")};
            return {wallClock(QDateTime({2026, 12, 26}, {10, 0})), tagged("$datetime", "2026-12-26T10:00:00")};
        case Kind::Date:
            return {wallClock(QDateTime({2026, 12, 26}, {0, 0})), tagged("$date", "2026-12-26")};
        case Kind::Bytes:
            // The length is given because the first byte is zero and would otherwise end the
            // string. The bytes 00 01 FF are AAH/ in base64.
            return {QByteArray("\0\x01\xFF", 3), tagged("$bytes", "AAH/")};
        case Kind::Untyped:
            // Reached for a direct argument or a list item, since member leaves untyped members
            // out. The text holds two characters that XML must escape and one outside ASCII.
            return {"x & <ی>", tagged("$any", "x & <ی>")};
        default:
            // A guid has to look like one, so the general text below will not do.
            if (type.name.local == u"guid")
                return {"6F9619FF-8B86-D011-B42D-00C04FC964FF", "6F9619FF-8B86-D011-B42D-00C04FC964FF"};
            return {"x & <ی>", "x & <ی>"};
        }
    }

    static Sample integer(const QString& primitive)
    {
        // Values at or near the edge of each type, for short the lower one, which also brings in a
        // negative number. An integer type not listed gets 7.
        static const QHash<QString, QString> largest{{"int", "2147483647"},
                                                     {"long", "6000000000"},
                                                     {"unsignedByte", "255"},
                                                     {"short", "-32768"},
                                                     {"unsignedLong", "18446744073709551615"}};
        const QString digits = largest.value(primitive, "7");
        const double number = digits.toDouble();
        // A double holds whole numbers exactly up to 2^53, about 9e15. So 6000000000 goes in as a
        // number, while 18446744073709551615 stays text to keep its last digits.
        return {std::abs(number) < 1e15 ? Value(number) : Value(digits), tagged("$int", digits)};
    }

    // Runs on across all operations sampled by one object, so what an operation gets depends on
    // those before it.
    int turn_ = 0;
    /// The record types being sampled, outermost first.
    std::vector<const Type*> path_;
};

// Collects the calls of one test and compares them in one go. The parameter is the time zone the
// test runs in.
class SameRequests : public testing::TestWithParam<const char*> {
protected:
    // Set before the test body runs, so that the local times made there and the bodies written
    // from them use this zone.
    void SetUp() override { Sandbox::setTimeZone(GetParam()); }

    // ours and theirs must hold the same arguments in the same order. The name labels the case in
    // the script's output and need not be the operation's.
    void add(const QString& name, const QString& wsdl, const ServiceDescription& description, const QString& operation,
             const List& ours, const QJsonArray& theirs)
    {
        const QString body = writeCall(description.schema(), *description.operation(operation), ours);
        cases_.push_back(
            QJsonObject{{"name", name},
                        {"wsdl", wsdl},
                        {"service", wsdl.endsWith("library.wsdl") ? "Library" : "MobileAppService"},
                        {"port", wsdl.endsWith("library.wsdl") ? "Plain" : "BasicHttpBinding_IMobileAppService"},
                        {"operation", operation},
                        {"arguments", theirs},
                        {"body", body}});
    }

    /// What zeep found different; "compared" and the number of calls when nothing was.
    QString compared()
    {
        QFile file(folder_.filePath("cases.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(cases_).toJson());
        // Closing writes out what is still buffered; the script could otherwise read half a file.
        file.close();
        QProcess zeep;
        zeep.start("/usr/bin/python3", {"-X", "utf8", "-c", zeepScript, file.fileName()});
        EXPECT_TRUE(zeep.waitForFinished(120'000));
        // Error output is added, so a script that fails to start or stops early shows its reason
        // in the failed comparison.
        return QString::fromUtf8(zeep.readAllStandardOutput() + zeep.readAllStandardError());
    }

    QString saved(const QString& name, const QByteArray& content) const
    {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed and written out when this returns, before the script opens it by the
        // returned path.
        return file.fileName();
    }

    QTemporaryDir folder_;
    QJsonArray cases_;
};

TEST_P(SameRequests, ZeepWritesEveryCallOfTheStandInServerAlike)
{
    // Nothing has to listen at this address, because the messages are built and not sent.
    const QString address = "http://127.0.0.1:1/services/MobileAppService.svc";
    const QByteArray document = server::serviceDescription(address);
    const ServiceDescription description(document, QUrl(address + "?singleWsdl"));
    const QString wsdl = saved("standin.wsdl", document);
    Samples samples;
    for (const server::Operation& operation : server::Contract::instance().operations()) {
        QJsonArray theirs;
        // The name leads from the server's contract to the operation as the client reads it from
        // the description, so both sides must know the same names.
        const List ours = samples.arguments(*description.operation(operation.name()), theirs);
        add(operation.name(), wsdl, description, operation.name(), ours, theirs);
    }
    // A difference prints a line of its own before the count, so the exact text means that there
    // was none.
    EXPECT_EQ(compared(), QString("compared %1\n").arg(cases_.size()));
    // Without a fixed number an empty contract would pass as "compared 0".
    EXPECT_EQ(cases_.size(), 67);
}

TEST_P(SameRequests, ZeepWritesTheDerivedTypeFlagsDatesAndNumbersAlike)
{
    const ServiceDescription library(libraryDescription, QUrl("http://office:8080/app/Library.svc?singleWsdl"));
    const QString wsdl = saved("library.wsdl", libraryDescription);
    Samples samples;
    for (const char* operation : {"Shelve", "Weigh"}) {
        QJsonArray theirs;
        const List ours = samples.arguments(*library.operation(operation), theirs);
        add(operation, wsdl, library, operation, ours, theirs);
    }

    // A Book where an Item is declared, with members of both schemas; a list of flags; the unset date as it came;
    // a decimal beyond a double's digits; nil members.
    Record book{{"price", "12345678901234567.89"}, {"state", "Lost"}, {"title", "t"}, {"due", nullptr}};
    book.setType("Book");
    const QJsonObject theirBook{
        {"$type", "{urn:library}Book"},
        {"$record",
         QJsonObject{{"price", tagged("$decimal", "12345678901234567.89")}, {"state", "Lost"}, {"title", "t"}}}};
    // The sixth argument is null on our side and 0001-01-01T00:00:00 on zeep's, so a missing date
    // has to be written as that value.
    add("derived", wsdl, library, "Weigh",
        {-5, "6000000000", 255, "-0.5", nullptr, nullptr, List{"Signed", "Sent"}, book},
        {tagged("$int", "-5"), tagged("$int", "6000000000"), tagged("$int", "255"), tagged("$decimal", "-0.5"),
         QJsonValue(), "0001-01-01T00:00:00", QJsonArray{"Signed", "Sent"}, theirBook});
    // A plain JSON null reaches zeep as None, the tag $nil as an explicit nil. Inside the record
    // our null must match the explicit one, and an empty list must match an empty list.
    add("nil", wsdl, library, "Weigh",
        {nullptr, nullptr, nullptr, nullptr, nullptr, "2026-12-26T10:00:00", List(),
         Record{{"title", nullptr}, {"parts", nullptr}}},
        {QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue(),
         tagged("$datetime", "2026-12-26T10:00:00"), QJsonArray(),
         tagged("$record", QJsonObject{{"title", tagged("$nil", true)}, {"parts", tagged("$nil", true)}})});
    EXPECT_EQ(compared(), QString("compared %1\n").arg(cases_.size()));
}

// Two zones show up a conversion that UTC alone would hide: Tehran is 3:30 ahead, so a zoneless
// 10:00 converted by mistake would become 06:30 there and stay 10:00 in UTC.
INSTANTIATE_TEST_SUITE_P(Zones, SameRequests, testing::Values("Asia/Tehran", "UTC"));

} // namespace
} // namespace orvanta::test
