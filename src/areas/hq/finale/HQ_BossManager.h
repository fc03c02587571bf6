#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/SavingParameters.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "events/Beats.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Body;
class Collider;
class MeshRenderer;
class Object;
class ParticleSystem;
}  // namespace engine
class AerialBucket;
class AutoJuicer;
class Bird;
class Bobo;
class CamBounds;
class ConstantTransformRotation;
class Ending_BigFace;
class Ghost;
class HQ_Boss_GiantRobot;
class HQ_Boss_HoveringPlatform;
class HQ_Boss_Neon;
class HQ_Elevator;
class KickModule;
class MayorRobot_NoLegs;
class NPC;
class PedalBoat;
class PedalboatCanon;
class RumbleAsset;
class SceneSO;
class SFX_Object;
class SimpleAudioSource;
class SwipeDoor;
class Villager;
class Worm_Ernie;
namespace Bobolulu::Event {
class EventTrigger;
}
namespace Bobolulu::Rumble {
class RumbleInstance;
}

/// The game's last scene, told from start to end by one sequence of ten phases: the arrival by elevator, the
/// mayor's talk, the giant robot's rounds on the bridge, the helicopter worm, the pedal-boat chase down the lava,
/// the red button and the volcano, the boulder in space, the mayor's last words, the ending room and the rebels'
/// farewell, which saves and rolls the credits. The game always plays it from the arrival; for development and
/// tests it can begin at a later phase (the launch setting `phase`), each phase then putting its actors where the
/// one before would have left them.
///
/// The phases live in three files: the arrival, the talk and the robot rounds here (HQ_BossManager.cpp), the
/// helicopter to the last words in HQ_BossManager_Chase.cpp, the ending room and farewell in HQ_BossManager_Ending.cpp.
class HQ_BossManager : public engine::Component {
 public:
  static constexpr int firstPhase = 1, lastPhase = 10;
  /// The name of the launch setting that starts the finale at a later phase.
  static constexpr const char* phaseSetting = "phase";

  static void Describe(engine::Type<HQ_BossManager>& type);

  /// The mayor's kick event, during the boulder in space.
  void MayorKick(NPC* kicker, engine::Vec2 point, engine::Vec2 direction);

  // ---- Music and ambience
  engine::Ref<SimpleAudioSource> MUSIC_Part1, MUSIC_Part2_INTRO, MUSIC_Part2, MUSIC_Part3, MUSIC_GreenBox,
      MUSIC_MayorInSpace;
  engine::Ref<SimpleAudioSource> AMB_Volcano, AMB_Alarm, AMB_Rumble;
  engine::Ref<SimpleAudioSource> SAS_Rumble, SAS_Steam, SAS_LavaRising, SAS_WindLoop, SAS_LavaRumble, SAS_VolcanoRumble;
  engine::AssetPtr<SFX_Object> SFX_MayorFlying, SFX_BoboFall, SFX_HoleOpen, SFX_HoleClose, SFX_PlatformPop, SFX_Hit1,
      SFX_Hit2, SFX_Hit3, SFX_NormalKick;

  // ---- Characters
  engine::Ref<Bobo> bobo;
  engine::Ref<Villager> mayor;
  engine::Ref<MayorRobot_NoLegs> robot1, robot2;
  engine::Ref<Worm_Ernie> helicopter_ernie;
  engine::Ref<Ghost> ghost;
  engine::Ref<Villager> Rebel_Pink, Rebel_Green, Rebel_Orange;
  std::vector<engine::Ref<Bird>> birds;

  // ---- The stage
  engine::Ref<HQ_Boss_GiantRobot> giantRobot;
  engine::Ref<HQ_Boss_HoveringPlatform> helicopter;
  engine::Ref<engine::Collider> helicopterCollider;
  engine::Ref<PedalBoat> pedalboat_bobo, pedalboat_mayor;
  engine::Ref<PedalboatCanon> pedalboatCanon;
  float pedalboats_minDistance = 20, pedalboats_maxDistance = 30;
  engine::Ref<Bobolulu::Event::EventTrigger> trigger_bossStart, trigger_pedalboats, trigger_pedalboatEnd;
  engine::Ref<SwipeDoor> door_entrance;
  engine::Ref<HQ_Elevator> elevator;
  engine::Ref<HQ_Boss_Neon> neonSprite;

  // ---- Framings
  engine::Ref<CamBounds> camBounds_fullStage, camBounds_helicopter, camBounds_robots, camBounds_robotAndMayor,
      camBounds_buttonRoom, camBounds_fullVolcano, camBounds_boulderInSpace, camBounds_mayorInSpace,
      camBounds_endingRoom, camBounds_finale;

  // ---- Points
  engine::Ref<engine::Transform> pos_ernieTarget, pos_ernieTarget_onMayor, pos_helicoStart, pos_helicoEnd,
      pos_boboWhileErnie, pos_mayorBeforePedalboat, pos_mayorOnPedalboat, pos_end_bobo, pos_end_mayor, pos_lid_mayor,
      pos_megalava_start, pos_megalava_end, pos_bigBoulder_start, pos_bigBoulder_end, pos_boboOnBoulder,
      pos_mayorOnBoulder, pos_mayorInSpace, pos_fallLimitOnBoulder, pos_beforeEndingRoom, pos_lookAt_mayorL,
      pos_lookAt_mayorR, pos_finale_rebPink, pos_finale_rebGreen, pos_finale_rebOrange, pos_finale_Bobo,
      pos_finale_away, pos_finale_inAir, pos_finale_greenBetween;

  // ---- The red button and the volcano
  engine::Ref<KickModule> km_redButton;
  engine::Ref<engine::Transform> transform_buttonLava;
  engine::Ref<engine::ParticleSystem> particles_smoke;
  engine::Ref<ConstantTransformRotation> constantRot;
  engine::Ref<engine::Body> rb_lid;
  engine::Ref<engine::MeshRenderer> meshRenderer_lid;
  engine::Ref<engine::ParticleSystem> particles_lavaL, particles_lavaR, particles_volcanoLavaL, particles_volcanoLavaR;
  engine::Ref<engine::Transform> transform_megaLava, transform_bigBoulder_fullVolcano;
  engine::Ref<AutoJuicer> autoJuicer_volcano;
  engine::AssetPtr<RumbleAsset> rumble_Alarm;
  static constexpr engine::Vec3 buttonLava_scaleOnStart{1, 0, 1}, buttonLava_scaleOnEnd{1, 7, 1};

  // ---- The boulder in space
  engine::Ref<engine::ParticleSystem> particles_stars;
  engine::Vec2 kickPoint{0}, kickDirection{0};
  bool mayorKicked = false;
  engine::Ref<engine::Transform> transform_finalParticles;

  // ---- The holes and the ending room
  engine::Ref<engine::Transform> wrapper_hole1, transform_hole1, transform_hole2, transform_hole3;
  engine::Ref<engine::MeshRenderer> renderer_hole, renderer_holeMask;
  engine::Ref<engine::Collider> collider_platform, collider_groundEndingRoom;
  engine::Ref<Ending_BigFace> bigFace;

  // ---- The farewell and the end of the game
  engine::Ref<engine::Transform> greenButton;
  engine::Ref<engine::Object> aerialBucket_go;
  engine::Ref<AerialBucket> aerialBucket;
  engine::AssetPtr<SceneSO> sceneToRestart, scene_credits;
  /// The final save keeps the settings and the global data, and nothing else.
  SavingParameters saveParameters_onEnd = {true, true, false, false, false, false, false, false};

  // ---- Lines of the scene's sheet: the talk's and the rounds' in `lines`, which the check at load covers.
  Bobolulu::Event::EventLines lines;
  const dialogueSegment dial_bossStart1 = lines.Add("boss_start1"), dial_bossStart2 = lines.Add("boss_start2"),
                        dial_bossStart5 = lines.Add("boss_start5"), dial_bossStart6 = lines.Add("boss_start6"),
                        dial_bossStart7 = lines.Add("boss_start7"), dial_bossStart9 = lines.Add("boss_start9"),
                        dial_bossStart12 = lines.Add("boss_start12");
  /// "boss_ernie1" to "boss_ernie23", in order.
  static constexpr std::array<const char*, 23> dial_ernie = {
      "boss_ernie1",  "boss_ernie2",  "boss_ernie3",  "boss_ernie4",  "boss_ernie5",  "boss_ernie6",
      "boss_ernie7",  "boss_ernie8",  "boss_ernie9",  "boss_ernie10", "boss_ernie11", "boss_ernie12",
      "boss_ernie13", "boss_ernie14", "boss_ernie15", "boss_ernie16", "boss_ernie17", "boss_ernie18",
      "boss_ernie19", "boss_ernie20", "boss_ernie21", "boss_ernie22", "boss_ernie23"};
  static constexpr const char* dial_ernieReminder = "boss_ernieReminder";
  static constexpr const char *dial_beforePedalboat = "boss_pedalboat", *dial_pedalBoatEnd = "boss_pedalboatEnd";
  static constexpr const char* dial_beforeKick1 = "boss_preEnd1";
  static constexpr const char *dial_afterKick1 = "bossEnd1", *dial_afterKick2 = "bossEnd3",
                              *dial_afterKick3 = "bossEnd4", *dial_afterKick4 = "bossEnd7";
  static constexpr const char *dial_ending1 = "ending1", *dial_ending2 = "ending2", *dial_ending5 = "ending5";
  static constexpr std::array<const char*, 4> dial_score = {"ending8_a", "ending8_b", "ending8_c", "ending8_d"};
  static constexpr std::array<const char*, 7> dial_ending11to17 = {"ending11", "ending12", "ending13", "ending14",
                                                                   "ending15", "ending16", "ending17"};

  // ---- Where the finale stands, kept from phase to phase and never saved
  engine::Vec2 giantRobot_startPos{0};
  bool giantRobot_isDone = false;
  int giantRobot_retries = 0;  ///< Deaths in the robot rounds; the volcano then counts its birds with it.
  int giantRobot_attackCount = 0;
  engine::Vec2 pb_startPos{0}, pb_endPos{0};
  float part2launchtime = 0;
  bool pedalboat_Done = false, pedalboat_onLava = false;
  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> RI_Alarm;  ///< The alarm's rumble while it rings.
  engine::Vec3 lidPosOnStart{0};
  bool hasBeenKicked = false;
  float nextZoom = 0;
  bool boboFell = false;
  engine::Vec3 ghostPosOnStart{0};
  float i = 0;  ///< The elapsed time of the eased movement under way.

  int startPhase = firstPhase;  ///< From the launch setting; 1 in the game.
  int currentPhase = 0;         ///< The phase under way, for whoever watches.

 private:
  static void DescribeChase(engine::Type<HQ_BossManager>& type);
  static void DescribeEnding(engine::Type<HQ_BossManager>& type);
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;

  engine::Sequence _LaunchPart1();
  engine::Sequence _Phase(int phase);
  /// Puts the actors where the phases before `phase` would have left them; only when starting there.
  engine::Sequence _PrepareAt(int phase);

  // HQ_BossManager.cpp
  engine::Sequence _Phase1_Arrival();
  engine::Sequence _Phase2_MayorTalk();
  engine::Sequence _Phase3_RobotRounds();
  engine::Sequence _PrepareMayorTalk();
  engine::Sequence _PrepareRobotRounds();
  /// Rounds until a death, or until the robot is beaten.
  engine::Sequence _RobotRounds();
  engine::Sequence _DeathAndRetry();
  engine::Sequence _AskTheChoice();
  engine::Sequence _SignAndSay(int group, dialogueSegment line);
  engine::Sequence _RobotToTheCentre();

  // HQ_BossManager_Chase.cpp
  engine::Sequence _Phase4_Helicopter();
  engine::Sequence _Phase5_PedalboatChase();
  engine::Sequence _Phase6_RedButton();
  engine::Sequence _Phase7_BoulderInSpace();
  engine::Sequence _Phase8_MayorLastWords();
  engine::Sequence _PrepareChase(int phase);
  engine::Sequence _PrepareAfterTheChase(int phase);
  void ValidateChase(engine::Problems& problems) const;
  engine::Sequence _HelicopterFliesIn();
  engine::Sequence _FlyHelicopter(engine::Ref<engine::Transform> from, engine::Ref<engine::Transform> to,
                                  float duration);
  engine::Sequence _WormDropsOnTheMayor();
  engine::Sequence _HelicopterFliesOff();
  engine::Sequence _RobotsQuarrel();
  engine::Sequence _BeforeQuarrelLine(int before);
  void SwitchFraming(engine::Ref<CamBounds> from, engine::Ref<CamBounds> to);
  engine::Sequence _MayorGoesToHisBoat();
  engine::Sequence _LowerTheBoat();
  engine::Sequence _ChaseLoop();
  bool ChaseIsOver() const;
  engine::Sequence _WaitOverboard();
  engine::Sequence _ChaseFailureReset();
  engine::Sequence _ChaseWon();
  static bool AtItsEnd(const PedalBoat& boat);
  void MayorJumpsAshore();
  engine::Sequence _MayorKicksTheButton();
  engine::Sequence _Alarm();
  engine::Sequence _LavaRises();
  engine::Sequence _CutToTheVolcano();
  engine::Sequence _Eruption();
  engine::Sequence _UpIntoSpace();
  engine::Sequence _WaitForTheKick();
  bool KickFromTheSide() const;
  /// 1 when the mayor was kicked to the right, else -1.
  float kickSide() const;
  engine::Sequence _BackOntoTheBoulder();
  engine::Sequence _HitStop();
  void FreezeMayorMidKick();
  engine::Sequence _MayorFliesOff();
  engine::Sequence _MusicOfSpace();

  // HQ_BossManager_Ending.cpp
  engine::Sequence _Phase9_EndingRoom();
  engine::Sequence _Phase10_Farewell();
  engine::Sequence _PrepareEnding(int phase);
};
