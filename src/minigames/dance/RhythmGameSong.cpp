/*
 * Turns the text of an ABC score into the beats, tempo and length that the dance game plays by.
 * OnLoaded finds the score and the music clip under one name, and ReadScore sorts its lines:
 * header fields go to ReadField, the lines of the chart to ReadNotes. ChartReader keeps a running
 * position in unit notes, from which a beat gets its time and its place in the measure. The unit,
 * metre and tempo must therefore be read before the notes. Finish then works out the totals from
 * the final position. Most faults in the text are reported with their line while reading goes on.
 */
#include "minigames/dance/RhythmGameSong.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

// The chart's mark must be the whole line, while a layer's mark is only its beginning, with a name
// after it.
constexpr std::string_view chartMark = "% chart", layerMark = "% layer ";

/// "3/4" as a number, or "120" with `den` 1.
std::optional<double> ReadFraction(std::string_view text) {
  // Takes only a whole positive number: empty text, "0", "-3", "4x" or a number too big for an int
  // gives none.
  const auto read = [](std::string_view digits) -> std::optional<int> {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value <= 0) return {};
    return value;
  };
  const size_t slash = text.find('/');
  const std::optional<int> numerator = read(text.substr(0, slash));
  if (slash == std::string_view::npos) return numerator ? std::optional<double>(*numerator) : std::nullopt;
  const std::optional<int> denominator = read(text.substr(slash + 1));
  if (!numerator || !denominator) return {};
  // The cast keeps the fraction: as integers, 3/4 would be 0.
  return static_cast<double>(*numerator) / *denominator;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// The chart's voice, read note by note. Lengths are in the score's unit note.
class ChartReader {
 public:
  // Keeps a reference and a view, so the song and the path must outlive the reader.
  ChartReader(RhythmGameSong& song, std::string_view path) : song_(song), path_(path) {}

  /// A header field: the unit note, the metre and the tempo.
  void ReadField(char field, std::string_view value, int line) {
    value = Trimmed(value);
    // Text that can't be read becomes 0, which ReadFraction never returns, so the check below
    // catches it.
    if (field == 'L') unit_ = ReadFraction(value).value_or(0);
    // "C" is ABC's sign for common time.
    if (field == 'M') metre_ = ReadFraction(value == "C" ? "4/4" : value).value_or(0);
    if (field == 'Q') ReadTempo(value, line);
    if (unit_ <= 0 || metre_ <= 0) Report(line, "can't read '{}:{}'", field, value);
  }

  // Walks the line with `at` on the next character to read. A character it can't read ends that
  // line, but the lines after it are still read.
  void ReadNotes(std::string_view text, int line) {
    for (size_t at = 0; at < text.size();) {
      const char c = text[at++];
      if (c == '%') return;
      if (std::isspace(static_cast<unsigned char>(c)) || c == ':' || c == ']') continue;
      if (c == '|') {
        // Only a bar with a note or rest in it counts, so "C2 D2 | E4 ||" makes two measures and
        // the doubled line adds none.
        if (hasNotesInBar_) ++song_.MeasuresCount;
        hasNotesInBar_ = false;
        continue;
      }
      if (c == '"' || c == '!') {
        at = text.find(c, at);
        // The test sees the old value of `at`, and the step then goes past the closing mark.
        if (at++ == std::string_view::npos) return Report(line, "a '{}' is left open", c);
        continue;
      }
      // Accidentals are dropped: "^C" is the same pose as "C".
      if (c == '^' || c == '_' || c == '=') continue;
      // Only the "[" of a bar line "[|" is passed over; one that opens a chord is reported below.
      if (c == '[' && at < text.size() && text[at] == '|') continue;
      if (c == 'z' || c == 'x') {
        // A rest adds no beat but moves the time on.
        position_ += ReadLength(text, at, line);
        hasNotesInBar_ = true;
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(c))) return Report(line, "the chart can't read '{}'", c);
      // The beat is added before the position moves, since it falls where its note starts. Both
      // cases of a letter give the same pose.
      AddBeat(static_cast<char>(std::toupper(static_cast<unsigned char>(c))), line);
      while (at < text.size() && (text[at] == ',' || text[at] == '\'')) ++at;
      // A letter that is no pose still takes up its length, so the beats after it keep their
      // times.
      position_ += ReadLength(text, at, line);
      hasNotesInBar_ = true;
    }
  }

  void Finish(int line) {
    if (song_.beats.empty()) return Report(line, "the score has no chart after '{}'", chartMark);
    // Counts a last bar that has no bar line to close it.
    if (hasNotesInBar_) ++song_.MeasuresCount;
    song_.MeasuresCount = std::max(song_.MeasuresCount, 1);
    // Runs to the end of the last note or rest, so closing rests make the song longer.
    song_.length = static_cast<float>(Seconds(position_));
    // The metre is in whole notes: 3/4 gives 3 quarters, which at 120 BPM take 1.5 s.
    song_.measureTime = metre_ * 4 * song_.quarterTime;
    song_.eighthTime = song_.quarterTime / 2;
  }

 private:
  void ReadTempo(std::string_view value, int line) {
    const size_t equals = value.find('=');
    const std::optional<double> beat = ReadFraction(Trimmed(value.substr(0, equals)));
    const std::optional<double> perMinute =
        equals == std::string_view::npos ? std::nullopt : ReadFraction(Trimmed(value.substr(equals + 1)));
    if (!beat || !perMinute) return Report(line, "a tempo is written 'Q:1/4=120'");
    // Turned into quarters a minute: "3/8=80" gives 80 * 0.375 * 4 = 120. BPM is rounded, but
    // quarterTime comes from the exact value, so the beats don't drift.
    song_.BPM = static_cast<int>(std::lround(*perMinute * *beat * 4));
    song_.quarterTime = 60.0 / (*perMinute * *beat * 4);
  }

  // Reads a note's length and leaves `at` behind it: nothing gives 1, "3/2" gives 1.5, "/" gives
  // 0.5 and "//" gives 0.25.
  double ReadLength(std::string_view text, size_t& at, int line) {
    const auto digits = [&] {
      int value = 0;
      bool any = false;
      for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, any = true)
        value = value * 10 + (text[at] - '0');
      // The -1 tells a missing number from a written one.
      return any ? value : -1;
    };
    double length = std::max(digits(), 1);
    while (at < text.size() && text[at] == '/') {
      ++at;
      const int divisor = digits();
      // A bare slash halves, and so does a divisor of 0.
      length /= divisor > 0 ? divisor : 2;
    }
    if (at < text.size() && (text[at] == '>' || text[at] == '<')) Report(line, "the chart takes no broken rhythm");
    return length;
  }

  void AddBeat(char letter, int line) {
    const std::string_view poses = "CDEF";
    const size_t pose = poses.find(letter);
    if (pose == std::string_view::npos && letter != 'G') {
      return Report(line, "'{}' is no pose: C, D, E and F are poses, G a freestyle", letter);
    }
    const double eighths = position_ * unit_ * 8;
    const int perMeasure = std::max(static_cast<int>(std::lround(metre_ * 8)), 1);
    // Sums of fractions such as thirds can end a hair below a whole eighth; the small addition
    // keeps floor from dropping to the one before.
    const int eighth = static_cast<int>(std::floor(eighths + 1e-9));
    auto input = pose == std::string_view::npos ? RhythmGameSong::InputType::NONE
                                                : static_cast<RhythmGameSong::InputType>(pose + 1);
    // In 4/4, eighth 13 is in measure 1, quarter 2, on its second half, all counted from 0.
    RhythmGameSong::Beat& beat =
        song_.beats.emplace_back(eighth / perMeasure, eighth % perMeasure / 2, eighth % 2, input);
    // Taken from the exact position, so a note between two eighths keeps its own time.
    beat.time = Seconds(position_);
    beat.LaunchFreestyle = letter == 'G';
    // Freestyles stay out of the count, so BeatsCount can be less than the size of `beats`.
    if (!beat.LaunchFreestyle) ++song_.BeatsCount;
  }

  // Six units of 1/8 are three quarters, which at 0.5 s a quarter make 1.5 s.
  double Seconds(double units) const { return units * unit_ * 4 * song_.quarterTime; }

  template <class... Args>
  void Report(int line, fmt::format_string<Args...> format, Args&&... args) {
    Problems::At(Content::LineOf(path_, line), format, std::forward<Args>(args)...);
  }

  RhythmGameSong& song_;
  std::string_view path_;
  // These stand when the header gives no unit or metre: eighths, in 4/4.
  double unit_ = 1.0 / 8, metre_ = 1;
  double position_ = 0;
  bool hasNotesInBar_ = false;
};

}  // namespace

void RhythmGameSong::Describe(Type<RhythmGameSong>& type) { type.Required("score", &RhythmGameSong::score); }
ENGINE_ASSET(RhythmGameSong);

void RhythmSongClip::Describe(Type<RhythmSongClip>& type) { type.Base<PlayableAsset>(); }
ENGINE_ASSET(RhythmSongClip);

void RhythmGameSong::OnLoaded(Problems& problems) {
  const std::string path = "audio/scores/" + score + ".abc";
  const std::optional<std::string> text = Content::ReadText(path);
  if (!text) return problems.Add("there is no score {}", path);
  clip = LoadAsset<AudioClip>("music/" + score);
  ReadScore(*text, Content::LineOf(path, 1).file);
}

void RhythmGameSong::ReadScore(std::string_view text, std::string_view path) {
  // Beats are appended and measures counted up, so a second reading must start from nothing.
  beats.clear();
  BeatsCount = MeasuresCount = 0;
  ChartReader reader(*this, path);
  std::istringstream lines{std::string(text)};
  bool inChart = false;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (line.starts_with(layerMark)) inChart = false;
    if (line == chartMark) inChart = true;
    // A field line inside the chart is neither applied nor read as notes.
    const bool isField = line.size() >= 2 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':';
    if (isField && !inChart) reader.ReadField(line[0], std::string_view(line).substr(2), number);
    // The chart's own mark starts with '%', so it isn't read as notes.
    if (inChart && !isField && !line.starts_with('%')) reader.ReadNotes(line, number);
  }
  reader.Finish(number);
}
