#pragma once

#include "media/darkBox/DefaultImage.h"

namespace orvanta {

class WebView;

/// Shows a PDF file in a web view. On Android it hands the file to the system instead, and closes the viewer.
class WebOpener : public DefaultImage {
public:
    void setUp(const QRectF& newSize) override;
    void hide() override;
    void show(const QString& target = {}) override;

    bool stageVewIsOpened() const { return view_ != nullptr; }

protected:
    void init() override;

private:
    void placeView();
    void handToSystem();

    QString path_;
    std::shared_ptr<WebView> view_;
};

} // namespace orvanta
