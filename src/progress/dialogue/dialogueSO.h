#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/languageEnum.h"
#include "engine/content/Asset.h"
#include "services/input/InputWorld.h"

enum class DialTextFX { NONE, WAVE, SHAKE };
enum class DialCallbackEnum { CUT, TO, CHOICE, FUNCTION, CHOICERESULT };
enum class DialExpression {
  KEEP_THE_SAME,
  NEUTRAL,
  SURPRISED,
  HAPPY,
  YELLING,
  SAD,
  MAD,
  CUTE,
  THINKING,
  EXCITED,
  PASSIVE,
  ANNOYED,
};

/// One bubble's text.
struct DialLine {
  std::string cleanLine;
  InputWorld spriteID = InputWorld::Action;
  bool hasSprite = false;  ///< Each "%" stands for the glyph of `spriteID`.
};

/// A row's lines in one language.
struct DialCell {
  std::vector<DialLine> LINES;
};

/// What happens after a row's last line: TO goes on with the key `stringParam`, FUNCTION runs the scene's action of
/// that name.
struct DialCallback {
  DialCallbackEnum callbackType = DialCallbackEnum::FUNCTION;
  std::string stringParam;
};

/// One answer.
struct ChoiceClass {
  const std::string& GetChoiceLine(languageEnum language) const { return line[static_cast<int>(language)]; }

  std::array<std::string, languageCount> line;
  std::string resultSegment;  ///< The key that follows; empty ends the dialogue.
};

/// One variant of a dialogue.
struct DialRow {
  const DialCell& GetLocalDial(languageEnum language) const { return CELLS[static_cast<int>(language)]; }
  bool hasChoices() const { return !CHOICES.empty(); }

  std::string NAME;  ///< Its key in the sheet.
  std::vector<DialTextFX> TEXTFX;
  std::vector<DialCallback> CALLBACKS;
  std::vector<ChoiceClass> CHOICES;
  std::array<DialCell, languageCount> CELLS;
  bool ShouldCut = false;  ///< Lines end by themselves after `CutDuration`.
  float CutDuration = 0.75f;
  DialExpression expression = DialExpression::NEUTRAL;
};

/// The variants of one key, which take turns.
struct DialObject {
  const DialRow& GetRow();

  bool alreadyDoneOnce = false;
  int currentIndex = 0;
  bool shouldBePlayedByFirst = true;  ///< Else the first pick is random.
  std::vector<DialRow> list;
};

/// A sheet of dialogues: "intro" is every file in text/dialogue/intro/. See docs/dialogue.md.
class dialogueSO : public engine::Asset {
 public:
  static void Describe(engine::Type<dialogueSO>& type);

  /// Null if there is no such key.
  const DialRow* GetRow(std::string_view key);

  std::map<std::string, DialObject, std::less<>> list;
};
