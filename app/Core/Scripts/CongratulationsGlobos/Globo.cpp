#include "Core/Scripts/CongratulationsGlobos/Globo.h"

#include <algorithm>

#include "Core/Scripts/CongratulationsGlobos/GlobosPanel.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind {

using namespace engine;

void Globo::Awake() {
  _image = GetComponent<Image>();
  _rectTransf = dynamic_cast<RectTransform*>(GetTransform());
  _initialPos = GetTransform()->GetLocalPosition();
}

void Globo::OnEnable() {
  GetTransform()->SetLocalPosition(_initialPos);
  // Integer ranges leave out their upper bound: + 1 lets the fastest speed be drawn too.
  speed = static_cast<float>(Random::Range(MIN_SPEED, MAX_SPEED + 1));
}

void Globo::Update() {
  const float dt = std::clamp(Time::DeltaTime(), 0.0f, 1.0f);
  // Straight up on screen whatever the layer's turn, measured in the layer's units: an overlay's
  // world unit is one screen pixel, so the layer's scale says how far one unit of speed goes.
  Transform* t = GetTransform();
  const float unit = t->GetParent() ? t->GetParent()->GetLossyScale().y : 1.0f;
  t->SetPosition(t->GetPosition() + Vector3(0.0f, speed * dt * unit, 0.0f));
}

void Globo::OnDisable() { GetTransform()->SetLocalPosition(_initialPos); }

void Globo::SetColor(Color color) {
  // The layer tints its balloons before they have woken on the first showing.
  if (!_image) _image = GetComponent<Image>();
  if (_image) _image->color = color;
}

void Globo::OnPointerDown(PointerEventData&) {
  if (_panel) _panel->PlayPop();
  gameObject().SetActive(false);
}

}  // namespace Merrowind
