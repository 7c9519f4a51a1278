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
#include "mainwindow/web/progress_views.h"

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
  // information name.
  void UebernimmInfoZeile(TUpdateRec& E, const QString& name, const QString& datum, const QString& size) const;

  // Loads what R marks: the call data (imported, then dated today) unless
  // the operator wants none, and the prefix package (unpacked, imported,
  // then dated today). False, after an error message naming the file, when
  // a marked entry could not be loaded.
  bool LadeDateien(TUpdateCtrlRec& R, qy::ProgressText* lAnzByte, qy::ProgressBar* progress);
  // Moves an earlier copy of the package to the temporary folder as
  // "<name before the first dot>.zalt", then downloads it into the update
  // folder.
  bool LadePaket(const TUpdateRec& E, qy::ProgressText* label, qy::ProgressBar* progress);
  // Unpacks the package's own files into its target folder (see
  // qy::unpackPackage); false when the package is refused.
  bool EntpackePaket(const TUpdateRec& E);

  // Replaces the prefix table by "ri6vuvavi.dur" of dir and, when dir
  // holds "qy6prefixs.csv", the special calls by that file: both files are
  // read first, both tables are written in one transaction, and any
  // failure leaves both as they were (false). False without
  // "ri6vuvavi.dur" or without a usable line in it.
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
