#pragma once
// TBrowLayouts: what a list panel's layouts show, as the list controllers
// describe them: the layouts the view menu offers, the names, item sizes
// and headings of the three named list layouts and of the short list, and
// for each column of the detailed table the key it sorts by and its format
// code. The panel owns it and hands it out through layouts().

#include <QString>
#include <array>
#include <cstdint>

// What the view menu offers: bit n for layout n.
using enumsetbrLayoutInhalt = unsigned;

class TBrowLayouts {
 public:
  enumsetbrLayoutInhalt brLayoutSet = 0x3F;
  QString brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name;
  int brLayoutListe1ItemWidth = 0, brLayoutListe1ItemHeight = 0;
  int brLayoutListe2ItemWidth = 0, brLayoutListe2ItemHeight = 0;
  int brLayoutListe3ItemWidth = 0, brLayoutListe3ItemHeight = 0;
  QString brLayoutUeberschriftKurz;
  QString brLayoutListe1Ueberschrift, brLayoutListe2Ueberschrift, brLayoutListe3Ueberschrift;
  // The key number each header column sorts by; 0: not sortable.
  std::array<std::uint8_t, 50> brCol2Key{};
  std::array<std::uint8_t, 50> brFormat{};
};
