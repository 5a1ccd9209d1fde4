// The snapshot parts on the snapshot sandbox: capture, the panel's save (once per showing) and
// share (behind the gate, with the framed copy), deleting, and how a page opens with a saved drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Snapshot/Screenshoot.h"
#include "Games/ArtGames/Snapshot/SnapShotPanel.h"
#include "Modules/Parental/ParentalControl.h"
#include "Services/UI/ISharer.h"
#include "Services/UI/RecordingSharer.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/image/CpuImage.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace fs = std::filesystem;
using namespace Merrowind::ArtGames;
using namespace engine;

namespace {

constexpr const char* PANEL = "Canvas/SnapshotPanel";

bool IsRed(Color32 c) { return c.r > 170 && c.g < 110 && c.b < 110; }
bool IsWhite(Color32 c) { return c.r > 235 && c.g > 235 && c.b > 235; }

// The colour type byte of a PNG's header: 2 is RGB, 6 is RGBA.
int PngColourType(const std::string& path) {
  // The header has a fixed layout: 8 signature bytes, 4 of length, 4 of chunk type, 4 each of
  // width and height and 1 of bit depth, which puts the colour type at index 25. A missing or
  // shorter file gives -1, which matches no colour type.
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

// Runs the real sandbox page in a TestHost, with its own recording sharer registered as the main
// one. Open starts the app and has to come first, since the other helpers rely on the host and the
// draw record it sets up.
class SnapshotScreen : public ::testing::Test {
protected:
  SnapshotScreen() { Korrin::UI::ISharer::SetMain(&sharer); }
  ~SnapshotScreen() override {
    // The app goes first, while the sharer it may call is still registered; the global pointer is
    // then cleared because the sharer itself dies with this fixture.
    host.reset();
    Korrin::UI::ISharer::SetMain(nullptr);
    // The sandbox's record lives for the run: leave it as the next test expects it.
    DrawData& draw = Draw();
    draw.Category = CategoryIds::Free;
    draw.SavedTexture = draw.SavedMinTexture = nullptr;
    draw.SavedSprite = draw.SavedMinSprite = nullptr;
  }

  static std::shared_ptr<DrawModule> Module() { return DrawModule::ForMode("Sandbox"); }
  static DrawData& Draw() { return *Module()->Draw; }

  void Open(CategoryIds category = CategoryIds::Free, int width = 1280, int height = 720) {
    TestHost::Options options;
    options.width = width;
    options.height = height;
    // The new host is built before the assignment would drop the old one, so without this reset
    // two apps would overlap when a test calls Open twice.
    host.reset();  // one app at a time
    host = std::make_unique<TestHost>(options);
    host->Start([] { Merrowind::AppStart::LaunchInto("Sandbox/Snapshot"); });
    host->StepSeconds(0.2f);
    ASSERT_TRUE(Module()->Draw);
    // Set once the page is already open, so the category decides the paths asked for from here on
    // and what Reopen shows, not how this first page was loaded.
    Draw().Category = category;
  }
  // Loads the scene again inside the running app, so the draw record with its category stays.
  // Scene objects are replaced: fetch pointers such as Panel() or PageImage() again afterwards.
  void Reopen() {
    host->GetWorld().LoadScene("Sandbox/Snapshot");
    host->StepSeconds(0.3f);
  }
  // The coordinates are pixels of the default 1280 x 720 screen. The drag from x 440 to 840 at y
  // 360 crosses the middle, (640, 360), where the page is centred, so the middle pixel of a
  // capture has to be red.
  void DrawRedStroke() {
    ASSERT_TRUE(host->TapObject("Canvas/Bars/Colors/Color_0"));
    host->Drag({440, 360}, {840, 360}, 0.4f);
    host->Step(2);
  }
  // Waits in two stages: up to 3 seconds for the panel to become active, then a fixed 0.4 seconds
  // so that its buttons have settled before a test taps them.
  void CaptureAndShow() {
    ASSERT_TRUE(host->TapObject("Canvas/Bars/SnapshotButton"));
    ASSERT_TRUE(host->StepUntil([this] { return host->IsActive(PANEL); }, 3.0f));
    host->StepSeconds(0.4f);  // the panel has popped in
  }
  SnapShotPanel* Panel() { return host->Find(PANEL)->GetComponent<SnapShotPanel>(); }
  SpriteRenderer* PageImage(const char* name) {
    GameObject* go = host->Find(std::string("PageImages/") + name);
    return go ? go->GetComponent<SpriteRenderer>() : nullptr;
  }
  int StrokeCount() { return static_cast<int>(host->GetWorld().FindObjectsOfType<LineRenderer>().size()); }

  Korrin::UI::RecordingSharer sharer;
  std::unique_ptr<TestHost> host;
};

}  // namespace

TEST_F(SnapshotScreen, CaptureHidesTheToolsThenKeepsThePictureOfTheDrawingArea) {
  Open();
  DrawRedStroke();
  int starts = 0, ends = 0;
  // The events are static and the handlers hold references to this test's locals, so both are
  // removed again by their owner, this, before the locals go.
  Screenshoot::CaptureStartEvent.Add([&] { ++starts; }, this);
  Screenshoot::CaptureEndsEvent.Add([&] { ++ends; }, this);
  ASSERT_TRUE(host->TapObject("Canvas/Bars/SnapshotButton"));
  host->Step();
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(host->IsActive("Canvas/Bars"));
  EXPECT_TRUE(host->StepUntil([&] { return ends == 1; }, 2.0f));
  Screenshoot::CaptureStartEvent.RemoveAll(this);
  Screenshoot::CaptureEndsEvent.RemoveAll(this);
  host->Step();
  EXPECT_TRUE(host->IsActive("Canvas/Bars"));
  ASSERT_TRUE(host->IsActive(PANEL));

  Screenshoot* shot = Screenshoot::Instance;
  ASSERT_NE(shot, nullptr);
  // The page is 1200 x 830 canvas units at 720 / 1080 pixels each.
  EXPECT_NEAR(shot->widht, 800.0f, 1.0f);
  // 830 x 720 / 1080 gives 553.33. The texture below has whole pixels, so the fraction is cut off:
  // 800 x 553.
  EXPECT_NEAR(shot->height, 553.3f, 1.0f);
  ASSERT_TRUE(Draw().SavedSprite && Draw().SavedTexture);
  const Texture& picture = *Draw().SavedTexture;
  EXPECT_EQ(picture.GetWidth(), static_cast<int>(shot->widht));
  EXPECT_EQ(picture.GetHeight(), static_cast<int>(shot->height));
  EXPECT_EQ(Draw().SavedSprite->GetPivot(), Vector2(0.5f, 0.5f));
  EXPECT_TRUE(IsRed(picture.GetPixel(picture.GetWidth() / 2, picture.GetHeight() / 2)));
  EXPECT_TRUE(IsWhite(picture.GetPixel(6, 6)));  // the page, not the tools or the surround
  ASSERT_NE(shot->miniTexture, nullptr);
  EXPECT_EQ(shot->miniTexture->GetWidth(),
            Screenshoot::MiniSize(picture.GetWidth(), picture.GetHeight()).width);
  EXPECT_EQ(Panel()->_snapShot->sprite, Draw().SavedSprite);
}

TEST_F(SnapshotScreen, AWideCaptureIsStoredAtSeventyPercent) {
  // At 1350 / 1080 = 1.25 pixels per canvas unit the page's 1200 units become 1500 pixels, and 70
  // % of that is 1050.
  Open(CategoryIds::Free, 2400, 1350);  // the page is 1500 pixels wide here
  CaptureAndShow();
  ASSERT_TRUE(Draw().SavedTexture);
  const Screenshoot* shot = Screenshoot::Instance;
  const auto full = Screenshoot::FullSize(static_cast<int>(shot->widht), static_cast<int>(shot->height));
  EXPECT_EQ(full.width, 1050);
  EXPECT_EQ(Draw().SavedTexture->GetWidth(), full.width);
  EXPECT_EQ(Draw().SavedTexture->GetHeight(), full.height);
  // The small picture is sized from the captured width and not the stored one: 15 % of 1050 would
  // give 157.
  EXPECT_EQ(shot->miniTexture->GetWidth(), 225);  // 15 % of 1500
}

TEST_F(SnapshotScreen, SavingWritesBothRgbPicturesOncePerShowing) {
  Open(CategoryIds::Sea);
  DrawRedStroke();
  CaptureAndShow();
  const std::string full = Module()->FilePath(), mini = Module()->FilePathMini();
  EXPECT_NE(full.find("/Sea/SandboxPage.png"), std::string::npos);
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Save"));
  host->Step();
  ASSERT_TRUE(fs::exists(full));
  ASSERT_TRUE(fs::exists(mini));
  EXPECT_EQ(PngColourType(full), 2);
  EXPECT_EQ(PngColourType(mini), 2);
  auto fullImage = CpuImage::LoadFile(full);
  auto miniImage = CpuImage::LoadFile(mini);
  ASSERT_TRUE(fullImage && miniImage);
  EXPECT_EQ(fullImage->GetWidth(), Draw().SavedTexture->GetWidth());
  EXPECT_EQ(miniImage->GetWidth(),
            Screenshoot::MiniSize(fullImage->GetWidth(), fullImage->GetHeight()).width);
  EXPECT_TRUE(IsRed(fullImage->GetPixel(fullImage->GetWidth() / 2, fullImage->GetHeight() / 2)));
  EXPECT_TRUE(host->IsActive(std::string(PANEL) + "/Card/Save/Saved"));
  EXPECT_FALSE(host->Find(std::string(PANEL) + "/Card/Save")->GetComponent<Button>()->interactable);

  // A second tap, or a call from code, writes nothing more in this showing.
  fs::remove(full);
  fs::remove(mini);
  host->TapObject(std::string(PANEL) + "/Card/Save");
  // Calling the panel directly goes past the disabled button, so the once-per-showing rule has to
  // hold in SavePicture as well. The tap's result is not checked, as the button is disabled by
  // now.
  Panel()->SavePicture();
  host->Step();
  EXPECT_FALSE(fs::exists(full));
  EXPECT_FALSE(fs::exists(mini));

  // Shown again, it saves again.
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Close"));
  // Closing takes time; the panel has to be gone before the next capture, or CaptureAndShow would
  // find it still active and stop waiting at once.
  ASSERT_TRUE(host->StepUntil([this] { return !host->IsActive(PANEL); }, 2.0f));
  CaptureAndShow();
  EXPECT_FALSE(host->IsActive(std::string(PANEL) + "/Card/Save/Saved"));
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Save"));
  host->Step();
  EXPECT_TRUE(fs::exists(full));
  EXPECT_TRUE(fs::exists(mini));
}

TEST_F(SnapshotScreen, AFailedSaveKeepsTheButtonSoTheChildCanTryAgain) {
  Open(CategoryIds::Sea);
  DrawRedStroke();
  CaptureAndShow();
  // A file where the category folder should be: the folder cannot be made, so writing fails.
  const fs::path folder = fs::path(Module()->FilePath()).parent_path();
  fs::remove_all(folder);
  { std::ofstream(folder.string()) << "not a folder"; }
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Save"));
  host->Step();
  EXPECT_TRUE(host->Logged("The drawing could not be saved"));
  // A failed write must not use up the showing's one save: no saved mark, and the button stays
  // usable.
  EXPECT_FALSE(host->IsActive(std::string(PANEL) + "/Card/Save/Saved"));
  EXPECT_TRUE(host->Find(std::string(PANEL) + "/Card/Save")->GetComponent<Button>()->interactable);

  // Once the way is clear, the same showing saves.
  fs::remove(folder);
  // The test removes only the blocking file and does not make the folder, so saving has to create
  // it.
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Save"));
  host->Step();
  EXPECT_TRUE(fs::exists(Module()->FilePath()));
  EXPECT_TRUE(host->IsActive(std::string(PANEL) + "/Card/Save/Saved"));
}

TEST_F(SnapshotScreen, ShowingThePanelWritesTheFramedShareCopy) {
  Open();
  fs::remove(SnapShotPanel::ShareCopyPath());
  DrawRedStroke();
  CaptureAndShow();
  // The copy is finished on its own time after the panel appears, so the file is read only once
  // the panel reports it written.
  ASSERT_TRUE(host->StepUntil([this] { return Panel()->IsShareCopyWritten(); }, 1.0f));
  const std::string copy = SnapShotPanel::ShareCopyPath();
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(PngColourType(copy), 2);
  auto image = CpuImage::LoadFile(copy);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetWidth(), 1080);
  EXPECT_EQ(image->GetHeight(), 1080);
  EXPECT_TRUE(IsRed(image->GetPixel(540, 478)));                 // the drawing sits on the frame's sheet
  EXPECT_FALSE(IsWhite(image->GetPixel(20, 540)));               // with the frame around it
  EXPECT_FALSE(host->Find("ShareFrameCanvas")->IsActiveSelf());  // the rig is put away again
}

TEST_F(SnapshotScreen, SharingOpensTheGateAndOnlyAPassedGateSendsTheCopy) {
  Open();
  DrawRedStroke();
  CaptureAndShow();
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Share"));
  host->StepSeconds(0.6f);
  ASSERT_TRUE(host->IsActive("ShareGate/Gate"));
  EXPECT_TRUE(sharer.GetRecords().empty());
  auto* control = host->Find("ShareGate/Gate")->GetComponent<Merrowind::ParentalControl>();
  // The loop walks its own copy of the digits, because each tap runs game code that could change
  // RandomValues under it. They are tapped in their stored order.
  for (int digit : std::vector<int>(control->RandomValues)) {
    ASSERT_TRUE(host->TapObject("ShareGate/Gate/Panel/Keys/Key" + std::to_string(digit)));
    host->Step();
  }
  host->Step(2);
  ASSERT_EQ(sharer.GetRecords().size(), 1u);
  const auto& record = sharer.GetRecords()[0];
  EXPECT_EQ(record.Request.FilePath, SnapShotPanel::ShareCopyPath());
  EXPECT_TRUE(record.FileExisted);
  EXPECT_NE(record.Request.Text.find("Look what I drew"), std::string::npos) << record.Request.Text;
}

TEST_F(SnapshotScreen, TheCaptureIsClampedToTheScreenAndUnderAPixelCapturesNothing) {
  Open();
  Screenshoot* shot = Screenshoot::Instance;
  ASSERT_NE(shot, nullptr);
  RectTransform* area = shot->rt.Get();
  // In canvas units the area now spans x from 500 - 600 to 500 + 600 and y from -200 - 415 to -200
  // + 415 around the screen's centre. In pixels that is x 573.3 to 1373.3 and y -50 to 503.3,
  // measured from the bottom.
  area->SetAnchoredPosition({500, -200});  // past the right and bottom edges
  ASSERT_TRUE(shot->Measure());
  EXPECT_EQ(shot->pointY, 0);
  EXPECT_LE(shot->pointx + shot->widht, 1280.0f);
  // Cut at the right edge, 1280 - 573.3 leaves 706.7 pixels.
  EXPECT_NEAR(shot->widht, 1280.0f - (640.0f + (500.0f - 600.0f) * 720.0f / 1080.0f), 1.0f);
  // With the bottom clamped from -50 to 0, the height is what remains up to the top edge: 360 +
  // 215 x 2 / 3 = 503.3.
  EXPECT_NEAR(shot->height, 360.0f + (415.0f - 200.0f) * 720.0f / 1080.0f, 1.0f);  // the top edge

  int starts = 0;
  Screenshoot::CaptureStartEvent.Add([&] { ++starts; }, this);
  area->SetSizeDelta({1.0f, 830.0f});  // two thirds of a pixel wide
  area->SetAnchoredPosition({0, 0});
  host->ClearLog();
  shot->Capture();
  area->SetSizeDelta({1200.0f, 830.0f});
  area->SetAnchoredPosition({3000, 0});  // wholly off the screen
  shot->Capture();
  Screenshoot::CaptureStartEvent.RemoveAll(this);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(shot->IsCapturing());
  EXPECT_EQ(host->LogCount("Nothing to capture: the drawing area is not on the screen"), 2);
  host->StepSeconds(1.0f);
  EXPECT_TRUE(host->IsActive("Canvas/Bars"));
  EXPECT_FALSE(host->IsActive(PANEL));
}

TEST_F(SnapshotScreen, DeletingClearsTheFilesTheStrokesAndTheLastPictureSoThePageReopensBlank) {
  Open();
  DrawRedStroke();
  CaptureAndShow();
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Save"));
  ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Close"));
  ASSERT_TRUE(host->StepUntil([this] { return !host->IsActive(PANEL); }, 2.0f));
  // The saved picture appears over the page on opening, so the scene is loaded again; the new
  // stroke then gives the deletion something to clear in the scene as well.
  Reopen();
  DrawRedStroke();
  ASSERT_NE(PageImage("LastImage")->sprite, nullptr);  // the saved drawing is back over the page
  ASSERT_GT(StrokeCount(), 0);

  ASSERT_TRUE(host->TapObject("Canvas/Bars/DeleteButton"));
  host->StepSeconds(0.4f);
  ASSERT_TRUE(host->IsActive("Canvas/DeletePanel"));
  ASSERT_TRUE(host->TapObject("Canvas/DeletePanel/Card/Accept"));
  host->Step(2);
  EXPECT_FALSE(fs::exists(Module()->FilePath()));
  EXPECT_FALSE(fs::exists(Module()->FilePathMini()));
  EXPECT_EQ(PageImage("LastImage")->sprite, nullptr);
  EXPECT_EQ(StrokeCount(), 0);
  // The record in memory has to be emptied along with the files, as it outlives the scene and
  // would still hold the deleted picture.
  EXPECT_FALSE(Draw().SavedSprite || Draw().SavedTexture || Draw().SavedMinSprite || Draw().SavedMinTexture);
  EXPECT_TRUE(host->StepUntil([this] { return !host->IsActive("Canvas/DeletePanel"); }, 2.0f));

  Reopen();
  EXPECT_EQ(PageImage("LastImage")->sprite, nullptr);
  EXPECT_EQ(PageImage("OriginalImage")->sprite, Draw().Sprite);
}

TEST_F(SnapshotScreen, ASavedPageReopensOverItsPictureOrAsTheBackgroundWhenDecorating) {
  for (CategoryIds category : {CategoryIds::Free, CategoryIds::Decoring}) {
    SCOPED_TRACE(std::string(CategoryIdsName(category)));
    Open(category);
    DrawRedStroke();
    CaptureAndShow();
    ASSERT_TRUE(host->TapObject(std::string(PANEL) + "/Card/Save"));
    host->Step();
    Reopen();
    SpriteRenderer* last = PageImage("LastImage");
    SpriteRenderer* original = PageImage("OriginalImage");
    ASSERT_NE(last->sprite, nullptr);
    EXPECT_EQ(last->sprite, Draw().SavedSprite);
    EXPECT_EQ(last->sprite->GetTexture()->GetWidth(), Draw().SavedTexture->GetWidth());
    if (category == CategoryIds::Decoring) {
      EXPECT_EQ(original->sprite, Draw().SavedSprite);
    } else {
      EXPECT_EQ(original->sprite, Draw().Sprite);
    }
    // Stretched over the page whatever its pixel size.
    Rect bounds;
    ASSERT_TRUE(last->GetWorldBounds(bounds));
    // The page's 1200 x 830 canvas units are 12 x 8.3 world units. An 800 pixel wide picture has
    // to be scaled to that, so its pixel size must not show in the bounds.
    EXPECT_NEAR(bounds.width, 12.0f, 0.01f);
    EXPECT_NEAR(bounds.height, 8.3f, 0.01f);
    EXPECT_NEAR(bounds.Center().x, 0.0f, 0.01f);
  }
}
