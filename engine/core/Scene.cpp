/*
 * Asks the current World for a scene's roots; without one, returns none.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  World* w = World::Current();
  return w ? w->GetRoots(*this) : std::vector<GameObject*>{};
}

}  // namespace engine
