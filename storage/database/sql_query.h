#pragma once
// A query on one database: a prepared statement and, after open(), every
// row it returned, held in memory with a cursor.
//
// Holding the rows means that a walk through them neither sees nor blocks
// other writers: the statement is reset as soon as its rows are read, so no
// read snapshot stays open between calls. The table driver keeps one query
// per slot; list views may open their own on a table's database.
//
// Statements are prepared once per text and run many times with new
// values. Nothing here throws; failures answer false and leave the message
// in errorText().

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "platform/sqlite/statement.h"
#include "storage/database/sql_database.h"

namespace qy {

// A condition or statement of the program with "?" placeholders and the
// values for them, in order. A plain text converts to it without values, so
// the program's own fixed texts need no ceremony; anything that comes from
// the operator or a file travels in `values`, never inside `text`.
struct SqlFragment {
  SqlFragment() = default;
  SqlFragment(const QString& t) : text(t) {}  // NOLINT: implicit on purpose
  template <qsizetype N>
  SqlFragment(const char (&t)[N]) : text(QString::fromUtf8(t, N - 1)) {}  // NOLINT
  SqlFragment(const QString& t, const QVariantList& v) : text(t), values(v) {}

  bool isEmpty() const { return text.isEmpty(); }
  // Fragments of one text and one set of values are one condition.
  bool operator==(const SqlFragment& o) const { return text == o.text && values == o.values; }

  QString text;
  QVariantList values;
  // The columns every row the condition selects holds equal to a value
  // (column, value), as far as the condition's builder said so.
  QList<std::pair<QString, QString>> equalities;
};

// Values for a statement: named parameters (":Name" as written in the
// text) and the values of its "?" placeholders in text order.
struct SqlBindings {
  QList<std::pair<QString, QVariant>> named;
  QVariantList positional;

  bool operator==(const SqlBindings&) const = default;
};

class SqlQuery {
 public:
  explicit SqlQuery(std::shared_ptr<SqlDatabase> database);
  // Leaves its prepared statement with the database for the next query of
  // the same text.
  ~SqlQuery();
  SqlQuery(const SqlQuery&) = delete;
  SqlQuery& operator=(const SqlQuery&) = delete;

  SqlDatabase& database() const { return *database_; }

  // Prepares sql; the statement already prepared is kept when the text is
  // the same (and the database was not opened anew since). Otherwise the
  // statement held goes to the database's idle statements, and one idle
  // there for sql is taken back, so that a holder that turns between a few
  // searches parses each once. A statement taken back runs without the
  // values its earlier holder bound.
  [[nodiscard]] bool prepare(const QString& sql);
  const QString& sql() const { return sql_; }
  // Binds the values; named ones by name, the positional ones to the
  // parameters no name took, in order. A QVariant of an integer type binds
  // an integer, a double a real, a QByteArray a blob, a null one NULL and
  // anything else text.
  [[nodiscard]] bool bind(const SqlBindings& bindings);

  // Runs the prepared statement and holds every row it returns (the rows
  // held before are dropped). The cursor stands on the first row. With
  // keepWhenEmpty a statement that returns no row leaves the rows held
  // before (and the cursor) as they were; lastOpenCount() tells.
  [[nodiscard]] bool open(bool keepWhenEmpty = false);
  int lastOpenCount() const { return lastOpenCount_; }
  // Whether open() reads blob contents; without, blob fields read as NULL
  // and blobsFetched() tells that they were left out.
  void setFetchBlobs(bool fetch) { fetchBlobs_ = fetch; }
  bool blobsFetched() const { return blobsFetched_; }
  // Runs the prepared statement, which returns no rows of interest.
  [[nodiscard]] bool execute();
  // Rows changed by the last execute().
  qint64 rowsAffected() const { return rowsAffected_; }
  // Drops the held rows.
  void close();
  // A result is held (open() succeeded since the last close()).
  bool isActive() const { return active_; }

  // The held result.
  int fieldCount() const { return int(names_.size()); }
  const QStringList& fieldNames() const { return names_; }
  // Moves on whenever the held fields change, and differs between queries:
  // a caller may keep field numbers looked up for one layout.
  quint64 layoutId() const { return layoutId_; }
  // Number of the first field of this name, compared without regard to
  // case as SQL does; -1 when there is none.
  int fieldIndex(const QString& name) const;
  int recordCount() const { return rowCount_; }
  bool isEmpty() const { return rowCount_ == 0; }

  // Cursor: the 0-based row it stands on, -1 when there is none.
  int recNo() const { return row_; }
  bool hasRow() const { return row_ >= 0 && row_ < rowCount_; }
  bool moveTo(int row);
  bool first() { return moveTo(0); }
  bool last() { return moveTo(rowCount_ - 1); }
  bool next() { return moveTo(row_ + 1); }
  // Moves to the first row whose field holds the number; false (cursor
  // unchanged) when none does.
  bool locate(int field, qint64 value);

  // Values of the current row (or of any held row); an invalid QVariant
  // for NULL, a field out of range or no row.
  const QVariant& value(int field) const { return valueAt(row_, field); }
  const QVariant& valueAt(int row, int field) const;
  QVariant value(const QString& name) const { return value(fieldIndex(name)); }
  // A value as text: numbers in decimal, a blob's bytes as Windows-1252,
  // NULL as the empty text.
  static QString text(const QVariant& value);

  // The database's write serial when the rows were read: a later write
  // through the storage layer may have made them stale.
  quint64 writeSerialAtOpen() const { return writeSerialAtOpen_; }
  // For a holder that wrote a row itself: replaces a held value with the
  // one written, and, when the held rows were current before the write
  // that moved the write serial on from `before`, counts them as read
  // after it.
  void setValueAt(int row, int field, const QVariant& value);
  void adoptWrite(quint64 before);

  const QString& errorText() const { return error_; }

 private:
  [[nodiscard]] bool ensurePrepared();
  // ensurePrepared(), and no value of an earlier holder bound.
  [[nodiscard]] bool readyToRun();
  // Makes an idle statement of sql_ the query's own.
  bool adopt(SqlDatabase::IdleStatement&& idle);
  // Parses sql_ on the current connection.
  bool prepareAnew();
  // Gives the prepared statement to the database's idle statements.
  void handOver();
  void readFieldNames();
  bool fail(const QString& message);
  // Number of the parameter named `name`, given as the k-th named value.
  int namedIndex(qsizetype k, const QString& name);

  std::shared_ptr<SqlDatabase> database_;
  sqlite::Statement statement_;
  QString sql_;
  quint64 preparedGeneration_ = 0;
  bool prepared_ = false;
  QStringList preparedNames_;  // the result fields of the prepared statement
  SqlDatabase::NamedIndex namedIndex_;
  // Taken from the idle statements and not bound since: values bound by its
  // earlier holder may still be set. bind() sets every parameter; a run
  // without it clears them first.
  bool foreignValues_ = false;
  std::vector<bool> bound_;  // by parameter number, during bind()

  bool active_ = false;
  bool fetchBlobs_ = true;
  bool blobsFetched_ = true;
  QStringList names_;
  quint64 layoutId_ = 0;
  // The held rows' values, row after row, in blocks of cellsPerBlock: a
  // long result grows block by block instead of moving every value held
  // each time one vector outgrows its memory, and the blocks of one result
  // are filled again by the next.
  static constexpr std::size_t cellsPerBlock = 2048;
  void clearCells();
  void appendCell(QVariant&& value);
  std::vector<std::vector<QVariant>> blocks_;
  std::size_t cellCount_ = 0;
  int rowCount_ = 0;
  int lastOpenCount_ = 0;
  int row_ = -1;
  qint64 rowsAffected_ = 0;
  quint64 writeSerialAtOpen_ = 0;
  QString error_;
};

// Runs sql, a statement that writes, with values on database as a write to
// table: its writes count as that table's for its change stamp
// (SqlDatabase::attributeWrites), and rows read before are not taken for
// current. False when it failed.
bool writeAsTable(const std::shared_ptr<SqlDatabase>& database, const QString& table, const QString& sql,
                  const QVariantList& values = {});

}  // namespace qy
