#include "services/input/SpriteMapper.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"

using namespace engine;

void SpriteMapper::Describe(Type<SpriteMapper>& type) { type.Field("isSwitch", &SpriteMapper::isSwitch); }

void SheetSpriteMapper::Describe(Type<SheetSpriteMapper>& type) {
  type.Base<SpriteMapper>().Required("SpriteSheet", &SheetSpriteMapper::SpriteSheet);
}

AssetPtr<Sprite> SheetSpriteMapper::GetSprite(const InputBinding& actionElement) const {
  return SpriteSheet ? SpriteSheet->At(SpriteIdOf(actionElement.element)) : nullptr;
}

std::string SheetSpriteMapper::GetCode(const InputBinding& actionElement) const {
  if (!GetSprite(actionElement)) return std::string(MissingString);
  return fmt::format("<sprite=\"{}\" index={}>", SpriteSheet->assetName(), SpriteIdOf(actionElement.element));
}

std::string SheetSpriteMapper::SpriteNameOf(int element) const {
  const AssetPtr<Sprite> sprite = GetSprite({.element = element});
  return sprite ? sprite->assetName() : "";
}

void SpriteMapper_Joystick::KeySprite::Describe(Type<KeySprite>& type) {
  type.Shorthand("SpriteID").Required("SpriteID", &KeySprite::SpriteID);
}

void SpriteMapper_Joystick::Describe(Type<SpriteMapper_Joystick>& type) {
  type.Base<SheetSpriteMapper>()
      .Field("JoystickMap", &SpriteMapper_Joystick::JoystickMap)
      .Required("ElementIdentifiers", &SpriteMapper_Joystick::ElementIdentifiers);
}
ENGINE_ASSET(SpriteMapper);
ENGINE_ASSET(SpriteMapper_Joystick);

int SpriteMapper_Joystick::SpriteIdOf(int element) const {
  return element >= 0 && element < GetElementCount() ? ElementIdentifiers[element].SpriteID : -1;
}

void SpriteMapper_Keyboard::KeySprite::Describe(Type<KeySprite>& type) {
  type.Field("isAllowed", &KeySprite::isAllowed)
      .Required("KeyCodeValue", &KeySprite::KeyCodeValue)
      .Required("SpriteID", &KeySprite::SpriteID);
}

void SpriteMapper_Keyboard::Describe(Type<SpriteMapper_Keyboard>& type) {
  type.Base<SheetSpriteMapper>().Required("ElementIdentifiers", &SpriteMapper_Keyboard::ElementIdentifiers);
}
ENGINE_ASSET(SpriteMapper_Keyboard);

void SpriteMapper_Keyboard::OnLoaded(Problems& problems) {
  for (const KeySprite& entry : ElementIdentifiers) {
    if (entry.isAllowed && !list.emplace(entry.KeyCodeValue, entry).second) {
      problems.Add("the key {} has two glyphs", EnumName(entry.KeyCodeValue));
    }
  }
}

// Keys are bound by place: the glyph shows the letter that the player's layout writes there, where the sheet has it.
int SpriteMapper_Keyboard::SpriteIdOf(int element) const {
  const Key place = static_cast<Key>(element);
  auto found = list.find(Input::KeyWrittenAt(place));
  if (found == list.end()) found = list.find(place);
  return found == list.end() ? -1 : found->second.SpriteID;
}
