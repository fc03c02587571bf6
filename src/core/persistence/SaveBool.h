#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// Names one flag of the data store. Without a store it reads as its default and can't be set.
class SaveBool : public engine::Asset {
 public:
  static void Describe(engine::Type<SaveBool>& type);

  bool Get() const;
  void Set(bool newValue) const;
  explicit operator bool() const { return Get(); }

  std::string ID;
  bool DefaultValue = false;
};

/// Raises, when it is created, the event of the first check that the save fulfils.
class SaveBool_StateManager : public engine::Component {
 public:
  struct CheckState {
    static void Describe(engine::Type<CheckState>& type);

    engine::AssetPtr<SaveBool> saveBool;
    bool toCheck = true;
    engine::Signal<> Event;
  };

  static void Describe(engine::Type<SaveBool_StateManager>& type);

  std::vector<CheckState> CheckBlock;
  engine::Signal<> DefaultInitializationEvent;  ///< Raised when no check matches.
  int LaunchedEvent = -1;

 private:
  void OnCreate() override;
};
