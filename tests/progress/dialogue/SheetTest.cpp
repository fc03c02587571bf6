/*
 * Loads dialogue sheets, static texts and voices from small files made for each test, and checks
 * what comes out or which faults are reported. Faulty content does not throw here: it is collected
 * and then taken from the world.
 */
#include "engine/audio/AudioClip.h"
#include "progress/dialogue/SpeechData.h"
#include "progress/dialogue/dialogueSO.h"
#include "progress/dialogue/staticDialSO.h"
#include "support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string FirstLine(const DialRow* row) { return row->GetLocalDial(languageEnum::SCH).LINES.front().cleanLine; }

TEST(Sheet, SpansFilesAndRotatesVariants) {
  // The sheet "t" is gathered from the files in its folder, so a line in b.yaml may lead to a key
  // in a.yaml.
  TestWorld world({.files = {{"text/dialogue/t/a.yaml", "a: {variants: [{zh: 一, en: x}, [{zh: 二, en: y}]]}"},
                             {"text/dialogue/t/b.yaml", "b: {zh: 三, en: z, to: a}"}}});
  const auto sheet = LoadAsset<dialogueSO>("t");
  // Each lookup of "a" moves on to its next variant and starts over after the last.
  for (const char* expected : {"一", "二", "一"}) EXPECT_EQ(FirstLine(sheet->GetRow("a")), expected);
  EXPECT_EQ(FirstLine(sheet->GetRow("b")), "三");
  EXPECT_EQ(sheet->GetRow("c"), nullptr);
}

TEST(Sheet, ReportsMistakesByLine) {
  const std::pair<const char*, const char*> cases[]{
      {"b: {en: x}", "t.yaml:2: a line needs its 'zh' text"},
      {"b: []", "t.yaml:2: a dialogue needs at least one line"},
      {"b: {variants: []}", "t.yaml:2: 'b' has no variants"},
      {"b: {zh: x, en: x, to: c}", "t.yaml:2: the sheet has no key 'c'"},
      {"b: {zh: x, en: x, choices: [{zh: x, en: x, to: c}]}", "t.yaml:2: the sheet has no key 'c'"},
      {"b: {zh: x, en: x, glyph: Jump}", "t.yaml:2: a line with a glyph needs a %"},
      {"twice: {zh: x, en: x}", "already has the key 'twice'"},
  };
  for (const auto& [entry, error] : cases) {
    TestWorld world({.files = {{"text/dialogue/t.yaml", std::string("a: {zh: x, en: x}\n") + entry},
                               {"text/dialogue/t/more.yaml", "twice: {zh: x, en: x}"}}});
    LoadAsset<dialogueSO>("t");
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr(error))) << entry;
  }
}

TEST(Sheet, StaticTextsSayWhenTheyAreMissing) {
  TestWorld world(
      {.files = {{"text/static/t.yaml", "pressAny: {zh: 按, en: Press}\ndontTurnOff_pc: {zh: 关, en: Off}"}}});
  const auto sheet = LoadAsset<staticDialSO>("t");
  EXPECT_EQ(sheet->GetString("pressAny"), "按");
  // For this key the Chinese text is not the one in the sheet, while the English one is.
  EXPECT_EQ(sheet->GetString("dontTurnOff_pc"), "出现此图标时，不要关闭设备");
  EXPECT_EQ(sheet->GetString("dontTurnOff_pc", languageEnum::EN), "Off");
  EXPECT_EQ(sheet->GetString("gone"), "No segment found for gone in SCH");
}

TEST(Voice, PicksASyllableByTheWordsUtf16Units) {
  // The hash is the sum of the units: 97 + 98 + 99 = 294. The emoji takes two units, and both are
  // added.
  EXPECT_EQ(SpeechData::HashFromWord("abc"), 294);
  EXPECT_EQ(SpeechData::HashFromWord("你"), 0x4f60);
  EXPECT_EQ(SpeechData::HashFromWord("😀"), 0xd83d + 0xde00);

  TestWorld world;
  const auto voice = LoadAsset<SpeechData>("voices/plain");
  const auto& clips = voice->Syllables;
  // 'a' is 97 and picks clip 1, 'b' is 98 and picks clip 2. The two spaces make a single clip 0,
  // and the tab at the end adds none.
  EXPECT_THAT(voice->Parse("a  b\t"), ElementsAre(clips['a' % 3], clips[0], clips['b' % 3]));
}

}  // namespace
