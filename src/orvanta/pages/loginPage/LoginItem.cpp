/*
 * Fills one row from an EmployeePositionModel and answers a tap on it. setUp takes the model out
 * of the link and passes it to setUp2, which keeps it so that imSelected can read the position's
 * id later.
 */
#include "orvanta/pages/loginPage/LoginItem.h"

#include "base/Constants.h"
#include "base/DeepPart.h"
#include "content/AppEvent.h"
#include "controls/TitleText.h"
#include "orvanta/displayElements/UserImage.h"
#include "orvanta/pages/loginPage/PositionName.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void LoginItem::setUp(const SharedLink& linkData)
{
    setButtonMode(true);
    setUp2(linkData->dynamicData.as<EmployeePositionModel>());
}

void LoginItem::setUp2(std::shared_ptr<EmployeePositionModel> position, bool mouseEnabled)
{
    position_ = std::move(position);
    selectable_ = mouseEnabled;
    // The members are already replaced here, so a null position also stops later taps on a reused
    // row.
    if (!position_)
        return;
    // "Clerk - Sales - North" gives the name "Clerk" and the department "Sales".
    const PositionName parts(position_->FullName);
    part<TitleText>("types1_txt").setUp(parts.name);
    part<TitleText>("semat1_txt").setUp(parts.department);
    deepPart<UserImage>(*this).load(position_->imageURL());
}

void LoginItem::imSelected(MouseEvent*)
{
    if (!selectable_ || !position_)
        return;
    WebManager::selectPositionByEmployeePositionId(position_->EmployeePositionId.value_or(""));
    dispatch(AppEventContent(LinkData(Constants::link_mizKar)));
}

} // namespace orvanta
