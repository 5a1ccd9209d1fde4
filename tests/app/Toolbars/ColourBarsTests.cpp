/*
 * Opens the Sandbox/Toolbars scene in a test host and works its colour strips, tool selectors,
 * eraser, arrows and stickers panel, mostly by tapping objects found by path. A new host is
 * started for each test, and results are read from ui for what looks chosen, manager for the
 * current tool and history for what was drawn. The usual order is to inject input, step the host
 * so the scene can react, then compare these views with each other. The current tool type and
 * sticker index are also read from static members of Tool.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Core/Interactables/ToggleButton.h"
#include "Games/ArtGames/Stamps/StampsPanel.h"
#include "Games/ArtGames/Toolbars/ToolBarSlider.h"
#include "Games/ArtGames/Toolbars/ToolSelector.h"
#include "Games/ArtGames/Toolbars/ToolUI.h"
#include "Games/ArtGames/Toolbars/ToolsBar.h"
#include "Games/ArtGames/Toolbars/ToolsColors.h"
#include "Games/ArtGames/Toolbars/ToolsContainer.h"
#include "ToolbarsTestSupport.h"
#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Merrowind;
using namespace Merrowind::ArtGames;
using namespace engine;
using toolbarstest::BarsScene;

namespace {

const std::string STRIPS = "Canvas/StripContainer/Slide/View/";
const std::string SELECTORS = "Canvas/SideContainer/Slide/Selectors/";

// ButtonPath("Crayon", 3) gives Canvas/StripContainer/Slide/View/ToolsBar_Crayon/ToolUI_3. Indices
// count from zero, so that is the fourth colour.
std::string ButtonPath(const char* strip, int i) { return STRIPS + "ToolsBar_" + strip + "/ToolUI_" + std::to_string(i); }
std::string Selector(int i) { return SELECTORS + "ToolSelector_" + std::to_string(i); }

// The cast is unchecked, so pass only components whose transform is a RectTransform.
float AnchoredX(const Component* c) { return static_cast<RectTransform*>(c->GetTransform())->GetAnchoredPosition().x; }
float AnchoredY(const Component* c) { return static_cast<RectTransform*>(c->GetTransform())->GetAnchoredPosition().y; }

class ColourBars : public BarsScene {
protected:
  // A fatal failure inside Open counts against SetUp, and GoogleTest then skips the test body. The
  // bodies can therefore use ui and manager without a null check.
  void SetUp() override { Open("Sandbox/Toolbars"); }
  // at() throws on an index past the palette, which fails the test instead of reading out of
  // bounds.
  Color Palette(int i) const { return ToolsColors::LoadDefault()->_colors.at(static_cast<size_t>(i)); }
  ToolsBar* Bar(int i) const { return ui->ToolBars().at(static_cast<size_t>(i)).Get(); }
};

}  // namespace

TEST_F(ColourBars, BuildsOneStripPerToolWithThePaletteAndStartsOnTheFirstColour) {
  const auto palette = ToolsColors::LoadDefault()->_colors;
  // Later tests tap buttons as far along as index 6 and need a strip wide enough to page.
  ASSERT_GE(palette.size(), 12u);
  // These two sizes are fatal checks because the loop below indexes strips and selectors 0 to 2.
  ASSERT_EQ(ui->ToolBars().size(), 3u);
  ASSERT_EQ(ui->ToolSelectors().size(), 3u);
  EXPECT_EQ(ui->ToolsContainers().size(), 2u);
  // Strip order matters beyond this test: the same positions number the selectors, and
  // ChangeToNextToolBar walks through them in this order.
  const EnumTools kinds[] = {EnumTools::Crayon, EnumTools::Lapiz, EnumTools::Pincel};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    ToolsBar* bar = Bar(s);
    EXPECT_EQ(bar->Type(), kinds[s]);
    EXPECT_EQ(bar->GetGameObject()->IsActiveSelf(), s == 0);  // only the chosen strip shows
    // Checked before the colours, which index both lists by the same i.
    ASSERT_EQ(bar->ToolButtons().size(), palette.size());
    for (size_t i = 0; i < palette.size(); ++i) EXPECT_EQ(bar->ToolButtons()[i]->Color(), palette[i]);
    // The selectors take the first colour; only the first is out.
    EXPECT_EQ(ui->ToolSelectors()[s]->Color(), palette[0]);
    // An x of 0 is the chosen selector's place; the others rest 65 units to the side.
    EXPECT_FLOAT_EQ(AnchoredX(ui->ToolSelectors()[s].Get()), s == 0 ? 0.0f : 65.0f);
  }
  // Buttons are laid left to right, the chosen one raised.
  const auto& buttons = Bar(0)->ToolButtons();
  EXPECT_LT(AnchoredX(buttons[0].Get()), AnchoredX(buttons[1].Get()));
  EXPECT_FLOAT_EQ(AnchoredY(buttons[0].Get()), 0.0f);
  // A button that is not chosen sits 25 units lower than the chosen one.
  EXPECT_FLOAT_EQ(AnchoredY(buttons[1].Get()), -25.0f);
  ASSERT_NE(manager->CurrentTool(), nullptr);
  EXPECT_EQ(manager->CurrentTool()->Type, EnumTools::Crayon);
  EXPECT_EQ(manager->CurrentTool()->GetColor(), palette[0]);
  EXPECT_FALSE(ui->EraserPressed());
}

// What carries over between tools is the index in the palette, so the fourth colour picked with
// one tool is still the fourth with the next.
TEST_F(ColourBars, AnotherToolKeepsThePalettePosition) {
  ASSERT_TRUE(host->TapObject(ButtonPath("Crayon", 3)));
  host->Step();
  ASSERT_TRUE(host->TapObject(Selector(1)));  // the pencil
  host->Step();
  EXPECT_FALSE(Bar(0)->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(Bar(1)->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(manager->CurrentTool()->Type, EnumTools::Lapiz);
  EXPECT_EQ(manager->CurrentTool()->GetColor(), Palette(3));
  // Each strip reports its own selected index, so the newly shown one has to have taken over the 3
  // tapped on strip 0.
  EXPECT_EQ(Bar(1)->SelectedIndex(), 3);
  EXPECT_FLOAT_EQ(AnchoredY(Bar(1)->ToolButtons()[3].Get()), 0.0f);
  EXPECT_FLOAT_EQ(AnchoredX(ui->ToolSelectors()[1].Get()), 0.0f);
  EXPECT_FLOAT_EQ(AnchoredX(ui->ToolSelectors()[0].Get()), 65.0f);
  for (const auto& s : ui->ToolSelectors()) EXPECT_EQ(s->Color(), Palette(3));

  // The change-tool step goes round the strips, still on the fourth colour.
  ui->ChangeToNextToolBar();
  // From strip 1 the step goes to 2, and the next call wraps round to 0.
  EXPECT_EQ(manager->CurrentTool()->Type, EnumTools::Pincel);
  ui->ChangeToNextToolBar();
  EXPECT_EQ(manager->CurrentTool()->Type, EnumTools::Crayon);
  EXPECT_EQ(manager->CurrentTool()->GetColor(), Palette(3));
  EXPECT_EQ(ui->IndexToolBarSelected(), 0);
  EXPECT_EQ(Bar(0)->SelectedIndex(), 3);
}

TEST_F(ColourBars, TheEraserShowsPressedOnlyWhileItIsCurrent) {
  // One way of leaving the eraser, with the tool expected to be current afterwards.
  struct Release {
    const char* name;
    std::function<void()> act;
    EnumTools then;
  };
  // The order of the entries matters, since all of them run in one scene. The selector tap leaves
  // strip 2 current, so the next-strip step after it wraps to strip 0 and expects the crayon. The
  // colour tap comes first, while the crayon strip is still the one showing.
  const Release releases[] = {
      {"a colour", [this] { EXPECT_TRUE(host->TapObject(ButtonPath("Crayon", 5))); }, EnumTools::Crayon},
      {"a selector", [this] { EXPECT_TRUE(host->TapObject(Selector(2))); }, EnumTools::Pincel},
      {"the next strip", [this] { ui->ChangeToNextToolBar(); }, EnumTools::Crayon},  // after the brush
      {"a sticker", [this] { ui->SelectStamp(1); }, EnumTools::Sticker},
  };
  for (const Release& r : releases) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(host->TapObject("Canvas/SideContainer/Slide/Eraser"));
    host->Step();
    EXPECT_TRUE(ui->EraserPressed());
    EXPECT_EQ(manager->CurrentTool()->Type, EnumTools::Borrador);
    // Nothing else looks chosen meanwhile.
    EXPECT_EQ(ui->CurrentToolBar()->SelectedIndex(), -1);
    for (const auto& s : ui->ToolSelectors()) EXPECT_FALSE(s->IsSelected());
    r.act();
    host->Step();
    EXPECT_FALSE(ui->EraserPressed());
    EXPECT_EQ(manager->CurrentTool()->Type, r.then);
  }
}

TEST_F(ColourBars, AStripAtItsFirstPageOnlyBouncesWhenPagedBack) {
  ToolBarSlider* slider = Bar(0)->Slider();
  ASSERT_NE(slider, nullptr);
  // Positions run from 0 at the first page down to a negative LastPos at the end, because the
  // content moves left as the strip is paged forward.
  ASSERT_LT(slider->LastPos(), 0.0f);  // the palette is wider than the view
  ASSERT_TRUE(host->TapObject("Canvas/StripContainer/Slide/Previous"));
  float furthest = 0.0f;
  // The condition doubles as a sampler: it keeps the largest x seen while stepping, as the
  // overshoot is gone once the slider stops.
  host->StepUntil([&] {
    furthest = std::max(furthest, AnchoredX(slider));
    return !slider->IsMoving();
  });
  // With a LastPos of -400, for instance, the peak would be near 40. The tolerance of one unit
  // allows for a peak that falls between two frames.
  EXPECT_NEAR(furthest, -slider->LastPos() / 10.0f, 1.0f);  // out a tenth of the strip's travel
  EXPECT_FLOAT_EQ(AnchoredX(slider), 0.0f);                 // and exactly back
}

TEST_F(ColourBars, ArrowsAndLongDragsPageTheStripWithinItsEnds) {
  ToolBarSlider* slider = Bar(0)->Slider();
  ASSERT_TRUE(host->TapObject("Canvas/StripContainer/Slide/Next"));
  host->StepUntil([&] { return !slider->IsMoving(); });
  EXPECT_FLOAT_EQ(AnchoredX(slider), slider->LastPos());  // one page, clamped at the end
  ASSERT_TRUE(host->TapObject("Canvas/StripContainer/Slide/Next"));  // at the end: only the bounce
  host->StepUntil([&] { return !slider->IsMoving(); });
  EXPECT_FLOAT_EQ(AnchoredX(slider), slider->LastPos());

  // A short drag does not page; a long one to the right goes back to the first page.
  const Vector2 at = *host->ScreenPointOf(ButtonPath("Crayon", 6));
  // 25 pixels must stay below the paging distance, and the 160 of the second drag must exceed it.
  host->Drag(at, {at.x + 25, at.y}, 0.2f);
  host->Step(3);
  EXPECT_FALSE(slider->IsMoving());
  EXPECT_FLOAT_EQ(AnchoredX(slider), slider->LastPos());
  host->Drag(at, {at.x + 160, at.y}, 0.3f);
  // The position is tested along with IsMoving, so a slider that has not yet started to move
  // cannot end the wait early. The wait is limited to three seconds.
  host->StepUntil([&] { return AnchoredX(slider) == 0.0f && !slider->IsMoving(); }, 3.0f);
  EXPECT_FLOAT_EQ(AnchoredX(slider), 0.0f);
  // A strip shown again starts at its first page.
  ui->ChangeToolbarToIndex(1);
  // Strip 1 is moved off its first page before being hidden; otherwise the final check would hold
  // without any reset.
  ASSERT_TRUE(host->TapObject("Canvas/StripContainer/Slide/Next"));
  host->StepUntil([&] { return !Bar(1)->Slider()->IsMoving(); });
  ui->ChangeToolbarToIndex(0);
  ui->ChangeToolbarToIndex(1);
  host->Step();
  EXPECT_FLOAT_EQ(AnchoredX(Bar(1)->Slider()), 0.0f);
}

TEST_F(ColourBars, TheBarsSlideAwayWhileAFingerDrawsAndComeBackWhenItLifts) {
  Application& app = host->App();
  app.InjectPointer(Application::PointerAction::Press, 500, 300);
  host->Step();
  for (int i = 1; i <= 6; ++i) {
    // Six moves of 20 pixels take the finger from x 500 to 620, where it is later released.
    app.InjectPointer(Application::PointerAction::Move, 500.0f + 20 * i, 300);
    host->Step();
  }
  for (const auto& c : ui->ToolsContainers()) EXPECT_FALSE(c->IsShow());
  // IsShow changes as soon as the stroke is under way, but the slide itself takes time, so
  // positions are read only after this wait.
  host->StepSeconds(0.4f);
  // The strip's content is out of sight below the screen.
  EXPECT_GT(host->ScreenPointOf(ButtonPath("Crayon", 0))->y, 720.0f);
  app.InjectPointer(Application::PointerAction::Release, 620, 300);
  host->Step();
  for (const auto& c : ui->ToolsContainers()) EXPECT_TRUE(c->IsShow());
  host->StepSeconds(0.4f);
  EXPECT_LT(host->ScreenPointOf(ButtonPath("Crayon", 0))->y, 720.0f);
  EXPECT_EQ(history->pool.size(), 1u);  // and the stroke was drawn
}

TEST_F(ColourBars, TheStickersPanelPicksAStickerAndClosesReportingTheAdMoment) {
  ASSERT_TRUE(host->TapObject("Canvas/Stickers"));
  host->StepSeconds(0.4f);
  ASSERT_TRUE(host->IsActive("Canvas/StampsPanel"));
  auto* panel = host->Find("Canvas/StampsPanel")->GetComponent<StampsPanel>();
  ASSERT_EQ(panel->StampButtons().size(), 16u);
  // The number in the object's name is the sticker's index, which IndexCurrentStamp must report
  // below.
  ASSERT_TRUE(host->TapObject("Canvas/StampsPanel/Card/Grid/Stamp_2"));
  host->StepSeconds(0.5f);
  EXPECT_FALSE(host->IsActive("Canvas/StampsPanel"));
  EXPECT_EQ(Tool::CurrentToolType, EnumTools::Sticker);
  EXPECT_EQ(Tool::IndexCurrentStamp, 2);
  EXPECT_EQ(ui->CurrentToolBar()->SelectedIndex(), -1);  // no colour looks chosen
  for (const auto& s : ui->ToolSelectors()) EXPECT_FALSE(s->IsSelected());
  EXPECT_TRUE(LoggedPart("Ad SelectStamp frequency"));  // the moment reached the advertising service
  // The chosen sticker is what a tap on the page places.
  host->Tap(500, 300);
  host->Step(2);
  auto stamps = Stamps();
  // Fatal, because stamps[0] is read next.
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(stamps[0]->GetStampHandler()->_stampImage->sprite, manager->CurrentStampSprite());
  // Without this check, two null sprites would satisfy the comparison above.
  EXPECT_NE(manager->CurrentStampSprite(), nullptr);
}
