/*
 * Reads, writes, searches and copies log-book records for one project's table while keeping that
 * project's record counter in step. Adds, changes and single deletes pass through underFlush,
 * which lends the driver this object's flush mode, and after a successful add or delete
 * changeCounter picks the counter from eLbWas. Named keys are first turned into key numbers by
 * Schluessel2key, where 0 means no such key and stops the search. LbSet normalises a field's
 * number and text before handing them to Logbuch_SetQSOStr, and CopyFrom fills the record and then
 * ends in Add or Change. The project object is shared state: counters, key lists and layout all
 * live there, so several methods change it as well as the table.
 */
#include "logbook/store/db_qso.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/fields/qso_text.h"
#include "logbook/tables/dat_qso.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "settings/projects/project.h"

using namespace qy::logbook;

namespace {

// The purpose an object serves: a temporary project serves eLbQSO.
enumLbWas purposeOf(TdbProject* p, enumLbWas was) {
  // A null project leaves the purpose as it was passed in.
  return p && p->GetTyp() == eProjectProjectTemp ? eLbQSO : was;
}

// The purposes served by the project's log.
bool logPurpose(enumLbWas was) {
  return was == eLbLog || was == eLbExpLog || was == eLbLog2 || was == eLbLogLCS ||
         was == eLbQsoEing || was == eLbLabelLog;
}

// The purpose is resolved first, so a temporary project lands in the default branch whatever
// purpose was asked for. The generation decides only between the two log kinds and the two default
// kinds; the second list, eLbDXAW and eLbUndo have one kind for both generations.
enumQSO kindOfPurpose(TdbProject* p, enumLbWas was) {
  const bool older = isOlderGeneration(p);
  if (logPurpose(purposeOf(p, was))) return older ? eQSOLY2000 : eQSOLQY3;
  switch (purposeOf(p, was)) {
    case eLbQSO2:
    case eLbExpQSO2:
      return eQSOQQy3_2;
    case eLbDXAW:
      return eQSOLDXAW;
    case eLbUndo:
      return eQSOLUndo;
    default:
      return older ? eQSOQY2000 : eQSOQQY3;
  }
}

// Whether a purpose keeps its keys in the log's key list (else the QSO
// lists').
bool logKeyList(enumLbWas was) { return logPurpose(was) && was != eLbLogLCS; }

}  // namespace

TdbQSO::TdbQSO(TdbProject* dbProjectFest_, enumQSO aTyp, enumDBFlushMode flush_,
               const QString& DName, enumTreiberTyp TreiberTyp_, bool keinTest)
    : TdbQSOBase(dbProjectFest_, aTyp, DName, TreiberTyp_, keinTest), flush(flush_) {
  if (aTyp == eQSOLQy3_2) {
    eProj = eProjectProject;
    eLbWas = eLbLog;
  }
}

// The base class is built before the members, so the table kind has to come from the raw argument;
// eLbWas then repeats the purposeOf step so that kind and purpose agree.
TdbQSO::TdbQSO(TdbProject* dbProjectFest_, enumLbWas was, enumDBFlushMode flush_,
               const QString& DName, enumTreiberTyp TreiberTyp_, bool keinTest)
    : TdbQSOBase(dbProjectFest_, kindOfPurpose(dbProjectFest_, was), DName, TreiberTyp_,
                 keinTest),
      eLbWas(purposeOf(dbProjectFest_, was)),
      flush(flush_) {}

// ---- Counters ----

bool TdbQSO::IstQSOTabelle() const {
  // The two Y2000 kinds answer false, so writes to them leave the project's counters alone;
  // getAnzQSO asks the driver for their size instead.
  switch (GetTyp()) {
    case eQSOLQY3:
    case eQSOQQY3:
    case eQSOLQy3_2:
    case eQSOLDXAW:
    case eQSOLUndo:
    case eQSOLB6:
    case eQSOQQy3_2:
      return true;
    default:
      return false;
  }
}

bool TdbQSO::countsIn(bool& logCounter) const {
  // eLbLogLCS works on the log: all its writes count there.
  logCounter = logPurpose(eLbWas);
  if (logCounter) return true;
  switch (eLbWas) {
    case eLbQSO2:
    case eLbExpQSO2:
    case eLbDXAW:
    case eLbUndo:
      return false;
    default:
      return true;
  }
}

// The project has a flush mode of its own. It is replaced for this one store and put back, so
// later stores of the project are not affected by this object's mode.
void TdbQSO::storeProject(enumDBChangeTyp how, const QString& tag) {
  const enumDBFlushMode saved = dbProjectFest->getFlush();
  dbProjectFest->setFlush(flush);
  dbProjectFest->Change(how, tag);
  dbProjectFest->setFlush(saved);
}

void TdbQSO::changeCounter(int delta, bool store, enumDBChangeTyp how,
                           const QString& tag) {
  bool logCounter = false;
  if (!dbProjectFest || !IstQSOTabelle() || !countsIn(logCounter)) return;
  const int now = logCounter ? dbProjectFest->LogbuchAnzahl() : dbProjectFest->QSOAnzahl();
  // A delta of 0 is a reset, not "no change". The lower bound matters when a stored counter is
  // negative: -3 with delta +1 gives 0, not -2.
  const int next = delta == 0 ? 0 : std::max(0, now + delta);
  // Deleting with the counter already at 0 ends here, so the project is not stored either.
  if (delta < 0 && now <= 0) return;
  if (logCounter)
    dbProjectFest->setLogbuchAnzahl(next);
  else
    dbProjectFest->setQSOAnzahl(next);
  if (store) storeProject(how, tag);
}

// Runs one write with the driver switched to this object's flush mode and then restores the
// driver's former mode. Without a driver the write is not run and the answer is false, which
// callers treat like a failed write.
template <class Write>
bool TdbQSO::underFlush(Write write) {
  TdbTreiber* db = getDB();
  if (!db) return false;
  const enumDBFlushMode saved = getFlushPrim(db);
  setFlushPrim(db, flush);
  const bool ok = write();
  setFlushPrim(db, saved);
  return ok;
}

// The counter moves only after the base class has added the record. With MitProjectChange false
// the new count stays in the project object and is not stored here, which spares a project write
// per record in a series of adds.
bool TdbQSO::Add(enumDBAddTyp Fast, bool MitProjectChange) {
  if (!underFlush([&] { return TdbQSOBase::Add(Fast); })) return false;
  changeCounter(+1, MitProjectChange, eDBChangeFast, QStringLiteral("TdbQSO.Add"));
  return true;
}

bool TdbQSO::Change(enumDBChangeTyp Fast) {
  return underFlush([&] { return TdbQSOBase::Change(Fast); });
}

bool TdbQSO::Loesche() {
  if (!underFlush([&] { return TdbBase::Loesche(); })) return false;
  changeCounter(-1, true, eDBChangeFast, QStringLiteral("TdbQSO.Loesche"));
  return true;
}

// Differs from Loesche only in the counter: it is lowered in the project object but not stored, so
// the caller has to see to a later store of the project.
bool TdbQSO::LoescheSchnell() {
  if (!underFlush([&] { return TdbBase::Loesche(); })) return false;
  changeCounter(-1, false, eDBChangeFast, QString());
  return true;
}

bool TdbQSO::LeereTabelle(bool loeschen) {
  if (!getDB()) return false;
  const bool ok = TdbBase::LeereTabelle(loeschen);
  Clear();
  changeCounter(0, true, eDBChangeStd, QStringLiteral("TdbQSO.LeereTabelle"));
  return ok;
}

int TdbQSO::Zaehle(const qy::SqlFragment& sqlzusatz, const QString& distinct) {
  if (!getDB()) return 0;
  const int count = TdbBase::Zaehle(sqlzusatz, distinct);
  // A count under a condition covers only part of the table and must not replace the counter.
  if (sqlzusatz.text.isEmpty()) {
    bool logCounter = false;
    if (dbProjectFest && IstQSOTabelle() && countsIn(logCounter)) {
      if (logCounter)
        dbProjectFest->setLogbuchAnzahl(count);
      else
        dbProjectFest->setQSOAnzahl(count);
      // Calls the project directly and not through storeProject, so this store uses the project's
      // own flush mode.
      dbProjectFest->Change(eDBChangeFast, QStringLiteral("TdbQSO.Zaehle"));
    }
  }
  return count;
}

// Here the table kind chooses the counter, while changeCounter goes by the purpose. The Y2000,
// eQSOLDXAW and eQSOLUndo kinds are answered by the driver's UsedRecs.
int TdbQSO::getAnzQSO() {
  switch (GetTyp()) {
    case eQSOLQY3:
    case eQSOLQy3_2:
      return dbProjectFest ? dbProjectFest->LogbuchAnzahl() : 0;
    case eQSOQQY3:
    case eQSOQQy3_2:
      return dbProjectFest ? dbProjectFest->QSOAnzahl() : 0;
    case eQSOLY2000:
    case eQSOLDXAW:
    case eQSOLUndo:
    case eQSOQY2000:
      return getDB() ? UsedRecs() : 0;
    default:
      return 0;
  }
}

enumProject TdbQSO::getProjectTyp() {
  return dbProjectFest ? dbProjectFest->GetTyp() : eProjectProject;
}

// ---- Keys ----

int TdbQSO::GlobCNr2Key(int GlobCNr) const {
  const bool egb =
      eLbWas == eLbFiEingereicht || eLbWas == eLbFiBestaetigt || eLbWas == eLbFiGesperrt;
  // A negative answer from the project becomes 0, the "no key" value that Schluessel2key passes
  // on. The project must not be null; Schluessel2key checks that before calling.
  return std::max(0, dbProjectFest->GlobCNr2KeyNr_neu(GlobCNr, egb));
}

// Three layouts are tried in order: the older generation takes its fixed key number, the tagged
// programs go through a field number, and other layouts look up a column by name. For eKDOK that
// means key 3, the key of field 7, or the key of column DARC_DOK. The last way can change the
// project and reopen the table, so even a search may have that effect.
std::uint8_t TdbQSO::Schluessel2key(enumSchluessel e) {
  if (!dbProjectFest) return 0;
  const QString program = dbProjectFest->LogbuchProgramm();
  struct Row {
    int older;
    int tagged;  // a field number, or a key number when negative
    const char* column;
  };
  // Indexed by enumSchluessel, so the rows must stand in the order of that enum. The assertion
  // below checks only their number; swapped rows would compile and search the wrong key.
  static const Row rows[] = {
      {1, -1, nullptr},          {1, 1, "QSO_DATE"},   {2, 2, "CALL"},     {3, 7, "DARC_DOK"},
      {4, 3, "DXCC_PFX"},        {6, 11, "WAE"},       {7, 8, "STATE"},    {8, 6, "GRIDSQUARE"},
      {9, 9, "CNTY"},            {10, 4, "CQZ"},       {11, 5, "CONT"},    {16, 10, "IOTA"},
      {12, -2, nullptr},         {13, -3, nullptr},    {0, 38, nullptr},   {0, 69, nullptr},
      {0, 21, nullptr},          {0, 60, nullptr},     {0, 61, nullptr},   {0, 62, nullptr},
      {0, 63, nullptr},          {0, 64, nullptr},     {0, 65, nullptr},   {0, 75, nullptr},
      {0, 76, nullptr},          {0, 77, nullptr},     {0, 78, nullptr},   {0, 83, nullptr},
      {0, 47, nullptr},
  };
  static_assert(std::size(rows) == eKSelQTH + 1);
  const Row& row = rows[e];
  if (isOlderGeneration(dbProjectFest)) return std::uint8_t(row.older);
  static const QStringList tagged{QStringLiteral("QUILLORY3"), QStringLiteral("QUILLORY4"),
                                  QStringLiteral("QUILLORY5"), QStringLiteral("QUILLORY6"),
                                  QStringLiteral("QUILLORY7")};
  // A negative entry is the key number itself: -2 gives key 2. A positive one is a field number
  // that the project translates.
  if (tagged.contains(program))
    return std::uint8_t(row.tagged < 0 ? -row.tagged : GlobCNr2Key(row.tagged));
  if (e == eKAll) return 1;
  if (!row.column) return 0;

  // A foreign layout: the key of the column with that name, made when the
  // key list lacks it.
  TLLogbuch LL = dbProjectFest->getLL_();
  // LL is a local copy, so changes to it reach the project only through setLL. Columns count from
  // 1, which leaves 0 for "not found"; if a name occurs twice, the last column wins.
  int column = 0;
  for (int i = 1; i <= 52; ++i)
    if (qy::shortText(LL.DBBlock[i - 1].s) == QLatin1String(row.column)) column = i;
  if (column == 0) return 0;
  const bool logList = logKeyList(eLbWas);
  std::uint8_t* list = logList ? LL._LBSchluessel : LL._QSOSchluessel;
  int free = 0;
  // Key 1 is the one eKAll uses, so place i of the list is key i + 1. The search goes on past a
  // gap because the column may stand behind it: for column 7 the list 3, 0, 7 gives key 4, while
  // 3, 0, 0 puts 7 in place 2 and gives key 3.
  for (int i = 1; i <= 52; ++i) {
    if (list[i - 1] == column) return std::uint8_t(i + 1);
    if (list[i - 1] == 0 && free == 0) free = i;
  }
  if (free == 0) return 0;
  // The order counts: the table is closed while its key list changes, and the longer list is
  // stored in the project before Open is given that project again.
  oDatQSO->Close(dbProjectFest, enumsetQSO{GetTyp()}, true, TreiberLocal, eTreiberSQLite, true);
  list[free - 1] = std::uint8_t(column);
  (logList ? LL.LBIndexe : LL.QSOIndexe) += 1;
  dbProjectFest->setLL(LL);
  dbProjectFest->Change(eDBChangeFast, QStringLiteral("TdbQSO.Schluessel2key"));
  oDatQSO->Open(dbProjectFest, enumsetQSO{GetTyp()}, TreiberLocal, QString(), eTreiberSQLite,
                true);
  return std::uint8_t(free + 1);
}

bool TdbQSO::Erste(enumSchluessel eSchluessel, enumDBLimitTyp dbLimit,
                   const qy::SqlFragment& SQLZusatz) {
  const int key = Schluessel2key(eSchluessel);
  return key != 0 && TdbBase::Erste(key, dbLimit, SQLZusatz);
}

bool TdbQSO::Letzte(enumSchluessel eSchluessel, enumDBLimitTyp dbLimit) {
  const int key = Schluessel2key(eSchluessel);
  return key != 0 && TdbBase::Letzte(key, dbLimit);
}

// A condition over the whole table goes to Finde when the driver is not Isam; other cases use
// SearchPrim. Search2_ uses SearchPrim in every case.
bool TdbQSO::Search_(enumSchluessel eSchluessel, const qy::KeyParts& Wert, enumDBLimitTyp dbLimit,
                     enumDBSearch gleich, const qy::SqlFragment& sqlzusatz) {
  const int key = Schluessel2key(eSchluessel);
  if (key == 0) return false;
  if (!sqlzusatz.text.isEmpty() && dbLimit == eDBLimitAll && TreiberTyp != eTreiberIsam)
    return Finde(Wert, key, true, dbLimit, sqlzusatz);
  return SearchPrim(Wert, key, dbLimit, gleich, sqlzusatz);
}

bool TdbQSO::Search2_(enumSchluessel eSchluessel, const qy::KeyParts& Wert,
                      enumDBLimitTyp dbLimit, enumDBSearch gleich,
                      const qy::SqlFragment& sqlzusatz) {
  const int key = Schluessel2key(eSchluessel);
  return key != 0 && SearchPrim(Wert, key, dbLimit, gleich, sqlzusatz);
}

// ---- Field texts ----

QString TdbQSO::LbGet(std::uint8_t Wert, TdbCall* dbCall, TdbCall* dbCallNotiz) {
  QsoRead read{dbProjectFest, this, &getAktRec(), dbCall, dbCallNotiz, eLbWas};
  return GetQSOStrGlob(read, Wert);
}

// The override is const but the full reader is not, hence the cast. Both call lookups are passed
// as null.
QString TdbQSO::LbGet(std::uint8_t Wert) const {
  return const_cast<TdbQSO*>(this)->LbGet(Wert, nullptr, nullptr);
}

QString TdbQSO::Logbuch_GetQSOStr(int index, const QString& FormatString, bool& IstDatum,
                                  int& IstDatumWert, TdbCall* dbCall, TdbCall* dbCallNotiz) {
  QsoRead read{dbProjectFest, this, &getAktRec(), dbCall, dbCallNotiz, eLbWas};
  return GetQSOStr(read, index, IstDatum, IstDatumWert, FormatString);
}

QString TdbQSO::Logbuch_GetQSOStr(int index) {
  bool d = false;
  int v = 0;
  return Logbuch_GetQSOStr(index, QString(), d, v);
}

bool TdbQSO::Logbuch_SetQSOStr(int index, const QString& qsostr, TdbCall* dbCall) {
  return SetQSOStr(dbProjectFest, this, index, dbCall, nullptr, eLbWas, qsostr);
}

// Field 68 keeps its old text when LocLoc2Entf fails. If field 29 contains LONGPATH in any letter
// case, the way round the other side is stored: 9000 becomes 40000 - 9000 = 31000.
void TdbQSO::setDistance(const QString& own, const QString& partner) {
  double entf = 0;
  double beam = 0;
  if (!oLocator->LocLoc2Entf(own, partner, entf, beam, QStringLiteral("LbSet"))) return;
  if (oStrings->FastUpperCase(LbGet(29, nullptr, nullptr)).contains(QStringLiteral("LONGPATH")))
    entf = 40000 - entf;
  Logbuch_SetQSOStr(68, oStrings->Str(std::int32_t(std::nearbyint(entf)), 6));
}

// Works on f, the global field number, and p, the field index of this layout. Both may be
// redirected before the store, so the later steps test f and not Wert.
bool TdbQSO::LbSet(std::uint8_t Wert, const QString& s, TdbCall* dbCall) {
  if (!dbProjectFest) return false;
  const TLLogbuch LL = dbProjectFest->getLL_();
  const bool typ9 = LL.DateiTyp == 9;
  int f = Wert;
  QString value = s;
  // The length of the time chooses the field: "12:34" belongs to 28 and "12:34:56" to 44. Layout
  // type 9 keeps only the long form, so there "12:34" passed for 44 goes to 28 here and comes back
  // to 44 as "12:34:00".
  if (f == 44 && value.size() == 5) f = 28;
  if (f == 28 && value.size() == 8) f = 44;
  if (typ9 && f == 28) {
    if (value.size() == 5) value += QStringLiteral(":00");
    f = 44;
  }
  if (typ9 && f == 1) value = oStrings->trim(value);
  int p = dbProjectFest->GlobCNr2Feldindex(f);
  // An older log book without an index for the band field stores a frequency in the neighbouring
  // field instead: 17 goes to 18 and 40 to 41.
  if (p == 0 && isOlderGeneration(dbProjectFest) && (f == 17 || f == 40)) {
    p = dbProjectFest->GlobCNr2Feldindex(f == 17 ? 18 : 41);
    value = oBaender->BandName2FreqS(s, Logbuch_GetQSOStr(16));
  }
  if (typ9) {
    if (p == 44 && value.size() == 5) value += QStringLiteral(":00");
    if (f == 17) {
      p = 18;
      value = oBaender->BandName2FreqS(s, Logbuch_GetQSOStr(16));
    }
    if (p == 18) {
      // Text that is still no number after the change to a comma is tried as a frequency name; if
      // that yields nothing above 0 it is stored as it stands.
      value.replace(u'.', u',');
      if (!value.isEmpty() && !oStrings->IstZahl(value, false)) {
        const double freq = oBaender->FreqName2Freq(value);
        if (freq > 0) value = oStrings->FloatToStr(freq);
      }
    }
    // Cut before the comparison below, so storing the same long text again is recognised as
    // unchanged.
    if (f == 66) value.truncate(250);
  }

  bool result = true;
  // Field 36 of layout type 5 is written without comparing. Other fields are written only when the
  // text differs, and an equal text counts as success.
  if (LL.DateiTyp == 5 && f == 36) {
    result = Logbuch_SetQSOStr(p, value, dbCall);
  } else if (Logbuch_GetQSOStr(p) != value) {
    result = Logbuch_SetQSOStr(p, value, dbCall);
  }

  // Keeps the distance in field 68 in step with the locators: 42 is the own one, 6 the partner's,
  // and 49 stands in when 6 is empty. This runs even if the text was unchanged, and its writes do
  // not affect the result. They go straight to Logbuch_SetQSOStr and so do not enter LbSet again.
  if (typ9) {
    const QString trimmed = oStrings->trim(value);
    const bool clears = trimmed.isEmpty() || trimmed == u"JO51";
    const QString own = LbGet(42, nullptr, nullptr);
    const bool dl = LbGet(3, nullptr, nullptr) == u"DL";
    if (f == 6) {
      if (clears)
        Logbuch_SetQSOStr(68, QString());
      else if (!own.isEmpty())
        setDistance(own, value);
    } else if (f == 49 && LbGet(6, nullptr, nullptr).isEmpty()) {
      if (clears)
        Logbuch_SetQSOStr(68, QString());
      else if (!dl && !own.isEmpty())
        setDistance(own, value);
    } else if (f == 42) {
      QString partner = LbGet(6, nullptr, nullptr);
      if (partner.isEmpty()) partner = LbGet(49, nullptr, nullptr);
      if (trimmed.isEmpty())
        Logbuch_SetQSOStr(68, QString());
      else if (!partner.isEmpty() && !dl)
        setDistance(value, partner);
    }
  }
  // Type 5 records also hold the time as a value in amUTCf. The record is fetched only now, after
  // the text was stored, so that setRec does not bring back the old text.
  if (f == 44 && LL.DateiTyp == 5) {
    TLogBuchY2000 older = getRecY2000();
    older.amUTCf = oDates->TimeStringToTime(value, QStringLiteral("hh:mm:ss"));
    setRec(older);
  }
  return result;
}

// Letter case is ignored and the first matching column wins, unlike the exact comparison in
// Schluessel2key.
QString TdbQSO::getADIFPrim(const QString& wert) {
  if (!dbProjectFest) return {};
  const TLLogbuch LL = dbProjectFest->getLL_();
  const QString wanted = oStrings->AnsiUpperCase(wert);
  int column = 0;
  for (int i = 1; i <= 52 && column == 0; ++i)
    if (oStrings->AnsiUpperCase(qy::shortText(LL.DBBlock[i - 1].s)) == wanted) column = i;
  return Logbuch_GetQSOStr(column);
}

// ---- Copying ----

bool TdbQSO::CopyFrom(TdbBase* d, enumDBcopyWie wie, bool schnell, const QString& Zusatz,
                      bool MitProjectChange) {
  if (!dbProjectFest || !d) return false;
  auto* source = dynamic_cast<TdbQSO*>(d);
  // The short way needs a fast add, a TdbQSO source and SQLite on both sides. It bypasses Add, so
  // the flush mode and the counter are handled here.
  if (wie == eDBcopyAdd && schnell && source && TreiberTyp == eTreiberSQLite &&
      d->getTreiberTyp() == eTreiberSQLite) {
    if (!underFlush([&] { return CopyAddSQL(source, Zusatz); })) return false;
    changeCounter(+1, MitProjectChange, eDBChangeFast, QStringLiteral("TdbQSO.CopyFrom"));
    return true;
  }
  const TLLogbuch LL = dbProjectFest->getLL_();
  if (LL.DateiTyp == 5) {
    Clear();
    if (source) setRec(source->getRecY2000());
  } else {
    // Read before Clear, so that the target's own autore can be put into the copied record below.
    const int remembered = getAutore();
    if (wie == eDBcopyAdd) Clear();
    // From Isam to SQLite the record is copied as raw bytes, so the driver's buffer must hold at
    // least a whole TLogbuchHl. A source that is not a TdbQSO leaves from null and ends the copy.
    if (TreiberTyp == eTreiberSQLite && d->getTreiberTyp() == eTreiberIsam) {
      void* buffer = getPRec(false);
      const void* from = source ? static_cast<const void*>(source->GetDBRec()) : nullptr;
      if (!buffer || !from || !getDB()) return false;
      std::memcpy(buffer, from, sizeof(TLogbuchHl));
      return getDB()->trAdd(eDBAddStd, 0);
    }
    if (!source) return false;
    TLogbuchHl r = source->getRecQy3();
    const enumQSO kind = GetTyp();
    // Only layout type 9 with one of these three kinds takes over the source's autore; otherwise
    // the target's remembered one replaces it.
    if (!(LL.DateiTyp == 9 && (kind == eQSOQQY3 || kind == eQSOQQy3_2 || kind == eQSOLDXAW)))
      r.autore = remembered;
    // The used length depends on the layout: fixed for type 1, a leading length byte for 2 and 3
    // (80 gives 81 with the byte itself), and up to and including the zero for 6. If no zero is
    // found, the whole buffer counts.
    switch (LL.DateiTyp) {
      case 1:
        r.LBLaenge = LL.Satzlaenge;
        break;
      case 2:
      case 3:
        r.LBLaenge = r.LB[0] + 1;
        break;
      case 6: {
        const void* zero = std::memchr(r.LB, 0, sizeof r.LB);
        r.LBLaenge = zero ? int(static_cast<const unsigned char*>(zero) - r.LB) + 1 : LBBytes;
        break;
      }
      default:
        break;
    }
    // Satzlaenge and the source's own length are not bounded above, so the length is held within
    // LB here.
    r.LBLaenge = std::clamp(r.LBLaenge, 0, LBBytes);
    setRec(r);
  }
  // eDBcopyPrim only fills the record and leaves the writing to the caller. A fast add changes the
  // counter without storing the project; a standard add stores it.
  switch (wie) {
    case eDBcopyAdd:
      return schnell ? Add(eDBAddFast, false) : Add(eDBAddStd, true);
    case eDBcopyAddFastChecked:
      return Add(eDBAddFastChecked, false);
    case eDBcopyChange:
      return Change(schnell ? eDBChangeFast : eDBChangeStd);
    case eDBcopyPrim:
      return true;
  }
  return false;
}

// The pair of target and source purposes names the kind of copy: eLbFiAuswahl from eLbFiGesamt is
// LOG2DIP, and from eLbFiBestaetigt it is DIPEBG2DIP. At most one condition holds, so their order
// does not matter. Called directly, this sets no flush mode and changes no counter; CopyFrom adds
// both.
bool TdbQSO::CopyAddSQL(TdbQSO* db2, const QString& zusatz) {
  if (TreiberTyp != eTreiberSQLite || !db2) return false;
  const auto oneOf = [](enumLbWas w, std::initializer_list<enumLbWas> set) {
    return std::find(set.begin(), set.end(), w) != set.end();
  };
  const auto status = {eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
  const auto selection = {eLbFiVorauswahl, eLbFiAuswahl};
  QString kind;
  if (eLbWas == eLbQSO || eLbWas == eLbQSO2) kind = QStringLiteral("QSO");
  if (oneOf(eLbWas, status) && db2->eLbWas == eLbFiGesamt) kind = QStringLiteral("LOG2DIPEBG");
  if (oneOf(eLbWas, status) && oneOf(db2->eLbWas, selection)) kind = QStringLiteral("DIP2DIPEBG");
  if (oneOf(eLbWas, selection) && db2->eLbWas == eLbFiGesamt) kind = QStringLiteral("LOG2DIP");
  if (oneOf(eLbWas, selection) && oneOf(db2->eLbWas, status)) kind = QStringLiteral("DIPEBG2DIP");
  return CopyAddSQLPrim(db2, kind, zusatz);
}
