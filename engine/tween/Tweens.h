// The tween factories game code calls: values, transforms, punch, shake, jump, delayed calls,
// sequences, and kill/query by target or id. The TweenManager plays what they make.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Object;
class Transform;

/// Every factory adds to TweenManager::Main(); the tween autoplays on the next update and reads
/// its start value when it starts (after its delay). A tween with a target is killed silently when
/// the target dies; the Transform factories target the Transform and never write to it once dead.
/// Durations are seconds, positions world units (Local* = the parent's space), angles degrees.
namespace Tweens {

/// Tweens a float read by get and written by set to end.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
               Object* target = nullptr);
/// Tweens a Vector2 read by get and written by set to end.
TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
               Object* target = nullptr);
/// Tweens a Vector3 read by get and written by set to end.
TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
               Object* target = nullptr);
/// Tweens a Color read by get and written by set to end, channel by channel.
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
               Object* target = nullptr);
/// Fades only the alpha of a Color read by get and written by set to endAlpha.
TweenHandle Fade(std::function<Color()> get, std::function<void(Color)> set, float endAlpha, float duration,
                 Object* target = nullptr);
/// A virtual tween: calls onValue with the value going from from to to.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue,
                  Object* target = nullptr);

/// Moves the world position to end.
TweenHandle Move(Transform* t, Vector3 end, float duration);
/// Moves the world x to end, leaving y and z alone.
TweenHandle MoveX(Transform* t, float end, float duration);
/// Moves the world y to end, leaving x and z alone.
TweenHandle MoveY(Transform* t, float end, float duration);
/// Moves the local position to end.
TweenHandle LocalMove(Transform* t, Vector3 end, float duration);
/// Moves the local x to end.
TweenHandle LocalMoveX(Transform* t, float end, float duration);
/// Moves the local y to end.
TweenHandle LocalMoveY(Transform* t, float end, float duration);
/// Scales the local scale to end.
TweenHandle Scale(Transform* t, Vector3 end, float duration);
/// Scales the local scale to end on every axis.
TweenHandle Scale(Transform* t, float uniform, float duration);
/// Scales only the local x scale to end.
TweenHandle ScaleX(Transform* t, float end, float duration);
/// Scales only the local y scale to end.
TweenHandle ScaleY(Transform* t, float end, float duration);
/// Turns the world rotation to endDegrees; no wrapping, so 0 to 360 is one full turn.
TweenHandle Rotate(Transform* t, float endDegrees, float duration);
/// Turns the local rotation to endDegrees; no wrapping.
TweenHandle LocalRotate(Transform* t, float endDegrees, float duration);

/// Punches the local scale by punch and swings back to it; vibrato swings per second,
/// elasticity 0..1 how far each swing goes past the start the other way.
TweenHandle PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);
/// Punches the local position by punch and swings back to it.
TweenHandle PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
/// Punches the local rotation by punchDegrees and swings back to it.
TweenHandle PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
/// Shakes the local position up to strength units in x and y and settles back; vibrato steps per
/// second, randomness 0..180 degrees of jitter on each change of direction.
TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                          float randomness = 90.0f);
/// Shakes the local position with a strength per axis.
TweenHandle ShakePosition(Transform* t, float duration, Vector2 strength, int vibrato = 10,
                          float randomness = 90.0f);
/// Shakes the local rotation up to strengthDegrees and settles back.
TweenHandle ShakeRotation(Transform* t, float duration, float strengthDegrees, int vibrato = 10,
                          float randomness = 90.0f);
/// Shakes the local x and y scale up to strength and settles back.
TweenHandle ShakeScale(Transform* t, float duration, float strength, int vibrato = 10,
                       float randomness = 90.0f);
/// Moves the world position to end in numJumps hops of jumpPower units high.
TweenHandle Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);

/// Calls fn after seconds of scaled (or, with unscaled, real) time; killing the handle cancels it.
TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
/// A new, empty sequence; fill it before the next update.
Sequence NewSequence();

/// Kills every tween whose target is target, or which holds such a tween; returns how many.
/// complete=true jumps each to its end (OnComplete) first.
int Kill(Object* target, bool complete = false);
/// Kills every tween with this id; returns how many.
int Kill(const std::string& id, bool complete = false);
/// True while an unfinished tween animates target (paused ones count).
bool IsTweening(Object* target);
/// Kills every tween.
void KillAll(bool complete = false);
/// How many tweens are playing (not paused and not complete).
int PlayingCount();

}  // namespace Tweens
}  // namespace engine
