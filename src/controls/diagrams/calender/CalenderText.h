#pragma once

#include "controls/diagrams/calender/CalenderConstants.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace orvanta {

/// An empty field in one format, one line high.
class CalenderText : public TextField {
public:
    explicit CalenderText(quint32 color = 0, double size = 20, const QString& font = CalenderConstants::Font_title,
                          TextAlign align = TextAlign::Center, double lineSpacing = 0);
};

/// The name of a weekday. Its size is that of its text.
class CalenderTitle : public Container {
public:
    void setUp(const QString& title);
    void setWidth(double width) override { text_->setWidth(width); }
    void setHeight(double height) override { text_->setHeight(height); }

protected:
    void init() override;

private:
    CalenderText* text_ = nullptr;
};

} // namespace orvanta
