/*
 * Runs a set of icons that share one picture. Awake picks the starting index and hides them all;
 * ShowIcons then activates the first numberAmount icons but hides none, so going from 7 to 3 needs
 * HideAll in between. OnNewStage changes the picture without changing which icons are visible.
 */
#include "Games/Learning/Core/Scripts/UI/UIHandlers/IconDisplayHandler.h"

#include <algorithm>
#include <fmt/format.h>

#include "Games/Learning/Core/Scripts/UI/UIHandlers/Icon.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace Merrowind::Learning {

void IconDisplayHandler::Awake() {
  _currentIndex = engine::Random::Range(0, static_cast<int>(sprites.size()));
  HideAll();
}

void IconDisplayHandler::ShowIcons() {
  // The scene may hold fewer icons than the amount: with 10 icons, an amount of 15 shows 10.
  const int n = std::min(numberAmount, static_cast<int>(_icons.size()));
  for (int i = 0; i < n; ++i)
    if (Icon* icon = _icons[static_cast<size_t>(i)].Get()) icon->Show();
}

void IconDisplayHandler::HideAll() {
  for (auto& icon : _icons)
    if (icon) icon->Hide();
}

void IconDisplayHandler::SetAmount(int n) { numberAmount = std::clamp(n, 1, MAX_ICONS); }

void IconDisplayHandler::OnNewStage() {
  if (sprites.empty()) return;
  // After the last picture comes the first: with 4 pictures, index 3 goes to 0.
  _currentIndex = _currentIndex + 1 >= static_cast<int>(sprites.size()) ? 0 : _currentIndex + 1;
  ApplyPicture();
}

void IconDisplayHandler::ApplyPicture() {
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(sprites.size())) return;
  for (auto& icon : _icons)
    if (icon) icon->SetImage(sprites[static_cast<size_t>(_currentIndex)]);
}

void IconDisplayHandler::Update() {
  // A developer's aid to look at other counts; a child's screen has no keyboard.
  if (engine::Input::GetKeyDown("a")) {
    numberAmount = engine::Random::Range(1, MAX_ICONS);
    engine::Log::Info(fmt::format("Number amount: {}", numberAmount));
  }
}

}  // namespace Merrowind::Learning
