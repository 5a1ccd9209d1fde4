#include "Scenes/LocalizationPrefabs.h"

#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Services/Localization/ButtonChangeLanguage.h"
#include "Services/Localization/LocalizationManager.h"
#include "Services/Localization/LocalizeImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

using namespace engine;
namespace L10n = Korrin::Localization;

GameObject* LocalizationPrefabs::LocalizationManager(Transform* parent) {
  GameObject* root = GameObject::Create("LocalizationManager", parent);
  root->AddComponent<L10n::LocalizationManager>();
  return root;
}

Button* LocalizationPrefabs::LanguageButton(Transform* parent, Vector2 anchor, Vector2 pos) {
  // The image id must be in place before the localiser wakes, also when called outside a scene build.
  World* world = World::Current();
  world->BeginConstruction();
  RectTransform* rt =
      Kit::Node(parent, "LanguageButton", anchor, pos, {LANGUAGE_BUTTON_SIZE, LANGUAGE_BUTTON_SIZE});
  GameObject* go = rt->GetGameObject();
  auto* image = go->AddComponent<Image>();
  image->preserveAspect = true;
  // Taps on the transparent corners of the round frame fall through to what is behind.
  image->alphaHitTestMinimumThreshold = 0.1f;
  auto* button = go->AddComponent<Button>();
  button->targetGraphic = image;
  go->AddComponent<L10n::LocalizeImage>()->idList = L10n::LocalizationSpritesIds::FlagImage;
  go->AddComponent<L10n::ButtonChangeLanguage>();
  AudioPrefabs::AddClickSound(button);
  world->EndConstruction();
  return button;
}

}  // namespace Merrowind
