/*
 * Builds a page from its `page` element, copies it and writes it back under the same element
 * names. Reading leans on the Xml helpers, for which a missing child is an empty text, so a sparse
 * page still yields a record. The two link lists are told apart only by their order, which the
 * constructor and exportXml() must keep alike.
 */
#include "content/PageData.h"

#include "content/Xml.h"

#include <QXmlStreamWriter>

namespace orvanta {

namespace {

// Gives 1 for an absent or unreadable volume and otherwise holds the value between 0 and 1: "1.5"
// becomes 1 and "-0.2" becomes 0. NaN is tested first because std::clamp would pass it through.
double volumeOf(const QDomElement& music)
{
    const double volume = music.hasAttribute("v") ? textToNumber(music.attribute("v")) : NaN;
    return std::isnan(volume) ? 1 : std::clamp(volume, 0.0, 1.0);
}

template <class Items>
void writeList(QXmlStreamWriter& xml, const QString& name, const Items& items)
{
    xml.writeStartElement(name);
    for (const auto& item : items)
        item->write(xml);
    xml.writeEndElement();
}

} // namespace

PageData::PageData(const QDomElement& element)
    : id(element.attribute("id")),
      musicURL(Xml::childText(element, "music")),
      type(Xml::childText(element, "type")),
      title(Xml::childText(element, "title")),
      imageTarget(Xml::childText(element, "image")),
      content(Xml::childText(element, "content")),
      menuType(Xml::childText(element, "menutype")),
      musicVolume(volumeOf(element.firstChildElement("music")))
{
    const QDomElement box = element.firstChildElement("content");
    contentAlign = box.attribute("align");
    contentX = Xml::optionalNumber(box, "x");
    contentY = Xml::optionalNumber(box, "y");
    contentW = Xml::optionalNumber(box, "w");
    contentH = Xml::optionalNumber(box, "h");

    const QDomElement scroll = element.firstChildElement("scroll");
    scrollAble = !scroll.isNull();
    scrollWidth = toUint32(textToNumber(scroll.attribute("w")));
    scrollHeight = toUint32(textToNumber(scroll.attribute("h")));
    scrollEffect = scroll.attribute("effect") == "true";

    const QDomElement firstLinks = element.firstChildElement("links");
    links1 = readLinks(firstLinks);
    // The second list is the next `links` element after the first; with fewer than two, links2
    // stays empty.
    links2 = readLinks(firstLinks.nextSiblingElement("links"));
    for (const QDomElement& image : Xml::children(element.firstChildElement("images"), "img"))
        images.push_back(std::make_shared<ImageData>(image));
}

SharedPage PageData::clone() const
{
    auto copy = std::make_shared<PageData>(*this);
    copy->links1 = cloneLinks(links1);
    copy->links2 = cloneLinks(links2);
    // The vector is the copy's own but still points at the original's images, so each pointer is
    // replaced.
    for (auto& image : copy->images)
        image = image->clone();
    return copy;
}

QString PageData::exportXml() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("page");
    xml.writeAttribute("id", id);

    xml.writeStartElement("music");
    // Left out at 1, which is what volumeOf() gives for a missing attribute.
    if (musicVolume != 1)
        xml.writeAttribute("v", numberToText(musicVolume));
    xml.writeCharacters(musicURL);
    xml.writeEndElement();

    xml.writeTextElement("type", type);
    xml.writeTextElement("menutype", menuType);
    xml.writeTextElement("title", title);
    xml.writeTextElement("image", imageTarget);

    xml.writeStartElement("content");
    xml.writeAttribute("x", numberToText(contentX));
    xml.writeAttribute("y", numberToText(contentY));
    xml.writeAttribute("w", numberToText(contentW));
    xml.writeAttribute("h", numberToText(contentH));
    xml.writeAttribute("align", contentAlign);
    xml.writeCharacters(content);
    xml.writeEndElement();

    if (scrollAble) {
        xml.writeEmptyElement("scroll");
        xml.writeAttribute("w", numberToText(scrollWidth));
        xml.writeAttribute("h", numberToText(scrollHeight));
        xml.writeAttribute("effect", scrollEffect ? "true" : "false");
    }

    // Both lists are written even when empty: if an empty links1 were left out, links2 would be
    // read back as links1.
    writeList(xml, "links", links1);
    writeList(xml, "links", links2);
    writeList(xml, "images", images);
    xml.writeEndElement();
    return text;
}

// The page then shares the LinkData objects with the caller; pass the result of cloneLinks() for
// independent ones.
void PageData::addLink(const Links& links)
{
    // The argument may be links1 itself.
    const Links added = links; // NOLINT(performance-unnecessary-copy-initialization)
    links1.insert(links1.end(), added.begin(), added.end());
}

} // namespace orvanta
