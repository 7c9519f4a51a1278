#include "settings/directories.h"

#include <QDir>
#include <QFile>
#include <array>

#include "foundation/paths/data_folder.h"
#include "foundation/text/text_file_coding.h"
#include "foundation/trace/protokoll.h"
#include "settings/setting_paths.h"
#include "settings/setups.h"

QString ProgrammPfad;
ToVerzeichnisse* oVerzeichnisse = nullptr;

namespace {

struct KeyPair {
  const char* german;
  const char* english;  // empty: the English list uses the German key
};

// The keys of enumVerzeichnisse, in the order of its values.
constexpr std::array<KeyPair, 66> kKeys = {{
    {"", ""},
    {"Callbook", ""},
    {"Autobackup", ""},
    {"TesslabelPfad", "TesslabelPath"},
    {"TessmapPfad", "TessmapPath"},
    {"DirDaten", "DirData"},
    {"DirEinstellungen", "DirSettings"},
    {"DirLogbuch", "DirLogbook"},
    {"DirStatistik", "DirStatistics"},
    {"DirBackup", ""},
    {"DirHilfe", "DirHelp"},
    {"DirContest", ""},
    {"DirExport", ""},
    {"DirDiplom", "DirAward"},
    {"DirWAV", ""},
    {"DirWAV2", ""},
    {"DirTemp", ""},
    {"DirEMailQSL", ""},
    {"DirUpdate", ""},
    {"DirImport", ""},
    {"DirHotImport", ""},
    {"DirQSLFotos", "DirQSLPhotos"},
    {"DirEQSLKarten", "DirEQSLCards"},
    {"DirOPFotos", "DirOPPhotos"},
    {"DirEtc", ""},
    {"DirLotW", ""},
    {"Callbook2", ""},
    {"Callbook3", ""},
    {"Callbook4", ""},
    {"Callbook5", ""},
    {"Callbook6", ""},
    {"Callbook7", ""},
    {"Callbook8", ""},
    {"Callbook9", ""},
    {"Callbook10", ""},
    {"LotW_TQSL", ""},
    {"LEFavoriten", "LEFavorites"},
    {"LEletzterFavorit", "LELastFavorite"},
    {"exportdxccawardcsv", ""},
    {"exportdxccawardadi", ""},
    {"htmldruck  2", "htmlprint  2"},
    {"htmldruck 13", "htmlprint 13"},
    {"htmldruck 17", "htmlprint 17"},
    {"htmldruck 18", "htmlprint 18"},
    {"L1", ""},
    {"L2", ""},
    {"L3", ""},
    {"L4", ""},
    {"L5", ""},
    {"L6", ""},
    {"L7", ""},
    {"L8", ""},
    {"L9", ""},
    {"L10", ""},
    {"ExternADIF1", ""},
    {"ExternADIF2", ""},
    {"ExternADIF3", ""},
    {"ExternADIF4", ""},
    {"ExternADIF5", ""},
    {"ExternADIF6", ""},
    {"DirDatensicherungVoll", "DirBackupF"},
    {"DirDatensicherungAlleLogs", "DirBackupLA"},
    {"DirDatensicherungAktLog", "DirBackupL"},
    {"DirDatensicherungEinzelnNeu", "DirBackupEN"},
    {"DirDatensicherungEinzelnAlt", "DirBackupEA"},
    {"DirDatensicherungAuto", "DirBackupA"},
}};
static_assert(kKeys.size() == eVerzeichnisDatensicherungAuto + 1);

// Keys whose relative values are not put below the suite's data folder: the
// program-folder keys, the list entries of the log fields, the files of the
// first three external logs and the web entries.
bool keepsRelativeValue(const QString& key) {
  static const QStringList kKeep = {
      QStringLiteral("DirWAV"),      QStringLiteral("DirEtc"),      QStringLiteral("L1"),
      QStringLiteral("L2"),          QStringLiteral("L3"),          QStringLiteral("L4"),
      QStringLiteral("L5"),          QStringLiteral("L6"),          QStringLiteral("L7"),
      QStringLiteral("L8"),          QStringLiteral("L9"),          QStringLiteral("L10"),
      QStringLiteral("ExternADIF1"), QStringLiteral("ExternADIF2"), QStringLiteral("ExternADIF3")};
  return kKeep.contains(key) || key.startsWith(QStringLiteral("WebDB"));
}

// A rooted value names a place of its own: an absolute path, or a value with
// a drive or scheme colon.
bool isRooted(const QString& path) { return path.startsWith(u'/') || path.contains(u':'); }

// The value of the first list line that begins with key and ":".
bool findInList(const QStringList& list, const QString& key, QString& value) {
  const QString prefix = key + u':';
  for (const QString& line : list) {
    if (line.startsWith(prefix)) {
      value = line.mid(prefix.size());
      return true;
    }
  }
  return false;
}

// The suite's data folder: the stored one made usable, else this system's.
QString suiteDataFolder() {
  return qy::settingDirectory(oSetups ? oSetups->getExtern()->Programme.QuilloryPfadDaten
                                      : QString());
}

// The file of that name in folder, found without regard to case (the list
// files come from programs that ran on a system whose names ignore case;
// name filters of QDir ignore case unless told otherwise); empty when there
// is none.
QString fileIn(const QString& folder, const QString& name) {
  const QStringList found = QDir(folder).entryList(QStringList{name}, QDir::Files);
  return found.isEmpty() ? QString() : folder + found.first();
}

}  // namespace

bool ToVerzeichnisse::Finde(enumVerzeichnisse e, QString& verzeichnis) const {
  const KeyPair& keys = kKeys.at(std::size_t(e));
  return FindePrim(QString::fromLatin1(keys.german), QString::fromLatin1(keys.english),
                   verzeichnis);
}

bool ToVerzeichnisse::FindePrim(const QString& sKennungD, const QString& sKennungE,
                                QString& verzeichnis) const {
  if (DatVerzeichnisse) {
    QString value;
    if (findInList(*DatVerzeichnisse, sKennungD, value) ||
        (!sKennungE.isEmpty() && findInList(*DatVerzeichnisse, sKennungE, value)))
      verzeichnis = value;
  }
  verzeichnis = qy::withForwardSlashes(verzeichnis);
  if (qy::climbsOut(verzeichnis)) verzeichnis.clear();

  if (sKennungD == QStringLiteral("DirImport") && verzeichnis == QStringLiteral("HotImport/"))
    verzeichnis = QStringLiteral("Import/");
  if (sKennungD == QStringLiteral("DirHotImport") &&
      (verzeichnis.isEmpty() || verzeichnis == QStringLiteral("Import/") ||
       verzeichnis == QStringLiteral("Import/HotImport/")))
    verzeichnis = QStringLiteral("HotImport/");

  if (!verzeichnis.isEmpty() && !isRooted(verzeichnis)) {
    if (!keepsRelativeValue(sKennungD) && !verzeichnis.contains(u'@'))
      verzeichnis.prepend(suiteDataFolder());
    else if (sKennungD == QStringLiteral("DirWAV") || sKennungD == QStringLiteral("DirEtc"))
      verzeichnis.prepend(ProgrammPfad);
  }
  Protokoll(QStringLiteral("FV ") + sKennungD + u'/' + verzeichnis);
  return true;
}

bool ToVerzeichnisse::InitExtern() {
  EntferneExtern();
  const QString folder = suiteDataFolder();
  QString path = fileIn(folder, DatQYVerzeichnisseNameD);
  if (path.isEmpty()) path = fileIn(folder, DatQYVerzeichnisseNameE);
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  DatVerzeichnisse = std::make_unique<QStringList>(qy::textfile::splitLines(qy::textfile::decode(file.readAll())));
  return true;
}

void ToVerzeichnisse::EntferneExtern() { DatVerzeichnisse.reset(); }

QString ToVerzeichnisse::GetQuilloryPfadDaten(const QString& aprogdir, const QString& version) {
  if (version.isEmpty() && oSetups) {
    const QString stored = oSetups->getExtern()->Programme.QuilloryPfadDaten;
    if (!stored.isEmpty()) return stored;
  }
  QString result;
  if (!aprogdir.isEmpty()) {
    QString folder = qy::withForwardSlashes(aprogdir);
    if (!folder.endsWith(u'/')) folder += u'/';
    // The marker file makes a folder the English edition's: its German list
    // does not count.
    const bool english = !fileIn(folder, QStringLiteral("qy_e.txt")).isEmpty();
    Protokoll(QStringLiteral("Datenordner: suche in ") + folder);
    if ((!english && !fileIn(folder, DatQYVerzeichnisseNameD).isEmpty()) ||
        !fileIn(folder, DatQYVerzeichnisseNameE).isEmpty())
      result = folder;
  }
  if (result.isEmpty()) {
    result = qy::dataFolder();
    Protokoll(QStringLiteral("Datenordner: nicht gefunden, nehme ") + result);
  } else {
    Protokoll(QStringLiteral("Datenordner: gefunden ") + result);
  }
  if (version.isEmpty() && oSetups) oSetups->getExtern()->Programme.QuilloryPfadDaten = result;
  return result;
}
