/*
 * Loads scenes through the current engine world: the instance methods pass their authored
 * SceneName to the static loaders, which can also be called without a component. The asynchronous
 * variant makes the same LoadScene call as the direct one.
 */
#include "Core/Scripts/SceneManagement/SceneChanger.h"

#include "engine/core/World.h"

namespace Merrowind {

void SceneChanger::SceneChangeTo() { ChangeSceneTo(SceneName); }

void SceneChanger::SceneChangeAsyncTo() { ChangeSceneAsync(SceneName); }

void SceneChanger::ChangeWithDelay() {
  Invoke([this] { SceneChangeTo(); }, TimeDelay);
}

void SceneChanger::ChangeSceneTo(const std::string& name) { engine::World::Current()->LoadScene(name); }

void SceneChanger::ChangeSceneAsync(const std::string& name) { engine::World::Current()->LoadScene(name); }

void SceneChanger::ReloadScene() {
  engine::World* world = engine::World::Current();
  world->LoadScene(world->GetActiveScene().GetName());
}

}  // namespace Merrowind
