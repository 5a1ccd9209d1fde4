/*
 * Runs the category screen, the picture gallery and the decorating gallery in a TestHost, and
 * checks their paging, thumbnails, stored choices and moves between scenes. A typical test writes
 * preferences or files, launches a scene, taps objects by path and steps time until the next scene
 * is active. What passes from one scene to the next lies in the preference store and in modules
 * looked up by kind or mode, so the tests read those to see what a tap left behind. Files and
 * preferences have to be in place before the scene that reads them loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/ArtGames/Draw/DrawData.h"
#include "Games/ArtGames/Draw/DrawModule.h"
#include "Games/ArtGames/Gallery/CarrouselDrawGalleryItem.h"
#include "Games/ArtGames/Gallery/CarrouselDraws.h"
#include "Games/ArtGames/Gallery/CarrouselGallery.h"
#include "Games/ArtGames/Gallery/CategoryItem.h"
#include "Games/ArtGames/Gallery/DrawItemGallery.h"
#include "Games/ArtGames/Gallery/GalleryData.h"
#include "Games/ArtGames/Gallery/GalleryManager.h"
#include "Games/ArtGames/Gallery/GalleryModule.h"
#include "engine/anim/Animator.h"
#include "engine/app/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/image/CpuImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;

namespace {

const std::string CATEGORIES = "Pintar";
const std::string GALLERY = "PintarGallery";
const std::string DECOR = "Decorar";
const std::string PAGES = "Canvas/SwipeArea/Viewport/Pages/";

class Gallery : public ::testing::Test {
protected:
  // The module is shared by kind and outlives this fixture, so a folder set by GalleryFolder would
  // otherwise still be in use when the next test in the same process loads a gallery.
  ~Gallery() override { GalleryModule::ForKind("Paint")->GalleryFolder = "Galleries/"; }

  // A failed ASSERT inside a helper returns from the helper only. The calling test goes on, so its
  // own checks may fail after it.
  void Launch(const std::string& scene) {
    host.Start([scene] { AppStart::LaunchInto(scene); });
    ASSERT_TRUE(host.StepUntil([&] { return ActiveScene() == scene; }, 5.0f));
    host.StepSeconds(0.2f);
  }
  // Stored values a test starts from, written before the first scene loads.
  void LaunchWith(const std::string& scene, std::vector<std::pair<std::string, int>> prefs) {
    host.Start([scene, prefs] {
      for (const auto& [key, value] : prefs) PreferenceStore::Main().SetInt(key, value);
      AppStart::LaunchInto(scene);
    });
    ASSERT_TRUE(host.StepUntil([&] { return ActiveScene() == scene; }, 5.0f));
    host.StepSeconds(0.2f);
  }
  // Matches any part of a line, for messages that go on with text the test does not spell out.
  bool LoggedPart(const std::string& part) const {
    for (const auto& line : host.LogLines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Lets the curtain finish opening, after which the screen takes taps.
  void Settle() { host.StepSeconds(1.5f); }
  std::string ActiveScene() { return host.GetWorld().GetActiveScene().GetName(); }
  // Leaves the scene and comes back, so it is built again from the stored state.
  void Reload(const std::string& scene) {
    // The host keeps running, so preferences and shared modules carry over. Component pointers
    // taken before this call belong to the old scene and have to be looked up again.
    host.GetWorld().LoadScene(scene);
    host.Step(2);
    host.StepSeconds(0.2f);
  }
  // Gives the first match, or null when the scene has none. It suits types that a screen holds
  // once, such as its carrousel.
  template <class T>
  T* One() {
    auto found = host.GetWorld().FindObjectsOfType<T>();
    return found.empty() ? nullptr : found.front();
  }
  // Pages and slots both count from 0: Slot(1, 0) is
  // "Canvas/SwipeArea/Viewport/Pages/Page1/Slot0", the seventh picture.
  std::string Slot(int page, int slot) {
    return PAGES + "Page" + std::to_string(page) + "/Slot" + std::to_string(slot);
  }
  DrawItemGallery* SlotItem(int page, int slot) {
    GameObject* go = host.Find(Slot(page, slot));
    return go ? go->GetComponent<DrawItemGallery>() : nullptr;
  }
  // Null can mean a missing slot, a missing image or an image without a sprite. Tests that compare
  // two sprites therefore also check for null, as two nulls would be equal.
  std::shared_ptr<Sprite> Shown(int page, int slot) {
    DrawItemGallery* item = SlotItem(page, slot);
    return item && item->_drawImage ? item->_drawImage->sprite : nullptr;
  }
  // A gallery folder of its own inside the test's data folder.
  std::string GalleryFolder(const std::string& name) {
    // The closing slash is needed because file names are joined straight onto this path. Call this
    // before the gallery scene loads.
    const std::string dir = host.DataDir() + "/" + name + "/";
    std::filesystem::create_directories(dir);
    GalleryModule::ForKind("Paint")->GalleryFolder = dir;
    return dir;
  }
  // Makes the category's folder but not the file, and returns a path such as Sea/Crab_mini.png
  // inside the data folder.
  std::string MiniFile(const std::string& category, const std::string& id) {
    const std::string dir = host.DataDir() + "/" + category;
    std::filesystem::create_directories(dir);
    return dir + "/" + id + "_mini.png";
  }

  TestHost host;
};

// The default of -100 is a value no test here stores, so a key that was never written cannot be
// taken for page 0 or id 0.
int Stored(const char* key) { return PreferenceStore::Main().GetInt(key, -100); }

}  // namespace

// Six slots to a page means 13 pictures fill two pages and leave one over: 6 + 6 + 1. The unused
// slots of the last page must be inactive, not just blank.
TEST_F(Gallery, ThirteenPicturesMakeThreePagesAndTheLastShowsOneSlot) {
  const std::string dir = GalleryFolder("Thirteen");
  nlohmann::json draws = nlohmann::json::array();
  for (int i = 0; i < 13; ++i)
    draws.push_back(
        {{"Id", "Pic" + std::to_string(i)}, {"Category", "Farm"}, {"Sprite", "Colouring/Farm/Cow"}});
  // The gallery is found by file name, the category's name followed by "Gallery", so the name has
  // to agree with the category stored on the next line.
  std::ofstream(dir + "FarmGallery.json") << nlohmann::json{{"id", "Farm"}, {"Draws", draws}}.dump();
  LaunchWith(GALLERY, {{GalleryModule::LASTGALLERY, static_cast<int>(CategoryIds::Farm)}});

  auto* carrousel = One<CarrouselDraws>();
  ASSERT_NE(carrousel, nullptr);
  ASSERT_EQ(carrousel->Count(), 3);
  EXPECT_EQ(GalleryManager::Instance->_totalDraws, 13);
  EXPECT_EQ(GalleryManager::Instance->_totalItems, 3);
  const int expectedShown[] = {6, 6, 1};
  for (int page = 0; page < 3; ++page) {
    int shown = 0;
    for (int slot = 0; slot < 6; ++slot) shown += host.IsActive(Slot(page, slot)) ? 1 : 0;
    EXPECT_EQ(shown, expectedShown[page]) << "page " << page;
  }
  // Pictures go in order, six to a page.
  EXPECT_EQ(SlotItem(1, 0)->Data()->Id, "Pic6");
  // Picture 12 is 2 * 6 + 0, so it opens the third page. Index() is its place within that page,
  // which is 0, not its place in the gallery.
  EXPECT_EQ(SlotItem(2, 0)->Data()->Id, "Pic12");
  EXPECT_EQ(SlotItem(2, 0)->Index(), 0);
  // Without a listed preview the page itself shows.
  EXPECT_EQ(Shown(2, 0), SlotItem(2, 0)->Data()->Sprite);
  EXPECT_NE(Shown(2, 0), nullptr);
  // Pages sit 1088 units apart, the first pivot at 544, and the row opens on the first.
  EXPECT_FLOAT_EQ(carrousel->Items[2]->GetRectTransformX(), 1088.0f * 2 + 544.0f);
  // Moving the row by minus a page's pivot brings that page into view: -544 for the first, and it
  // would be -2720 for the third.
  EXPECT_FLOAT_EQ(carrousel->GetTransform()->GetLocalPosition().x, -544.0f);
  EXPECT_FALSE(host.IsActive("Canvas/SafeArea/Previous"));
  EXPECT_TRUE(host.IsActive("Canvas/SafeArea/Next"));
  EXPECT_EQ(host.Find("Canvas/SafeArea/Dots")->GetTransform()->GetChildCount(), 3);
}

TEST_F(Gallery, ASavedThumbnailShowsUntilTheDrawingIsDeletedAndADamagedOneIsSkipped) {
  // Both thumbnails are written before the launch, because the scene reads them while loading. The
  // width of 39 and the red of 200 are looked for again below, to prove that the shown sprite came
  // from this file.
  const std::string crab = MiniFile("Sea", "Crab");
  ASSERT_TRUE(CpuImage(39, 27, {200, 40, 40, 255}).SavePng(crab, false));
  // A thumbnail cut short: its header still reads well, its pixels do not.
  const auto png = CpuImage(40, 30, {10, 200, 10, 255}).EncodePng(false);
  std::ofstream(MiniFile("Sea", "Octopus"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size() / 2));
  LaunchWith(GALLERY, {{GalleryModule::LASTGALLERY, static_cast<int>(CategoryIds::Sea)}});

  // Sea: TropicalFish, Octopus, Crab, ...
  ASSERT_NE(SlotItem(0, 2), nullptr);
  ASSERT_EQ(SlotItem(0, 2)->Data()->Id, "Crab");
  const auto thumb = Shown(0, 2);
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(thumb, SlotItem(0, 2)->Data()->SavedMinSprite);
  EXPECT_EQ(thumb->GetTexture()->GetWidth(), 39);
  EXPECT_EQ(thumb->GetTexture()->GetPixel(5, 5).r, 200);

  auto gallery = GalleryModule::ForKind("Paint")->GalleryData;
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(SlotItem(0, 1)->Data()->Id, "Octopus");
  EXPECT_EQ(SlotItem(0, 1)->Data()->SavedMinSprite, nullptr);
  // On page 0 the slot number is also the picture's index in the gallery, so slot 1 goes with
  // PreviewOf(1).
  EXPECT_EQ(Shown(0, 1), gallery->PreviewOf(1));
  ASSERT_NE(Shown(0, 1), nullptr);
  // The slot shows the page's small copy, not the full page.
  EXPECT_NE(Shown(0, 1), gallery->Draws[1]->Sprite);
  EXPECT_LT(Shown(0, 1)->GetTexture()->GetWidth(), gallery->Draws[1]->Sprite->GetTexture()->GetWidth());
  EXPECT_TRUE(LoggedPart("Skipping damaged thumbnail"));

  // With the file gone, a reload must not keep the sprite read earlier: the slot falls back to the
  // preview of picture 2.
  std::filesystem::remove(crab);
  Reload(GALLERY);
  EXPECT_EQ(SlotItem(0, 2)->Data()->SavedMinSprite, nullptr);
  EXPECT_EQ(Shown(0, 2), GalleryModule::ForKind("Paint")->GalleryData->PreviewOf(2));
  EXPECT_NE(Shown(0, 2), nullptr);
}

TEST_F(Gallery, LoadingThumbnailsDropsAFullSavedDrawing) {
  Launch(CATEGORIES);
  // A module of the test's own, so the one shared under "Paint" is left alone. The category has to
  // be set before LoadGallery, which picks the gallery by it.
  auto module = std::make_shared<GalleryModule>();
  module->idSelected = CategoryIds::Pets;
  module->LoadGallery();
  ASSERT_NE(module->GalleryData, nullptr);
  ASSERT_FALSE(module->GalleryData->Draws.empty());
  auto draw = module->GalleryData->Draws.front();
  EXPECT_EQ(draw->Category, CategoryIds::Pets);
  const uint8_t px[4] = {1, 2, 3, 255};
  // One pixel is enough for a full drawing here, since the test only asks whether it is still held
  // after the thumbnails load.
  draw->SavedTexture = Texture::FromPixels(1, 1, px);
  draw->SavedSprite = Sprite::Create(draw->SavedTexture);
  ASSERT_TRUE(CpuImage(8, 8, {0, 0, 255, 255}).SavePng(MiniFile("Pets", draw->Id), false));
  module->LoadSaveDraws();
  EXPECT_EQ(draw->SavedSprite, nullptr);
  EXPECT_EQ(draw->SavedTexture, nullptr);
  ASSERT_NE(draw->SavedMinTexture, nullptr);
  // Texture and sprite must belong together, with the sprite made from the very texture kept
  // beside it.
  EXPECT_EQ(draw->SavedMinSprite->GetTexture(), draw->SavedMinTexture);
}

TEST_F(Gallery, ChoosingACategoryStoresItsPageAndIdAndItsGalleryOpens) {
  Launch(CATEGORIES);
  auto* carrousel = One<CarrouselGallery>();
  ASSERT_NE(carrousel, nullptr);
  ASSERT_EQ(carrousel->Count(), 9);
  // Page 1 has one page width before it, so its pivot lies that width plus the first pivot's 672
  // along the row.
  EXPECT_FLOAT_EQ(carrousel->Items[1]->GetRectTransformX(), carrousel->Items[1]->SizeX() + 672.0f);
  // The page in view stands out: its card is larger and white, the others normal and grey.
  EXPECT_FLOAT_EQ(carrousel->Items[0]->_backgroundImage->GetTransform()->GetLocalScale().x, 1.04f);
  EXPECT_FLOAT_EQ(carrousel->Items[0]->_backgroundImage->color.r, 1.0f);
  EXPECT_FLOAT_EQ(carrousel->Items[1]->_backgroundImage->GetTransform()->GetLocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(carrousel->Items[1]->_backgroundImage->color.g, 0.88f);
  EXPECT_EQ(carrousel->Items[2]->_galleryName->text, "Dinosaurs");
  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Next"));
  // The second tap does not wait for the first move to end, and both must count: the row stops at
  // page 2.
  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Next"));
  // Both conditions are needed, as standing still alone would also be true on another page.
  ASSERT_TRUE(host.StepUntil([&] { return !carrousel->isMoving && carrousel->CurrentIndex == 2; }, 3.0f));

  ASSERT_TRUE(host.TapObject(PAGES + "Page2/Card"));
  host.Step();
  EXPECT_TRUE(carrousel->Items[2]->_anim->IsEnabled());  // the tap woke its animation
  EXPECT_FLOAT_EQ(carrousel->Items[2]->_backgroundImage->GetTransform()->GetLocalScale().x, 1.04f);
  // The blocker holds further taps, and the choice already made stands.
  EXPECT_TRUE(host.IsActive("Canvas/ClickBlocker"));
  // Both values are written with the tap, before the scene changes. The index brings the category
  // screen back to its page, and the id tells the gallery what to load.
  EXPECT_EQ(Stored("PaintCurrentGalleryIndex"), 2);
  EXPECT_EQ(Stored("LASTGALLERYTYPE"), static_cast<int>(CategoryIds::Dino));
  EXPECT_EQ(ActiveScene(), CATEGORIES);  // the tap animation plays first
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene() == GALLERY; }, 4.0f));
  Settle();

  ASSERT_NE(GalleryManager::Instance, nullptr);
  EXPECT_EQ(GalleryModule::ForKind("Paint")->idSelected, CategoryIds::Dino);
  // Loading the same asset by name yields the same gallery object, so the comparison below is by
  // identity and not by content.
  auto dino = Resources::Load<GalleryData>("Galleries/DinoGallery");
  ASSERT_NE(dino, nullptr);
  EXPECT_EQ(SlotItem(0, 0)->Data(), dino->Draws.front());
  EXPECT_EQ(Shown(0, 0), dino->PreviewOf(0));

  // Back from the gallery leads to the categories, on the page left from.
  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Back"));
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene() == CATEGORIES; }, 4.0f));
  host.StepSeconds(0.2f);
  // The category scene was built anew, so the earlier pointer must be replaced before it is used.
  carrousel = One<CarrouselGallery>();
  EXPECT_EQ(carrousel->CurrentIndex, 2);
  EXPECT_FLOAT_EQ(carrousel->GetTransform()->GetLocalPosition().x, -carrousel->Items[2]->GetRectTransformX());
}

TEST_F(Gallery, ChoosingAPictureRemembersItsPageAndOpensTheDrawingScreenOnIt) {
  LaunchWith(GALLERY, {{"LASTGALLERYTYPE", static_cast<int>(CategoryIds::Farm)}});
  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Next"));
  auto* carrousel = One<CarrouselDraws>();
  ASSERT_TRUE(host.StepUntil([&] { return !carrousel->isMoving && carrousel->CurrentIndex == 1; }, 3.0f));
  // Page 1, slot 1 is picture 7 of the gallery, counting from 0.
  auto chosen = SlotItem(1, 1)->Data();
  ASSERT_NE(chosen, nullptr);
  ASSERT_TRUE(host.TapObject(Slot(1, 1)));
  // The tap itself goes through, so its result proves nothing. The proof is that the module still
  // holds the first picture.
  ASSERT_TRUE(host.TapObject(Slot(1, 0)));  // too late: the first choice stands
  EXPECT_EQ(Stored("GalleryLastPage"), 1);
  EXPECT_EQ(DrawModule::ForMode("Paint")->Draw, chosen);
  ASSERT_TRUE(host.StepUntil([&] { return ActiveScene() == "PintarDraw"; }, 4.0f));

  // Coming back shows the page the picture was on.
  Reload(GALLERY);
  Settle();
  EXPECT_EQ(One<CarrouselDraws>()->CurrentIndex, 1);
  // Leaving through back forgets it.
  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Back"));
  // Back writes 0 instead of removing the key, since a missing key would read as -100.
  EXPECT_EQ(Stored("GalleryLastPage"), 0);
}

TEST_F(Gallery, TheDecoratingGalleryHandsOverItsPictureWithItsStickerSet) {
  Launch(DECOR);
  // Nine pictures at six to a page need two pages.
  ASSERT_EQ(One<CarrouselDraws>()->Count(), 2);  // nine backgrounds
  ASSERT_TRUE(host.TapObject(Slot(0, 0)));
  // The decorating mode has its own module, which must hold the picture and the stickers as soon
  // as the slot is tapped, before the drawing scene opens.
  auto module = DrawModule::ForMode("Decorar");
  ASSERT_NE(module->Draw, nullptr);
  EXPECT_EQ(module->Draw->Category, CategoryIds::Decoring);
  EXPECT_EQ(module->Draw->Id, "Room");
  EXPECT_NE(module->Stamps, nullptr);
  EXPECT_TRUE(host.StepUntil([&] { return ActiveScene() == "DecorarDraw"; }, 4.0f));
}

// A page number found in the preferences, and the page that must open for it.
struct StoredPageCase {
  int stored;
  int shown;
};

TEST_F(Gallery, StoredGalleryPagesOutsideTheGalleryOpenTheFirstPage) {
  // Sea has eight pictures: pages 0 and 1.
  const StoredPageCase cases[] = {{1, 1}, {2, 0}, {99, 0}, {-1, 0}, {-2147483647, 0}};
  // Starting on the categories means each gallery below is loaded with its case's preferences
  // already written.
  Launch(CATEGORIES);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PreferenceStore::Main().SetInt("LASTGALLERYTYPE", static_cast<int>(CategoryIds::Sea));
    PreferenceStore::Main().SetInt("GalleryLastPage", c.stored);
    Reload(GALLERY);
    auto* carrousel = One<CarrouselDraws>();
    ASSERT_NE(carrousel, nullptr);
    EXPECT_EQ(carrousel->CurrentIndex, c.shown);
    // Page 1 puts the row at -(1088 + 544) = -1632, and page 0 at -544. A number past the end
    // opens page 0 and is not cut back to the last page.
    EXPECT_FLOAT_EQ(carrousel->GetTransform()->GetLocalPosition().x, -(1088.0f * c.shown + 544.0f));
  }
}

TEST_F(Gallery, StoredCategoryPagesAndIdsOutsideTheListFallBackToTheFirst) {
  // With nine categories, 8 is the last page that is kept and 9 the first that falls back to 0.
  const StoredPageCase pages[] = {{8, 8}, {9, 0}, {-5, 0}, {1000, 0}};
  Launch(CATEGORIES);
  for (const auto& c : pages) {
    SCOPED_TRACE(c.stored);
    PreferenceStore::Main().SetInt("PaintCurrentGalleryIndex", c.stored);
    Reload(CATEGORIES);
    auto* carrousel = One<CarrouselGallery>();
    ASSERT_NE(carrousel, nullptr);
    EXPECT_EQ(carrousel->CurrentIndex, c.shown);
    // The page must also count itself as selected, which the carrousel's index alone would not
    // show.
    EXPECT_TRUE(carrousel->Items[static_cast<size_t>(c.shown)]->IsCurrentSelected());
  }
  for (int stored : {-1, 10, 42}) {
    PreferenceStore::Main().SetInt("LASTGALLERYTYPE", stored);
    Reload(GALLERY);
    // An unknown id is replaced before the gallery loads, so the screen opens with Artic's
    // pictures and is not left empty.
    EXPECT_EQ(GalleryModule::ForKind("Paint")->idSelected, CategoryIds::Artic) << stored;
    ASSERT_NE(GalleryManager::Instance, nullptr);
    EXPECT_EQ(GalleryManager::Instance->_totalItems, 2);  // Artic's eight pictures
  }
}

TEST_F(Gallery, AMissingGalleryLogsAndLeavesAnEmptyScreenThatStillGoesBack) {
  // The folder exists but holds no gallery file, so the load comes back with nothing.
  GalleryFolder("Empty");
  Launch(GALLERY);
  EXPECT_TRUE(host.Logged("Gallery null "));
  auto* carrousel = One<CarrouselDraws>();
  ASSERT_NE(carrousel, nullptr);
  // The carrousel is still there with no pages, and with nowhere to go both arrows are hidden.
  EXPECT_EQ(carrousel->Count(), 0);
  EXPECT_FALSE(host.IsActive("Canvas/SafeArea/Previous"));
  EXPECT_FALSE(host.IsActive("Canvas/SafeArea/Next"));
  host.Drag({1000, 400}, {300, 400}, 0.3f);  // a swipe over nothing does nothing
  host.Step(2);
  ASSERT_TRUE(host.TapObject("Canvas/SafeArea/Back"));
  EXPECT_TRUE(host.StepUntil([&] { return ActiveScene() == CATEGORIES; }, 4.0f));
}
