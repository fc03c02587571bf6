#pragma once

/// The index into every list of texts by language. The game shows SCH, Simplified Chinese.
enum class languageEnum { EN, FR, ES, JP, IT, GER, KOR, PTBR, RUS, SCH, TCH };

inline constexpr int languageCount = 11;
