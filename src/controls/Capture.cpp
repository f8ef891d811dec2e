#include "controls/Capture.h"

#include "base/Obj.h"
#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "platform/events/Turn.h"

namespace orvanta {

namespace {

constexpr int blurUnits = 15;
/// The box then spans a whole number of pixels, and few enough of them that a pop-up opens quickly.
constexpr int unitsPerBlurredPixel = 5;

Weak<Stage> capturedStage;
/// In stage coordinates.
QRectF capturedArea{QPointF(), Stage::designSize};

/// The blurred picture made last, while a pop-up shows it. A pop-up that is opened again in the same turn, as when a
/// wait box gives way to its answer, shares it if nothing beneath the pop-ups has changed since.
struct Backdrop {
    std::weak_ptr<BitmapData> pixels;
    qint64 turn = -1;
    quint64 stageChanges = 0;
    QRectF area;
};
Backdrop lastBackdrop;

Stage& capturedStageOrMain()
{
    return capturedStage ? *capturedStage : Stage::instance();
}

void setLayersAlpha(double alpha)
{
    for (Clip* layer : std::initializer_list<Clip*>{PopMenu1::ME1, PopMenu2::ME2}) {
        if (layer)
            layer->setAlpha(alpha);
    }
}

std::shared_ptr<Bitmap> snapshot(double unitsPerPixel)
{
    const auto data = BitmapData::create(std::ceil(capturedArea.width() / unitsPerPixel),
                                         std::ceil(capturedArea.height() / unitsPerPixel), false, Qt::white);
    QTransform transform =
        QTransform::fromScale(data->width() / capturedArea.width(), data->height() / capturedArea.height());
    transform.translate(-capturedArea.x(), -capturedArea.y());

    Stage& stage = capturedStageOrMain();
    // A menu that is closing, as when its answer opens a dialog, is gone before the dialog is.
    std::vector<Weak<PopMenu>> closing;
    for (PopMenu* menu : std::vector(PopMenu::all())) {
        if (!menu->show && menu->visible() && menu->stage() == &stage && menu != PopMenu1::ME1 &&
            menu != PopMenu2::ME2) {
            menu->setVisible(false);
            closing.emplace_back(menu);
        }
    }
    setLayersAlpha(0);
    data->draw(stage, transform);
    setLayersAlpha(1);
    for (const Weak<PopMenu>& menu : closing) {
        if (menu)
            menu->setVisible(true);
    }

    auto picture = make<Bitmap>(data);
    picture->setWidth(capturedArea.width());
    picture->setHeight(capturedArea.height());
    return picture;
}

} // namespace

void Capture::setUp(Stage& stage, double OW, double OH, double W, double H)
{
    capturedStage = &stage;
    capturedArea = {(OW - W) / 2, (OH - H) / 2, W, H};
}

std::shared_ptr<Bitmap> Capture::captueStage()
{
    return snapshot(1);
}

std::shared_ptr<Bitmap> Capture::fadeStage()
{
    const Stage& stage = capturedStageOrMain();
    if (const auto pixels = lastBackdrop.pixels.lock(); pixels && lastBackdrop.turn == turnsBegun() &&
                                                        lastBackdrop.stageChanges == stage.changes() &&
                                                        lastBackdrop.area == capturedArea) {
        auto picture = make<Bitmap>(pixels);
        picture->setWidth(capturedArea.width());
        picture->setHeight(capturedArea.height());
        return picture;
    }
    auto picture = snapshot(unitsPerBlurredPixel);
    picture->bitmapData()->blur(blurUnits / unitsPerBlurredPixel, blurUnits / unitsPerBlurredPixel);
    lastBackdrop = {picture->bitmapData(), turnsBegun(), stage.changes(), capturedArea};
    return picture;
}

} // namespace orvanta
