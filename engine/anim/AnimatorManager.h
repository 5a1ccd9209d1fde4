// Advances every enabled Animator on an active object once per frame. The application registers
// Update() with World::AddSystem(Phase::PostUpdate, ...); animators enrol themselves when enabled.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Animator;

class AnimatorManager {
 public:
  /// The manager of this run.
  static AnimatorManager& Main();

  /// Advances each animator by Time::DeltaTime() or Time::UnscaledDeltaTime(), per its update mode.
  void Update();
  /// Advances each animator by the given deltas (seconds), in enrolment order.
  void Update(float deltaTime, float unscaledDeltaTime);

  /// Enrols an animator (its OnEnable does this); enrolling twice is harmless.
  void Register(Animator* animator);
  /// Withdraws an animator (its OnDisable does this); safe during Update.
  void Unregister(Animator* animator);
  /// How many animators are enrolled.
  size_t Count() const;

 private:
  std::vector<Animator*> _animators;  // null slots are withdrawals made during Update
  bool _updating = false;
};

}  // namespace engine
