// Notifications: a list of callbacks raised in subscription order. Handlers may subscribe or
// unsubscribe (themselves or others) during a raise; new handlers wait for the next raise.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Adds a callback; the id removes it again.
  Id Add(Handler fn, const void* owner = nullptr) {
    _slots.push_back({++_nextId, owner, {}, std::move(fn), true});
    return _nextId;
  }
  /// Adds obj->method; Remove(obj, method) takes it off again.
  template <class T>
  Id Add(T* obj, void (T::*method)(Args...)) {
    Id id = Add([obj, method](Args... a) { (obj->*method)(a...); }, obj);
    _slots.back().key = MethodKey(method);
    return id;
  }
  /// Removes the callback with this id.
  void Remove(Id id) {
    for (auto& s : _slots) {
      if (s.id == id && s.alive) {
        Kill(s);
        return;
      }
    }
  }
  /// Removes one subscription of obj->method (the latest), like "-=" on a delegate.
  template <class T>
  void Remove(T* obj, void (T::*method)(Args...)) {
    std::string key = MethodKey(method);
    for (auto it = _slots.rbegin(); it != _slots.rend(); ++it) {
      if (it->alive && it->owner == obj && it->key == key) {
        Kill(*it);
        return;
      }
    }
  }
  /// Removes every callback added with this owner.
  void RemoveAll(const void* owner) {
    for (auto& s : _slots) {
      if (s.alive && s.owner == owner) MarkDead(s);
    }
    if (_raising == 0 && _dead) Compact();
  }
  void Clear() {
    for (auto& s : _slots) MarkDead(s);
    if (_raising == 0 && _dead) Compact();
  }
  /// Calls every live callback in subscription order.
  /// @warning a handler added during the raise is not called until the next raise.
  void Raise(Args... args) {
    ++_raising;
    const size_t count = _slots.size();
    for (size_t i = 0; i < count; ++i) {
      if (!_slots[i].alive) continue;
      Handler fn = _slots[i].fn;  // the slot may be removed while it runs
      fn(args...);
    }
    if (--_raising == 0 && _dead) Compact();
  }
  void operator()(Args... args) { Raise(args...); }
  /// How many live callbacks there are.
  size_t Count() const {
    size_t n = 0;
    for (const auto& s : _slots) n += s.alive ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

private:
  struct Slot {
    Id id;
    const void* owner;
    std::string key;
    Handler fn;
    bool alive;
  };

  template <class M>
  static std::string MethodKey(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  // Removal marks first and compacts once, so loops over the slots never see them move.
  void MarkDead(Slot& s) {
    s.alive = false;
    _dead = true;
  }
  void Kill(Slot& s) {
    MarkDead(s);
    if (_raising == 0) Compact();
  }
  void Compact() {
    std::erase_if(_slots, [](const Slot& s) { return !s.alive; });
    _dead = false;
  }

  std::vector<Slot> _slots;
  Id _nextId = 0;
  int _raising = 0;
  bool _dead = false;
};

}  // namespace engine
