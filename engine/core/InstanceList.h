// Every live object of one type in creation order, with creation numbers for stable sorting,
// for systems that walk all cameras, canvases or renderers without searching the scene.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

template <class T>
class InstanceList {
public:
  /// Adds item at the end (call from T's constructor).
  static void Add(T* item) { Items().push_back(item); }
  /// Removes item (call from T's destructor).
  static void Remove(T* item) { std::erase(Items(), item); }
  /// The live items, oldest first.
  static const std::vector<T*>& All() { return Items(); }
  /// A number that grows with every item made, for ties in draw order.
  static uint64_t NextSequence() { return ++Counter(); }

private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
  static uint64_t& Counter() {
    static uint64_t n = 0;
    return n;
  }
};

}  // namespace engine
