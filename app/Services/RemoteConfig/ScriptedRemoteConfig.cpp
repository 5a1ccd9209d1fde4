/*
 * Plays a fetch from preset fields: it counts the call, records the outcome in the store and
 * queues the matching answer.
 */
#include "Services/RemoteConfig/ScriptedRemoteConfig.h"

namespace Korrin::RemoteConfig {

void ScriptedRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
  ++Fetches;
  LastCacheExpiration = cacheExpirationSeconds;
  switch (FetchOutcome) {
    case Outcome::Success:
      // The fixed time keeps results repeatable.
      Fetched(Remote, 1700000000000);
      Answer([done] { done(TaskStatus::Completed); });
      break;
    case Outcome::Unsuccessful:
      // Completed with a Failure status, so callers must check Info.
      FetchFailed("scripted failure");
      Answer([done] { done(TaskStatus::Completed); });
      break;
    case Outcome::Faulted:
      FetchFailed("scripted fault");
      Answer([done] { done(TaskStatus::Faulted); });
      break;
    // done is dropped and the status stays as it was.
    case Outcome::NeverAnswers:
      break;
  }
}

}  // namespace Korrin::RemoteConfig
