// The consent form on screen: a short panel asking the parent to agree or not, with a link to
// the privacy policy. The back key dismisses it without an answer.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Korrin::Consent {

class ConsentFormPanel : public engine::Component {
public:
  enum class Choice { Accepted, Declined, Dismissed };
  /// Canvas order: above the scene, the banner (900) and the curtain (1000).
  static constexpr int SORTING_ORDER = 1500;

  std::string PrivacyPolicyUrl;
  /// Runs once with the parent's choice, after the panel has left the screen.
  std::function<void(Choice)> OnChoice;

  /// Builds the panel in the current scene and returns its root.
  static engine::GameObject* Build(const std::string& privacyPolicyUrl, std::function<void(Choice)> onChoice);
  /// Takes the panel off the screen and reports the choice (once).
  void Choose(Choice choice);
  /// Opens the privacy policy outside the app.
  void OpenPrivacyPolicy();

protected:
  void Update() override;

private:
  bool _chosen = false;
};

}  // namespace Korrin::Consent
