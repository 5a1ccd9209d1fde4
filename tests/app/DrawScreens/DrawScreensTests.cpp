// The colouring and decorating screens as a child meets them: from the gallery onto a page,
// drawing, stickers, the snapshot and its save, the thumbnail back in the gallery, reopening over
// the saved picture, deleting, and sharing behind the parents' gate.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Draw/DrawToolManager.h"
#include "Games/ArtGames/Draw/EnumTools.h"
#include "Games/ArtGames/Draw/Tool.h"
#include "Games/ArtGames/Gallery/DrawItemGallery.h"
#include "Games/ArtGames/Gallery/GalleryModule.h"
#include "Games/ArtGames/Snapshot/PaintDrawManager.h"
#include "Games/ArtGames/Stamps/StampHandler.h"
#include "Games/ArtGames/Toolbars/ToolsContainer.h"
#include "Modules/Parental/ParentalControl.h"
#include "Services/UI/ISharer.h"
#include "Services/UI/RecordingSharer.h"
#include "engine/anim/Animator.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace fs = std::filesystem;
using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;

namespace {

const std::string SLOTS = "Canvas/SwipeArea/Viewport/Pages/Page0/Slot";
const std::string PANEL = "Canvas/SnapshotPanel";

class DrawScreens : public ::testing::Test {
protected:
  DrawScreens() { Korrin::UI::ISharer::SetMain(&sharer); }
  ~DrawScreens() override {
    host.reset();
    Korrin::UI::ISharer::SetMain(nullptr);
    // The run-long records start the next test without a choice.
    for (const char* mode : {"Paint", "Decorar"}) {
      auto module = DrawModule::ForMode(mode);
      if (module->Draw) {
        module->Draw->SavedTexture = module->Draw->SavedMinTexture = nullptr;
        module->Draw->SavedSprite = module->Draw->SavedMinSprite = nullptr;
      }
      module->Draw = nullptr;
    }
  }

  // The colouring gallery of a category, as the category screen leaves it.
  void OpenGallery(const std::string& scene, CategoryIds category) {
    host = std::make_unique<TestHost>();
    host->Start([scene, category] {
      PreferenceStore::Main().SetInt(GalleryModule::LASTGALLERY, static_cast<int>(category));
      AppStart::LaunchInto(scene);
    });
    ASSERT_TRUE(host->StepUntil([&] { return ActiveScene() == scene; }, 5.0f));
    host->StepSeconds(1.5f);  // the curtain opens
  }
  void ChoosePicture(int slot, const std::string& drawScene) {
    ASSERT_TRUE(host->TapObject(SLOTS + std::to_string(slot)));
    ASSERT_TRUE(host->StepUntil([&] { return ActiveScene() == drawScene; }, 5.0f));
    host->StepSeconds(1.5f);
  }
  void Back(const std::string& to) {
    ASSERT_TRUE(host->TapObject("Canvas/SafeArea/Back"));
    ASSERT_TRUE(host->StepUntil([&] { return ActiveScene() == to; }, 5.0f));
    host->StepSeconds(1.5f);
  }
  void Stroke(Vector2 from, Vector2 to) {
    host->Drag(from, to, 0.4f);
    host->Step(2);
  }
  void SnapshotAndSave() {
    ASSERT_TRUE(host->TapObject("Canvas/SafeArea/SnapshotButton"));
    host->Step(3);
    // The bars leave the picture while it is read.
    for (auto* bars : host->GetWorld().FindObjectsOfType<ToolsContainer>()) EXPECT_FALSE(Shown(bars));
    ASSERT_TRUE(host->StepUntil([&] { return host->IsActive(PANEL); }, 3.0f));
    host->StepSeconds(0.5f);
    for (auto* bars : host->GetWorld().FindObjectsOfType<ToolsContainer>()) EXPECT_TRUE(Shown(bars));
    ASSERT_TRUE(host->TapObject(PANEL + "/Card/Save"));
    host->Step();
    ASSERT_TRUE(host->TapObject(PANEL + "/Card/Close"));
    host->StepSeconds(0.5f);
  }
  static bool Shown(ToolsContainer* bars) {
    return bars->GetGameObject()->GetComponent<Animator>()->GetBool(ToolsContainer::SHOW);
  }
  // Strokes on show: undone ones are hidden, and only shown objects are found.
  int Strokes() { return static_cast<int>(host->GetWorld().FindObjectsOfType<LineRenderer>().size()); }
  int Stickers() { return static_cast<int>(host->GetWorld().FindObjectsOfType<StampHandler>().size()); }
  SpriteRenderer* LastImage() { return PaintDrawManager::Instance->_lastImage.Get(); }
  std::string ActiveScene() { return host->GetWorld().GetActiveScene().GetName(); }
  std::string SavedFile(const std::string& category, const std::string& id, const char* extra = "") {
    return host->DataDir() + "/" + category + "/" + id + extra + ".png";
  }

  Korrin::UI::RecordingSharer sharer;
  std::unique_ptr<TestHost> host;
};

}  // namespace

TEST_F(DrawScreens, AColouredPageIsSavedShowsItsThumbnailReopensOverItAndDeletingEmptiesIt) {
  OpenGallery("PintarGallery", CategoryIds::Sea);
  ChoosePicture(0, "PintarDraw");
  auto draw = DrawModule::ForMode("Paint")->Draw;
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->Category, CategoryIds::Sea);
  EXPECT_EQ(LastImage()->sprite, nullptr);  // nothing saved yet

  // Crayon, then the pencil and brush through the change-tool button, each a stroke.
  Stroke({420, 200}, {700, 300});
  ASSERT_TRUE(host->TapObject("Canvas/SafeArea/ChangeTool"));
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Lapiz);
  Stroke({420, 300}, {700, 400});
  ASSERT_TRUE(host->TapObject("Canvas/SafeArea/ChangeTool"));
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Pincel);
  Stroke({420, 400}, {700, 450});
  const int drawn = Strokes();
  ASSERT_GE(drawn, 3);
  ASSERT_TRUE(host->TapObject("Canvas/SafeArea/Undo"));
  host->Step();
  EXPECT_EQ(Strokes(), drawn - 1);
  // A stroke along the top of the page, whose edge reaches past the top of the screen, still joins
  // the baked page, so the strokes over it can too.
  Stroke({420, 16}, {700, 18});
  host->Step(2);
  for (auto* line : host->GetWorld().FindObjectsOfType<LineRenderer>()) EXPECT_TRUE(line->cached);

  SnapshotAndSave();
  const std::string full = SavedFile("Sea", draw->Id), mini = SavedFile("Sea", draw->Id, "_mini");
  ASSERT_TRUE(fs::exists(full));
  ASSERT_TRUE(fs::exists(mini));

  // Back in the gallery the page shows its thumbnail.
  Back("PintarGallery");
  auto* slot = host->Find(SLOTS + "0")->GetComponent<DrawItemGallery>();
  ASSERT_NE(slot->_drawImage->sprite, nullptr);
  EXPECT_EQ(slot->_drawImage->sprite, slot->Data()->SavedMinSprite);
  EXPECT_NE(slot->_drawImage->sprite, slot->Data()->Sprite);

  // Reopening continues over the saved picture; deleting empties it for good.
  ChoosePicture(0, "PintarDraw");
  ASSERT_NE(LastImage()->sprite, nullptr);
  Stroke({420, 200}, {700, 300});
  ASSERT_TRUE(host->TapObject("Canvas/SafeArea/DeleteButton"));
  host->StepSeconds(0.5f);
  ASSERT_TRUE(host->TapObject("Canvas/DeletePanel/Card/Accept"));
  host->StepSeconds(0.5f);
  EXPECT_EQ(LastImage()->sprite, nullptr);
  EXPECT_FALSE(fs::exists(full));
  EXPECT_FALSE(fs::exists(mini));
  host->Step(2);
  EXPECT_EQ(Strokes(), 0);
  Back("PintarGallery");
  ChoosePicture(0, "PintarDraw");
  EXPECT_EQ(LastImage()->sprite, nullptr);
}

TEST_F(DrawScreens, StickersFromThePanelArePlacedResizedAndErasedAndSharingAsksTheGate) {
  OpenGallery("PintarGallery", CategoryIds::Farm);
  ChoosePicture(1, "PintarDraw");
  ASSERT_TRUE(host->TapObject("Canvas/SafeArea/Stickers"));
  host->StepSeconds(0.6f);
  ASSERT_TRUE(host->IsActive("Canvas/StampsPanel"));
  ASSERT_TRUE(host->TapObject("Canvas/StampsPanel/Card/Grid/Stamp_3"));
  host->StepSeconds(0.6f);
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Sticker);
  EXPECT_EQ(Tool::IndexCurrentStamp, 3);

  host->Tap(500, 250);
  host->Step(2);
  host->Tap(700, 350);
  host->Step(2);
  ASSERT_EQ(Stickers(), 2);
  // A tap on a sticker with the sticker tool makes it bigger instead of placing another.
  host->Tap(700, 350);
  host->Step(2);
  EXPECT_EQ(Stickers(), 2);
  // The eraser takes one away.
  ASSERT_TRUE(host->TapObject("Canvas/SideContainer/Slide/Eraser"));
  host->Tap(500, 250);
  host->Step(3);
  EXPECT_EQ(Stickers(), 1);

  ASSERT_TRUE(host->TapObject("Canvas/SafeArea/SnapshotButton"));
  ASSERT_TRUE(host->StepUntil([&] { return host->IsActive(PANEL); }, 3.0f));
  host->StepSeconds(0.5f);
  ASSERT_TRUE(host->TapObject(PANEL + "/Card/Share"));
  host->StepSeconds(0.6f);
  ASSERT_TRUE(host->IsActive("ShareGate/Gate"));
  EXPECT_TRUE(sharer.GetRecords().empty());
  auto* control = host->Find("ShareGate/Gate")->GetComponent<ParentalControl>();
  for (int digit : std::vector<int>(control->RandomValues)) {
    ASSERT_TRUE(host->TapObject("ShareGate/Gate/Panel/Keys/Key" + std::to_string(digit)));
    host->Step();
  }
  host->Step(2);
  ASSERT_EQ(sharer.GetRecords().size(), 1u);
  EXPECT_TRUE(sharer.GetRecords()[0].FileExisted);
}

TEST_F(DrawScreens, ADecoratedBackgroundReopensWithTheSavedPictureAsItsScene) {
  OpenGallery("Decorar", CategoryIds::Decoring);
  ChoosePicture(0, "DecorarDraw");
  auto draw = DrawModule::ForMode("Decorar")->Draw;
  ASSERT_NE(draw, nullptr);
  ASSERT_NE(DrawModule::ForMode("Decorar")->Stamps, nullptr);
  // The sticker bar starts on its first sticker: a tap on the page places it.
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Sticker);
  host->Tap(600, 300);
  host->Step(2);
  ASSERT_EQ(Stickers(), 1);
  host->StepSeconds(0.5f);
  host->Tap(600, 300);  // on the sticker: it grows instead of a second one
  host->Step(2);
  ASSERT_EQ(Stickers(), 1);
  auto original = PaintDrawManager::Instance->_originalImage->sprite;
  EXPECT_EQ(original, draw->Sprite);

  SnapshotAndSave();
  ASSERT_TRUE(fs::exists(SavedFile("Decoring", draw->Id)));
  Back("Decorar");
  ChoosePicture(0, "DecorarDraw");
  ASSERT_NE(PaintDrawManager::Instance->_originalImage->sprite, nullptr);
  EXPECT_NE(PaintDrawManager::Instance->_originalImage->sprite, draw->Sprite);
  EXPECT_EQ(Stickers(), 0);
}
