#pragma once
// TToolsFkt (oToolsFkt): the one entry to the tool dialogs. It keeps the
// controllers of the print settings dialog and of the list printing
// between calls: the print settings dialog's form is built once and used
// again until the general settings change identity; the list printing's
// is made anew at every call.

#include <QString>
#include <memory>

#include "platform/widgets/graphics.h"

class TToolsDruckDialogCtrl;
class TToolsListeDruckCtrl;
class TZDVonBis;

class TToolsFkt {
 public:
  TToolsFkt();
  ~TToolsFkt();
  TToolsFkt(const TToolsFkt&) = delete;
  TToolsFkt& operator=(const TToolsFkt&) = delete;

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
  // Frees the kept print settings dialog (at program end); the list
  // printing's stays until the next DoListeDruck.
  void EntfernePreloads();

  std::unique_ptr<TToolsDruckDialogCtrl> ToolsDruckDialogCtrl;
  std::unique_ptr<TToolsListeDruckCtrl> ToolsListeDruckCtrl;
};

// Created by the output folder's service layer; nullptr outside it.
extern TToolsFkt* oToolsFkt;
