/*
 * Small workshop aids, each a component that stands alone. One reacts to a trigger, and the others
 * offer actions that run a timed sequence or change the characters and ziplines found in the
 * scene. They share no state, and the scene-wide ones look their targets up afresh at every call.
 */
#include "devtools/SceneTools.h"

#include "characters/Players.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "npcs/Villager.h"
#include "progress/dialogue/staticDialSO.h"
#include "ui/hud/NotificationsManager.h"
#include "world/vehicles/Zipline.h"

using namespace engine;

void NotificationTest::Describe(Type<NotificationTest>& type) {
  type.DevelopmentOnly();

  type.Required("textID", &NotificationTest::textID).Required("sheet", &NotificationTest::sheet);
}
ENGINE_COMPONENT(NotificationTest);

void NotificationTest::OnTriggerEnter(Collider& other) {
  // Other bodies may enter the trigger too, so the player check comes first.
  if (TouchingPlayer(other)) NotificationsManager::S->AddNotification(textID, sheet);
}

void InspectorButtonsTest::Describe(Type<InspectorButtonsTest>& type) {
  type.DevelopmentOnly();

  type.Action("Generate", &InspectorButtonsTest::Generate).Action("ClearWorld", &InspectorButtonsTest::ClearWorld);
}
ENGINE_COMPONENT(InspectorButtonsTest);

// Starting from the action, the five stages take a quarter of a second each, 1.25 seconds in all.
// ClearWorld doesn't end the sequence: the next stage sets progress again.
Sequence InspectorButtonsTest::_Generate() {
  for (const float reached : {0.01f, 0.25f, 0.5f, 0.75f, 1.f}) {
    progress = reached;
    // Rounded to whole percent, so the first stage reads "1 %".
    status = fmt::format("{:.0f} %", reached * 100);
    co_await WaitSeconds(0.25f);
  }
}

void SetVillagersDrag::Describe(Type<SetVillagersDrag>& type) {
  type.DevelopmentOnly();

  type.Field("physMat", &SetVillagersDrag::physMat).Field("jumpPower", &SetVillagersDrag::jumpPower);
  type.Action("SetDrag", &SetVillagersDrag::SetDrag);
}
ENGINE_COMPONENT(SetVillagersDrag);

void SetVillagersDrag::SetDrag() {
  for (Villager* villager : Scenes::FindAll<Villager>()) {
    villager->bodyRb->SetDrag(0);
    // The surface is set on the body, and the collider's own is removed so that it holds no second
    // one.
    villager->bodyRb->material = physMat;
    villager->bodyCollider->material = nullptr;
    villager->jumpPower = jumpPower;
    Log::Info("WE SET IT FOR {} !!!!!", villager->object().name());
  }
}

void FixLegs::Describe(Type<FixLegs>& type) {
  type.DevelopmentOnly();
  type.Action("FixIt", &FixLegs::FixIt);
}
ENGINE_COMPONENT(FixLegs);

void FixLegs::FixIt() {
  for (NPC* character : Scenes::FindAll<NPC>()) {
    // Characters without a body mesh keep the mesh transform they have.
    if (character->bodyMesh) character->meshTransform = &character->bodyMesh->transform();
  }
}

void DialogueMegaFix::Describe(Type<DialogueMegaFix>& type) {
  type.DevelopmentOnly();

  type.Field("tyroMat", &DialogueMegaFix::tyroMat).Action("FixIt", &DialogueMegaFix::FixIt);
}
ENGINE_COMPONENT(DialogueMegaFix);

void DialogueMegaFix::FixIt() {
  // Ziplines that are switched off are included, so they have the new cable when they appear.
  for (const Zipline* zipline : Scenes::FindAll<Zipline>(Inactive::Include)) {
    // Both ends shift 0.1 against the forward axis, which keeps the cable parallel to the line
    // between the points.
    const Vec3 from = zipline->pointA->position() - forward * 0.1f;
    const Vec3 to = zipline->pointB->position() - forward * 0.1f;
    LineRenderer& cable = *zipline->lineRendo;
    // The middle point lies halfway, so the cable is straight: ends at x 0 and 10 put it at 5.
    cable.points = {from, (from + to) * 0.5f, to};
    // The points come from world positions, so the renderer must not take them as local.
    cable.worldSpace = true;
    cable.width = 0.1f;
    cable.shadow = false;
    cable.material = tyroMat;
  }
}
