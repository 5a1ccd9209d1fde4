/*
 * Pops the object in from nothing and plays one chosen motion on it with tweens, until it is
 * disabled. Motions are measured from the position, size or rotation found on enabling.
 */
#include "Modules/Splash/SplashPiece.h"

#include "engine/tween/Tweens.h"

namespace Merrowind {

using namespace engine;

void SplashPiece::OnEnable() {
  Transform* t = GetTransform();
  const Vector3 home = t->GetLocalPosition();
  const Vector3 size = t->GetLocalScale();
  // The target size must be read before this line flattens it.
  t->SetLocalScale(Vector3(0, 0, 1));
  Tweens::Scale(t, size, 0.45f).SetEase(Ease::OutBack).SetDelay(delay);
  switch (motion) {
    case Motion::Bob:
      Tweens::LocalMoveY(t, home.y + amount, period * 0.5f)
          .SetEase(Ease::InOutSine)
          .SetLoops(-1, LoopType::Yoyo)
          .SetDelay(delay + 0.45f);
      break;
    case Motion::Fall:
      // Falls from where it was placed to below the screen, then starts over at the top.
      Tweens::LocalMoveY(t, home.y - amount, period).SetEase(Ease::Linear).SetLoops(-1).SetDelay(delay);
      break;
    case Motion::Drift:
      Tweens::LocalMoveX(t, home.x + amount, period).SetEase(Ease::InOutSine).SetDelay(delay);
      break;
    case Motion::Spin:
      // Each round adds amount to the last: 90 turns from 0 to 90, then on to 180.
      Tweens::LocalRotate(t, t->GetLocalRotation() + amount, period)
          .SetEase(Ease::Linear)
          .SetLoops(-1, LoopType::Incremental);
      break;
    case Motion::Sway:
      // Swings evenly about zero: an amount of 10 goes from -5 to 5.
      t->SetLocalRotation(-amount * 0.5f);
      Tweens::LocalRotate(t, amount * 0.5f, period * 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
      break;
    case Motion::Pulse:
      Tweens::Scale(t, size * (1.0f + amount), period * 0.5f)
          .SetEase(Ease::InOutSine)
          .SetLoops(-1, LoopType::Yoyo)
          .SetDelay(delay + 0.45f);
      break;
    case Motion::Rise:
      Tweens::LocalMoveY(t, home.y + amount, period).SetEase(Ease::OutSine).SetDelay(delay);
      break;
  }
}

// Endless loops would otherwise keep running.
void SplashPiece::OnDisable() { Tweens::Kill(GetTransform()); }

}  // namespace Merrowind
