#pragma once
// Named directories of the suite. The programs of the suite can share a list
// of named folders: a text file in the suite's data folder whose lines read
// key, colon, folder. ToVerzeichnisse loads such a list, looks keys up in it
// and turns the folder found into a usable path. The program itself never
// loads the list, so a lookup normally returns the caller's value after the
// fix-up rules of FindePrim.
//
// Paths use "/": values written by programs of the suite on another system
// may use "\", which is turned into "/". A value that climbs out with ".."
// is dropped.

#include <QString>
#include <QStringList>
#include <memory>

// The program folder, with a trailing "/". On this system every file that
// belongs in the program folder lives in the data folder, so the settings
// layer sets it to the data folder at start-up and clears it at shutdown.
extern QString ProgrammPfad;

namespace qy {

// Puts ProgrammPfad back as it was when the scope ends, also when the scope
// is left by an exception (table opens that may change it).
class KeepProgrammPfad {
 public:
  KeepProgrammPfad() : saved_(ProgrammPfad) {}
  ~KeepProgrammPfad() { ProgrammPfad = saved_; }
  KeepProgrammPfad(const KeepProgrammPfad&) = delete;
  KeepProgrammPfad& operator=(const KeepProgrammPfad&) = delete;

 private:
  QString saved_;
};

}  // namespace qy

enum enumVerzeichnisse {
  eVerzeichnisNichts,
  eVerzeichnisCallbook,
  eVerzeichnisAutobackup,
  eVerzeichnisTesslabelPfad,
  eVerzeichnisTessmapPfad,
  eVerzeichnisDaten,
  eVerzeichnisEinstellungen,
  eVerzeichnisLogbuch,
  eVerzeichnisStatistik,
  eVerzeichnisBackup,
  eVerzeichnisHilfe,
  eVerzeichnisContest,
  eVerzeichnisExport,
  eVerzeichnisDiplom,
  eVerzeichnisWAV,
  eVerzeichnisWAV2,
  eVerzeichnisTemp,
  eVerzeichnisEMailQSL,
  eVerzeichnisUpdate,
  eVerzeichnisImport,
  eVerzeichnisHotImport,
  eVerzeichnisQSLFotos,
  eVerzeichnisEQSLKarten,
  eVerzeichnisOPFotos,
  eVerzeichnisETC,
  eVerzeichnisLotW,
  eVerzeichnisCallbook2,
  eVerzeichnisCallbook3,
  eVerzeichnisCallbook4,
  eVerzeichnisCallbook5,
  eVerzeichnisCallbook6,
  eVerzeichnisCallbook7,
  eVerzeichnisCallbook8,
  eVerzeichnisCallbook9,
  eVerzeichnisCallbook10,
  eVerzeichnisLotw_TQSL,
  eVerzeichnisLEFavoriten,
  eVerzeichnisLELetzterFavorit,
  eVerzeichnisExportdxccawardcsv,
  eVerzeichnisExportdxccawardadi,
  eVerzeichnisHTMLDruck2,
  eVerzeichnisHTMLDruck13,
  eVerzeichnisHTMLDruck17,
  eVerzeichnisHTMLDruck18,
  eVerzeichnisL1,
  eVerzeichnisL2,
  eVerzeichnisL3,
  eVerzeichnisL4,
  eVerzeichnisL5,
  eVerzeichnisL6,
  eVerzeichnisL7,
  eVerzeichnisL8,
  eVerzeichnisL9,
  eVerzeichnisL10,
  eVerzeichnisExternADIF1,
  eVerzeichnisExternADIF2,
  eVerzeichnisExternADIF3,
  eVerzeichnisExternADIF4,
  eVerzeichnisExternADIF5,
  eVerzeichnisExternADIF6,
  eVerzeichnisDatensicherungVoll,
  eVerzeichnisDatensicherungAlleLogs,
  eVerzeichnisDatensicherungAktLog,
  eVerzeichnisDatensicherungEinzelnNeu,
  eVerzeichnisDatensicherungEinzelnAlt,
  eVerzeichnisDatensicherungAuto,
};

class ToVerzeichnisse {
 public:
  // Looks e up by its German and its English key.
  bool Finde(enumVerzeichnisse e, QString& verzeichnis) const;
  // Looks a key up in the loaded list (the German key first, then the
  // English one when given) and applies the fix-up rules: a relative folder
  // is put below the suite's data folder, those of the keys "DirWAV" and
  // "DirEtc" below the program folder; rooted values, values with "@" and
  // the keys of file and web entries stay as they are. When no entry is
  // found the caller's value goes through the same rules. Always true.
  bool FindePrim(const QString& sKennungD, const QString& sKennungE, QString& verzeichnis) const;

  // Loads the list file of the suite's data folder (the German one, else the
  // English one); true when a list was loaded.
  bool InitExtern();
  void EntferneExtern();

  // The suite's data folder: the stored one when version is empty and one
  // is stored. Otherwise aprogdir when it holds a list file, else the data
  // folder of this system; with an empty version the result is stored.
  QString GetQuilloryPfadDaten(const QString& aprogdir, const QString& version);

  // The loaded list (key, colon, folder per line); null while none is loaded.
  std::unique_ptr<QStringList> DatVerzeichnisse;
  QString DatQYVerzeichnisseNameD = QStringLiteral("QYVerzeichnisse.dat");
  QString DatQYVerzeichnisseNameE = QStringLiteral("QYFolder.dat");
};

// Created by the settings layer; nullptr outside it.
extern ToVerzeichnisse* oVerzeichnisse;
