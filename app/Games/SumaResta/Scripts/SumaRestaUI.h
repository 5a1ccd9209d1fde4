// What the apples game shows: the two operand labels, the heaps of apples, the four number
// buttons and the running count of tapped apples. It runs the showing of a task (numbers and
// apples one after another); deciding the task and judging answers is the manager's job.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Games/SumaResta/Scripts/AppleS/AppleState.h"
#include "Games/SumaResta/Scripts/AppleS/ColorApples.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Merrowind::Pandelby::SumaResta {

class AppleContainer;
class AppleData;
class NumberBtn;

class SumaRestaUI : public engine::Component {
public:
  /// Seconds between an operand label showing and its apples starting to come in.
  static constexpr float LABEL_LEAD = 0.4f;
  /// Seconds after the count reaches the answer before the apples are whole again.
  static constexpr float COUNT_RESET_DELAY = 1.5f;

  /// Scene data: the taking-away layout; must agree with the manager's IsSuma.
  bool isResta = false;
  std::array<engine::Ref<AppleContainer>, 2> applesContainers;
  /// Scene data: the first and second operand labels and their animators ("Show", "Hide").
  std::array<engine::Ref<engine::Text>, 2> numbersText;
  std::array<engine::Ref<engine::Animator>, 2> numbersTextAnimators;
  std::array<engine::Ref<NumberBtn>, 4> _numberBtns;
  /// Scene data: the pictures of each apple colour.
  std::vector<std::shared_ptr<AppleData>> _appleDataList;
  /// The operands being shown.
  std::vector<int> numbersEnter;
  /// Apples counted so far.
  int countClicks = 0;

  void SetNumbers(const std::vector<int>& numbers) { numbersEnter = numbers; }
  /// Shows the task in numbersEnter: labels and apples one after the other, then the tutorial.
  void UpdateUI();
  /// Button i offers choices[i].
  void SetChoises(const std::vector<int>& choices);
  /// The first button offering value, or nullptr.
  engine::Transform* GetNumberCorrectTransform(int value) const;
  /// Counts one more tapped apple and says the count.
  void UpdateCount();
  /// Eaten apples are whole again and the count restarts.
  void ResetStates();
  /// Both operand labels go away.
  void HideNumbers();
  /// The picture of an apple of colour in state, or nullptr.
  std::shared_ptr<engine::Sprite> GetAppleSprite(ColorApples colour, AppleState state) const;
  /// Stops the showing under way and the heaps' own reveal and removal.
  void StopShowing();

protected:
  void Awake() override;

private:
  engine::Routine ShowSuma();
  engine::Routine ShowResta();
  void Trigger(int label, const char* trigger);
  void SetLabels();

  std::map<ColorApples, std::shared_ptr<AppleData>> _dictionaryAppleData;
  engine::RoutineHandle _showing;
};

}  // namespace Merrowind::Pandelby::SumaResta
