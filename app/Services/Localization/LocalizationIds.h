// The ids of the app's translated texts: one enumerator per text, whose name is the id string
// the dictionaries use. The texts themselves live in the dictionaries.
#pragma once
#include <array>
#include <string_view>

namespace Korrin::Localization {

/// A translated text; the enumerator's name (IdName) is its key in every dictionary.
enum class LocalizationIds {
  Pandelby,
  Download,
  Adults,
  Enter,
  Options,
  Language,
  Sounds,
  Music,
  Privacy_Policy,
  parental_Control,
  Share,
  one,
  two,
  three,
  four,
  five,
  six,
  seven,
  eight,
  nine,
  Notice,
  Accept,
  Cancel,
  Choose_a_Song,
  Yes,
  No,
  Like_our_Game,
  Pleasehelpus,
  Youropinionallows,
  EraseDrawing,
  Good_Job,
  Welcome,
  Whydoweshowads,
  Thuswecan,
  Ifyouprefer,
  Thankyouforchoosingus,
  navidad,
  nochedepaz,
  blacksheep,
  oldmcdonald,
  doremi,
  estrellita,
  felizcumple,
  maryhad,
  itsybitsy,
  puentelondres,
  loselefantes,
  popeye,
  buencompanero,  // id "buencompañero": the ñ is kept in the name table only
  Topos_CatchTheMole,
  Colors_red,
  Colors_brown,
  Colors_yellow,
  Colors_blue,
  Colors_green,
  Colors_orange,
  Colors_violet,
  Notes_Do,
  Notes_Re,
  Notes_Mi,
  Notes_Fa,
  Notes_Sol,
  Notes_La,
  Notes_Si,
  Notes_Do2,
  GameOver,
  Score,
  ShareMessage,
  ShareDrawMessage,
  TermsAndServicesTitle,
  Terms_ByClicking,
  TermsWeKeepThisGame,
  Terms_See,
  TermsPoput_LinkText,
  Terms_Learn,
  MoreGamesOnGoogle,
  OnGooglePlay,
  Artic,
  Desert,
  Pets,
  Dino,
  Insects,
  Sea,
  Jungle,
  Farm,
  Free,
  Loading,
};

/// How many text ids there are.
inline constexpr int LOCALIZATION_IDS_COUNT = static_cast<int>(LocalizationIds::Loading) + 1;

/// The id string of a text id: the enumerator's exact name (UTF-8).
std::string_view IdName(LocalizationIds id);
/// Every text id, in declaration order.
const std::array<LocalizationIds, LOCALIZATION_IDS_COUNT>& AllLocalizationIds();

}  // namespace Korrin::Localization
