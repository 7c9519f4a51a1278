#pragma once
// The process-wide list colours (0x00BBGGRR values), filled from the
// settings when they are loaded and read by the painting of lists and grids:
// the selection colour, the colours of even and odd rows and the row text.
// The settings layer puts them to their values before loading when it
// starts.

#include <cstdint>

// The entry-window background lightened by 30 %.
extern std::int32_t globListenAuswahlColor;
// Even rows: the first stored list colour, or the second when that is 0.
extern std::int32_t globListenColor1;
// Odd rows and the list background: the second stored list colour.
extern std::int32_t globListenColor2;
extern std::int32_t globListenSchriftColor;

namespace qy {

// Navy, white, light cream and black, the values before loading.
void resetListColours();

}  // namespace qy
