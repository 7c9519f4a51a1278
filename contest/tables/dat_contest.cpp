/*
 * Describes each kind of contest table and binds it to its driver. A kind and a log number go into
 * contestTableDefinition, which collects name, keys, columns, record size and database group. Open
 * hands that definition to OpenTable together with the kind's shared pair and the caller's own
 * driver, and then sets up numbering and write-through for an ISAM file that was opened by this
 * call. GetDB later picks the pair to work on, and Close releases the same kinds in the same
 * order. The log number also carries two special cases as negative values, the scratch log and the
 * view of earlier contacts.
 */
#include "contest/tables/dat_contest.h"

#include <cstddef>

#include "contest/records/cont_log.h"
#include "contest/records/cont_log99.h"
#include "contest/records/cont_log_var.h"
#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/tables/contest_columns.h"
#include "contest/tables/contest_keys.h"
#include "foundation/strings/vqstrings.h"
#include "settings/setups.h"

ToDatContest* oDatContest = nullptr;

namespace {

// Open and Close both walk this list, so a kind missing here would be skipped without an error
// even when the caller's set contains it.
constexpr enumContest openOrder[] = {eContestKopf,    eContestKopfZus,    eContestQSO,
                                     eContestQSOVar,  eContestQSOTemp,    eContestQSOVarTemp,
                                     eContestQSO99};

// Shared by the fixed and the tagged logs. Each column that an entry of contestQSOKeys names must
// stand here, marked KEY; DatumS to DOK are in no sort key, and Rec is the blob column.
QStringList qsoColumns() {
  return {QStringLiteral("Datum:longint:KEY"),      QStringLiteral("Zeit:longint:KEY"),
          QStringLiteral("Call:string:KEY"),        QStringLiteral("Loc:string:KEY"),
          QStringLiteral("Nummer:longint:KEY"),     QStringLiteral("DXCC:string:KEY"),
          QStringLiteral("sel:ansichar:KEY"),       QStringLiteral("Bandcode:ansichar:KEY"),
          QStringLiteral("wagBandNrIntern:longint:KEY"), QStringLiteral("Mode:string:KEY"),
          QStringLiteral("wagBandNr:longint:KEY"),  QStringLiteral("wagNummer:longint:KEY"),
          QStringLiteral("District:ansichar:KEY"),  QStringLiteral("SDOK:ansichar:KEY"),
          QStringLiteral("SD:ansichar:KEY"),        QStringLiteral("DOK1:string:KEY"),
          QStringLiteral("DOK2:string:KEY"),        QStringLiteral("CMulti:string:KEY"),
          QStringLiteral("Call2:string:KEY"),       QStringLiteral("Prefix:string:KEY"),
          QStringLiteral("ModeNr:longint:KEY"),     QStringLiteral("WAZ_USStaat:string:KEY"),
          QStringLiteral("DatumS:string[10]"),      QStringLiteral("ZeitS:string[5]"),
          QStringLiteral("RSTr:string"),            QStringLiteral("RSTs:string"),
          QStringLiteral("DOK:string"),             QStringLiteral("Rec:BLOB:")};
}

// The import table's shorter set: it has no CMulti and no ModeNr, which only keys from 19 on use,
// and none of the extra text columns DatumS to DOK.
QStringList importColumns() {
  return {QStringLiteral("Datum:longint:KEY"),      QStringLiteral("Zeit:longint:KEY"),
          QStringLiteral("Call:string:KEY"),        QStringLiteral("Loc:string:KEY"),
          QStringLiteral("Nummer:longint:KEY"),     QStringLiteral("DXCC:string:KEY"),
          QStringLiteral("sel:ansichar:KEY"),       QStringLiteral("Bandcode:ansichar:KEY"),
          QStringLiteral("wagBandNrIntern:longint:KEY"), QStringLiteral("Mode:string:KEY"),
          QStringLiteral("wagBandNr:longint:KEY"),  QStringLiteral("wagNummer:longint:KEY"),
          QStringLiteral("District:ansichar:KEY"),  QStringLiteral("SDOK:ansichar:KEY"),
          QStringLiteral("SD:ansichar:KEY"),        QStringLiteral("DOK1:string:KEY"),
          QStringLiteral("DOK2:string:KEY"),        QStringLiteral("Call2:string:KEY"),
          QStringLiteral("Prefix:string:KEY"),      QStringLiteral("WAZ_USStaat:string:KEY"),
          QStringLiteral("Rec:BLOB:")};
}

}  // namespace

namespace qy {

QList<TRecKey> contestKeys(enumContest kind) {
  // The lengths must agree with the texts of the kind's key builder: Typ,Name is 1 + 25 = 26, and
  // Typ,DatumVon is 1 + 4 = 5.
  switch (kind) {
    case eContestKopf:
      return {{26, true, QStringLiteral("Typ,Name")},
              {5, true, QStringLiteral("Typ,DatumVon")},
              {5, false, QStringLiteral("Nummer AUTOKEY")},
              {1, true, QStringLiteral("_InArbeit")},
              {25, true, QStringLiteral("Name")}};
    case eContestKopfZus:
      return {{5, false, QStringLiteral("Nummer")}};
    // The temporary tables are sorted by number alone, so Nummer is key 1 here but key 4 in a log.
    case eContestQSOTemp:
    case eContestQSOVarTemp:
      return {{5, false, QStringLiteral("Nummer AUTOKEY")}};
    case eContestQSO:
    case eContestQSOVar:
      return contestQSOKeys(28);
    case eContestQSO99:
      return contestQSOKeys(18);
  }
  return {};
}

// The number counts only for the two log kinds; -1 given with another kind has no special meaning.
bool isScratchLog(enumContest kind, int Nr) {
  return (kind == eContestQSO || kind == eContestQSOVar) && Nr == scratchLog;
}

// Numbers from -2 downwards are madeBeforeLog values. Log 0 gives -2 and so stays apart from the
// scratch log's -1.
bool isMadeBeforeLog(enumContest kind, int Nr) { return (kind == eContestQSO || kind == eContestQSOVar) && Nr < -1; }

QString contestTableName(enumContest kind, int Nr) {
  switch (kind) {
    case eContestKopf:
      return QStringLiteral("QYKK");
    case eContestKopfZus:
      return QStringLiteral("QYKZ");
    case eContestQSO:
    case eContestQSOVar:
      // Both special cases are tested before the plain name, because their negative numbers are
      // not log numbers. The fixed and the tagged scratch log get different names, as their
      // records differ.
      if (isScratchLog(kind, Nr)) return kind == eContestQSO ? QStringLiteral("QYLKJUDGE") : QStringLiteral("QYLKJUDGEV");
      // Undoes madeBeforeLog: log 7 arrives as -9, and -2 - (-9) = 7 gives QYLKVOR0007.
      if (isMadeBeforeLog(kind, Nr)) return QStringLiteral("QYLKVOR") + oStrings->NullStr(std::int32_t(-2 - Nr), 4);
      return QStringLiteral("QYLK") + oStrings->NullStr(std::int32_t(Nr), 4);
    case eContestQSOTemp:
    case eContestQSOVarTemp:
      return QStringLiteral("QYLKTEMP");
    case eContestQSO99:
      return QStringLiteral("KLMK") + oStrings->NullStr(std::int32_t(Nr), 4);
  }
  return {};
}

QString contestTableFolder(enumContest kind) {
  // Without settings the folder is empty, whatever the kind.
  if (!oSetups) return {};
  const ToSetupDirs dirs = oSetups->getDirs();
  switch (kind) {
    case eContestQSOTemp:
    case eContestQSOVarTemp:
      return dirs.DirTemp;
    case eContestQSO99:
      return dirs.DirImport;
    default:
      return dirs.DirContest;
  }
}

std::unique_ptr<TableDefinition> contestTableDefinition(enumContest kind, int Nr) {
  auto def = std::make_unique<TableDefinition>();
  def->name = contestTableName(kind, Nr);
  def->keys = contestKeys(kind);
  def->group = eTreiberTabUserContest;
  def->konvert = eTreiberKonvertStd;
  // Null for the tagged kinds, which have no key texts; startIsamTable leaves them out for the
  // same reason.
  def->keyFunc = contestKeyBuilder(kind);
  switch (kind) {
    case eContestKopf:
      def->sizeRec = sizeof(TContestKopf);
      def->columns = {QStringLiteral("Typ:ansichar:KEY"),    QStringLiteral("Name:string:KEY"),
                      QStringLiteral("DatumVon:longint:KEY"), QStringLiteral("Nummer:longint:KEY"),
                      QStringLiteral("_InArbeit:byte:KEY"),   QStringLiteral("Rec:BLOB:")};
      def->zuordnen = &FelderZuordnenKopf;
      def->konvert = eTreiberKonvertAutokey;
      break;
    case eContestKopfZus:
      def->sizeRec = sizeof(TContestKopfZus);
      def->columns = {QStringLiteral("Nummer:longint:KEY"), QStringLiteral("Rec:BLOB:")};
      def->zuordnen = &FelderZuordnenKopfZus;
      def->konvert = eTreiberKonvertAutokey;
      break;
    case eContestQSO:
    case eContestQSOTemp:
      def->sizeRec = sizeof(TContLog);
      def->columns = qsoColumns();
      def->zuordnen = &FelderZuordnenContLog;
      break;
    case eContestQSOVar:
    case eContestQSOVarTemp:
      def->sizeRec = sizeof(TContLogVar);
      // Tagged records vary in length, so besides the full size of TContLogVar the definition
      // carries the size of their head.
      def->sizeVarRec = qy::tagged::kHeadBytes;
      def->columns = qsoColumns();
      def->zuordnen = &FelderZuordnenContLogVar;
      def->netz = true;
      break;
    case eContestQSO99:
      def->sizeRec = sizeof(TContLog99);
      def->columns = importColumns();
      def->zuordnen = &FelderZuordnenContLog99;
      def->group = eTreiberTabUserImport;
      break;
    default:
      return nullptr;
  }
  // Overrides the defaults set above: these tables live in the in-memory group and are not
  // converted. A scratch log is thereby kept out of the contest database although its kind is that
  // of a normal log.
  if (kind == eContestQSOTemp || kind == eContestQSOVarTemp || isScratchLog(kind, Nr)) {
    def->group = eTreiberTabUserTempMem;
    def->konvert = eTreiberKonvertNo;
  }
  // Only the conversion is switched off. The group stays that of the contest database, since the
  // view belongs to the database that holds the log's table.
  if (isMadeBeforeLog(kind, Nr)) def->konvert = eTreiberKonvertNo;
  return def;
}

}  // namespace qy

// Gives the address of the owning pointer and not the driver, so that OpenTable and closeTreiber
// can be handed the member itself, even while it is still empty.
std::unique_ptr<TdbTreiber>* ToDatContest::shared(enumContest kind) {
  switch (kind) {
    case eContestKopf:
      return &dbTreiberContestKopf;
    case eContestKopfZus:
      return &dbTreiberContestKopfZus;
    case eContestQSO:
      return &dbTreiberContLog;
    case eContestQSOVar:
      return &dbTreiberContLogVar;
    case eContestQSOTemp:
      return &dbTreiberContLogTemp;
    case eContestQSOVarTemp:
      return &dbTreiberContLogVarTemp;
    case eContestQSO99:
      return &dbTreiberContLog99;
  }
  return nullptr;
}

bool ToDatContest::Open(const enumsetContest& was, int Nr,
                        std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  for (enumContest kind : openOrder) {
    if (!was.contains(kind)) continue;
    // Neither this definition nor shared(kind) can be null here, because openOrder holds only
    // kinds that both functions know.
    const auto def = qy::contestTableDefinition(kind, Nr);
    const std::uint8_t result = OpenTable(*def, *shared(kind), TreiberLocal, TreiberTyp, nullptr,
                                          qy::contestTableFolder(kind));
    // Result 2 is the failure. Kinds opened earlier in this loop are not closed again here, so
    // after false the caller still has them to release with Close.
    if (result == 2) return false;
    // Result 0 means opened just now; other results go on to the next kind without a second
    // set-up.
    if (result == 0 && TreiberTyp == eTreiberIsam) startIsamTable(kind);
  }
  return true;
}

namespace {

// The key that numbers a kind's records in its ISAM file; 0 for the header
// extras (numbered as their header) and the tagged kinds.
std::uint8_t isamAutoKey(enumContest kind) {
  // These numbers follow the positions of Nummer in contestKeys and must change with them: third
  // for headers, fourth for logs and imports, first for the temporary log.
  switch (kind) {
    case eContestKopf:
      return 3;
    case eContestQSO:
    case eContestQSO99:
      return qy::keyNummer;
    case eContestQSOTemp:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void ToDatContest::startIsamTable(enumContest kind) {
  // A tagged kind has no key texts, so its ISAM file does not open; it
  // would be neither numbered nor written through.
  if (kind == eContestQSOVar || kind == eContestQSOVarTemp) return;
  // Needs the shared pair to exist already, so this runs only after OpenTable has succeeded for
  // the kind.
  TdbTreiber* pair = shared(kind)->get();
  // Every fixed record keeps its number behind the deletion mark.
  static_assert(offsetof(TContestKopf, Nummer) == 4 && offsetof(TContestKopfZus, Nummer) == 4 &&
                offsetof(TContLog, Nummer) == 4 && offsetof(TContLog99, Nummer) == 4);
  void* record = pair->trGetPRec(false);
  // The auto key is tied to the number at byte 4 of the driver's own record buffer. Header extras
  // give key 0 and skip this step, but still get the write-through below.
  if (const std::uint8_t key = isamAutoKey(kind); key != 0 && record)
    SetAutoKey_(pair, key, &numberField(record, 4), eTreiberIsam);
  InitFlush(pair, true, eTreiberIsam);
}

void ToDatContest::Close(const enumsetContest& was, bool closekomplett,
                         std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  for (enumContest kind : openOrder)
    if (was.contains(kind)) closeTreiber(TreiberTyp, *shared(kind), closekomplett, TreiberLocal);
}

TdbTreiber* ToDatContest::GetDB(enumContest was, enumTreiberTyp TreiberTyp,
                                TdbTreiber* TreiberLocal) {
  std::unique_ptr<TdbTreiber>* pair = shared(was);
  // SQLite works on the object's own driver and can do without a shared pair; the other driver
  // types cannot, so an unknown kind ends here for them.
  if (!pair && TreiberTyp != eTreiberSQLite) return nullptr;
  return ToDatBase::GetDB(pair ? pair->get() : nullptr, TreiberTyp, TreiberLocal);
}

QString ToDatContest::GetDatName(enumContest was) {
  // The 0 is only a filler, as neither of these two names contains a log number.
  return was == eContestKopf || was == eContestKopfZus ? qy::contestTableName(was, 0) : QString();
}
