#pragma once

#include "engine/content/Asset.h"
#include "events/EventScript.h"

class Inventory_Object;
class NPC;
class Worm;

/// The worm who keeps the mine's computer room gives a player a game cartridge, once for each cartridge he lacks.
class Mine_ComputerRoom : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Mine_ComputerRoom>& type);

  engine::Ref<Worm> worm;
  engine::AssetPtr<Inventory_Object> obj_cartridge;

  static constexpr auto cartridgeWorldName = "mine_cartridge";

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _GiveCartridge(NPC* listener);
};
