/*
 * Describes eight callsign tables as data and supplies the functions that turn a record into ISAM
 * key strings and SQLite column values. One key list per kind drives this: definition() copies its
 * widths and column lists into a TableDefinition, while buildKey and mapColumns of the same kind
 * read the list again, so the three agree. ToDatCall walks the requested kinds in the order of
 * kOrder and hands each definition and shared pair to OpenTable, or the pair to closeTreiber. A
 * complete close runs the repair before the pair is closed. Lists and definitions are built on
 * first use and then kept.
 */
#include "refdata/callbook/call_tables.h"

#include <array>
#include <vector>

#include "foundation/settings_access.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/callbook/call_fields.h"
#include "refdata/callbook/call_lookup.h"

ToDatCall* oDatCall = nullptr;

namespace {

using qy::callbook::FixedField;
namespace List = CallFeldTags::CallList;
namespace Book = CallFeldTags::CallBook;

// What a key (and the key column of the same name) is made of.
struct KeySource {
  // Call is the default, so an empty KeySource{} stands for the call sign; the key lists and
  // buildKey rely on that.
  enum Kind : std::uint8_t { Call, Tag, Birthday, Fixed } kind = Call;
  std::uint8_t tag = 0;  // Tag: the field's tag in the record's tagged area
  FixedField field{};    // Fixed: a field of an older layout
};

// One key: its ISAM width, duplicates, SQL column list, and what its ISAM
// key string is made of. A right-aligned value is padded on the left first;
// with callWidth the call sign follows in that width.
struct KeySpec {
  // Width of the key's own value. The whole ISAM key has width + callWidth characters, for example
  // 8 + 10 = 18 for the key over "CB_DOK,cbCall".
  std::uint8_t width = 0;
  bool dup = true;
  // Empty for keys made of fixed fields; mapColumns then writes no column for them.
  const char* sql = "";
  KeySource from{};
  bool right = false;
  std::uint8_t callWidth = 0;
};

KeySpec tagKey(std::uint8_t width, const char* sql, std::uint8_t tag, bool right = false) {
  return KeySpec{width, true, sql, {KeySource::Tag, tag, {}}, right, 0};
}

KeySpec fixedKey(std::uint8_t width, FixedField field, bool right = false) {
  return KeySpec{width, true, "", {KeySource::Fixed, 0, field}, right, 0};
}

const std::vector<KeySpec>& callListKeys() {
  // The position in the list is the key number buildKey receives, counted from 1: Call is 1,
  // CD_LDK 14, CD_GebDatum 15 and CD_M7 16. A key inserted in the middle would renumber the ones
  // behind it.
  static const std::vector<KeySpec> keys{
      KeySpec{10, true, "Call", {}, false, 0},
      tagKey(5, "CD_DIG", List::DIG),
      tagKey(5, "CD_AGCW", List::AGCW),
      tagKey(10, "CD_EXCALL", List::ExCall),
      tagKey(1, "CD_Kennung", List::Kennung),
      tagKey(5, "CD_MF", List::MF, true),
      tagKey(3, "CD_DOK", List::DOK),
      tagKey(10, "CD_M1", List::M1),
      tagKey(10, "CD_M2", List::M2),
      tagKey(10, "CD_M3", List::M3),
      tagKey(10, "CD_M4", List::M4),
      tagKey(10, "CD_M5", List::M5),
      tagKey(10, "CD_M6", List::M6),
      tagKey(10, "CD_LDK", List::LDK),
      KeySpec{4, true, "CD_GebDatum", {KeySource::Birthday, 0, {}}, false, 0},
      tagKey(10, "CD_M7", List::M7),
      tagKey(10, "CD_M8", List::M8),
      tagKey(10, "CD_M9", List::M9),
      tagKey(10, "CD_M10", List::M10),
  };
  return keys;
}

const std::vector<KeySpec>& callBookKeys() {
  // CB_DOK is the one key here with two columns. Its ISAM string matches them: eight characters of
  // the field, then the call sign in ten, so entries with the same DOK text are ordered by call
  // sign.
  static const std::vector<KeySpec> keys{
      KeySpec{10, true, "cbCall", {}, false, 0},
      tagKey(6, "CB_DIG", Book::DIG),
      tagKey(6, "CB_AGCW", Book::AGCW),
      tagKey(10, "CB_EXCALL", Book::ExCall),
      tagKey(20, "CB_NAME", Book::Name),
      tagKey(4, "CB_MF", Book::MF, true),
      KeySpec{8, true, "CB_DOK,cbCall", {KeySource::Tag, Book::DOK, {}}, false, 10},
      tagKey(6, "CB_M1", Book::M1),
      tagKey(6, "CB_M2", Book::M2),
      tagKey(6, "CB_M3", Book::M3),
      tagKey(6, "CB_M4", Book::M4),
      tagKey(6, "CB_M5", Book::M5),
      tagKey(6, "CB_M6", Book::M6),
      tagKey(6, "CB_LDK", Book::LDK),
      tagKey(6, "CB_M7", Book::M7),
      tagKey(6, "CB_M8", Book::M8),
      tagKey(6, "CB_M9", Book::M9),
      tagKey(6, "CB_M10", Book::M10),
  };
  return keys;
}

// The older call book declares its further keys without columns; their key
// strings follow the keys of the call book from its fixed fields.
const std::vector<KeySpec>& oldCallBookKeys() {
  using R = TCallBuchY2000;
  // Keys 1 to 13 have the same numbers and widths as in callBookKeys, but here the call key does
  // not allow duplicates.
  static const std::vector<KeySpec> keys{
      KeySpec{10, false, "cbCall", {}, false, 0},
      fixedKey(6, QY_FIXED_FIELD(R, cbDIG)),
      fixedKey(6, QY_FIXED_FIELD(R, cbAGCW)),
      fixedKey(10, QY_FIXED_FIELD(R, cbExCALL)),
      fixedKey(20, QY_FIXED_FIELD(R, cbName)),
      fixedKey(4, QY_FIXED_FIELD(R, cbMFno), true),
      KeySpec{8, true, "", {KeySource::Fixed, 0, QY_FIXED_FIELD(R, cbDOK8)}, false, 10},
      fixedKey(6, QY_FIXED_FIELD(R, cbM1)),
      fixedKey(6, QY_FIXED_FIELD(R, cbM2)),
      fixedKey(6, QY_FIXED_FIELD(R, cbM3)),
      fixedKey(6, QY_FIXED_FIELD(R, cbM4)),
      fixedKey(6, QY_FIXED_FIELD(R, cbM5)),
      fixedKey(6, QY_FIXED_FIELD(R, cbM6)),
  };
  return keys;
}

const std::vector<KeySpec>& oldCallListKeys() {
  using R = CallQy2Dat;
  // Keys 1 to 7 agree with callListKeys in number and width, again with a call key that does not
  // allow duplicates. There is no key 8, so buildKey answers that number with an empty string.
  static const std::vector<KeySpec> keys{
      KeySpec{10, false, "Call", {}, false, 0},
      fixedKey(5, QY_FIXED_FIELD(R, DIGNr)),
      fixedKey(5, QY_FIXED_FIELD(R, AGCWNr)),
      fixedKey(10, QY_FIXED_FIELD(R, EXCALL)),
      fixedKey(1, FixedField{offsetof(R, Kennung), 0}),
      fixedKey(5, QY_FIXED_FIELD(R, MFNr), true),
      fixedKey(3, QY_FIXED_FIELD(R, DOK)),
  };
  return keys;
}

const std::vector<KeySpec>& noteKeys() {
  static const std::vector<KeySpec> keys{KeySpec{10, true, "cnCall", {}, false, 0}};
  return keys;
}

const std::vector<KeySpec>& contestLocatorKeys() {
  static const std::vector<KeySpec> keys{KeySpec{14, true, "Call", {}, false, 0}};
  return keys;
}

const std::vector<KeySpec>& keysOf(enumCall kind) {
  // Both kinds of a pair, such as eCallHG and eCallHG2, share one list, so a changed key affects
  // both tables. The default serves eCallContLoc.
  switch (kind) {
    case eCallHG:
    case eCallHG2:
      return callListKeys();
    case eCallCB:
    case eCallCB2:
      return callBookKeys();
    case eCallCBNotiz:
      return noteKeys();
    case eCallCBQy2:
      return oldCallBookKeys();
    case eCallHGQy2:
      return oldCallListKeys();
    default:
      return contestLocatorKeys();
  }
}

QString sourceText(enumCall kind, const void* rec, const KeySource& from) {
  // rec is cast without a check and must point to the record type of the kind: CallDat for the
  // call list, TCallbuch for the other kinds with tagged keys. Birthday reads a CallDat, so it may
  // stand only in the key list of the call list.
  switch (from.kind) {
    case KeySource::Call:
      return qy::callbook::fixedText(rec, qy::callbook::callField(kind));
    case KeySource::Tag:
      return qy::callbook::isCallList(kind)
                 ? getCallFeld(from.tag, *static_cast<const CallDat*>(rec))
                 : getCallbuchFeld(from.tag, *static_cast<const TCallbuch*>(rec));
    case KeySource::Birthday:
      return qy::birthdayKey(*static_cast<const CallDat*>(rec));
    case KeySource::Fixed:
      return qy::callbook::fixedText(rec, from.field);
  }
  return {};
}

// The column a key fills from its source: the first of its column list, for
// keys made of tagged fields.
QString keyColumn(const KeySpec& key) {
  // The call key is left out because mapColumns sets the call column itself. "CB_DOK,cbCall" gives
  // "CB_DOK"; its second column is the call column again.
  if (key.from.kind != KeySource::Tag && key.from.kind != KeySource::Birthday) return {};
  return QString::fromLatin1(key.sql).section(u',', 0, 0);
}

// The ISAM key string of key number nr (1-based) of a record of the kind.
template <enumCall Kind>
QString buildKey(const void* rec, int nr) {
  const std::vector<KeySpec>& keys = keysOf(Kind);
  // Key numbers start at 1; a number outside the list gives an empty string instead of an access
  // past the vector.
  if (nr < 1 || nr > int(keys.size())) return {};
  const KeySpec& key = keys[std::size_t(nr - 1)];
  QString value = sourceText(Kind, rec, key.from);
  // With width 5 the value "12" gets three pad characters in front, so the last digits of short
  // and long numbers line up. PadCut then finds the full width and has nothing to add.
  if (key.right) value = oStrings->LeftPad(value, key.width);
  QString result = oStrings->PadCut(value, key.width, true);
  // The call sign is padded or cut on its own, so the result has the width + callWidth characters
  // that definition() declares for the key.
  if (key.callWidth > 0)
    result += oStrings->PadCut(sourceText(Kind, rec, KeySource{}), key.callWidth, true);
  return result;
}

// A call-list or call-book row whose stored length does not fit its record
// (damaged, or written by something else) reads with an empty area; bytes
// after the stored part are zero.
template <class Rec>
void checkStoredPart(void* buffer, const TSqliteFelder& felder) {
  // toInt clears ok for an empty or non-numeric value, so such a row counts as one that does not
  // fit.
  bool ok = false;
  const int stored = felder.getWert(QStringLiteral("RecSize")).toInt(&ok);
  std::optional<Rec> rec;
  // The range is tested before the view is made, as a negative or too large length would reach
  // outside the record. The result goes into a separate rec because the viewed bytes lie in the
  // very buffer that is overwritten below.
  if (ok && stored >= 0 && stored <= int(sizeof(Rec)))
    rec =
        qy::tagged::fromStoredBytes<Rec>(QByteArrayView(static_cast<const char*>(buffer), stored));
  if (rec)
    *static_cast<Rec*>(buffer) = *rec;
  else
    zeroRecord(*static_cast<Rec*>(buffer));
}

// The column mapping: writing sets the call column, the key columns of the
// tagged fields and "RecSize"; reading restores the call sign from the call
// column (cut to the record's call field).
template <enumCall Kind>
void mapColumns(void* buffer, TSqliteFelder* felder, bool inBuffer, TSqLiteDriver*) {
  const std::vector<KeySpec>& keys = keysOf(Kind);
  const QString callColumn = QString::fromLatin1(keys.front().sql);
  const FixedField call = qy::callbook::callField(Kind);
  if (inBuffer) {
    // The check rewrites the whole record, so it has to run before the call sign is set. A row
    // that does not fit therefore still comes back with its call sign.
    if constexpr (Kind == eCallHG || Kind == eCallHG2) checkStoredPart<CallDat>(buffer, *felder);
    if constexpr (Kind == eCallCB || Kind == eCallCB2) checkStoredPart<TCallbuch>(buffer, *felder);
    qy::callbook::setFixedText(buffer, call, felder->getWert(callColumn));
    return;
  }
  felder->SetWert(callColumn, qy::callbook::fixedText(buffer, call));
  // The key columns of the kind, worked out once: every write sets them.
  static const std::vector<QString> columns = [&keys] {
    // One entry for each key, empty where the key fills no column, so that index i means the same
    // key in both lists. Each Kind has its own static list, since each is a separate instance of
    // the template.
    std::vector<QString> c;
    for (const KeySpec& key : keys) c.push_back(keyColumn(key));
    return c;
  }();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!columns[i].isEmpty()) felder->SetWert(columns[i], sourceText(Kind, buffer, keys[i].from));
  // The length written here is what checkStoredPart tests on reading. The kinds in these
  // conditions must stay the same as in the reading branch.
  if constexpr (Kind == eCallHG || Kind == eCallHG2)
    felder->SetWert(QStringLiteral("RecSize"),
                    QString::number(qy::tagged::storedSize(*static_cast<const CallDat*>(buffer))));
  if constexpr (Kind == eCallCB || Kind == eCallCB2)
    felder->SetWert(
        QStringLiteral("RecSize"),
        QString::number(qy::tagged::storedSize(*static_cast<const TCallbuch*>(buffer))));
}

QStringList keyColumns(const QString& callColumn, const QString& prefix, bool withName,
                       const QString& last) {
  // The order need not follow the key numbers, since keys refer to columns by name, but each
  // column of a tagged key must turn up here. With prefix "CD_" and m = 7 the entry is
  // "CD_M7:string:KEY".
  QStringList columns{callColumn + QStringLiteral(":string:KEY")};
  QStringList names{QStringLiteral("DIG"), QStringLiteral("AGCW"), QStringLiteral("EXCALL")};
  names.append(withName ? QStringLiteral("NAME") : QStringLiteral("Kennung"));
  names.append({QStringLiteral("MF"), QStringLiteral("DOK"), QStringLiteral("LDK")});
  for (int m = 1; m <= 10; ++m) names.append(u'M' + QString::number(m));
  if (!last.isEmpty()) names.append(last);
  for (const QString& name : names) columns.append(prefix + name + QStringLiteral(":string:KEY"));
  columns.append(QStringLiteral("Rec:BLOB:"));
  return columns;
}

template <enumCall Kind>
qy::TableDefinition definition(const QString& name, int sizeRec, enumTreiberTabelleGruppe group,
                               enumDBKonvertTyp konvert, bool netz, QStringList columns) {
  qy::TableDefinition def;
  def.name = name;
  def.sizeRec = sizeRec;
  // The size alone decides that a record is stored with variable length, from kHeadBytes upwards;
  // the other tables get 0. A new fixed-length record must therefore not be exactly kRecordBytes
  // long.
  def.sizeVarRec = sizeRec == qy::tagged::kRecordBytes ? qy::tagged::kHeadBytes : 0;
  def.group = group;
  for (const KeySpec& key : keysOf(Kind))
    def.keys.append(
        TRecKey{std::uint8_t(key.width + key.callWidth), key.dup, QString::fromLatin1(key.sql)});
  def.columns = std::move(columns);
  def.zuordnen = &mapColumns<Kind>;
  def.keyFunc = &buildKey<Kind>;
  def.netz = netz;
  def.konvert = konvert;
  return def;
}

const std::array<qy::TableDefinition, eCallHGUpd>& definitions() {
  // The entries must stand in the order of enumCall, because callTableDefinition uses the kind as
  // the index. Two swapped entries would give each kind the table of the other.
  static const std::array<qy::TableDefinition, eCallHGUpd> defs{
      definition<eCallHG>(QStringLiteral("QY6CALL"), sizeof(CallDat), eTreiberTabDaten,
                          eTreiberKonvertNo, true,
                          keyColumns(QStringLiteral("Call"), QStringLiteral("CD_"), false,
                                     QStringLiteral("GebDatum"))),
      definition<eCallCB>(QStringLiteral("QY6CBUCH"), sizeof(TCallbuch), eTreiberTabUserCalls,
                          eTreiberKonvertNo, true,
                          keyColumns(QStringLiteral("cbCall"), QStringLiteral("CB_"), true, {})),
      definition<eCallHG2>(QStringLiteral("QY5CALL2"), sizeof(CallDat), eTreiberTabDaten,
                           eTreiberKonvertNo, true,
                           keyColumns(QStringLiteral("Call"), QStringLiteral("CD_"), false,
                                      QStringLiteral("GebDatum"))),
      definition<eCallCB2>(QStringLiteral("QY5CBUCH2"), sizeof(TCallbuch), eTreiberTabUserCalls,
                           eTreiberKonvertNo, true,
                           keyColumns(QStringLiteral("cbCall"), QStringLiteral("CB_"), true, {})),
      definition<eCallCBNotiz>(QStringLiteral("QYCNOTE"), sizeof(TCallNotiz), eTreiberTabUserCalls,
                               eTreiberKonvertNo, false,
                               {QStringLiteral("cnCall:string:KEY"), QStringLiteral("Rec:BLOB:")}),
      definition<eCallCBQy2>(QStringLiteral("QYCBUCH"), sizeof(TCallBuchY2000),
                             eTreiberTabUserImport, eTreiberKonvertStd, false,
                             {QStringLiteral("cbCall:string:KEY"), QStringLiteral("Rec:BLOB:")}),
      definition<eCallHGQy2>(QStringLiteral("QYCALL"), sizeof(CallQy2Dat), eTreiberTabUserImport,
                             eTreiberKonvertStd, false,
                             {QStringLiteral("Call:string:KEY"), QStringLiteral("Rec:BLOB:")}),
      definition<eCallContLoc>(QStringLiteral("QYCCL"), sizeof(TContCallLoc), eTreiberTabContest,
                               eTreiberKonvertStd, false,
                               {QStringLiteral("Call:string"), QStringLiteral("Rec:BLOB:")}),
  };
  return defs;
}

// The folder of the kind's legacy file, where the first table of a group
// also places the group's database.
QString legacyFolder(enumCall kind) {
  // The cases follow the table groups in definitions(): kinds of one group get one folder, so the
  // group's database lands in the same place whichever of its tables opens first.
  const qy::SettingsAccess& settings = qy::Hook<qy::SettingsAccess>::get();
  switch (kind) {
    case eCallHG:
    case eCallHG2:
      return settings.DirDaten();
    case eCallCB:
    case eCallCB2:
    case eCallCBNotiz:
      return settings.DirLogbuch();
    case eCallCBQy2:
    case eCallHGQy2:
      return settings.DirImport();
    default:
      return settings.DirContest();
  }
}

// eCallHGUpd must stay out: it has no shared pair, and Open and Close dereference sharedPair(kind)
// without a test.
constexpr std::array<enumCall, 8> kOrder{eCallHG,    eCallHG2,   eCallCB,      eCallCB2,
                                         eCallCBQy2, eCallHGQy2, eCallContLoc, eCallCBNotiz};

}  // namespace

namespace qy {

const TableDefinition& callTableDefinition(enumCall was) {
  // at() throws std::out_of_range for eCallHGUpd, whose value equals the number of entries.
  return definitions().at(std::size_t(was));
}

}  // namespace qy

std::unique_ptr<TdbTreiber>* ToDatCall::sharedPair(enumCall was) {
  // Gives the address of the member rather than the driver, so that OpenTable and closeTreiber can
  // work on the pair itself.
  switch (was) {
    case eCallHG:
      return &dbTreiberCall;
    case eCallCB:
      return &dbTreiberCallBuch;
    case eCallHG2:
      return &dbTreiberCall2;
    case eCallCB2:
      return &dbTreiberCallBuch2;
    case eCallCBNotiz:
      return &dbTreiberCallNotiz;
    case eCallCBQy2:
      return &dbTreiberCallBuchQy2;
    case eCallHGQy2:
      return &dbTreiberCallQy2;
    case eCallContLoc:
      return &dbTreiberContCallLoc;
    case eCallHGUpd:
      break;
  }
  return nullptr;
}

bool ToDatCall::Open(const enumsetCall& was, std::unique_ptr<TdbTreiber>& TreiberLocal,
                     enumTreiberTyp TreiberTyp) {
  for (enumCall kind : kOrder) {
    if (!was.contains(kind)) continue;
    // Only the result 2 counts as a failure. Tables opened earlier in the loop are not closed
    // here, so after false a part of the set may be open.
    if (OpenTable(qy::callTableDefinition(kind), *sharedPair(kind), TreiberLocal, TreiberTyp,
                  nullptr, legacyFolder(kind)) == 2)
      return false;
  }
  return true;
}

void ToDatCall::Close(const enumsetCall& was, bool closekomplett,
                      std::unique_ptr<TdbTreiber>& TreiberLocal, enumTreiberTyp TreiberTyp) {
  for (enumCall kind : kOrder) {
    if (!was.contains(kind)) continue;
    // The repair has to come before closeTreiber takes the table away. The set holds just this
    // kind, so the other table is not repaired along with it.
    if (closekomplett && (kind == eCallHG || kind == eCallCB))
      Korrektur(eDBKorrekturClose, enumsetCall{kind}, TreiberTyp);
    closeTreiber(TreiberTyp, *sharedPair(kind), closekomplett, TreiberLocal);
  }
}

void ToDatCall::Korrektur(enumDBKorrektur eK, const enumsetCall& was, enumTreiberTyp TreiberTyp) {
  // Close calls this too, so the flag keeps a complete close during a repair from starting another
  // one; that close then goes on without a repair.
  if (inKorrektur || eK == eDBKorrekturStartPrim) return;
  inKorrektur = true;
  // Clears the flag on each way out, also when a repair throws. A flag left set would make later
  // calls return without repairing anything.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inKorrektur};
  for (enumCall kind : {eCallHG, eCallCB}) {
    if (!was.contains(kind)) continue;
    // Built for one kind and destroyed at the end of the pass, while inKorrektur is still set.
    TdbCall call(kind, TreiberTyp, eDBFlushNein);
    call.Korrektur();
  }
}

QString ToDatCall::GetDatName(enumCall was) {
  // The comparison keeps eCallHGUpd away from callTableDefinition, which would throw.
  return was < eCallHGUpd ? qy::callTableDefinition(was).name : QString();
}

TdbTreiber* ToDatCall::GetDB(enumCall was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
  std::unique_ptr<TdbTreiber>* shared = sharedPair(was);
  return ToDatBase::GetDB(shared ? shared->get() : nullptr, TreiberTyp, TreiberLocal);
}
