#pragma once

#include "content/DisplayPageInterface.h"
#include "platform/display/Clip.h"

namespace orvanta {

class WebView;

/// A page that shows a web page of the server. The page's content is the path.
class HTMLPage : public Clip, public DisplayPageInterface {
public:
    void setUp(const SharedPage& pageData) override;

protected:
    void init() override;

private:
    void placeView();
    void closeView();

    std::shared_ptr<WebView> view_;
};

} // namespace orvanta
