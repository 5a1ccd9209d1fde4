/*
 * Shows or hides the animation by switching its whole object on or off.
 */
#include "Modules/Splash/AnimationSplashItem.h"

namespace Merrowind {

void AnimationSplashItem::Show() { GetGameObject()->SetActive(true); }

void AnimationSplashItem::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Merrowind
