/*
 * Supplies sounds by name from an index read once, or from samples made in memory. A named clip
 * gets its path, size and channels from the index, without its sound file being opened.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include "engine/content/Type.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

/// The sound build's list of what it made, so that no sound file is opened before it is heard.
class ClipIndex : public System {
 public:
  struct Entry {
    int frames = 0, channels = 1;
    bool varied = false;
  };

  ClipIndex() {
    std::ifstream file(Engine::current().options().audioDir + "/index.txt");
    std::string name;
    // Reading stops at the first entry that doesn't parse, and a missing file leaves the index
    // empty, so no name exists. A repeated name takes its last entry.
    for (Entry entry; file >> name >> entry.frames >> entry.channels >> entry.varied;) entries[name] = entry;
  }

  std::map<std::string, Entry, std::less<>> entries;
};
ENGINE_SYSTEM(ClipIndex);

}  // namespace

void AudioClip::Describe(Type<AudioClip>& type) { type.Folder("audio/clips").Provided(&AudioClip::Provide); }
ENGINE_ASSET(AudioClip);

bool AudioClip::Exists(std::string_view name) { return System::Get<ClipIndex>().entries.contains(name); }

bool AudioClip::Provide(AudioClip& clip, std::string_view name) {
  // Guards the lookup below, which dereferences what it finds.
  if (!Exists(name)) return false;
  const ClipIndex::Entry& entry = System::Get<ClipIndex>().entries.find(name)->second;
  clip.path_ = fmt::format("{}/{}.ogg", Engine::current().options().audioDir, name);
  clip.frames_ = entry.frames;
  clip.channels_ = entry.channels;
  clip.varied_ = entry.varied;
  return true;
}

AssetPtr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels) {
  const auto clip = std::make_shared<AudioClip>();
  // A frame is one sample per channel: 6 samples in stereo make 3 frames. `channels` must not be
  // 0, and the count has to be taken before the samples are moved away.
  clip->frames_ = static_cast<int>(samples.size()) / channels;
  clip->channels_ = channels;
  clip->samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
  return clip;
}

}  // namespace engine
