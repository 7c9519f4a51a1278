#pragma once
// TToolsFkt (oToolsFkt): the one entry to the tool dialogs: the one-line
// entry, the notes editor, the insert question, the print settings dialog,
// the list printing and the locator calculator. It keeps the controllers
// of the print settings dialog, the locator calculator and the list
// printing between calls: the first two keep their forms until the general
// settings change identity; the list printing's is made anew at every
// call.

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/widgets/graphics.h"

#include "contest/notes/memo_editor.h"


class TToolsDruckDialogCtrl;
class TToolsKalklocCtrl;
class TToolsListeDruckCtrl;
class TZDVonBis;

class TToolsFkt {
 public:
  TToolsFkt();
  ~TToolsFkt();
  TToolsFkt(const TToolsFkt&) = delete;
  TToolsFkt& operator=(const TToolsFkt&) = delete;

  // The one-line entry dialog; true on OK, then text holds the line. An
  // empty caption shows "QUILLORY", an empty prompt "Eingabe Text:"; a
  // limit above 0 caps the length; a choice list is kept in the data
  // folder as AuswahlKennung + ".txt"; EMaildatei adds a button that opens
  // that file.
  bool EingabeZeile(const QString& caption, const QString& aufforderung, QString& text, const QString& EMaildatei,
                    bool SendeZeichenKeyer, std::uint8_t KeyerSchema, int maxZeichen, const QString& AuswahlKennung);
  // The notes editor (memo_editor.h); true on OK, then lines (when given)
  // and text hold the editor's. Position receives the final rectangle,
  // also on cancel.
  bool EingabeMemo(const QString& caption, QStringList* lines, QString& text, const QString& Dateiname,
                   bool MitSpeichern, bool MitDrucken, bool MitEMail, const QString& EMailAdresse,
                   qy::WindowRect* Position, const QString& hinweistext);
  // The insert question: 1 to 7 by the button chosen (7 also when the
  // window is closed), 0 when the dialog fails.
  int FrageEinfuegen(const QString& Frage);
  // The locator calculator as its own window; the locator taken over, or
  // an empty text.
  QString ZeigeKalkloc();
  // Frees the kept locator calculator.
  void EntferneKalkloc();
  // The print settings dialog "Druckabfrage" for the print number Nr, on
  // margins and font reset to their defaults; the proposed margins (above
  // 0) can be edited, a font size above 0 lets the font be changed. True
  // when confirmed; the printer then has the print font.
  bool DoDruckDialog(int Nr, int linksr, int rechtsr, int obrand, int untrand, bool oquer, const QString& afname,
                     int afsize, TColor afcolor, TFontStyles afstyle);
  // Prints the range of a list window through the range dialog; the list's
  // number Nr goes on to the print settings dialog. The dialog stays until
  // the next call.
  void DoListeDruck(int Nr, TZDVonBis* ZDVonBis);
  // Frees the kept print settings dialog.
  void EntferneDruckDialog();
  // Frees the kept print settings dialog and locator calculator (at
  // program end); the list printing's stays until the next DoListeDruck.
  void EntfernePreloads();

  std::unique_ptr<TToolsDruckDialogCtrl> ToolsDruckDialogCtrl;
  std::unique_ptr<TToolsKalklocCtrl> ToolsKalklocCtrl;
  std::unique_ptr<TToolsListeDruckCtrl> ToolsListeDruckCtrl;
};

// Created by the output folder's service layer; nullptr outside it.
extern TToolsFkt* oToolsFkt;
