/*
 * Reads a page's place and width from its transforms; the sizes are 0 until Awake has found a
 * RectTransform.
 */
#include "Core/Scripts/Carrousel/CarrouselItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

void CarrouselItem::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

float CarrouselItem::GetRectTransformX() const { return GetTransform()->GetLocalPosition().x; }

float CarrouselItem::GetLocalSizeX() const { return _rectTransform ? _rectTransform->GetRect().width : 0.0f; }

// A rect starting at x = -100 gives 100.
float CarrouselItem::SizeX() const { return _rectTransform ? -_rectTransform->GetRect().x : 0.0f; }

}  // namespace Merrowind
