#include "refdata/modes/mode_rows.h"

namespace qy {

// clang-format off
const std::array<ModeRow, 13> kModeRows{{
//  code  name          group               group2  further names
  {u'a', u"CW",       eModeGruppeCW,      1, {u"A1A", u"A1"}},
  {u'b', u"SSB",      eModeGruppePhone,   2, {u"USB", u"J3E", u"LSB"}},
  {u'c', u"AM",       eModeGruppePhone,   2, {u"A3E", u"A3"}},
  {u'd', u"FM",       eModeGruppeFM,      3, {u"F3E", u"F3"}},
  {u'e', u"RTTY",     eModeGruppeDigi,    4, {u"MFSK", u"FSK", u"WSJT", u"FSK441", u"MT63", u"RY", u"OLIVIA", u"JT65"}},
  {u'f', u"AMTOR",    eModeGruppeDigi,    4, {}},
  {u'g', u"PACTOR",   eModeGruppeDigi,    0, {u"TOR"}},
  {u'h', u"FAX",      eModeGruppeDigi,    0, {u"HELL"}},
  {u'i', u"ATV",      eModeGruppeDigi,    0, {}},
  {u'j', u"SSTV",     eModeGruppePhone,   0, {}},
  {u'k', u"sonstige", eModeGruppeSonst,   5, {}},
  {u'l', u"PSK",      eModeGruppeDigi,    0, {u"PSK31", u"PSK-31", u"PSK63"}},
  {u'm', u"PKT",      eModeGruppeDigi,    0, {u"PACKET", u"PR"}},
}};
// clang-format on

}  // namespace qy
