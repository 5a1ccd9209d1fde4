// A headless UI test bench: a World with the UI update and the render pipeline registered, a
// software frame of a chosen size and a temporary asset root with the Andika font.
#pragma once
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RenderPipeline.h"
#include "engine/ui/UI.h"

namespace engine::test {

class UiBench {
public:
  explicit UiBench(int w = 1280, int h = 720) : frame(w, h) {
    world.AddSystem(Phase::PostLate, [] { UI::Update(); });
    world.AddSystem(Phase::Render, [this] { RenderPipeline::Main().Render(*frame.renderer); });
  }
  /// Runs one frame of 1/60 s (update, layout, draw).
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
  }
  /// A root overlay canvas scaled from 1280x720, matching width and height equally.
  Canvas* MakeCanvas(const std::string& name = "Canvas", Vector2 reference = {1280, 720},
                     float match = 0.5f) {
    return UI::CreateCanvas(name, reference, match);
  }
  /// A UI object under parent with anchors, pivot, anchored position and size.
  RectTransform* Make(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                      Vector2 pivot, Vector2 pos, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(UI::CreateObject(name, parent)->GetTransform());
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  Color32 At(int x, int y) { return frame.At(x, y); }

  TempAssets assets;
  World world;
  SoftwareFrame frame;
};

inline RectTransform* RT(Component* c) { return static_cast<RectTransform*>(c->GetTransform()); }
inline RectTransform* RT(GameObject* g) { return static_cast<RectTransform*>(g->GetTransform()); }

}  // namespace engine::test
