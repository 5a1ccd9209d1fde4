// The base of everything a scene owns (game objects and components): a name, an id and a
// liveness token that Ref<T> handles watch. Destruction itself is the World's job.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Shared between an object and the handles that point at it; cleared when the object dies.
struct Liveness {
  bool alive = true;
};

class Object {
public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A number unique to this object for the whole run.
  uint64_t GetInstanceID() const { return _id; }
  /// True until the object has really been destroyed (end of the frame of its Destroy).
  bool IsAlive() const { return _liveness->alive; }
  /// True once Destroy was asked for, even before the end of the frame.
  bool IsDestroying() const { return _destroying; }
  const std::shared_ptr<Liveness>& GetLiveness() const { return _liveness; }

  virtual const std::string& GetName() const = 0;

protected:
  friend class World;
  bool _destroying = false;

private:
  uint64_t _id;
  std::shared_ptr<Liveness> _liveness;
};

}  // namespace engine
