/*
 * Maps each text id to its dictionary key and lists the ids for callers that walk them all. Both
 * directions rest on the enumerators running from 0 without gaps, in the same order as the name
 * table. For example, Enter has the value 3, and NAMES[3] is "Enter".
 */
#include "Services/Localization/LocalizationIds.h"

#include <iterator>

namespace Korrin::Localization {

namespace {

// Index = enumerator value; the texts are the keys the dictionaries use.
constexpr std::string_view NAMES[] = {
    "Pandelby",
    "Download",
    "Adults",
    "Enter",
    "Options",
    "Language",
    "Sounds",
    "Music",
    "Privacy_Policy",
    "parental_Control",
    "Share",
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
    "Notice",
    "Accept",
    "Cancel",
    "Choose_a_Song",
    "Yes",
    "No",
    "Like_our_Game",
    "Pleasehelpus",
    "Youropinionallows",
    "EraseDrawing",
    "Good_Job",
    "Welcome",
    "Whydoweshowads",
    "Thuswecan",
    "Ifyouprefer",
    "Thankyouforchoosingus",
    "navidad",
    "nochedepaz",
    "blacksheep",
    "oldmcdonald",
    "doremi",
    "estrellita",
    "felizcumple",
    "maryhad",
    "itsybitsy",
    "puentelondres",
    "loselefantes",
    "popeye",
    "buencompañero",
    "Topos_CatchTheMole",
    "Colors_red",
    "Colors_brown",
    "Colors_yellow",
    "Colors_blue",
    "Colors_green",
    "Colors_orange",
    "Colors_violet",
    "Notes_Do",
    "Notes_Re",
    "Notes_Mi",
    "Notes_Fa",
    "Notes_Sol",
    "Notes_La",
    "Notes_Si",
    "Notes_Do2",
    "GameOver",
    "Score",
    "ShareMessage",
    "ShareDrawMessage",
    "TermsAndServicesTitle",
    "Terms_ByClicking",
    "TermsWeKeepThisGame",
    "Terms_See",
    "TermsPoput_LinkText",
    "Terms_Learn",
    "MoreGamesOnGoogle",
    "OnGooglePlay",
    "Artic",
    "Desert",
    "Pets",
    "Dino",
    "Insects",
    "Sea",
    "Jungle",
    "Farm",
    "Free",
    "Loading",
};
// Stops the build when an id is added on one side only. It compares counts, not order, so two
// swapped names would still compile.
static_assert(std::size(NAMES) == LOCALIZATION_IDS_COUNT);

}  // namespace

std::string_view IdName(LocalizationIds id) {
  // A negative value becomes a huge size_t, so the single upper-bound test below covers both ends
  // and yields an empty view.
  const auto i = static_cast<size_t>(id);
  return i < std::size(NAMES) ? NAMES[i] : std::string_view{};
}

const std::array<LocalizationIds, LOCALIZATION_IDS_COUNT>& AllLocalizationIds() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const auto all = [] {
    std::array<LocalizationIds, LOCALIZATION_IDS_COUNT> ids{};
    for (int i = 0; i < LOCALIZATION_IDS_COUNT; ++i)
      ids[static_cast<size_t>(i)] = static_cast<LocalizationIds>(i);
    return ids;
  }();
  return all;
}

}  // namespace Korrin::Localization
