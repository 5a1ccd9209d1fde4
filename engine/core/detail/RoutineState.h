// The scheduler's record of one started routine (private to the core module).
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::shared_ptr<Liveness> ownerLife;
  Routine::Handle handle;
  WaitSpec wait;
  double resumeAt = 0.0;     // for the Seconds kinds, on the matching clock
  int suspendedFrame = -1;   // frame in which it last suspended
  bool running = false;
  bool stopped = false;
  bool done = false;
  std::shared_ptr<bool> finished = std::make_shared<bool>(false);
};

}  // namespace engine
