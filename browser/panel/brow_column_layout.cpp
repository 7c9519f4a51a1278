// The list panel's column layout: the current key, the layout, the short
// list's width and the column widths of each key as one line of text. The
// line goes to the trace only; nothing is kept between runs, so every list
// starts from an empty text.

#include "browser/panel/brow_column_layout.h"

#include <cmath>

#include "browser/panel/vqbrow_panel.h"
#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "platform/widgets/grid.h"
#include "settings/setups.h"

namespace {

constexpr int kTextKeys = 50;     // keys written to the text
// Key numbers start at 1, so the widths of key k lie in row k - 1 of RegArr.Spalten.
constexpr int kKeptKeys = 60;     // keys whose widths are kept
// This is an index, not a count: a row has 51 entries, 0 to 50.
constexpr int kKeptColumns = 50;  // last column kept per key

}  // namespace

// The current key's state is first measured into RegArr, then the text is built from RegArr, so
// keys visited earlier keep their widths in it. Key 3, layout 2, short width 120 and first-key
// widths 80, 0, 60 give "3-2-120-80-0-60-:-", then ":-" for each further key without widths.
QString TBrowColumnLayout::speicher_in_registry() {
  if (panel_.BrowID == 0 || !panel_.Owner()) return QString();
  const int key = panel_.GetCurrentKeyNr();
  RegArr.aktKey = std::uint8_t(key);
  RegArr.aktAnsicht = std::uint8_t(panel_.brLayout);
  if (panel_.brLayout == ebrLayoutKurz && panel_.BrowStringGrid &&
      panel_.BrowStringGrid->ColCount() > panel_.BrowStringGrid->FixedCols())
    RegArr.KurzBreite = panel_.GridColWidths(panel_.BrowStringGrid->FixedCols(), true, true);
  // Widths are kept without the scale, so 150 pixels at FScale 1.5 are stored as 100; an FScale of
  // 0 counts as 1.
  if (panel_.brLayout == ebrLayoutLang && key >= 1 && key <= kKeptKeys) {
    const double scale = panel_.FScale == 0 ? 1.0 : panel_.FScale;
    for (int i = 0; i < kKeptColumns && i < panel_.GridColCount(); ++i)
      RegArr.Spalten[std::size_t(key - 1)][std::size_t(i)] =
          int(std::nearbyint(panel_.GridColWidths(i, false, true) / scale));
  }
  QString text = QString::number(RegArr.aktKey) + u'-' + QString::number(RegArr.aktAnsicht) + u'-' +
                 QString::number(RegArr.KurzBreite) + u'-';
  if (!panel_.freeohnespalten) {
    for (int k = 0; k < kTextKeys; ++k) {
      const auto& widths = RegArr.Spalten[std::size_t(k)];
      int last = -1;
      // Zeros after the last width are dropped, but zeros between widths are written, because a
      // width's place in the text is its column.
      for (int c = 0; c <= kKeptColumns; ++c)
        if (widths[std::size_t(c)] != 0) last = c;
      for (int c = 0; c <= last; ++c) text += QString::number(widths[std::size_t(c)]) + u'-';
      // Written even for a key without widths, since reading finds the key by counting these
      // marks.
      text += QStringLiteral(":-");
    }
  }
  qy::traceLine(QStringLiteral("InReg Liste") + QString::number(panel_.BrowID) + QStringLiteral(":FS(") +
                QString::number(std::nearbyint(panel_.FScale == 0 ? 1.0 : panel_.FScale)) + u')' + text);
  return text;
}

// A key or column out of range gives 0, just like a column without a stored width. The value is
// returned as stored, without FScale.
int TBrowColumnLayout::StoredColWidth(int col) const {
  const int key = panel_.GetCurrentKeyNr();
  if (key < 1 || key > kKeptKeys || col < 0 || col > kKeptColumns) return 0;
  return RegArr.Spalten[std::size_t(key - 1)][std::size_t(col)];
}

void TBrowColumnLayout::lese_aus_registry(const QString& text) {
  // Cleared before the list id is checked, so a list without an id loses its old widths too.
  RegArr = TRegArr{};
  if (panel_.BrowID == 0) return;
  qy::traceLine(QStringLiteral("AusReg Liste") + QString::number(panel_.BrowID) + u':' + text);
  const QStringList parts = text.split(u'-');
  const int halfScreen = oScreenSS ? oScreenSS->currentwidth(panel_.GetSkalForm()) / 2 : 0;
  int key = 1;
  int column = 0;
  for (int n = 0; n < parts.size(); ++n) {
    const QString& part = parts[n];
    if (n == 0)
      RegArr.aktKey = std::uint8_t(part.toInt());
    else if (n == 1)
      RegArr.aktAnsicht = std::uint8_t(part.toInt());
    else if (n == 2)
      RegArr.KurzBreite = part.toInt();
    else if (part == u":") {
      ++key;
      column = 0;
    } else if (!part.isEmpty()) {
      int width = part.toInt();
      // One column may take at most half the screen width; without a screen object there is no
      // limit.
      if (halfScreen > 0) width = std::min(width, halfScreen);
      // Widths beyond the array are skipped, while the column still counts on to the next ":".
      if (key <= kKeptKeys && column <= kKeptColumns) RegArr.Spalten[std::size_t(key - 1)][std::size_t(column)] = width;
      ++column;
    }
  }
  // Without a stored layout the list keeps the one its window chose.
  auto layout = text.isEmpty()                                     ? panel_.brLayout
                : RegArr.aktAnsicht >= 1 && RegArr.aktAnsicht <= 5 ? enumbrLayoutInhalt(RegArr.aktAnsicht)
                                                                   : ebrLayoutLang;
  const bool blind = oSetups && oSetups->getLayout()->Blinde;
  // brLayoutSet holds one bit per layout. With the Blinde setting the table layout stays even
  // where its bit is missing.
  if (layout == ebrLayoutLang && !blind && !(panel_.layouts().brLayoutSet & (1u << ebrLayoutLang)) &&
      (panel_.layouts().brLayoutSet & (1u << ebrLayoutListe1)))
    layout = ebrLayoutListe1;
  if (layout != panel_.brLayout && (panel_.getBrowTreiberTyp() == eTreiberIsam || !panel_.PBrowser))
    panel_.ChangebrLayout(layout, 0, 0, false);
}
