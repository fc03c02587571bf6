/*
 * Fades a text in when a first player enters its trigger and out when the last one leaves. The
 * first player in decides whose glyphs are composed. The trigger callbacks only set the desired
 * alpha through FadeTo, which enables the component; OnUpdate then moves the alpha and disables
 * the component once it has arrived.
 */
#include "ui/text/TutorialText.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/text/TextBlock.h"

using namespace engine;

void TutorialText::Describe(Type<TutorialText>& type) {
  type.Base<LocalisedText>()
      .Field("isVisible", &TutorialText::isVisible)
      .Field("speed", &TutorialText::speed)
      .Action("Appear", &TutorialText::Appear)
      .Action("Disappear", &TutorialText::Disappear);
}
ENGINE_COMPONENT(TutorialText);

void TutorialText::OnStart() {
  // Both alphas start equal, so the text takes its authored visibility without a fade.
  DesiredAlpha = CurrentAlpha = isVisible ? 1 : 0;
  SetUp();
  text->textColor().a = CurrentAlpha;
}

void TutorialText::RefreshText(int forPlayer, languageEnum newLanguage) {
  PlayerID = forPlayer;
  if (TextID.empty()) return;
  // Compose would turn a missing static text into an empty string, so it is caught here.
  if (dialogueSheetType == DialSheetType::STATIC && !hasStaticText()) Fail("the sheet has no text '{}'", TextID);
  SetFont(newLanguage);
  text->text = Compose(newLanguage);
}

void TutorialText::OnControllerChanged(int changedPlayer) {
  if (changedPlayer == PlayerID) LocalisedText::OnControllerChanged(changedPlayer);
}

void TutorialText::OnTriggerEnter(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  // Only the step from 0 to 1 goes on: a second player is counted but leaves the first one's
  // glyphs in place.
  if (!player || ++boboCount != 1) return;
  const int entering = player->PlayerID;
  // The exchange stands first in the condition, so the first entry clears the flag whichever
  // player it is.
  if (std::exchange(FirstTimeSetup, false) || entering != PlayerID) {
    RefreshText(entering, GameManager::CurrentLanguage());
  }
  isVisible = true;
  Appear();
}

void TutorialText::OnTriggerExit(Collider& other) {
  if (!LevelSpecific::S || !TouchingPlayer(other) || --boboCount > 0) return;
  // An exit without a counted entry would leave -1, and the next entry would then only reach 0 and
  // show nothing.
  boboCount = 0;
  isVisible = false;
  Disappear();
}

void TutorialText::FadeTo(float alpha) {
  DesiredAlpha = alpha;
  SetEnabled(true);
}

void TutorialText::OnUpdate() {
  if (CurrentAlpha == DesiredAlpha) return SetEnabled(false);
  // At the default speed of 20 a full fade takes 1/20 = 0.05 seconds.
  CurrentAlpha = MoveTowards(CurrentAlpha, DesiredAlpha, speed * Time::delta());
  text->textColor().a = CurrentAlpha;
}
