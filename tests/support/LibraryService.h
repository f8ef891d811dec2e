#pragma once

#include <QByteArray>

namespace orvanta::test {

/// Unlike the stand-in server's in every choice that a description leaves open: default namespaces, wrappers that are
/// not named after their operation, unqualified and required members, bare repetition, and ports that do not fit.
/// Book derives from Item across two schemas; Marks is a list of flags.
inline const QByteArray libraryDescription = R"(<?xml version="1.0"?>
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
  <operation name="Shelve"><s11:operation soapAction="urn:do-shelve"/>
   <input><s11:body use="literal"/></input><output><s11:body use="literal"/></output></operation>
  <operation name="Count"/><operation name="Report"/>
  <operation name="Weigh"><input><s11:body use="literal"/></input><output><s11:body use="literal"/></output></operation>
 </binding>
 <portType name="Port">
  <operation name="Shelve"><input message="w:a"/><output message="w:b"/></operation>
  <operation name="Count"><input message="w:a"/><output message="w:c"/></operation>
  <operation name="Report"><input message="w:a"/><output message="w:d"/></operation>
  <operation name="Weigh"><input message="w:e"/><output message="w:f"/></operation>
 </portType>
 <message name="a"><part name="body" element="l:in"/></message>
 <message name="b"><part name="body" element="l:out"/></message>
 <message name="c"><part name="body" element="l:counted"/></message>
 <message name="d"><part name="body" element="l:report"/></message>
 <message name="e"><part name="body" element="l:weigh"/></message>
 <message name="f"><part name="body" element="l:weighed"/></message>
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
   <element name="weigh" type="l:Weights"/>
   <element name="weighed" type="l:Weights"/>
   <complexType name="Weights"><sequence>
    <element name="count" type="int" minOccurs="0"/>
    <element name="size" type="long" minOccurs="0"/>
    <element name="small" type="unsignedByte" minOccurs="0"/>
    <element name="amount" type="decimal" minOccurs="0"/>
    <element name="ratio" type="double" minOccurs="0"/>
    <element name="on" type="dateTime"/>
    <element name="marks" type="p:Marks" xmlns:p="urn:items" minOccurs="0"/>
    <element name="item" type="p:Item" xmlns:p="urn:items" minOccurs="0" nillable="true"/>
    <element name="day" type="date" minOccurs="0"/>
   </sequence></complexType>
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
   <x:simpleType name="Marks"><x:list><x:simpleType><x:restriction base="x:string">
    <x:enumeration value="Signed"/><x:enumeration value="Sealed"/><x:enumeration value="Sent"/>
   </x:restriction></x:simpleType></x:list></x:simpleType>
   <x:simpleType name="State"><x:restriction base="x:string"><x:enumeration value="In"/>
    <x:enumeration value="Lost"><x:annotation><x:appinfo><EnumerationValue>7</EnumerationValue></x:appinfo>
    </x:annotation></x:enumeration>
   </x:restriction></x:simpleType>
  </x:schema>
 </types>
</definitions>)";

} // namespace orvanta::test
