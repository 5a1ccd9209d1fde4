// Leaving the app: only allow-listed addresses open, the policy link in a rich-text label opens
// the configured policy and nothing else, rate and more-games reach the store pages, and no
// address is written to the log in full.
#include "ParentalFixture.h"
#include "Services/RemoteConfig/ServicesSettings.h"
#include "Services/UI/AppInfo.h"
#include "Services/UI/LinkGuard.h"
#include "Services/UI/MoreGames.h"
#include "Services/UI/Rate.h"
#include "engine/ui/RectTransform.h"

using Korrin::RemoteConfig::ServicesSettings;
using Korrin::UI::LinkGuard;

namespace {

// The query carries a recognisable marker, so a log line that repeats the address in full can be
// found by searching for it.
constexpr const char* POLICY = "http://policy.example.org/kids/privacy?session=S3CR3T";

class LinksHost : public ParentalHost {
protected:
  LinksHost() {
    settings.PrivacyPolicyUrl = POLICY;
    // The override points at this fixture's own member, so a test may still change settings before
    // Open, and the destructor has to withdraw it before the member goes away.
    ServicesSettings::SetOverride(&settings);
  }
  ~LinksHost() override { ServicesSettings::SetOverride(nullptr); }

  // Taps the policy label at a point given in its own local units.
  void TapLabel(engine::Vector2 local) {
    const std::string path = "Canvas/Panel/PolicyLink";
    // The point is used unchecked, so the label has to be on screen: call Open first.
    const engine::Vector2 centre = *host->ScreenPointOf(path);
    const float scale = 720.0f / 1080.0f;  // window pixels per canvas unit at 1280x720
    // Local y grows upwards and window y downwards, hence the minus. At a scale of 2/3, a local
    // offset of (30, 15) moves the tap 20 pixels right and 10 up.
    host->Tap(centre.x + local.x * scale, centre.y - local.y * scale);
    host->Step();
  }
  engine::Rect LinkRect() {
    auto* label = host->Find("Canvas/Panel/PolicyLink")->GetComponent<engine::Text>();
    label->GetLinkAt({0, 0}, nullptr);  // lays the text out
    auto regions = label->GetLinkRegions();
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. An empty rect is returned instead of reading past the end.
    EXPECT_EQ(regions.size(), 1u);
    return regions.empty() ? engine::Rect{} : regions[0].rect;
  }
  // Looks for the marker from the query and for the host with the start of its path, so a partly
  // shortened address is noticed as well.
  void ExpectNoSecretLogged() {
    EXPECT_FALSE(LogMentions("S3CR3T"));
    EXPECT_FALSE(LogMentions("policy.example.org/kids"));
  }

  ServicesSettings settings;
};

}  // namespace

// The rows pin down the rules. Plain http is accepted for the policy's own host, whatever its
// path, port or letter case, but not with a user name in front. The market scheme passes for
// details with a well-formed id and for search. A backslash, an empty host or a missing scheme is
// refused.
TEST(LinkGuard, OpensOnlyAllowListedAddresses) {
  const std::string policy = "http://policy.example.org/privacy";
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://pandelby.app/privacy", true},
      {"HTTPS://Example.org/x?y=1", true},
      {"http://policy.example.org/other", true},
      {"http://POLICY.example.org:8080/", true},
      {"http://elsewhere.example.org/", false},
      {"http://user@policy.example.org/", false},
      {"https://", false},
      {"market://details?id=app.pandelby", true},
      {"market://search?q=pub:Merrowind", true},
      {"market://details?id=", false},
      {"market://details?id=a b", false},
      {"market://dev?id=x", false},
      {"mailto:someone@example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},
      {"https://example.org/a\\b", false},
      {"", false},
      {"no scheme at all", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkGuard::IsAllowed(c.url, policy), c.allowed) << c.url;
}

TEST(LinkGuard, ARefusedLinkReachesNoOpenerAndIsLoggedByItsSchemeOnly) {
  engine::RecordingUrlOpener opener;
  // There is no fixture here, so the opener and the log capture are set up by hand, and the opener
  // is withdrawn before the local object ends.
  engine::UrlOpener::SetMain(&opener);
  engine::Log::BeginCapture();
  EXPECT_FALSE(LinkGuard::Open("file:///home/someone/secret-notes.txt", "https://pandelby.app/privacy"));
  auto lines = engine::Log::EndCapture();
  engine::UrlOpener::SetMain(nullptr);
  EXPECT_TRUE(opener.GetOpened().empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("\"file\""), std::string::npos) << lines[0].text;
  EXPECT_EQ(lines[0].text.find("secret-notes"), std::string::npos) << lines[0].text;
}

TEST_F(LinksHost, TappingTheLinkOfTheLabelOpensThePolicyFromTheSettings) {
  Open("Parents");
  const engine::Rect link = LinkRect();
  TapLabel(link.Center());
  EXPECT_TRUE(host->LoggedInOrder({"Try to open link", "Link index: 0", "Opening link"}));
  ASSERT_EQ(opener.GetOpened().size(), 1u);
  EXPECT_EQ(opener.GetOpened()[0], POLICY);
  ExpectNoSecretLogged();
}

TEST_F(LinksHost, TappingThePlainWordsOfTheLabelOpensNothing) {
  Open("Parents");
  const engine::Rect link = LinkRect();
  // 30 local units left of the link are 20 window pixels, which still hits the label but no link
  // region, hence the index -1.
  TapLabel({link.xMin() - 30.0f, link.Center().y});  // on "See our"
  EXPECT_TRUE(host->LoggedInOrder({"Try to open link", "Link index: -1"}));
  EXPECT_FALSE(host->Logged("Opening link"));
  EXPECT_TRUE(opener.GetOpened().empty());
}

TEST_F(LinksHost, TheParentsButtonsOpenThePolicyTheRatePageAndTheMakersGames) {
  Open("Parents");
  const auto info = Korrin::UI::AppInfo::Main();
  ASSERT_TRUE(host->TapObject("Canvas/Panel/PrivacyPolicy"));
  ASSERT_TRUE(host->TapObject("Canvas/Panel/Rate"));
  ASSERT_TRUE(host->TapObject("Canvas/Panel/MoreGames"));
  host->Step();
  // The order matters: the recorder is compared as a whole list, so each tap must open exactly one
  // address, in the order of the taps.
  const std::vector<std::string> expected = {POLICY, "market://details?id=" + info->PackageId(),
                                             "market://search?q=pub:" + info->PlaystoreName()};
  EXPECT_EQ(opener.GetOpened(), expected);
  EXPECT_EQ(info->PackageId(), "app.pandelby");  // the shipped asset, not the built-in fallback
  EXPECT_EQ(host->Find("Links")->GetComponent<Korrin::UI::Rate>()->rateUrl, expected[1]);
  ExpectNoSecretLogged();
}

TEST_F(LinksHost, APolicyAddressOfAnotherSchemeIsNeverOpened) {
  // Set before Open, so the scene starts with it. The address is the configured policy itself,
  // which shows that being configured does not excuse a scheme outside the list.
  settings.PrivacyPolicyUrl = "ftp://policy.example.org/privacy";
  Open("Parents");
  ASSERT_TRUE(host->TapObject("Canvas/Panel/PrivacyPolicy"));
  host->Step();
  EXPECT_TRUE(opener.GetOpened().empty());
  EXPECT_TRUE(host->Logged("Refused a link (scheme \"ftp\"): not on the allow-list"));
  EXPECT_FALSE(LogMentions("policy.example.org"));
}
