#include "foundation/records/call_suffix.h"

namespace qy {

OneBasedArray<TCallSuffix, 18> defaultCallSuffixes() {
  struct Entry {
    const char* text;
    std::uint8_t code;
  };
  // AM and MM carry kind code 0; every other entry, empty ones too, 255.
  static constexpr Entry kFirstNine[] = {{"A", 255}, {"AM", 0},   {"M", 255},
                                         {"MM", 0},  {"P", 255},  {"LH", 255},
                                         {"LGT", 255}, {"LT", 255}, {"R", 255}};
  OneBasedArray<TCallSuffix, 18> table;
  for (TCallSuffix& entry : table) entry.D = 255;
  for (int i = 1; i <= 9; ++i) {
    setShortBytes(table[i].C, QByteArray(kFirstNine[i - 1].text));
    table[i].D = kFirstNine[i - 1].code;
  }
  return table;
}

}  // namespace qy
