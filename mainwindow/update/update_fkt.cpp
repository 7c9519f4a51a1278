/*
 * Compares the server's data with what the program has, then downloads, unpacks and imports what
 * is marked. InfoLaden has to run first: it fills the entries of the record with size, date and
 * mark, and LadeDateien acts on those fields. A package passes from LadePaket, which puts it into
 * the update folder, to EntpackePaket, which unpacks it from there, and for the prefixes on to the
 * import. The UpdateRun shared by these steps carries the stop flag, which the progress callback
 * can set at any report. An entry's letztesDatum moves to today only after its last step
 * succeeded, so a failed entry still counts as old next time.
 */
#include "mainwindow/update/update_fkt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cmath>
#include <optional>

#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"
#include "foundation/files/file_transfer.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "mainwindow/update/replaced_files.h"
#include "mainwindow/update/zip_package.h"
#include "mainwindow/web/weboop.h"
#include "settings/setups.h"

TUpdateFkt* oUpdateFkt = nullptr;

namespace {

QString serverBase() { return oSetups->DomainHTTPS(true, false); }

// The query part of the call data's addresses: the newest change date the
// program already has, percent-encoded.
QString sinceNewestChange() {
  // The text starts with "&", so it can only be appended to an address that already has a "?"
  // part. Percent-encoding leaves plain ASCII, which makes the Latin-1 conversion lossless.
  return QStringLiteral("&lDatum=") +
         QString::fromLatin1(QUrl::toPercentEncoding(oSetups->getWeitere()->Upd.UpdLetztCallHGAendDatum));
}

// An empty result is the sign of failure that the callers test. An empty dir comes back as it is,
// without a message; mkpath also succeeds when the folder already exists.
QString folderOf(const QString& dir) {
  if (dir.isEmpty() || QDir().mkpath(dir)) return dir;
  oMessages->vqFehler(QStringLiteral("Fehler beim Erstellen des Ordners"));
  return QString();
}

// A whole number of a server's text; 0 for anything else.
int serverNumber(const QString& s) {
  // The whole trimmed text has to be a number: " 120 " gives 120, "120 KB" gives 0. In
  // UebernimmInfoZeile a 0 withdraws the entry, so an unreadable size is never offered.
  bool ok = false;
  const int n = s.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The lines of a text file; none when it cannot be read.
QStringList fileLines(const QString& path) {
  QStringList lines;
  try {
    oStrings->LoadIntoStringsReadOnly(path, lines);
  } catch (const qy::ConversionError&) {
    // Drops lines read before the conversion failed, so that callers see either the whole file or
    // nothing.
    lines.clear();
  }
  return lines;
}

void reportNotLoaded(const QString& name) {
  oMessages->vqFehler(QStringLiteral("Die Datei konnte nicht geladen werden.") + QStringLiteral(" (") + name +
                      u')' + QStringLiteral("\r\nNehmen Sie mit der Hotline Kontakt auf."));
}

}  // namespace

namespace qy {
QString updateFolder() { return folderOf(oSetups->getDirs().DirUpdate); }
QString updateTempFolder() { return folderOf(oSetups->DirTemp()); }
}  // namespace qy

void TUpdateFkt::UebernimmInfoZeile(TUpdateRec& E, const QString& name, const QString& datum,
                                    const QString& size) const {
  // The short-information test stands before the return because such a line normally carries
  // another name than Infoname and would otherwise be lost. Its size field is taken as text, not
  // as a number.
  const QString upper = name.trimmed().toUpper();
  if (!E.KurzInfoname.isEmpty() && upper == E.KurzInfoname.toUpper()) E.KurzInfo = size;
  if (upper != E.Infoname.toUpper()) return;
  E.size = serverNumber(size);
  E.aktuellesDatum = oDates->DatumConvert(datum.trimmed());
  // Day numbers are compared: a last update on the server's own date does not mark the entry, one
  // a day earlier does. Without a mark here, checked keeps the value it had before the call.
  if (E.letztesDatum <= 0 || E.letztesDatum < oDates->DateStringToDate(E.aktuellesDatum, DefaultDatePicture)) {
    E.checked = true;
    E.Status = QStringLiteral("laden");
  }
  E.enabled = true;
  // Has to come last, as it overrules the mark and the offer set above, however new the data is.
  if (E.size == 0) {
    E.checked = false;
    E.enabled = false;
    E.Status.clear();
  }
}

bool TUpdateFkt::InfoLaden(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte, qy::ProgressBar* progress) {
  const QString dir = qy::updateFolder();
  const QString info = dir + InfoDateiname();
  QStringList lines;
  if (!dir.isEmpty() && oWebSS->ReadFile(serverBase() + QStringLiteral("/download/") + InfoDateiname(), info, 0,
                                         lanzbyte, progress, 0, false)) {
    if (lanzbyte) lanzbyte->setText(QString());
    lines = fileLines(info);
  }
  // A failed download and an empty or unreadable file both end here, since lines is filled only
  // after a successful fetch.
  if (lines.isEmpty()) {
    oMessages->vqFehler(QStringLiteral("Die Datei konnte nicht geladen werden.") + QStringLiteral(" (") +
                        InfoDateiname() + u')');
    return false;
  }
  for (const QString& line : std::as_const(lines)) {
    // name;date;size[;text]
    const QStringList parts = line.split(u';');
    // value() gives an empty string for a missing field, so a short line does no harm: without a
    // size it counts as size 0.
    const QString name = parts.value(0);
    const QString datum = parts.value(1);
    UebernimmInfoZeile(R.U[UPrefix], name, datum, parts.value(2));
    // The entry's name is compared as it stands, so it must be stored in upper case for the call
    // data to be recognised.
    if (name.trimmed().toUpper() != R.U[UCall].Infoname) continue;

    // The call data: number and date of the calls changed since the
    // newest change the program has.
    TUpdateRec& call = R.U[UCall];
    // If the counts cannot be fetched, anz stays 0 and size stays empty, which makes
    // UebernimmInfoZeile withdraw the call data.
    call.anz = 0;
    QString size;
    QString callDatum;
    const QString counts = dir + QStringLiteral("qy6calll.txt");
    if (oWebSS->ReadFile(serverBase() + QStringLiteral("/getCalldaten.htm?f=d") + sinceNewestChange(), counts, 0,
                         lanzbyte, progress, 10000, false)) {
      for (const QString& l : fileLines(counts)) {
        // Skips blank lines and lines with markup. If several usable lines remain, the last one
        // decides.
        if (l.contains(u'<') || l.trimmed().isEmpty()) continue;
        call.anz = serverNumber(oStrings->FindeWertCSV(1, l, true));
        // Estimates 100 bytes per call, in thousands of bytes: 1234 calls give 123.4, rounded to
        // 123.
        const int kb = int(std::nearbyint(call.anz * 100 / 1000.0));
        // Three calls would round to 0 and the entry would be withdrawn as empty; "1" keeps it on
        // offer.
        size = kb == 0 && call.anz > 0 ? QStringLiteral("1") : QString::number(kb);
        // The first ten characters hold the ISO date; a time behind it is cut off.
        const int day =
            oDates->DateStringToDate(oStrings->FindeWertCSV(2, l, true).left(10), IsoDatePicture);
        callDatum = day == BadDate ? QString() : oDates->DateToDateString(day, DefaultDatePicture);
      }
    }
    UebernimmInfoZeile(call, name, callDatum, size);
    // Clears only the mark: the entry stays enabled. It has to follow UebernimmInfoZeile, which
    // may have just set the mark.
    if (oSetups->getWeitere()->Upd.KeineCallDaten) call.checked = false;
  }
  return true;
}

bool TUpdateFkt::LadeDateien(TUpdateCtrlRec& R, qy::ProgressText* lAnzByte, qy::ProgressBar* progress,
                             qy::UpdateRun& run) {
  const QString dir = qy::updateFolder();
  bool done = true;
  const auto marked = [](const TUpdateRec& e) { return e.checked && e.size > 0; };
  // A package that did not come is named once, unless the run was stopped.
  const auto failed = [&done, &run](const TUpdateRec& e) {
    // After a stop the message is left out, but the run still answers false.
    if (!run.abbruch) reportNotLoaded(e.Localname);
    done = false;
  };
  // Both program packages are only downloaded here, not unpacked. A failure does not end the run;
  // the following kinds are still tried.
  for (const enumUpdate kind : {UProgramm, UBeta}) {
    TUpdateRec& program = R.U[kind];
    if (!marked(program)) continue;
    if (LadePaket(program, 3000, lAnzByte, progress, run)) {
      program.letztesDatum = oDates->Today();
      run.autostartnotwendig = true;
    } else {
      failed(program);
    }
  }
  TUpdateRec& call = R.U[UCall];
  if (call.checked && call.size > 0 && !oSetups->getWeitere()->Upd.KeineCallDaten) {
    const bool loaded =
        !dir.isEmpty() &&
        oWebSS->ReadFile(serverBase() + QStringLiteral("/getCalldaten.htm?f=ac&reg=Contest") + sinceNewestChange(),
                         dir + CallDatei(), 0, lAnzByte, progress, 10000, false);
    if (progress) {
      // The bar has just counted bytes; from here it counts imported records, so its range becomes
      // the number of calls.
      progress->setPosition(0);
      progress->setMax(call.anz);
    }
    if (loaded && ImportiereCalls(dir, lAnzByte, R.lCallHGaendDatum_s, call.anz, progress)) {
      call.letztesDatum = oDates->Today();
    } else {
      reportNotLoaded(CallDatei());
      done = false;
    }
  }
  TUpdateRec& prefix = R.U[UPrefix];
  if (marked(prefix)) {
    // The order matters: the import reads the files that EntpackePaket has put into Zielordner,
    // and the chain stops at the first step that fails.
    if (LadePaket(prefix, 0, lAnzByte, progress, run) && EntpackePaket(prefix, run) &&
        ImportierePrefixe(prefix.Zielordner)) {
      prefix.letztesDatum = oDates->Today();
    } else {
      failed(prefix);
    }
  }
  TUpdateRec& hilfe = R.U[UHilfe];
  if (marked(hilfe)) {
    if (LadePaket(hilfe, 0, lAnzByte, progress, run) && EntpackePaket(hilfe, run))
      hilfe.letztesDatum = oDates->Today();
    else
      failed(hilfe);
  }
  return done;
}

bool TUpdateFkt::LadePaket(const TUpdateRec& E, qint64 minimum, qy::ProgressText* label, qy::ProgressBar* progress,
                           qy::UpdateRun& run) {
  if (run.abbruch) {
    run.tell(eUpdateFLadeAbbruch, E.Localname);
    return false;
  }
  const QString dir = qy::updateFolder();
  const QString temp = qy::updateTempFolder();
  if (dir.isEmpty() || temp.isEmpty()) return false;
  const QString package = dir + E.Localname;
  // Moved aside before the download, so the old copy is kept under another name: "data.v2.zip"
  // becomes "data.zalt".
  if (QFile::exists(package))
    qy::moveFileReplacing(package, temp + E.Localname.section(u'.', 0, 0) + QStringLiteral(".zalt"));
  run.tell(eUpdateFLadeStart, E.Localname);
  // Without a Webname nothing is requested and the package counts as not loaded. E.size is the
  // expected size in thousands of bytes.
  const bool loaded =
      !E.Webname.isEmpty() && oWebSS->ReadFile(E.Webname, package, 0, label, progress, E.size, false);
  run.tell(loaded ? eUpdateFLadeEnde : eUpdateFLadeNichtOK, E.Localname);
  if (!loaded) return false;
  // The transfer itself succeeded, so the callback has already heard eUpdateFLadeEnde and now
  // hears eUpdateFLadeNichtOK for the same file. With a minimum of 3000, a file of 2999 bytes is
  // refused.
  if (QFileInfo(package).size() < minimum) {
    run.tell(eUpdateFLadeNichtOK, E.Localname);
    return false;
  }
  return true;
}

bool TUpdateFkt::EntpackePaket(const TUpdateRec& E, qy::UpdateRun& run) {
  // The callback may have set the flag in the last report of LadePaket, after a successful
  // download.
  if (run.abbruch) return false;
  const QString target = folderOf(E.Zielordner);
  const QString dir = qy::updateFolder();
  const QString temp = qy::updateTempFolder();
  if (target.isEmpty() || dir.isEmpty() || temp.isEmpty()) return false;
  // Must be created before unpacking, because it moves the old table files out of the way; it
  // stays empty for a package without a Zielname.
  std::optional<qy::ReplacedTableFiles> replaced;
  if (!E.Zielname.isEmpty()) replaced.emplace(dir, temp, E.Zielname);
  run.tell(eUPdateFExpandStart, E.Localname);
  const bool unpacked = qy::unpackPackage(dir + E.Localname, target, E.packageFiles, run.zip);
  run.tell(eUpdateFExpandEnde, E.Localname);
  // Runs after a refused package as well, so the old tables come back then too. Each restored file
  // is reported, but the result depends on the unpacking alone.
  if (replaced)
    for (const QString& file : replaced->restoreMissing()) run.tell(eUpdateFExpandNichtOK, file);
  return unpacked;
}
