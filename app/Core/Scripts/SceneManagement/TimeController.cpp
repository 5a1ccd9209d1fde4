/*
 * Measures play time as the difference between two readings of the engine clock, one in Start and
 * one in StopTimerAndSend, and hands it to the analytics service.
 */
#include "Core/Scripts/SceneManagement/TimeController.h"

#include <fmt/format.h>

#include "Services/Analitycs/CloudServices.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Merrowind {

void TimeController::Start() {
  _startTime = engine::Time::TimeSinceStart();
  engine::Log::Info(fmt::format("Start time at: {}", _startTime));
}

void TimeController::StopTimerAndSend() {
  _finalTime = engine::Time::TimeSinceStart() - _startTime;
  engine::Log::Info(fmt::format("FinalTime: {:.2f}s ---- {:.2f} min", _finalTime, _finalTime / 60.0f));
  // The clock counts seconds but the event carries minutes, so 90 seconds are sent as 1.5.
  SendEvent(_finalTime / 60.0f);
}

void TimeController::SendEvent(float value) { Korrin::Analytics::CloudServices::SendEndGameEvent(GameName, value); }

void TimeController::OnApplicationQuit() { StopTimerAndSend(); }

}  // namespace Merrowind
