/*
 * Builds the banner strip as a tree: canvas, safe-area panel, strip, and on the strip the icon,
 * texts and ad badge. It keeps no state of its own. The caller receives the inactive root and
 * decides when to show and destroy it.
 */
#include "Services/Ads/HouseBannerView.h"

#include <string>

#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korrin::Ads {

using namespace engine;
namespace Kit = Merrowind::Kit;

GameObject* HouseBannerView::Build(const HousePromotion& p, bool isTest) {
  GameObject* root = Kit::Canvas("HouseBanner", SORTING_ORDER);
  RectTransform* safe = Kit::Stretch(Kit::Node(root->GetTransform(), "Safe"));
  safe->GetGameObject()->AddComponent<Merrowind::SafeArea>()->SafePanelRect = safe;
  // The offset is half the height, 150 * 0.5 = 75 units, so a strip placed by its centre rests its
  // lower edge on the bottom of the panel.
  Image* strip = Kit::Panel(safe, "Strip", "Ads/BannerStrip", {0.5f, 0.0f}, {0, SIZE.y * 0.5f}, SIZE);
  strip->raycastTarget = true;  // touches on the strip stay on it, not on the game below
  Transform* s = strip->GetTransform();
  const std::string art = std::to_string(p.Art);
  Kit::Picture(s, "Icon", "Ads/Icon" + art, {0.0f, 0.5f}, {92, 2}, 0.4f);
  const Color ink = Color::FromBytes(58, 40, 104);
  RectTransform* name =
      Kit::Label(s, "Name", p.Name, 50, ink, {0.5f, 0.5f}, {10, 22}, {560, 62})->GetRectTransform();
  (void)name;
  Kit::Label(s, "Tagline", p.Tagline, 34, Color::FromBytes(96, 82, 140), {0.5f, 0.5f}, {10, -28}, {560, 46},
             false);
  // Badge and label widen for the longer "Test ad" text, from 130 and 100 units to 190 and 160.
  Image* badge =
      Kit::Panel(s, "AdBadge", "UI/ButtonOrange", {1.0f, 0.5f}, {-110, 0}, {isTest ? 190.0f : 130.0f, 72});
  badge->raycastTarget = false;
  Kit::Label(badge->GetTransform(), "Label", isTest ? "Test ad" : "Ad", 34, Color::White(), {0.5f, 0.5f},
             {0, 3}, {isTest ? 160.0f : 100.0f, 52});
  // A scene change does not remove the strip, so its owner has to destroy it.
  DontDestroyOnLoad(root);
  root->SetActive(false);
  return root;
}

}  // namespace Korrin::Ads
