// Weak handles to scene objects: a Ref<T> reads as null once its object is destroyed,
// so code can keep pointers to things that may go away and test them before use.
#pragma once
#include <cassert>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : _ptr(p), _life(p ? p->GetLiveness() : nullptr) {}  // NOLINT: handles stand in for pointers
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : _ptr(o.Get()), _life(o.Get() ? o.Get()->GetLiveness() : nullptr) {}  // NOLINT

  /// The object, or nullptr once it has been destroyed (or was never set).
  T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferencing a null or destroyed Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }  // NOLINT
  void Reset() {
    _ptr = nullptr;
    _life.reset();
  }

  template <class U>
  bool operator==(const Ref<U>& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
  T* _ptr = nullptr;
  std::shared_ptr<Liveness> _life;
};

/// The handle of p cast to U, null when p is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
  return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace engine
