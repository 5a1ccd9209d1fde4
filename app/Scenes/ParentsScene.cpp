// The parents' corner, reached from the menu through the parental gate: the sound and music
// switches, the language, the privacy policy, rating the app and the maker's other games.
// Also a small menu-like scene holding only the parents' button, to try the gate on its own.
#include "Core/Audio/ChannelType.h"
#include "Core/Scripts/SafeArea/SafeArea.h"
#include "Core/Scripts/SceneManagement/SceneManagerController.h"
#include "Modules/Parental/ParentalPrefabs.h"
#include "Scenes/AudioPrefabs.h"
#include "Scenes/Kit/SceneKit.h"
#include "Scenes/LocalizationPrefabs.h"
#include "Scenes/SceneRegistry.h"
#include "Services/Localization/LocalizeText.h"
#include "Services/UI/AppInfo.h"
#include "Services/UI/LinkGuard.h"
#include "Services/UI/LocalizeLinkText.h"
#include "Services/UI/MoreGames.h"
#include "Services/UI/OpenLink.h"
#include "Services/UI/Rate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Merrowind {
namespace {

using namespace engine;
using Korrin::Localization::LocalizationIds;

const Color INK = Color::FromBytes(74, 52, 130);

Text* Localized(Text* label, LocalizationIds id) {
  label->GetGameObject()->AddComponent<Korrin::Localization::LocalizeText>()->SetId(id);
  return label;
}

Text* ButtonLabel(Button* button) {
  return button->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Text>();
}

// A switch row: the round button on the left, its name beside it.
void SwitchLabel(Transform* panel, const std::string& name, LocalizationIds id, float y) {
  Text* label = Kit::Label(panel, name, "", 54, INK, {0.5f, 0.5f}, {-215, y}, {410, 110});
  label->alignment = TextAnchor::MiddleLeft;
  Localized(label, id);
}

void BuildParents() {
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  Transform* c = canvasObject->GetTransform();
  Kit::Background(c, "MainMenu/Background");
  Kit::Dim(c, 0.25f)->raycastTarget = false;

  RectTransform* safeArea = Kit::Stretch(Kit::Node(c, "SafeArea"));
  safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = safeArea;

  Text* title = Kit::Label(c, "Title", "Grown-ups", 96, Color::White(), {0.5f, 1.0f}, {0, -105}, {1100, 130});
  auto* outline = title->GetGameObject()->AddComponent<Outline>();
  outline->effectColor = Color(0.2f, 0.12f, 0.4f, 0.6f);
  outline->effectDistance = {4, -4};
  Localized(title, LocalizationIds::Adults);

  Image* panel = Kit::Panel(c, "Panel", "UI/Panel", {0.5f, 0.5f}, {0, -50}, {1560, 780});
  Transform* p = panel->GetTransform();

  // Left: the switches, each with its name.
  AudioPrefabs::ToggleAudioButton(p, ChannelType::Sound, {0.5f, 0.5f}, {-560, 215});
  SwitchLabel(p, "SoundLabel", LocalizationIds::Sounds, 215);
  AudioPrefabs::ToggleAudioButton(p, ChannelType::Music, {0.5f, 0.5f}, {-560, 25});
  SwitchLabel(p, "MusicLabel", LocalizationIds::Music, 25);
  LocalizationPrefabs::LanguageButton(p, {0.5f, 0.5f}, {-560, -165});
  SwitchLabel(p, "LanguageLabel", LocalizationIds::Language, -165);

  // Right: the ways out of the app.
  GameObject* links = GameObject::Create("Links");
  auto* rate = links->AddComponent<Korrin::UI::Rate>();
  auto* more = links->AddComponent<Korrin::UI::MoreGames>();
  const Vector2 size{700, 150};
  Button* policy = Kit::TextButton(p, "PrivacyPolicy", "UI/ButtonBlue", "Privacy Policy", {0.5f, 0.5f},
                                   {330, 215}, size, [] {
                                     const std::string url = Korrin::UI::AppInfo::PRIVACY_POLICY_LINK();
                                     Korrin::UI::LinkGuard::Open(url, url);
                                   });
  Localized(ButtonLabel(policy), LocalizationIds::Privacy_Policy);
  AudioPrefabs::AddClickSound(policy);
  Button* rateButton = Kit::TextButton(p, "Rate", "UI/ButtonOrange", "Please help us with five stars!",
                                       {0.5f, 0.5f}, {330, 25}, size, [rate] { rate->OpenRateLink(); });
  Localized(ButtonLabel(rateButton), LocalizationIds::Pleasehelpus);
  AudioPrefabs::AddClickSound(rateButton);
  Button* moreButton = Kit::TextButton(p, "MoreGames", "UI/ButtonGreen", "More games on Google Play",
                                       {0.5f, 0.5f}, {330, -165}, size, [more] { more->ShowMoreApps(); });
  Localized(ButtonLabel(moreButton), LocalizationIds::MoreGamesOnGoogle);
  AudioPrefabs::AddClickSound(moreButton);

  // The policy once more as a link in a sentence, as the welcome popup words it.
  Text* footer = Kit::Label(p, "PolicyLink", "", 38, INK, {0.5f, 0.0f}, {0, 80}, {1300, 60}, false);
  footer->raycastTarget = true;
  footer->GetGameObject()->AddComponent<Korrin::UI::LocalizeLinkText>();
  footer->GetGameObject()->AddComponent<Korrin::UI::OpenLink>();

  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
  scenes->_backScene = "MainMenu";
  Button* back = Kit::IconButton(safeArea, "Back", "GameSelection/Previous", {0.0f, 1.0f}, {110, -110}, 0.8f,
                                 [scenes] { scenes->ChangeBack(); });
  AudioPrefabs::AddClickSound(back);
}

// The menu's corner on its own: the parents' button at its menu place and the language button.
void BuildGateSandbox() {
  GameObject* canvasObject = Kit::Canvas("Canvas", 0);
  Transform* c = canvasObject->GetTransform();
  Kit::Background(c, "MainMenu/Background");
  RectTransform* safeArea = Kit::Stretch(Kit::Node(c, "SafeArea"));
  safeArea->GetGameObject()->AddComponent<SafeArea>()->SafePanelRect = safeArea;
  LocalizationPrefabs::LanguageButton(safeArea, {1.0f, 1.0f}, {-105, -105});
  ParentalPrefabs::ParentsButton(safeArea, {1.0f, 1.0f}, {-255, -105});
  GameObject* flow = GameObject::Create("SceneManager");
  auto* scenes = flow->AddComponent<SceneManagerController>();
  scenes->showTelonOnThisScene = true;
  scenes->_turnAtStart = false;
}

}  // namespace

PANDELBY_SCENE("Parents", BuildParents);
PANDELBY_SCENE("Sandbox/ParentalGate", BuildGateSandbox);

}  // namespace Merrowind
