/*
 * Swaps each percent sign in a text for the player's glyph.
 */
#include "ui/text/InputGlyphs.h"

#include "core/PlayerManager.h"

std::string WithGlyphs(std::string text, InputWorld action, int PlayerID) {
  const std::string glyph = PlayerManager::S->GetPlayer(PlayerID).GetCode(action);
  // The search resumes after the inserted glyph, so a "%" inside the glyph itself can't make the
  // loop run forever.
  for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + glyph.size())) text.replace(at, 1, glyph);
  return text;
}
