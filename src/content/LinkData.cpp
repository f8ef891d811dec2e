/*
 * Turns `link` elements into LinkData trees and back. The element constructor and readLinks() call
 * each other, so nested links are read to whatever depth the element has; write() and clone()
 * descend through subLinks in the same way. exportXml() only wraps write() in a string of its own.
 */
#include "content/LinkData.h"

#include "content/Xml.h"

#include <QXmlStreamWriter>

namespace orvanta {

LinkData::LinkData(const QDomElement& element)
    : subLinks(readLinks(element)),
      name(element.attribute("name")),
      id(element.attribute("id")),
      iconURL(element.attribute("icon")),
      w(textToNumber(element.attribute("w"))),
      h(textToNumber(element.attribute("h")))
{
    // An absent or empty level keeps the default -1, so such a link pushes onto the history.
    if (const QString given = element.attribute("level"); !given.isEmpty())
        level = toInt32(textToNumber(given));
}

SharedLink LinkData::clone() const
{
    auto copy = std::make_shared<LinkData>(*this);
    // The copy constructor copied only the pointers, so until here both links share their
    // children.
    copy->subLinks = cloneLinks(subLinks);
    return copy;
}

QString LinkData::exportXml() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    write(xml);
    return text;
}

void LinkData::write(QXmlStreamWriter& xml) const
{
    xml.writeStartElement("link");
    xml.writeAttribute("level", QString::number(level));
    xml.writeAttribute("name", name);
    xml.writeAttribute("id", id);
    xml.writeAttribute("icon", iconURL);
    xml.writeAttribute("w", numberToText(w));
    xml.writeAttribute("h", numberToText(h));
    for (const SharedLink& subLink : subLinks)
        subLink->write(xml);
    xml.writeEndElement();
}

Links readLinks(const QDomElement& parent)
{
    Links links;
    for (const QDomElement& element : Xml::children(parent, "link"))
        links.push_back(std::make_shared<LinkData>(element));
    return links;
}

Links cloneLinks(const Links& links)
{
    Links copies;
    copies.reserve(links.size());
    for (const SharedLink& link : links)
        copies.push_back(link->clone());
    return copies;
}

} // namespace orvanta
