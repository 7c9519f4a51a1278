#include "output/tools/tools_fkt.h"

#include <exception>

#include "output/printing/liste_druck_dialog.h"
#include "output/printing/print_ss.h"
#include "output/tools/druck_dialog.h"
#include "settings/setups.h"

TToolsFkt* oToolsFkt = nullptr;

TToolsFkt::TToolsFkt() = default;

TToolsFkt::~TToolsFkt() = default;

bool TToolsFkt::DoDruckDialog(int Nr, int linksr, int rechtsr, int obrand, int untrand, bool oquer,
                              const QString& afname, int afsize, TColor afcolor, TFontStyles afstyle) {
  oPrintSS->resetPageParam(false);
  const int setupid = oSetups->getSetupAllg().setupid;
  if (ToolsDruckDialogCtrl && ToolsDruckDialogCtrl->setupid != setupid) EntferneDruckDialog();
  if (ToolsDruckDialogCtrl)
    ToolsDruckDialogCtrl->InitMitDaten(Nr, linksr, rechtsr, obrand, untrand, oquer, afname, afsize, afcolor, afstyle);
  else
    ToolsDruckDialogCtrl = std::make_unique<TToolsDruckDialogCtrl>(Nr, linksr, rechtsr, obrand, untrand, oquer, afname,
                                                                   afsize, afcolor, afstyle);
  ToolsDruckDialogCtrl->setupid = setupid;
  bool ok = false;
  try {
    ok = ToolsDruckDialogCtrl->Execute();
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) {
    TPrintSS& p = *oPrintSS;
    p.setFontParam(p.DruckFName, p.DruckFSize, p.DruckFStyle, p.DruckFColor);
  }
  return ok;
}

void TToolsFkt::DoListeDruck(int Nr, TZDVonBis* ZDVonBis) {
  ToolsListeDruckCtrl.reset();
  ToolsListeDruckCtrl = std::make_unique<TToolsListeDruckCtrl>(Nr, ZDVonBis);
  ToolsListeDruckCtrl->setupID = oSetups->getSetupAllg().setupid;
  try {
    ToolsListeDruckCtrl->Execute();
  } catch (const std::exception&) {
  }
}

void TToolsFkt::EntferneDruckDialog() { ToolsDruckDialogCtrl.reset(); }

void TToolsFkt::EntfernePreloads() { EntferneDruckDialog(); }
