/*
 * Keeps one process-wide table from property name to setter, filled with the transform and
 * activity setters on first use. Register writes into the table and Find hands out pointers into
 * it, so a replaced setter also takes effect through pointers fetched earlier.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::map<std::string, AnimationSetter> BuiltIns() {
  std::map<std::string, AnimationSetter> m;
  m["position"] = [](GameObject* go, const AnimValue& v) {
    Transform& t = go->transform();
    Vector3 p = v.AsVector3();
    // AsVector3 fills z with 0, so the object's own z is put back: (1, 2) on an object at z = 5
    // gives (1, 2, 5).
    if (v.GetType() == AnimValueType::Vector2) p.z = t.GetLocalPosition().z;
    t.SetLocalPosition(p);
  };
  // Builds a setter that reads the whole vector, changes one component and writes it back, so
  // separate x and y tracks can drive the same object.
  auto axis = [](float Vector3::*field, bool scale) {
    return [field, scale](GameObject* go, const AnimValue& v) {
      Transform& t = go->transform();
      Vector3 p = scale ? t.GetLocalScale() : t.GetLocalPosition();
      p.*field = v.AsFloat();
      if (scale) {
        t.SetLocalScale(p);
      } else {
        t.SetLocalPosition(p);
      }
    };
  };
  m["position.x"] = axis(&Vector3::x, false);
  m["position.y"] = axis(&Vector3::y, false);
  m["position.z"] = axis(&Vector3::z, false);
  m["scale"] = [](GameObject* go, const AnimValue& v) {
    Transform& t = go->transform();
    Vector3 s = v.AsVector3();
    if (v.GetType() == AnimValueType::Vector2) s.z = t.GetLocalScale().z;
    t.SetLocalScale(s);
  };
  m["scale.x"] = axis(&Vector3::x, true);
  m["scale.y"] = axis(&Vector3::y, true);
  m["rotation"] = [](GameObject* go, const AnimValue& v) { go->transform().SetLocalRotation(v.AsFloat()); };
  m["active"] = [](GameObject* go, const AnimValue& v) { go->SetActive(v.AsBool()); };
  return m;
}

std::map<std::string, AnimationSetter>& Registry() {
  // Built on the first call, so registration from another file's static initialiser still finds
  // the built-ins in place.
  static std::map<std::string, AnimationSetter> registry = BuiltIns();
  return registry;
}

}  // namespace

void AnimationBindings::Register(std::string property, AnimationSetter apply) {
  Registry()[std::move(property)] = std::move(apply);
}

const AnimationSetter* AnimationBindings::Find(const std::string& property) {
  auto& r = Registry();
  auto it = r.find(property);
  // Register stores an empty function instead of erasing the entry, so emptiness counts as not
  // found.
  return it == r.end() || !it->second ? nullptr : &it->second;
}

std::vector<std::string> AnimationBindings::RegisteredProperties() {
  std::vector<std::string> out;
  for (const auto& [name, fn] : Registry()) out.push_back(name);
  return out;
}

}  // namespace engine
