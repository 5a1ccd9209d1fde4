// What the bounded and the wrapping carousel share: the pages, the buttons, the dots, the
// queued target page and the linear move of the sliding container.
#pragma once
#include <algorithm>
#include <vector>

#include "Core/Scripts/Carrousel/CarrouselSlide.h"
#include "Core/Scripts/Carrousel/ICarrouseleable.h"
#include "Core/Scripts/Carrousel/PointSelector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace Merrowind {

template <class T>
class CarrouselBase : public engine::Component, public ICarrouseleable {
public:
  /// Builds one page (an object carrying a T) for InstanceNewItem.
  engine::Prefab _carrouselItem;
  std::vector<T*> Items;
  engine::Button* previous = nullptr;
  engine::Button* next = nullptr;
  engine::Ref<PointSelector> _pointSelector;
  engine::Ref<CarrouselSlide> _carrouselSlider;
  int CurrentIndex = 0;
  /// The page to end on once the current move is over.
  int StackMove = 0;
  bool isMoving = false;
  /// Seconds for one page move.
  float timeToMove = 0.45f;

  int Count() const { return static_cast<int>(Items.size()); }
  engine::Vector3 CurrentPositionY() const { return {0.0f, GetTransform()->GetLocalPosition().y, 0.0f}; }
  bool HasOnlyOnePage() const { return Count() < 2; }
  bool IsNotTheLast() const { return CurrentIndex < Count() - 1; }
  bool IsNotTheFirst() const { return CurrentIndex != 0; }
  bool IsOnEndLimit() const { return Count() == CurrentIndex + 1; }
  bool IsOnStartLimit() const { return CurrentIndex == 0; }

  /// Makes a page from the template at the end of the row.
  T* InstanceNewItem() {
    engine::GameObject* go = engine::Instantiate(_carrouselItem, GetTransform());
    T* item = go ? go->GetComponent<T>() : nullptr;
    if (item) Items.push_back(item);
    return item;
  }

  void InitPoints() override {
    if (!_pointSelector) return;
    _pointSelector->InstantiatePoints(Count());
    _pointSelector->TurnInIndex(CurrentIndex, true);
  }

  void Clean() override {
    Items = {};
    for (T* page : GetTransform()->GetGameObject()->template GetComponentsInChildren<T>(true))
      engine::Destroy(page->GetGameObject());
  }

  void SetIndex(int index) override {
    if (index < 0 || index >= Count()) return;
    CurrentIndex = StackMove = index;
  }

  void SetPositionByIndex(int index) override {
    if (index < 0 || index >= Count()) return;
    CurrentIndex = StackMove = index;
    Items[static_cast<size_t>(index)]->SetSelect(true);
  }

  /// Slides the container to target over timeToMove.
  virtual void StartMove(engine::Vector3 target) { this->StartCoroutine(MoveRoutine(target, timeToMove)); }
  bool CanChange(bool) const { return !isMoving; }

protected:
  void Awake() override {
    if (auto* w = engine::World::Current()) {
      if (!_carrouselSlider) {
        auto slides = w->FindObjectsOfType<CarrouselSlide>();
        if (!slides.empty()) _carrouselSlider = slides.front();
      }
      if (!_pointSelector) {
        auto dots = w->FindObjectsOfType<PointSelector>();
        if (!dots.empty()) _pointSelector = dots.front();
      }
    }
    // Through the virtual step, so a concrete carousel's own paging runs.
    if (previous) previous->onClick.Add([this] { ChangePage(false); });
    if (next) next->onClick.Add([this] { ChangePage(true); });
  }

  /// While a move runs, a request moves the queued target one page, within -1..Count.
  void QueueRequest(bool toNext) { StackMove = std::clamp(StackMove + (toNext ? 1 : -1), -1, Count()); }

  /// Keeps a target queued beyond the page just reached; otherwise nothing is left queued.
  void SettleQueue(bool toNext) {
    const bool queuedBeyond = toNext ? StackMove > CurrentIndex : StackMove < CurrentIndex;
    if (!queuedBeyond) StackMove = CurrentIndex;
  }

  void Select(int index, bool on) {
    if (index < 0 || index >= Count()) return;
    Items[static_cast<size_t>(index)]->SetSelect(on);
    if (_pointSelector) _pointSelector->TurnInIndex(index, on);
  }

  /// Called every frame of a move with the fraction done (0..1], after the container moved.
  virtual void OnMoveStep(float) {}
  /// Called when a move starts.
  virtual void OnMoveBegin(engine::Vector3 /*target*/) {}

  engine::Routine MoveRoutine(engine::Vector3 target, float duration) {
    isMoving = true;
    OnMoveBegin(target);
    float t = 0.0f;
    const engine::Vector3 start = GetTransform()->GetLocalPosition();
    while (true) {
      if (t > duration) {
        isMoving = false;
        co_return;
      }
      t += engine::Time::DeltaTime();
      const float k = duration > 0.0f ? std::min(1.0f, t / duration) : 1.0f;
      GetTransform()->SetLocalPosition(start + (target - start) * k);
      OnMoveStep(k);
      co_await engine::NextFrame();
    }
  }
};

}  // namespace Merrowind
