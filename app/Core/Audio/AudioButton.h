// The parent's on/off button for one audio channel: shows the channel's state through the
// ToggleButton on the same object and flips the channel when clicked.
#pragma once
#include "Core/Audio/ChannelType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Merrowind {

class Channel;
class ToggleButton;

class AudioButton : public engine::Component {
public:
  // Scene data.
  ChannelType _channelType = ChannelType::Music;

  /// The channel it controls, found on its first frame.
  engine::Ref<Channel> myChannel;
  /// The ToggleButton of the same object.
  ToggleButton* toggleBtn = nullptr;

  /// Bound to the button: switches the channel and shows its new state.
  void OnAudioButtonClick();

protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Merrowind
