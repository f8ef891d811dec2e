#include "content/ImageData.h"

#include "content/Xml.h"
#include "platform/device/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/net/HttpTransfer.h"
#include "platform/storage/Files.h"

#include <QXmlStreamWriter>

namespace orvanta {

class ImageData::Holder : public Clip {
public:
    void load(const QString& address)
    {
        removeAllChildren();
        transfer_.cancel();
        localRead_.stop();
        address_ = address;
        if (address.startsWith("http"))
            transfer_.get(QUrl(address), {this, [this](const HttpResult& result) { show(result.body); }});
        else
            localRead_.start(0, {this, [this] { show(Files::read(localPath()).value_or(QByteArray())); }});
    }

private:
    QString localPath() const
    {
        const QUrl url(address_);
        return url.isLocalFile() ? url.toLocalFile() : QDir(Files::inApplication()).filePath(address_);
    }

    void show(const QByteArray& bytes)
    {
        if (auto picture = BitmapData::decode(bytes))
            add<Bitmap>(std::move(picture));
        else
            trace("The picture could not be loaded: " + address_);
    }

    QString address_;
    HttpTransfer transfer_;
    Timer localRead_;
};

ImageData::ImageData(const QDomElement& element)
    : targURL(element.attribute("targ")),
      width(Xml::optionalNumber(element, "w")),
      height(Xml::optionalNumber(element, "h")),
      x(Xml::optionalNumber(element, "x")),
      y(Xml::optionalNumber(element, "y")),
      text(element.attribute("text"))
{
}

std::shared_ptr<ImageData> ImageData::clone() const
{
    auto copy = std::make_shared<ImageData>(*this);
    copy->container_.reset();
    return copy;
}

QString ImageData::exportXml() const
{
    QString exported;
    QXmlStreamWriter xml(&exported);
    write(xml);
    return exported;
}

void ImageData::write(QXmlStreamWriter& xml) const
{
    xml.writeStartElement("img");
    xml.writeAttribute("text", text);
    xml.writeAttribute("targ", targURL.value_or(QString()));
    xml.writeAttribute("w", numberToText(width));
    xml.writeAttribute("h", numberToText(height));
    xml.writeAttribute("x", numberToText(x));
    xml.writeAttribute("y", numberToText(y));
    xml.writeEndElement();
}

std::shared_ptr<Clip> ImageData::loadTarget()
{
    if (!container_)
        container_ = make<Holder>();
    container_->load(targURL.value_or(QString()));
    return container_;
}

} // namespace orvanta
