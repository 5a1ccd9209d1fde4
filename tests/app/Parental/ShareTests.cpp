// Sharing: the picture routines write the cache file the share sheet gets, the desktop keeps a
// numbered copy in the pictures folder and says where, and the gate guards sharing a drawing.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Modules/Parental/ParentalPrefabs.h"
#include "Modules/Parental/ParentalShare.h"
#include "ParentalFixture.h"
#include "Services/UI/DesktopSharer.h"
#include "Services/UI/Share.h"
#include "Services/UI/ShareNote.h"
#include "engine/image/CpuImage.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;
using Korrin::UI::DesktopSharer;
using Korrin::UI::Share;

namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string, so
// the comparison fails and nothing is thrown.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The temporary stream closes at the end of the statement, so the bytes are written out before the
// next line shares the file. The folder must already exist.
void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::shared_ptr<engine::Sprite> Solid(uint8_t r, uint8_t g, uint8_t b) {
  // 4 by 4 pixels of four bytes make 64 bytes; the loop advances by 4 and sets one opaque pixel
  // each time.
  std::vector<uint8_t> px(4 * 4 * 4);
  for (size_t i = 0; i < px.size(); i += 4) px[i] = r, px[i + 1] = g, px[i + 2] = b, px[i + 3] = 255;
  return engine::Sprite::Create(engine::Texture::FromPixels(4, 4, px.data(), "Solid"));
}

engine::Color32 FirstPixel(const std::string& pngBytes) {
  auto image = engine::CpuImage::DecodePng(
      std::span(reinterpret_cast<const uint8_t*>(pngBytes.data()), pngBytes.size()));
  // Bytes that do not decode give transparent black, so a check for a full red or blue channel
  // fails cleanly.
  return image ? image->GetPixel(0, 0) : engine::Color32{0, 0, 0, 0};
}

// A folder that lasts as long as the object. The process id keeps parallel test runs apart, and
// the counter separates several folders within one run.
class TempFolder {
public:
  TempFolder()
      : path(fs::temp_directory_path() /
             ("pandelby-share-" + std::to_string(::getpid()) + "-" + std::to_string(++counter))) {
    // Clears what an earlier process with the same id may have left after being cut short.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
  static inline int counter = 0;
};

}  // namespace

// The source keeps one name while its content changes, so the copies must be numbered by what the
// folder already holds. The first gets the plain name, the second -2, and the third skips the
// user's -3 and becomes -4.
TEST(DesktopSharer, KeepsEachShareUnderANewNumberedNameAndNeverOverwrites) {
  TempFolder temp;
  const fs::path source = temp.path / "ShareDraw.png";
  DesktopSharer sharer((temp.path / "Pictures").string());
  const fs::path kept = temp.path / "Pictures" / "Pandelby";

  WriteAll(source, "first");
  auto a = sharer.Open({source.string(), "hello"});
  WriteAll(source, "second");
  auto b = sharer.Open({source.string(), ""});
  fs::create_directories(kept);
  // Placed where the next number would go, to prove that the sharer looks at the files present and
  // does not merely count its own shares.
  WriteAll(kept / "ShareDraw-3.png", "the user's own file");
  WriteAll(source, "third");
  auto c = sharer.Open({source.string(), ""});

  ASSERT_TRUE(a.Shared && b.Shared && c.Shared);
  EXPECT_EQ(a.SavedPath, (kept / "ShareDraw.png").string());
  EXPECT_EQ(b.SavedPath, (kept / "ShareDraw-2.png").string());
  EXPECT_EQ(c.SavedPath, (kept / "ShareDraw-4.png").string());
  EXPECT_EQ(ReadAll(kept / "ShareDraw.png"), "first");
  EXPECT_EQ(ReadAll(kept / "ShareDraw-2.png"), "second");
  EXPECT_EQ(ReadAll(kept / "ShareDraw-3.png"), "the user's own file");
  EXPECT_EQ(ReadAll(kept / "ShareDraw-4.png"), "third");
}

// Shared must be false when no picture was kept, so that the user is not told of a copy that does
// not exist.
TEST(DesktopSharer, AMissingFileOrATextAloneKeepsNothing) {
  TempFolder temp;
  DesktopSharer sharer((temp.path / "Pictures").string());
  EXPECT_FALSE(sharer.Open({(temp.path / "missing.png").string(), "text"}).Shared);
  EXPECT_FALSE(sharer.Open({"", "just a text"}).Shared);
  EXPECT_FALSE(fs::exists(temp.path / "Pictures" / "Pandelby" / "missing.png"));
}

TEST(DesktopSharer, FreeNameNumbersBeforeTheExtension) {
  // Builds a folder in which the first n names are in use: for 2 these are a.png and a-2.png, so
  // the first free one is a-3.png.
  auto takenUpTo = [](int n) {
    return [n](const std::string& name) {
      for (int k = 1; k <= n; ++k)
        if (name == (k == 1 ? std::string("a.png") : "a-" + std::to_string(k) + ".png")) return true;
      return false;
    };
  };
  EXPECT_EQ(DesktopSharer::FreeName("a.png", takenUpTo(0)), "a.png");
  EXPECT_EQ(DesktopSharer::FreeName("a.png", takenUpTo(2)), "a-3.png");
  EXPECT_EQ(DesktopSharer::FreeName("notes", [](const std::string& n) { return n == "notes"; }), "notes-2");
  // The leading dot belongs to the name and does not start an extension, so the number goes at the
  // end.
  EXPECT_EQ(DesktopSharer::FreeName(".hidden", [](const std::string& n) { return n == ".hidden"; }),
            ".hidden-2");
  // If each name is reported as taken, the search has to end and give an empty name, not loop
  // forever.
  EXPECT_EQ(DesktopSharer::FreeName("a.png", [](const std::string&) { return true; }), "");
}

TEST(ShareNote, NamesTheCopyWithTheHomeFolderShort) {
  EXPECT_EQ(Korrin::UI::ShareNote::SavedText("/home/ana/Pictures/Pandelby/ShareDraw-2.png", "/home/ana"),
            "Picture saved in ~/Pictures/Pandelby/ShareDraw-2.png");
  EXPECT_EQ(Korrin::UI::ShareNote::SavedText("/srv/pics/Pandelby/a.png", "/home/ana"),
            "Picture saved in /srv/pics/Pandelby/a.png");
}

// Both shares go through the same cache file. The recorded bytes must therefore be those present
// when each share was sent, and the second picture must have replaced the first by then.
TEST_F(ParentalHost, TwoPictureSharesInARowSendEachItsOwnPicture) {
  Open("Sandbox/ParentalGate");
  auto* share = engine::GameObject::Create("Sharer")->AddComponent<Share>();
  share->TextTOShare = "Look!";
  share->spriteImage = Solid(255, 0, 0);
  share->ShareImageAndText();
  EXPECT_TRUE(sharer.GetRecords().empty());  // the picture is written on the next frame
  host->Step(2);
  share->spriteImage = Solid(0, 0, 255);
  share->ShareImageAndText();
  host->Step(2);

  ASSERT_EQ(sharer.GetRecords().size(), 2u);
  const std::string cacheFile = engine::Paths::Main().GetCacheFolder() + "/ImageShare.png";
  for (const auto& r : sharer.GetRecords()) {
    EXPECT_EQ(r.Request.FilePath, cacheFile);
    EXPECT_EQ(r.Request.Text, "Look!");
  }
  EXPECT_EQ(FirstPixel(sharer.GetRecords()[0].FileBytes).r, 255);
  EXPECT_EQ(FirstPixel(sharer.GetRecords()[1].FileBytes).b, 255);
  // Blue alone would also be found in a mixed picture; red at 0 shows that nothing of the first
  // one is left.
  EXPECT_EQ(FirstPixel(sharer.GetRecords()[1].FileBytes).r, 0);
}

TEST_F(ParentalHost, ShareLinkAndShareTextSendTextsOnly) {
  Open("Sandbox/ParentalGate");
  auto* share = engine::GameObject::Create("Sharer")->AddComponent<Share>();
  share->Link = "https://pandelby.app";
  share->TextTOShare = "A fun app";
  share->ShareLink();
  share->ShareText();
  // Checked without a step: texts need no file written first, so they are sent at once, unlike
  // pictures.
  ASSERT_EQ(sharer.GetRecords().size(), 2u);
  EXPECT_EQ(sharer.GetRecords()[0].Request.Text, "https://pandelby.app");
  EXPECT_EQ(sharer.GetRecords()[1].Request.Text, "A fun app");
  EXPECT_TRUE(sharer.GetRecords()[0].Request.FilePath.empty());
}

// The drawing screen's share: behind the gate, the drawing file with the localised message and the link.
class GuardedShare : public ParentalHost {
protected:
  // Sets up the guarded share in the order it needs: the running app, the drawing in the cache,
  // then the gate, the share and the response that joins them. Call it first in a test, since the
  // pointers below are null until then.
  void Build() {
    Open("Sandbox/ParentalGate");
    WriteAll(engine::Paths::Main().GetCacheFolder() + "/ShareDraw.png", "drawing");
    auto* control = Merrowind::ParentalPrefabs::Gate("ShareGate");
    gate = control->GetGameObject();
    share = engine::GameObject::Create("Sharer")->AddComponent<Share>();
    share->Link = "https://pandelby.app";
    auto* label = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
    label->text = "Look what I drew!";
    share->textTranslation = label;
    response = gate->AddComponent<Merrowind::ParentalShare>();
    response->shareComponent = share;
    response->parentalPanel = gate;
    // Replaces the gate's responses with this one, so passing leads to the share alone. It can
    // only be linked after the response has its share component and panel.
    control->_responses = {engine::Ref<Merrowind::ParentalResponses>(response)};
    host->Step();
    response->Show();
    // Waits for the panel's pop-in, so that the keys can be tapped.
    host->StepSeconds(0.6f);
  }
  // The inherited Key taps the gate built into the scene; this one taps the separate gate under
  // ShareGate.
  void KeyOf(int digit) {
    ASSERT_TRUE(host->TapObject("ShareGate/Gate/Panel/Keys/Key" + std::to_string(digit)));
    host->Step();
  }
  Merrowind::ParentalControl* GateControl() { return gate->GetComponent<Merrowind::ParentalControl>(); }

  engine::GameObject* gate = nullptr;
  Share* share = nullptr;
  Merrowind::ParentalShare* response = nullptr;
};

TEST_F(GuardedShare, PassingTheGateSharesTheDrawingWithItsMessage) {
  Build();
  ASSERT_TRUE(gate->IsActiveInHierarchy());
  const std::vector<int> n = GateControl()->RandomValues;
  KeyOf(n[0]);
  KeyOf(n[1]);
  // Two right digits are not enough; nothing may leave before the third.
  EXPECT_TRUE(sharer.GetRecords().empty());
  KeyOf(n[2]);
  EXPECT_FALSE(gate->IsActiveInHierarchy());
  // The gate closes with the last tap, but the share goes out during the following frames.
  host->Step(2);
  ASSERT_EQ(sharer.GetRecords().size(), 1u);
  const auto& r = sharer.GetRecords()[0];
  EXPECT_EQ(r.Request.FilePath, engine::Paths::Main().GetCacheFolder() + "/ShareDraw.png");
  // The message and the link are joined by a single space.
  EXPECT_EQ(r.Request.Text, "Look what I drew! https://pandelby.app");
  EXPECT_EQ(r.FileBytes, "drawing");
}

TEST_F(GuardedShare, GivingUpClosesTheGateWithoutSharing) {
  Build();
  int wrong = 1;
  // Finds the smallest digit that is not asked. Three numbers can block at most 1, 2 and 3, so the
  // search ends at 4 at the latest and the key exists.
  while (std::find(GateControl()->RandomValues.begin(), GateControl()->RandomValues.end(), wrong) !=
         GateControl()->RandomValues.end())
    ++wrong;
  for (int i = 0; i < 3; ++i) KeyOf(wrong);
  EXPECT_FALSE(gate->IsActiveInHierarchy());
  // One step more than the passing case waits, so a share sent late would still be noticed.
  host->Step(3);
  EXPECT_TRUE(sharer.GetRecords().empty());
}

TEST_F(ParentalHost, OnTheDesktopTheUserIsToldWhereThePictureWasKept) {
  Open("Sandbox/ParentalGate");
  TempFolder pictures;
  DesktopSharer desktop(pictures.path.string());
  // Takes the place of the fixture's recording sharer, so a real copy is written into the
  // temporary folder and the note has a path to show.
  Korrin::UI::ISharer::SetMain(&desktop);
  WriteAll(engine::Paths::Main().GetCacheFolder() + "/ShareDraw.png", "drawing");
  auto* share = engine::GameObject::Create("Sharer")->AddComponent<Share>();
  share->ShareEmbedImage();
  host->Step(2);
  ASSERT_TRUE(host->IsActive("ShareNote/Band/Text"));
  const std::string note = host->Find("ShareNote/Band/Text")->GetComponent<engine::Text>()->text;
  // Only the end of the path is compared, because its beginning depends on the machine's temporary
  // and home folders.
  EXPECT_NE(note.find("Pandelby/ShareDraw.png"), std::string::npos) << note;
  EXPECT_EQ(ReadAll(pictures.path / "Pandelby" / "ShareDraw.png"), "drawing");
  host->StepSeconds(4.5f);
  // A null result means that the whole note object is gone, not just hidden.
  EXPECT_EQ(host->Find("ShareNote"), nullptr);  // the note fades and goes
}
