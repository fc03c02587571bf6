#pragma once

#include <string>

#include "services/input/InputStruct.h"
#include "ui/text/AutoText_UI.h"

/// A message that stops the game until one button is pressed. It is enabled exactly while it is open.
class InformativeWindow : public engine::Component {
 public:
  static void Describe(engine::Type<InformativeWindow>& type);

  /// The sheet is a `dialogueSO` or a `staticDialSO`.
  template <class Sheet>
  void Open(std::string TitleID, std::string DescriptionID, engine::AssetPtr<Sheet> sheet) {
    Fill(*Text_Title, std::move(TitleID), sheet);
    Fill(*Text_Description, std::move(DescriptionID), sheet);
    ShowTitle(true);
    CommonOpen();
  }
  template <class Sheet>
  void Open(std::string DescriptionID, engine::AssetPtr<Sheet> sheet) {
    Fill(*Text_Description, std::move(DescriptionID), sheet);
    ShowTitle(false);
    CommonOpen();
  }
  void CommonOpen();
  void CloseIt();
  void UpdateShake();

  engine::Ref<engine::Transform> selfRect;
  engine::Ref<engine::Object> selfObject, TitleObject, SeparatorObject;
  engine::Ref<AutoText_UI> Text_Title, Text_Description;
  float ShakeDuration = 0.3f;
  InputStruct DesiredInput;
  int PlayerID = 0;  ///< Whose glyphs it shows; the first player closes it.

 private:
  template <class Sheet>
  void Fill(AutoText_UI& text, std::string ID, engine::AssetPtr<Sheet> sheet) const {
    text.PlayerID = PlayerID;
    text.SetTextID(std::move(ID), sheet);
  }
  void OnUpdate() override;
  void ShowTitle(bool shown) const;

  bool isShaking = false;
  float ShakeCurrentTime = 0;
};
