/*
 * Builds a canvas with a band and a label, then lets the component on that canvas age it until it
 * fades and is destroyed. SavedText only prepares the wording, so callers pass its result to Show.
 */
#include "Services/UI/ShareNote.h"

#include <algorithm>

#include "Scenes/Kit/SceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korrin::UI {

using namespace engine;

std::string ShareNote::SavedText(const std::string& path, const std::string& home) {
  std::string shown = path;
  // The added slash stops "/home/kid" from matching "/home/kid2/a.png", while "/home/kid/a.png"
  // becomes "~/a.png".
  if (!home.empty() && home != "/" && shown.rfind(home + "/", 0) == 0)
    shown = "~" + shown.substr(home.size());
  return "Picture saved in " + shown;
}

ShareNote* ShareNote::Show(const std::string& text) {
  GameObject* canvas = Merrowind::Kit::Canvas("ShareNote", SORTING_ORDER);
  auto* note = canvas->AddComponent<ShareNote>();
  canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Image* band =
      Merrowind::Kit::Panel(canvas->GetTransform(), "Band", "UI/Panel", {0.5f, 0.0f}, {0, 120}, {1500, 150});
  band->raycastTarget = false;
  Text* label = Merrowind::Kit::Label(band->GetTransform(), "Text", text, 40, Color::FromBytes(74, 52, 130),
                                      {0.5f, 0.5f}, {0, 4}, {1380, 100}, false);
  label->resizeTextMinSize = 18;
  return note;
}

void ShareNote::Update() {
  // Unscaled time lets the note run out even while game time is paused.
  _age += Time::UnscaledDeltaTime();
  auto* group = GetGameObject()->GetComponent<CanvasGroup>();
  // With the default times, an age of 3.75 gives alpha 0.5; the clamp keeps a late frame from
  // going below zero.
  if (group && _age > HoldSeconds) group->alpha = std::max(0.0f, 1.0f - (_age - HoldSeconds) / FadeSeconds);
  if (_age > HoldSeconds + FadeSeconds) Destroy(GetGameObject());
}

}  // namespace Korrin::UI
