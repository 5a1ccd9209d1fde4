/*
 * Creates tweens and hands them to the main TweenManager, which advances them from its next
 * update. Most factories wrap a getter and a setter in a plugin, and Start turns the plugin into a
 * Tweener, ties it to its target and returns a weak handle. Transform factories hold the transform
 * through a Ref, so their accessors do nothing once it has died. Missing required arguments give
 * an empty handle, on which further chained calls have no effect. The remaining functions pass
 * queries and kills on to the same manager.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/EffectPlugins.h"
#include "engine/tween/detail/SequenceTween.h"
#include "engine/tween/detail/TweenPlugin.h"
#include "engine/tween/detail/Tweener.h"

namespace engine::Tweens {
namespace {

// The one place where a Tweener is built and registered. The returned handle is weak, so the
// manager's shared pointer is what keeps the tween alive after this returns; without Add it would
// die at once.
TweenHandle Start(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target, Ease ease) {
  auto tween = std::make_shared<Tweener>(std::move(plugin), duration);
  tween->SetEase(ease);
  tween->SetTarget(target);
  TweenManager::Main().Add(tween);
  return TweenHandle(tween);
}

// Reads the manager's default ease at creation, so a later SetDefaultEase does not change tweens
// that already exist.
template <class T>
TweenHandle Value(std::function<T()> get, std::function<void(T)> set, T end, float duration, Object* target) {
  if (!get || !set) return {};
  return Start(std::make_unique<detail::ValuePlugin<T>>(std::move(get), std::move(set), end), duration,
               target, TweenManager::Main().DefaultEase());
}

// Getters and setters over a transform that go quiet once it has died.
template <class T, class Get, class Set>
TweenHandle OnTransform(Transform* t, T end, float duration, Get get, Set set) {
  if (!t) return {};
  // Both lambdas capture the Ref, not the raw pointer, and test it on each call. Passing t as
  // target also lets the manager kill the tween when the transform dies, but that check skips
  // tweens nested in a sequence, so the accessors guard themselves as well.
  Ref<Transform> ref(t);
  return Value<T>([ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
                  [ref, set](T v) {
                    if (Transform* p = ref.Get()) set(*p, v);
                  },
                  end, duration, t);
}

// Like OnTransform, but with a punch plugin and a fixed Linear ease, so the manager's default ease
// never bends the effect. The step count is worked out here from vibrato and the duration given at
// creation.
template <class T, class Get, class Set>
TweenHandle PunchOn(Transform* t, T punch, float duration, int vibrato, float elasticity, Get get, Set set) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto plugin =
      std::make_unique<detail::PunchPlugin<T>>([ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
                                               [ref, set](T v) {
                                                 if (Transform* p = ref.Get()) set(*p, v);
                                               },
                                               punch, detail::EffectSteps(vibrato, duration), elasticity);
  return Start(std::move(plugin), duration, t, Ease::Linear);
}

// Strength is a Vector2 whatever T is, so a caller with a single strength passes it in both
// components.
template <class T, class Get, class Set>
TweenHandle ShakeOn(Transform* t, Vector2 strength, float duration, int vibrato, float randomness, Get get,
                    Set set) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto plugin =
      std::make_unique<detail::ShakePlugin<T>>([ref, get]() -> T { return ref ? get(*ref.Get()) : T{}; },
                                               [ref, set](T v) {
                                                 if (Transform* p = ref.Get()) set(*p, v);
                                               },
                                               strength, detail::EffectSteps(vibrato, duration), randomness);
  return Start(std::move(plugin), duration, t, Ease::Linear);
}

// Accessors shared by the local tweens, punches and shakes. They use local values, so these
// effects stay relative to the parent while it moves.
Vector3 GetLocalPos(const Transform& t) { return t.GetLocalPosition(); }
void SetLocalPos(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
Vector3 GetLocalScale(const Transform& t) { return t.GetLocalScale(); }
void SetLocalScale(Transform& t, Vector3 v) { t.SetLocalScale(v); }
float GetLocalRot(const Transform& t) { return t.GetLocalRotation(); }
void SetLocalRot(Transform& t, float v) { t.SetLocalRotation(v); }

}  // namespace

// The To overloads differ only in the value type, which picks the ValuePlugin. Nothing here guards
// what get and set capture, so pass the object they use as target, or keep it alive for as long as
// the tween runs.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
               Object* target) {
  return Value<float>(std::move(get), std::move(set), end, duration, target);
}

TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
               Object* target) {
  return Value<Vector2>(std::move(get), std::move(set), end, duration, target);
}

TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
               Object* target) {
  return Value<Vector3>(std::move(get), std::move(set), end, duration, target);
}

TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
               Object* target) {
  return Value<Color>(std::move(get), std::move(set), end, duration, target);
}

TweenHandle Fade(std::function<Color()> get, std::function<void(Color)> set, float endAlpha, float duration,
                 Object* target) {
  // Must be tested here: the lambdas below are never empty, so Value's own test would pass and the
  // missing function would throw when called.
  if (!get || !set) return {};
  // The setter reads the colour afresh and replaces only its alpha, so red, green and blue changed
  // elsewhere during the fade are kept.
  return Value<float>([get] { return get().a; }, [get, set](float a) { set(get().WithAlpha(a)); }, endAlpha,
                      duration, target);
}

TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue, Object* target) {
  // Value rejects an empty setter, so a do-nothing one stands in. The tween still runs and can be
  // used for its timing and callbacks.
  if (!onValue) onValue = [](float) {};
  return Value<float>([from] { return from; }, std::move(onValue), to, duration, target);
}

// Writes the whole world position on each step, so it overrides a MoveX or MoveY on the same
// transform that ran earlier in the update.
TweenHandle Move(Transform* t, Vector3 end, float duration) {
  return OnTransform<Vector3>(
      t, end, duration, [](const Transform& x) { return x.GetPosition(); },
      [](Transform& x, Vector3 v) { x.SetPosition(v); });
}

TweenHandle MoveX(Transform* t, float end, float duration) {
  return OnTransform<float>(
      t, end, duration, [](const Transform& x) { return x.GetPosition().x; },
      [](Transform& x, float v) {
        // Reads the position again on each step so that only x changes. From (1, 2, 0), MoveX
        // writing 5 and MoveY writing 7 in one update give (5, 7, 0); a position saved at the
        // start would undo the other tween's work.
        Vector3 p = x.GetPosition();
        p.x = v;
        x.SetPosition(p);
      });
}

TweenHandle MoveY(Transform* t, float end, float duration) {
  return OnTransform<float>(
      t, end, duration, [](const Transform& x) { return x.GetPosition().y; },
      [](Transform& x, float v) {
        Vector3 p = x.GetPosition();
        p.y = v;
        x.SetPosition(p);
      });
}

// The end is relative to the parent: under an unrotated, unscaled parent at x = 10, a local end of
// 3 shows at world x = 13.
TweenHandle LocalMove(Transform* t, Vector3 end, float duration) {
  return OnTransform<Vector3>(t, end, duration, GetLocalPos, SetLocalPos);
}

TweenHandle LocalMoveX(Transform* t, float end, float duration) {
  return OnTransform<float>(
      t, end, duration, [](const Transform& x) { return x.GetLocalPosition().x; },
      [](Transform& x, float v) {
        Vector3 p = x.GetLocalPosition();
        p.x = v;
        x.SetLocalPosition(p);
      });
}

TweenHandle LocalMoveY(Transform* t, float end, float duration) {
  return OnTransform<float>(
      t, end, duration, [](const Transform& x) { return x.GetLocalPosition().y; },
      [](Transform& x, float v) {
        Vector3 p = x.GetLocalPosition();
        p.y = v;
        x.SetLocalPosition(p);
      });
}

TweenHandle Scale(Transform* t, Vector3 end, float duration) {
  return OnTransform<Vector3>(t, end, duration, GetLocalScale, SetLocalScale);
}

// All three axes end at the same value, so a scale of (1, 2, 1) sent to 3 ends at (3, 3, 3), not
// at three times its old shape.
TweenHandle Scale(Transform* t, float uniform, float duration) {
  return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}

TweenHandle ScaleX(Transform* t, float end, float duration) {
  return OnTransform<float>(
      t, end, duration, [](const Transform& x) { return x.GetLocalScale().x; },
      [](Transform& x, float v) {
        // As with MoveX, the fresh read lets ScaleX and ScaleY run side by side.
        Vector3 s = x.GetLocalScale();
        s.x = v;
        x.SetLocalScale(s);
      });
}

TweenHandle ScaleY(Transform* t, float end, float duration) {
  return OnTransform<float>(
      t, end, duration, [](const Transform& x) { return x.GetLocalScale().y; },
      [](Transform& x, float v) {
        Vector3 s = x.GetLocalScale();
        s.y = v;
        x.SetLocalScale(s);
      });
}

// The angle is tweened as a plain float, as in MoveX, and nothing here picks the shorter way
// round: a transform that reads 350 with an end of 10 passes on just those two numbers.
TweenHandle Rotate(Transform* t, float endDegrees, float duration) {
  return OnTransform<float>(
      t, endDegrees, duration, [](const Transform& x) { return x.GetRotation(); },
      [](Transform& x, float v) { x.SetRotation(v); });
}

TweenHandle LocalRotate(Transform* t, float endDegrees, float duration) {
  return OnTransform<float>(t, endDegrees, duration, GetLocalRot, SetLocalRot);
}

TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return PunchOn<Vector3>(t, punch, duration, vibrato, elasticity, GetLocalScale, SetLocalScale);
}

TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return PunchOn<Vector3>(t, punch, duration, vibrato, elasticity, GetLocalPos, SetLocalPos);
}

TweenHandle PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato, float elasticity) {
  return PunchOn<float>(t, punchDegrees, duration, vibrato, elasticity, GetLocalRot, SetLocalRot);
}

TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return ShakePosition(t, duration, Vector2{strength, strength}, vibrato, randomness);
}

TweenHandle ShakePosition(Transform* t, float duration, Vector2 strength, int vibrato, float randomness) {
  return ShakeOn<Vector3>(t, strength, duration, vibrato, randomness, GetLocalPos, SetLocalPos);
}

TweenHandle ShakeRotation(Transform* t, float duration, float strengthDegrees, int vibrato,
                          float randomness) {
  return ShakeOn<float>(t, Vector2{strengthDegrees, strengthDegrees}, duration, vibrato, randomness,
                        GetLocalRot, SetLocalRot);
}

TweenHandle ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return ShakeOn<Vector3>(t, Vector2{strength, strength}, duration, vibrato, randomness, GetLocalScale,
                          SetLocalScale);
}

// Works on the world position and writes all of it, so a Move running alongside would compete with
// it. It calls Start directly with Linear, because JumpPlugin takes the jump height and count as
// well as the end.
TweenHandle Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
  if (!t) return {};
  Ref<Transform> ref(t);
  auto plugin = std::make_unique<detail::JumpPlugin>([ref] { return ref ? ref->GetPosition() : Vector3{}; },
                                                     [ref](Vector3 v) {
                                                       if (Transform* p = ref.Get()) p->SetPosition(v);
                                                     },
                                                     end, jumpPower, numJumps);
  return Start(std::move(plugin), duration, t, Ease::Linear);
}

// The interval makes the sequence seconds long, and the callback is appended at that end, so it
// fires after the wait. A negative wait counts as 0. Killing the returned handle before then
// cancels the call.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
  return NewSequence().AppendInterval(seconds).AppendCallback(std::move(fn)).SetUpdate(unscaled);
}

// The sequence is registered while still empty and starts on the manager's next update, so add its
// items before then.
Sequence NewSequence() {
  auto seq = std::make_shared<SequenceTween>();
  TweenManager::Main().Add(seq);
  return Sequence(seq);
}

// Nested tweens are not matched on their own; a sequence holding a tween of target is killed
// whole, including its items for other objects, and counts as one.
int Kill(Object* target, bool complete) { return TweenManager::Main().Kill(target, complete); }

int Kill(const std::string& id, bool complete) { return TweenManager::Main().Kill(id, complete); }

bool IsTweening(Object* target) { return TweenManager::Main().IsTweening(target); }

// The tweens to kill are collected first, so one created by a callback during the kill survives.
void KillAll(bool complete) { TweenManager::Main().KillAll(complete); }

// A playing sequence counts as one, however many tweens it holds.
int PlayingCount() { return TweenManager::Main().PlayingCount(); }

}  // namespace engine::Tweens
