// Components: behaviour attached to a GameObject and driven by the World's hooks
// (Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable, OnDestroy, contacts).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

/// The optional argument of a message (animation events carry one).
struct MessageArg {
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

class Component : public Object {
public:
  Component() = default;
  ~Component() override;

  GameObject* GetGameObject() const { return _gameObject; }
  GameObject& gameObject() const { return *_gameObject; }
  Transform* GetTransform() const;
  const std::string& GetName() const override;

  /// The user switch; a disabled component gets no Update and no OnEnable.
  bool IsEnabled() const { return _enabled; }
  /// Turns the component on or off, calling OnEnable/OnDisable as needed.
  void SetEnabled(bool enabled);
  /// True while enabled on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _enabledActive; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  /// Runs fn once after delaySeconds of scaled time; dropped if this component is destroyed.
  void Invoke(std::function<void()> fn, float delaySeconds);
  /// Runs fn after delaySeconds and then every rateSeconds.
  void InvokeRepeating(std::function<void()> fn, float delaySeconds, float rateSeconds);
  /// Drops every pending Invoke of this component.
  void CancelInvoke();
  bool IsInvoking() const;

  /// Starts a routine at once; it runs until its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  /// Stops one routine (a routine may stop itself).
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  /// Makes a named operation callable by messages and animation events.
  void RegisterOperation(const std::string& name, std::function<void(const MessageArg&)> fn);
  /// Calls the named operation if this component registered it; returns whether it did.
  bool CallOperation(const std::string& name, const MessageArg& arg) const;

protected:
  friend class World;
  friend class GameObject;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
  virtual void OnCollisionEnter2D(const Collision2D& c) {}
  virtual void OnCollisionExit2D(const Collision2D& c) {}

private:
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enabledActive = false;
  bool _started = false;
  bool _startQueued = false;
  std::map<std::string, std::function<void(const MessageArg&)>> _operations;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
