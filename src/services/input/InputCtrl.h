#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/input/InputWorld.h"

namespace engine {
class Sprite;
}

/// The touch buttons' pictures, by action and by number: the asset "InputTextureSO".
class InputTextureSO : public engine::Asset {
 public:
  struct InputWorldEntry {
    static void Describe(engine::Type<InputWorldEntry>& type);

    InputWorld key = InputWorld::Horizontal;
    engine::AssetPtr<engine::Sprite> value;
  };
  struct Entry {
    static void Describe(engine::Type<Entry>& type);

    int key = 0;
    engine::AssetPtr<engine::Sprite> value;
  };

  static void Describe(engine::Type<InputTextureSO>& type);
  /// Leaves `list` with exactly one entry for each action.
  void OnLoaded(engine::Problems& problems) override;

  std::vector<InputWorldEntry> list;
  std::vector<Entry> otherList;
};

/// The overlay of touch buttons. The first one lasts for the run, and is active in the scenes from the intro to the
/// beach.
class InputCtrl : public engine::Component {
 public:
  static void Describe(engine::Type<InputCtrl>& type);
  static void Init();

  static engine::AssetPtr<engine::Sprite> GetSprite(InputWorld id);
  /// An unknown number is logged and gives the table's first sprite.
  static engine::AssetPtr<engine::Sprite> GetSprite(int id);
  /// Shows or hides the touch button whose object has that name.
  static void SetState(const std::string& name, bool state);
  static void OnSceneLoaded(engine::Scene& scene);
  static void OnSceneUnLoaded();

  static inline engine::Ref<InputCtrl> Instance;

 private:
  void OnCreate() override;
};
