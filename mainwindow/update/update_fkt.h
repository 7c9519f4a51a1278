#pragma once
// TUpdateFkt (one instance, oUpdateFkt): the update of the suite's
// callsign and prefix data from the update server (ToSetups::DomainHTTPS).
// The server publishes an update information file naming each kind of
// data with its date and size; what is newer than the program's last
// update of that kind is loaded: the changed calls as a CSV file, the
// prefixes as a zip package with two files that replace the prefix tables.
// Files go to the update folder of the settings (a relative one lies in the
// data folder). Labels and bars may be nullptr.
//
// Nothing counts as done unless it is: a download that failed, a package
// that was refused or an import that was rolled back leaves the tables and
// the entry's date as they were.

#include <QString>
#include <QStringList>

#include "mainwindow/update/update_records.h"
#include "mainwindow/update/zip_package.h"
#include "mainwindow/web/progress_views.h"

namespace qy {

// What one loading run reports to, and what it hands back besides the
// record.
struct UpdateRun {
  // The progress callback (may be empty), told each package's steps with
  // its file name.
  PFortschrittUpdateForm OnUpdateFortschritt;
  // The unpacking's progress (may be empty).
  ZipProgress zip;
  // Set through the callback: no further package is loaded or unpacked.
  bool abbruch = false;
  // A program package was loaded; it takes a new start to use it.
  bool autostartnotwendig = false;

  void tell(enumUpdateFormFortschritt mode, const QString& s) {
    if (OnUpdateFortschritt) OnUpdateFortschritt(mode, s, abbruch);
  }
};

}  // namespace qy

class TUpdateFkt {
 public:
  // "updinfoqy6-.txt", the update information.
  static QString InfoDateiname() { return QStringLiteral("updinfoqy6-.txt"); }
  // The two files of the prefix package: the prefix table and the special
  // calls.
  static QString PrefixDatei() { return QStringLiteral("ri6vuvavi.dur"); }
  static QString PrefixSpecialDatei() { return QStringLiteral("qy6prefixs.csv"); }
  static QStringList prefixFiles() { return {PrefixDatei(), PrefixSpecialDatei()}; }
  // The call data as the server sends it.
  static QString CallDatei() { return QStringLiteral("qy6callupd.csv"); }

  // Loads the update information into R (the prefix package's line and,
  // for the call data's line, the number and date of the changed calls):
  // an entry is marked when the server's data is newer than its last
  // update, or it was never updated, and is offered unless its size is 0.
  // False, after the error message "Die Datei konnte nicht geladen werden.
  // (updinfoqy6-.txt)", when the information is missing or empty.
  bool InfoLaden(TUpdateCtrlRec& R, qy::ProgressText* lanzbyte, qy::ProgressBar* progress);
  // Takes one line of the information into entry E when name is its
  // information name; a line of its short-information name gives its
  // KurzInfo (the size field's text).
  void UebernimmInfoZeile(TUpdateRec& E, const QString& name, const QString& datum, const QString& size) const;

  // Loads what R marks, in this order, each entry that is marked and has a
  // size above 0: the program and the beta package (downloaded, at least
  // 3000 bytes, then dated today; run.autostartnotwendig is set), the call
  // data (imported, then dated today) unless the operator wants none, the
  // prefix package (unpacked, imported, then dated today) and the help
  // package (unpacked into the help folder, then dated today). False,
  // after an error message naming the file, when a marked entry could not
  // be loaded.
  bool LadeDateien(TUpdateCtrlRec& R, qy::ProgressText* lAnzByte, qy::ProgressBar* progress, qy::UpdateRun& run);
  // Moves an earlier copy of the package to the temporary folder as
  // "<name before the first dot>.zalt", then downloads it into the update
  // folder. False when the run was stopped, when the download failed or
  // when the file is smaller than minimum bytes.
  bool LadePaket(const TUpdateRec& E, qint64 minimum, qy::ProgressText* label, qy::ProgressBar* progress,
                 qy::UpdateRun& run);
  // Unpacks the package (its packageFiles, or all of it) into its target
  // folder, made when missing (see qy::unpackPackage); false when the run
  // was stopped or the package is refused. With a Zielname, the table
  // files it replaces are moved aside first and those the package did not
  // bring back are restored (qy::ReplacedTableFiles).
  bool EntpackePaket(const TUpdateRec& E, qy::UpdateRun& run);

  // Replaces the prefix table by "ri6vuvavi.dur" of dir and, when dir
  // holds "qy6prefixs.csv", the special calls by that file: both files are
  // read first, both tables are written in one transaction, and any
  // failure leaves both as they were (false), as does the end of the
  // session meanwhile. False without "ri6vuvavi.dur" or without a usable
  // line in it.
  bool ImportierePrefixe(const QString& dir);
  // Imports "qy6callupd.csv" of dir into the call list in one transaction:
  // each call is changed or added, the member-list page lines are skipped.
  // newest becomes the largest change date of the file. The label counts
  // "<n> von <total>". False, with the table as it was, when the file is
  // missing or a write fails.
  bool ImportiereCalls(const QString& dir, qy::ProgressText* label, QString& newest, int total,
                       qy::ProgressBar* progress);

  // True while a button's update runs; a second press then does nothing.
  bool busy = false;
};

// Created by the main-window layer; nullptr outside it.
extern TUpdateFkt* oUpdateFkt;

namespace qy {

// The update folder and the temporary folder of the settings, created
// when missing ("Fehler beim Erstellen des Ordners" and an empty result
// when that fails), each with a trailing "/".
QString updateFolder();
QString updateTempFolder();

}  // namespace qy
