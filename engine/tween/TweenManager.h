// Owns and advances every playing tween once per frame, on scaled or unscaled time.
// Creating tweens is the Tweens factories' job; calling Update each frame is the application's.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class Tween;
class World;

/// The list of live tweens. A tween added during an update starts at the next update; killing
/// (any tween, from any callback) only marks it, and the list drops it after the update.
class TweenManager {
public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// The manager every factory adds to.
  static TweenManager& Main();

  /// Advances every tween by this frame's Time::DeltaTime (or UnscaledDeltaTime for unscaled ones).
  void Update();
  /// Advances every tween by dtSeconds of scaled or unscaledDtSeconds of unscaled time.
  void Update(float dtSeconds, float unscaledDtSeconds);
  /// Registers Update with world at Phase::PostUpdate; returns the system id.
  int AttachTo(World& world);
  /// Drops every tween at once without calling any callback (tests, shutdown).
  void Clear();

  /// Takes a new tween; it autoplays from the next update.
  void Add(std::shared_ptr<Tween> tween);
  /// Kills every tween tied to target (or holding a tween that is); returns how many.
  int Kill(const Object* target, bool complete);
  /// Kills every tween with this id; returns how many.
  int Kill(const std::string& id, bool complete);
  /// Kills every tween.
  void KillAll(bool complete);
  /// True while an unfinished tween animates target (paused ones count).
  bool IsTweening(const Object* target) const;
  /// How many tweens are playing (not paused, not complete; waiting out a delay counts).
  int PlayingCount() const;
  /// How many tweens are alive, playing or not.
  int Count() const;

  /// The curve new tweens start with (OutQuad unless changed).
  Ease DefaultEase() const { return _defaultEase; }
  void SetDefaultEase(Ease ease) { _defaultEase = ease; }
  /// Back to the default settings (default ease OutQuad); running tweens are kept.
  void Init() { _defaultEase = Ease::OutQuad; }

private:
  template <class Pred>
  int KillWhere(Pred pred, bool complete);
  void Prune();

  std::vector<std::shared_ptr<Tween>> _active;
  std::vector<std::shared_ptr<Tween>> _pending;  // added since the last update began
  bool _updating = false;
  Ease _defaultEase = Ease::OutQuad;
};

}  // namespace engine
