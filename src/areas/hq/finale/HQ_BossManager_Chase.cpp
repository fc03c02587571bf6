#include "areas/hq/finale/HQ_BossManager.h"

#include "areas/hq/finale/HQ_Boss_Parts.h"
#include "characters/Bobo.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/KickModule.h"
#include "core/SceneSO.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/EventTrigger.h"
#include "npcs/Bird.h"
#include "npcs/Ghost.h"
#include "npcs/Villager.h"
#include "npcs/Worm_Ernie.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/util/AutoJuicer.h"
#include "services/util/SimpleMotion.h"
#include "world/carriers/AerialBucket.h"
#include "world/vehicles/PedalBoat.h"

using namespace engine;
using Self = HQ_BossManager;

void Self::DescribeChase(Type<Self>& type) {
  // The fields of the helicopter, the chase, the volcano and space; `pedalboatCanon` joins them with its class.
  type.Field("MUSIC_Part2_INTRO", &Self::MUSIC_Part2_INTRO)
      .Field("MUSIC_Part2", &Self::MUSIC_Part2)
      .Field("MUSIC_Part3", &Self::MUSIC_Part3)
      .Field("AMB_Alarm", &Self::AMB_Alarm)
      .Field("AMB_Rumble", &Self::AMB_Rumble)
      .Field("SAS_Rumble", &Self::SAS_Rumble)
      .Field("SAS_Steam", &Self::SAS_Steam)
      .Field("SAS_LavaRising", &Self::SAS_LavaRising)
      .Field("SAS_WindLoop", &Self::SAS_WindLoop)
      .Field("SAS_LavaRumble", &Self::SAS_LavaRumble)
      .Field("SAS_VolcanoRumble", &Self::SAS_VolcanoRumble)
      .Field("SFX_MayorFlying", &Self::SFX_MayorFlying)
      .Field("SFX_BoboFall", &Self::SFX_BoboFall)
      .Field("SFX_HoleOpen", &Self::SFX_HoleOpen)
      .Field("SFX_HoleClose", &Self::SFX_HoleClose)
      .Field("SFX_PlatformPop", &Self::SFX_PlatformPop)
      .Field("SFX_Hit1", &Self::SFX_Hit1)
      .Field("SFX_Hit2", &Self::SFX_Hit2)
      .Field("SFX_Hit3", &Self::SFX_Hit3)
      .Field("SFX_NormalKick", &Self::SFX_NormalKick)
      .Field("helicopter_ernie", &Self::helicopter_ernie)
      .Field("birds", &Self::birds)
      .Field("helicopter", &Self::helicopter)
      .Field("helicopterCollider", &Self::helicopterCollider)
      .Field("pedalboat_bobo", &Self::pedalboat_bobo)
      .Field("pedalboats_minDistance", &Self::pedalboats_minDistance)
      .Field("pedalboats_maxDistance", &Self::pedalboats_maxDistance)
      .Field("trigger_pedalboats", &Self::trigger_pedalboats)
      .Field("trigger_pedalboatEnd", &Self::trigger_pedalboatEnd)
      .Field("camBounds_helicopter", &Self::camBounds_helicopter)
      .Field("camBounds_buttonRoom", &Self::camBounds_buttonRoom)
      .Field("camBounds_fullVolcano", &Self::camBounds_fullVolcano)
      .Field("camBounds_boulderInSpace", &Self::camBounds_boulderInSpace)
      .Field("camBounds_mayorInSpace", &Self::camBounds_mayorInSpace)
      .Field("pos_ernieTarget", &Self::pos_ernieTarget)
      .Field("pos_ernieTarget_onMayor", &Self::pos_ernieTarget_onMayor)
      .Field("pos_helicoStart", &Self::pos_helicoStart)
      .Field("pos_helicoEnd", &Self::pos_helicoEnd)
      .Field("pos_mayorBeforePedalboat", &Self::pos_mayorBeforePedalboat)
      .Field("pos_mayorOnPedalboat", &Self::pos_mayorOnPedalboat)
      .Field("pos_end_bobo", &Self::pos_end_bobo)
      .Field("pos_end_mayor", &Self::pos_end_mayor)
      .Field("pos_lid_mayor", &Self::pos_lid_mayor)
      .Field("pos_megalava_start", &Self::pos_megalava_start)
      .Field("pos_megalava_end", &Self::pos_megalava_end)
      .Field("pos_bigBoulder_start", &Self::pos_bigBoulder_start)
      .Field("pos_bigBoulder_end", &Self::pos_bigBoulder_end)
      .Field("pos_boboOnBoulder", &Self::pos_boboOnBoulder)
      .Field("pos_mayorOnBoulder", &Self::pos_mayorOnBoulder)
      .Field("pos_mayorInSpace", &Self::pos_mayorInSpace)
      .Field("pos_fallLimitOnBoulder", &Self::pos_fallLimitOnBoulder)
      .Field("km_redButton", &Self::km_redButton)
      .Field("transform_buttonLava", &Self::transform_buttonLava)
      .Field("particles_smoke", &Self::particles_smoke)
      .Field("constantRot", &Self::constantRot)
      .Field("rb_lid", &Self::rb_lid)
      .Field("meshRenderer_lid", &Self::meshRenderer_lid)
      .Field("particles_lavaL", &Self::particles_lavaL)
      .Field("particles_lavaR", &Self::particles_lavaR)
      .Field("particles_volcanoLavaL", &Self::particles_volcanoLavaL)
      .Field("particles_volcanoLavaR", &Self::particles_volcanoLavaR)
      .Field("transform_megaLava", &Self::transform_megaLava)
      .Field("transform_bigBoulder_fullVolcano", &Self::transform_bigBoulder_fullVolcano)
      .Field("autoJuicer_volcano", &Self::autoJuicer_volcano)
      .Field("rumble_Alarm", &Self::rumble_Alarm)
      .Field("particles_stars", &Self::particles_stars)
      .Field("transform_finalParticles", &Self::transform_finalParticles);
}

// ---- Phase 4: the helicopter worm

Sequence Self::_Phase4_Helicopter() { co_return; }

// ---- Phase 5: the pedal-boat chase

Sequence Self::_Phase5_PedalboatChase() { co_return; }

// ---- Phase 6: the red button and the volcano

Sequence Self::_Phase6_RedButton() { co_return; }

// ---- Phase 7: the boulder in space

Sequence Self::_Phase7_BoulderInSpace() { co_return; }

// ---- Phase 8: the mayor's last words

Sequence Self::_Phase8_MayorLastWords() { co_return; }

Sequence Self::_PrepareChase(int /*phase*/) { co_return; }
