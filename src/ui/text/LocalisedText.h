#pragma once

#include <string>

#include "core/languageEnum.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class TextBlock;
}

class dialogueSO;
class FontSettingsSO;
class staticDialSO;

/// What all texts that are bound to a key share: they follow the language and the player's controller.
class LocalisedText : public engine::Component {
 public:
  /// NORMAL shows the first line of a dialogue's next variant.
  enum class DialSheetType { NORMAL, STATIC };

  static void Describe(engine::Type<LocalisedText>& type);
  LocalisedText();

  virtual void RefreshText(int PlayerID, languageEnum newLanguage) = 0;
  void SetTextID(std::string ID);
  /// These choose the sheet too.
  void SetTextID(std::string ID, engine::AssetPtr<staticDialSO> sheet);
  void SetTextID(std::string ID, engine::AssetPtr<dialogueSO> sheet);
  virtual void OnControllerChanged(int changedPlayer);
  void OnLanguageChanged(languageEnum newLanguage) { RefreshText(PlayerID, newLanguage); }
  virtual void SetFont(languageEnum newLanguage);

  engine::Ref<engine::TextBlock> text;  ///< The object's own, unless content names another.
  DialSheetType dialogueSheetType = DialSheetType::STATIC;
  engine::AssetPtr<staticDialSO> staticDialSheet;  ///< "ui", unless content names another.
  engine::AssetPtr<dialogueSO> dialSheet;
  std::string TextID;
  int PlayerID = 0;  ///< Whose glyphs it shows.
  bool ChangeWithController = false;
  bool ChangeWithLanguage = true;
  engine::AssetPtr<FontSettingsSO> fontSettings;  ///< Without it the text keeps its font.

 protected:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  /// Notes the font size, shows the text and subscribes.
  void SetUp();
  bool hasStaticText() const;
  /// A missing static text is empty; a missing dialogue throws.
  std::string Compose(languageEnum language) const;

 private:
  float fontDefaultSize = 36;
};
