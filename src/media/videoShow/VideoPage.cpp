/*
 * Builds the page around a video and keeps a web view over a clip. After init() has made the view,
 * place() runs at once and then on each frame, so the view follows the clip and is detached while
 * the mouse cannot reach it.
 */
#include "media/videoShow/VideoPage.h"

#include "base/Obj.h"
#include "platform/views/WebView.h"

namespace orvanta {

namespace {

constexpr auto pageTemplate = R"(<!DOCTYPE html>
<html>
<head>
<meta name="viewport" content="width=device-width, user-scalable=no, target-densitydpi=device-dpi">
<style>* { margin: 0; } .showVideo { width: 100%; } GROUND_STYLE</style>
</head>
<body>
<video class="showVideo" id="showVideo1" controls>
<source src="STAGE_VIDEO_URL" type="video/mp4">
Your browser does not support the video tag.
</video>
<script>
function fit() { document.getElementById("showVideo1").style.height = window.innerHeight + "px"; }
window.onresize = fit;
fit();
</script>
</body>
</html>)";

constexpr auto blackGround = "* { overflow: hidden; } body { background-color: black; }";

} // namespace

QString VideoPage::markupFor(const QString& address, Ground ground)
{
    // The address goes in last, so nothing inside it is taken for a marker. Escaping turns "&"
    // into "&amp;" and keeps a quote from ending the attribute.
    return QString(pageTemplate)
        .replace("GROUND_STYLE", ground == Ground::Black ? blackGround : "")
        .replace("STAGE_VIDEO_URL", address.toHtmlEscaped());
}

void VideoPage::init()
{
    view_ = make<WebView>();
    on(Event::ENTER_FRAME, this, &VideoPage::place);
    place();
}

void VideoPage::place()
{
    // The clip is held weakly and may be gone.
    if (placeholder_)
        view_->placeOver(*placeholder_);
    view_->setAttached(Obj::isAccesibleByMouse(placeholder_));
}

} // namespace orvanta
