#pragma once

#include "content/ImageData.h"
#include "content/LinkData.h"

namespace orvanta {

struct PageData;

using SharedPage = std::shared_ptr<PageData>;

/// One page: the classes that show it, its title, what it shows and where it leads.
struct PageData {
    PageData() = default;
    /// From a `page` element of the pages file.
    explicit PageData(const QDomElement& element);

    /// Deep, except for the dynamicData of the links.
    SharedPage clone() const;
    QString exportXml() const;
    /// Appends to links1.
    void addLink(const Links& links);

    QString id;
    QString musicURL;
    /// The registered name of the page's class, or "home".
    QString type;
    QString title;
    QString imageTarget;
    /// For the page's class to interpret; usually the server's key of what it shows.
    QString content;
    /// The registered name of the top bar's class.
    QString menuType;
    /// From 0 to 1.
    double musicVolume = 1;
    double contentX = NaN;
    QString contentAlign;
    double contentY = NaN;
    double contentW = NaN;
    double contentH = NaN;
    Links links1;
    Links links2;
    std::vector<std::shared_ptr<ImageData>> images;
    bool scrollAble = false;
    /// A fixed scroll area when neither is 0; otherwise the page is measured.
    double scrollWidth = 0;
    double scrollHeight = 0;
    bool scrollEffect = false;
};

} // namespace orvanta
