// Judges the number put in the result box against the task's answer and tells the listeners
// (the manager, the box) whether it was right.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Merrowind::Pandelby::SumaResta {

class ResultNumber;

class ResultNumberHandler : public engine::Component {
public:
  /// Raised when the number entered is the answer.
  engine::Event<> OnCorrectEvent;
  /// Raised when it is not.
  engine::Event<> OnErrorEvent;
  /// Scene data: the result box.
  engine::Ref<ResultNumber> resultNumber;
  /// The answer of the task.
  int _resultado = 0;
  /// The last number tested.
  int resultEnter = -1;

  /// True when the answer has two digits.
  bool HasTwoNumbers() const { return _resultado > 9; }
  /// True when the last number tested is the answer.
  bool ResultIsCorrect() const { return _resultado == resultEnter; }
  /// The box holds nothing.
  void ResetResulEnters();
  /// Shows number in the box (the index is not used: the box holds one number).
  void SetNumberInIndex(int index, int number);
  /// Empties the box.
  void ShowOrHideNumbers();
  void SetResult(int result) { _resultado = result; }
  /// Puts newNumber in the box and judges it at once.
  void EnterResult(int newNumber);
  /// Raises OnCorrectEvent or OnErrorEvent for the number in the box.
  void CheckResult();

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Merrowind::Pandelby::SumaResta
