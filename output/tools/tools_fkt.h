#pragma once
// TToolsFkt (oToolsFkt): the one entry to the tool dialogs. It keeps the
// controllers of the print settings dialog and of the list printing
// between calls, so that their forms are built once and used again; the
// print settings dialog's is made anew when the general settings change
// identity.

#include <QString>
#include <memory>

#include "platform/widgets/graphics.h"

class TToolsDruckDialogCtrl;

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
  // Frees the kept print settings dialog.
  void EntferneDruckDialog();
  // Frees the kept dialogs (at program end).
  void EntfernePreloads();

  std::unique_ptr<TToolsDruckDialogCtrl> ToolsDruckDialogCtrl;
};

// Created by the output folder's service layer; nullptr outside it.
extern TToolsFkt* oToolsFkt;
