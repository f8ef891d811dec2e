/*
 * Checks how SOAP calls are written from a service description and how answers are read back into
 * values, faults or raw markup. The fixture holds one parsed description; its helpers write a call
 * and cut out the arguments, or wrap a fragment in an envelope and read it as an operation's
 * answer. Many tests join the two ways, since a value that was read has to be written back
 * unchanged. The last test sends real calls through a client to a local web server, and needs the
 * description loaded before the first call.
 */
#include "platform/device/Settings.h"
#include "platform/soap/SoapClient.h"
#include "platform/values/Numbers.h"
#include "support/LibraryService.h"
#include "support/LocalWeb.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using namespace soap;

// Binds the prefixes e, l, i and z, so the fragments in the tests can use them without declaring
// them. The body goes in as it is, unescaped, which lets a test hand in broken markup too.
QByteArray envelope(const QByteArray& body)
{
    return R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" xmlns:l="urn:library"
        xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns:z="urn:example/Serialization/">
        <e:Header><l:note/></e:Header><e:Body>)" +
           body + "</e:Body></e:Envelope>";
}

/// Each test runs in both zones: in Asia/Tehran the first moments of year 1 lie in year 0 in UTC.
class Soap : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Sandbox::setTimeZone(GetParam()); }

    /// The content of the wrapper element.
    QString written(const List& arguments) const
    {
        // The parse proves that the call is well-formed before it is cut. If the wrapper were
        // written in another way, the first section would come out empty and the comparison would
        // fail.
        const QString call = writeCall(library.schema(), *library.operation("Shelve"), arguments);
        EXPECT_TRUE(XmlNode::parse(call.toUtf8()));
        return call.section(R"(<s:Body><in xmlns="urn:library">)", 1).section("</in>", 0, 0);
    }

    Outcome read(const QString& operation, const QByteArray& document) const
    {
        // The operation is looked up by name and dereferenced at once, so it must be one that the
        // description has; for others, such as "Burn", the lookup gives nullptr.
        return readAnswer(library.schema(), *library.operation(operation), document);
    }

    Value items(const QByteArray& content) const
    {
        // The get throws when the outcome is a fault or unreadable, so a test that expects a value
        // fails there instead of comparing something else.
        return std::get<Value>(read("Shelve", envelope("<l:out>" + content + "</l:out>")));
    }

    /// The weights written, with nothing for the arguments not given.
    QString weigh(const List& arguments) const
    {
        const QString call = writeCall(library.schema(), *library.operation("Weigh"), arguments);
        EXPECT_TRUE(XmlNode::parse(call.toUtf8()));
        return call.section(R"(<s:Body><weigh xmlns="urn:library">)", 1).section("</weigh>", 0, 0);
    }

    /// Arguments that give only the one at that place.
    static List at(std::size_t place, const Value& value)
    {
        // The places before the given one keep default values: at(5, date) makes six arguments, of
        // which the first five are unset.
        List arguments(place + 1);
        arguments[place] = value;
        return arguments;
    }

    /// The weights of an answer with this content.
    Record weighed(const QByteArray& content) const
    {
        const Value answer = std::get<Value>(read("Weigh", envelope("<l:weighed>" + content + "</l:weighed>")));
        // Dereferences the record directly, so this helper suits only answers that read as a
        // record.
        return *answer.as<Record>();
    }

    const ServiceDescription library{libraryDescription, QUrl("http://office:8080/app/Library.svc?singleWsdl")};
};

TEST_P(Soap, TakesThePlainPortOnTheHostThatWasAsked)
{
    // The scheme, host and port are those of the address handed to the constructor, and the path
    // ends in the plain port's own "/basic".
    EXPECT_EQ(library.endpoint().toString(), "http://office:8080/app/Library.svc/basic");
    EXPECT_EQ(library.operation("Shelve")->action, "urn:do-shelve");
    EXPECT_EQ(library.operation("Burn"), nullptr);

    // The rest of the description stays as it was, so the document type declaration alone must
    // lead to the refusal.
    const QByteArray withDtd =
        QByteArray(libraryDescription).replace("<definitions", "<!DOCTYPE definitions [<!ENTITY a 'b'>]><definitions");
    for (const QByteArray& document : {QByteArray("<html/>"), libraryDescription.chopped(20),
                                       QByteArray(libraryDescription).replace("s11:", "s12:"), withDtd})
        EXPECT_THROW(ServiceDescription(document, {}), Malformed);
}

TEST_P(Soap, WritesWhatTheSchemaHasInItsOrderAndNamespaces)
{
    // The members are given out of the schema's order on purpose: the due date comes first here
    // but last in the expected text, and the title the other way round. Both cover and sequel are
    // null, yet only cover is written, with i:nil, while sequel is left out. The number 7 comes
    // out as the state named "Lost".
    const Record book{{"due", QDateTime({2026, 12, 26}, {6, 30}, Qt::UTC)},
                      {"price", 0.5},
                      {"state", 7},
                      {"cover", nullptr},
                      {"sequel", nullptr},
                      {"parts", List{Record{{"title", ""}}}},
                      {"title", "<a>&\"ی\r\n\x01"}};
    // The shelf number is 2^53 + 1, which a double cannot hold, so it is passed as text, here in
    // Persian digits. In the title the carriage return becomes a character reference, because a
    // parser would otherwise turn it into a line feed, and the control character 1, which XML 1.0
    // does not allow, is dropped. The list of two gives two tag elements, and the null last
    // argument gives none.
    EXPECT_EQ(written({"۹۰۰۷۱۹۹۲۵۴۷۴۰۹۹۳", book, List{"x", 5}, nullptr}),
              "<shelf xmlns=\"\">9007199254740993</shelf><book xmlns=\"\">"
              "<title xmlns=\"urn:items\">&lt;a&gt;&amp;&quot;ی&#xD;\n</title>"
              "<parts xmlns=\"urn:items\"><part><title></title></part></parts>"
              "<cover i:nil=\"true\"></cover><state>Lost</state><price>0.5</price>"
              "<due>2026-12-26T06:30:00.000Z</due></book><tag xmlns=\"\">x</tag><tag xmlns=\"\">5</tag>");

    EXPECT_EQ(written({5e9}), "<shelf xmlns=\"\">5000000000</shelf>");
    // NaN is written as 0 rather than refused, and the two nulls after it leave no element.
    EXPECT_EQ(written({NaN, nullptr, nullptr}), "<shelf xmlns=\"\">0</shelf>");
    // This argument carries its type with it: the writer derives x:int from the value 5 and states
    // it in i:type.
    EXPECT_TRUE(written({1, nullptr, nullptr, 5}).contains(R"(<note xmlns="" i:type="x:int")"));
    EXPECT_THROW(written({"five"}), Malformed);
    EXPECT_THROW(written({1, "no record"}), Malformed);
}

TEST_P(Soap, RefusesAMemberOrAnArgumentThatTheSchemaLacks)
{
    // A misspelt name has to throw, because leaving it out quietly would send a call that lacks
    // the caller's value.
    EXPECT_THROW(written({1, Record{{"titel", "misspelt"}}}), Malformed);
    // The unknown member sits in a record within a list within a record, so the check has to go
    // down through every level.
    EXPECT_THROW(written({1, Record{{"parts", List{Record{{"title", "a"}, {"secret", 1}}}}}}), Malformed);
    EXPECT_THROW(written({1, nullptr, nullptr, nullptr, "one too many"}), Malformed);
    // Members that are merely not given are no error: a title alone is enough.
    EXPECT_NO_THROW(written({1, Record{{"title", "a"}}, nullptr, nullptr}));
}

TEST_P(Soap, WritesARecordAsTheDerivedTypeThatItNames)
{
    // The item is declared an Item of one schema; a Book of the other adds its members after the Item's own.
    Record book{{"price", "12345678901234567.89"}, {"state", "In"}, {"title", "t"}};
    book.setType("Book");
    // Each member keeps the namespace of the schema that declares it: title, the Item's own, is in
    // urn:items, while state and price, which Book adds, are in none.
    const QString asBook = "<item xmlns=\"\" i:type=\"d:Book\" xmlns:d=\"urn:library\">"
                           "<title xmlns=\"urn:items\">t</title><state>In</state>"
                           "<price>12345678901234567.89</price></item>";
    // Seven nulls come before the item, yet one element is written for them: on, at place 5, is
    // written even when unset, as the first moment of year 1. Other tests rely on this when they
    // cut the text at "<on".
    EXPECT_EQ(weigh({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, book}),
              "<on xmlns=\"\">0001-01-01T00:00:00</on>" + asBook);
    // The form with the namespace in braces picks the same type as the bare name.
    book.setType("{urn:library}Book");
    EXPECT_TRUE(weigh(at(7, book)).endsWith(asBook));

    Record item{{"title", "t"}};
    item.setType("Item");
    // The named type is the declared one, so no i:type is written.
    EXPECT_TRUE(weigh(at(7, item)).endsWith(R"(<item xmlns=""><title xmlns="urn:items">t</title></item>)"));

    // Items is no Item, Novel no type at all, and an Item has no price.
    for (const char* type : {"Items", "Novel", "{urn:items}Book"}) {
        // The last of the three has a known name in the wrong namespace, as Book belongs to
        // urn:library.
        item.setType(type);
        EXPECT_THROW(weigh(at(7, item)), Malformed) << type;
    }
    Record priced{{"price", 1}};
    priced.setType("Item");
    EXPECT_THROW(weigh(at(7, priced)), Malformed);

    // One that came as a Book goes back as one.
    const Value read = weighed("<on>2026-12-26T10:00:00</on><item i:type='l:Book'><title xmlns='urn:items'>t</title>"
                               "<state>In</state><price>12345678901234567.89</price></item>")[u"item"];
    // The type is kept by its bare name, without the prefix l that the answer used, so it does not
    // depend on that document's prefixes.
    EXPECT_EQ(read.as<Record>()->type(), "Book");
    EXPECT_TRUE(weigh(at(7, read)).endsWith(asBook)) << "A decimal goes back with every digit it came with";
}

TEST_P(Soap, KeepsTheDigitsOfANumberAndRefusesOneThatItsTypeCannotHold)
{
    struct Case {
        // Index into both the arguments of Weigh and the names below. After these five come on at
        // 5, marks at 6, item at 7 and day at 8.
        std::size_t place;
        Value value;
        /// Nothing where the value is refused.
        const char* text;
    };
    const char* refused = nullptr;
    // The cases sit at the edges of each type. Count takes -2147483648 but not 2147483648, one
    // above the largest 32-bit integer; size refuses 9.3e18 and the integer just below the 64-bit
    // range; small ends at 255. An amount keeps its digits, zeros included, and has an exponent
    // written out, so "1e3" becomes 1000. Infinity fits only the floating-point ratio, as -INF.
    const std::vector<Case> cases{
        {0, 5, "5"},
        {0, "۱۲", "12"},
        {0, "+5.00", "5"},
        {0, true, "1"},
        {0, -2147483648.0, "-2147483648"},
        {0, 2.5, refused},
        {0, "2.5", refused},
        {0, 2147483648.0, refused},
        {0, "five", refused},
        {1, 6e9, "6000000000"},
        {1, "9223372036854775807", "9223372036854775807"},
        {1, "-9223372036854775809", refused},
        {1, 9.3e18, refused},
        {2, 255, "255"},
        {2, 256, refused},
        {2, -1, refused},
        {3, "12345678901234567.89", "12345678901234567.89"},
        {3, "-0012.50", "-0012.50"},
        {3, " ۱.۱۰ ", "1.10"},
        {3, "1e3", "1000"},
        {3, 0.1, "0.1"},
        {3, 1e21, "1000000000000000000000"},
        {3, std::numeric_limits<double>::infinity(), refused},
        {4, 0.25, "0.25"},
        {4, -std::numeric_limits<double>::infinity(), "-INF"},
    };
    const QStringList names{"count", "size", "small", "amount", "ratio"};
    for (const Case& given : cases) {
        List arguments(given.place + 1);
        arguments[given.place] = given.value;
        SCOPED_TRACE(testing::PrintToString(given.value));
        if (!given.text) {
            EXPECT_THROW(weigh(arguments), Malformed);
            continue;
        }
        const QString& name = names[qsizetype(given.place)];
        // Only the start is compared, because weigh writes the unset on after these arguments.
        EXPECT_TRUE(weigh(arguments).startsWith(QString(R"(<%1 xmlns="">%2</%1>)").arg(name, given.text)))
            << qPrintable(weigh(arguments));
    }
}

TEST_P(Soap, ADecimalIsReadAsWrittenAndGoesBackSo)
{
    // The samples would each suffer from a detour through a double or a tidying step: too many
    // digits for a double, a very small negative number, and a trailing zero that has to stay.
    for (const char* written : {"79228162514264337593543950335", "12345678901234567.89", "-0.0000000001", "1.10"}) {
        const Value amount = weighed(QByteArray("<on/><amount>") + written + "</amount>")[u"amount"];
        // The right side is made from text, so this also shows that a decimal is held as text and
        // not as a number.
        EXPECT_EQ(amount, Value(written));
        EXPECT_TRUE(weigh(at(3, amount)).startsWith(QString("<amount xmlns=\"\">%1</amount>").arg(written)));
    }
    // Turning it into a number is still possible, at the price of the digits beyond a double's
    // precision.
    EXPECT_EQ(weighed("<on/><amount>12345678901234567.89</amount>")[u"amount"].toNumber(), 12345678901234567.89);
    // Reading is stricter than writing: "1e3" is accepted as an argument and written as 1000, but
    // an answer with an exponent is unreadable, as XML Schema allows none in a decimal.
    EXPECT_TRUE(std::holds_alternative<Unreadable>(
        read("Weigh", envelope("<l:weighed><on/><amount>1e3</amount></l:weighed>"))));
}

TEST_P(Soap, AnUnsetDateReadsAsNoneAndEveryDateGoesBackAsItCame)
{
    // The last form is a moment in year 0 in UTC, so the wall-clock reading has to decide, not the
    // moment. A zone or a row of zero fractions makes no difference.
    for (const char* unset : {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z", "0001-01-01T00:00:00.0000000+03:30"})
        EXPECT_EQ(weighed(QByteArray("<on>") + unset + "</on>")[u"on"], Value()) << unset;
    EXPECT_EQ(weigh({}), R"(<on xmlns="">0001-01-01T00:00:00</on>)");
    EXPECT_EQ(weigh(at(5, "0001-01-01T00:00:00")).section("<on", 1), R"( xmlns="">0001-01-01T00:00:00</on>)");

    // Reads the text as an answer's date, writes that value as an argument and cuts out the
    // content, so what is compared has gone both ways.
    const auto backAgain = [&](const QByteArray& text) {
        return weigh(at(5, weighed("<on>" + text + "</on>")[u"on"]))
            .section("<on xmlns=\"\">", 1)
            .section("</on>", 0, 0);
    };
    // A date without a zone is the server's wall-clock time, in whatever zone this machine is.
    EXPECT_EQ(backAgain("2026-12-26T10:00:00"), "2026-12-26T10:00:00.000");
    // Only the very first moment of year 1 counts as unset; half an hour later is a date like any
    // other.
    EXPECT_EQ(backAgain("0001-01-01T00:30:00.5"), "0001-01-01T00:30:00.500");
    EXPECT_EQ(backAgain("2026-12-26T06:30:00.1209999Z"), "2026-12-26T06:30:00.1209999Z");
    EXPECT_EQ(backAgain("2026-12-26T10:00:00.0000010"), "2026-12-26T10:00:00.000001");
    // The nine fraction digits are cut to seven, not rounded, and 10:00 at +03:30 goes out as
    // 06:30 in UTC.
    EXPECT_EQ(backAgain("2026-12-26T10:00:00.123456789+03:30"), "2026-12-26T06:30:00.1234567Z");
    EXPECT_EQ(backAgain("2026-12-26T10:00:00+03:30"), "2026-12-26T06:30:00.000Z");
    const Value wallClock = weighed("<on>2026-12-26T10:00:00</on>")[u"on"];
    // Converting to local time must not shift the hour, in whichever zone the test runs.
    EXPECT_EQ(wallClock.as<QDateTime>()->toLocalTime().time(), QTime(10, 0));
    EXPECT_EQ(Value::deserialize(wallClock.serialize()), wallClock);
    const Value fine = weighed("<on>2026-12-26T10:00:00.1234567</on>")[u"on"];
    // The date itself holds whole milliseconds, here 123; the remaining 0.4567 ms are kept beside
    // it as 4567 ticks of 100 ns.
    EXPECT_EQ(fine.ticks(), 4567);
    EXPECT_EQ(Value::deserialize(fine.serialize()), fine) << "A stored answer keeps the ticks";
    // The lack of a zone has to survive storage too; otherwise the stored date would go back as a
    // moment in UTC, with a Z.
    EXPECT_EQ(weigh(at(5, *Value::deserialize(wallClock.serialize()))).section("<on", 1),
              R"( xmlns="">2026-12-26T10:00:00.000</on>)");

    // A day is the day in the zone that it came with or was made in.
    for (const Value& day :
         {Value(QDateTime({2026, 12, 26}, {0, 0})), weighed("<on/><day>2026-12-26</day>")[u"day"], Value("2026-12-26")})
        EXPECT_TRUE(weigh(at(8, day)).endsWith(R"(<day xmlns="">2026-12-26</day>)")) << testing::PrintToString(day);

    // One made here is a moment, which goes in UTC; one that UTC puts beyond year 9999 or before year 1 is refused.
    const QDateTime local({2026, 12, 26}, {10, 0});
    EXPECT_TRUE(weigh(at(5, local)).contains(local.toUTC().toString(Qt::ISODateWithMs)));
    // Two hours after 23:00 on the last day of year 9999 is 01:00 in year 10000, which the
    // four-digit year cannot show.
    EXPECT_THROW(weigh(at(5, QDateTime({9999, 12, 31}, {23, 0}, Qt::UTC).addSecs(7200))), Malformed);
    const QDateTime firstHour({1, 1, 1}, {1, 0});
    // One o'clock on the first day falls before year 1 in UTC when the zone is more than 3600
    // seconds ahead, as Tehran is; in UTC itself it stays writable. The offset is taken from the
    // date, since it differs from today's.
    if (firstHour.offsetFromUtc() > 3600)
        EXPECT_THROW(weigh(at(5, firstHour)), Malformed);
    else
        EXPECT_TRUE(weigh(at(5, firstHour)).contains(firstHour.toUTC().toString(Qt::ISODateWithMs)));
}

TEST_P(Soap, ReadsAndWritesAListOfFlags)
{
    EXPECT_EQ(weighed("<on/><marks> Signed\n Sent </marks>")[u"marks"], Value(List{"Signed", "Sent"}));
    // An empty element is an empty list and not null; the writer below keeps the same distinction,
    // with an empty element for List() and none for nullptr.
    EXPECT_EQ(weighed("<on/><marks/>")[u"marks"], Value(List()));

    const auto marks = [&](const Value& given) {
        // No item is given here, so the second cut finds nothing and leaves all that follows on.
        return weigh(at(6, given)).section("</on>", 1).section("<item", 0, 0);
    };
    EXPECT_EQ(marks(List{"Signed", "Sealed"}), R"(<marks xmlns="">Signed Sealed</marks>)");
    EXPECT_EQ(marks(" Sealed  Sent "), R"(<marks xmlns="">Sealed Sent</marks>)");
    EXPECT_EQ(marks("Sent"), R"(<marks xmlns="">Sent</marks>)");
    EXPECT_EQ(marks(List()), R"(<marks xmlns=""></marks>)");
    EXPECT_EQ(marks(nullptr), "");
    // A flag with a space in it would read back as two flags, since white space separates them.
    for (const Value& wrong : {Value(List{"Two words"}), Value(List{Record()}), Value(Record())})
        EXPECT_THROW(marks(wrong), Malformed);
}

TEST_P(Soap, ReadsListsAndRecordsAsTheSchemaTypesThem)
{
    EXPECT_EQ(items(""), Value(List()));
    // The schema has no novelty, so it is skipped with all it contains, while the spaces in the
    // title are kept. Empty parts give an empty list.
    EXPECT_EQ(items("<return><title> a </title><novelty><deep/></novelty><parts/></return>"),
              Value(List{Record{{"title", " a "}, {"parts", List()}}}));
    // Three states stay apart: nil parts are present as null, an empty title is an empty text, and
    // members that did not come are missing from the record.
    EXPECT_EQ(items("<return><parts i:nil='true'/><title/></return><return/>"),
              Value(List{Record{{"parts", nullptr}, {"title", ""}}, Record()}));

    // The bytes 00 FF 10 are "AP8Q" in Base64; the answer below breaks that text with a line feed,
    // which must not matter.
    Record book{{"sequel", Record{{"title", "2"}}},
                {"cover", QByteArray("\0\xFF\x10", 3)},
                {"state", "Lost"},
                {"price", "2.50"}};
    book.setType("Book");
    // The second return is only a reference to the first by its z:Id. It has to give the whole
    // record again although it is marked nil, so the reference is looked at before the nil. The
    // prefix q is declared on the very element whose type it names.
    EXPECT_EQ(items("<return i:type='q:Book' xmlns:q='urn:library' z:Id='i1'><sequel z:Id='i2'><title "
                    "xmlns='urn:items'>2</title></sequel><cover>AP\n8Q</cover><state>Lost</state><price>2.50</price>"
                    "</return><return z:Ref='i1' i:nil='true'/>"),
              Value(List{book, book}));
}

TEST_P(Soap, ReadsLargeIntegersAndEveryFormOfDate)
{
    const auto counted = [&](const QByteArray& total, const QByteArray& when) {
        return std::get<Value>(read(
            "Count", envelope("<l:counted><total>" + total + "</total><l:when>" + when + "</l:when></l:counted>")));
    };
    // An integer that a double holds exactly becomes a number; the next one, 2^53 + 1, would be
    // changed by that and stays text.
    EXPECT_EQ(counted("-5000000000", "")[u"total"], Value(-5e9));
    EXPECT_EQ(counted("9007199254740993", "")[u"total"], Value("9007199254740993"));

    const QDateTime moment({2026, 12, 26}, {6, 30, 0, 120}, Qt::UTC);
    // The fraction .1209999 splits into 120 ms and 9999 ticks, so nothing is rounded up to 121 ms.
    EXPECT_EQ(counted("1", "2026-12-26T06:30:00.1209999Z")[u"when"], Value(moment, 9999));
    // 22:00 at -08:30 is 06:30 in UTC on the next day, so the zone has to carry over the date as
    // well.
    EXPECT_EQ(counted("1", "2026-12-25T22:00:00.120-08:30")[u"when"], Value(moment));
    EXPECT_EQ(counted("1", "2026-12-26T10:00:00.12")[u"when"], Value(QDateTime({2026, 12, 26}, {10, 0, 0, 120})));
    // One second after the unset date, a midnight that Tehran's clocks skipped for summer time,
    // and the last tick of year 9999: each must still give a valid date.
    for (const char* text : {"0001-01-01T00:00:01", "2021-03-22T00:00:00", "9999-12-31T23:59:59.9999999"}) {
        const Value read = counted("1", text)[u"when"];
        EXPECT_TRUE(read.is<QDateTime>() && read.as<QDateTime>()->isValid()) << text;
    }
}

TEST_P(Soap, HandsOverFaultsAndUntypedAnswersAsTheyCame)
{
    const auto raw =
        std::get<XmlNode>(read("Report", envelope("<l:report><table><l:row n='1'>a</l:row></table></l:report>")));
    // The markup handed over keeps names and text but loses the prefix l and the attribute n.
    EXPECT_EQ(raw.innerMarkup(), "<table><row>a</row></table>");

    const auto fault = [&](const QByteArray& detail) {
        return std::get<Fault>(read("Count", envelope("<e:Fault><faultcode>a:InternalServiceFault</faultcode>"
                                                      "<faultstring xml:lang='en'> No </faultstring>" +
                                                      detail + "</e:Fault>")));
    };
    const Fault simple = fault("<detail> <l:why>a&lt;b</l:why> </detail>");
    // The reason is trimmed, the detail keeps its markup with the escape, and the detail text has
    // the escape undone.
    EXPECT_THAT((QStringList{simple.reason, simple.code, simple.detail, simple.detailText}),
                testing::ElementsAre("No", "a:InternalServiceFault", "<why>a&lt;b</why>", "a<b"));

    // The message of an exception's detail, not that of the exception within it nor its stack trace.
    const std::vector<std::pair<QByteArray, QString>> details{
        {"", ""},
        {"<detail> نشد </detail>", "نشد"},
        {"<detail><ExceptionDetail xmlns='urn:x'><HelpLink i:nil='true'/><InnerException><HelpLink/>"
         "<InnerException i:nil='true'/><Message>inner</Message><StackTrace>at B()</StackTrace></InnerException>"
         "<Message>نامه پیدا نشد</Message><StackTrace>   at A.B()\n   at C()</StackTrace><Type>System.Exception</Type>"
         "</ExceptionDetail></detail>",
         "نامه پیدا نشد"},
        {"<detail><ServiceFault><Code>12</Code><ErrorMessage> پیدا نشد </ErrorMessage></ServiceFault></detail>",
         "پیدا نشد"},
        {"<detail><Problem><Code>12</Code><Where>here</Where></Problem></detail>", ""},
    };
    // The message is found by its element's name, so ErrorMessage serves as well as Message, while
    // a detail with only Code and Where yields no text.
    for (const auto& [detail, text] : details)
        EXPECT_EQ(fault(detail).detailText, text) << detail.toStdString();
}

TEST_P(Soap, RefusesBrokenAndHostileAnswers)
{
    const auto book = [](const QByteArray& content) {
        return envelope("<l:out><return i:type='l:Book'>" + content + "</return></l:out>");
    };
    // Each part refers twice to the one before it, so the sixtieth would hold 2^59 copies of the
    // first if it were expanded. The answer has to be refused before its small text fills the
    // memory.
    QByteArray doubling = "<part z:Id='0'/>";
    for (int id = 1; id < 60; ++id)
        doubling += QString("<part z:Id='%1'><parts><part z:Ref='%2'/><part z:Ref='%2'/></parts></part>")
                        .arg(id)
                        .arg(id - 1)
                        .toUtf8();

    const QByteArray good = book("<title>a</title>");
    // The same envelope with a plain title must be readable first; otherwise the refusals below
    // could come from the wrapping and would prove nothing.
    ASSERT_TRUE(std::holds_alternative<Value>(read("Shelve", good)));
    std::vector<QByteArray> documents{
        "<html><body>Bad gateway</body></html>", "<!DOCTYPE e:Envelope [<!ENTITY a 'b'>]>" + good,
        envelope("<l:counted/>"), book("<price>cheap</price>"), book("<due>2026-13-01T00:00:00</due>"),
        book("<cover>?</cover>"), book("<title><b/></title>"), book("<parts>text</parts>"),
        book(QByteArray("<sequel>").repeated(50'000) + QByteArray("</sequel>").repeated(50'000)),
        book("<parts>" + doubling + "</parts>"),
        // A circle, and a reference to nothing.
        envelope("<l:out><return z:Id='i1'><parts><part z:Ref='i1' i:nil='true'/></parts></return></l:out>"),
        envelope("<l:out><return z:Ref='i9' i:nil='true'/></l:out>")};
    // Adds each shorter beginning of the good answer, from the empty text to all but the last
    // byte, as each lacks at least the end of the closing tag.
    for (qsizetype length = 0; length < good.size(); ++length)
        documents.push_back(good.left(length));
    for (const QByteArray& document : documents)
        EXPECT_TRUE(std::holds_alternative<Unreadable>(read("Shelve", document))) << document.right(120).toStdString();
}

TEST(SoapClient, RefusesAnAnswerBeyondTheLimitAndTellsWhyACallWasNotSent)
{
    Settings::set("service.answerLimitMegabytes", "1");
    LocalWeb web;
    web.serve("/app/Library.svc", libraryDescription);
    SoapClient client;
    bool loaded = false;
    client.loadDescription(web.url("/app/Library.svc?singleWsdl"), {&client, [&] { loaded = true; }});
    // The calls below are written from the description, so they have to wait until it has come.
    waitUntil([&] { return loaded; });

    // Turns a call with a callback into a plain function by waiting until the outcome has been
    // handed over.
    const auto outcome = [&](const QString& operation, const List& arguments) {
        std::optional<Outcome> ended;
        client.call(operation, arguments, {&client, [&](CallToken, const Outcome& given) { ended = given; }});
        waitUntil([&] { return ended.has_value(); }, 40'000);
        return *ended;
    };
    // White space after the root element is valid XML, so the padding changes the size of the
    // answer and not its meaning.
    const auto counted = [](qsizetype padding) {
        return envelope("<l:counted><total>1</total><l:when/></l:counted>" + QByteArray(padding, ' '));
    };
    const qsizetype megabyte = 1 << 20;
    web.serve("/app/Library.svc/basic", counted(megabyte - 1000));
    EXPECT_TRUE(std::holds_alternative<Value>(outcome("Count", {})));
    // Gives three kinds of result: the limit when the answer was too large, 0 when it was
    // unreadable for another reason, and -1 when the outcome was not Unreadable at all.
    const auto unreadable = [&](const Outcome& ended) {
        return std::holds_alternative<Unreadable>(ended) ? std::get<Unreadable>(ended).limitBytes : -1;
    };
    web.serve("/app/Library.svc/basic", counted(megabyte));
    // The padding alone fills the 1,048,576 bytes, so the envelope takes the answer over the
    // limit.
    EXPECT_EQ(unreadable(outcome("Count", {})), megabyte);
    web.serveUnannounced("/app/Library.svc/basic", counted(3 * megabyte));
    EXPECT_EQ(unreadable(outcome("Count", {})), megabyte);
    web.serve("/app/Library.svc/basic", counted(0), 500);
    EXPECT_EQ(unreadable(outcome("Count", {})), 0) << "Only a fault counts with HTTP 500";
    web.serve("/app/Library.svc/basic", "<html>Bad gateway</html>", 502);
    EXPECT_TRUE(std::holds_alternative<NoAnswer>(outcome("Count", {}))) << "A gateway that reached no server";
    web.serveCutShort("/app/Library.svc/basic", counted(0));
    EXPECT_TRUE(std::holds_alternative<NoAnswer>(outcome("Count", {})));

    // In turn an operation that does not exist, too many arguments, an unknown member, and a text
    // where a number belongs.
    const std::vector<std::pair<QString, List>> unsendable{
        {"Burn", {}}, {"Count", {1, 2, 3, 4, 5}}, {"Shelve", {1, Record{{"titel", "misspelt"}}}}, {"Shelve", {"five"}}};
    const qsizetype served = web.requests.size();
    for (const auto& [operation, arguments] : unsendable) {
        const Outcome ended = outcome(operation, arguments);
        ASSERT_TRUE(std::holds_alternative<Fault>(ended)) << qPrintable(operation);
        EXPECT_TRUE(std::get<Fault>(ended).raisedHere);
        EXPECT_TRUE(std::get<Fault>(ended).reason.startsWith(operation + ": ")) << qPrintable(operation);
    }
    // The count is unchanged, so none of these calls reached the server; raisedHere tells such
    // faults from those that a server sends.
    EXPECT_EQ(web.requests.size(), served);
}

INSTANTIATE_TEST_SUITE_P(Zones, Soap, testing::Values("Asia/Tehran", "UTC"));

} // namespace
} // namespace orvanta::test
