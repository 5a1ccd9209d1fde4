/*
 * Checks the undo history on its own, with plain objects in place of drawn strokes and no input or
 * app. Objects enter through the contents, which give each one a sorting order, while the history
 * keeps them in a pool with a pointer to the last entry in effect. Entries beyond the pointer are
 * undone: hidden, but alive until a new entry or a deletion discards them. Destruction takes
 * effect at the end of a frame, so the tests step the world before they check that an object is
 * gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Games/ArtGames/Draw/DrawingContents.h"
#include "Games/ArtGames/Draw/History.h"
#include "Games/ArtGames/Draw/IHistoryNumbered.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

using namespace Merrowind::ArtGames;
using engine::GameObject;
using engine::Ref;

namespace {

class Numbered : public engine::Component, public IHistoryNumbered {
public:
  // The start value is neither a valid index nor the -1 of an empty history, so an entry that was
  // never numbered stands out.
  int index = -100;
  void SetHistoryIndex(int i) override { index = i; }
};

class HistoryTest : public ::testing::Test {
protected:
  HistoryTest() {
    GameObject* go = GameObject::Create("DrawingContents");
    go->AddComponent<History>();
    contents = go->AddComponent<DrawingContents>();
    history = contents->GetHistory();
  }
  /// A stroke-like object recorded in the history.
  Ref<GameObject> Add(bool numbered = false) {
    GameObject* go = GameObject::Create("Item");
    go->AddComponent<engine::LineRenderer>();
    if (numbered) go->AddComponent<Numbered>();
    contents->AddObjectToHistory(go->GetTransform());
    return go;
  }
  // Destroyed objects go away in this step; until then a Ref to one may still test true.
  void EndFrame() { world.Step(1.0f / 60.0f); }

  // Members are built before the constructor body runs, so a world exists by the time the objects
  // are created.
  engine::World world;
  DrawingContents* contents = nullptr;
  History* history = nullptr;
};

}  // namespace

TEST_F(HistoryTest, EachNewEntryTakesTheNextSortingOrder) {
  Add();
  Add();
  ASSERT_EQ(history->pool.size(), 2u);
  EXPECT_EQ(history->pool[0].sortingOrder, 1);
  EXPECT_EQ(history->pool[1].sortingOrder, 2);
  EXPECT_EQ(history->Pointer(), 1);
  // The counter goes up first and the new value is returned: 2 becomes 3.
  EXPECT_EQ(contents->IncreaseSortingOrder(), 3);
}

TEST_F(HistoryTest, UndoWithNothingDoesNothing) {
  history->UnDo();
  EXPECT_EQ(history->Pointer(), -1);
}

TEST_F(HistoryTest, ThreeUndosHideThreeAndANewEntryDestroysThem) {
  std::vector<Ref<GameObject>> items = {Add(), Add(), Add()};
  items[2]->GetComponent<engine::LineRenderer>()->sortingOrder = 99;  // moved meanwhile
  for (int i = 0; i < 3; ++i) history->UnDo();
  EXPECT_EQ(history->Pointer(), -1);
  for (auto& item : items) EXPECT_FALSE(item->IsActiveSelf());
  EXPECT_EQ(items[2]->GetComponent<engine::LineRenderer>()->sortingOrder, 3);  // its recorded order again
  history->UnDo();                                                             // nothing left to undo
  EXPECT_EQ(history->Pointer(), -1);
  // With the pointer at -1, all three old entries lie beyond it, so adding this one discards them
  // and it becomes entry 0.
  Ref<GameObject> fresh = Add();
  EndFrame();
  for (auto& item : items) EXPECT_FALSE(item);
  ASSERT_EQ(history->pool.size(), 1u);
  EXPECT_EQ(history->Pointer(), 0);
  EXPECT_TRUE(fresh);
}

TEST_F(HistoryTest, DeletePointerIgnoresIndicesOutsideWhatIsInEffect) {
  Add();
  Add();
  history->UnDo();  // pointer 0
  // The pool holds two entries and the pointer is 0. So -1 is below the range, 1 is an undone
  // entry still in the pool, and 2 and 7 are past its end.
  for (int bad : {-1, 1, 2, 7}) {
    history->DeletePointer(bad);
    EXPECT_EQ(history->pool.size(), 2u) << bad;
    EXPECT_EQ(history->Pointer(), 0) << bad;
  }
}

TEST_F(HistoryTest, DeletePointerRemovesOneDiscardsUndoneAndRenumbers) {
  Ref<GameObject> a = Add(true), b = Add(true), c = Add(true), d = Add(true);
  history->UnDo();  // d undone
  // Before this call a to d have indices 0 to 3 and the pointer is 2. Removing a also discards the
  // undone d, which leaves b and c as 0 and 1 with the pointer at 1.
  history->DeletePointer(0);
  EndFrame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(d);
  ASSERT_EQ(history->pool.size(), 2u);
  EXPECT_EQ(history->Pointer(), 1);
  EXPECT_EQ(b->GetComponent<Numbered>()->index, 0);
  EXPECT_EQ(c->GetComponent<Numbered>()->index, 1);
  // The first of the rest can go in turn.
  history->DeletePointer(b->GetComponent<Numbered>()->index);
  EndFrame();
  EXPECT_FALSE(b);
  // Numbers are given out again after each deletion, so c has moved from 2 to 1 and now to 0.
  EXPECT_EQ(c->GetComponent<Numbered>()->index, 0);
}

TEST_F(HistoryTest, RemoveLastElementAndCleanPool) {
  Add();
  Add();
  history->RemoveLastElement();
  EXPECT_EQ(history->pool.size(), 1u);
  EXPECT_EQ(history->Pointer(), 0);
  history->CleanPool();
  EXPECT_TRUE(history->pool.empty());
  EXPECT_EQ(history->Pointer(), -1);
  history->RemoveLastElement();  // empty: no change
  EXPECT_EQ(history->Pointer(), -1);
}

TEST_F(HistoryTest, CleanAllDestroysRecordedObjectsAndChildrenAndRestartsOrders) {
  Ref<GameObject> stroke = Add();  // lives outside the contents, as strokes do
  Ref<GameObject> child = GameObject::Create("Sticker", contents->GetTransform());
  contents->CleanAll();
  EndFrame();
  EXPECT_FALSE(stroke);
  EXPECT_FALSE(child);
  EXPECT_TRUE(history->pool.empty());
  EXPECT_EQ(contents->currentSortingOrder, 0);
  // CleanAll also sets the order counter back, which undo does not do, so the next entry starts
  // from 1 again.
  Add();
  EXPECT_EQ(history->pool[0].sortingOrder, 1);
}
