/*
 * Holds the player's credit and animates the counter that shows it. A change reaches CurrentCredit
 * and the data store at once, while TextCredit stays behind and is counted towards it once the
 * counter has slid fully open. The component updates only while there is something to slide or
 * show: Wake turns it on, and OnUpdate turns it off once the counter is hidden.
 */
#include "progress/inventory/CoinsManager.h"

#include "core/Tiers.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "services/platform/AchievementManager.h"

namespace {

constexpr const char* creditKey = "Credit";
constexpr const char* collectedKey = "CollectedCoins";

}  // namespace

void CoinsManager::Describe(engine::Type<CoinsManager>& type) {
  type.Order(Tier::Managers)
      .Required("AS", &CoinsManager::AS)
      .Required("wrapper", &CoinsManager::wrapper)
      .Field("HiddenPosition", &CoinsManager::HiddenPosition)
      .Field("ShowPosition", &CoinsManager::ShowPosition)
      .Field("speed", &CoinsManager::speed)
      .Required("creditText", &CoinsManager::creditText)
      .Field("frameCooldown", &CoinsManager::frameCooldown)
      .Field("maxAddText", &CoinsManager::maxAddText)
      .Field("ModTimer", &CoinsManager::ModTimer)
      .Action("Force_Open", &CoinsManager::Force_Open)
      .Action("Force_Close", &CoinsManager::Force_Close)
      .Action("RemoveCredit", &CoinsManager::RemoveCredit)
      .Action("DebugAddTwelve", &CoinsManager::DebugAddTwelve);
}
ENGINE_COMPONENT(CoinsManager);

void CoinsManager::OnCreate() {
  S = this;
  SlotManager::Part& saves = SlotManager::S->inventory;
  saves.onLoad.Add(this, &CoinsManager::Load);
  saves.onSave.Add(this, &CoinsManager::Save);
  saves.onDelete.Add(this, &CoinsManager::Delete);
}

void CoinsManager::OnStart() { currentPosition_ = HiddenPosition; }

void CoinsManager::Load() {
  CurrentCredit = DataManager::Get<int>(creditKey);
  CollectedCount = DataManager::Get<int>(collectedKey);
  UpdateManager();
}

void CoinsManager::Save() {
  DataManager::Set(collectedKey, CollectedCount);
  DataManager::Set(creditKey, CurrentCredit);
}

// Loading again after the removal brings the fields and the shown number in line with the emptied
// store.
void CoinsManager::Delete() {
  DataManager::Remove(creditKey);
  DataManager::Remove(collectedKey);
  Load();
}

// TextCredit is left alone here, and its distance from CurrentCredit is what Count works off.
void CoinsManager::AddCredit(int HowMuch, bool /*fromWorld*/) {
  isAddingCredit_ = true;
  CurrentCredit += HowMuch;
  DataManager::Set(creditKey, CurrentCredit);
  Wake();
  // Spending stops here, so it never lowers the total received: paying 5 out of 20 leaves a credit
  // of 15 and the same CollectedCount.
  if (HowMuch <= 0) return;
  CollectedCount += HowMuch;
  DataManager::Set(collectedKey, CollectedCount);
  Bobolulu::Achievements::AchievementManager::S->UpdateCoins(CollectedCount);
}

void CoinsManager::HoldOpen(bool open) {
  ShouldOpen = open;
  Wake();
}

// Both flags must drop, or OnUpdate would take the last slide as still valid and not move the
// counter.
void CoinsManager::Wake() {
  isFullyOpen = isFullyClosed = false;
  SetEnabled(true);
}

void CoinsManager::UpdateManager() {
  TextCredit = CurrentCredit;
  UpdateCreditText();
}

void CoinsManager::UpdateCreditText() { creditText->text = std::to_string(TextCredit); }

void CoinsManager::OnUpdate() {
  // Read before the count below, so on the frame that ends the counting the counter still stays,
  // and it starts to close on the next one.
  const bool wanted = ShouldOpen || ForceOpen || isAddingCredit_;
  if (wanted && !isFullyOpen) isFullyOpen = SlideTo(ShowPosition);
  if (!wanted && !isFullyClosed) isFullyClosed = SlideTo(HiddenPosition);
  if (isFullyOpen && isAddingCredit_) {
    Count();
    // Stays set after the numbers meet until ModTimer runs out, which leaves the final amount
    // readable for a moment.
    isAddingCredit_ = TextCredit != CurrentCredit || !ModTimer.IsDone();
  }
  if (!wanted && isFullyClosed) DisableScript();
}

// Each call covers a share of the remaining distance: at speed 15 and 60 frames a second a
// quarter, so 100 units become 75, then about 56. Such a slide only creeps up on its goal, hence
// the snap within 1 unit.
bool CoinsManager::SlideTo(float position) {
  const bool arrived = std::abs(currentPosition_ - position) <= 1;
  currentPosition_ = arrived ? position : engine::Lerp(currentPosition_, position, engine::Time::delta() * speed);
  wrapper->SetAnchoredPosition({currentPosition_, 0});
  return arrived;
}

void CoinsManager::Count() {
  if (TextCredit == CurrentCredit) return;
  // A frameCooldown of 15 gives one tick every 16 frames.
  if (framesToNextTick_ > 0) {
    --framesToNextTick_;
    return;
  }
  // The clamp serves both directions and prevents overshooting: with maxAddText at 5, going from
  // 10 to 17 shows 15, then 17.
  TextCredit += std::clamp(CurrentCredit - TextCredit, -maxAddText, maxAddText);
  UpdateCreditText();
  framesToNextTick_ = frameCooldown;
  ModTimer.Start(true);
  AS->Play();
}
