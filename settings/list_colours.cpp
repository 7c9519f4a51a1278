/*
 * Holds the process-wide list colours and restores their starting values; initialisers and reset
 * share the constants, so both always agree.
 */
#include "settings/list_colours.h"

namespace {
constexpr std::int32_t kNavy = 0x00800000;
constexpr std::int32_t kWhite = 0x00FFFFFF;
// Blue is the high byte: EF against full green and red gives a faint yellow.
constexpr std::int32_t kLightCream = 0x00EFFFFF;
constexpr std::int32_t kBlack = 0;
}  // namespace

std::int32_t globListenAuswahlColor = kNavy;
std::int32_t globListenColor1 = kWhite;
std::int32_t globListenColor2 = kLightCream;
std::int32_t globListenSchriftColor = kBlack;

namespace qy {

void resetListColours() {
  globListenAuswahlColor = kNavy;
  globListenColor1 = kWhite;
  globListenColor2 = kLightCream;
  globListenSchriftColor = kBlack;
}

}  // namespace qy
