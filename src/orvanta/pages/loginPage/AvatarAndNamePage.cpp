/*
 * Shows the name and department that PositionName takes from WebManager's full user name, and
 * writes both again on each POSITION_CHANGED; init() itself writes neither.
 */
#include "orvanta/pages/loginPage/AvatarAndNamePage.h"

#include "controls/TitleText.h"
#include "orvanta/pages/loginPage/PositionName.h"
#include "service/webServiceManager/WebManager.h"

namespace orvanta {

void AvatarAndNamePage::init()
{
    name_ = &part<TitleText>("name2_txt");
    department_ = &part<TitleText>("semat_txt");
    WebManager::webDispatcher.on(WebManagerEvent::POSITION_CHANGED, this, &AvatarAndNamePage::showPosition);
}

void AvatarAndNamePage::showPosition()
{
    const PositionName position(WebManager::user_full_name);
    name_->setUp(position.name);
    department_->setUp(position.department);
}

} // namespace orvanta
