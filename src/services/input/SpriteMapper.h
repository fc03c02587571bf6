#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputActions.h"

namespace engine {
class Sprite;
class SpriteSheet;
}  // namespace engine

/// Turns a binding on one kind of controller into its glyph, as a sprite or as a tag for rich text.
class SpriteMapper : public engine::Asset {
 public:
  static constexpr std::string_view MissingString = "(Missing sprite)";

  static void Describe(engine::Type<SpriteMapper>& type);

  virtual std::string GetCode(const engine::InputBinding&) const { return "missing"; }
  virtual int GetElementCount() const { return 0; }
  virtual engine::AssetPtr<engine::Sprite> GetSprite(const engine::InputBinding&) const { return nullptr; }
  const std::string& GetName() const { return assetName(); }

  bool isSwitch = false;  ///< For the handheld console's controllers.
};

/// A mapper whose glyphs are on one sprite sheet.
class SheetSpriteMapper : public SpriteMapper {
 public:
  static void Describe(engine::Type<SheetSpriteMapper>& type);

  std::string GetCode(const engine::InputBinding& actionElement) const final;
  engine::AssetPtr<engine::Sprite> GetSprite(const engine::InputBinding& actionElement) const final;

  engine::AssetPtr<engine::SpriteSheet> SpriteSheet;

 protected:
  /// The element's index on the sheet; -1 if it has none.
  virtual int SpriteIdOf(int element) const = 0;
  std::string SpriteNameOf(int element) const;
};

class SpriteMapper_Joystick : public SheetSpriteMapper {
 public:
  struct KeySprite {
    static void Describe(engine::Type<KeySprite>& type);

    int SpriteID = -1;
  };

  static void Describe(engine::Type<SpriteMapper_Joystick>& type);

  int GetElementCount() const override { return static_cast<int>(ElementIdentifiers.size()); }
  std::string GetSpriteName(int InputID) const { return SpriteNameOf(InputID); }

  std::string JoystickMap;                    ///< The hardware id of the controllers that it is for.
  std::vector<KeySprite> ElementIdentifiers;  ///< By `PadElement`.

 private:
  int SpriteIdOf(int element) const override;
};

class SpriteMapper_Keyboard : public SheetSpriteMapper {
 public:
  struct KeySprite {
    static void Describe(engine::Type<KeySprite>& type);

    bool isAllowed = true;
    engine::Key KeyCodeValue = engine::Key::Other;
    int SpriteID = -1;
  };

  static void Describe(engine::Type<SpriteMapper_Keyboard>& type);
  void OnLoaded(engine::Problems& problems) override;

  int GetElementCount() const override { return static_cast<int>(ElementIdentifiers.size()); }
  std::string GetSpriteName(const engine::InputBinding& actionElement) const {
    return SpriteNameOf(actionElement.element);
  }

  std::vector<KeySprite> ElementIdentifiers;

 private:
  int SpriteIdOf(int element) const override;

  std::map<engine::Key, KeySprite> list;  ///< The allowed entries.
};
