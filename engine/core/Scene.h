// A loaded scene: a name and the objects that belong to it. The World keeps two at a time,
// the active one and the one of objects that survive every load.
#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& GetName() const { return _name; }
  /// The root objects of this scene in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;

private:
  std::string _name;
};

}  // namespace engine
