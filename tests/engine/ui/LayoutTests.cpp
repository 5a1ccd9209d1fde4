/*
 * Checks how the layout groups, the grid and the content size fitter turn size wishes into child
 * rects. The fixture builds a 500 by 100 panel, each test adds a layout component and children to
 * it, and Placed reads the result back in coordinates that run right and down. Some tests call
 * LayoutRebuilder after each change, so only that call moves the children. Others register
 * UI::Update and step the World, which also checks that changes are picked up on their own.
 * Expected values are mostly worked out from padding, spacing and preferred sizes.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using engine::test::RT;

namespace {

// The members are initialised before the constructor body runs, so a World already exists when the
// body creates the panel. No UI system is registered here: a test that wants layout through
// world.Step has to add UI::Update itself.
class Layout : public ::testing::Test {
protected:
  Layout() {
    panel = RT(UI::CreateObject("Panel"));
    panel->SetPivot({0, 1});  // local x grows right from 0, y down from 0: positions read like the layout
    panel->SetSizeDelta({500, 100});
  }
  // Every child gets its size wishes from a LayoutElement, so expected positions follow from prefW
  // and prefH without any font or image being involved.
  RectTransform* Child(const std::string& name, float prefW, float prefH, float flexW = -1) {
    RectTransform* rt = RT(UI::CreateObject(name, panel));
    auto* le = rt->GetGameObject()->AddComponent<LayoutElement>();
    le->preferredWidth = prefW;
    le->preferredHeight = prefH;
    le->flexibleWidth = flexW;
    return rt;
  }
  // The child's rect in the panel's local space: left, top (y down), width, height.
  static Rect Placed(const RectTransform* c) {
    // Corner 0 is lower left, 1 upper left and 2 upper right. World corners can stand in for panel
    // space only because the panel has no parent and its upper left pivot sits at the origin.
    // World y grows upwards, hence the negated top edge.
    Vector3 k[4];
    c->GetWorldCorners(k);
    return {k[0].x, -k[1].y, k[2].x - k[0].x, k[1].y - k[0].y};
  }
  World world;
  RectTransform* panel = nullptr;
};

}  // namespace

TEST_F(Layout, HorizontalGroupSpacesPadsAndExpands) {
  auto* g = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  // B starts at 130: left padding 10, A's 100 and the spacing of 20.
  g->padding = {10, 10, 5, 5};
  g->spacing = 20;
  RectTransform* a = Child("A", 100, 40);
  RectTransform* b = Child("B", 50, 40);
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(Placed(a), Rect(10, 5, 100, 40));
  EXPECT_EQ(Placed(b), Rect(130, 5, 50, 40));
  EXPECT_FLOAT_EQ(g->GetPreferredWidth(), 10 + 100 + 20 + 50 + 10);

  // Spare room is shared by flexible (here: force-expanded) children.
  g->childForceExpandWidth = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // 190 is the preferred width, padding and spacing included. The 310 left over is split evenly,
  // so A becomes 255 wide and B starts at 285.
  float spare = 500 - 190;
  EXPECT_NEAR(Placed(a).width, 100 + spare / 2, 1e-3f);
  EXPECT_NEAR(Placed(b).x, 10 + 100 + spare / 2 + 20, 1e-3f);

  // Not controlling sizes: children keep theirs and are only placed; alignment centres the row.
  g->childControlWidth = g->childControlHeight = false;
  g->childForceExpandWidth = false;
  g->childAlignment = TextAnchor::MiddleCenter;
  a->SetSizeDelta({60, 30});
  b->SetSizeDelta({40, 30});
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(Placed(a).width, 60);
  // The row is 60 + 20 + 40 = 120 wide, so it starts at 190. The padding can be left out of the
  // sum because it is equal on opposite sides.
  EXPECT_NEAR(Placed(a).x, (500 - 120) / 2.0f, 1e-3f);
  EXPECT_NEAR(Placed(a).y, (100 - 30) / 2.0f, 1e-3f);

  // Only the order is checked: B now comes before A although the sibling order is unchanged.
  g->reverseArrangement = true;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_LT(Placed(b).x, Placed(a).x);
}

TEST_F(Layout, VerticalGroupUsesTextPreferredHeights) {
  // Text needs a font to measure itself, so the temporary assets must exist before the rebuild and
  // live as long as the test body.
  test::TempAssets assets;
  panel->SetSizeDelta({200, 400});
  auto* g = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
  // Without this the spare part of the 400 high panel would be shared out, and Row would not keep
  // its 30.
  g->childForceExpandHeight = false;
  g->spacing = 4;
  RectTransform* title = RT(UI::CreateObject("Title", panel));
  Text* t = title->GetGameObject()->AddComponent<Text>();
  t->fontSize = 20;
  t->text = "A title long enough to wrap onto a second line here";
  RectTransform* row = Child("Row", 0, 30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(Placed(title).width, 200);  // controlled and expanded across
  EXPECT_GT(Placed(title).height, 40);  // two lines of a 20-unit font
  EXPECT_NEAR(Placed(row).y, Placed(title).height + 4, 1e-3f);
  EXPECT_EQ(Placed(row).height, 30);
}

TEST_F(Layout, GridFillsFromTheStartCornerWithFixedColumns) {
  auto* g = panel->GetGameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 40};
  g->spacing = {10, 5};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 2;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(RT(UI::CreateObject("C" + std::to_string(i), panel)));
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(Placed(cells[0]), Rect(0, 0, 100, 40));
  EXPECT_EQ(Placed(cells[1]), Rect(110, 0, 100, 40));
  // Five cells in two columns make three rows. Cell 4 opens the third, at 2 * (40 + 5) = 90, and
  // runs to 130, past the bottom of the 100 high panel: the grid does not shrink cells to fit.
  EXPECT_EQ(Placed(cells[4]), Rect(0, 90, 100, 40));
  EXPECT_FLOAT_EQ(g->GetPreferredHeight(), 3 * 40 + 2 * 5);

  // The corner decides which end is filled first, the alignment where the 210 wide block sits.
  // With both at the right, cell 0 lands at 400 and cell 1 to its left at 290.
  g->startCorner = GridLayoutGroup::Corner::UpperRight;
  g->childAlignment = TextAnchor::UpperRight;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(Placed(cells[0]), Rect(500 - 100, 0, 100, 40));
  EXPECT_EQ(Placed(cells[1]), Rect(500 - 210, 0, 100, 40));

  g->startCorner = GridLayoutGroup::Corner::UpperLeft;
  g->childAlignment = TextAnchor::UpperLeft;
  g->startAxis = GridLayoutGroup::Axis::Vertical;
  // constraintCount is still 2 but now counts rows. Cells run down first, so cell 1 is below cell
  // 0 at y 45 and cell 2 starts the second column at x 110.
  g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  EXPECT_EQ(Placed(cells[1]), Rect(0, 45, 100, 40));
  EXPECT_EQ(Placed(cells[2]), Rect(110, 0, 100, 40));
}

TEST_F(Layout, RerunsOnlyWhenItsInputsChange) {
  world.AddSystem(Phase::PostLate, [] { UI::Update(); });
  auto* g = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  g->childForceExpandWidth = false;
  RectTransform* a = Child("A", 100, 40);
  RectTransform* b = Child("B", 100, 40);
  world.Step(0.016f);
  EXPECT_EQ(Placed(b).x, 100);
  // A child moved by hand (a tween) stays put while nothing the layout reads changes...
  b->SetAnchoredPosition(b->GetAnchoredPosition() + Vector2(0, -30));
  world.Step(0.016f);
  EXPECT_EQ(Placed(b).y, 30);
  // ...and the row is laid out again when a child goes away or a size wish changes.
  a->GetGameObject()->SetActive(false);
  world.Step(0.016f);
  EXPECT_EQ(Placed(b).x, 0);
  // The new pass also undoes the move by hand, as the group places B on both axes.
  EXPECT_EQ(Placed(b).y, 0);
  b->GetGameObject()->GetComponent<LayoutElement>()->preferredWidth = 150;
  world.Step(0.016f);
  EXPECT_EQ(Placed(b).width, 150);
  auto* ignored = Child("Ignored", 100, 40);
  // Set before the next step, so the group never gets to place this child and its x of 321
  // survives.
  ignored->GetGameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
  ignored->SetAnchoredPosition({321, 0});
  world.Step(0.016f);
  EXPECT_EQ(ignored->GetAnchoredPosition().x, 321);
}

TEST_F(Layout, ContentSizeFitterWrapsItsText) {
  test::TempAssets assets;
  world.AddSystem(Phase::PostLate, [] { UI::Update(); });
  RectTransform* label = RT(UI::CreateObject("Label", panel));
  Text* t = label->GetGameObject()->AddComponent<Text>();
  t->fontSize = 20;
  t->text = "Hi";
  // The panel has no layout group here, so the label's size comes from its own fitter alone.
  auto* fit = label->GetGameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  world.Step(0.016f);
  float shortWidth = label->GetSize().x;
  // Loose bounds keep the test independent of exact glyph widths.
  EXPECT_GT(shortWidth, 10);
  EXPECT_LT(shortWidth, 40);
  // Changing the text is enough: the next step refits the label with no explicit rebuild.
  t->text = "Hello there";
  world.Step(0.016f);
  EXPECT_GT(label->GetSize().x, shortWidth * 2);
  EXPECT_NEAR(label->GetSize().x, t->GetPreferredWidth(), 1e-3f);
}

TEST_F(Layout, LayoutElementPriorityAndMinSizes) {
  auto* g = panel->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
  g->childForceExpandWidth = false;
  panel->SetSizeDelta({100, 50});
  RectTransform* a = Child("A", 100, 40);
  RectTransform* b = Child("B", 100, 40);
  a->GetGameObject()->GetComponent<LayoutElement>()->minWidth = 20;
  b->GetGameObject()->GetComponent<LayoutElement>()->minWidth = 60;
  // Preferred 200 does not fit in 100: children shrink from preferred towards min alike.
  LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
  // The minimums add up to 80 and the preferred widths to 200, so t = 20 / 120, one sixth. A gets
  // about 33.3 and B about 66.7, which together fill the 100 exactly.
  float t = (100.0f - 80.0f) / (200.0f - 80.0f);
  EXPECT_NEAR(Placed(a).width, 20 + (100 - 20) * t, 1e-3f);
  EXPECT_NEAR(Placed(b).width, 60 + (100 - 60) * t, 1e-3f);
}
