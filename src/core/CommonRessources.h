#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Font;
class Material;
}  // namespace engine

class dialogueSO;
class staticDialSO;

enum class FontEnum { NORMAL, ROBOT };

/// The assets that every scene shares, as `GameManager::Common`. The run's first one stays; later ones remove
/// themselves.
class CommonRessources : public engine::Component {
 public:
  static void Describe(engine::Type<CommonRessources>& type);

  const engine::AssetPtr<engine::Font>& GetFont(FontEnum font) const {
    return font == FontEnum::ROBOT ? RobotFont : NormalFont;
  }

  dialogueSegment DoorLockedDial{"closed", dialogueType::Common};
  engine::LayerMask AvoidanceLayer;  ///< What walking characters steer around.
  engine::AssetPtr<staticDialSO> UI;
  engine::AssetPtr<dialogueSO> CommonDialogues;
  engine::AssetPtr<engine::Material> blackMat, whiteMat;
  std::vector<engine::Color> RandomColors;
  engine::AssetPtr<engine::Font> NormalFont, RobotFont;

 private:
  void OnCreate() override;
};
