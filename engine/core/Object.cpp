/*
 * Numbers objects from 1 and clears their shared liveness flag on destruction.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : _id(g_nextId++), _liveness(std::make_shared<Liveness>()) {}

Object::~Object() { _liveness->alive = false; }

}  // namespace engine
