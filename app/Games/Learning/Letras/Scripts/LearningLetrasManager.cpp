/*
 * Supplies the letters game's values and starts a new game on each win while enabled. The current
 * language picks the alphabet, which is cut into whole UTF-8 letters, and each new stage sends its
 * letter to the UI.
 */
#include "Games/Learning/Letras/Scripts/LearningLetrasManager.h"

#include "Services/Localization/LocalizationManager.h"

namespace Merrowind::Learning {

std::vector<std::string> LearningLetrasManager::SplitCodePoints(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    // The lead byte gives the length: "Ñ" is 0xC3 0x91, so 0xC3 gives 2 and i moves on by two.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    // Continuation bytes belong to the lead before them; a cut-off sequence keeps what is there.
    size_t end = i + 1;
    while (end < text.size() && end < i + length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

std::vector<std::string> LearningLetrasManager::AlphabetFor(const std::string& language) {
  return SplitCodePoints(language == "Spanish" ? SPANISH_ALPHABET : ALPHABET);
}

void LearningLetrasManager::GenerateValues() {
  learnObject->allValues = AlphabetFor(Korrin::Localization::LocalizationManager::GetCurrentLanguage());
}

void LearningLetrasManager::NewStage() {
  LearningManager<std::string>::NewStage();
  // Read after the base call, which sets up the stage.
  if (UI && !learnObject->allValues.empty()) UI->CurrentValueChange(learnObject->currentValue);
}

void LearningLetrasManager::OnEnable() {
  LearningManager<std::string>::OnEnable();
  // Tagged with this so that OnDisable can remove it.
  WinEvent.Add([this] { NewGame(); }, this);
}

void LearningLetrasManager::OnDisable() {
  LearningManager<std::string>::OnDisable();
  WinEvent.RemoveAll(this);
}

}  // namespace Merrowind::Learning
