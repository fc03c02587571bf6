#include "services/input/InputStruct.h"

#include "core/PlayerManager.h"
#include "engine/content/Type.h"

void InputStruct::Describe(engine::Type<InputStruct>& type) {
  type.Shorthand("Input").Field("Input", &InputStruct::Input).Field("Pole", &InputStruct::Pole);
}

bool InputStruct::GetButtonDown(int PlayerID) const {
  const engine::InputPlayer& player = PlayerManager::S->GetPlayer(PlayerID).player();
  return Pole == engine::Pole::Negative ? player.GetNegativeButtonDown(Input) : player.GetButtonDown(Input);
}

float InputStruct::GetAxis(int PlayerID) const { return PlayerManager::S->GetPlayer(PlayerID).player().GetAxis(Input); }

engine::AssetPtr<engine::Sprite> InputStruct::GetSprite(int PlayerID) const {
  return PlayerManager::S->GetPlayer(PlayerID).GetInputSprite(*this);
}
