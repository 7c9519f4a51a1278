#pragma once
// TSqLiteDriver keeps one table of the program in an SQLite database. Every
// table shares one row layout:
//
//   hrowID   INTEGER PRIMARY KEY AUTOINCREMENT: the record's reference
//   ...      text copies of the record fields that SQL selects and sorts by
//   Rec      BLOB: the record buffer byte for byte
//   RecSize  INTEGER, only for variable-length records: bytes held in Rec
//
// The table binder (ToDatBase) creates a driver per open table, fills its
// sort keys and creates the table; the table layer then positions, reads and
// writes through it. The record travels in WorkBuffer; the family's
// FelderZuordnenProc copies between it and the column values (Felder).
//
// Positioning runs SELECTs on one of ten query slots (aktFDQuery) and holds
// each result in memory, a page (cacheLimit rows) at a time; the current
// row's hrowID is the position (aktid). Each slot keeps its own selection, so
// a second slot can search without moving the first.
//
// Key strings: the values of a sort key's columns joined by "||". Finde,
// Search and ChangeSQL also take the values as a list (qy::KeyParts), which
// is what values from the operator or a file must use: a value may itself
// hold "||". Values reach SQL bound to parameters or as
// literals quoted by ToStrings::QuotedStr. The conditions the table layer
// passes (SQLZusatz, ...) are the program's own text; values in them travel
// as "?" placeholders with their values in a qy::SqlFragment.
//
// No database error leaves the driver: each is shown at once through the
// message entry as TabelleName + " " + the message, and the operation
// answers false, 0 or an empty text.

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "storage/database/sql_database.h"
#include "storage/database/sql_query.h"
#include "storage/database/sqlite_felder.h"
#include "storage/sqlite/sql_monitor.h"

namespace qy::sqlite {
class Transaction;
}

class TSqLiteDriver;
class TdbBase;

// The family's copy between the record buffer and the column values: with
// InBuffer false it sets the column values from the record (before every
// write); with InBuffer true it may copy column values into the record
// (after every read).
using FelderZuordnenProc = void (*)(void* WorkBuffer, TSqliteFelder* Felder, bool InBuffer,
                                    TSqLiteDriver* SQLTreiber);
using TSqLiteDriverPtr = TSqLiteDriver*;

namespace qy {

// The values of a key's columns in key order, the list form of a key string.
using KeyParts = QStringList;

// Joins key parts to the key string the program's own texts use.
QString joinKeyParts(const KeyParts& parts);

// One condition of a WHERE built from a key: column, operator, operand as
// written into the SQL text (a literal or ":" + column) and the value bound
// to it. aboveAll marks the key value "[", which stands above every value.
// escaped marks a LIKE pattern the driver built from literal text, whose
// "%", "_" and "\" carry the escape character; a pattern as the caller gave
// it has no escape character, so that a "\" in it matches itself.
struct WhereElement {
  QString column;
  QString op;
  QString operand;
  QString value;
  bool aboveAll = false;
  bool escaped = false;
};

}  // namespace qy

// Inputs and text of the last WHERE built on a slot.
struct TSqliteWhere {
  int aindex = 0;
  qy::KeyParts awas;
  bool aMitWhere = false;
  QString agg;
  bool aParam = false;
  QString aresult;
  bool gesetzt = false;
};

class TSqLiteDriver {
 public:
  static constexpr int slotCount = 10;

  // F stays the caller's: the driver copies its columns behind hrowID.
  TSqLiteDriver(int SizeRec, std::shared_ptr<qy::SqlDatabase> FDConnection,
                const QString& TabelleName, const TSqliteFelder& F, FelderZuordnenProc P,
                bool varrec, TdbBase* Zusatzobject);
  virtual ~TSqLiteDriver();
  TSqLiteDriver(const TSqLiteDriver&) = delete;
  TSqLiteDriver& operator=(const TSqLiteDriver&) = delete;

  // ---- Schema ----

  // The first column of this name becomes the auto-key column: it is no
  // table column; its value is hrowID.
  void setAutokey(const QString& Name);
  QString getAutoKey() const;
  // Finishes the sort keys: " AUTOKEY" is cut off (its column made the auto
  // key), and the auto-key column is written as hrowID in every key (except
  // in keys naming "altautore" or "wagNummer").
  void InitKeys();
  // Creates the table when it is missing, with MitIndex its primary key and
  // one index per sort key.
  bool InitTable(bool MitIndex);
  // Index k-1 of sort key k: TabelleName + "_index" + (k-1). The first
  // failure ends the loop; an index named in present is not made again.
  bool ErstelleIndexe();
  bool ErstelleIndexe(const QStringList& present);
  // Rebuild the table without key and indexes (for loading rows that bring
  // their hrowID), and back with them. Each runs in one transaction (a
  // savepoint inside a batch) and leaves the table unchanged on failure. The
  // three names are columns left out of the copy.
  bool LoescheIndexeVonTabelle(const QString& ausser1, const QString& ausser2,
                               const QString& ausser3);
  bool ResetIndexeFuerTabelle(const QString& ausser1, const QString& ausser2,
                              const QString& ausser3);
  QString GetAlleFelder() { return Felder.AlleFelder(); }
  void SQLMonitorZeile(const QString& Was, const QString& Details, bool dummy = false);
  // Whether the data set has a field of exactly this name.
  bool FeldVorhanden(const qy::SqlQuery* DataSet, const QString& s) const;
  void FelderSetInaktiv(const QString& aktNamen) { Felder.SetInaktiv(aktNamen); }

  // ---- Query building ----

  // The condition that key index compares to was: leading columns by "=",
  // the last given one by gg. Param writes ":" + column and keeps the values
  // to bind; otherwise quoted literals. A repeated search with the same key
  // and operator keeps the text and only changes the values.
  QString AufbauWhere(int index, const QString& was, bool MitWhere, const QString& gg, bool Param);
  QString AufbauWhere(int index, const qy::KeyParts& was, bool MitWhere, const QString& gg,
                      bool Param);
  // Key index between LowKey and HighKey (literals); a pattern with "%" in
  // both compares by like.
  QString AufbauWhere(int index, const QString& LowKey, const QString& HighKey, bool MitWhere);
  // OrderIndexed: " ORDER BY " + the key's columns ("<" every column
  // reversed, "<Q" QSO_DATE and the last column descending); otherwise
  // " INDEXED BY " + the key's index (none for the auto key).
  QString AufbauOrder(int index, const QString& gg, bool MitOrderBy, bool OrderIndexed) const;
  QString buildOrder(int index, const QString& gg, bool MitOrderBy, bool OrderIndexed) const;
  QString AufbauGroupBy(int index) const;
  bool KeyIstNr(int Keynr) const;
  // The key string of key keynr for the current row ("" when none).
  QString BuildKeyWithNumber(int keynr);
  qy::KeyParts BuildKeyPartsWithNumber(int keynr);
  QString BuildKeyWithNumberExtern(int keynr, const qy::SqlQuery* DataSet) const;

  // ---- Navigation ----

  // Creates slot Nr (0..9) when it does not exist.
  void InitQuery(int Nr);
  // Makes slot Nr current when it exists.
  void setAktFDQuery(int Nr);
  bool Erste(int index, bool NurErste, bool MitCacheLimit, const qy::SqlFragment& SQLZusatz = {},
             const QString& nurspalten = {});
  bool Letzte(int index, bool nurLetzte, bool MitCacheLimit);
  bool Finde(int index, const QString& was, bool NurErste, bool alle,
             const qy::SqlFragment& SQLZusatz = {});
  bool Finde(int index, const qy::KeyParts& was, bool NurErste, bool alle,
             const qy::SqlFragment& SQLZusatz = {});
  // First row whose key is not below was; a text holding "%" is a LIKE
  // pattern (except in the label tables).
  bool Search(int index, const QString& was, bool NurErste, bool alle,
              const qy::SqlFragment& SQLZusatz = {});
  bool Search(int index, const qy::KeyParts& was, bool NurErste, bool alle,
              const qy::SqlFragment& SQLZusatz = {});
  bool SearchKey(int index, const QString& was, const QString& gg);
  bool Naechste(int index);
  bool Vorige(int index);
  bool NextKey(int Keynr, int& Ref, QString& KS);
  bool PrevKey(int Keynr, int& Ref, QString& KS);
  // Positions on the row Ref in key order Keynr (Ref not above 0: on the
  // first row not below KS). False when the row does not exist.
  bool FindKeyAndRef(int Keynr, int& Ref, QString& KS, int NFSD);
  int GetWorkRefNr() const { return aktid[std::size_t(aktFDQuery)]; }
  void Clear();
  void setCacheLimit(int Limit, int Limitab);

  // ---- Writing ----

  void finalizePRec();
  // Adds the record as a new row, which becomes the slot's current
  // reference; the auto key is written back into the record buffer.
  virtual bool Add(int worklen, bool Fast);
  // Writes the record back: Fast into the row of the column value hrowID,
  // otherwise into the slot's current row (renumbering it when the auto-key
  // value changed). False when there is no such row.
  bool Change(int worklen, bool Fast);
  bool ChangeSQL(int index, const QString& where, const qy::SqlFragment& setsql = {});
  bool ChangeSQL(int index, const qy::KeyParts& where, const qy::SqlFragment& setsql = {});
  // Adds a row from T2's current row of slot 0; Wer names the field mapping
  // between the layouts, Zusatz sets fields ("name:value;name:value").
  bool Copy(TSqLiteDriver* T2, const QString& Wer, const QString& Zusatz);
  // Deletes the current row; with naechste the following row becomes current.
  bool Loesche(bool naechste, int index);
  bool LoescheSQL(const qy::SqlFragment& where);
  // Deletes every row and restarts the row ids at 1; with loeschen drops the
  // table.
  bool Leeretabelle(bool loeschen);
  int DoExecuteSQL(const qy::SqlFragment& sqlzusatz);
  // A batch of writes in one transaction. A second StartCache before
  // EndCache is ignored, so only the outermost EndCache commits. EndCache
  // answers false when the commit failed; the batch is then rolled back.
  bool StartCache(bool schluesselsicher);
  bool EndCache();
  bool isCached() const;
  bool inTransaction() const;
  // Commits, closes and opens the database again.
  bool ResetDatenbank();

  // ---- Reading ----

  // The record buffer, filled from the current row unless it holds it
  // already; erzwingen reads again.
  void* getPRec(bool erzwingen);
  bool getrecbyrefnr(int i);
  // The rows the slots hold stay current over the writes made through the
  // connection since its write serial stood at before, which the caller
  // knows changed no row of this table (its own temporary tables).
  void keepHeldRows(quint64 before);
  // Reads records from a list view's query instead of the slot's.
  void LinkTable(qy::SqlQuery* DataSet);
  void UnLinkTable() { FDTableLink = nullptr; }
  int zaehle(const qy::SqlFragment& sqlzusatz, const QString& distinct);
  // Number of index entries of key keynr: one per row.
  int UsedKeys(int keynr);
  int RecordCount();
  bool DoSQL(const qy::SqlFragment& sqlzusatz);
  bool NaechsteSQL();
  // Each row as one line: every field's text followed by ";".
  bool DoSQLAlsTabelle(const qy::SqlFragment& sqlzusatz, QStringList& ts);
  // Whether slot 0 reads blob contents with its rows (otherwise a record
  // read fetches them).
  void FetchBlobs(bool janein);
  // Columns ("Rec,RecSize") that selections read besides hrowID and the
  // columns of the key they walk; columns the table lacks are left out.
  // For walks that only read records: converting every column of every
  // row is most of a long walk's cost. The other columns of such a row
  // read as empty, its key strings of other keys read the row anew, and a
  // change of it writes every column. Empty: every column (the default).
  void LeseSpalten(const QString& columns);
  // While on, a change writes the record columns (Rec, RecSize) alone and
  // leaves every other column as it stands: for walks that change only what
  // the record alone keeps (the points of a recount). Such a walk may read
  // its rows narrowed by LeseSpalten without writing every column back.
  void NurSatzSchreiben(bool an) { nurSatzSchreiben_ = an; }
  bool SchreibtNurSatz() const { return nurSatzSchreiben_; }

  // ---- Access for the table layer ----

  // The object the table binder opened the table for (its extra object),
  // which the column filling may read; null when none was given.
  TdbBase* zusatzObject() const { return ZusatzObject_; }
  // The database the table lives in, and the table's name in it.
  const std::shared_ptr<qy::SqlDatabase>& database() const { return FDConnection; }
  const QString& tableName() const { return TabelleName; }
  // The columns with their values in the row last read or written.
  const TSqliteFelder& fields() const { return Felder; }
  // Bytes of the record buffer.
  std::size_t recordBufferSize() const { return WorkBuffer.size(); }
  // Rows a selection holds per page (setCacheLimit).
  int getCacheLimit() const { return cacheLimit; }
  // The sort keys, key k in entry k-1: column lists, as the table binder
  // adds them before InitKeys.
  const QStringList& sortKeys() const { return sortkeys; }
  void addSortKey(const QString& key) { sortkeys.append(key); }
  // With on, the selections group by the key's columns, or by the column
  // list extra when given, until switched off.
  void setGroupBy(bool on, const QString& extra) {
    istgroupby = on;
    groupbyZusatz = extra;
  }
  // While set, the table's operations send no trace lines.
  void suppressSqlMonitor(bool suppress) { keinSQLMonitor = suppress; }


  // Runs statements on the connection (Connection::exec) that write to
  // this table alone (its schema, its rows): their writes are told as the
  // table's, for its change stamp (run() does so for its writes).
  bool execOwn(const QString& sql);
 private:
  // The storage tests look at the slots' and the buffer's state.
  friend struct TSqLiteDriverProbe;

  // ---- State ----

  std::array<int, slotCount> aktqref{};
  QString aktwhere;
  int cacheLimit = 50;
  int cacheLimitab = 0;
  std::vector<unsigned char> WorkBuffer;
  int SizeRec = 0;
  TSqliteFelder Felder;
  FelderZuordnenProc FelderZuordnen = nullptr;
  bool varrec = false;
  std::array<QList<qy::WhereElement>, slotCount> arrwhere;
  std::array<QString, slotCount> altsqltext;
  std::array<TSqliteWhere, slotCount> altwhere;
  int iusedrecs_i = -1;
  QString iusedrecs_s;
  QString paramstr;
  qy::SqlQuery* FDTableLink = nullptr;
  std::array<int, slotCount> aktid;
  QStringList sortkeys;
  std::array<std::unique_ptr<qy::SqlQuery>, slotCount> FDQuery;
  int aktFDQuery = 0;
  std::shared_ptr<qy::SqlDatabase> FDConnection;
  bool istgroupby = false;
  QString groupbyZusatz;
  QString TabelleName;
  bool WorkBufferGelesen = false;
  TdbBase* ZusatzObject_ = nullptr;
  bool Locatestattselect = false;
  bool feldanzahleingeschraenkt = false;
  bool keinSQLMonitor = false;
  bool SearchDESC = false;
  // The order texts built so far, each with the table and key text it was
  // built from: every search asks for two of them.
  struct OrderText {
    int index;
    QString gg;
    bool mitOrderBy;
    bool orderIndexed;
    QString table;
    QString key;
    QString text;
  };
  mutable QList<OrderText> orderTexts_;

  // What a slot's held rows were selected by, so that further pages can be
  // fetched and staleness seen. Offsets count rows of the selection.
  struct Selection {
    bool pageable = false;  // a key selection: more pages can be fetched
    QString head;           // "SELECT ... FROM table" when narrowed (LeseSpalten)
    QString indexed;        // INDEXED BY clause of its page statements
    QString where;          // condition and grouping
    QString order;          // ORDER BY in the selection's order
    qy::SqlBindings bindings;
    bool reversed = false;  // runs against key order (Letzte)
    int base = 0;           // offset of the first held row
    int low = 0;            // rows [low, high) count as fetched pages
    int high = 0;
    bool complete = false;  // the held rows reach the end of the selection
    int nextFetch = 0;      // rows the next forward page statement asks for
    bool stamped = false;   // changeStamp holds the change counter of the rows
    quint64 changeStamp = 0;
  };
  // The column values of the row the record was last read from or written
  // to, by field number (empty where a column was not read), so that a
  // change writes only the columns whose values differ: SQLite updates an
  // index only when its columns are set.
  std::vector<std::optional<QString>> storedValues_;
  std::vector<bool> keyColumns_;  // by field number, filled on first use
  QStringList leseSpalten_;
  bool nurSatzSchreiben_ = false;
  qint64 storedRow_ = -1;
  // Rows whose stored record was found damaged (cut short or missing): they
  // read as an empty record and are never overwritten by a change, which
  // could only write a damaged record back. Row numbers restart only when
  // the table is emptied.
  QSet<qint64> damagedRows_;

  // Where the current row's values come from.
  struct RowSource {
    const qy::SqlQuery* query = nullptr;
    int row = -1;
    std::shared_ptr<qy::SqlQuery> keep;  // a row read by id
  };
  // Field numbers of the column list in one result layout.
  struct FieldLayout {
    quint64 id = 0;       // the layout id of the statement last read with it
    QStringList names;    // the statement's columns
    quint64 shape = 0;    // Felder's shape the places were taken from
    std::vector<int> field;  // per column of Felder (1-based; [0] unused)
    std::vector<char> kind;  // per column of Felder: 'a' auto key, 'b' blob, 'v' value
    int rowId = -1;
    int rec = -1;
    int recSize = -1;
  };
  using Slot = std::size_t;

  Slot slot() const { return Slot(aktFDQuery); }
  qy::SqlQuery& query() { return *FDQuery[slot()]; }
  bool validKey(int index) const { return index >= 1 && index <= sortkeys.size(); }
  QString sortKey(int index) const;
  // The columns of a valid key: as written, without " DESC", and the
  // parameter name (":" + column) of each.
  struct KeyText {
    quint64 shape = 0;  // of Felder
    QString key;        // the sort key they were split from
    QStringList raw;
    QStringList cut;
    QStringList parameters;
  };
  mutable std::vector<KeyText> keyTexts_;
  mutable QString autoKey_;
  mutable quint64 autoKeyShape_ = 0;
  const KeyText& keyText(int index) const;
  QStringList keyColumns(int index, bool cutDesc) const;
  bool usesParameters() const;

  // The names of the table and its indexes in the database's schema.
  QStringList schemaNames();
  // Statements that keep no result for the slot (writes, counts, reads by
  // id): prepared once per slot and text.
  qy::SqlQuery& statement(const QString& sql) { return *sharedStatement(sql); }
  std::shared_ptr<qy::SqlQuery> sharedStatement(const QString& sql);
  bool run(qy::SqlQuery& q, const qy::SqlBindings& bindings, bool withRows);
  bool fail(const QString& message);
  bool failQuery(const qy::SqlQuery& q) { return fail(q.errorText()); }
  quint64 changeCounter() const;

  qy::SqlBindings elementBindings(Slot s);
  QList<qy::WhereElement> buildElements(int index, const qy::KeyParts& was, const QString& gg,
                                        bool Param, bool& ok) const;
  static QString whereText(const QList<qy::WhereElement>& elements, bool MitWhere);
  // whereText of elements whose operands are parameters, kept for their
  // next use.
  QString parameterWhereText(const QList<qy::WhereElement>& elements, bool MitWhere);
  struct WhereText {
    bool mitWhere = false;
    QList<qy::WhereElement> elements;  // their values play no part
    QString text;
  };
  QList<WhereText> whereTexts_;
  qy::KeyParts splitKey(int index, const QString& was) const;

  bool select(const QString& sql, const qy::SqlBindings& bindings, Selection sel, int limit,
              bool stamp);
  bool takeRow(int row);
  int rowIdOf(const qy::SqlQuery& q, int row) const;
  // The fields a change of row writes: those whose values differ from
  // the ones the row was read with or last written, or all when those are
  // not known.
  std::vector<int> changedFields(qint64 row) const;
  bool fresh(const Selection& sel) const;
  // The head ("SELECT ... FROM table") of a selection in key order `index`
  // when LeseSpalten narrows the columns read; empty otherwise.
  QString narrowHead(int index) const;
  // The last narrowed head, kept while the columns asked for, the key and
  // the table and its columns stay: a walk asks for it at every search.
  struct NarrowHead {
    QStringList columns;
    int index = -1;
    QString key;
    quint64 shape = 0;
    QString table;
    QString text;
  };
  mutable NarrowHead narrowHead_;
  // The head of sel's statements: its narrow head, else every column.
  QString headOf(const Selection& sel) const;
  bool stepSelection(int direction);
  bool fetchPage(int offset, int count);
  bool fetchAfterHeld(int count);
  QString pageStatement(const Selection& sel, int offset, int count) const;
  bool findeSearch(int index, const qy::KeyParts& was, const QString& gg, bool NurErste, bool alle,
                   const qy::SqlFragment& SQLZusatz);
  // The operator of a search from key was under condition: ">=", or "="
  // where the condition holds the column of the key's last value equal to
  // that value, so that only that value's rows are selected anyway.
  QString searchOperator(int index, const qy::KeyParts& was, const qy::SqlFragment& condition) const;
  bool positionAtRef(int Keynr, int Ref);

  // The current row of slot s: the held row the slot stands on, or the row
  // read anew by its id when writes may have changed it since.
  RowSource rowOfSlot(Slot s);
  RowSource currentRow() { return rowOfSlot(slot()); }
  // Every column of row id, read anew.
  RowSource wholeRow(qint64 id);
  std::shared_ptr<qy::SqlQuery> rowById(qint64 id, const QString& columns);
  bool lacksColumns(const qy::SqlQuery& q) const;
  const FieldLayout& layoutOf(const qy::SqlQuery& q);
  // Reads the row into the record buffer and the column values; false when
  // the row's record is damaged (reported once per row), the buffer then
  // all zero and not marked as read.
  bool readRecord(const qy::SqlQuery& q, int row, bool fromSlot);
  // Empties the record buffer for a damaged row whose record holds `held`
  // bytes (-1: none) of `expected`, and reports the row the first time.
  void markDamaged(qint64 row, int held, int expected);
  qy::KeyParts keyPartsFrom(int keynr, const qy::SqlQuery& q, int row) const;

  int writeLength(int worklen) const;
  QByteArray recordBytes(int length) const;
  bool isRecordBlob(const TSqLiteFeld& feld) const;
  bool keyed() const { return Felder.FeldIndexrowID > 0; }
  // The INSERT of a new row: its text and the fields it writes, in order;
  // and each field's parameter name (":" + name), by field number.
  struct WriteText {
    quint64 shape = 0;  // of Felder
    int rowIdField = 0;  // Felder.FeldIndexrowID
    QString insert;
    std::vector<int> insertFields;
    std::vector<QString> parameter;
    // By field number: the first field of the same name, whose value a
    // column of that name is written with.
    std::vector<int> source;
  };
  WriteText writeText_;
  const WriteText& writeText();
  qy::SqlBindings writeBindings(const std::vector<int>& fields, int length, bool named);
  void afterWrite(bool dropCount);
  void keepHeldRow(qint64 row, const std::vector<int>& fields, const qy::SqlBindings& written,
                   quint64 serialBefore);
  // Whether a sort key names the column of field number `field`.
  bool isKeyColumn(int field);
  bool rebuildTable(bool mitIndex, const QString& ausser1, const QString& ausser2,
                    const QString& ausser3);

  bool traceWanted() const { return !keinSQLMonitor && qy::sqlMonitorActive(); }
  // A trace line, built only when someone receives it; traceSlot adds the
  // slot number to the operation: "erste (0)".
  template <class Details>
  void trace(const char* was, Details&& details) {
    if (traceWanted()) SQLMonitorZeile(QString::fromLatin1(was), details());
  }
  template <class Details>
  void traceSlot(const char* was, Details&& details) {
    if (traceWanted())
      SQLMonitorZeile(
          QString::fromLatin1(was) + QStringLiteral(" (") + QString::number(aktFDQuery) + u')',
          details());
  }

  // The pieces and the text of a slot's last key search.
  struct SearchText {
    bool known = false;
    int limit = 0;
    QString keyWhere;  // the key's condition
    QString zusatz;    // the caller's condition
    QString indexed;
    QString order;
    QString head;
    QString where;  // both conditions
    QString sql;
    QString statement;  // sql + ";"
  };
  std::array<SearchText, slotCount> searchTexts_;
  QString selectAll_;  // "SELECT * FROM " + TabelleName

  std::array<Selection, slotCount> selection_;
  std::array<QHash<QString, std::shared_ptr<qy::SqlQuery>>, slotCount> statements_;
  // The column places of the last few column lists read: a walk and a
  // lookup taking turns on one table read with statements of their own,
  // and a row read anew by its id comes in a statement of its own.
  std::array<FieldLayout, 4> layouts_;
  std::size_t nextLayout_ = 0;
  std::unique_ptr<qy::sqlite::Transaction> cache_;
  QString pageSql_;  // the page statement the last move ran
  bool schemaOk_ = true;
  // The name is a view's: read as it is, never created, indexed or hinted.
  bool isView_ = false;
  QString countDistinct_;
  quint64 countStamp_ = 0;
};
