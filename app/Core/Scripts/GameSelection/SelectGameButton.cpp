/*
 * Shows one game on a menu button and acts on its clicks. SetData stores the scene name, which
 * then serves both as the target of ChangeSceneTo and as part of the key for the played flag, so
 * it has to run before either is used.
 */
#include "Core/Scripts/GameSelection/SelectGameButton.h"

#include "Core/Scripts/GameSelection/GameScriptable.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Services/Ads/AdsInstance.h"
#include "Services/Localization/LocalizeImage.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Merrowind {

void SelectGameButton::Awake() {
  if (_btnImage) _btnImage->alphaHitTestMinimumThreshold = 0.5f;  // taps on the card's see-through corners miss
  if (_btn) _btn->onClick.Add(this, &SelectGameButton::OnPlayGame);
}

void SelectGameButton::SetData(const GameScriptable& data) {
  if (_btnImage) _btnImage->sprite = data.SpriteButton;
  if (_localizer) _localizer->SetId(data.TitleImageId);
  _sceneName = data.MainScene;
  if (_newImage) {
    // The flag is kept per scene, so entries sharing a MainScene also share their played state.
    const bool played = engine::PreferenceStore::Main().GetInt(GAME_PLAYED + _sceneName, 0) != 0;
    _newImage->GetGameObject()->SetActive(data.NewInThisVersion && !played);
  }
}

// Only sets the value; on a menu page, CarrouselGamesItem::OnChangeScene does the Save.
void SelectGameButton::OnPlayGame() { engine::PreferenceStore::Main().SetInt(GAME_PLAYED + _sceneName, 1); }

void SelectGameButton::Hide() { GetGameObject()->SetActive(false); }

void SelectGameButton::ShowButton() { GetGameObject()->SetActive(true); }

void SelectGameButton::PutMeFirst() {
  // The parent is what moves, not the button, so each button needs a parent of its own for the
  // order to change.
  if (engine::Transform* parent = GetTransform()->GetParent()) parent->SetAsFirstSibling();
}

void SelectGameButton::HideBannerOnTheNextGame() {
  if (auto* ads = Korrin::Ads::AdsInstance::Instance) ads->HideBanner();
}

void SelectGameButton::ChangeSceneTo() {
  if (auto* scenes = SceneManagerController::Instance) scenes->ChangeScene(_sceneName, false);
}

}  // namespace Merrowind
