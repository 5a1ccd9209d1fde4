// The ids of the app's translated images (titles, badges, the flag): one enumerator per image,
// whose name is the id string the dictionaries use. The pictures are built by the art pipeline.
#pragma once
#include <array>
#include <string_view>

namespace Korrin::Localization {

/// A translated image; the enumerator's name (IdName) is its key in every dictionary.
enum class LocalizationSpritesIds {
  TitleImage,
  FlagImage,
  GoodJob,
  ShareAppImage,
  ShareDrawBackground,
  Game_Title_Bateria,
  Game_Title_Formas,
  Game_Title_Pintar,
  Game_Title_Topos,
  Game_Title_Piano,
  Game_Title_Sonidos,
  Game_Title_Decorar,
  Game_Title_Memoria,
  Game_Title_Jigsaw,
  Game_Title_Dress,
  Game_Title_Size,
  Game_Title_Matematicas,
  Game_Title_Letras,
  Game_Title_Numeros,
  Game_Title_Sapo,
  Game_Title_Colores,
  Game_Title_Pixels,
  Game_Title_MagicPaint,
  Game_Title_MonsterMaker,
  NewIcon,
  Game_Title_Laberintos,
  Game_Title_FruitsCatch,
  Game_Title_Gifts,
  Game_Title_Agrupar,
  Game_Title_Fly,
  Game_Title_Run,
  Game_Title_SortBalls,
};

/// How many image ids there are.
inline constexpr int LOCALIZATION_SPRITES_IDS_COUNT =
    static_cast<int>(LocalizationSpritesIds::Game_Title_SortBalls) + 1;

/// The id string of an image id: the enumerator's exact name.
std::string_view IdName(LocalizationSpritesIds id);
/// Every image id, in declaration order.
const std::array<LocalizationSpritesIds, LOCALIZATION_SPRITES_IDS_COUNT>& AllLocalizationSpritesIds();

}  // namespace Korrin::Localization
