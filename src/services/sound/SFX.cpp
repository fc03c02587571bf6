/*
 * Chooses which clip a sound effect uses and at what pitch. A set is either written in content or
 * gathered by ProvideFromClips from clips that share a name; converting a set to an SFX draws one
 * of its entries, and GetPitch then picks the pitch for a play.
 */
#include "services/sound/SFX.h"

#include "engine/base/Random.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

void AddVariant(SFX_Object& set, const std::string& clipName) {
  SFX& sound = set.Clips.emplace_back();
  sound.clip = LoadAsset<AudioClip>(clipName);
  sound.randomPitch = sound.clip->varied();
}

bool ProvideFromClips(SFX_Object& set, std::string_view name) {
  if (AudioClip::Exists(name)) AddVariant(set, std::string(name));
  // Counting starts at 1 and ends at the first gap: with "a/step.1", "a/step.2" and "a/step.4",
  // the set gets two variants.
  for (int number = 1; AudioClip::Exists(fmt::format("{}.{}", name, number)); ++number) {
    AddVariant(set, fmt::format("{}.{}", name, number));
  }
  return !set.Clips.empty();
}

}  // namespace

void SFX::Describe(Type<SFX>& type) {
  type.Shorthand("clip")
      .Field("clip", &SFX::clip)
      .Field("randomPitch", &SFX::randomPitch)
      .Field("pitchRange", &SFX::pitchRange)
      .Field("volume", &SFX::volume);
}

SFX::SFX(AssetPtr<AudioClip> clip, bool randomPitch, Vec2 pitchRange, float volume)
    : clip(std::move(clip)), randomPitch(randomPitch), pitchRange(pitchRange), volume(volume) {}

SFX::SFX(const AssetPtr<SFX_Object>& set) : SFX(set ? set->Draw() : SFX()) {}

std::string SFX::Name() const { return clip ? clip->assetName() : "NOT ASSIGNED"; }

// Each call draws afresh, so two calls for the same sound can give different pitches.
float SFX::GetPitch() const { return randomPitch ? Random().Range(pitchRange.x, pitchRange.y) : 1; }

void SFX_Object::Describe(Type<SFX_Object>& type) {
  type.Folder("audio/sets")
      .Provided(ProvideFromClips)
      .Shorthand("Clips")
      .Field("Clips", &SFX_Object::Clips)
      .Field("ShouldPlayInOrder", &SFX_Object::ShouldPlayInOrder);
}
ENGINE_ASSET(SFX_Object);

SFX SFX_Object::Draw() {
  const int count = static_cast<int>(Clips.size());
  if (count <= 1) return count == 0 ? SFX() : Clips.front();
  if (!ShouldPlayInOrder) return Clips[Random().Range(0, count)];
  // From -1 the first draw gives 0; with three clips the order is 0, 1, 2, 0. The step is kept in
  // the set, so all who draw from the same set object advance it together.
  currentStep = (currentStep + 1) % count;
  return Clips[currentStep];
}
