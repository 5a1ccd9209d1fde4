// What the drawing sandboxes share: a plain palette and flat world sheets for a page and its
// shadow, so strokes can be tried without the real pages and tool bars.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Merrowind::Kit {

/// Ten bright colours and a near-black.
const std::vector<engine::Color>& SandboxPalette();
/// A flat rectangle of size world units centred at pos, tinted color, drawn at sorting order.
void SandboxSheet(const std::string& name, engine::Vector3 pos, engine::Vector2 size, engine::Color color, int order);

}  // namespace Merrowind::Kit
