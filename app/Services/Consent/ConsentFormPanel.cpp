/*
 * Builds the consent panel and turns a button press or the escape key into one Choice. Both
 * buttons and the key go through Choose, which removes the panel and then runs OnChoice. The
 * privacy link opens its address and leaves the panel up, so it does not count as an answer.
 */
#include "Services/Consent/ConsentFormPanel.h"

#include "Scenes/Kit/PopIn.h"
#include "Scenes/Kit/SceneKit.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Korrin::Consent {

using namespace engine;
namespace Kit = Merrowind::Kit;

GameObject* ConsentFormPanel::Build(const std::string& privacyPolicyUrl,
                                    std::function<void(Choice)> onChoice) {
  GameObject* root = Kit::Canvas("ConsentForm", SORTING_ORDER);
  auto* form = root->AddComponent<ConsentFormPanel>();
  form->PrivacyPolicyUrl = privacyPolicyUrl;
  form->OnChoice = std::move(onChoice);
  // The click handlers capture this Ref and test it, so a click that arrives after the panel is
  // destroyed does nothing.
  Ref<ConsentFormPanel> self(form);
  Transform* c = root->GetTransform();
  Kit::Dim(c, 0.6f);
  Image* panel = Kit::Panel(c, "Panel", "UI/Panel", {0.5f, 0.5f}, {0, 0}, {1240, 780});
  panel->GetGameObject()->AddComponent<Merrowind::PopIn>();
  Transform* p = panel->GetTransform();
  const Color ink = Color::FromBytes(74, 52, 130);
  Kit::Label(p, "Title", "Ads and your privacy", 72, ink, {0.5f, 1.0f}, {0, -120}, {1000, 100});
  Text* body =
      Kit::Label(p, "Body",
                 "Pandelby is free thanks to a few ads. They are never personalised, but showing them "
                 "means storing and reading a little data on this device. Do you agree?",
                 44, Color::FromBytes(70, 62, 96), {0.5f, 0.5f}, {0, 60}, {1040, 250}, false);
  body->resizeTextMinSize = 30;
  // The two buttons are placed 540 apart (-270 and 270) and are 460 wide, which leaves a gap of 80
  // between them.
  Kit::TextButton(p, "Accept", "UI/ButtonGreen", "Yes, I agree", {0.5f, 0.0f}, {-270, 200}, {460, 140},
                  [self] {
                    if (self) self->Choose(Choice::Accepted);
                  });
  Kit::TextButton(p, "Decline", "UI/ButtonBlue", "No, thanks", {0.5f, 0.0f}, {270, 200}, {460, 140}, [self] {
    if (self) self->Choose(Choice::Declined);
  });
  Text* link = Kit::Label(p, "PrivacyPolicy", "Privacy policy", 38, Color::FromBytes(36, 110, 220),
                          {0.5f, 0.0f}, {0, 75}, {420, 60}, false);
  // No image lies behind this text, so the label itself has to take the pointer hits for its
  // button.
  link->raycastTarget = true;
  auto* linkButton = link->GetGameObject()->AddComponent<Button>();
  linkButton->targetGraphic = link;
  linkButton->onClick.Add([self] {
    if (self) self->OpenPrivacyPolicy();
  });
  return root;
}

void ConsentFormPanel::Update() {
  if (!_chosen && Input::GetKeyDown("escape")) Choose(Choice::Dismissed);
}

void ConsentFormPanel::Choose(Choice choice) {
  // A second press, or escape after a press, stops here, so the choice is reported at most once.
  if (_chosen) return;
  _chosen = true;
  // This component sits on the canvas root, so the dimming, the panel and the buttons go with it.
  Destroy(GetGameObject());
  if (OnChoice) {
    // Held in a local so that the callback and its captures outlive the call, whatever the call
    // does to this panel.
    auto fn = std::move(OnChoice);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    OnChoice = nullptr;
    fn(choice);
  }
}

void ConsentFormPanel::OpenPrivacyPolicy() {
  if (!UrlOpener::Main().OpenURL(PrivacyPolicyUrl)) Log::Warning("The privacy policy could not be opened");
}

}  // namespace Korrin::Consent
