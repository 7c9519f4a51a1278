#include "storage/database/sql_query.h"

#include <charconv>
#include <iterator>

#include "foundation/text/cp1252.h"
#include "storage/database/sql_database.h"

namespace qy {
namespace {

const QVariant nullValue;
quint64 lastLayoutId = 0;

bool bindValue(sqlite::Statement& statement, int index, const QVariant& value) {
  if (!value.isValid() || value.isNull()) return statement.bindNull(index);
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
      return statement.bindInt64(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return statement.bindDouble(index, value.toDouble());
    case QMetaType::QByteArray:
      return statement.bindBlob(index, *static_cast<const QByteArray*>(value.constData()));
    case QMetaType::QString:
      return statement.bindText(index, *static_cast<const QString*>(value.constData()));
    default:
      return statement.bindText(index, value.toString());
  }
}

QVariant columnValue(const sqlite::Statement& statement, int column, bool blobs) {
  switch (statement.columnType(column)) {
    case sqlite::ColumnType::Integer:
      return QVariant(statement.columnInt64(column));
    case sqlite::ColumnType::Float:
      return QVariant(statement.columnDouble(column));
    case sqlite::ColumnType::Text:
      return QVariant(statement.columnText(column));
    case sqlite::ColumnType::Blob:
      return blobs ? QVariant(statement.columnBlob(column)) : QVariant();
    case sqlite::ColumnType::Null:
      break;
  }
  return QVariant();
}

}  // namespace

SqlQuery::SqlQuery(std::shared_ptr<SqlDatabase> database) : database_(std::move(database)) {}

SqlQuery::~SqlQuery() { handOver(); }

bool SqlQuery::fail(const QString& message) {
  error_ = message;
  return false;
}

bool SqlQuery::prepare(const QString& sql) {
  if (sql == sql_ && prepared_ && preparedGeneration_ == database_->generation()) return true;
  // Taken before the statement held is handed over: a full cache then lets
  // a statement go only when sql is new to it.
  SqlDatabase::IdleStatement idle;
  const bool found = database_->takeIdle(sql, idle);
  handOver();
  sql_ = sql;
  return found ? adopt(std::move(idle)) : prepareAnew();
}

bool SqlQuery::ensurePrepared() {
  if (prepared_ && preparedGeneration_ == database_->generation()) return true;
  SqlDatabase::IdleStatement idle;
  return database_->takeIdle(sql_, idle) ? adopt(std::move(idle)) : prepareAnew();
}

bool SqlQuery::readyToRun() {
  if (!ensurePrepared()) return false;
  if (foreignValues_) statement_.clearBindings();
  foreignValues_ = false;
  return true;
}

bool SqlQuery::adopt(SqlDatabase::IdleStatement&& idle) {
  statement_ = std::move(idle.statement);
  preparedNames_ = std::move(idle.names);
  namedIndex_ = std::move(idle.namedIndex);
  preparedGeneration_ = database_->generation();
  foreignValues_ = true;
  return prepared_ = true;
}

bool SqlQuery::prepareAnew() {
  preparedGeneration_ = database_->generation();
  namedIndex_.clear();
  foreignValues_ = false;
  prepared_ = statement_.prepare(database_->connection(), sql_);
  readFieldNames();
  return prepared_ || fail(statement_.errorText());
}

void SqlQuery::handOver() {
  if (!prepared_) return;
  prepared_ = false;
  database_->keepIdle({std::move(sql_), std::move(statement_), std::move(preparedNames_), std::move(namedIndex_)},
                      preparedGeneration_);
}

void SqlQuery::readFieldNames() {
  preparedNames_.clear();
  for (int c = 0; c < statement_.columnCount(); ++c)
    preparedNames_.append(statement_.columnName(c));
}

int SqlQuery::namedIndex(qsizetype k, const QString& name) {
  // Callers give a statement's names in the same order run after run: the
  // number found for the k-th name last time is checked first.
  if (k < qsizetype(namedIndex_.size()) && namedIndex_[std::size_t(k)].first == name)
    return namedIndex_[std::size_t(k)].second;
  const int index = statement_.parameterIndex(name);
  if (k < qsizetype(namedIndex_.size()))
    namedIndex_[std::size_t(k)] = {name, index};
  else if (k == qsizetype(namedIndex_.size()))
    namedIndex_.emplace_back(name, index);
  return index;
}

bool SqlQuery::bind(const SqlBindings& bindings) {
  if (!ensurePrepared()) return false;
  // Every parameter gets its value or NULL below, whatever the end.
  foreignValues_ = false;
  const int count = statement_.parameterCount();
  // The parameters this call binds; every other one is set to NULL, so
  // that no value of an earlier run stays. Binding NULL only where needed
  // spares clearing every parameter before binding nearly all again.
  bound_.assign(std::size_t(count) + 1, false);
  const auto nullUnbound = [&] {
    for (int i = 1; i <= count; ++i)
      if (!bound_[std::size_t(i)] && !statement_.bindNull(i)) return false;
    return true;
  };
  const auto failBinding = [&](const QString& message) {
    (void)nullUnbound();
    return fail(message);
  };
  for (qsizetype k = 0; k < bindings.named.size(); ++k) {
    const auto& [name, value] = bindings.named[k];
    const int index = namedIndex(k, name);
    if (index == 0) return failBinding(QStringLiteral("no parameter %1 in: %2").arg(name, sql_));
    if (!bindValue(statement_, index, value)) return failBinding(statement_.errorText());
    bound_[std::size_t(index)] = true;
  }
  int index = 0;
  for (const QVariant& value : bindings.positional) {
    do ++index;
    while (index <= count && bound_[std::size_t(index)]);
    if (index > count)
      return failBinding(QStringLiteral("more values than placeholders in: %1").arg(sql_));
    if (!bindValue(statement_, index, value)) return failBinding(statement_.errorText());
    bound_[std::size_t(index)] = true;
  }
  return nullUnbound() || fail(statement_.errorText());
}

bool SqlQuery::open(bool keepWhenEmpty) {
  lastOpenCount_ = 0;
  if (!readyToRun()) return false;
  const quint64 serial = database_->writeSerial();
  sqlite::StepResult step = statement_.step();
  // A statement kept from before a change of the schema is prepared again
  // by its first step, and may return other columns now.
  if (statement_.takeReprepared()) readFieldNames();
  const int columns = int(preparedNames_.size());
  if (step == sqlite::StepResult::Done && keepWhenEmpty && active_) {
    statement_.reset();
    return true;
  }
  // The cells of the rows held before make room for the new ones: a walk
  // that reads page after page reuses the same blocks of memory.
  clearCells();
  int rows = 0;
  for (; step == sqlite::StepResult::Row; step = statement_.step()) {
    for (int c = 0; c < columns; ++c) appendCell(columnValue(statement_, c, fetchBlobs_));
    ++rows;
  }
  statement_.reset();
  if (step == sqlite::StepResult::Error) {
    close();
    return fail(statement_.errorText());
  }
  // A short result after a long one gives most of the blocks back.
  const std::size_t used = (cellCount_ + cellsPerBlock - 1) / cellsPerBlock;
  if (blocks_.size() > 4 * used + 2) blocks_.resize(used);
  lastOpenCount_ = rows;
  if (preparedNames_ != names_ || layoutId_ == 0) {
    names_ = preparedNames_;
    layoutId_ = ++lastLayoutId;
  }
  rowCount_ = rows;
  row_ = rows > 0 ? 0 : -1;
  writeSerialAtOpen_ = serial;
  blobsFetched_ = fetchBlobs_;
  active_ = true;
  return true;
}

bool SqlQuery::execute() {
  rowsAffected_ = 0;
  if (!readyToRun()) return false;
  const bool ok = statement_.execute();
  database_->noteWrite();
  if (!ok) return fail(statement_.errorText());
  rowsAffected_ = database_->connection().changes();
  return true;
}

void SqlQuery::clearCells() {
  for (std::vector<QVariant>& block : blocks_) block.clear();
  cellCount_ = 0;
}

void SqlQuery::appendCell(QVariant&& value) {
  const std::size_t block = cellCount_ / cellsPerBlock;
  if (block == blocks_.size()) blocks_.emplace_back().reserve(cellsPerBlock);
  blocks_[block].push_back(std::move(value));
  ++cellCount_;
}

void SqlQuery::close() {
  active_ = false;
  clearCells();
  rowCount_ = 0;
  row_ = -1;
}

int SqlQuery::fieldIndex(const QString& name) const {
  // Names are mostly asked for as the statement spells them: the exact
  // comparison is the cheap one and goes first.
  for (int c = 0; c < names_.size(); ++c)
    if (names_[c] == name || names_[c].compare(name, Qt::CaseInsensitive) == 0) return c;
  return -1;
}

bool SqlQuery::moveTo(int row) {
  if (row < 0 || row >= rowCount_) return false;
  row_ = row;
  return true;
}

bool SqlQuery::locate(int field, qint64 value) {
  if (field < 0 || field >= fieldCount()) return false;
  for (int r = 0; r < rowCount_; ++r) {
    const QVariant& v = valueAt(r, field);
    if (v.isValid() && !v.isNull() && v.toLongLong() == value) return moveTo(r);
  }
  return false;
}

void SqlQuery::setValueAt(int row, int field, const QVariant& value) {
  const int columns = fieldCount();
  if (row < 0 || row >= rowCount_ || field < 0 || field >= columns) return;
  const std::size_t cell = std::size_t(row) * std::size_t(columns) + std::size_t(field);
  blocks_[cell / cellsPerBlock][cell % cellsPerBlock] = value;
}

void SqlQuery::adoptWrite(quint64 before) {
  if (active_ && writeSerialAtOpen_ == before) writeSerialAtOpen_ = database_->writeSerial();
}

const QVariant& SqlQuery::valueAt(int row, int field) const {
  const int columns = fieldCount();
  if (row < 0 || row >= rowCount_ || field < 0 || field >= columns) return nullValue;
  const std::size_t cell = std::size_t(row) * std::size_t(columns) + std::size_t(field);
  return blocks_[cell / cellsPerBlock][cell % cellsPerBlock];
}

QString SqlQuery::text(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QString();
  switch (value.typeId()) {
    case QMetaType::QString:
      // Most cells are text: shared as held, without the conversion road.
      return *static_cast<const QString*>(value.constData());
    case QMetaType::LongLong: {
      // Every row read converts its number columns: written here directly.
      char digits[24];
      const auto end = std::to_chars(digits, std::end(digits), *static_cast<const qlonglong*>(value.constData())).ptr;
      return QString::fromLatin1(digits, end - digits);
    }
    case QMetaType::Double:
      return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
      return cp1252::decode(value.toByteArray());
    default:
      return value.toString();
  }
}

bool writeAsTable(const std::shared_ptr<SqlDatabase>& database, const QString& table, const QString& sql,
                  const QVariantList& values) {
  const quint64 writesBefore = database->connection().writeSteps();
  SqlQuery q(database);
  const bool ok = q.prepare(sql) && q.bind({{}, values}) && q.execute();
  database->attributeWrites(table, database->connection().writeSteps() - writesBefore);
  database->noteWrite();
  return ok;
}

}  // namespace qy
