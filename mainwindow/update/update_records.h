#pragma once
// The record that carries one update run: one entry per kind of the
// suite's data, filled from the settings and the server's update
// information, and the newest change date of the imported call data. It
// lives for one button press and is never stored.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The kinds of data, in the order of the entries.
enum enumUpdate { UPrefix, UProgramm, UBeta, UHilfe, USat, UCall, UIOTA, UDOK, ULDK, UQSLM, UDXCCFotos };

struct TUpdateRec {
  int size = 0;            // kilobytes by the update information (call data: an estimate)
  int letztesDatum = 0;    // day number of the program's last update of this kind
  QString aktuellesDatum;  // date of the server's data, "dd.mm.yyyy"
  int anz = 0;             // number of records (call data)
  bool checked = false;    // marked for loading
  bool enabled = false;    // offered by the server
  QString Status;          // "laden" when marked
  QString Localname;       // file name of the package in the update folder
  QString Webname;         // address of the package on the server
  QString Infoname;        // name under which the update information lists this kind
  QString KurzInfoname;    // name of a short-information line (empty: none)
  QString KurzInfo;        // that line's third field
  QString Zielname;        // base name of the table files the package replaces
  QString Zielordner;      // folder the package is unpacked into
  // The only files that may leave the package (empty: all of them).
  QStringList packageFiles;
};

struct TUpdateCtrlRec {
  std::array<TUpdateRec, UDXCCFotos + 1> U;
  QString lCallHGaendDatum_s;  // newest change date of the imported call data
  int exeneugroesse = 0;       // new program size, stored back into the settings
};

// The steps of a loading run that its progress callback hears of.
enum enumUpdateFormFortschritt {
  eUpdateFStart,
  eUpdateFProgress,
  eUpdateFEnd,
  eUpdateFLadeStart,
  eUpdateFLadeEnde,
  eUpdateFLadeNichtOK,
  eUpdateFLadeAbbruch,
  eUPdateFExpandStart,
  eUpdateFExpandEnde,
  eUpdateFExpandNichtOK,
  eUpdateFUpdateStart,
  eUpdateFUpdateEnde
};

// The progress callback: the step, the package's file name, and a flag the
// callback sets to stop the run before its next package.
using PFortschrittUpdateForm =
    std::function<void(enumUpdateFormFortschritt mode, const QString& s, bool& abbruchangefordert)>;
