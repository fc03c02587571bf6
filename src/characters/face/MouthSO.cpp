/*
 * Turns an expression into a mouth to show, by pairing one of three authored shapes with a
 * behaviour. Several expressions share a shape, so the behaviour is filled into a copy on request.
 * It comes from the table in GetClass or, with the override on, from the asset's own field for
 * that expression.
 */
#include "characters/face/MouthSO.h"

#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

using namespace engine;

// Behavior is left out because GetClass sets it on the copy it returns.
void MouthClass::Describe(Type<MouthClass>& type) {
  type.Shorthand("mesh")
      .Field("mesh", &MouthClass::mesh)
      .Field("materials", &MouthClass::materials)
      .Field("FlipY", &MouthClass::FlipY);
}

void MouthSO::Describe(Type<MouthSO>& type) {
  type.Field("Name", &MouthSO::Name)
      .Required("MouthNeutral", &MouthSO::MouthNeutral)
      .Required("MouthHappy", &MouthSO::MouthHappy)
      .Required("MouthSad", &MouthSO::MouthSad)
      .Field("overrideMouthBehavior", &MouthSO::overrideMouthBehavior)
      .Field("behavior_closed", &MouthSO::behavior_closed)
      .Field("behavior_cute", &MouthSO::behavior_cute)
      .Field("behavior_excited", &MouthSO::behavior_excited)
      .Field("behavior_happy", &MouthSO::behavior_happy)
      .Field("behavior_mad", &MouthSO::behavior_mad)
      .Field("behavior_none", &MouthSO::behavior_none)
      .Field("behavior_passive", &MouthSO::behavior_passive)
      .Field("behavior_surprised", &MouthSO::behavior_surprised)
      .Field("behavior_sad", &MouthSO::behavior_sad)
      .Field("behavior_desperate", &MouthSO::behavior_desperate)
      .Field("behavior_angry", &MouthSO::behavior_angry);
}
ENGINE_ASSET(MouthSO);

MouthClass MouthSO::GetClass(expressionEnum expression) const {
  using enum expressionEnum;
  using enum MouthBehavior;
  // Takes the mouth by value, so the shared shape stays untouched: mad and angry both copy
  // MouthSad, yet by default one is open and the other closed.
  const auto with = [this](MouthClass mouth, MouthBehavior usual, MouthBehavior authored) {
    // The override covers all expressions at once. A field left unset holds the zero enumerator,
    // OPEN, so even passive or closed then opens.
    mouth.Behavior = overrideMouthBehavior ? authored : usual;
    return mouth;
  };
  switch (expression) {
    case surprised:
      return with(MouthNeutral, OPEN, behavior_surprised);
    case happy:
      return with(MouthHappy, OPEN, behavior_happy);
    case mad:
      return with(MouthSad, OPEN, behavior_mad);
    case cute:
      return with(MouthNeutral, OPEN, behavior_cute);
    case passive:
      return with(MouthNeutral, CLOSE, behavior_passive);
    case closed:
      return with(MouthNeutral, CLOSE, behavior_closed);
    case excited:
      return with(MouthHappy, OPEN, behavior_excited);
    case sad:
      return with(MouthSad, OPEN, behavior_sad);
    case desperate:
      return with(MouthSad, OPEN, behavior_desperate);
    case angry:
      return with(MouthSad, CLOSE, behavior_angry);
    // Catches none and any value without a case.
    default:
      return with(MouthNeutral, CLOSE, behavior_none);
  }
}
