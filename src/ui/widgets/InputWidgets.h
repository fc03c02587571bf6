#pragma once

#include <string>

#include "core/languageEnum.h"
#include "engine/scene/Component.h"
#include "services/input/InputStruct.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FontSettingsSO;
class staticDialSO;

/// An image of one action's glyph. A refresh while it is inactive waits until it is enabled.
class AutoTooltip_UI : public engine::Component {
 public:
  static void Describe(engine::Type<AutoTooltip_UI>& type);

  void RefreshSprite();
  void OnControllerChanged(int PlayerID);

  engine::Ref<engine::Image> img;
  InputStruct input;
  int playerID = 0;

 private:
  void OnStart() override;
  void OnEnabled() override;

  bool shouldUpdateWhenEnabled = false;
};

/// An image that keeps its authored sprite until the player's controller changes.
class UI_InputSprite : public engine::Component {
 public:
  static void Describe(engine::Type<UI_InputSprite>& type);

  void SetSprite();
  void OnControllerChanged(int changedPlayer);

  engine::Ref<engine::Image> img;
  int playerID = 0;
  InputStruct input;

 private:
  void OnStart() override;
};

/// A glyph with a caption.
class UI_InputWithText : public engine::Component {
 public:
  static void Describe(engine::Type<UI_InputWithText>& type);

  void RefreshAll();
  void RefreshSprite(int PlayerToCheck);
  void RefreshText(languageEnum newLanguage);

  int PlayerID = 0;
  engine::AssetPtr<staticDialSO> dialSheet;
  InputStruct Input;
  std::string TextID;
  engine::Ref<engine::Image> spriteImage;
  engine::Ref<engine::Text> text;
  engine::AssetPtr<FontSettingsSO> fontSettings;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override;

  float defaultSize = 36;
};

/// The picture of the touch button whose number is `playerID`.
class UI_UltraButton : public engine::Component {
 public:
  static void Describe(engine::Type<UI_UltraButton>& type);

  void RefreshSprite();
  void OnControllerChanged(int changedPlayer);

  engine::Ref<engine::Image> inputSprite;
  int playerID = 0;

 private:
  void OnStart() override;
};
