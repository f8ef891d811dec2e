#pragma once

#include "platform/values/Value.h"

#include <QRectF>

namespace orvanta {

/// The settings of the configuration file.
class Config {
public:
    Config();

    /// A missing file changes nothing; a malformed one throws DataFileError.
    void load(const QString& relativePath);

    /// Only the first rectangle with a width is taken.
    void setStageOrgRect(const QRectF& rect);
    QRectF stageOrgRect() const { return stageOrgRect_; }
    void setStageRect(const QRectF& rect) { stageRect_ = rect; }
    QRectF stageRect() const { return stageRect_; }
    /// How much the stage has grown, at the origin.
    QRectF deltaStageRect() const { return {QPointF(), stageRect_.size() - stageOrgRect_.size()}; }
    /// The grown stage, centred on the initial one.
    QRectF stageMovedRect() const { return {-deltaStageRect().center(), stageRect_.size()}; }
    /// The stage less the four internal menus.
    QRectF pageRect() const;

    QString domain;
    QString wsdl;
    double maximomStageWidth = 0;
    double maximomStageHeight = 0;
    bool debug1 = false;
    bool debug2 = false;
    bool debug3 = false;
    bool debug4 = false;
    /// When neither is 0, screen adaptation takes them for the screen's size.
    double debugStageHeight = 0;
    double debugStageWidth = 0;
    double internal_menu_height_top = 0;
    double internal_menu_height_bottom = 0;
    double internal_menu_width_left = 0;
    double internal_menu_width_right = 0;
    /// Skips the intro, the page transitions and the update check.
    bool skipAnimations = false;
    /// The folder of update documents on the host of the setting "update.host", over the scheme that it names (plain
    /// HTTP when it names none); empty when there is none.
    QString version_controll_url;
    /// What the file holds beyond the members above: numbers, Booleans and texts.
    Record namedValues;

private:
    void set(const QString& name, const QString& text);

    QRectF stageOrgRect_;
    QRectF stageRect_;
};

} // namespace orvanta
