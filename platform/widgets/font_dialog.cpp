#include "platform/widgets/font_dialog.h"

#include <QApplication>
#include <QFontDialog>
#include <algorithm>

TFontDialog::TFontDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TFontDialog::Execute() {
  QFont initial = font_.qfont();
  initial.setPointSize(std::max(1, font_.Size()));
  QFontDialog dialog(initial, QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("fontDialog"));
  dialog.setOption(QFontDialog::DontUseNativeDialog, true);
  if (dialog.exec() != QDialog::Accepted) return false;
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
