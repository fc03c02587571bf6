/*
 * Enumerates the trophies, insects, hats, postcards and zones that can be used as keys when
 * looking up achievement names.
 */
#pragma once

namespace Bobolulu::Achievements {

// Values count up from 0, so WALKING_BOBO is 0 and BOBO_LULU_5 is 17; an entry added in the middle
// shifts those after it.
enum class Trophies {
  WALKING_BOBO,
  ROBOT,
  BASKICK,
  BEACH,
  GIANT_ROBOT,
  HIDDEN_ROCK,
  RESISTANCE,
  MR_SUNSHINE,
  WORMS,
  ERNIE,
  BOPDUG,
  SAM_SLIME,
  GIANT_TOAST,
  BOBO_LULU_1,
  BOBO_LULU_2,
  BOBO_LULU_3,
  BOBO_LULU_4,
  BOBO_LULU_5,
};
enum class Insect { INSECT_MOUNTAIN, INSECT_SWAMP, INSECT_FOREST, INSECT_MINE, INSECT_HQ };
enum class Hat { HAT_1, HAT_2, HAT_3, HAT_4, HAT_5, HAT_6 };
enum class Postcard { POSTCARD_1, POSTCARD_2 };
enum class Zone { ZONE_1, ZONE_2, ZONE_3, ZONE_4, ZONE_5, ZONE_6 };
enum class ZoneCoop { ZONE_COOP_1, ZONE_COOP_2, ZONE_COOP_3, ZONE_COOP_4, ZONE_COOP_5, ZONE_COOP_6 };

}  // namespace Bobolulu::Achievements
