/*
 * Hooks PlaySound to the click event of the Button on the same object.
 */
#include "Core/Audio/ButtonTriggerSound.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Merrowind {

void ButtonTriggerSound::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Warning(
        fmt::format("ButtonTriggerSound on \"{}\" has no Button", GetGameObject()->GetName()));
    return;
  }
  // The second argument tags the listener, so OnDestroy can remove it before its captured pointer
  // goes stale.
  button->onClick.Add([this] { PlaySound(); }, this);
}

void ButtonTriggerSound::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveAll(this);
}

}  // namespace Merrowind
