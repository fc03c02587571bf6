/*
 * Passes both texts to SDL's simple error box, with no parent window.
 */
#include "engine/platform/MessageBox.h"

#include <SDL.h>

namespace engine {

void ShowErrorBox(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
