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

void Self::DescribeEnding(Type<Self>& type) {
  // The fields of the ending room and the farewell; `bigFace` joins them with its class.
  type.Field("MUSIC_GreenBox", &Self::MUSIC_GreenBox)
      .Field("MUSIC_MayorInSpace", &Self::MUSIC_MayorInSpace)
      .Field("ghost", &Self::ghost)
      .Field("Rebel_Pink", &Self::Rebel_Pink)
      .Field("Rebel_Green", &Self::Rebel_Green)
      .Field("Rebel_Orange", &Self::Rebel_Orange)
      .Field("camBounds_endingRoom", &Self::camBounds_endingRoom)
      .Field("camBounds_finale", &Self::camBounds_finale)
      .Field("pos_beforeEndingRoom", &Self::pos_beforeEndingRoom)
      .Field("pos_lookAt_mayorL", &Self::pos_lookAt_mayorL)
      .Field("pos_lookAt_mayorR", &Self::pos_lookAt_mayorR)
      .Field("pos_finale_rebPink", &Self::pos_finale_rebPink)
      .Field("pos_finale_rebGreen", &Self::pos_finale_rebGreen)
      .Field("pos_finale_rebOrange", &Self::pos_finale_rebOrange)
      .Field("pos_finale_Bobo", &Self::pos_finale_Bobo)
      .Field("pos_finale_away", &Self::pos_finale_away)
      .Field("pos_finale_inAir", &Self::pos_finale_inAir)
      .Field("pos_finale_greenBetween", &Self::pos_finale_greenBetween)
      .Field("wrapper_hole1", &Self::wrapper_hole1)
      .Field("transform_hole1", &Self::transform_hole1)
      .Field("transform_hole2", &Self::transform_hole2)
      .Field("transform_hole3", &Self::transform_hole3)
      .Field("renderer_hole", &Self::renderer_hole)
      .Field("renderer_holeMask", &Self::renderer_holeMask)
      .Field("collider_platform", &Self::collider_platform)
      .Field("collider_groundEndingRoom", &Self::collider_groundEndingRoom)
      .Field("greenButton", &Self::greenButton)
      .Field("aerialBucket_go", &Self::aerialBucket_go)
      .Field("aerialBucket", &Self::aerialBucket)
      .Field("sceneToRestart", &Self::sceneToRestart)
      .Field("scene_credits", &Self::scene_credits)
      .Field("saveParameters_onEnd", &Self::saveParameters_onEnd);
}

// ---- Phase 9: the ending room

Sequence Self::_Phase9_EndingRoom() { co_return; }

// ---- Phase 10: the farewell and the credits

Sequence Self::_Phase10_Farewell() { co_return; }

Sequence Self::_PrepareEnding(int /*phase*/) { co_return; }
