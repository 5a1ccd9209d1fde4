// The bounded carousel: pages in a row that stops at both ends, with previous/next buttons
// hidden at the ends and a bounce when the child pushes past one.
#pragma once
#include "Core/Scripts/Carrousel/CarrouselBase.h"

namespace Merrowind {

template <class T>
class Carrousel : public CarrouselBase<T> {
public:
  static constexpr bool WRAPS = false;
  /// Seconds for a bounce out and back.
  float timeToBounce = 0.55f;

  /// Shows each button only where it leads somewhere.
  void CheckIfHaveToShowButtons() {
    const bool many = this->Count() > 1;
    if (this->previous) this->previous->GetGameObject()->SetActive(many && this->CurrentIndex != 0);
    if (this->next) this->next->GetGameObject()->SetActive(many && this->CurrentIndex < this->Count() - 1);
  }

  void SetPositionByIndex(int index) override {
    CarrouselBase<T>::SetPositionByIndex(index);
    CheckIfHaveToShowButtons();
  }

  /// The paging step: one page towards next, or a queued request while moving.
  void ChangePage(bool toNext) override {
    if (this->isMoving) {
      this->QueueRequest(toNext);
      return;
    }
    if (toNext ? this->CurrentIndex >= this->Count() - 1 : this->CurrentIndex <= 0) return;
    this->Select(this->CurrentIndex, false);
    this->CurrentIndex += toNext ? 1 : -1;
    this->Select(this->CurrentIndex, true);
    this->SettleQueue(toNext);
    CheckIfHaveToShowButtons();
  }

  /// Moves half way to target and back over timeToBounce; requests made meanwhile are dropped.
  void StartMoveBounce(engine::Vector3 target) { this->StartCoroutine(BounceRoutine(target)); }

protected:
  engine::Routine BounceRoutine(engine::Vector3 target) {
    this->isMoving = true;
    const float half = timeToBounce / 2.0f;
    engine::Transform* tr = this->GetTransform();
    const engine::Vector3 home = tr->GetLocalPosition();
    engine::Vector3 from = home, to = target;
    for (int leg = 0; leg < 2; ++leg) {
      float t = 0.0f;
      while (t <= half) {
        t += engine::Time::DeltaTime();
        const float k = half > 0.0f ? std::min(1.0f, t / half) : 1.0f;
        tr->SetLocalPosition(from + (to - from) * k);
        co_await engine::NextFrame();
      }
      from = tr->GetLocalPosition();
      to = home;
    }
    this->isMoving = false;
    this->StackMove = this->CurrentIndex;
  }
};

}  // namespace Merrowind
