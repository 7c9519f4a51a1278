/*
 * Binds each kind of project record to its table in ISAM or SQLite. The upper half is description:
 * key builders produce the ISAM key texts, mapping functions carry fields to and from SQLite
 * columns, and projectDefinitions joins both with names, sizes and groups. ToDatProject works from
 * that: Open walks the kinds in a fixed order, and openTable adapts a copy of the definition,
 * opens the table and hands a first open to afterOpen, which sets up numbering and starts label
 * repairs. The shared pairs are the common state, reached through sharedPair by opening, closing
 * and GetDB alike.
 */
#include "settings/projects/project_tables.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "foundation/strings/vqstrings.h"
#include "settings/directories.h"
#include "settings/private_database.h"
#include "settings/projects/project_record.h"
#include "settings/projects/side_records.h"
#include "settings/setups.h"
#include "storage/database/sqlite_felder.h"

ToDatProject* oDatProject = nullptr;

namespace {

// ---- ISAM keys: numbers as five-character links, texts padded or cut ----

QString numberKey(std::int32_t value) { return oStrings->int2link(value, true); }

// The width has to equal the length given in the matching TRecKey, since the parts of a joined key
// are found by position alone: in labelKey a group of any length fills 10 characters, so the name
// starts at the eleventh.
template <int N>
QString textKey(const vqstring<N>& field, std::uint8_t width) {
  return oStrings->PadCut(oStrings->Str(field), width, true);
}

QString charText(char c) { return oStrings->char2str(c); }

// `nr` counts from 1 in the order of the keys in the "QY6PRO" definition, and the widths 20, 8 and
// 20 repeat the lengths given there. Reordering keys in one place without the other would index
// the wrong field. An unknown number gives an empty key.
QString projectKey(const void* buffer, int nr) {
  const auto& rec = *static_cast<const TRecProject*>(buffer);
  switch (nr) {
    case 1:
      return numberKey(rec.autore);
    case 2:
      return textKey(rec.Name, 20);
    case 3:
      return textKey(rec.LL.ImportDatei, 8);
    case 4:
      return textKey(rec.Bemerkung, 20);
  }
  return {};
}

// "QYPRO" defines just the number and name keys, so key numbers 3 and 4 of the shared record type
// must not yield a text here.
QString olderProjectKey(const void* buffer, int nr) {
  return nr == 1 || nr == 2 ? projectKey(buffer, nr) : QString();
}

// Keys 3 and 4 put one character before the 30 of the name, which makes the 31 of their
// definitions and sorts by name within each mark.
QString evaluationKey(const void* buffer, int nr) {
  const auto& rec = *static_cast<const TAuswertung*>(buffer);
  switch (nr) {
    case 1:
      return numberKey(rec.autore);
    case 2:
      return textKey(rec.Name, 30);
    case 3:
      return charText(rec.Mark) + textKey(rec.Name, 30);
    case 4:
      return charText(rec.Kennz) + textKey(rec.Name, 30);
    case 5:  // higher results first
      // The key text sorts upwards, so the result is turned round: 90 becomes 10 and 40 becomes
      // 60, which puts 90 first. This matches "Ergebnis DESC" on the SQLite side.
      return oStrings->NullStr(std::int32_t{100 - rec.ergebnis}, 3);
    case 6:
      return numberKey(rec.RefLBProject);
  }
  return {};
}

// The label tables have this one key: 10 + 20 + 5 characters make the 35 of its definition. Labels
// sort by group, then name, and the running number tells apart labels that share both.
QString labelKey(const void* buffer, int nr) {
  const auto& rec = *static_cast<const TRecLabel*>(buffer);
  return nr == 1 ? textKey(rec.Gruppe, 10) + textKey(rec.Name, 20) + numberKey(rec.lfdNummer)
                 : QString();
}

QString noteKey(const void* buffer, int nr) {
  return nr == 1 ? numberKey(static_cast<const TRecLabelNotiz*>(buffer)->autore) : QString();
}

// ---- Column mapping: reading restores autore, writing fills the key columns ----

const QString kAutoreColumn = QStringLiteral("autore");
// Serves both as a column to write and as the key expression of the name keys, while the column
// lists below spell "Name:string:KEY" out, so a renaming has to touch both.
const QString kNameColumn = QStringLiteral("Name");
const QString kRemarkColumn = QStringLiteral("Bemerkung");
const QString kRecSizeColumn = QStringLiteral("RecSize");

QString decimal(std::int32_t i) { return QString::number(i); }

// The stored length of a record with `used` bytes of its block, kept within
// the record.
QString storedLength(int fixed, std::int32_t used, int blockBytes) {
  // For a note with 250 characters this gives 1016 + 250 = 1266. A damaged count cannot lead
  // outside the record: -5 is taken as 0 and gives 1016, 70000 is taken as 60000 and gives 61016,
  // the full size of TRecLabelNotiz.
  return decimal(fixed + std::clamp<std::int32_t>(used, 0, blockBytes));
}

// Instantiated with true for "QY6PRO" and false for "QYPRO", whose column list has neither
// LL_Importdatei nor Bemerkung. The choice is made at compile time and has to agree with the
// column list beside it in projectDefinitions.
template <bool WithLogColumns>
void mapProject(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  auto& rec = *static_cast<TRecProject*>(buffer);
  // Reading takes just the number from its column and leaves every other field of the buffer as it
  // is.
  if (inBuffer) {
    rec.autore = oStrings->StrToInt(felder->getWert(kAutoreColumn));
    return;
  }
  felder->SetWert(kAutoreColumn, decimal(rec.autore));
  felder->SetWert(kNameColumn, oStrings->Str(rec.Name));
  if constexpr (WithLogColumns) {
    felder->SetWert(kRemarkColumn, oStrings->Str(rec.Bemerkung));
    felder->SetWert(QStringLiteral("LL_Importdatei"), oStrings->Str(rec.LL.ImportDatei));
  }
  felder->SetWert(kRecSizeColumn, storedLength(qy::project::kFixedBytes, rec.LBlockGroesse,
                                         qy::project::kBlockBytes));
}

// Writes no RecSize, because an evaluation has a fixed length: its definition passes
// sizeof(TAuswertung) as both the full and the fixed size.
void mapEvaluation(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  auto& rec = *static_cast<TAuswertung*>(buffer);
  if (inBuffer) {
    rec.autore = oStrings->StrToInt(felder->getWert(kAutoreColumn));
    return;
  }
  felder->SetWert(kAutoreColumn, decimal(rec.autore));
  felder->SetWert(kNameColumn, oStrings->Str(rec.Name));
  felder->SetWert(QStringLiteral("Ergebnis"), decimal(rec.ergebnis));
  felder->SetWert(QStringLiteral("RefLBProject"), decimal(rec.RefLBProject));
  felder->SetWert(QStringLiteral("mark"), charText(rec.Mark));
  felder->SetWert(QStringLiteral("Kennz"), charText(rec.Kennz));
  felder->SetWert(kRemarkColumn, oStrings->Str(rec.Bemerkung));
}

void mapLabel(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  // autore is no column of the label tables, so there is no number to restore when reading.
  if (inBuffer) return;
  const auto& rec = *static_cast<const TRecLabel*>(buffer);
  felder->SetWert(QStringLiteral("lfdNummer"), decimal(rec.lfdNummer));
  felder->SetWert(kNameColumn, oStrings->Str(rec.Name));
  felder->SetWert(QStringLiteral("Gruppe"), oStrings->Str(rec.Gruppe));
  felder->SetWert(kRecSizeColumn, storedLength(qy::project::kLabelFixedBytes, rec.LBlockGroesse,
                                         qy::project::kLabelBlockBytes));
}

void mapNote(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  auto& rec = *static_cast<TRecLabelNotiz*>(buffer);
  if (inBuffer) {
    rec.autore = oStrings->StrToInt(felder->getWert(kAutoreColumn));
    return;
  }
  felder->SetWert(kAutoreColumn, decimal(rec.autore));
  felder->SetWert(kRecSizeColumn, storedLength(qy::project::kNoteFixedBytes, rec.Laenge,
                                         qy::project::kLabelBlockBytes));
}

// ---- Table definitions ----

const TRecKey kAutoKey{5, false, QStringLiteral("autore AUTOKEY")};

// Fills the parts that all project tables have in common. The order of `keys` sets the numbers
// that `keyFunc` is asked for, starting at 1, and `fixed` is the part of the record before its
// variable block.
qy::TableDefinition projectTable(const char* name, int sizeRec, int fixed,
                          enumTreiberTabelleGruppe group, enumDBKonvertTyp konvert,
                          QList<TRecKey> keys, QStringList columns, FelderZuordnenProc zuordnen,
                          FuncBuildKey keyFunc) {
  qy::TableDefinition def;
  def.name = QString::fromLatin1(name);
  def.sizeRec = sizeRec;
  def.sizeVarRec = fixed;
  def.group = group;
  def.keys = std::move(keys);
  def.columns = std::move(columns);
  def.zuordnen = zuordnen;
  def.keyFunc = keyFunc;
  def.netz = false;
  def.konvert = konvert;
  return def;
}

qy::TableDefinition labelTable(const char* name, enumTreiberTabelleGruppe group,
                               enumDBKonvertTyp konvert) {
  return projectTable(name, sizeof(TRecLabel), qy::project::kLabelFixedBytes, group, konvert,
               {TRecKey{35, false, QStringLiteral("Gruppe,Name,lfdNummer")}},
               {QStringLiteral("lfdNummer:longint:KEY"), QStringLiteral("Gruppe:string:KEY"),
                QStringLiteral("Name:string:KEY"), QStringLiteral("Rec:BLOB:")},
               &mapLabel, &labelKey);
}

// A note has no key but its number, so it is reached through the RefNotiz of the record that owns
// it.
qy::TableDefinition noteTable(const char* name, enumTreiberTabelleGruppe group) {
  return projectTable(name, sizeof(TRecLabelNotiz), qy::project::kNoteFixedBytes, group,
               eTreiberKonvertAutokey, {kAutoKey},
               {QStringLiteral("autore:longint:KEY"), QStringLiteral("Rec:BLOB:")}, &mapNote,
               &noteKey);
}

// Indexed by enumProject; eProjectProjectTemp shares the table of
// eProjectProject (opened in memory).
const std::array<qy::TableDefinition, eProjectProjectTemp>& projectDefinitions() {
  // The entries stand in the order of the enumProject ordinals, because the lookup goes by
  // position: a kind inserted in the enum needs its entry at the same place here. The array has
  // one entry for each ordinal below eProjectProjectTemp, 0 to 10. It is built on the first call
  // and copies kAutoKey and the column names, which must be initialised by then.
  static const std::array<qy::TableDefinition, eProjectProjectTemp> defs{
      projectTable("QY6PRO", sizeof(TRecProject), qy::project::kFixedBytes, eTreiberTabUserLogbuch,
            eTreiberKonvertNo,
            {kAutoKey, TRecKey{20, true, kNameColumn}, TRecKey{8, true, QStringLiteral("LL_Importdatei")},
             TRecKey{20, true, kRemarkColumn}},
            {QStringLiteral("autore:longint:KEY"), QStringLiteral("Name:string:KEY"),
             QStringLiteral("LL_Importdatei:string:KEY"), QStringLiteral("Bemerkung:string:KEY"),
             QStringLiteral("Rec:BLOB:")},
            &mapProject<true>, &projectKey),
      projectTable("QYPRO", sizeof(TRecProject), qy::project::kFixedBytes, eTreiberTabUserImport,
            eTreiberKonvertAutokey, {kAutoKey, TRecKey{20, true, kNameColumn}},
            {QStringLiteral("autore:longint:KEY"), QStringLiteral("Name:string:KEY"),
             QStringLiteral("Rec:BLOB:")},
            &mapProject<false>, &olderProjectKey),
      projectTable("QYDIPA", sizeof(TAuswertung), sizeof(TAuswertung), eTreiberTabUserDiplom2,
            eTreiberKonvertAutokey,
            {kAutoKey, TRecKey{30, true, kNameColumn}, TRecKey{31, true, QStringLiteral("mark,Name")},
             TRecKey{31, true, QStringLiteral("Kennz,Name")},
             TRecKey{3, true, QStringLiteral("Ergebnis DESC")},
             TRecKey{5, true, QStringLiteral("RefLBProject")}},
            {QStringLiteral("autore:longint:KEY"), QStringLiteral("Name:string:KEY"),
             QStringLiteral("mark:ansichar:KEY"), QStringLiteral("Kennz:ansichar:KEY"),
             QStringLiteral("Ergebnis:byte:KEY"), QStringLiteral("RefLBProject:longint:KEY"),
             QStringLiteral("Bemerkung:string"), QStringLiteral("Rec:BLOB:")},
            &mapEvaluation, &evaluationKey),
      labelTable("QYLABELS", eTreiberTabUserLabel, eTreiberKonvertStd),
      labelTable("QYLABELV", eTreiberTabLabel, eTreiberKonvertStd),
      labelTable("QYLABELV2", eTreiberTabLabel, eTreiberKonvertStd),
      labelTable("QYLABELB", eTreiberTabLabel, eTreiberKonvertStd),
      labelTable("QYLTEMP", eTreiberTabUserTempMem, eTreiberKonvertNo),
      noteTable("QYLABELN", eTreiberTabUserLabel),
      noteTable("QYLABENV", eTreiberTabLabel),
      noteTable("QYDIPAN", eTreiberTabUserDiplom2),
  };
  return defs;
}

// The folder of the kind's file: the ISAM table's own files, or the legacy
// file that SQLite converts, beside which the first table of a group also
// places the group's database.
QString tableFolder(enumProject was, enumTreiberTyp TreiberTyp) {
  const ToSetupDirs dirs = oSetups->getDirs();
  switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
      // The one kind whose folder depends on the storage type.
      return TreiberTyp == eTreiberIsam ? dirs.DirEinstellungen : dirs.DirLogbuch;
    case eProjectProjectQy2:
      return dirs.DirImport;
    case eProjectAuswertung:
    case eProjectAuswertungNotiz:
      return dirs.DirDiplom;
    case eProjectLabelTemp:
      return dirs.DirTemp;
    default:
      return dirs.DirDaten;
  }
}

// The kinds for which openTable holds a KeepProgrammPfad. eProjectLabelVorlage2 and
// eProjectVorlageNotiz are not among them, although their tables lie in the same folder.
bool keepsProgramPath(enumProject was) {
  return was == eProjectLabel || was == eProjectLabelNotiz || was == eProjectLabelVorlage ||
         was == eProjectLabelBsp;
}

// eProjectProjectTemp need not be named, since Open passes eProjectProject in its place.
bool holdsPasswords(enumProject was) {
  return was == eProjectProject || was == eProjectProjectQy2;
}

// Kinds in the order Open takes them; eProjectProject stands for the one
// step of "QY6PRO".
constexpr std::array<enumProject, 11> kOpenOrder{
    eProjectProject,       eProjectProjectQy2, eProjectAuswertung,   eProjectLabel,
    eProjectLabelVorlage,  eProjectLabelVorlage2, eProjectLabelBsp,  eProjectLabelTemp,
    eProjectLabelNotiz,    eProjectVorlageNotiz, eProjectAuswertungNotiz};
// Has to hold the same kinds as kOpenOrder, though the label tables come in another order. A kind
// missing there would be skipped by Open without an error, and one missing here would never be
// released by Close.
constexpr std::array<enumProject, 11> kCloseOrder{
    eProjectProject,       eProjectProjectQy2,   eProjectAuswertung,  eProjectLabel,
    eProjectLabelTemp,     eProjectLabelBsp,     eProjectLabelVorlage, eProjectLabelVorlage2,
    eProjectLabelNotiz,    eProjectVorlageNotiz, eProjectAuswertungNotiz};

// A set with eProjectProject, eProjectProjectTemp or both matches the single "QY6PRO" step, so
// that table is opened or closed once per call.
bool inSet(const enumsetProject& was, enumProject kind) {
  return was.contains(kind) || (kind == eProjectProject && was.contains(eProjectProjectTemp));
}

}  // namespace

namespace qy {

// eProjectProjectTemp has ordinal 11, one past the last entry, and is therefore sent to entry 0.
// Any higher value makes at() throw std::out_of_range, so callers have to check the range first.
const TableDefinition& projectTableDefinition(enumProject was) {
  return projectDefinitions().at(was == eProjectProjectTemp ? std::size_t(eProjectProject)
                                                     : std::size_t(was));
}

}  // namespace qy

// Returns the address of the owning pointer rather than the driver, so that OpenTable and
// closeTreiber can work on the member itself. Other values give nullptr, which the callers do not
// test: they pass kinds from the two order lists or check the range beforehand.
std::unique_ptr<TdbTreiber>* ToDatProject::sharedPair(enumProject was) {
  switch (was) {
    case eProjectProject:
    case eProjectProjectTemp:
      return &dbTreiberProject;
    case eProjectProjectQy2:
      return &dbTreiberProjectQy2;
    case eProjectAuswertung:
      return &dbTreiberAuswertung;
    case eProjectLabel:
      return &dbTreiberLabel;
    case eProjectLabelVorlage:
      return &dbTreiberLabelVorlage;
    case eProjectLabelVorlage2:
      return &dbTreiberLabelVorlage2;
    case eProjectLabelBsp:
      return &dbTreiberLabelBsp;
    case eProjectLabelTemp:
      return &dbTreiberLabelTemp;
    case eProjectLabelNotiz:
      return &dbTreiberLabelNotiz;
    case eProjectVorlageNotiz:
      return &dbTreiberVorlageNotiz;
    case eProjectAuswertungNotiz:
      return &dbTreiberAuswertungNotiz;
  }
  return nullptr;
}

bool ToDatProject::openTable(enumProject was, bool inMemory,
                             std::unique_ptr<TdbTreiber>& TreiberLocal, int Nr,
                             enumTreiberTyp TreiberTyp) {
  // A copy, because the group and the name may change for this one open while the definitions are
  // shared by all.
  qy::TableDefinition def = qy::projectTableDefinition(was);
  const QString folder = tableFolder(was, TreiberTyp);
  if (was == eProjectProject && inMemory) def.group = eTreiberTabUserTempMem;
  if (was == eProjectLabelTemp) {
    QDir().mkpath(folder);
    // Nr 7 opens "QYLTEMP0007", so callers with different numbers get tables of their own.
    def.name += oStrings->NullStr(std::int32_t{Nr}, 4);
  }
  // Has to come before OpenTable, so that the access to the database is settled before records
  // with passwords go into it. It uses the group as changed above for an open in memory, and is
  // skipped when the caller's driver is a dummy.
  if (holdsPasswords(was) && TreiberTyp == eTreiberSQLite &&
      !(TreiberLocal && TreiberLocal->istDummy))
    qy::preparePrivateDatabase(def.group, folder);

  // Lives until the function returns and so covers the open as well as any label repair that
  // afterOpen starts.
  std::optional<qy::KeepProgrammPfad> keep;
  if (keepsProgramPath(was)) keep.emplace();
  const std::uint8_t result =
      OpenTable(def, *sharedPair(was), TreiberLocal, TreiberTyp, nullptr, folder);
  // 2 means the open failed. Only 0 leads to the follow-up steps; any other result counts as
  // success without them.
  if (result == 2) return false;
  if (result == 0) afterOpen(was, TreiberTyp);
  return true;
}

void ToDatProject::afterOpen(enumProject was, enumTreiberTyp TreiberTyp) {
  // The shared pair is used below for SQLite too, so it must exist once OpenTable has returned 0.
  // The record stays null for SQLite, which turns off the steps that work on the ISAM buffer.
  TdbTreiber* shared = sharedPair(was)->get();
  void* record = TreiberTyp == eTreiberIsam ? shared->trGetPRec(false) : nullptr;
  // Every record of these tables begins with its deletion mark and its
  // number.
  static_assert(offsetof(TRecProject, autore) == 4 && offsetof(TAuswertung, autore) == 4 &&
                offsetof(TRecLabel, autore) == 4 && offsetof(TRecLabelNotiz, autore) == 4);
  // Sets up automatic numbering on key 1 through the number at byte 4. The assertion above lets
  // one lambda serve all record types; if a type moved its autore, the wrong bytes would be used
  // as the number.
  const auto numbered = [&] {
    if (record) SetAutoKey_(shared, 1, &numberField(record, 4), TreiberTyp);
  };
  switch (was) {
    // The two searches run in turn, the second only if the first finds nothing. When both fail, as
    // in an empty table, the record is cleared.
    case eProjectProject:
      numbered();
      // With SQLite the shared pair holds no table: nothing is found or
      // changed. An ISAM table stands on the project numbered 1, else on
      // its first project.
      if (!shared->trFinde(1, numberKey(1), eDBLimit1) && !shared->trErste(1, eDBLimit1))
        shared->trClear();
      break;
    case eProjectProjectQy2:
    case eProjectAuswertung:
    case eProjectAuswertungNotiz:
    case eProjectVorlageNotiz:
    case eProjectLabelNotiz:
      numbered();
      break;
    case eProjectLabelTemp:
      // Label tables have no number key and so no automatic numbering; an empty temporary table
      // starts with number 0 in its record.
      if (record && !shared->trErste(1, eDBLimit1)) numberField(record, 4) = 0;
      break;
    case eProjectLabel:
      InitFlush(shared, true, TreiberTyp);
      // Reached at each first open of the table, but labelsRepaired_ lets the repair itself run
      // once.
      Korrektur(eDBKorrekturStartImmer, enumsetProject{eProjectLabel}, TreiberTyp);
      break;
    case eProjectLabelVorlage:
    case eProjectLabelBsp:
      Korrektur(eDBKorrekturStartImmer, enumsetProject{was}, TreiberTyp);
      break;
    // Of the kinds Open passes, this leaves eProjectLabelVorlage2, which needs no further step.
    default:
      break;
  }
}

// After a failure the tables opened earlier in the same call stay open; releasing them is left to
// the caller, through Close. An empty set succeeds at once. All kinds of one call share the same
// TreiberLocal.
bool ToDatProject::Open(const enumsetProject& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
                        int Nr, enumTreiberTyp TreiberTyp) {
  for (enumProject kind : kOpenOrder)
    if (inSet(was, kind) &&
        !openTable(kind, was.contains(eProjectProjectTemp), TreiberLocal, Nr, TreiberTyp))
      return false;
  return true;
}

// Takes the same kind of set as Open: one that holds just eProjectProjectTemp releases
// dbTreiberProject.
void ToDatProject::Close(const enumsetProject& was, bool closekomplett,
                         std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  if (!DBIstInitialisiert(TreiberTyp)) return;
  for (enumProject kind : kCloseOrder)
    if (inSet(was, kind)) closeTreiber(TreiberTyp, *sharedPair(kind), closekomplett, TreiberLocal);
}

TdbTreiber* ToDatProject::GetDB(enumProject was, enumTreiberTyp TreiberTyp,
                                TdbTreiber* TreiberLocal, bool) {
  // Must come before the call of sharedPair, whose nullptr for such values would be dereferenced
  // in the next line.
  if (was > eProjectProjectTemp) return nullptr;
  return ToDatBase::GetDB(sharedPair(was)->get(), TreiberTyp, TreiberLocal);
}

QString ToDatProject::GetDatName(enumProject was) {
  return was <= eProjectProjectTemp ? qy::projectTableDefinition(was).name : QString();
}

void ToDatProject::Korrektur(enumDBKorrektur eK, const enumsetProject& was,
                             enumTreiberTyp TreiberTyp) {
  // A repair may itself open or close label tables and so come back here; the flag keeps such a
  // nested call from starting another repair.
  if (inKorrektur) return;
  inKorrektur = true;
  // Clears the flag on every way out, even if a repair throws. Left set, it would block all later
  // repairs.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inKorrektur};
  const qy::LabelRepair& labels = qy::Hook<qy::LabelRepair>::get();
  const bool start = eK == eDBKorrekturStartImmer;
  if (was.contains(eProjectLabel) && start && !labelsRepaired_) {
    // Set before the repair runs, so a nested open or a repair that throws does not lead to a
    // second attempt in this run.
    labelsRepaired_ = true;
    labels.repair(eProjectLabel, 1, TreiberTyp);
  }
  // Pass 2 has no once-per-run flag and runs at every close or update.
  if (was.contains(eProjectLabel) && (eK == eDBKorrekturClose || eK == eDBKorrekturUpdate))
    labels.repair(eProjectLabel, 2, TreiberTyp);
  if (was.contains(eProjectLabelBsp) && start) labels.repair(eProjectLabelBsp, 1, TreiberTyp);
  if (was.contains(eProjectLabelVorlage) && start)
    labels.repair(eProjectLabelVorlage, 1, TreiberTyp);
}
