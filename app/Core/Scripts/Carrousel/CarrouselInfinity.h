// The wrapping carousel: after the last page comes the first again, with no bounce and no
// button hiding.
#pragma once
#include "Core/Scripts/Carrousel/CarrouselBase.h"

namespace Merrowind {

template <class T>
class CarrouselInfinity : public CarrouselBase<T> {
public:
  static constexpr bool WRAPS = true;

  void ChangePage(bool toNext) override {
    if (this->isMoving) {
      this->QueueRequest(toNext);
      return;
    }
    const int count = this->Count();
    if (count == 0) return;
    this->Select(this->CurrentIndex, false);
    bool wrapped = false;
    if (toNext) {
      wrapped = this->CurrentIndex >= count - 1;
      this->CurrentIndex = wrapped ? 0 : this->CurrentIndex + 1;
    } else {
      wrapped = this->CurrentIndex <= 0;
      this->CurrentIndex = wrapped ? count - 1 : this->CurrentIndex - 1;
    }
    // A target queued past the end is counted from the page we wrapped to, so the queue
    // always runs out instead of chasing an index the row never reaches.
    if (wrapped) this->StackMove += toNext ? -count : count;
    this->Select(this->CurrentIndex, true);
    this->SettleQueue(toNext);
  }
};

}  // namespace Merrowind
