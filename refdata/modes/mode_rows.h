#pragma once
// The built-in table of the 13 operating modes. ToModi copies it into each
// instance.

#include <array>
#include <cstdint>

enum enumModeGruppe : std::uint8_t {
  eModeGruppeCW,
  eModeGruppeFM,
  eModeGruppePhone,
  eModeGruppeDigi,
  eModeGruppeFT8FT4,
  eModeGruppeSonst,
  eModeGruppeNotDef
};

namespace qy {

struct ModeRow {
  char16_t code;
  const char16_t* name;
  enumModeGruppe group;
  std::uint8_t group2;  // second group number kept with the row
  std::array<const char16_t*, 8> further;  // further names; unused slots null
};

extern const std::array<ModeRow, 13> kModeRows;

}  // namespace qy
