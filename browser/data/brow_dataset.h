#pragma once
// TBrowDataSet: the rows of one SQL statement of a list view, on a table's
// SQLite connection. It knows the number of rows and the current one, moves
// to the first, the last, by a number of rows, to the row of an hrowID, to
// the nearest row at or after key values, to a bookmark, and reads its rows
// anew. Calculated text columns are filled per row by OnCalcFields.
//
// A statement in key order without a row limit or grouping is read by key
// around the cursor, a window of rows at a time: the first and the last
// window, the window that follows or precedes the one held (the row after
// or before it as the bound), and a row found by its hrowID with the rows
// after it. Its position comes from counting the rows before it. Jumps far
// from the rows held read a window by its offset. Other statements (a row
// limit, grouping, no order) hold all their rows.
//
// The statement text is kept as the list view builds it, one clause per
// line; the values of its condition travel bound. Reads that fail leave no
// rows and the message in errorText().

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/row_source.h"
#include "storage/database/sql_query.h"

namespace qy {
class SqlDatabase;
}

class TBrowDataSet : public qy::RowSource {
 public:
  static constexpr int WindowRows = 200;

  explicit TBrowDataSet(std::shared_ptr<qy::SqlDatabase> database = {});
  void SetConnection(std::shared_ptr<qy::SqlDatabase> database);

  // The statement: table, condition (values bound), grouping, order
  // columns ("A,B DESC") and row limit (negative: the last rows).
  void SetQuery(const QString& table, const qy::SqlFragment& where, const QString& groupBy,
                const QString& order, int limit);
  // The statement text, one clause per line.
  const QString& SQL() const { return sql_; }
  bool Open();
  void Close();
  bool Active() const { return active_; }
  // How often the statement was run since the data set was made.
  int OpenCount() const { return openCount_; }
  const QString& errorText() const { return error_; }

  // ---- Fields: the statement's, then the calculated ones.
  void AddCalcField(const QString& name);
  void ClearCalcFields();
  const QStringList& CalcFields() const { return calcNames_; }
  bool HasField(const QString& name) const;
  // The text of a field of the current row (of the row being calculated
  // or painted while that runs); empty for no row or no field.
  QString FieldText(const QString& name) const;
  // Sets a calculated field of the row being calculated.
  void SetCalcValue(const QString& name, const QString& value);
  // The current row's hrowID; 0 without one.
  qint64 RowId() const;
  std::function<void(TBrowDataSet*)> OnCalcFields;
  // After the cursor moved to another row.
  std::function<void()> AfterScroll;

  // ---- Moving
  bool First();
  bool Last();
  bool MoveBy(int distance);
  // The row whose hrowID is id; false (cursor unchanged) when none is.
  bool Locate(qint64 id);
  // The first row at or after the values of the leading order columns;
  // the last row when every row lies before them.
  bool LocateNearest(const QStringList& parts);
  qint64 Bookmark() const { return RowId(); }
  bool BookmarkValid(qint64 bookmark);
  bool GotoBookmark(qint64 bookmark) { return Locate(bookmark); }
  // Reads the rows anew and stays on the current row when it is still there;
  // without stay the caller puts the cursor next (until then there is no
  // current row id).
  bool Refresh(bool stay = true);
  bool Unplaced() const { return unplaced_; }
  // The row Text and FieldText read while a row is painted (-1: current).
  void SetActiveRecord(int recNo) { activeRecord_ = recNo; }
  // A query standing on the current row, for a table object reading its
  // record from the list (nullptr without one).
  qy::SqlQuery* CurrentRowQuery();

  // ---- RowSource
  int RecordCount() const override { return count_; }
  int RecNo() const override { return count_ > 0 ? recNo_ : -1; }
  void SetRecNo(int recNo) override;
  int FieldCount() const override { return int(fieldNames_.size() + calcNames_.size()); }
  QString FieldName(int field) const override;
  QString Text(int recNo, int field) const override;

 private:
  struct Column {
    QString name;
    bool desc = false;
  };
  // A run of rows in statement order: rows [base, base + count) of the
  // result, held by a query (in reverse when read backwards).
  struct Window {
    std::unique_ptr<qy::SqlQuery> query;
    int base = 0;
    bool reversed = false;
    std::vector<QStringList> calc;
    int size() const { return query ? query->recordCount() : 0; }
    bool holds(int recNo) const { return query && recNo >= base && recNo < base + size(); }
    int rowOf(int recNo) const { return reversed ? size() - 1 - (recNo - base) : recNo - base; }
  };

  // Reads the first window (all rows of a statement that is not keyed).
  bool read();
  bool keyed() const { return limit_ == 0 && groupBy_.isEmpty() && !order_.empty(); }
  QString orderText(bool reverse) const;
  QString whereWith(const QString& extra) const;
  qy::SqlFragment compare(const QVariantList& values, bool before, bool orEqual) const;
  // Reads a window of rows that also meet extra (after the statement's
  // condition): limit rows from offset, in the order or reversed.
  bool fetch(Window& w, const qy::SqlFragment& extra, int limit, int offset, bool reverse, int base);
  // The rows of the statement that also meet extra; with a limit, counted
  // up to it.
  bool count(const qy::SqlFragment& extra, int& n, int limit = 0);
  bool rowsBefore(const QVariantList& values, int& before);
  QVariantList orderValues(const Window& w, int recNo) const;
  // A window that holds recNo, read when needed.
  const Window* windowFor(int recNo) const;
  bool place(int recNo, bool notify);
  // Stands on the first row not before the values of the first n order
  // columns (the last row when there is none), reading the rows from it on.
  bool standAtKey(const QVariantList& values);
  // Holds w as the window read last.
  void adopt(Window&& w) const;
  void calculate(Window& w);
  bool fail(const QString& message);

  std::shared_ptr<qy::SqlDatabase> db_;
  QString table_;
  qy::SqlFragment where_;
  QString groupBy_;
  std::vector<Column> order_;
  int limit_ = 0;
  QString sql_;
  bool active_ = false;
  int openCount_ = 0;
  int count_ = 0;
  int recNo_ = 0;
  int activeRecord_ = -1;
  bool unplaced_ = false;
  QStringList fieldNames_;
  QStringList calcNames_;
  QString error_;
  // The window read last first; the one before it stays, so that rows at
  // the seam of two windows do not read again and again.
  mutable std::array<Window, 2> windows_;
  QStringList* calcRow_ = nullptr;
  const qy::SqlQuery* calcQuery_ = nullptr;
  int calcQueryRow_ = -1;
};
