// One page of a carousel: its place and width inside the sliding container.
#pragma once
#include "Core/Scripts/Carrousel/ICarrouseleable.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace Merrowind {

class CarrouselItem : public engine::Component, public ICarrrouselPageable {
public:
  int Index() const { return _index; }
  void SetIndexValue(int index) { _index = index; }
  bool IsCurrentSelected() const { return _isCurrentSelected; }

  void SetSelect(bool selected) override { _isCurrentSelected = selected; }
  /// Local x of the page's pivot inside the container, canvas units.
  virtual float GetRectTransformX() const;
  /// The page's width, canvas units.
  virtual float GetLocalSizeX() const;
  /// The distance from the pivot to the page's left edge, canvas units.
  float SizeX() const;

protected:
  void Awake() override;

  int _index = 0;
  engine::RectTransform* _rectTransform = nullptr;
  bool _isCurrentSelected = false;
};

}  // namespace Merrowind
