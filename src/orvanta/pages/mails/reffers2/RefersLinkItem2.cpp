/*
 * Lays out one row of the referral list from the record that its link carries. setUp() first
 * stretches the parts to the parent's width, then writes the people, the date and the number, and
 * last adds either the typed note or the picture. A typed note sets the row's height at once. A
 * picture does so when it has loaded, and an event then tells the list that its rows need placing
 * again.
 */
#include "orvanta/pages/mails/reffers2/RefersLinkItem2.h"

#include "content/Lang.h"
#include "controls/PreLoaderQV.h"
#include "controls/TitleText.h"
#include "controls/displayPages/DynamicLinks.h"
#include "controls/images/LightImage.h"
#include "service/webService/types/LetterReferDetailModel.h"
#include "text/StringFunctions.h"
#include "text/UnicodeStatic.h"

namespace orvanta {

namespace {

constexpr double textResolution = 1;

} // namespace

void RefersLinkItem2::setUp(const SharedLink& linkData)
{
    myLinkData = linkData;
    const auto referral = linkData->dynamicData.as<LetterReferDetailModel>();
    stretch();
    showPeople(*referral);

    // The date is in visual order as it stands, and its label belongs on its right.
    const QString date =
        referral->ReceiveDateStandard.value_or(QString()) + u' ' + UnicodeStatic::convert(Lang::t("sent_at"));
    part<TitleText>("date_mc").setUp(date, false, false, textResolution);
    part<TitleText>("row_mc").setUp(QString::number(referral->RowNumber), false, false, textResolution);

    if (const OptionalText picture = referral->penImage())
        showPenNote(*picture);
    else
        showTypedNote(referral->ReferText);
}

void RefersLinkItem2::stretch()
{
    // Relative to the present width, so a second call with the same parent width moves nothing.
    const double growth = myParentWidth - part("background_mc").width();
    for (const char* name : {"sender_mc", "row_mc"})
        part(name).setX(part(name).x() + growth);
    for (const char* name : {"sender_name_mc", "receiver_name_mc", "date_mc", "refer_mc", "background_mc"})
        part(name).setWidth(part(name).width() + growth);
}

void RefersLinkItem2::showPeople(const LetterReferDetailModel& referral)
{
    part<LightImage>("sender_mc/image_mc").setUp(referral.SenderImage());
    part<LightImage>("receiver_mc/image_mc").setUp(referral.ReceiverImage());
    const auto write = [this](const char* name, const char* labelKey, const OptionalText& person) {
        part<TitleText>(name).setUp(Lang::t(labelKey) + person.value_or(QString()), true, true, textResolution);
    };
    write("sender_name_mc", "ferestande", referral.ContactNameSender);
    write("receiver_name_mc", "girande", referral.ContactNameReceiver);
}

void RefersLinkItem2::showTypedNote(const OptionalText& markup)
{
    TitleText& note = part<TitleText>("refer_mc");
    // Taken after stretch() and before the text goes in. If a note designed 40 high comes out 100
    // high, the row grows by 60; a lower one makes the row shrink.
    const double designedHeight = note.height();
    note.setUpMultiline(StringFunctions::removeHTML(markup));
    grow(note.height() - designedHeight);
}

void RefersLinkItem2::showPenNote(const QString& address)
{
    setButtonMode(true);
    const QRectF place = part("refer_mc").boundsInParent();
    const Weak<PreLoaderQV> preLoader = add<PreLoaderQV>();
    preLoader->setHeight(place.height());
    // Setting the height alone would distort the animation, so the width takes the same scale.
    preLoader->setScaleX(preLoader->scaleY());
    preLoader->setPosition(place.center());

    LightImage* picture = add<LightImage>();
    // Connected before setUp(), so that a picture which is ready at once is not missed.
    picture->on(Event::COMPLETE, this, [this, picture, preLoader] {
        // Without this, a further COMPLETE would grow the row again.
        picture->offAll(this);
        removeChild(preLoader);
        grow(picture->height());
        dispatch(DynamicLinks::UPDATE_LINKS_POSITION, true);
    });
    picture->setUp(address, true, place.width(), -1, place.x(), place.y());
}

void RefersLinkItem2::grow(double growth)
{
    // height() is the background's height, so the date keeps its distance from the lower edge.
    part("background_mc").setHeight(height() + growth);
    part("date_mc").setY(part("date_mc").y() + growth);
}

} // namespace orvanta
