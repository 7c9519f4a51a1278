#include "platform/widgets/font_dialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <algorithm>
#include <cstdlib>

#include "platform/widgets/modal_run.h"

namespace {

// The family's style nearest to the font: upright or slanted as it is, the
// weight nearest to its own, and of those the plainest (the shortest name:
// "Book" before "Condensed").
QString matchingStyle(const QFont& font) {
  const int weight = font.bold() ? QFont::Bold : QFont::Normal;
  QString best;
  int bestScore = 0;
  for (const QString& styleName : QFontDatabase::styles(font.family())) {
    const QFont candidate = QFontDatabase::font(font.family(), styleName, 9);
    if ((candidate.style() != QFont::StyleNormal) != font.italic()) continue;
    const int score = std::abs(candidate.weight() - weight) * 1000 + static_cast<int>(styleName.size());
    if (best.isEmpty() || score < bestScore) {
      best = styleName;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TFontDialog::Execute() {
  QFont initial = font_.qfont();
  initial.setPointSize(std::max(1, font_.Size()));
  // The dialog lists installed families only: a font that is not installed
  // opens as the family shown in its place, with its own style (else the
  // dialog would take the first style of that family, italic or not); the
  // style is named as the family names it.
  initial.setFamily(QFontInfo(initial).family());
  initial.setStyleName(matchingStyle(initial));
  QFontDialog dialog(initial, QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("fontDialog"));
  dialog.setOption(QFontDialog::DontUseNativeDialog, true);
  if (qy::execDialog(dialog) != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  font_.SetName(chosen.family());
  if (chosen.pointSize() > 0) font_.SetSize(chosen.pointSize());
  TFontStyles style = 0;
  if (chosen.bold()) style |= fsBold;
  if (chosen.italic()) style |= fsItalic;
  if ((options_ & fdEffects) && chosen.underline()) style |= fsUnderline;
  if ((options_ & fdEffects) && chosen.strikeOut()) style |= fsStrikeOut;
  font_.SetStyle(style);
  return true;
}
