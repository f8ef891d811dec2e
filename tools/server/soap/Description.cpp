#include "server/soap/Description.h"

#include "server/soap/Contract.h"

#include <set>

namespace orvanta::server {
namespace {

/// One inline schema. As in the descriptions of real servers, it imports its neighbours without locations and binds
/// a new prefix on every element that refers to one.
class Schema {
public:
    explicit Schema(QString space) : space_(std::move(space)) {}

    void addWrapper(const Type& type)
    {
        body_ += QString(R"(<xs:element name="%1"><xs:complexType>%2</xs:complexType></xs:element>)"
                         "\n")
                     .arg(type.name, sequence(type));
    }

    void addType(const Type& type)
    {
        if (type.kind == Type::Kind::Enumeration)
            body_ += enumeration(type);
        else
            body_ += QString(R"(<xs:complexType name="%1">%2</xs:complexType>)").arg(type.name, content(type));
        body_ += QString(R"(<xs:element name="%1" nillable="true" type="tns:%1"/>)"
                         "\n")
                     .arg(type.name);
    }

    void addGuid()
    {
        body_ += R"(<xs:element name="guid" nillable="true" type="tns:guid"/><xs:simpleType name="guid">)"
                 R"(<xs:restriction base="xs:string"><xs:pattern value="[\da-fA-F]{8}-[\da-fA-F]{4}-[\da-fA-F]{4}-)"
                 R"([\da-fA-F]{4}-[\da-fA-F]{12}"/></xs:restriction></xs:simpleType>)";
    }

    QString text() const
    {
        QString text = QString(R"(<xs:schema elementFormDefault="qualified" targetNamespace="%1" xmlns:xs="%2")"
                               R"( xmlns:tns="%1">)"
                               "\n")
                           .arg(space_, xmlns::schema);
        for (const QString& space : imports_)
            text += QString(R"(<xs:import namespace="%1"/>)"
                            "\n")
                        .arg(space);
        return text + body_ + "</xs:schema>\n";
    }

private:
    QString reference(const QString& attribute, const Type& type)
    {
        if (type.space == xmlns::schema || type.space == space_)
            return QString(R"(%1="%2:%3")").arg(attribute, type.space == space_ ? "tns" : "xs", type.name);
        imports_.insert(type.space);
        return QString(R"(%1="q%2:%3" xmlns:q%2="%4")")
            .arg(attribute, QString::number(++prefixes_), type.name, type.space);
    }

    static QString enumeration(const Type& type)
    {
        QString text = QString(R"(<xs:simpleType name="%1"><xs:restriction base="xs:string">)").arg(type.name);
        for (const QString& value : type.values)
            text += QString(R"(<xs:enumeration value="%1"/>)").arg(value);
        return text + "</xs:restriction></xs:simpleType>";
    }

    QString content(const Type& type)
    {
        if (!type.base)
            return sequence(type);
        const QString base = reference("base", *type.base);
        return QString(R"(<xs:complexContent mixed="false"><xs:extension %1>%2</xs:extension></xs:complexContent>)")
            .arg(base, sequence(type));
    }

    QString sequence(const Type& type)
    {
        QString text = "<xs:sequence>\n";
        for (std::size_t i = type.base ? type.base->members.size() : 0; i < type.members.size(); ++i) {
            const Member& member = type.members[i];
            text += QString(R"(<xs:element minOccurs="0"%1 name="%2"%3 %4/>)"
                            "\n")
                        .arg(type.kind == Type::Kind::List ? R"( maxOccurs="unbounded")" : "", member.name,
                             member.nillable ? R"( nillable="true")" : "", reference("type", *member.type));
        }
        return text + "</xs:sequence>";
    }

    QString space_;
    QString body_;
    std::set<QString> imports_;
    int prefixes_ = 0;
};

QString schemas(const Contract& contract)
{
    Schema wrappers(xmlns::service);
    for (const Operation& operation : contract.operations()) {
        wrappers.addWrapper(operation.request);
        wrappers.addWrapper(operation.response);
    }
    Schema serialization(xmlns::serialization);
    serialization.addGuid();

    QString text = wrappers.text() + serialization.text();
    for (const QString& space : contract.spaces()) {
        Schema schema(space);
        for (const auto& [name, type] : contract.types()) {
            if (type.space == space)
                schema.addType(type);
        }
        text += schema.text();
    }
    return text;
}

// In these three, {name} is the operation's name and {action} its action.
constexpr auto messages = R"(<wsdl:message name="IMobileAppService_{name}_InputMessage">
<wsdl:part name="parameters" element="tns:{name}"/></wsdl:message>
<wsdl:message name="IMobileAppService_{name}_OutputMessage">
<wsdl:part name="parameters" element="tns:{name}Response"/></wsdl:message>
)";

constexpr auto portTypeOperation = R"(<wsdl:operation name="{name}">
<wsdl:input wsaw:Action="{action}" message="tns:IMobileAppService_{name}_InputMessage"/>
<wsdl:output wsaw:Action="{action}Response" message="tns:IMobileAppService_{name}_OutputMessage"/>
</wsdl:operation>
)";

constexpr auto bindingOperation = R"(<wsdl:operation name="{name}">
<soap:operation soapAction="{action}" style="document"/>
<wsdl:input><soap:body use="literal"/></wsdl:input><wsdl:output><soap:body use="literal"/></wsdl:output>
</wsdl:operation>
)";

constexpr auto definitions = R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions name="MobileAppService" targetNamespace="%1" xmlns:tns="%1"
 xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
 xmlns:wsaw="http://www.w3.org/2006/05/addressing/wsdl">
<wsdl:types>
%2</wsdl:types>
%3<wsdl:portType name="IMobileAppService">
%4</wsdl:portType>
<wsdl:binding name="BasicHttpBinding_IMobileAppService" type="tns:IMobileAppService">
<soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>
%5</wsdl:binding>
<wsdl:service name="MobileAppService">
<wsdl:port name="BasicHttpBinding_IMobileAppService" binding="tns:BasicHttpBinding_IMobileAppService">
<soap:address location="%6"/>
</wsdl:port>
</wsdl:service>
</wsdl:definitions>
)";

QString forEachOperation(const char* pattern)
{
    QString text;
    for (const Operation& operation : Contract::instance().operations())
        text += QString(pattern).replace("{name}", operation.name()).replace("{action}", operation.action());
    return text;
}

} // namespace

QByteArray serviceDescription(const QString& address)
{
    return QString(definitions)
        .arg(xmlns::service, schemas(Contract::instance()), forEachOperation(messages),
             forEachOperation(portTypeOperation), forEachOperation(bindingOperation), address.toHtmlEscaped())
        .toUtf8();
}

} // namespace orvanta::server
