#pragma once

#include "content/Payload.h"

class QDomElement;
class QXmlStreamWriter;

namespace orvanta {

struct LinkData;

using SharedLink = std::shared_ptr<LinkData>;
using Links = std::vector<SharedLink>;

/// A link to a page, with the rule by which the visit enters the history.
struct LinkData {
    LinkData() = default;
    explicit LinkData(QString pageId, int historyLevel = -1) : id(std::move(pageId)), level(historyLevel) {}
    /// From a `link` element of the pages file.
    explicit LinkData(const QDomElement& element);

    /// Deep, except that dynamicData is shared.
    SharedLink clone() const;
    QString exportXml() const;
    void write(QXmlStreamWriter& xml) const;

    Links subLinks;
    /// What code attaches, usually the record of the row that the link stands for. Never in the file.
    Payload dynamicData;
    QString name;
    /// The page that the link opens.
    QString id;
    QString iconURL;
    /// -1 pushes, -2 replaces the top entry, and n of 0 or more keeps the first n entries and then pushes.
    int level = -1;
    double w = NaN;
    double h = NaN;
};

/// The `link` children of an element.
Links readLinks(const QDomElement& parent);
Links cloneLinks(const Links& links);

} // namespace orvanta
