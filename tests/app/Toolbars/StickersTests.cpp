/*
 * Places, resizes, drags, erases and undoes stickers on the drawing page by sending taps at window
 * points. Most tests use the Sandbox/Stickers scene, while the last opens the colour-tool scene to
 * check that stickers ignore touches there. Place taps the page and hands back the newest
 * sticker's handle, and the tests then compare that handle with the history. The history's order,
 * the stickers' sorting order and the history pointer have to agree after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/ArtGames/Draw/DrawModuleInstance.h"
#include "Games/ArtGames/Draw/StampsSprites.h"
#include "Games/ArtGames/Toolbars/ToolUI.h"
#include "Games/ArtGames/Toolbars/ToolsBar.h"
#include "ToolbarsTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;
using toolbarstest::BarsScene;

namespace {

// Three places on the page, window pixels (origin top-left) at 1280 x 720.
const Vector2 SPOTS[] = {{420, 260}, {640, 330}, {820, 220}};

// Fixture for the scene whose one strip holds stickers, so a tap on the page places one without
// choosing a tool first.
class Stickers : public BarsScene {
protected:
  void SetUp() override { Open("Sandbox/Stickers"); }
  // Returns the handle of the last sticker in history order, which is the new one when the tap
  // worked. The count check is not fatal: if nothing was placed, the test is marked failed and the
  // result is an earlier handle, or null when the page has none.
  StampHandler* Place(Vector2 at) {
    const size_t before = Stamps().size();
    TapAt(at);
    auto stamps = Stamps();
    EXPECT_EQ(stamps.size(), before + 1);
    return stamps.empty() ? nullptr : stamps.back()->GetStampHandler();
  }
  // A failed ASSERT here leaves only this helper; the calling test carries on, marked as failed.
  void Eraser() {
    ASSERT_TRUE(host->TapObject("Canvas/SideContainer/Slide/Eraser"));
    host->Step();
  }
};

}  // namespace

TEST_F(Stickers, TheStickerStripHoldsTheSetAndPicksItsFirstSticker) {
  auto set = DrawModuleInstance::Instance->Stamps();
  ASSERT_NE(set, nullptr);
  ASSERT_GE(set->_sprites.size(), 12u);
  ASSERT_EQ(ui->ToolBars().size(), 1u);
  ToolsBar* bar = ui->ToolBars()[0].Get();
  EXPECT_EQ(bar->Type(), EnumTools::Sticker);
  // Fatal, since the loop indexes the buttons by sticker number.
  ASSERT_EQ(bar->ToolButtons().size(), set->_sprites.size());
  for (size_t i = 0; i < set->_sprites.size(); ++i) {
    EXPECT_NE(set->_sprites[i], nullptr);
    EXPECT_EQ(bar->ToolButtons()[i]->_imageWithLines->sprite, set->_sprites[i]);
  }
  EXPECT_EQ(bar->SelectedIndex(), 0);
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Sticker);
  EXPECT_TRUE(ui->ToolSelectors().empty());

  // Choosing another sticker on the strip is what the next tap places.
  ASSERT_TRUE(host->TapObject("Canvas/StripContainer/Slide/View/ToolsBar_Sticker/ToolUI_4"));
  host->Step();
  // ToolUI_4 is the fifth button; the index counts from zero.
  EXPECT_EQ(Tool::IndexCurrentStamp, 4);
  StampHandler* h = Place(SPOTS[1]);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->_stampImage->sprite, set->_sprites[4]);
}

TEST_F(Stickers, ATapOnThePagePlacesAStickerUnderTheFinger) {
  // Drops the start-up lines so the order check sees only what this tap logs.
  host->ClearLog();
  StampHandler* h = Place(SPOTS[0]);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(host->LoggedInOrder({"Start to Stamp", "Stamp"}));
  EXPECT_EQ(h->GetGameObject()->GetName(), "StampHandler");
  EXPECT_EQ(Stamps()[0]->GetGameObject()->GetName(), "Stamp");
  EXPECT_EQ(h->CurrentSizeIndex(), 0);
  EXPECT_FLOAT_EQ(static_cast<RectTransform*>(h->GetTransform())->GetSizeDelta().x, 90.0f);
  const Vector2 p = WindowPointOf(h);
  // WindowPointOf flips y to match SPOTS: in a window 720 high, a screen y of 460 becomes 260.
  EXPECT_NEAR(p.x, SPOTS[0].x, 1.5f);
  EXPECT_NEAR(p.y, SPOTS[0].y, 1.5f);
  // The pointer is the index of the latest applied entry, so a single sticker gives 0.
  EXPECT_EQ(history->Pointer(), 0);
  EXPECT_EQ(Stamps()[0]->sortingOrder, 0);
  // A second sticker goes on top, with the next index.
  StampHandler* second = Place(SPOTS[1]);
  EXPECT_EQ(Stamps()[1]->sortingOrder, 1);
  // A later sibling is drawn over an earlier one, so the hierarchy has to agree with the sorting
  // order.
  EXPECT_GT(second->GetTransform()->GetSiblingIndex(), h->GetTransform()->GetSiblingIndex());
}

TEST_F(Stickers, TappingCyclesTheSizesAndReleasingADragDoesNot) {
  StampHandler* h = Place(SPOTS[1]);
  ASSERT_NE(h, nullptr);
  // A new sticker is 90 wide, so the first tap gives 128. The fourth wraps round to 90 and the
  // fifth shows that the cycle starts again.
  const float cycle[] = {128, 160, 212, 90, 128};
  for (float size : cycle) {
    TapAt(WindowPointOf(h));
    EXPECT_FLOAT_EQ(h->CurrentSize(), size);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(h->GetTransform())->GetSizeDelta().x, size);
  }
  EXPECT_EQ(Stamps().size(), 1u);  // a tap on a sticker places none

  const Vector2 from = WindowPointOf(h);
  host->Drag(from, {from.x + 150, from.y + 60}, 0.3f);
  host->Step(2);
  const Vector2 to = WindowPointOf(h);
  EXPECT_NEAR(to.x, from.x + 150, 3.0f);  // the sticker followed the finger
  EXPECT_NEAR(to.y, from.y + 60, 3.0f);
  // Had the release counted as a tap, the size would now be 160.
  EXPECT_FLOAT_EQ(h->CurrentSize(), 128.0f);
  EXPECT_FALSE(h->dragging);
  TapAt(to);  // the next tap resizes again
  EXPECT_FLOAT_EQ(h->CurrentSize(), 160.0f);
  EXPECT_EQ(Stamps().size(), 1u);
}

TEST_F(Stickers, ErasingTheFirstOfThreeLeavesTheOthersErasable) {
  // Ref turns false once its object is destroyed, so a handle can still be tested after erasing; a
  // raw pointer could not.
  std::vector<Ref<StampHandler>> handles;
  for (Vector2 spot : SPOTS) handles.emplace_back(Place(spot));
  Eraser();
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Borrador);
  for (size_t k = 0; k < handles.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(handles[k]);
    TapAt(WindowPointOf(handles[k].Get()));
    EXPECT_FALSE(handles[k]);  // destroyed with its anchor
    auto left = Stamps();
    // Stickers go in the order they were placed: with k at 0, two are left and left[0] must be
    // handles[1].
    ASSERT_EQ(left.size(), handles.size() - k - 1);
    for (size_t i = 0; i < left.size(); ++i) {
      EXPECT_EQ(left[i]->sortingOrder, static_cast<int>(i));  // renumbered to their entries
      EXPECT_EQ(left[i]->GetStampHandler(), handles[k + 1 + i].Get());
    }
    // Two left give a pointer of 1, and an emptied history gives -1.
    EXPECT_EQ(history->Pointer(), static_cast<int>(left.size()) - 1);
  }
  EXPECT_TRUE(history->pool.empty());
}

TEST_F(Stickers, UndoHidesTheStickerAndANewOneDiscardsIt) {
  Ref<StampHandler> h = Place(SPOTS[0]);
  history->UnDo();
  host->Step();
  // Undo only deactivates the sticker. The object lives on until a new sticker replaces the undone
  // entry, which is when the Ref below turns false.
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->GetGameObject()->IsActiveInHierarchy());
  TapAt(SPOTS[2]);
  EXPECT_FALSE(h);
  EXPECT_EQ(Stamps().size(), 1u);
}

namespace {
// Fixture for the scene with the three colour strips.
class StickersWithColours : public BarsScene {
protected:
  void SetUp() override { Open("Sandbox/Toolbars"); }
};
}  // namespace

TEST_F(StickersWithColours, WithAColourToolStickersIgnoreTouches) {
  // This scene has no sticker strip, so the sticker is chosen directly through the controller.
  ui->SelectStamp(0);
  host->Step();
  TapAt({640, 330});
  ASSERT_EQ(Stamps().size(), 1u);
  StampHandler* h = Stamps()[0]->GetStampHandler();
  ASSERT_TRUE(host->TapObject("Canvas/StripContainer/Slide/View/ToolsBar_Crayon/ToolUI_2"));
  host->Step();
  ASSERT_EQ(Tool::CurrentToolType, EnumTools::Crayon);
  // Choosing and placing may already have logged lines, so the log is emptied before the tap under
  // test.
  host->ClearLog();
  TapAt(WindowPointOf(h));
  EXPECT_FALSE(host->Logged("Stamp clicked"));
  EXPECT_FLOAT_EQ(h->CurrentSize(), 90.0f);
  // The tap went through to the page: a crayon dot recorded after the sticker.
  EXPECT_EQ(history->pool.size(), 2u);
  // Stamps skips history entries that have no Stamp component, so the dot raises the pool's size
  // but not this count.
  EXPECT_EQ(Stamps().size(), 1u);
}
