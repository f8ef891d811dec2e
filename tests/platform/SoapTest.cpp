#include "platform/soap/Envelope.h"
#include "platform/values/Numbers.h"
#include "support/Test.h"

namespace orvanta::test {
namespace {

using namespace soap;

/// Unlike the stand-in server's in every choice that a description leaves open: default namespaces, wrappers that are
/// not named after their operation, unqualified and required members, bare repetition, and ports that do not fit.
const QByteArray libraryDescription = R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" targetNamespace="urn:wsdl" xmlns:w="urn:wsdl" xmlns:l="urn:library"
  xmlns:s11="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:s12="http://schemas.xmlsoap.org/wsdl/soap12/">
 <service name="Library">
  <port name="New" binding="w:New"><s12:address location="http://inside/new"/></port>
  <port name="Queue" binding="w:Queue"><s11:address location="http://inside/queue"/></port>
  <port name="Secure" binding="w:Plain"><s11:address location="https://inside/secure"/></port>
  <port name="Plain" binding="w:Plain"><s11:address location="http://inside:81/app/Library.svc/basic"/></port>
 </service>
 <binding name="New" type="w:Port"><s12:binding transport="http://schemas.xmlsoap.org/soap/http"/></binding>
 <binding name="Queue" type="w:Port"><s11:binding transport="urn:queue"/></binding>
 <binding name="Plain" type="w:Port"><s11:binding transport="http://schemas.xmlsoap.org/soap/http"/>
  <operation name="Shelve"><s11:operation soapAction="urn:do-shelve"/></operation>
  <operation name="Count"/><operation name="Report"/>
 </binding>
 <portType name="Port">
  <operation name="Shelve"><input message="w:a"/><output message="w:b"/></operation>
  <operation name="Count"><input message="w:a"/><output message="w:c"/></operation>
  <operation name="Report"><input message="w:a"/><output message="w:d"/></operation>
 </portType>
 <message name="a"><part name="body" element="l:in"/></message>
 <message name="b"><part name="body" element="l:out"/></message>
 <message name="c"><part name="body" element="l:counted"/></message>
 <message name="d"><part name="body" element="l:report"/></message>
 <types>
  <schema xmlns="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:library">
   <import namespace="urn:items"/>
   <element name="in"><complexType><sequence>
    <element name="shelf" type="long"/>
    <element name="book" type="p:Book" xmlns:p="urn:library" minOccurs="0"/>
    <element name="tag" type="string" minOccurs="0" maxOccurs="9"/>
    <element name="note" minOccurs="0"/>
   </sequence></complexType></element>
   <element name="out"><complexType><sequence>
    <element name="return" type="p:Item" xmlns:p="urn:items" minOccurs="0" maxOccurs="unbounded"/>
   </sequence></complexType></element>
   <element name="counted"><complexType><sequence>
    <element name="total" type="long"/><element ref="l:when"/>
   </sequence></complexType></element>
   <element name="when" type="dateTime" nillable="true"/>
   <element name="report"><complexType><sequence><element name="table" minOccurs="0">
    <complexType mixed="true"><sequence><any/></sequence></complexType>
   </element></sequence></complexType></element>
   <complexType name="Book"><complexContent><extension base="p:Item" xmlns:p="urn:items"><sequence>
    <element name="cover" type="base64Binary" minOccurs="0" nillable="true"/>
    <element name="state" type="p:State" minOccurs="0"/>
    <element name="price" type="decimal" minOccurs="0"/>
    <element name="due" type="dateTime" minOccurs="0"/>
   </sequence></extension></complexContent></complexType>
  </schema>
  <x:schema xmlns:x="http://www.w3.org/2001/XMLSchema" xmlns="urn:items" targetNamespace="urn:items"
    elementFormDefault="qualified">
   <x:complexType name="Item"><x:sequence>
    <x:element name="title" type="x:string" minOccurs="0" nillable="true"/>
    <x:element name="sequel" type="p:Book" xmlns:p="urn:library" minOccurs="0"/>
    <x:element name="parts" type="Items" minOccurs="0" nillable="true"/>
   </x:sequence></x:complexType>
   <x:complexType name="Items"><x:sequence>
    <x:element name="part" type="Item" minOccurs="0" maxOccurs="unbounded"/>
   </x:sequence></x:complexType>
   <x:simpleType name="State"><x:restriction base="x:string"><x:enumeration value="In"/>
    <x:enumeration value="Lost"><x:annotation><x:appinfo><EnumerationValue>7</EnumerationValue></x:appinfo>
    </x:annotation></x:enumeration>
   </x:restriction></x:simpleType>
  </x:schema>
 </types>
</definitions>)";

QByteArray envelope(const QByteArray& body)
{
    return R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/" xmlns:l="urn:library"
        xmlns:i="http://www.w3.org/2001/XMLSchema-instance" xmlns:z="urn:example/Serialization/">
        <e:Header><l:note/></e:Header><e:Body>)" +
           body + "</e:Body></e:Envelope>";
}

class Soap : public testing::Test {
protected:
    /// The content of the wrapper element.
    QString written(const List& arguments) const
    {
        const QString call = writeCall(*library.operation("Shelve"), arguments);
        EXPECT_TRUE(XmlNode::parse(call.toUtf8()));
        return call.section(R"(<s:Body><in xmlns="urn:library">)", 1).section("</in>", 0, 0);
    }

    Outcome read(const QString& operation, const QByteArray& document) const
    {
        return readAnswer(library.schema(), *library.operation(operation), document);
    }

    Value items(const QByteArray& content) const
    {
        return std::get<Value>(read("Shelve", envelope("<l:out>" + content + "</l:out>")));
    }

    const ServiceDescription library{libraryDescription, QUrl("http://office:8080/app/Library.svc?singleWsdl")};
};

TEST_F(Soap, TakesThePlainPortOnTheHostThatWasAsked)
{
    EXPECT_EQ(library.endpoint().toString(), "http://office:8080/app/Library.svc/basic");
    EXPECT_EQ(library.operation("Shelve")->action, "urn:do-shelve");
    EXPECT_EQ(library.operation("Burn"), nullptr);

    const QByteArray withDtd =
        QByteArray(libraryDescription).replace("<definitions", "<!DOCTYPE definitions [<!ENTITY a 'b'>]><definitions");
    for (const QByteArray& document : {QByteArray("<html/>"), libraryDescription.chopped(20),
                                       QByteArray(libraryDescription).replace("s11:", "s12:"), withDtd})
        EXPECT_THROW(ServiceDescription(document, {}), Malformed);
}

TEST_F(Soap, WritesWhatTheSchemaHasInItsOrderAndNamespaces)
{
    const Record book{{"due", QDateTime({2026, 12, 26}, {10, 0})},
                      {"price", 0.5},
                      {"state", 7},
                      {"secret", "not in the schema"},
                      {"cover", nullptr},
                      {"sequel", nullptr},
                      {"parts", List{Record{{"title", ""}}}},
                      {"title", "<a>&\"ی\r\n\x01"}};
    EXPECT_EQ(written({"۹۰۰۷۱۹۹۲۵۴۷۴۰۹۹۳", book, List{"x", 5}, nullptr, "one too many"}),
              "<shelf xmlns=\"\">9007199254740993</shelf><book xmlns=\"\">"
              "<title xmlns=\"urn:items\">&lt;a&gt;&amp;&quot;ی&#xD;\n</title>"
              "<parts xmlns=\"urn:items\"><part><title></title></part></parts>"
              "<cover i:nil=\"true\"></cover><state>Lost</state><price>0.5</price>"
              "<due>2026-12-26T06:30:00.000Z</due></book><tag xmlns=\"\">x</tag><tag xmlns=\"\">5</tag>");

    EXPECT_EQ(written({5e9 + 0.5}), "<shelf xmlns=\"\">5000000000</shelf>");
    EXPECT_EQ(written({NaN, nullptr, nullptr}), "<shelf xmlns=\"\">0</shelf>");
    EXPECT_TRUE(written({1, nullptr, nullptr, 5}).contains(R"(<note xmlns="" i:type="x:int")"));
    EXPECT_THROW(written({"five"}), Malformed);
    EXPECT_THROW(written({1, "no record"}), Malformed);
}

TEST_F(Soap, ReadsListsAndRecordsAsTheSchemaTypesThem)
{
    EXPECT_EQ(items(""), Value(List()));
    EXPECT_EQ(items("<return><title> a </title><novelty><deep/></novelty><parts/></return>"),
              Value(List{Record{{"title", " a "}, {"parts", List()}}}));
    EXPECT_EQ(items("<return><parts i:nil='true'/><title/></return><return/>"),
              Value(List{Record{{"parts", nullptr}, {"title", ""}}, Record()}));

    const Record book{{"sequel", nullptr}, {"cover", QByteArray("\0\xFF\x10", 3)}, {"state", "Lost"}, {"price", 2.5}};
    EXPECT_EQ(items("<return i:type='q:Book' xmlns:q='urn:library' z:Id='i1'><sequel z:Ref='i1' i:nil='true'/>"
                    "<cover>AP\n8Q</cover><state>Lost</state><price>2.50</price></return>"
                    "<return z:Ref='i1' i:nil='true'/>"),
              Value(List{book, book}));
}

TEST_F(Soap, ReadsLargeIntegersAndEveryFormOfDate)
{
    const auto counted = [&](const QByteArray& total, const QByteArray& when) {
        return std::get<Value>(read(
            "Count", envelope("<l:counted><total>" + total + "</total><l:when>" + when + "</l:when></l:counted>")));
    };
    EXPECT_EQ(counted("-5000000000", "")[u"total"], Value(-5e9));
    EXPECT_EQ(counted("9007199254740993", "")[u"total"], Value("9007199254740993"));

    const QDateTime moment({2026, 12, 26}, {10, 0, 0, 120});
    for (const char* text : {"2026-12-26T10:00:00.12", "2026-12-26T06:30:00.1209999Z", "2026-12-25T22:00:00.120-08:30"})
        EXPECT_EQ(counted("1", text)[u"when"], Value(moment)) << text;
    for (const char* text : {"0001-01-01T00:00:00", "2021-03-22T00:00:00", "9999-12-31T23:59:59.9999999"})
        EXPECT_TRUE(counted("1", text)[u"when"].as<QDateTime>()->isValid()) << text;
}

TEST_F(Soap, HandsOverFaultsAndUntypedAnswersAsTheyCame)
{
    const auto raw =
        std::get<XmlNode>(read("Report", envelope("<l:report><table><l:row n='1'>a</l:row></table></l:report>")));
    EXPECT_EQ(raw.innerMarkup(), "<table><row>a</row></table>");

    const auto fault =
        std::get<Fault>(read("Count", envelope("<e:Fault><faultcode>e:Server</faultcode><faultstring>No"
                                               "</faultstring><detail> <l:why>a&lt;b</l:why> </detail></e:Fault>")));
    EXPECT_THAT((QStringList{fault.reason, fault.code, fault.detail}),
                testing::ElementsAre("No", "e:Server", "<why>a&lt;b</why>"));
}

TEST_F(Soap, RefusesBrokenAndHostileAnswers)
{
    const auto book = [](const QByteArray& content) {
        return envelope("<l:out><return i:type='l:Book'>" + content + "</return></l:out>");
    };
    QByteArray doubling = "<part z:Id='0'/>";
    for (int id = 1; id < 60; ++id)
        doubling += QString("<part z:Id='%1'><parts><part z:Ref='%2'/><part z:Ref='%2'/></parts></part>")
                        .arg(id)
                        .arg(id - 1)
                        .toUtf8();

    const QByteArray good = book("<title>a</title>");
    ASSERT_TRUE(std::holds_alternative<Value>(read("Shelve", good)));
    std::vector<QByteArray> documents{
        "<html><body>Bad gateway</body></html>",
        "<!DOCTYPE e:Envelope [<!ENTITY a 'b'>]>" + good,
        envelope("<l:counted/>"),
        book("<price>cheap</price>"),
        book("<due>2026-13-01T00:00:00</due>"),
        book("<cover>?</cover>"),
        book("<title><b/></title>"),
        book("<parts>text</parts>"),
        book(QByteArray("<sequel>").repeated(50'000) + QByteArray("</sequel>").repeated(50'000)),
        book("<parts>" + doubling + "</parts>")};
    for (qsizetype length = 0; length < good.size(); ++length)
        documents.push_back(good.left(length));
    for (const QByteArray& document : documents)
        EXPECT_TRUE(std::holds_alternative<NoAnswer>(read("Shelve", document))) << document.right(120).toStdString();
}

} // namespace
} // namespace orvanta::test
