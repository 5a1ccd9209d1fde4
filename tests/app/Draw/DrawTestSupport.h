// Helpers of the drawing tests: a stroke object as the stroke template makes it, and a world
// stepped without the app.
#pragma once
#include "Games/ArtGames/Draw/DrawPrefabs.h"
#include "Games/ArtGames/Draw/Line.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace drawtest {

/// A stroke built by the stroke template under a fresh world (Awake runs at once).
inline Merrowind::ArtGames::Line* MakeLine(bool drips = false) {
  engine::GameObject* go = Merrowind::ArtGames::DrawPrefabs::Line(nullptr, drips);
  return go->GetComponent<Merrowind::ArtGames::Line>();
}

}  // namespace drawtest
