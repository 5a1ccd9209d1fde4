/*
 * Reveals a heap's apples one by one and empties the last ones again, as two timed coroutines that
 * share the _changes handle. SetApplesToShow has to come first, because it stores the applesTotal
 * that both routines count from and hides the apples. Starting either routine stops the one under
 * way, so they don't work on the heap together.
 */
#include "Games/SumaResta/Scripts/AppleS/AppleContainer.h"

#include <algorithm>
#include <fmt/format.h>

#include "Games/SumaResta/Scripts/AppleS/Apple.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Merrowind::Pandelby::SumaResta {

using namespace engine;

// Gives nullptr outside the list, so the routines may count past the apples the scene holds.
Apple* AppleContainer::At(int index) const {
  if (index < 0 || index >= static_cast<int>(apples.size())) return nullptr;
  return apples[static_cast<size_t>(index)].Get();
}

void AppleContainer::SetColorType() {
  for (const auto& apple : apples)
    if (apple) apple->ChangeColor(appleColor);
}

void AppleContainer::SetDefault() {
  for (const auto& apple : apples) {
    if (!apple) continue;
    apple->ChangeColor(appleColor);
    apple->ResetState(false);
    // ResetState(false) returns early for a normal apple, so the count flag is cleared here and
    // the picture redrawn for a colour that may have changed.
    apple->isCounted = false;
    apple->UpdateImage();
  }
}

void AppleContainer::SetApplesToShow(int amount) {
  StopChanges();
  applesTotal = amount;
  for (const auto& apple : apples)
    if (apple) apple->GetGameObject()->SetActive(false);
}

float AppleContainer::GetTimeToShowApples() const { return applesTotal * APPLE_STEP + 1.0f; }

// For 3 apples this gives 3 * 0.45 + 1 = 2.35 s. Remove waits one extra step first, so its last
// apple goes after 4 * 0.45 = 1.8 s.
float AppleContainer::GetTimeToShowApplesResta(int amount) const { return amount * APPLE_STEP + 1.0f; }

void AppleContainer::StopChanges() {
  if (_changes) StopCoroutine(_changes);
  _changes = {};
}

void AppleContainer::DisplayApples() {
  if (applesTotal < 0) return;
  StopChanges();
  _changes = StartCoroutine(Reveal());
}

Routine AppleContainer::Reveal() {
  for (int shown = 0; shown < applesTotal; ++shown) {
    co_await Wait(APPLE_STEP);
    if (Apple* apple = At(shown)) apple->GetGameObject()->SetActive(true);
  }
  _changes = {};
}

void AppleContainer::UpdateRestaApples(int numberToRest) {
  StopChanges();
  _changes = StartCoroutine(Remove(numberToRest));
}

Routine AppleContainer::Remove(int numberToRest) {
  Log::Info("Start to desapear");
  Log::Info(fmt::format("Total apples: {0}", applesTotal));
  co_await Wait(APPLE_STEP);
  // The highest index that stays. With 8 apples and 3 to take away, keep is 8 - 3 - 1 = 4 and
  // start is 7, so the loop empties 7, 6 and 5.
  const int keep = std::clamp(applesTotal - numberToRest - 1, 0, MAX_INDEX);
  Log::Info(fmt::format("Future total: {0}", keep));
  const int start = std::clamp(applesTotal - 1, 0, MAX_INDEX);
  for (int i = start; i > keep; --i) {
    co_await Wait(APPLE_STEP);
    if (Apple* apple = At(i)) {
      apple->ChangeToEmptyState();
      apple->UpdateImage();
    }
  }
  // The finished routine drops its own handle, so a later StopChanges has nothing to stop.
  _changes = {};
}

void AppleContainer::ResetStates() {
  for (const auto& apple : apples) {
    if (!apple) continue;
    // Empty apples must be skipped here, because ResetState(false) would make them whole again.
    if (apple->CurrentState() == AppleState::normal || apple->CurrentState() == AppleState::empty) continue;
    apple->ResetState(false);
  }
}

}  // namespace Merrowind::Pandelby::SumaResta
