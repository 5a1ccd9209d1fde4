#include "engine/audio/AudioBackend.h"

#include <atomic>

namespace engine {

VoiceId AudioBackend::NextVoiceId() {
  // Global so a source holding an id from a backend that was shut down never hits a new voice.
  static std::atomic<VoiceId> next{1};
  return next.fetch_add(1);
}

}  // namespace engine
