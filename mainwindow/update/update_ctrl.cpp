/*
 * Moves update data between the settings and the update record around the calls of the update
 * service. The entryNames table ties each record entry to its settings field, so filling the
 * record and writing the dates back loop over the same rows. InfoLaden has to run before
 * LadeDateien, which works on the record filled there. During unpacking, the service's callbacks
 * lead to ZipFortschritt and ZipTick, which pass the progress to zipWindow.
 */
#include "mainwindow/update/update_ctrl.h"

#include "foundation/dates/vqdates.h"
#include "mainwindow/update/update_fkt.h"
#include "settings/setups.h"

namespace {

// Per entry: its stored date, information name, file name, whether the
// file lies on the server's download folder, and the table files it
// replaces.
struct EntryNames {
  enumUpdate entry;
  // Used in both directions: InitUpdateRec reads the date through it and SpeichereUpdateDaten
  // writes it, so a wrong field here would mix up the dates of two entries.
  int ToSetupWeitereUpd::*date;
  const char* infoname;
  const char* localname;
  // When false, InitUpdateRec sets no Webname for the entry.
  bool download;
  const char* zielname;
};

const EntryNames entryNames[] = {
    {UPrefix, &ToSetupWeitereUpd::UpdLetztPrefix, "QY6PREFIX-", "qy6prefix-.zip", true, ""},
    {UProgramm, &ToSetupWeitereUpd::UpdLetztUpd_, "", ".zip", false, ""},
    {UBeta, &ToSetupWeitereUpd::UpdLetztUpdBeta, "qy6stdupdbeta", "qy6stdupdbeta.zip", false, ""},
    {UHilfe, &ToSetupWeitereUpd::UpdLetztHilfe, "PROGHILFEQY6", "proghilfeqy6.zip", true, ""},
    {UCall, &ToSetupWeitereUpd::UpdLetztCall, "QY6CALLUPD", "qy6callupd-.zip", true, ""},
    {UIOTA, &ToSetupWeitereUpd::UpdLetztIOTA, "QY6IOTAUPD-", "qy6iotaupd-.zip", true, "qy6iotaupd"},
    {UDOK, &ToSetupWeitereUpd::UpdLetztDOK, "QY6DOKUPD-", "qy6dokupd-.zip", true, "qy6dokupd"},
    {ULDK, &ToSetupWeitereUpd::UpdLetztLDK, "QY6LDKUPD-", "qy6ldkupd-.zip", true, "qy6ldkupd"},
    {UQSLM, &ToSetupWeitereUpd::UpdLetztQSLM, "QSLMGR", "mgr.dbf", false, "mgr.dbf"},
    {UDXCCFotos, &ToSetupWeitereUpd::UpdLetztDXCCFotos, "", "", false, ""},
};

}  // namespace

void TUpdateCtrl::InitUpdateRec(TUpdateCtrlRec& R) const {
  const ToSetupDirs dirs = oSetups->getDirs();
  const ToSetupWeitereUpd& upd = oSetups->getWeitere()->Upd;
  const QString base = oSetups->DomainHTTPS(true, false) + QStringLiteral("/download/");
  for (const EntryNames& n : entryNames) {
    TUpdateRec& e = R.U[n.entry];
    // A stored date of 0 or less is not copied, so the entry keeps the value of the cleared
    // record.
    if (upd.*n.date > 0) e.letztesDatum = upd.*n.date;
    e.Infoname = QString::fromLatin1(n.infoname);
    e.Localname = QString::fromLatin1(n.localname);
    if (n.download) e.Webname = base + e.Localname;
    e.Zielname = QString::fromLatin1(n.zielname);
    e.Zielordner = dirs.DirUpdate;
  }
  R.U[UPrefix].packageFiles = TUpdateFkt::prefixFiles();
  // The loop gave every listed entry DirUpdate as its folder; the assignments from here on replace
  // that for single entries and so must follow it. Date and time to the second name the program's
  // folder, which keeps separate runs apart.
  R.U[UProgramm].Zielordner = dirs.DirUpdate + oDates->TodayString(QStringLiteral("yymmdd")) +
                              oDates->CurrentTimeString(QStringLiteral("hhmmss")) + u'/';
  R.U[UBeta].Zielordner.clear();
  R.U[UHilfe].Zielordner = dirs.DirHilfe;
  R.U[UCall].Zielordner.clear();
  R.U[UDXCCFotos].Infoname =
      oSetups->getExtern()->Programme.NutzeTessmap ? QStringLiteral("QY6BC") : QStringLiteral("QY6B");
  R.U[UDXCCFotos].Zielordner.clear();
}

void TUpdateCtrl::SpeichereUpdateDaten(const TUpdateCtrlRec& R) const {
  // The changes are made in a copy and handed over in one call at the end, so the other further
  // settings keep their values.
  ToSetupWeitere weitere = *oSetups->getWeitere();
  for (const EntryNames& n : entryNames) weitere.Upd.*n.date = R.U[n.entry].letztesDatum;
  // An empty text means no call data brought a change date, and the stored one stays.
  if (!R.lCallHGaendDatum_s.isEmpty()) weitere.Upd.UpdLetztCallHGAendDatum = R.lCallHGaendDatum_s;
  weitere.Upd.UpdExeNeuGroesse = R.exeneugroesse;
  oSetups->setWeitere(weitere);
}

bool TUpdateCtrl::InfoLaden(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte,
                            qy::ProgressBar* progress) const {
  R = TUpdateCtrlRec{};
  InitUpdateRec(R);
  return oUpdateFkt->InfoLaden(R, lanzbyte, progress);
}

bool TUpdateCtrl::LadeDateien(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte, qy::ProgressBar* progress,
                              const PFortschrittUpdateForm& OnUpdateFortschritt) {
  qy::UpdateRun run;
  run.OnUpdateFortschritt = OnUpdateFortschritt;
  // Both callbacks hold this, but run is local to the call, and the ticks start again from 0 for
  // each load.
  run.zip.step = [this](const qy::ZipStep& step) { ZipFortschritt(step); };
  run.zip.tick = [this] { ZipTick(); };
  FNewCount = 0;
  const bool done = oUpdateFkt->LadeDateien(R, lanzbyte, progress, run);
  autostart = run.autostartnotwendig;
  // Runs even when done is false, because some entries may have been loaded before another failed.
  SpeichereUpdateDaten(R);
  return done;
}

void TUpdateCtrl::ZipFortschritt(const qy::ZipStep& step) {
  // Without a window the steps are dropped, which has no effect on the unpacking. Orders not
  // listed below, such as 2, are ignored.
  if (!zipWindow) return;
  switch (step.order) {
    case 0:
      zipWindow->setFileText(step.name);
      zipWindow->setItemBar(1);
      break;
    case 1:
      zipWindow->setItemBar(step.itemPercent);
      zipWindow->setTotalBar(step.totalPercent);
      break;
    case 3:
      zipWindow->setFileText(QString());
      zipWindow->setStatus(0, QString());
      zipWindow->setStatus(1, QString());
      zipWindow->setItemBar(1);
      zipWindow->setTotalBar(1);
      break;
    // The field total has two meanings: for order 4 it is the number of files, for order 5 the
    // size, divided by 1024 for display.
    case 4: zipWindow->setStatus(1, QString::number(step.total) + QStringLiteral(" files")); break;
    case 5:
      zipWindow->setStatus(0, QStringLiteral("Total size: ") + QString::number(step.total / 1024) +
                                  QStringLiteral(" Kb"));
      zipWindow->setTotalBar(1);
      // Sets the scale for the per cents that order 1 puts on the bars.
      zipWindow->setBarMaxima(100);
      break;
    default: break;
  }
}

void TUpdateCtrl::ZipTick() {
  if (!zipWindow) return;
  ++FNewCount;
  if (FNewCount % 8 != 0) return;
  // Ticks 8, 16 and so on up to 120 show as they are; at 128 the mask gives 0, which is shown, and
  // counting goes on from there, so the next number is 8 again.
  FNewCount &= 0x7F;
  zipWindow->setStatus(0, QString::number(FNewCount));
}
