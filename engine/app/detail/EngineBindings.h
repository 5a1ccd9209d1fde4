// Animator properties of the UI and sprite modules ("anchoredPosition", "color", "alpha",
// "sprite", "fillAmount"), registered once so clips can animate them.
#pragma once

namespace engine::detail {

/// Registers the properties; safe to call more than once.
void RegisterEngineBindings();

}  // namespace engine::detail
