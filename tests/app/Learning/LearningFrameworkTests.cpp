/*
 * Checks the rules beneath the learning games, mostly by direct calls without a scene: how answer
 * candidates are drawn, how text is split into letters and which egg picture belongs to a stage.
 * The last test then plays a whole letters scene set to three stages, and sees the same picture
 * rule on screen. Random results are tested by what must hold for any draw, not by exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Games/Learning/Core/Scripts/GameSetup.h"
#include "Games/Learning/Core/Scripts/TypeToLearn.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/Egg.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggData.h"
#include "Games/Learning/Core/Scripts/UI/UIHandlers/EggHandler.h"
#include "Games/Learning/Letras/Scripts/LearningLetrasManager.h"
#include "LearningTestHost.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

using namespace Merrowind::Learning;
using namespace LearningTest;
using namespace engine;

TEST(TypeToLearn, CandidatesAreDistinctAndHoldTheCurrentValueOnce) {
  TypeToLearn<int> values;
  for (int n = 1; n <= 20; ++n) values.allValues.push_back(n);
  std::set<int> positions;
  // 300 rounds over 20 values make each value the current one 15 times. That is also enough draws
  // for the right answer to reach all four positions, with a negligible chance of missing one.
  for (int round = 0; round < 300; ++round) {
    values.currentValue = values.allValues[static_cast<size_t>(round % 20)];
    // The old entry must go: the list is replaced, not extended, or its size would be 5.
    std::vector<std::string> randoms{"left over"};
    values.GenerateRandomValues(4, randoms);
    ASSERT_EQ(randoms.size(), 4u);
    EXPECT_EQ(std::set<std::string>(randoms.begin(), randoms.end()).size(), 4u);
    const auto current = std::to_string(values.currentValue);
    EXPECT_EQ(std::count(randoms.begin(), randoms.end(), current), 1);
    positions.insert(static_cast<int>(std::find(randoms.begin(), randoms.end(), current) - randoms.begin()));
  }
  EXPECT_EQ(positions.size(), 4u) << "the right answer lands on every button";
}

TEST(TypeToLearn, TooFewValuesGiveFewerCandidatesInsteadOfDrawingForever) {
  TypeToLearn<std::string> values;
  values.allValues = {"A", "B", "A"};
  values.currentValue = "B";
  std::vector<std::string> randoms;
  values.GenerateRandomValues(4, randoms);
  // Three entries hold only two different values, so two candidates come back although four were
  // asked for. Their order is random, hence the comparison as sets.
  EXPECT_EQ(std::set<std::string>(randoms.begin(), randoms.end()), (std::set<std::string>{"A", "B"}));
  values.GenerateRandomValues(-1, randoms);
  EXPECT_TRUE(randoms.empty());
  values.allValues.clear();
  values.GenerateRandomValues(4, randoms);
  EXPECT_TRUE(randoms.empty());
}

TEST(TypeToLearn, ShuffleKeepsEveryValue) {
  TypeToLearn<int> values;
  for (int n = 1; n <= 20; ++n) values.allValues.push_back(n);
  values.ShuffleOrder();
  auto sorted = values.allValues;
  std::sort(sorted.begin(), sorted.end());
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(sorted[static_cast<size_t>(n - 1)], n);
}

TEST(LearningLetrasManager, SplitsTextIntoWholeCodePoints) {
  // The middle letter takes two bytes in UTF-8 and the sign in the next check takes three; each
  // must come back as one entry.
  EXPECT_EQ(LearningLetrasManager::SplitCodePoints("A\xC3\x91Z"), (std::vector<std::string>{"A", "\xC3\x91", "Z"}));
  EXPECT_EQ(LearningLetrasManager::SplitCodePoints("\xE2\x82\xAC!"), (std::vector<std::string>{"\xE2\x82\xAC", "!"}));
  // Counting from 0, N is entry 13, so the extra Spanish letter takes 14 and moves O to 15. German
  // has no such entry and keeps O at 14.
  EXPECT_EQ(LearningLetrasManager::AlphabetFor("Spanish")[14], "\xC3\x91");
  EXPECT_EQ(LearningLetrasManager::AlphabetFor("Spanish")[15], "O");
  EXPECT_EQ(LearningLetrasManager::AlphabetFor("German")[14], "O");
}

struct PictureCase {
  int stage, stageMax, pictures, expected;
};

// The expected values fit stage * (pictures - 1) / stageMax, rounded to the nearest with halves
// going up: stage 1 of 3 gives 1 * 5 / 3 = 1.67, so picture 2, and stage 5 of 10 gives 2.5, so
// picture 3. A stageMax of 0 must not be divided by.
TEST(EggHandler, PicturesFollowTheNumberOfStages) {
  const std::vector<PictureCase> cases{
      // Five stages over six pictures: one picture per stage.
      {0, 5, 6, 0}, {1, 5, 6, 1}, {4, 5, 6, 4}, {5, 5, 6, 5},
      // Three stages still end on the hatched animal.
      {1, 3, 6, 2}, {2, 3, 6, 3}, {3, 3, 6, 5},
      // Ten stages crack more slowly.
      {1, 10, 6, 1}, {5, 10, 6, 3}, {10, 10, 6, 5},
      // Degenerate data shows the first picture.
      {2, 0, 6, 0}, {2, 5, 1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(EggHandler::PictureFor(c.stage, c.stageMax, c.pictures), c.expected)
        << c.stage << "/" << c.stageMax << " over " << c.pictures;
  }
}

TEST(LearningLetters, AThreeStageGameHatchesTheEggOnItsThirdAnswer) {
  // Registered scenes last beyond one test, so a repeated run in the same process skips this.
  if (!World::HasScene("Test/Letras3")) {
    World::RegisterScene("Test/Letras3", [] {
      LearningSceneOptions options = LearningPrefabs::LetrasOptions();
      options.setup = std::make_shared<GameSetup>(3, 4);
      LearningPrefabs::Letras(options);
    });
  }
  Letters game("Test/Letras3");
  EXPECT_EQ(StageHandler::Instance->stageMax, 3);
  EXPECT_EQ(game.host.Find("Canvas/SafeArea/Stars")->GetChildObjectCount(), 3);
  auto* egg = game.host.Find("Canvas/EggSpot/Egg")->GetComponent<Egg>();
  auto* image = game.host.Find("Canvas/EggSpot/Egg")->GetComponent<engine::Image>();
  const auto data = egg->GetData();
  game.AnswerRight();
  // Pictures 2, 3 and the last one are the three-stage rows of the table above.
  EXPECT_EQ(image->sprite, data->Sprites()[2]);
  game.AnswerRight();
  EXPECT_EQ(image->sprite, data->Sprites()[3]);
  game.AnswerRight();
  EXPECT_TRUE(game.host.Logged("-------------Complete all Stages--------------"));
  EXPECT_EQ(image->sprite, data->Sprites().back()) << "the finished picture is the hatched animal";
  game.CloseCelebration();
  EXPECT_EQ(image->sprite, egg->GetData()->Sprites().front());
  // Closing the celebration brings in different egg data, which is why the first egg's data was
  // kept for comparison.
  EXPECT_NE(egg->GetData(), data);
}
