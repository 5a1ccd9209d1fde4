// The gate's presentation: the number words in the current language, the keypad, the slots
// that fill as digits are entered, and the shake on a wrong tap. The checking is ParentalControl's.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Korrin::Localization {
class LocalizationManager;
}

namespace Merrowind {

class ParentalControl;
class ParentalButtonCorrect;
class ParentalTextNumbers;
class ParentalTranslation;

class ParentalUI : public engine::Component {
public:
  /// Animator trigger set on a wrong tap.
  static constexpr const char* ERROR_TRIGGER = "ErrorTrigger";

  std::shared_ptr<ParentalTranslation> _parentalTranslation;
  engine::Ref<engine::Animator> _parentalAnimator;
  engine::Ref<engine::GameObject> _parentalPanel;
  engine::Ref<ParentalControl> _parentalControl;
  /// The keys; the one at position k carries the digit k + 1.
  std::vector<engine::Ref<ParentalButtonCorrect>> _numbersButtons;
  engine::Ref<ParentalTextNumbers> _numbersText;
  std::shared_ptr<engine::Sprite> _normalButtonSprite;
  std::shared_ptr<engine::Sprite> _correctButtonSprite;
  /// One slot per number asked; a slot fills with its digit once entered.
  std::vector<engine::Ref<engine::Image>> _slots;
  std::vector<engine::Ref<engine::Text>> _slotDigits;
  std::shared_ptr<engine::Sprite> _emptySlotSprite;
  std::shared_ptr<engine::Sprite> _filledSlotSprite;

  /// The numbers shown.
  std::vector<int> currentNumbers;
  /// The text shown.
  std::string builderString;

  /// Writes the numbers as words in the current language ("three, seven, one").
  void DisplayNumbers();
  /// Passes digit to the gate and shows the outcome.
  void NumberButtonPressed(int digit);
  /// Every key back to its normal picture, tappable; the slots empty.
  void ResetButtons();
  /// Locks every key.
  void AllCorrect();
  /// Nothing to show: the responses decide what a give-up looks like.
  void FailAll() {}
  /// How many slots show a digit.
  int GetFilledSlots() const { return _filled; }

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

private:
  void ShowSlots();

  engine::Ref<Korrin::Localization::LocalizationManager> _subscribed;
  int _filled = 0;
};

}  // namespace Merrowind
