// What every concrete carousel of a screen does on top of its kind: listen to the swipe
// recogniser, play queued requests one page at a time, move the container to the page, and
// (bounded kind) bounce at the ends. A concrete carousel gives only its page offsets.
#pragma once
#include "Core/Scripts/Carrousel/CarrouselSlide.h"

namespace Merrowind {

template <class Base>
class CarrouselPaging : public Base {
public:
  /// A swipe: honoured only when no move runs.
  void SliderMove(bool toNext) {
    if (!this->isMoving) this->ChangePage(toNext);
  }

  void ChangePage(bool toNext) override {
    if (this->Count() == 0) return;
    if constexpr (!Base::WRAPS) {
      if (toNext ? this->IsOnEndLimit() : this->IsOnStartLimit()) {
        if (!this->isMoving) {
          engine::Vector3 target = GetNewPositionByIndex(this->CurrentIndex);
          const float half = this->Items[static_cast<size_t>(this->CurrentIndex)]->GetLocalSizeX() * 0.5f;
          target.x += toNext ? -half : half;
          this->StartMoveBounce(target);
        }
        return;
      }
    }
    Base::ChangePage(toNext);
    if (this->CanChange(toNext)) this->StartMove(GetNewPositionByIndex(this->CurrentIndex));
  }

  /// Where the container stands with page i at the viewport's x = 0.
  engine::Vector3 GetNewPositionByIndex(int i) const {
    const float x = i >= 0 && i < this->Count() ? this->Items[static_cast<size_t>(i)]->GetRectTransformX() : 0.0f;
    return {-x, this->GetTransform()->GetLocalPosition().y, 0.0f};
  }

  /// Selects page i and places the container on it at once.
  void SetPositionByIndex(int i) override {
    if (i < 0 || i >= this->Count()) return;
    Base::SetPositionByIndex(i);
    const float y = this->GetTransform()->GetLocalPosition().y;
    this->GetTransform()->SetLocalPosition({-PageOffset(i), y, 0.0f});
    OnPlaced(i);
  }

protected:
  /// The x of page i's pivot in the container, canvas units.
  virtual float PageOffset(int i) const = 0;
  /// Called after SetPositionByIndex placed the container (layers that follow it move here).
  virtual void OnPlaced(int) {}

  void Start() override {
    if (this->_carrouselSlider) this->_carrouselSlider->RequestMoveToEvent.Add(this, &CarrouselPaging::SliderMove);
  }

  void OnDestroy() override {
    if (this->_carrouselSlider) this->_carrouselSlider->RequestMoveToEvent.RemoveAll(this);
  }

  void Update() override {
    if (this->CurrentIndex != this->StackMove && !this->isMoving) this->ChangePage(this->CurrentIndex < this->StackMove);
  }
};

}  // namespace Merrowind
