/*
 * Compares the number in the result box with _resultado and raises the matching event. SetResult
 * has to supply the answer before EnterResult, which fills the box and judges it in the same call.
 * While this component is enabled, the box's OnError listens to OnErrorEvent and so clears a wrong
 * number.
 */
#include "Games/SumaResta/Scripts/PickupSystem/ResultNumberHandler.h"

#include "Games/SumaResta/Scripts/PickupSystem/ResultNumber.h"

namespace Merrowind::Pandelby::SumaResta {

void ResultNumberHandler::Awake() {
  if (resultNumber) resultNumber->resultEnter = {false, -1};
}

void ResultNumberHandler::OnEnable() {
  if (resultNumber) OnErrorEvent.Add(resultNumber.Get(), &ResultNumber::OnError);
}

void ResultNumberHandler::OnDisable() {
  if (resultNumber) OnErrorEvent.Remove(resultNumber.Get(), &ResultNumber::OnError);
}

void ResultNumberHandler::ResetResulEnters() {
  // Only the stored record is reset; the box's look and label stay until SetNumber or Clean runs.
  if (resultNumber) resultNumber->resultEnter = {false, -1};
}

void ResultNumberHandler::SetNumberInIndex(int /*index*/, int number) {
  if (resultNumber) resultNumber->SetNumber(number);
}

void ResultNumberHandler::ShowOrHideNumbers() {
  if (resultNumber) resultNumber->Clean();
}

void ResultNumberHandler::EnterResult(int newNumber) {
  if (!resultNumber) return;
  resultNumber->resultEnter.isEnter = true;
  resultNumber->SetNumber(newNumber);
  // Must follow SetNumber, because CheckResult reads the number back from the box.
  CheckResult();
}

void ResultNumberHandler::CheckResult() {
  if (!resultNumber) return;
  resultEnter = resultNumber->resultEnter.numberEnter;
  if (ResultIsCorrect())
    OnCorrectEvent.Raise();
  else
    OnErrorEvent.Raise();
}

}  // namespace Merrowind::Pandelby::SumaResta
