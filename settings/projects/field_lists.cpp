// The lists a project's field definitions give: the sort list and its key
// numbers in the log-book tables, the searchable fields (grouped under
// headings on request), the grouped choices of a combo box, and the column
// order of every list kind.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "settings/projects/project.h"
#include "settings/setups.h"

namespace {

// Callers cut this text off again by position: getSortItems strips the last two characters of an
// entry and getMatchItems reads two after "[". A width other than two would damage names and
// numbers there.
QString twoDigits(int x) { return oStrings->NullStr(std::int32_t{x}, 2); }

// Key numbers are counted over the fields that pass this test, starting at 5. Each walk that turns
// keys into fields or back must use the same test, or the numbers drift apart.
bool sortable(const TLBFeld& feld) { return feld.keylen > 0; }

bool awardStatusList(enumLbWas kind) {
  return kind == eLbFiEingereicht || kind == eLbFiBestaetigt || kind == eLbFiGesperrt;
}

// The text between the first "(" and the next ")"; empty without "(".
QString bracketText(const QString& entry) {
  // "(07)  Call" gives "07". Without a closing bracket the length -1 makes mid() return everything
  // after "(".
  const qsizetype open = entry.indexOf(u'(');
  if (open < 0) return {};
  const qsizetype close = entry.indexOf(u')', open + 1);
  return entry.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// The number in brackets of an entry; nothing for a heading or a text that
// is no number.
std::optional<int> bracketNumber(const QString& entry) {
  if (!entry.contains(u'(')) return std::nullopt;
  bool ok = false;
  const int n = bracketText(entry).trimmed().toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

// The letter is the first character of the rank from GlobCNr2Feldrang. The headings contain no
// "(", which is how the grouped-choice helpers tell them from selectable entries.
QString groupHeading(QChar letter) {
  switch (letter.unicode()) {
    case u'A':
      return QStringLiteral("Hauptfelder");
    case u'B':
      return QStringLiteral("Zusatzfelder");
    case u'C':
      return QStringLiteral("Gegenstation");
    case u'D':
      return QStringLiteral("Mitgliedschaften");
    case u'E':
      return QStringLiteral("Eigene Station");
    case u'F':
      return QStringLiteral("Bemerkungen");
  }
  return {};
}

bool caseInsensitiveLess(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) < 0;
}

// Default column orders (global column numbers).
constexpr std::array<std::uint8_t, 28> kOrderCurrent{1,  44, 2,  16, 17, 13, 12, 19, 20, 7,
                                                     6,  10, 3,  36, 30, 31, 18, 37, 59, 68,
                                                     38, 8,  9,  4,  21, 5,  11, 69};
constexpr std::array<std::uint8_t, 49> kOrderOlder{
    2,  3,  1,  5,  47, 23, 22, 8,  21, 18, 15, 27, 24, 10, 9,  6,  7,
    4,  11, 12, 13, 14, 16, 17, 19, 20, 26, 25, 28, 29, 30, 31, 32, 33,
    34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 48, 49};

// The default order of a list kind on a log of the file type; empty for
// other file types.
QList<int> defaultOrder(std::uint8_t fileType, enumLbWas kind) {
  // These kinds get column 46 in front, which moves the rest one place to the right: with file
  // type 9, column 1 is 46 and column 2 is 1.
  const bool qsoList = kind == eLbQSO || kind == eLbQSO2 || kind == eLbLogLCS;
  QList<int> order;
  if (fileType == 9) {
    if (qsoList) order.append(46);
    order.append(QList<int>(kOrderCurrent.begin(), kOrderCurrent.end()));
  } else if (fileType == 5) {
    if (qsoList) order.append(46);
    for (std::size_t i = 0; i < kOrderOlder.size(); ++i)
      if (!qsoList || i != 24) order.append(kOrderOlder[i]);  // the 25th, 19, not in QSO lists
  }
  return order;
}

// The stored order of a list kind: in the descriptor or, for the label
// lists, in the layout settings; null for kinds without one.
std::uint8_t* storedOrder(TLLogbuch& LL, enumLbWas kind) {
  // For most kinds the result points into the caller's LL, so it is valid only as long as that
  // record lives, and a change to a copy needs setLL afterwards. The label lists point into the
  // layout settings instead and are null without oSetups.
  switch (kind) {
    case eLbLog:
    case eLbLog2:
      return LL.LBSpaltenIndexe;
    case eLbQSO:
    case eLbQSO2:
      return LL.QSOLCKSpaltenIndexe;
    case eLbLogLCS:
      return LL.LCSSpaltenIndexe;
    case eLbExpLog:
    case eLbExpQSO:
    case eLbExpQSO2:
      return LL.ExportSpaltenIndexe;
    case eLbQsoEing:
      return LL.QESpaltenIndexe;
    case eLbLabelLog:
      return oSetups ? oSetups->getLayout()->spalten.LabelLinksSpaltenIndexe.data() : nullptr;
    case eLbLabelQSO:
      return oSetups ? oSetups->getLayout()->spalten.LabelRechtsSpaltenIndexe.data() : nullptr;
    default:
      return nullptr;
  }
}

bool isExportList(enumLbWas kind) {
  return kind == eLbExpLog || kind == eLbExpQSO || kind == eLbExpQSO2;
}

}  // namespace

// ---- Sort list and keys ----

void TdbProject::getSortItems(QStringList& ts, QStringList* tsi, bool LC,
                              const enumsetProjectFeldOptions& e, bool EGB) {
  // Without tsi the names come in field order, numbered on request. With tsi they are sorted by
  // rank and name, and tsi receives the rank letter and original position of each; the other file
  // types leave tsi empty.
  ts.clear();
  if (tsi) tsi->clear();
  const TLLogbuch LL = getLL_();
  if (LL.DateiTyp != 9) {
    if (qy::shortText(LL.Logbuchprogramm) == QStringLiteral("QUILLORY")) {
      ts << QStringLiteral("Datum") << QStringLiteral("Call") << QStringLiteral("DOK")
         << QStringLiteral("DXCC");
      if (LC) ts << QStringLiteral("Zusatz");
      return;
    }
    // The names of the blocks are taken up to the first empty one, so a gap ends the list even if
    // later blocks have names.
    for (int i = 1; i <= 52; ++i) {
      const QString name = qy::shortText(LL.DBBlock[i - 1].s);
      if (name.isEmpty()) break;
      ts << (e.contains(eProjectFeldMitNr) ? u'(' + twoDigits(i) + QStringLiteral(")  ") + name
                                           : name);
    }
    return;
  }
  const std::array<TLBFeld, 100> felder = getLBFelder(EGB);
  for (int i = 1; i <= 100; ++i) {
    const TLBFeld& feld = felder[std::size_t(i - 1)];
    if (!sortable(feld)) continue;
    const QString name = GlobCNr2Feldname(feld.Wert, LC, e, EGB, true);
    if (name.isEmpty()) continue;
    // Each entry packs its sort key and origin into one string: rank letter, name, then the
    // zero-based position, since ts.size() is read before the append. eProjectFeldMitNr has no
    // effect in this form.
    if (tsi)
      ts << GlobCNr2Feldrang(feld.Wert, LC).left(1) + name + twoDigits(int(ts.size()));
    else
      ts << (e.contains(eProjectFeldMitNr) ? u'(' + twoDigits(i) + QStringLiteral(")  ") + name
                                           : name);
  }
  if (!tsi) return;
  QStringList sorted = ts;
  std::stable_sort(sorted.begin(), sorted.end(), caseInsensitiveLess);
  ts.clear();
  for (const QString& entry : sorted) {
    // Unpacks the entry: "ACall03" has 7 characters, so mid(1, 4) gives "Call" and tsi gets "A03".
    // This relies on a rank that is not empty, as exactly one leading character is dropped.
    ts << entry.mid(1, entry.size() - 3);
    tsi->append(entry.left(1) + entry.right(2));
  }
}

// Repeats the filter of getSortItems, so the index refers to the unsorted list built with the same
// options. An index that is negative or past the end gives 0.
int TdbProject::SortlistIndex2GlobCNr_(int sortlistindex, const enumsetProjectFeldOptions& e,
                                       bool LC, bool EGB) {
  int count = 0;
  for (const TLBFeld& feld : getLBFelder(EGB)) {
    if (!sortable(feld) || GlobCNr2Feldname(feld.Wert, LC, e, EGB, true).isEmpty()) continue;
    if (count++ == sortlistindex) return feld.Wert;
  }
  return 0;
}

// The reverse way: counts the sortable fields that have a name until the number turns up. Both a
// number not in the list and another file type give -1, which SortlistIndex2KeyNr turns into key
// 0.
int TdbProject::GlobCNr2SortListIndex(int GlobCNr, bool LC, bool EGB) {
  if (getLL_().DateiTyp != 9) return -1;
  int position = -1;
  for (const TLBFeld& feld : getLBFelder(EGB)) {
    if (!sortable(feld)) continue;
    if (GlobCNr2Feldname(feld.Wert, LC, {eProjectFeldKlein}, EGB, true).isEmpty()) continue;
    ++position;
    if (feld.Wert == GlobCNr) return position;
  }
  return -1;
}

int TdbProject::SortlistIndex2KeyNr(int sortlistindex, bool LC, bool EGB) {
  if (sortlistindex < 0) return 0;
  if (getLL_().DateiTyp != 9) {
    const int key = sortlistindex + 1;
    // The fixed four-entry list has keys 1, 2, 4 and 17, so index 2 becomes 4 and index 3 becomes
    // 17. Key2SortlistIndex undoes this and must change along with it.
    return key == 3 ? 4 : key == 4 ? 17 : key;
  }
  int key = 4;
  int counted = -1;
  for (const TLBFeld& feld : getLBFelder(EGB)) {
    if (!sortable(feld)) continue;
    // The key advances for nameless fields too, while the list index does not. If the second
    // sortable field has no name, index 1 is the third field and its key is 7.
    ++key;
    if (GlobCNr2Feldname(feld.Wert, LC, {}, EGB, false).isEmpty()) continue;
    if (++counted == sortlistindex) return key;
  }
  return 0;
}

int TdbProject::GlobCNr2KeyNr_(int GlobCNr, enumLbWas eLbWas, bool LC) {
  const bool EGB = awardStatusList(eLbWas);
  return SortlistIndex2KeyNr(GlobCNr2SortListIndex(GlobCNr, LC, EGB), LC, EGB);
}

// Counts keys directly, without the detour through the list index, so a field without a name is
// found as well. An unknown number gives -1 here, not 0.
int TdbProject::GlobCNr2KeyNr_neu(int GlobCNr, bool EGB) {
  if (getLL_().DateiTyp != 9) return 4;
  int key = 4;
  for (const TLBFeld& feld : getLBFelder(EGB)) {
    if (!sortable(feld)) continue;
    ++key;
    if (feld.Wert == GlobCNr) return key;
  }
  return -1;
}

int TdbProject::Key2SortlistIndex(int key, bool LC, const QStringList& ts, bool EGB) {
  if (getLL_().DateiTyp != 9) {
    const int index = key - 1;
    return index == 3 ? 2 : index == 16 ? 3 : index;
  }
  QString name;
  int counter = 4;
  for (const TLBFeld& feld : getLBFelder(EGB)) {
    if (!sortable(feld)) continue;
    if (++counter == key) {
      name = GlobCNr2Feldname(feld.Wert, LC, {eProjectFeldKlein}, EGB, false);
      break;
    }
  }
  // The key's field is found by its capitalised name, compared exactly, so ts must hold names in
  // that form and without numbers.
  const int result = int(ts.lastIndexOf(name));
  // Position 1 is also the answer for a name not found, so both cases go on to the check below.
  // There "Dazivezi" with LC gives the index one past the end of ts; anything else gives 1.
  if (result >= 0 && result != 1) return result;
  if (LC && name == QStringLiteral("Dazivezi")) return int(ts.size());
  return 1;
}

// Reverse of GlobCNr2KeyNr_neu for the table with EGB false: key 5 is the first sortable field. A
// key that matches none falls back to field 1.
int TdbProject::KeyNr2GlobCNr(int key) {
  int counter = 4;
  for (const TLBFeld& feld : getLBFelder(false)) {
    if (!sortable(feld)) continue;
    if (++counter == key) return feld.Wert;
  }
  return 1;
}

// Gives the one-based place in the field table, with 0 for not found, so subtract 1 before
// indexing.
int TdbProject::GlobCNr2Internindex(int Globcnr) {
  const std::array<TLBFeld, 100> felder = getLBFelder(true);
  for (int i = 1; i <= 100; ++i)
    if (felder[std::size_t(i - 1)].Wert == Globcnr) return i;
  return 0;
}

int TdbProject::getKeyLen(int GlobCNr, bool EGB) {
  // The place is looked up in the table for EGB true but used on the one the caller chose, so a
  // field must stand at the same place in both.
  const int index = GlobCNr2Internindex(GlobCNr);
  return index > 0 ? getLBFelder(EGB)[std::size_t(index - 1)].keylen : 0;
}

QString TdbProject::getSortStringmin(int index) {
  const TLLogbuch LL = getLL_();
  if (LL.DateiTyp == 5 || LL.DateiTyp == 9) {
    const QString program = qy::shortText(LL.Logbuchprogramm);
    // Accepts the bare name or the name plus one digit from 3 to 7, nine characters in all.
    const bool ours = program == QStringLiteral("QUILLORY") ||
                      (program.size() == 9 && program.startsWith(QStringLiteral("QUILLORY")) &&
                       program[8] >= u'3' && program[8] <= u'7');
    if (!ours) return {};
    switch (index) {
      case 1:
        return QStringLiteral("Datum");
      case 2:
        return QStringLiteral("Call");
      case 3:
        return oSetups ? oSetups->getWeitere()->DOK : QString();
      case 4:
        return QStringLiteral("DXCC");
      case 5:
      case 17:
        return QStringLiteral("DazIvezi");
      default:
        return {};
    }
  }
  return index >= 1 && index <= 52 ? qy::shortText(LL.DBBlock[index - 1].s) : QString();
}

// ---- Searchable fields ----

void TdbProject::getMatchItems(QStringList& ts, bool LC, const enumsetProjectFeldOptions& e,
                               bool EGB, bool nurSQLFelder) {
  ts.clear();
  const bool current = getLL_().DateiTyp == 9;
  const bool grouping = e.contains(eProjectFeldMitGruppen) && current;
  const bool withNumber = e.contains(eProjectFeldMitNr);
  const TLogVorgabe* defaults = getLogVorgabeP();
  // Missing defaults count as listening mode, so fields 45 and 48 then stay in the grouped list.
  const bool listening = !defaults || defaults->swlmode;
  int c = 0;
  for (int n = 1; n <= (current ? 100 : 52); ++n) {
    if (nurSQLFelder && !IstSQLFeld(n)) continue;
    const QString name = GlobCNr2Feldname(n, LC, e, EGB, false);
    if (name.isEmpty()) continue;
    const bool hidden =
        grouping && (n == 44 || n == 83 || (!listening && (n == 45 || n == 48)));
    if (!hidden) {
      if (withNumber)
        ts << (grouping ? name + u'(' + twoDigits(n) + u')'
                        : u'(' + twoDigits(n) + QStringLiteral(")  ") + name);
      else
        ts << (grouping ? name + u'(' + twoDigits(n) + QStringLiteral(")[") + twoDigits(c) + u']'
                        : name);
    }
    // Hidden fields are counted too. The number in "[ ]" thus remains the zero-based index the
    // field has in the ungrouped list with the same options.
    ++c;
  }
  if (!grouping) return;

  // Regrouped by the rank letter; a bracket text that is no number ends the
  // collection.
  QStringList ranked;
  for (const QString& entry : std::as_const(ts)) {
    const QString inner = bracketText(entry);
    QString rank;
    if (inner == QStringLiteral("**")) {
      rank = QStringLiteral("F05");
    } else {
      bool ok = false;
      const int number = inner.toInt(&ok);
      if (!ok) break;
      rank = GlobCNr2Feldrang(number, LC);
    }
    // Only the rank's letter is kept, so within a group the order is by name. Fields without a
    // rank drop out of the grouped list.
    if (!rank.isEmpty()) ranked << rank.left(1) + entry;
  }
  std::stable_sort(ranked.begin(), ranked.end(), caseInsensitiveLess);
  ts.clear();
  QChar letter;
  for (const QString& entry : std::as_const(ranked)) {
    // The letter starts as a null character, so the first entry opens a heading as well.
    if (entry[0] != letter) {
      letter = entry[0];
      ts << groupHeading(letter);
    }
    const QString text = entry.mid(1);
    const QString name = text.left(text.indexOf(u'('));
    // From "Call(07)[04]" the entry becomes "(07)  Call" with eProjectFeldMitNr, and "(04)  Call"
    // without it.
    const QString number =
        withNumber ? bracketText(text) : text.mid(text.indexOf(u'[') + 1, 2);
    ts << u'(' + number + QStringLiteral(")  ") + name;
  }
}

// Takes a one-based position among the named fields and gives the field number, or 0 past the end.
// Other file types use the position itself as the number.
int TdbProject::Matchliste2GlobCNr(int matchfeldnr, bool EGB, bool nurSQLFelder) {
  if (getLL_().DateiTyp != 9) return matchfeldnr;
  int count = 0;
  for (int n = 1; n <= 100; ++n) {
    // Testing the name first spares nameless fields the call to IstSQLFeld, which builds a whole
    // sort list each time.
    if (GlobCNr2Feldname(n, false, {eProjectFeldKlein}, EGB, false).isEmpty()) continue;
    if (nurSQLFelder && !IstSQLFeld(n)) continue;
    if (++count == matchfeldnr) return n;
  }
  return 0;
}

void TdbProject::getMatchItemsFromIndex(QStringList& ts, enumLbWas eLbWas, bool LC,
                                        const enumsetProjectFeldOptions& e) {
  const bool EGB = awardStatusList(eLbWas);
  ts.clear();
  const bool exportList = eLbWas == eLbExpLog;
  // The export log has 20 further columns beyond the usual 52, which SpaltenNr2GlobCNr reads from
  // a second array. The entries follow column order and carry their field number whatever the
  // options say.
  for (int column = 1; column <= (exportList ? 72 : 52); ++column) {
    const int g = SpaltenNr2GlobCNr(column, eLbWas);
    const QString name = GlobCNr2Feldname(g, LC, e, EGB, !exportList);
    if (!name.isEmpty()) ts << u'(' + twoDigits(g) + QStringLiteral(")  ") + name;
  }
}

// ---- Grouped choices ----

int TdbProject::GetGruppenFeldItemIndex(const qy::ChoiceBox& F) {
  // For file type 9 the result is the number in the entry's brackets, not its row, as headings
  // shift the rows. A selected heading gives -1, like no selection.
  const int index = F.itemIndex();
  if (index < 0 || getLL_().DateiTyp != 9) return index;
  const QString entry = F.items().value(index);
  if (!entry.contains(u'(')) return -1;
  return oStrings->StrToInt(bracketText(entry));
}

void TdbProject::SetGruppenFeldItemIndex(qy::ChoiceBox& F, int index) {
  if (getLL_().DateiTyp != 9) {
    F.setItemIndex(index);
    return;
  }
  // Searches by bracket number, so "(07)" matches 7. If no entry matches, the selection stays as
  // it was.
  const QStringList items = F.items();
  for (int i = 0; i < items.size(); ++i)
    if (bracketNumber(items[i]) == index) {
      F.setItemIndex(i);
      return;
    }
}

QString TdbProject::GetGruppenFeldCaption(const QStringList& F, int index) {
  if (getLL_().DateiTyp != 9) return F.value(index);
  for (const QString& entry : F)
    if (bracketNumber(entry) == index) return entry.mid(entry.indexOf(u')') + 1).trimmed();
  return {};
}

QString TdbProject::GetGruppenFeldCaption(const qy::ChoiceBox& F, int index) {
  return GetGruppenFeldCaption(F.items(), index);
}

bool TdbProject::IstSQLFeld(int index) {
  // The name must be made with the same LC, EGB and options as the sort list below, because the
  // two are compared as text.
  const QString name = GlobCNr2Feldname(index, true, {eProjectFeldSQL}, true, true);
  QStringList sortList;
  getSortItems(sortList, nullptr, true, {eProjectFeldSQL}, true);
  if (!name.isEmpty() && sortList.contains(name)) return true;
  static constexpr int kAlways[] = {12, 13, 14, 15, 16, 18, 19, 29, 44};
  return std::find(std::begin(kAlways), std::end(kAlways), index) != std::end(kAlways);
}

// ---- List columns ----

int TdbProject::SpaltenNr2GlobCNr(int index, enumLbWas eLbWas) {
  if (eLbWas > eLbLabelQSO || index < 1) return index;
  TLLogbuch LL = getLL_();
  // A zero in the first byte means that no order is stored, and the default applies. A stored
  // order is therefore used as a whole, including any zeros further on.
  if (const std::uint8_t* stored = storedOrder(LL, eLbWas); stored && stored[0] != 0) {
    if (index <= 52) return stored[index - 1];
    // Columns 53 to 72 map to places 0 to 19 of the second array.
    if (isExportList(eLbWas) && index <= 72) return LL.ExportSpaltenIndexe2[index - 53];
    return index;
  }
  const QList<int> order = defaultOrder(LL.DateiTyp, eLbWas);
  // Columns beyond the default order stand for themselves: in eLbLog with file type 9, column 2
  // gives 44 and column 40 gives 40.
  return index <= order.size() && order[index - 1] != 0 ? order[index - 1] : index;
}

void TdbProject::LoescheSpalten(enumLbWas eLbWas) {
  if (eLbWas > eLbLabelQSO) return;
  TLLogbuch LL = getLL_();
  // Zeroing the order brings back the default in SpaltenNr2GlobCNr. Only the first 52 columns are
  // cleared; the second export array keeps its values. LL is a copy, so setLL must follow, while
  // the label lists are changed directly in the layout settings.
  if (std::uint8_t* stored = storedOrder(LL, eLbWas)) std::memset(stored, 0, 52);
  setLL(LL);
}
