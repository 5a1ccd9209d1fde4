#include "Games/ArtGames/Toolbars/ToolBarSlider.h"

#include <algorithm>
#include <cmath>

#include "Games/ArtGames/Toolbars/TestSizze.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Merrowind::ArtGames {

using engine::RectTransform;
using engine::Vector2;

void ToolBarSlider::Awake() { _rectTransform = dynamic_cast<RectTransform*>(GetTransform()); }

void ToolBarSlider::Start() {
  if (_rectTransform) _rectTransform->SetAnchoredPosition({0, 0});
  Measure();
}

void ToolBarSlider::OnEnable() {
  // A strip shown again is back at its first page.
  if (_rectTransform) _rectTransform->SetAnchoredPosition({0, 0});
}

void ToolBarSlider::OnDisable() {
  // Stopped with the object: a hidden strip must not stay "moving" for ever.
  StopAllCoroutines();
  _isMoving = false;
}

void ToolBarSlider::Measure() {
  RectTransform* rt = _rectTransform.Get();
  if (!rt) return;
  auto* parent = dynamic_cast<RectTransform*>(rt->GetParent());
  _measuredRect = rt->GetRectVersion();
  _measuredParent = parent ? parent->GetRectVersion() : 0;
  // The page is the parent's width in the strip's units: the probe's pixels over the canvas scale,
  // so one page is one view at every screen size.
  const TestSizze* probe = parent ? parent->GetGameObject()->GetComponent<TestSizze>() : nullptr;
  if (probe)
    pageSize = probe->ActualSize().x / probe->ScaleFactor();
  else
    pageSize = parent ? parent->GetSize().x : 0.0f;
  // The strip may go left until its end meets the view's right edge.
  _lastPos = std::min(0.0f, pageSize - rt->GetSize().x);
}

void ToolBarSlider::Update() {
  RectTransform* rt = _rectTransform.Get();
  if (rt) {
    auto* parent = dynamic_cast<RectTransform*>(rt->GetParent());
    if (rt->GetRectVersion() != _measuredRect || (parent && parent->GetRectVersion() != _measuredParent))
      Measure();
  }
  if (!_isDragin || engine::Input::TouchCount() > 0) return;
  if (std::fabs(_distance) > threshHoldMin) {
    MoveTo(_distance < 0.0f);
    _isDragin = false;
  }
  // A shorter drag stays open: its distance counts towards the next one.
}

void ToolBarSlider::OnBeginDrag(engine::PointerEventData&) {
  if (_isDragin) return;
  _isDragin = true;
  _distance = 0.0f;
}

void ToolBarSlider::OnDrag(engine::PointerEventData& eventData) {
  // Pixels to canvas units, so the threshold means the same at every screen size.
  const auto* probe = GetComponentInParent<TestSizze>();
  _distance += eventData.delta.x / (probe ? probe->ScaleFactor() : 1.0f);
}

void ToolBarSlider::MoveTo(bool toNext) {
  if (_isMoving || !_rectTransform) return;
  _dir = toNext ? -1.0f : 1.0f;
  const float target = _rectTransform->GetAnchoredPosition().x + _dir * pageSize;
  _isMoving = true;
  StartCoroutine(Move(target));
}

engine::Routine ToolBarSlider::Move(float targetX) {
  RectTransform* rt = _rectTransform.Get();
  const float target = std::clamp(targetX, _lastPos, 0.0f);
  const Vector2 from = rt->GetAnchoredPosition();
  if (target != from.x) {
    const Vector2 to{target, from.y};
    for (float t = 0.0f; t < MOVE_SECONDS;) {
      co_await engine::NextFrame();
      t += engine::Time::DeltaTime();
      rt->SetAnchoredPosition(Vector2::Lerp(from, to, std::min(1.0f, t / MOVE_SECONDS)));
    }
  }
  // The bounce: a little further the same way, then back to exactly where it stopped.
  const Vector2 rest = rt->GetAnchoredPosition();
  const Vector2 out{rest.x + _dir * std::fabs(_lastPos) / 10.0f, rest.y};
  for (int half = 0; half < 2; ++half) {
    const Vector2 a = half == 0 ? rest : out;
    const Vector2 b = half == 0 ? out : rest;
    for (float t = 0.0f; t < BOUNCE_SECONDS;) {
      co_await engine::NextFrame();
      t += engine::Time::DeltaTime();
      rt->SetAnchoredPosition(Vector2::Lerp(a, b, std::min(1.0f, t / BOUNCE_SECONDS)));
    }
  }
  rt->SetAnchoredPosition(rest);
  _isMoving = false;
}

}  // namespace Merrowind::ArtGames
