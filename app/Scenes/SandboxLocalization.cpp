// "Sandbox/Titles": every picture that carries words in the current language (the title logo,
// the badges and the game titles in a grid) and the language button, to check them by eye.
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/LocalizationPrefabs.h"
#include "Scenes/SceneRegistry.h"
#include "Services/Localization/LocalizeImage.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {
namespace {

using namespace engine;
using Korrin::Localization::LocalizationSpritesIds;
using Korrin::Localization::LocalizeImage;

// A localised picture shown at size (canvas units), keeping its proportions.
Image* Localized(Transform* parent, LocalizationSpritesIds id, Vector2 anchor, Vector2 pos, Vector2 size) {
  RectTransform* rt = Kit::Node(parent, std::string(IdName(id)), anchor, pos, size);
  auto* image = rt->GetGameObject()->AddComponent<Image>();
  image->preserveAspect = true;
  image->raycastTarget = false;
  rt->GetGameObject()->AddComponent<LocalizeImage>()->idList = id;
  return image;
}

void BuildTitlesSandbox() {
  // Brings its own manager for runs whose start-up has none; a second one removes itself.
  Instantiate(LocalizationPrefabs::LocalizationManager);
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  Kit::Background(c, "MainMenu/Background");

  Localized(c, LocalizationSpritesIds::TitleImage, {0.5f, 1.0f}, {0, -120}, {700, 210});
  Localized(c, LocalizationSpritesIds::GoodJob, {0.0f, 1.0f}, {390, -120}, {400, 136});
  Localized(c, LocalizationSpritesIds::NewIcon, {1.0f, 1.0f}, {-430, -120}, {220, 130});
  LocalizationPrefabs::LanguageButton(c, {1.0f, 1.0f}, {-150, -120});
  Kit::GameFlow(c, "Sandbox");

  // The game titles at the size they have under a game button (420x110 at the reference).
  constexpr int COLUMNS = 4;
  constexpr Vector2 CELL{440.0f, 116.0f};
  std::vector<LocalizationSpritesIds> titles;
  for (int i = 0; i < Korrin::Localization::LOCALIZATION_SPRITES_IDS_COUNT; ++i) {
    auto id = static_cast<LocalizationSpritesIds>(i);
    if (IdName(id).starts_with("Game_Title_")) titles.push_back(id);
  }
  RectTransform* grid = Kit::Node(c, "Titles", {0.5f, 0.0f}, {0, 30}, {COLUMNS * CELL.x, 7 * CELL.y});
  grid->SetPivot({0.5f, 0.0f});
  grid->SetAnchoredPosition({0, 30});
  const int rows = (static_cast<int>(titles.size()) + COLUMNS - 1) / COLUMNS;
  for (size_t i = 0; i < titles.size(); ++i) {
    const int col = static_cast<int>(i) % COLUMNS;
    const int row = static_cast<int>(i) / COLUMNS;
    const Vector2 pos{(col - (COLUMNS - 1) * 0.5f) * CELL.x, ((rows - 1) * 0.5f - row) * CELL.y};
    Localized(grid, titles[i], {0.5f, 0.5f}, pos, {420, 110});
  }
}

}  // namespace

PANDELBY_SCENE("Sandbox/Titles", BuildTitlesSandbox);

}  // namespace Merrowind
