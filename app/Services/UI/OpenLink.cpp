#include "Services/UI/OpenLink.h"

#include "Services/UI/AppInfo.h"
#include "Services/UI/LinkGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Korrin::UI {

void OpenLink::Awake() {
  if (!_text) _text = GetGameObject()->GetComponent<engine::Text>();
}

int OpenLink::FindLinkAt(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
  if (!_text) return -1;
  // GetLinkAt lays the text out when it has not been drawn yet, so the regions exist headless too.
  if (_text->GetLinkAt(screenPoint, eventCamera).empty()) return -1;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_text->GetRectTransform(),
                                                                        screenPoint, eventCamera, local)) {
    return -1;
  }
  const auto regions = _text->GetLinkRegions();
  for (size_t i = 0; i < regions.size(); ++i) {
    if (regions[i].rect.Contains(local)) return static_cast<int>(i);
  }
  return -1;
}

void OpenLink::OnPointerClick(engine::PointerEventData& eventData) {
  engine::Log::Info("Try to open link");
  const int index = FindLinkAt(eventData.position, eventData.GetPressEventCamera());
  engine::Log::Info("Link index: " + std::to_string(index));
  if (index == -1) return;
  engine::Log::Info("Opening link");
  // Whatever link was hit: the label only ever points at the policy, and its address is a setting.
  const std::string policy = AppInfo::PRIVACY_POLICY_LINK();
  LinkGuard::Open(policy, policy);
}

}  // namespace Korrin::UI
