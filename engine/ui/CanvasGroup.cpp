/*
 * Decides whether selectables may react by walking from an object up through its parents' groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->GetParentObject()) {
    for (const auto& c : g->GetAllComponents()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->IsActiveAndEnabled() || group->IsDestroying()) continue;
      if (!group->interactable) return false;
      // Tested after interactable, so a group that ignores its parents can still block by itself.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace engine
