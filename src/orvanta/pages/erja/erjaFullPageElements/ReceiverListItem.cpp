#include "orvanta/pages/erja/erjaFullPageElements/ReceiverListItem.h"

#include "base/Obj.h"
#include "content/AppEvent.h"
#include "controls/TitleText.h"
#include "controls/images/Image.h"
#include "service/webService/types/LetterReceiverModel.h"

namespace orvanta {

void ReceiverListItem::setUp(const SharedLink& linkData)
{
    const double wider = myParentWidth - width();
    DisplayObject& avatar = part("avatar_mc");
    DisplayObject& remove = part("delete_mc");
    part("back_mc").setWidth(myParentWidth);
    myTitle->setWidth(myTitle->width() + wider);
    avatar.setX(avatar.x() + wider);
    remove.setX(remove.x() + wider);

    const auto receiver = linkData->dynamicData.as<LetterReceiverModel>();
    myImage->setUp(receiver->getImage(), false);
    myTitle->setUp(receiver->ContactName);

    const auto askToLeave = [this, linkData](Event& click) {
        // On a list that this leaves empty, the same click would ask for a new receiver.
        click.stopPropagation();
        // Making a request also makes its link the current one, and this link names no page.
        const SharedLink current = AppEventContent::currentLink;
        AppEventContent request(linkData);
        AppEventContent::currentLink = current;
        dispatch(request);
    };
    Obj::setButton(&remove, {this, askToLeave});
}

} // namespace orvanta
