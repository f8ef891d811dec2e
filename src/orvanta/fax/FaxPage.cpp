/*
 * Fills a form from the values given at construction and hands the user's input back through
 * getters. After init(), the text field and the tick box hold the current state, so number() and
 * sendAttachment() need init() to have run. The buttons only call the callbacks, which read the
 * form and decide what follows.
 */
#include "orvanta/fax/FaxPage.h"

#include "content/Lang.h"
#include "controls/popForm/PopButton.h"
#include "text/FarsiInputCorrection.h"
#include "text/TextPutter.h"

namespace orvanta {

namespace {

constexpr int clearFrame = 1;
constexpr int tickedFrame = 2;

} // namespace

FaxPage::FaxPage(QString mailTitle, QString numbers, bool sendAttachment, Callback<> onSubmit, Callback<> onBack)
    : mailTitle_(std::move(mailTitle)),
      numbers_(std::move(numbers)),
      sendAttachment_(sendAttachment),
      onSubmit_(std::move(onSubmit)),
      onBack_(std::move(onBack))
{
}

void FaxPage::init()
{
    // A number or an id, which needs no shaping.
    TextPutter::OnButton(&part<TextField>("mail_title_txt/mail_title_txt"), mailTitle_);

    numbersField_ = &part<TextField>("numbers_txt");
    numbersField_->setText(numbers_);
    FarsiInputCorrection::setUp(numbersField_, {.softKeyFormat = "number", .convertArabic = false});

    check_ = &part<Clip>("check_mc");
    check_->gotoAndStop(sendAttachment_ ? tickedFrame : clearFrame);
    check_->setButtonMode(true);
    // The frame shown is the state itself: a press on frame 1 goes to frame 2, and the next one
    // back to 1. sendAttachment_ keeps its initial value.
    check_->on(MouseEvent::MOUSE_DOWN, this,
               [this] { check_->gotoAndStop(check_->currentFrame() == clearFrame ? tickedFrame : clearFrame); });

    auto& send = part<PopButton>("add_mc");
    send.setUp(Lang::t("send_fax"), 0, PopLook::primary);
    send.on(MouseEvent::CLICK, this, [this] { onSubmit_(); });
    auto& back = part<PopButton>("cansel_mc");
    back.setUp(Lang::t("back"));
    back.on(MouseEvent::CLICK, this, [this] { onBack_(); });
}

QString FaxPage::number() const
{
    return numbersField_->text();
}

bool FaxPage::sendAttachment() const
{
    return check_->currentFrame() != clearFrame;
}

} // namespace orvanta
