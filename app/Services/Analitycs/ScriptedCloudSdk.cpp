/*
 * Queues dependency answers and keeps logged events in memory, so a test decides when callbacks
 * run and can look up what was logged. A dependency check only adds to the queue; Poll delivers
 * the answers and then polls the remote config.
 */
#include "Services/Analitycs/ScriptedCloudSdk.h"

#include <cmath>

namespace Korrin::Analytics {

double ScriptedCloudSdk::LoggedEvent::Number(const std::string& name) const {
  for (const auto& p : Parameters) {
    if (p.Name == name && std::holds_alternative<double>(p.Value)) return std::get<double>(p.Value);
  }
  return std::nan("");
}

std::string ScriptedCloudSdk::LoggedEvent::Text(const std::string& name) const {
  for (const auto& p : Parameters) {
    if (p.Name == name && std::holds_alternative<std::string>(p.Value)) return std::get<std::string>(p.Value);
  }
  return {};
}

void ScriptedCloudSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  ++DependencyChecks;
  // Status is read when the answer runs, so a test may still change it between the check and Poll.
  _answers.push_back([this, done = std::move(done)] { done(Status); });
}

void ScriptedCloudSdk::Poll() {
  std::vector<std::function<void()>> answers;
  // Swapping first lets an answer queue another one without touching the list being walked.
  answers.swap(_answers);
  for (auto& fn : answers) fn();
  Remote.Poll();
}

void ScriptedCloudSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Events.push_back({name, parameters});
}

int ScriptedCloudSdk::Count(const std::string& name) const {
  int n = 0;
  for (const auto& e : Events) n += e.Name == name ? 1 : 0;
  return n;
}

}  // namespace Korrin::Analytics
