// Opens a learning scene through the app's start-up in a headless host and plays it like a child:
// find the button with the right answer, drag it onto the box, close the celebration.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Scripts/App/AppStart.h"
#include "Games/Learning/Core/Scripts/LearningManager.h"
#include "Games/Learning/Core/Scripts/StageHandler.h"
#include "Games/Learning/Core/Scripts/UI/ButtonAnswer.h"
#include "Games/Learning/Prefabs/LearningPrefabs.h"
#include "engine/app/TestHost.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"

namespace LearningTest {

inline const std::string BOX = "Canvas/AnswerBox";
inline const std::string CARD = "Canvas/Celebration/CongratulationsPanel/Card";
inline std::string ButtonPath(int i) { return "Canvas/Buttons/Button" + std::to_string(i); }

/// How many times a clip of this name was played (-1 without the silent backend).
inline int Plays(const std::string& clip) {
  auto* null = dynamic_cast<engine::NullAudioBackend*>(engine::AudioSystem::Main().GetBackend());
  if (!null) return -1;
  int n = 0;
  for (const auto& r : null->GetPlayed()) n += r.clip == clip ? 1 : 0;
  return n;
}

template <class T>
class Game {
public:
  using Manager = Merrowind::Learning::LearningManager<T>;
  using Text = Merrowind::Learning::TypeToLearn<T>;

  explicit Game(const std::string& scene, const std::string& lang = "English", const std::string& dataDir = "")
      : host(Options(lang, dataDir)) {
    host.Start([scene] { Merrowind::AppStart::LaunchInto(scene); });
    // The curtain opens before the child can play.
    host.StepSeconds(1.5f);
  }

  Manager* M() const { return Manager::Instance; }
  std::string Current() const { return Text::Text(M()->learnObject->currentValue); }
  int Stage() const { return Merrowind::Learning::StageHandler::Instance->currentStage; }

  Merrowind::Learning::ButtonAnswer* Button(int i) {
    engine::GameObject* go = host.Find(ButtonPath(i));
    return go ? go->GetComponent<Merrowind::Learning::ButtonAnswer>() : nullptr;
  }
  /// The button whose label reads text, or -1.
  int ButtonWith(const std::string& text) {
    for (int i = 0; i < Merrowind::Learning::LearningPrefabs::BUTTONS; ++i)
      if (Button(i) && Button(i)->TextValue() == text) return i;
    return -1;
  }
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (int i = 0; i < Merrowind::Learning::LearningPrefabs::BUTTONS; ++i) out.push_back(Button(i)->TextValue());
    return out;
  }
  /// Drags button i onto the box with a finger.
  void DragToBox(int i) {
    auto from = host.ScreenPointOf(ButtonPath(i));
    auto to = host.ScreenPointOf(BOX);
    ASSERT_TRUE(from && to);
    host.Drag(*from, *to, 0.3f);
  }
  /// Waits for the stage to be on screen, then drags the right button to the box.
  void AnswerRight() {
    ASSERT_TRUE(host.StepUntil([&] { return M()->AcceptsAnswers(); }, 6.0f));
    host.StepSeconds(0.5f);  // the buttons pop back in
    const int i = ButtonWith(Current());
    ASSERT_GE(i, 0) << "no button holds " << Current();
    DragToBox(i);
  }
  /// Waits for the celebration and closes it.
  void CloseCelebration() {
    ASSERT_TRUE(host.StepUntil([&] { return host.IsActive(CARD); }, 4.0f));
    host.StepSeconds(0.6f);
    ASSERT_TRUE(host.TapObject(CARD + "/Continue"));
  }

  engine::TestHost host;

private:
  static engine::TestHost::Options Options(const std::string& lang, const std::string& dataDir) {
    engine::TestHost::Options o;
    o.lang = lang;
    o.dataDir = dataDir;
    return o;
  }
};

using Letters = Game<std::string>;
using Numbers = Game<int>;

}  // namespace LearningTest
