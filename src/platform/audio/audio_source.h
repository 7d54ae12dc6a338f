#pragma once
// A sound on a scene object. Play() starts its clip from the beginning (cutting off what it
// was playing); PlayOneShot() overlaps. Volume is a plain field (tweens can fade it) and
// follows into the sound that is playing. Silent when there is no audio output.
#include <string_view>

#include "platform/audio/audio_output.h"
#include "platform/runtime/component.h"
#include "platform/runtime/scene_object.h"

namespace rt {

class AudioSource : public Component {
  public:
    RT_COMPONENT(AudioSource)

    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool playOnAwake = false;

    // Picks a clip of the library by name (null when unknown).
    void SetClip(std::string_view name);

    void Play();
    void PlayOneShot(const AudioClip* c, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;

    // A copy does not own the sound its original is playing.
    void OnCloned(const CloneMap&) override { voice_ = {}, applied_ = -1; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    float Effective(float scale = 1) const { return mute ? 0 : volume * scale; }
    VoiceId voice_{};
    float applied_ = -1;
};

}  // namespace rt
