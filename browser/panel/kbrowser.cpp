/*
 * Keeps a page of list rows, BSA[1] to BSA[FNrOfDSRows], as a window onto one index of a table
 * driver. The page builders position the driver with BRFindKeyAndRef, walk with BRNextKey or
 * BRPrevKey through the owner's filter, store keys and references in the rows, and leave the row
 * texts to CompleteThisPage. Return code 0 is success, 1 means nothing there or the end reached,
 * and higher codes abort. driverFind and driverStep share between_, which records a driver
 * position that lies between or beyond records. The H functions remember whether the last action
 * succeeded and rebuild the page first if it did not.
 */
#include "browser/panel/kbrowser.h"

#include "foundation/errors.h"

#include "foundation/strings/vqstrings.h"
#include "storage/table/dbtreiber.h"

namespace {

// The key text of a bound, as a 50-character prefix.
QString boundText(const TKeyStr& k) { return oStrings->KeyStr2Str(k).left(TKBrowser::KeyLength); }

// Key and reference stay, because driverStep hands them to the driver for the next step.
void clearText(RowRec& RR) { RR.Row.clear(); }

// The text of dst is left alone, so that BuildBrowScreenRow can later compare the new text with
// the one shown.
void copyRowKey(const RowRec& src, RowRec& dst) {
  dst.IKS = src.IKS;
  dst.Ref = src.Ref;
  dst.Status = src.Status;
}

}  // namespace

TKBrowser::TKBrowser(TdbTreiber* DrvOrFileBlockPtr, std::uint16_t NumberOfEltsPerRow,
                     std::uint16_t NumberOfDSRows, std::uint16_t AKeyNr, const TKeyStr& LKey_,
                     const TKeyStr& HKey_, bool SaveStat, bool /*IsVarRec*/)
    : UsedDriver(DrvOrFileBlockPtr) {
  // An ISAM driver must already have its file open. A null driver is accepted; reading and
  // stepping then answer 1.
  if (UsedDriver && UsedDriver->hasIsam() && !UsedDriver->isam())
    throw qy::ConversionError(QStringLiteral("Datenbank kann nicht geöffnet werden!"));
  AllocNrOfEltsPerRow = NumberOfEltsPerRow;
  AllocNrOfDSRows = std::uint16_t(std::clamp<int>(NumberOfDSRows, 1, MaxRows));
  bool useRL = false;
  BRSetReadLockUsage(useRL);
  UseReadLock = useRL;
  // Runs after AllocNrOfDSRows is set, since that is the end of its loop.
  EmptyBrowScreen(1, true);
  DefNrOfDSRows = std::min<std::uint16_t>(20, AllocNrOfDSRows);
  KeyNr = AKeyNr;
  LowKey_ = LKey_;
  HighKey_ = HKey_;
  SaveStatus = SaveStat;
  FNrOfDSRows = AllocNrOfDSRows;
  NrOfEltsPerRow = AllocNrOfEltsPerRow;
  FCurDSRow = 1;
}

// A driver that has both counts as ISAM.
bool TKBrowser::isSqlite() const { return UsedDriver && UsedDriver->sqlite() && !UsedDriver->hasIsam(); }

// ---- Screen

int TKBrowser::ClampDSRow(int row, bool toLast) const {
  // With 10 rows of which 5 are filled, row 7 becomes 5 if toLast is set and stays 7 otherwise. An
  // empty page gives 1.
  if (row <= 0) row = 1;
  if (toLast && row > LastDSRow()) row = std::max<int>(LastDSRow(), 1);
  if (row > FNrOfDSRows) row = FNrOfDSRows;
  return row;
}

void TKBrowser::SetCurDSRow(int NewValue) { FCurDSRow = std::uint16_t(ClampDSRow(NewValue, true)); }

void TKBrowser::AdjustNrOfDSRows(int& NOR) const {
  // A count out of range becomes the full allocation, not the nearest bound: with 30 rows
  // allocated, 0 and 31 both give 30.
  if (NOR <= 0 || NOR > AllocNrOfDSRows) NOR = AllocNrOfDSRows;
}

void TKBrowser::SetNrOfDSRows(int NewValue) {
  AdjustNrOfDSRows(NewValue);
  FNrOfDSRows = std::uint16_t(NewValue);
}

// Ref 0 marks an empty row. The filled rows need not begin at 1 while a page is filled from below.
// An empty page gives FNrOfDSRows + 1 here and 0 from LastDSRow.
std::uint16_t TKBrowser::FirstDSRow() const {
  for (int i = 1; i <= FNrOfDSRows; ++i)
    if (BSA[std::size_t(i)].Ref != 0) return std::uint16_t(i);
  return std::uint16_t(FNrOfDSRows + 1);
}

std::uint16_t TKBrowser::LastDSRow() const {
  for (int i = FNrOfDSRows; i >= 1; --i)
    if (BSA[std::size_t(i)].Ref != 0) return std::uint16_t(i);
  return 0;
}

QString TKBrowser::GetCurrentKeyStr() const {
  return FCurDSRow >= 1 && FCurDSRow <= LastDSRow() ? BSA[FCurDSRow].IKS : QString();
}

std::int32_t TKBrowser::GetCurrentDatRef_() const {
  return FCurDSRow >= 1 && FCurDSRow <= LastDSRow() ? BSA[FCurDSRow].Ref : 0;
}

void TKBrowser::GetBrowScreenState(BrowScreenState& BST) const {
  BST.STCurDSRow = FCurDSRow;
  BST.STNrOfDSRows = FNrOfDSRows;
  BST.STLastDSRow = LastDSRow();
}

// Compares only the cursor and the two row counts; other records in the same number of rows don't
// show up as a change.
bool TKBrowser::BrowScreenStateChanged(const BrowScreenState& BST) const {
  BrowScreenState now;
  GetBrowScreenState(now);
  return now.STCurDSRow != BST.STCurDSRow || now.STNrOfDSRows != BST.STNrOfDSRows ||
         now.STLastDSRow != BST.STLastDSRow;
}

// With EmptyRow false the old texts stay behind the emptied keys, so that CompleteThisPage can
// tell whether the picture really changed. Works through the whole allocation, not just the
// visible rows.
void TKBrowser::EmptyBrowScreen(int Start, bool EmptyRow) {
  for (int i = std::max(Start, 1); i <= AllocNrOfDSRows; ++i) {
    RowRec& r = BSA[std::size_t(i)];
    if (EmptyRow) {
      r.Row.clear();
      r.RowModified = false;
      r.RowBuilt = false;
    }
    r.IKS.clear();
    r.Ref = 0;
    r.Status = 0;
  }
}

void TKBrowser::PutRow(const RowRec& RR, RowRec& dst) {
  // A row whose text is already built is taken whole and counts as unmodified if the text equals
  // the one shown; otherwise only the key part moves.
  if (RR.RowBuilt) {
    RowRec copy = RR;
    if (copy.Row == dst.Row) copy.RowModified = false;
    dst = copy;
  } else {
    copyRowKey(RR, dst);
  }
}

void TKBrowser::PutRowAt(int i, const RowRec& RR) {
  // Rows below the visible page are dropped silently.
  if (i <= FNrOfDSRows) BSA[std::size_t(i)] = RR;
}

void TKBrowser::AppendRowAtBottom(const RowRec& RR, int Zusaetzlich) {
  const int L = LastDSRow();
  if (L < FNrOfDSRows && Zusaetzlich == 0) {
    PutRow(RR, BSA[std::size_t(L + 1)]);
    return;
  }
  // No free row, or extra rows will follow: everything moves up one and row 1 drops out. With
  // extras the new row takes the old last position L, leaving the rows behind it free. With 10
  // rows, L = 8 and Zusaetzlich = 2, old row 8 moves to 7, the new one goes to 8, and 9 and 10
  // await the extras.
  for (int i = 1; i < FNrOfDSRows; ++i) BSA[std::size_t(i)] = BSA[std::size_t(i + 1)];
  BSA[std::size_t(Zusaetzlich == 0 ? FNrOfDSRows : std::max(L, 1))] = RR;
}

void TKBrowser::InsertRowAtTop(const RowRec& RR) {
  // On an empty page of 10 rows F is 11, so the first insert lands in row 10 and the page grows
  // upwards. Once row 1 is taken, the rows move down and the last one drops out.
  const int F = FirstDSRow();
  if (F > 1) {
    PutRow(RR, BSA[std::size_t(F - 1)]);
    return;
  }
  for (int i = FNrOfDSRows; i > 1; --i) BSA[std::size_t(i)] = BSA[std::size_t(i - 1)];
  BSA[1] = RR;
}

// Moves the filled rows up to row 1 and empties the keys behind them.
void TKBrowser::compact(bool emptyBehindWhenAtTop) {
  const int F = FirstDSRow();
  const int L = LastDSRow();
  // Rows 4 to 6 move to 1 to 3 and the keys from row 4 on are emptied. Copying upwards in
  // ascending order never overwrites a row still to be moved.
  if (F != 1 && L > 0) {
    int d = 1;
    for (int i = F; i <= L; ++i, ++d) BSA[std::size_t(d)] = BSA[std::size_t(i)];
    EmptyBrowScreen(d, false);
  } else if (emptyBehindWhenAtTop && F == 1 && L < FNrOfDSRows) {
    EmptyBrowScreen(L + 1, false);
  }
}

// ---- Key range

bool TKBrowser::KeyInRange(const QString& key) const {
  QString k = key.left(KeyLength);
  QString low = boundText(LowKey_);
  const QString high = boundText(HighKey_);
  // In SQLite keys only the part before the first comma counts, brought to the length of the low
  // bound. With low bound "Mu,10", "Muster,7" compares as "Mu" and is not below it, while "M,7"
  // becomes "M " and is.
  if (isSqlite() && k.contains(u',')) {
    const qsizetype c = low.indexOf(u',');
    if (c >= 0) low = low.left(c);
    k = k.left(k.indexOf(u','));
    k = k.leftJustified(low.size(), u' ', true);
  }
  // Each bound is compared over its own length only, so it works as a prefix: the range "MA" to
  // "MA" holds every key that begins with "MA".
  return k.left(low.size()) >= low && k.left(high.size()) <= high;
}

void TKBrowser::ClampKeyToRange(QString& key, std::int32_t& ref) const {
  if (KeyInRange(key)) return;
  const QString low = boundText(LowKey_);
  // A key below the range moves to its start with reference 0, ahead of the records there. Any
  // other key outside moves to the end: the high bound is filled up to KeyLength with 0xFF and
  // paired with MaxRef, to stand behind the records that share that prefix.
  if (key.left(KeyLength).left(low.size()) < low) {
    key = low;
    ref = 0;
  } else {
    key = boundText(HighKey_).leftJustified(KeyLength, QChar(0xFF), true);
    ref = MaxRef;
  }
}

// ---- Record and key access

int TKBrowser::BRSetReadLockUsage(bool& UseRL) {
  UseRL = false;  // net mode is a property of an ISAM driver; none here uses it
  return 0;
}

int TKBrowser::BRGetRec(RowRec& RR, bool /*AskUser*/, bool /*ReadFull*/) {
  if (!UsedDriver) return 1;
  // This fetch may move the driver. The page functions position it anew with BRFindKeyAndRef
  // before stepping, so they don't depend on where it is left.
  return UsedDriver->trFindByRef(RR.Ref) ? 0 : 1;
}

int TKBrowser::acceptRow(TKBrowserOwner* Owner, RowRec& RR, bool& UseIt) {
  // Reset before the filter runs, so that a text built by the filter can be told from an old one.
  RR.RowBuilt = false;
  UseIt = true;
  if (Owner) {
    const int e = Owner->BrowPerformFilter(RR, UseIt);
    if (e != 0) return e;
  }
  if (++ReadLockOpersCount > 63) ReadLockOpersCount = 0;
  return 0;
}

// One key step of the driver from where it stands.
int TKBrowser::driverStep(RowRec& RR, bool forward) {
  if (!UsedDriver) return 1;
  int ref = RR.Ref;
  QString ks = RR.IKS;
  // The pending position is good for one step only. It is taken out here and set again further
  // down if the step runs past an end.
  const Between at = between_;
  between_ = Between::None;
  bool ok;
  if (at == Between::BeforeCurrent && forward) {
    // The driver stands on the key that follows the position: it is the next.
    ok = true;
    ref = UsedDriver->trGetWorkRefNr();
    ks = UsedDriver->trBuildkeywithnumber(KeyNr);
  } else if (at == Between::AfterEnd) {
    // Behind the last row only a step back can succeed, and it yields that last row. BeforeStart
    // mirrors this with the first row.
    ok = !forward && UsedDriver->trLetzte(KeyNr, eDBLimitCache);
  } else if (at == Between::BeforeStart) {
    ok = forward && UsedDriver->trErste(KeyNr, eDBLimitCache);
  } else {
    // Also right for a step back from BeforeCurrent: the driver stands on the following key, so
    // its predecessor is the one wanted. The record number is kept because the SQLite retry below
    // needs it after the failed step.
    const int from = UsedDriver->trGetWorkRefNr();
    ok = forward ? UsedDriver->trNextKey(KeyNr, ref, ks) : UsedDriver->trPrevKey(KeyNr, ref, ks);
    if (!ok && isSqlite() && from > 0) {
      // An SQLite selection may begin or end at the row (a search from a
      // key, the last rows): walk on from the row in the whole key order.
      int at = from;
      QString atKey;
      ok = UsedDriver->trFindKeyAndRef(KeyNr, at, atKey, 0) &&
           (forward ? UsedDriver->trNextKey(KeyNr, ref, ks) : UsedDriver->trPrevKey(KeyNr, ref, ks));
    }
  }
  // trLetzte and trErste don't return a key, so it is read from the record the driver now stands
  // on.
  if (ok && (at == Between::AfterEnd || at == Between::BeforeStart)) {
    ref = UsedDriver->trGetWorkRefNr();
    ks = UsedDriver->trBuildkeywithnumber(KeyNr);
  }
  if (!ok) {
    // Past either end the SQLite driver keeps its last row; the ISAM driver
    // stands beyond it, so that the step back reaches that row.
    if (isSqlite()) between_ = forward ? Between::AfterEnd : Between::BeforeStart;
    return 1;
  }
  RR.Ref = ref;
  RR.IKS = cutKey(ks);
  return 0;
}

// Positions the driver on (RR.IKS, RR.Ref). Not found exactly: 1, and an
// SQLite driver stands on the next key, or after the last one.
int TKBrowser::driverFind(RowRec& RR, int NFSD) {
  if (!UsedDriver) return 1;
  // A search gives the driver a new place, so an older in-between position no longer applies.
  between_ = Between::None;
  int ref = RR.Ref;
  QString ks = RR.IKS;
  // On SQLite MaxRef stands for a place behind the records, so no exact search is tried for it.
  const bool found = !(isSqlite() && ref == MaxRef) && UsedDriver->trFindKeyAndRef(KeyNr, ref, ks, NFSD);
  // The ISAM driver answers a search towards a neighbour with that
  // neighbour: it is the row asked for, not a place to step from.
  if (found && (ref == RR.Ref || RR.Ref <= 0 || (!isSqlite() && NFSD != 0))) {
    RR.Ref = ref;
    RR.IKS = cutKey(ks);
    return 0;
  }
  if (!isSqlite()) return 1;
  // Nothing can follow MaxKey, so that search is skipped. Otherwise a hit is the first key after
  // the wanted position, which the next forward step must return without moving.
  if (RR.IKS != MaxKey() && UsedDriver->trSearch(KeyNr, RR.IKS, eDBLimitCache, eDBSearchAlle))
    between_ = Between::BeforeCurrent;
  else
    between_ = Between::AfterEnd;
  return 1;
}

int TKBrowser::BRNextKey(TKBrowserOwner* Owner, RowRec& RR) {
  for (;;) {
    const int e = driverStep(RR, true);
    if (e != 0) return e;
    // With a filter, keys outside the range are passed over before the filter sees them. Without
    // one they are returned, and the caller's own KeyInRange test ends the page.
    if (Owner && Owner->BrowHasFilter() && !KeyInRange(RR.IKS)) continue;
    bool useIt = true;
    const int f = acceptRow(Owner, RR, useIt);
    if (f != 0) return f;
    if (useIt) return 0;
  }
}

// Unlike BRNextKey, this hands back keys outside the range even with a filter, so callers must
// test KeyInRange.
int TKBrowser::BRPrevKey(TKBrowserOwner* Owner, RowRec& RR) {
  for (;;) {
    const int e = driverStep(RR, false);
    if (e != 0) return e;
    bool useIt = true;
    const int f = acceptRow(Owner, RR, useIt);
    if (f != 0) return f;
    if (useIt) return 0;
  }
}

// NFSD picks the substitute for a record that is missing or filtered out: negative the previous,
// positive the next, 0 none. With 0 the answer is 1, and a following BRNextKey goes on from that
// place.
int TKBrowser::BRFindKeyAndRef(TKBrowserOwner* Owner, RowRec& RR, int NFSD) {
  int e = driverFind(RR, NFSD);
  if (e == 1 && NFSD != 0) {
    // Not there: the neighbour in the direction asked for.
    return NFSD < 0 ? BRPrevKey(Owner, RR) : BRNextKey(Owner, RR);
  }
  if (e != 0) return e;
  bool useIt = true;
  e = acceptRow(Owner, RR, useIt);
  if (e != 0 || useIt) return e;
  if (NFSD < 0) return BRPrevKey(Owner, RR);
  if (NFSD > 0) return BRNextKey(Owner, RR);
  return 1;
}

// ---- Rows

int TKBrowser::BuildBrowScreenRow(TKBrowserOwner* Owner, RowRec& RR) {
  // The row still holds the text shown before, which is what RowModified is measured against. If
  // building fails, both flags stay as they were.
  const QString before = RR.Row;
  const int e = Owner ? Owner->BrowBuildRow(RR) : 0;
  if (e == 0) {
    RR.RowModified = RR.Row != before;
    RR.RowBuilt = true;
  }
  return e;
}

// Builds the text in a copy, so RR keeps its own text for the comparison. Match is set even when
// building returns an error code, so check the result first.
int TKBrowser::GetRowMatchingRec(TKBrowserOwner* Owner, RowRec& RR, bool AskUser, bool ReadFull,
                                 bool& Match) {
  Match = false;
  const int e = BRGetRec(RR, AskUser, ReadFull);
  if (e != 0) return e;
  RowRec copy = RR;
  const int b = Owner ? Owner->BrowBuildRow(copy) : 0;
  Match = copy.Row == RR.Row;
  return b;
}

int TKBrowser::CompleteThisPage(TKBrowserOwner* Owner, bool& Changed, int StartDSRow,
                                int EndDSRow) {
  if (Owner) {
    // A nonzero answer from the owner stops the completion before a row is touched.
    const int pre = Owner->BrowPreCompletePage();
    if (pre != 0) return pre;
  }
  Changed = false;
  StartDSRow = std::min<int>(StartDSRow, AllocNrOfDSRows);
  EndDSRow = std::min<int>(EndDSRow, AllocNrOfDSRows);
  int result = 0;
  for (int i = std::max(StartDSRow, 1); i <= EndDSRow && result == 0; ++i) {
    RowRec& r = BSA[std::size_t(i)];
    if (r.Ref > 0) {
      if (!r.RowBuilt) {
        // A status of -10 or lower skips fetching the record. If the fetch finds nothing, the row
        // gets status -1 and its text is still built.
        if (r.Status > -10) {
          const int g = BRGetRec(r, false, false);
          if (g > 2) {
            result = g;
            break;
          }
          if (g != 0) r.Status = -1;
        }
        const int b = BuildBrowScreenRow(Owner, r);
        if (b != 0) {
          result = b;
          Changed = Changed || r.RowModified;
          break;
        }
      }
      // Cleared again so that the next completion builds the text afresh.
      r.RowBuilt = false;
      Changed = Changed || r.RowModified;
    } else {
      // An empty row that still shows a text has to be wiped, and that counts as a change.
      r.RowModified = !r.Row.isEmpty();
      if (r.RowModified) {
        r.Row.clear();
        r.IKS.clear();
        Changed = true;
      }
    }
  }
  for (int i = 1; i <= AllocNrOfDSRows; ++i) BSA[std::size_t(i)].RowModified = false;
  // The owner hears of a completion that failed.
  if (result != 0 && Owner) Owner->BrowPostCompletePage();
  return result;
}

// ---- Pages

int TKBrowser::BuildFirstPage(TKBrowserOwner* Owner, bool& Changed) {
  Changed = true;
  EmptyBrowScreen(1, false);
  FCurDSRow = 1;
  RowRec work;
  work.IKS = boundText(LowKey_);
  // Finds the first usable key at or after the low bound.
  int e = BRFindKeyAndRef(Owner, work, 1);
  if (e != 0) {
    EmptyBrowScreen(1, true);
    return e;
  }
  if (!KeyInRange(work.IKS)) {
    EmptyBrowScreen(1, true);
    return 1;
  }
  int i = 1;
  // Stops at the page end, the index end or the first key outside the range. With three matching
  // records in 10 rows i ends at 4, and rows 4 to 10 are emptied.
  while (i <= FNrOfDSRows && KeyInRange(work.IKS) && e == 0) {
    PutRow(work, BSA[std::size_t(i)]);
    clearText(work);
    ++i;
    if (i <= FNrOfDSRows) {
      e = BRNextKey(Owner, work);
      if (e > 1) return e;
    }
  }
  EmptyBrowScreen(i, true);
  return CompleteThisPage(Owner, Changed, 1, FNrOfDSRows);
}

int TKBrowser::BuildLastPage(TKBrowserOwner* Owner, bool& Changed) {
  Changed = true;
  // Read before the keys are emptied: the last record starts in the row that was last so far. With
  // L = 4 and 10 rows, three inserts fill rows 3 to 1 and six more push it down to row 10.
  int L = LastDSRow();
  if (L == 0) L = 1;
  EmptyBrowScreen(1, false);
  RowRec work;
  work.IKS = boundText(HighKey_).leftJustified(KeyLength, QChar(0xFF), true);
  work.Ref = MaxRef;
  int e = BRFindKeyAndRef(Owner, work, -1);
  if (e != 0 || !KeyInRange(work.IKS)) {
    EmptyBrowScreen(1, true);
    return e != 0 ? e : 1;
  }
  PutRow(work, BSA[std::size_t(L)]);
  for (int n = 1; n < FNrOfDSRows; ++n) {
    clearText(work);
    e = BRPrevKey(Owner, work);
    if (e > 1) return e;
    if (e != 0 || !KeyInRange(work.IKS)) break;
    InsertRowAtTop(work);
  }
  // If the records ran out before row 1 was reached, the filled rows move to the top.
  compact(false);
  FCurDSRow = std::max<std::uint16_t>(LastDSRow(), 1);
  for (int i = LastDSRow() + 1; i <= AllocNrOfDSRows; ++i)
    if (BSA[std::size_t(i)].Ref == 0) BSA[std::size_t(i)].RowBuilt = false;
  return CompleteThisPage(Owner, Changed, 1, FNrOfDSRows);
}

// Appends up to Nr rows after the last filled one, then up to Zusaetzlich extra rows behind them;
// Moved counts both. ModifyCurDSRow 0 leaves the cursor alone, 1 moves it to the last row if
// nothing was added, and a higher value otherwise puts it on the first added row.
int TKBrowser::BuildNextPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                             int ModifyCurDSRow, bool& Changed, int Zusaetzlich) {
  Changed = false;
  Moved = 0;
  if (!UsedDriver) return 0;
  Changed = true;
  const int L = LastDSRow();
  if (L == 0) return 1;
  RowRec work = BSA[std::size_t(L)];
  clearText(work);
  work.Status = 0;
  // A record that vanished meanwhile is stepped over: the driver then
  // stands before the next one.
  int e = BRFindKeyAndRef(Owner, work, 0);
  if (e > 1) return e;
  e = BRNextKey(Owner, work);
  if (e > 1) return e;
  int i = 1;
  while (i <= Nr && e == 0 && KeyInRange(work.IKS)) {
    AppendRowAtBottom(work, Zusaetzlich);
    clearText(work);
    ++i;
    // With extras one more step is made after the last normal row, and the second loop starts with
    // that record. For Nr = 5 and Zusaetzlich = 2, i is 6 after the fifth row, so work already
    // holds the sixth.
    if (i <= Nr + Zusaetzlich) {
      e = BRNextKey(Owner, work);
      if (e > 1) return e;
    }
  }
  int j = 1;
  const int L2 = LastDSRow();
  while (j <= Zusaetzlich && e == 0 && KeyInRange(work.IKS)) {
    PutRowAt(L2 + j, work);
    clearText(work);
    ++j;
    if (j <= Zusaetzlich) {
      e = BRNextKey(Owner, work);
      if (e > 1) return e;
    }
  }
  Moved = (i - 1) + (j - 1);
  if (ModifyCurDSRow > 0) {
    if (Moved == 0)
      FCurDSRow = std::max<std::uint16_t>(LastDSRow(), 1);
    else if (ModifyCurDSRow > 1)
      FCurDSRow = std::uint16_t(std::max(LastDSRow() + 1 - Moved, 1));
  }
  for (int r = LastDSRow() + 1; r <= AllocNrOfDSRows; ++r) {
    BSA[std::size_t(r)] = RowRec{};
  }
  if (!CompletePage) return 0;
  // Only the added rows need texts: with 20 filled rows and Moved = 5, completion starts at row
  // 16.
  const int S = Moved >= LastDSRow() + 1 ? 1 : LastDSRow() + 1 - Moved;
  return CompleteThisPage(Owner, Changed, S, FNrOfDSRows);
}

int TKBrowser::BuildPrevPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                             int ModifyCurDSRow, bool& Changed) {
  Changed = true;
  Moved = 0;
  const int F = FirstDSRow();
  if (F > FNrOfDSRows) return 1;
  RowRec work = BSA[std::size_t(F)];
  clearText(work);
  work.Status = 0;
  int e = BRFindKeyAndRef(Owner, work, -1);
  // The search towards -1 yields either the first row itself, which needs one more step back, or,
  // if that record vanished, already its predecessor.
  if (e == 0 && work.Ref == BSA[std::size_t(F)].Ref && work.IKS == BSA[std::size_t(F)].IKS)
    e = BRPrevKey(Owner, work);
  if (e > 1) return e;
  int i = 1;
  while (i <= Nr && e == 0 && KeyInRange(work.IKS)) {
    InsertRowAtTop(work);
    clearText(work);
    ++i;
    if (i <= Nr) {
      e = BRPrevKey(Owner, work);
      if (e > 1) return e;
    }
  }
  Moved = i - 1;
  if (ModifyCurDSRow > 0) {
    if (Moved == 0)
      FCurDSRow = 1;
    else if (ModifyCurDSRow > 1)
      FCurDSRow = std::uint16_t(Moved);
  }
  return CompletePage ? CompleteThisPage(Owner, Changed, 1, Moved) : 0;
}

int TKBrowser::BuildThisPage(TKBrowserOwner* Owner, bool& Changed) {
  Changed = true;
  const int C0 = FCurDSRow;
  // Copied before the page is emptied, because the record's key and reference would be lost
  // otherwise.
  RowRec work = BSA[std::size_t(FCurDSRow)];
  EmptyBrowScreen(1, false);
  work.Status = 0;
  int e = BRFindKeyAndRef(Owner, work, 0);
  if (e > 1) return e;
  if (e == 1) {
    // The record is gone: the next key, or the one before at the end.
    e = BRNextKey(Owner, work);
    if (e > 1) return e;
    if (e == 1 || !KeyInRange(work.IKS)) {
      e = BRPrevKey(Owner, work);
      if (e > 1) return e;
      if (e == 1 || !KeyInRange(work.IKS)) {
        EmptyBrowScreen(1, true);
        FCurDSRow = 1;
        return 1;
      }
    }
  }
  BSA[FCurDSRow] = work;
  int moved = 0;
  bool ch = false;
  // The record found stays in the current row and the rows below it are filled first.
  const int wanted = FNrOfDSRows - FCurDSRow;
  e = BuildNextPage(Owner, wanted, moved, false, 0, ch);
  if (e > 1) return e;
  const bool Short = moved < wanted;
  // Rows missing below are made up from above. With 10 rows, current row 4 and only 2 found below,
  // 7 are asked for above; if all are found, the record ends up in row 8. The new cursor value
  // already counts from the first filled row, as compact will place it.
  if (FCurDSRow != 1 || Short) {
    int prevMoved = 0;
    e = BuildPrevPage(Owner, FNrOfDSRows - (moved + 1), prevMoved, false, 0, ch);
    if (e > 1) return e;
    FCurDSRow = std::uint16_t(prevMoved + 1);
  }
  // The page is full below but too few rows exist above: the free rows at the top are used up by
  // reading further down, which shifts everything up.
  if (!Short && FCurDSRow != C0 && FirstDSRow() > 1) {
    int m = 0;
    e = BuildNextPage(Owner, FirstDSRow() - 1, m, false, 0, ch);
    if (e > 1) return e;
  }
  compact(true);
  FCurDSRow = std::uint16_t(ClampDSRow(FCurDSRow, true));
  return CompleteThisPage(Owner, Changed, 1, FNrOfDSRows);
}

int TKBrowser::BuildNewPage(TKBrowserOwner* Owner, int NewKeyNr, const QString& NewKeyStr,
                            int NewRef, int NewCurDSRow, int NewNrOfDSRows) {
  // A count above the allocation changes nothing and returns 0, the same as success.
  if (NewNrOfDSRows > AllocNrOfDSRows) return 0;
  SetNrOfDSRows(NewNrOfDSRows);
  // Not limited to the filled rows, since the page is about to be rebuilt. The row count must be
  // set first, because the clamping uses it.
  FCurDSRow = std::uint16_t(ClampDSRow(NewCurDSRow, false));
  KeyNr = std::uint16_t(NewKeyNr);
  QString key = NewKeyStr.left(KeyLength);
  std::int32_t ref = NewRef;
  ClampKeyToRange(key, ref);
  // BuildThisPage takes key and reference from the current row, so the wanted position is planted
  // there.
  RowRec& r = BSA[FCurDSRow];
  r.IKS = key;
  r.Ref = ref;
  r.Status = 0;
  bool changed = false;
  return BuildThisPage(Owner, changed);
}

int TKBrowser::ExpandPage(TKBrowserOwner* Owner, int New) {
  if (New > AllocNrOfDSRows) return 0;
  SetNrOfDSRows(New);
  const int need = FNrOfDSRows - LastDSRow();
  int moved = 0;
  bool changed = false;
  int e = BuildNextPage(Owner, need, moved, true, 0, changed);
  if (e > 1) return e;
  // What can't be added below is added above, and the cursor moves down with its record. Growing
  // from 5 to 8 rows with one more record below and two above takes the cursor from 3 to 5.
  if (moved < need) {
    int pm = 0;
    e = BuildPrevPage(Owner, need - moved, pm, true, 0, changed);
    if (e == 0) FCurDSRow = std::uint16_t(FCurDSRow + pm);
  }
  return e;
}

int TKBrowser::ShrinkPage(TKBrowserOwner* /*Owner*/, int New) {
  if (New == 0) return 0;
  // The current record must stay visible, so rows are cut off at the top. With the cursor in row 8
  // and New = 5, D is 3, rows 4 to 8 become 1 to 5 and the cursor is 5.
  if (FCurDSRow > New) {
    const int D = FCurDSRow - New;
    FNrOfDSRows = std::uint16_t(New);
    FCurDSRow = std::uint16_t(FCurDSRow - D);
    for (int i = 1; i <= FNrOfDSRows; ++i) std::swap(BSA[std::size_t(i)], BSA[std::size_t(i + D)]);
  } else {
    FNrOfDSRows = std::uint16_t(New);
  }
  for (int i = FNrOfDSRows + 1; i <= AllocNrOfDSRows; ++i) BSA[std::size_t(i)] = RowRec{};
  return 0;
}

// ---- Status keeping

void TKBrowser::SetStatus(int E) {
  // Every code but 0 clears StatusOK, even the 1 of an empty range, and the next paging call then
  // rebuilds first.
  OtherAction = false;
  StatusOK = E == 0;
}

void TKBrowser::HBuildFirstPage(TKBrowserOwner* Owner, bool& Changed) {
  SetStatus(BuildFirstPage(Owner, Changed));
}

void TKBrowser::HBuildLastPage(TKBrowserOwner* Owner, bool& Changed) {
  SetStatus(BuildLastPage(Owner, Changed));
}

void TKBrowser::HBuildThisPage(TKBrowserOwner* Owner, bool& Changed) {
  Changed = true;
  // After a failure with no filled current row there is no record to build around, so the first
  // page is taken.
  if (!StatusOK && (FCurDSRow == 0 || FCurDSRow > LastDSRow()))
    HBuildFirstPage(Owner, Changed);
  else
    SetStatus(BuildThisPage(Owner, Changed));
}

void TKBrowser::HBuildNextPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                               int ModifyCurDSRow, bool& Changed, int Zusaetzlich) {
  const bool rebuilt = !StatusOK;
  if (rebuilt) HBuildThisPage(Owner, Changed);
  // Pages only if the rebuild succeeded; otherwise Moved keeps the value the caller passed in.
  if (StatusOK)
    SetStatus(BuildNextPage(Owner, Nr, Moved, CompletePage, ModifyCurDSRow, Changed, Zusaetzlich));
  // Set last, because SetStatus resets OtherAction. It tells the caller that the page was also
  // rebuilt.
  OtherAction = rebuilt;
}

void TKBrowser::HBuildPrevPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                               int ModifyCurDSRow, bool& Changed) {
  const bool rebuilt = !StatusOK;
  if (rebuilt) HBuildThisPage(Owner, Changed);
  if (StatusOK) SetStatus(BuildPrevPage(Owner, Nr, Moved, CompletePage, ModifyCurDSRow, Changed));
  OtherAction = rebuilt;
}

void TKBrowser::HExpandPage(TKBrowserOwner* Owner, int New) {
  if (StatusOK) {
    SetStatus(ExpandPage(Owner, New));
  } else if (New <= AllocNrOfDSRows) {
    // After a failure the page isn't extended but rebuilt whole at the new size.
    SetNrOfDSRows(New);
    bool changed = false;
    HBuildThisPage(Owner, changed);
  }
}

void TKBrowser::HShrinkPage(TKBrowserOwner* Owner, int New) {
  if (StatusOK) {
    SetStatus(ShrinkPage(Owner, New));
  } else if (New != 0) {
    // As in HExpandPage the page is rebuilt at the new size; a size of 0 is ignored in both
    // branches.
    SetNrOfDSRows(New);
    bool changed = false;
    HBuildThisPage(Owner, changed);
  }
}

void TKBrowser::HBuildNewPage(TKBrowserOwner* Owner, int NewKeyNr, const QString& NewKeyStr,
                              int NewRef, int NewCurDSRow, int NewNrOfDSRows) {
  SetStatus(BuildNewPage(Owner, NewKeyNr, NewKeyStr, NewRef, NewCurDSRow, NewNrOfDSRows));
}

void TKBrowser::HGetApprRelPos(std::uint16_t& RelPos, std::uint16_t /*Scale*/,
                               const QString& /*UserKey*/, std::int32_t /*UserDatRef*/) {
  // The driver's approximate position is an ISAM service; on SQLite the
  // position is 0.
  RelPos = 0;
  SetStatus(0);
}

void TKBrowser::HGetApprKeyAndRef(TKBrowserOwner* Owner, std::uint16_t RelPos,
                                  std::uint16_t Scale, QString& UserKey,
                                  std::int32_t& UserDatRef) {
  RowRec work;
  int e = 0;
  if (RelPos == 0) {
    e = BRFindKeyAndRef(Owner, work, 1);
  } else if (RelPos >= Scale) {
    // Starts behind the last key and takes the first usable record before it. The key range isn't
    // tested here; BuildNewPage pulls such a key back into it.
    work.IKS = MaxKey();
    work.Ref = MaxRef;
    e = BRFindKeyAndRef(Owner, work, -1);
  } else {
    // Between the ends only the ISAM driver knows positions; SQLite
    // gives no record.
    int ref = 0;
    QString key;
    if (!isSqlite() && UsedDriver && UsedDriver->trGetApprKeyAndRef(KeyNr, RelPos, Scale, ref, key)) {
      UserKey = key;
      UserDatRef = ref;
    } else {
      UserKey.clear();
      UserDatRef = 0;
    }
    SetStatus(0);
    return;
  }
  SetStatus(e);
  // If no record is found, the caller's key and reference stay unchanged, whereas a position
  // between the ends without a record clears them.
  if (e == 0) {
    UserKey = work.IKS;
    UserDatRef = work.Ref;
  }
}
