/*
 * Runs the tool dialogs for the rest of the program: a method sets up a controller, calls its
 * Execute() and hands back the outcome. The controllers of DoDruckDialog and ZeigeKalkloc are kept
 * and reused while the setup id stays the same, whereas those of the input dialogs live for one
 * call. After the Entferne methods drop a kept controller, the next call builds it anew.
 */
#include "output/tools/tools_fkt.h"

#include <exception>

#include "output/printing/liste_druck_dialog.h"
#include "output/printing/print_ss.h"
#include "output/tools/druck_dialog.h"
#include "output/tools/frage_einfuegen.h"
#include "output/tools/kalkloc.h"
#include "output/tools/memo_editor.h"
#include "output/tools/zeile_eing.h"
#include "platform/widgets/application.h"
#include "settings/setups.h"

TToolsFkt* oToolsFkt = nullptr;

TToolsFkt::TToolsFkt() = default;

TToolsFkt::~TToolsFkt() = default;

bool TToolsFkt::DoDruckDialog(int Nr, int linksr, int rechtsr, int obrand, int untrand, bool oquer,
                              const QString& afname, int afsize, TColor afcolor, TFontStyles afstyle) {
  oPrintSS->resetPageParam(false);
  const int setupid = oSetups->getSetupAllg().setupid;
  // A controller made under another setup is dropped, not refilled; one of the same setup just
  // gets the new values.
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
    // Only after OK does the font chosen in the dialog become the printer's current font.
    p.setFontParam(p.setup().DruckFName, p.setup().DruckFSize, p.setup().DruckFStyle, p.setup().DruckFColor);
  }
  return ok;
}

void TToolsFkt::DoListeDruck(int Nr, TZDVonBis* ZDVonBis) {
  // Destroys the old controller before the new one is built; the assignment alone would have both
  // alive for a moment.
  ToolsListeDruckCtrl.reset();
  ToolsListeDruckCtrl = std::make_unique<TToolsListeDruckCtrl>(Nr, ZDVonBis);
  ToolsListeDruckCtrl->setupID = oSetups->getSetupAllg().setupid;
  try {
    ToolsListeDruckCtrl->Execute();
  } catch (const std::exception&) {
  }
}

void TToolsFkt::EntferneDruckDialog() { ToolsDruckDialogCtrl.reset(); }

void TToolsFkt::EntferneKalkloc() { ToolsKalklocCtrl.reset(); }

void TToolsFkt::EntfernePreloads() {
  EntferneDruckDialog();
  EntferneKalkloc();
}

// text is both the proposal and the result, and changes only on OK.
bool TToolsFkt::EingabeZeile(const QString& caption, const QString& aufforderung, QString& text,
                             const QString& EMaildatei, bool SendeZeichenKeyer, std::uint8_t KeyerSchema, int maxZeichen,
                             const QString& AuswahlKennung) {
  TToolsZeileEingCtrl ctrl(Application, caption, aufforderung, text, EMaildatei, maxZeichen, AuswahlKennung);
  ctrl.SendeZeichenKeyer = SendeZeichenKeyer;
  ctrl.KeyerSchema = KeyerSchema;
  if (!ctrl.Execute()) return false;
  text = ctrl.text;
  return true;
}

// lines may be null when the caller needs just the text. Both are overwritten only on OK, so a
// cancel leaves the caller's data as it was.
bool TToolsFkt::EingabeMemo(const QString& caption, QStringList* lines, QString& text, const QString& Dateiname,
                            bool MitSpeichern, bool MitDrucken, bool MitEMail, const QString& EMailAdresse,
                            qy::WindowRect* Position, const QString& hinweistext) {
  TToolsMemoCtrl ctrl(Application, caption, lines, text, Dateiname, MitSpeichern, MitDrucken, MitEMail, EMailAdresse,
                      Position, hinweistext);
  if (!ctrl.Execute()) return false;
  if (lines) *lines = ctrl.Lines;
  text = ctrl.Text;
  return true;
}

int TToolsFkt::FrageEinfuegen(const QString& Frage) { return TToolsFrageEinfuegenCtrl(Application, Frage).Execute(); }

// An empty string stands for cancel or a failed dialog.
QString TToolsFkt::ZeigeKalkloc() {
  const int setupid = oSetups->getSetupAllg().setupid;
  if (ToolsKalklocCtrl && ToolsKalklocCtrl->setupID != setupid) EntferneKalkloc();
  if (!ToolsKalklocCtrl) ToolsKalklocCtrl = std::make_unique<TToolsKalklocCtrl>(nullptr);
  ToolsKalklocCtrl->setupID = setupid;
  bool ok = false;
  try {
    ok = ToolsKalklocCtrl->Execute();
  } catch (const std::exception&) {
    ok = false;
  }
  return ok ? ToolsKalklocCtrl->suebernahme : QString();
}
