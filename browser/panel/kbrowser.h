#pragma once
// TKBrowser: the page engine of a list panel. It keeps a screen of up to
// 255 rows of one index (key number) of one table, between a low and a
// high key, and builds it page by page: the first and the last page, the
// rows after or before the screen, the page around the current row and a
// page on a given key; it grows and shrinks the screen. Each row keeps its
// index key (50 characters at most), its record reference, a read status
// and its text, which the owner builds.
//
// Results are the storage layer's error classes: 0 none, 1 not found or no
// further key, 2 lock error, above 2 hard error. Only the constructor
// throws. The engine reaches its table through the driver pair alone.
// Read locks, status saving and approximate positions need an ISAM driver
// and answer 0 on SQLite.

#include <QString>
#include <array>
#include <cstdint>

#include "controls/panels/vqbrow.h"
#include "foundation/records/record_types.h"

class TdbTreiber;

// What the engine asks of the panel that owns it: the text of a row, its
// filter, and the notifications around completing a page.
class TKBrowserOwner {
 public:
  virtual ~TKBrowserOwner() = default;
  // Fills RR.Row from the record just read; 1 when the row's status is not
  // 0 (its text then says that the record cannot be read).
  virtual int BrowBuildRow(RowRec& RR) = 0;
  // Whether the owner filters rows at all; keys outside the range are then
  // skipped without being offered to the filter.
  virtual bool BrowHasFilter() const { return false; }
  // UseIt starts true; a non-zero result ends the step with that class.
  virtual int BrowPerformFilter(RowRec& /*RR*/, bool& /*UseIt*/) { return 0; }
  virtual int BrowPreCompletePage() { return 0; }
  virtual int BrowPostCompletePage() { return 0; }
};

struct BrowScreenState {
  std::uint16_t STCurDSRow = 0;
  std::uint16_t STNrOfDSRows = 0;
  std::uint16_t STLastDSRow = 0;
};

class TKBrowser {
 public:
  static constexpr int MaxRows = 255;
  static constexpr int KeyLength = 50;
  // The text of a row whose record could not be read.
  static QString nichtLesbar() { return QStringLiteral(" ***** Datensatz nicht lesbar *****"); }

  // Throws qy::ConversionError("Datenbank kann nicht geöffnet werden!") when
  // an ISAM driver of the pair cannot be used.
  TKBrowser(TdbTreiber* DrvOrFileBlockPtr, std::uint16_t NumberOfEltsPerRow,
            std::uint16_t NumberOfDSRows, std::uint16_t AKeyNr, const TKeyStr& LKey_,
            const TKeyStr& HKey_, bool SaveStat, bool IsVarRec);

  std::uint16_t CurDSRow() const { return FCurDSRow; }
  void SetCurDSRow(int NewValue);
  std::uint16_t NrOfDSRows() const { return FNrOfDSRows; }
  void SetNrOfDSRows(int NewValue);
  void AdjustNrOfDSRows(int& NOR) const;
  std::uint16_t FirstDSRow() const;
  std::uint16_t LastDSRow() const;
  QString GetCurrentKeyStr() const;
  std::int32_t GetCurrentDatRef_() const;
  // Row i (1-based) of the screen.
  RowRec& Row(int i) { return BSA[std::size_t(i)]; }

  // ---- Page building
  int BuildFirstPage(TKBrowserOwner* Owner, bool& Changed);
  int BuildLastPage(TKBrowserOwner* Owner, bool& Changed);
  int BuildThisPage(TKBrowserOwner* Owner, bool& Changed);
  int BuildNextPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                    int ModifyCurDSRow, bool& Changed, int Zusaetzlich = 0);
  int BuildPrevPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                    int ModifyCurDSRow, bool& Changed);
  int ShrinkPage(TKBrowserOwner* Owner, int NewNrOfDSRows);
  int BuildNewPage(TKBrowserOwner* Owner, int NewKeyNr, const QString& NewKeyStr, int NewRef,
                   int NewCurDSRow, int NewNrOfDSRows);

  // The same, keeping StatusOK and OtherAction.
  void HBuildFirstPage(TKBrowserOwner* Owner, bool& Changed);
  void HBuildLastPage(TKBrowserOwner* Owner, bool& Changed);
  void HBuildThisPage(TKBrowserOwner* Owner, bool& Changed);
  void HBuildNextPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                      int ModifyCurDSRow, bool& Changed, int Zusaetzlich = 0);
  void HBuildPrevPage(TKBrowserOwner* Owner, int Nr, int& Moved, bool CompletePage,
                      int ModifyCurDSRow, bool& Changed);
  void HExpandPage(TKBrowserOwner* Owner, int NewNrOfDSRows);
  void HShrinkPage(TKBrowserOwner* Owner, int NewNrOfDSRows);
  void HBuildNewPage(TKBrowserOwner* Owner, int NewKeyNr, const QString& NewKeyStr, int NewRef,
                     int NewCurDSRow, int NewNrOfDSRows);
  // The approximate position of a scroll bar as a key and reference: ISAM
  // only; 0 and no record on SQLite.
  void HGetApprKeyAndRef(TKBrowserOwner* Owner, std::uint16_t RelPos, std::uint16_t Scale,
                         QString& UserKey, std::int32_t& UserDatRef);

  // Reads RR's record and tells whether it still builds the same text.
  int GetRowMatchingRec(TKBrowserOwner* Owner, RowRec& RR, bool AskUser, bool ReadFull,
                        bool& Match);
  std::uint16_t KeyNr = 0;
  TdbTreiber* UsedDriver = nullptr;
  TKeyStr LowKey_{};
  TKeyStr HighKey_{};
  bool OtherAction = false;
  bool StatusOK = false;
  bool SperreNachUebernahme = false;

 private:
  static constexpr std::int32_t MaxRef = 2147483647;

  // ---- Screen
  void GetBrowScreenState(BrowScreenState& BST) const;
  bool BrowScreenStateChanged(const BrowScreenState& BST) const;
  void EmptyBrowScreen(int Start, bool EmptyRow);

  // ---- Record and key access
  int BRGetRec(RowRec& RR, bool AskUser, bool ReadFull);
  int BRNextKey(TKBrowserOwner* Owner, RowRec& RR);
  int BRPrevKey(TKBrowserOwner* Owner, RowRec& RR);
  int BRFindKeyAndRef(TKBrowserOwner* Owner, RowRec& RR, int NFSD);
  int BRDoReadLock() { return 0; }
  int BRDoUnLock() { return 0; }
  int BRSetReadLockUsage(bool& UseRL);
  int BRLSaveStatus() { return 0; }
  int BRLRestoreStatus() { return 0; }

  // ---- Page building
  int CompleteThisPage(TKBrowserOwner* Owner, bool& Changed, int StartDSRow, int EndDSRow);
  int ExpandPage(TKBrowserOwner* Owner, int NewNrOfDSRows);
  // Approximate positions for a scroll bar: ISAM only; 0 and no record on
  // SQLite.
  void HGetApprRelPos(std::uint16_t& RelPos, std::uint16_t Scale, const QString& UserKey,
                      std::int32_t UserDatRef);
  int BuildBrowScreenRow(TKBrowserOwner* Owner, RowRec& RR);

  // Whether a key lies between the bounds (each a prefix of 50 characters).
  bool KeyInRange(const QString& key) const;

  // ---- Settings and counters
  std::uint16_t VarRecMaxReadLen = 65520;
  std::uint16_t DelayTimeOnGetRec = 6;
  std::uint16_t RetriesOnGetRec = 6;
  bool EnableRelinks = false;
  std::uint16_t ReadLockOpersCount = 0;
  std::uint16_t NoReadLockCount = 0;
  bool UseReadLock = false;
  std::uint16_t NrOfEltsPerRow = 1;
  std::uint16_t DefNrOfDSRows = 20;
  bool SaveStatus = false;
  std::uint16_t AllocNrOfDSRows = 0;
  std::uint16_t AllocNrOfEltsPerRow = 0;

  // Where the SQLite driver stands after a position that was not found
  // exactly: the ISAM driver then stands between two keys, which the
  // SQLite driver cannot; the next key step takes this into account.
  enum class Between { None, BeforeCurrent, AfterEnd, BeforeStart };

  int acceptRow(TKBrowserOwner* Owner, RowRec& RR, bool& UseIt);
  int driverStep(RowRec& RR, bool forward);
  int driverFind(RowRec& RR, int NFSD);
  void ClampKeyToRange(QString& key, std::int32_t& ref) const;
  int ClampDSRow(int row, bool toLast) const;
  void PutRow(const RowRec& RR, RowRec& dst);
  void PutRowAt(int i, const RowRec& RR);
  void AppendRowAtBottom(const RowRec& RR, int Zusaetzlich);
  void InsertRowAtTop(const RowRec& RR);
  void compact(bool emptyBehindWhenAtTop);
  void SetStatus(int E);
  bool isSqlite() const;
  static QString MaxKey() { return QString(KeyLength, QChar(0xFF)); }
  static QString cutKey(const QString& key) { return key.left(KeyLength); }

  std::uint16_t FCurDSRow = 1;
  std::uint16_t FNrOfDSRows = 1;
  std::array<RowRec, MaxRows + 1> BSA;  // rows 1..255; 0 unused
  Between between_ = Between::None;
};
