/*
 * Pairs the C++ types of the controls with the text names under which Classes holds them.
 */
#include "controls/Registration.h"

#include "controls/PopMenu1.h"
#include "controls/PopMenu2.h"
#include "controls/PreLoaderQV.h"
#include "controls/TextParag.h"
#include "controls/TitleText.h"
#include "controls/displayPages/DynamicLinks.h"
#include "controls/images/ImageBox.h"
#include "controls/images/LightImage.h"
#include "controls/popForm/PopButton.h"
#include "controls/popForm/PopField.h"
#include "controls/popForm/PopFieldDate.h"
#include "controls/popForm/PopFieldTime.h"
#include "controls/popForm/PopMenuContenDisplay.h"
#include "controls/sliderMenu/SliderManager.h"
#include "platform/artwork/Classes.h"

namespace orvanta {

void registerControlClasses()
{
    // The names are plain text, so renaming a C++ class leaves its entry as it was, and the
    // compiler does not notice a misspelt one.
    Classes::add<DynamicLinks>("DynamicLinks");
    Classes::add<DynamicLinksNoList>("DynamicLinksNoList");
    Classes::add<ImageBox>("ImageBox");
    Classes::add<LightImage>("LightImage");
    Classes::add<LinkItem>("LinkItem");
    Classes::add<LinkItemButtons>("LinkItemButtons");
    Classes::add<PopButton>("popForm.PopButton");
    Classes::add<PopField>("popForm.PopField");
    Classes::add<PopFieldDate>("popForm.PopFieldDate");
    Classes::add<PopFieldTime>("popForm.PopFieldTime");
    // The base of PopMenu1 and PopMenu2 has an entry of its own beside theirs.
    Classes::add<PopMenu>("popForm.PopMenu");
    Classes::add<PopMenuContenDisplay>("popForm.PopMenuContenDisplay");
    Classes::add<PopMenu1>("PopMenu1");
    Classes::add<PopMenu2>("PopMenu2");
    // The prefix is part of the name; here it is orvanta, where the other names have popForm,
    // sliderMenu or none.
    Classes::add<PreLoaderQV>("orvanta.PreLoaderQV");
    Classes::add<SliderButtonSwitcher>("sliderMenu.SliderButtonSwitcher");
    Classes::add<TextParag>("TextParag");
    Classes::add<TitleText>("TitleText");
}

} // namespace orvanta
