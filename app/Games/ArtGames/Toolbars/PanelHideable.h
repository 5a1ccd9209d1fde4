// The base of the screen parts a drawing screen hides during a capture: a component that is
// an IHideable. What hiding means (a slide, a switch-off) is each kind's own.
#pragma once
#include "Games/ArtGames/Toolbars/IHideable.h"
#include "engine/core/Component.h"

namespace Merrowind::ArtGames {

class PanelHideable : public engine::Component, public IHideable {};

}  // namespace Merrowind::ArtGames
