/*
 * Maps each image id to its dictionary key and lists the ids in order. The enumerator's value is
 * the index into the name table, so both must keep the same order: GoodJob has the value 2, and
 * NAMES[2] is "GoodJob".
 */
#include "Services/Localization/LocalizationSpritesIds.h"

#include <iterator>

namespace Korrin::Localization {

namespace {

// Index = enumerator value; the texts are the keys the dictionaries use.
constexpr std::string_view NAMES[] = {
    "TitleImage",
    "FlagImage",
    "GoodJob",
    "ShareAppImage",
    "ShareDrawBackground",
    "Game_Title_Bateria",
    "Game_Title_Formas",
    "Game_Title_Pintar",
    "Game_Title_Topos",
    "Game_Title_Piano",
    "Game_Title_Sonidos",
    "Game_Title_Decorar",
    "Game_Title_Memoria",
    "Game_Title_Jigsaw",
    "Game_Title_Dress",
    "Game_Title_Size",
    "Game_Title_Matematicas",
    "Game_Title_Letras",
    "Game_Title_Numeros",
    "Game_Title_Sapo",
    "Game_Title_Colores",
    "Game_Title_Pixels",
    "Game_Title_MagicPaint",
    "Game_Title_MonsterMaker",
    "NewIcon",
    "Game_Title_Laberintos",
    "Game_Title_FruitsCatch",
    "Game_Title_Gifts",
    "Game_Title_Agrupar",
    "Game_Title_Fly",
    "Game_Title_Run",
    "Game_Title_SortBalls",
};
// Only the counts are compared, so a new image id needs its name at the matching position, not
// just anywhere in the table.
static_assert(std::size(NAMES) == LOCALIZATION_SPRITES_IDS_COUNT);

}  // namespace

std::string_view IdName(LocalizationSpritesIds id) {
  // The unsigned cast also sends negative values past the end, where the answer is an empty view.
  const auto i = static_cast<size_t>(id);
  return i < std::size(NAMES) ? NAMES[i] : std::string_view{};
}

const std::array<LocalizationSpritesIds, LOCALIZATION_SPRITES_IDS_COUNT>& AllLocalizationSpritesIds() {
  // Filled once, on the first call; later calls return the same array.
  static const auto all = [] {
    std::array<LocalizationSpritesIds, LOCALIZATION_SPRITES_IDS_COUNT> ids{};
    for (int i = 0; i < LOCALIZATION_SPRITES_IDS_COUNT; ++i)
      ids[static_cast<size_t>(i)] = static_cast<LocalizationSpritesIds>(i);
    return ids;
  }();
  return all;
}

}  // namespace Korrin::Localization
