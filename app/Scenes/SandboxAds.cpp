// "Sandbox/Ads": a screen with the advertising hook (interstitial and banner) and the consent
// check, entered and left through the curtain: the house ads, the pacing and the curtain's wait.
#include <fmt/format.h>

#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Core/Scripts/SceneManagement/TimeController.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/SceneRegistry.h"
#include "Scenes/ServicePrefabs.h"
#include "Services/Ads/AdsInstance.h"
#include "Services/Ads/ShowAdsInScene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Merrowind {
namespace {

using namespace engine;
using Korrin::Ads::AdsInstance;

// Starts the ad service as the menu would and shows its counters on the screen.
class SandboxAdsStatus : public Component {
public:
  // Set by the builder right after the component is added; Update does nothing while it is empty.
  Ref<Text> label;

protected:
  // The service may be absent, in which case nothing is started and the status line reads "no
  // service".
  void Start() override {
    if (AdsInstance::Instance) AdsInstance::Instance->TryToInit();
  }
  void Update() override {
    if (!label) return;
    // The instance is looked up again each frame, so the line follows a service that appears or
    // goes away while the screen is open.
    const AdsInstance* ads = AdsInstance::Instance;
    std::string text =
        fmt::format("Screens opened: {}   Counter: {}   Interstitial: {}", AdsInstance::HistorialAds(),
                    PreferenceStore::Main().GetInt("FrecuencyCounterAds", 0),
                    !ads                          ? "no service"
                    : ads->HasInterstitialReady() ? "ready"
                                                  : "loading");
    // The text is rebuilt every frame but assigned only when it differs, which spares the label
    // needless updates.
    if (label->text != text) label->text = text;
  }
};

// Services are started first because the status component and the advertising hook below work with
// them, and this screen can be opened without them running.
void BuildAdsSandbox() {
  ServicePrefabs::StartServicesIfMissing();
  GameObject* canvas = Kit::Canvas("Canvas", 0);
  Transform* c = canvas->GetTransform();
  Kit::Background(c, "Splash/Background");
  const Color ink = Color::FromBytes(74, 52, 130);
  Kit::Label(c, "Title", "House ads", 96, ink, {0.5f, 0.5f}, {0, 300}, {1200, 140});
  Text* status = Kit::Label(c, "Status", "", 40, ink, {0.5f, 0.5f}, {0, 190}, {1500, 70}, false);

  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  scenes->_backScene = "MainMenu";
  // The next scene is this scene itself, so "Open again" leaves and re-enters it through
  // ChangeNext, giving another opening to watch in the counters.
  scenes->_nextScene = "Sandbox/Ads";
  auto* timer = flow->AddComponent<TimeController>();
  timer->GameName = "SandboxAds";
  scenes->timer = timer;
  flow->AddComponent<SandboxAdsStatus>()->label = status;

  Korrin::Ads::ShowAdsInScene* hook = ServicePrefabs::AdsHook(c, true, true);
  ServicePrefabs::Consent(c);
  // The button's callback keeps a Ref and tests it at the tap, so a hook that is gone by then is
  // skipped.
  Ref<Korrin::Ads::ShowAdsInScene> hookRef(hook);
  // Captures nothing: the controller is looked up through Instance at the moment of the tap, so
  // one must exist by then.
  Kit::TextButton(c, "Again", "UI/ButtonGreen", "Open again", {0.5f, 0.5f}, {-260, 20}, {440, 150},
                  [] { SceneManagerController::Instance->ChangeNext(); });
  Kit::TextButton(c, "Win", "UI/ButtonOrange", "A win!", {0.5f, 0.5f}, {260, 20}, {440, 150}, [hookRef] {
    if (hookRef) hookRef->ShowAdsHere(Korrin::Ads::EventsToShowAds::MemoryWin, true, false);
  });
  Kit::TextButton(c, "Back", "UI/ButtonBlue", "Back", {0.0f, 1.0f}, {220, -120}, {320, 130},
                  [] { SceneManagerController::Instance->ChangeBack(); });
}

}  // namespace

// The name must match _nextScene above, or "Open again" would no longer lead back here.
PANDELBY_SCENE("Sandbox/Ads", BuildAdsSandbox);

}  // namespace Merrowind
