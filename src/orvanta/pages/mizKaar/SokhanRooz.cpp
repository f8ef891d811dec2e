/*
 * Shows one random entry of a fetched list at a time. The old text fades out before the new one is
 * set and fades in, and a timer then repeats the cycle on the same list until the clip leaves the
 * stage.
 */
#include "orvanta/pages/mizKaar/SokhanRooz.h"

#include "base/AnimData.h"
#include "base/Constants.h"
#include "base/DeepPart.h"
#include "controls/TextParag.h"
#include "platform/device/Device.h"
#include "service/webService/webCallers/DeskRequests.h"

namespace orvanta {

namespace {

constexpr quint32 tipsPerRequest = 10;

} // namespace

void SokhanRooz::init()
{
    tip_ = &deepPart<TextParag>(*this);
    tip_->setAlpha(0);
    on(Event::REMOVED_FROM_STAGE, this, &SokhanRooz::unLoad);

    request_ = make<GetDayTips>();
    request_->on(Event::COMPLETE, this, &SokhanRooz::changeTip);
    request_->on(Event::UNLOAD, this, [this] { request_->reLoad(); });
    request_->load(tipsPerRequest);
}

void SokhanRooz::changeTip()
{
    // The box keeps its place on the desk, and says why it holds no tip.
    part("no_tip_mc").setVisible(request_->data.isEmpty());
    if (!request_->data.isEmpty())
        AnimData::fadeOut(tip_, {this, &SokhanRooz::showTip});
}

void SokhanRooz::showTip()
{
    const QStringList& tips = request_->data;
    // The product is cut to a whole index: with 10 tips, a draw of 0.57 gives 5.7 and so tip 5.
    // The same tip may come twice running.
    tip_->setUp(tips[toInt32(double(tips.size()) * Device::random())]);
    AnimData::fadeIn(tip_);
    nextChange_.start(Constants::sokhant_rooz_interval, {this, &SokhanRooz::changeTip});
}

void SokhanRooz::unLoad()
{
    request_->cansel();
    // A fade-out left running would end in showTip, which starts the timer again.
    AnimData::cansel(tip_);
    nextChange_.stop();
}

} // namespace orvanta
