#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace engine {
class Mesh;
}

/// A rectangle cut into upright strips. Column i has its bottom at vertex 2i and its top at vertex 2i + 1.
engine::AssetPtr<engine::Mesh> MakeWaterStrip(engine::Rect area, int strips);
