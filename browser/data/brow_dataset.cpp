#include "browser/data/brow_dataset.h"

#include "browser/data/dbliste_query.h"
#include "storage/database/sql_database.h"

namespace {

const QString kRowId = QStringLiteral("hrowID");

}  // namespace

TBrowDataSet::TBrowDataSet(std::shared_ptr<qy::SqlDatabase> database) : db_(std::move(database)) {}

void TBrowDataSet::SetConnection(std::shared_ptr<qy::SqlDatabase> database) {
  Close();
  db_ = std::move(database);
}

void TBrowDataSet::SetQuery(const QString& table, const qy::SqlFragment& where,
                            const QString& groupBy, const QString& order, int limit) {
  Close();
  table_ = table;
  where_ = where;
  groupBy_ = groupBy;
  limit_ = limit;
  sql_ = qy::browser::listStatement({table, where.text, groupBy, order, limit});
  order_.clear();
  bool hasRowId = false;
  for (const QString& part : order.split(u',', Qt::SkipEmptyParts)) {
    Column c;
    c.name = part.trimmed();
    if (c.name.endsWith(QStringLiteral(" DESC"), Qt::CaseInsensitive)) {
      c.desc = true;
      c.name = c.name.left(c.name.size() - 5).trimmed();
    }
    hasRowId = hasRowId || c.name.compare(kRowId, Qt::CaseInsensitive) == 0;
    order_.push_back(c);
  }
  // Rows of equal keys keep one order: the row id decides between them.
  if (!order_.empty() && !hasRowId) order_.push_back({kRowId, false});
}

bool TBrowDataSet::fail(const QString& message) {
  error_ = message;
  return false;
}

QString TBrowDataSet::orderText(bool reverse) const {
  QStringList parts;
  for (const Column& c : order_) parts << c.name + ((c.desc != reverse) ? QStringLiteral(" DESC") : QString());
  return parts.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + parts.join(u',');
}

QString TBrowDataSet::whereWith(const QString& extra) const {
  QStringList conditions;
  if (!where_.text.isEmpty()) conditions << u'(' + where_.text + u')';
  if (!extra.isEmpty()) conditions << u'(' + extra + u')';
  return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// The rows before (or after) the values of the leading order columns, in
// the order's sense: one row-value comparison when the columns run the same
// way, which an index can answer, else column by column.
qy::SqlFragment TBrowDataSet::compare(const QVariantList& values, bool before, bool orEqual) const {
  const int n = int(values.size());
  bool uniform = true;
  for (int i = 1; i < n; ++i) uniform = uniform && order_[std::size_t(i)].desc == order_[0].desc;
  const auto op = [&](int i, bool last) {
    const bool less = order_[std::size_t(i)].desc ? !before : before;
    return QString(less ? u'<' : u'>') + ((orEqual && last) ? QStringLiteral("=") : QString());
  };
  if (uniform) {
    QStringList columns, marks;
    for (int i = 0; i < n; ++i) {
      columns << order_[std::size_t(i)].name;
      marks << QStringLiteral("?");
    }
    return {u'(' + columns.join(u',') + QStringLiteral(") ") + op(0, true) + QStringLiteral(" (") +
                marks.join(u',') + u')',
            values};
  }
  QStringList alternatives;
  QVariantList bound;
  for (int i = 0; i < n; ++i) {
    QStringList terms;
    for (int j = 0; j < i; ++j) {
      terms << order_[std::size_t(j)].name + QStringLiteral(" = ?");
      bound << values[j];
    }
    terms << order_[std::size_t(i)].name + u' ' + op(i, i == n - 1) + QStringLiteral(" ?");
    bound << values[i];
    alternatives << terms.join(QStringLiteral(" AND "));
  }
  return {alternatives.join(QStringLiteral(" OR ")), bound};
}

bool TBrowDataSet::fetch(Window& w, const qy::SqlFragment& extra, int limit, int offset,
                         bool reverse, int base) {
  QString sql = QStringLiteral("select * from ") + table_ + whereWith(extra.text);
  if (!groupBy_.isEmpty()) sql += QStringLiteral(" GROUP BY ") + groupBy_;
  sql += orderText(reverse);
  if (limit != 0) sql += QStringLiteral(" LIMIT ") + QString::number(limit);
  if (offset > 0) sql += QStringLiteral(" OFFSET ") + QString::number(offset);
  auto q = std::make_unique<qy::SqlQuery>(db_);
  qy::SqlBindings b;
  b.positional = where_.values + extra.values;
  if (!q->prepare(sql) || !q->bind(b) || !q->open()) return fail(q->errorText());
  fieldNames_ = q->fieldNames();
  w.query = std::move(q);
  w.base = base;
  w.reversed = reverse;
  calculate(w);
  return true;
}

bool TBrowDataSet::count(const qy::SqlFragment& extra, int& n, int limit) {
  qy::SqlQuery q(db_);
  qy::SqlBindings b;
  b.positional = where_.values + extra.values;
  const QString rows = QStringLiteral(" from ") + table_ + whereWith(extra.text);
  const QString sql = limit > 0 ? QStringLiteral("select count(*) from (select 1") + rows +
                                      QStringLiteral(" limit ") + QString::number(limit) + u')'
                                : QStringLiteral("select count(*)") + rows;
  if (!q.prepare(sql) ||
      !q.bind(b) || !q.open())
    return fail(q.errorText());
  n = q.value(0).toInt();
  return true;
}

void TBrowDataSet::calculate(Window& w) {
  w.calc.assign(std::size_t(w.size()), QStringList());
  for (int r = 0; r < w.size(); ++r) {
    QStringList& row = w.calc[std::size_t(r)];
    for (int i = 0; i < calcNames_.size(); ++i) row << QString();
    if (!OnCalcFields || calcNames_.isEmpty()) continue;
    calcRow_ = &row;
    calcQuery_ = w.query.get();
    calcQueryRow_ = r;
    OnCalcFields(this);
  }
  calcRow_ = nullptr;
  calcQuery_ = nullptr;
  calcQueryRow_ = -1;
}

bool TBrowDataSet::Open() {
  Close();
  if (!db_) return fail(QStringLiteral("keine Verbindung"));
  ++openCount_;
  if (!read()) return false;
  active_ = true;
  recNo_ = 0;
  return true;
}

bool TBrowDataSet::read() {
  Window& w = windows_[0];
  if (keyed()) return count({}, count_) && fetch(w, {}, WindowRows, 0, false, 0);
  bool ok;
  if (limit_ < 0 && !order_.empty()) {
    // The last rows of the order, shown in the order.
    ok = fetch(w, {}, -limit_, 0, true, 0);
  } else {
    ok = fetch(w, {}, std::abs(limit_), 0, false, 0);
  }
  count_ = ok ? w.size() : 0;
  return ok;
}

void TBrowDataSet::Close() {
  active_ = false;
  unplaced_ = false;
  count_ = 0;
  recNo_ = 0;
  for (Window& w : windows_) w = Window{};
}

void TBrowDataSet::AddCalcField(const QString& name) {
  if (!calcNames_.contains(name)) calcNames_ << name;
}

void TBrowDataSet::ClearCalcFields() { calcNames_.clear(); }

bool TBrowDataSet::HasField(const QString& name) const {
  return fieldNames_.contains(name, Qt::CaseInsensitive) ||
         calcNames_.contains(name, Qt::CaseInsensitive);
}

QString TBrowDataSet::FieldName(int field) const {
  if (field < fieldNames_.size()) return fieldNames_.value(field);
  return calcNames_.value(field - int(fieldNames_.size()));
}

QString TBrowDataSet::Text(int recNo, int field) const {
  const Window* w = windowFor(recNo);
  if (!w) return QString();
  const int row = w->rowOf(recNo);
  if (field < fieldNames_.size()) return qy::SqlQuery::text(w->query->valueAt(row, field));
  return w->calc[std::size_t(row)].value(field - int(fieldNames_.size()));
}

QString TBrowDataSet::FieldText(const QString& name) const {
  if (calcQuery_) {
    const int f = calcQuery_->fieldIndex(name);
    if (f >= 0) return qy::SqlQuery::text(calcQuery_->valueAt(calcQueryRow_, f));
    const int c = int(calcNames_.indexOf(name));
    return c >= 0 && calcRow_ ? calcRow_->value(c) : QString();
  }
  const int recNo = activeRecord_ >= 0 ? activeRecord_ : recNo_;
  if (!active_ || recNo >= count_) return QString();
  int f = int(fieldNames_.indexOf(name));
  if (f < 0) {
    for (int i = 0; i < fieldNames_.size() && f < 0; ++i)
      if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) f = i;
  }
  if (f < 0) {
    const int c = int(calcNames_.indexOf(name));
    if (c < 0) return QString();
    f = int(fieldNames_.size()) + c;
  }
  return Text(recNo, f);
}

void TBrowDataSet::SetCalcValue(const QString& name, const QString& value) {
  const int c = int(calcNames_.indexOf(name));
  if (calcRow_ && c >= 0) (*calcRow_)[c] = value;
}

qint64 TBrowDataSet::RowId() const {
  if (!active_ || count_ == 0 || (unplaced_ && activeRecord_ < 0)) return 0;
  const int recNo = activeRecord_ >= 0 ? activeRecord_ : recNo_;
  const Window* w = windowFor(recNo);
  if (!w) return 0;
  return w->query->valueAt(w->rowOf(recNo), w->query->fieldIndex(kRowId)).toLongLong();
}

QVariantList TBrowDataSet::orderValues(const Window& w, int recNo) const {
  QVariantList values;
  const int row = w.rowOf(recNo);
  for (const Column& c : order_) values << w.query->valueAt(row, w.query->fieldIndex(c.name));
  return values;
}

const TBrowDataSet::Window* TBrowDataSet::windowFor(int recNo) const {
  if (!active_ || recNo < 0 || recNo >= count_) return nullptr;
  for (const Window& w : windows_)
    if (w.holds(recNo)) return &w;
  if (!keyed()) return nullptr;
  auto* self = const_cast<TBrowDataSet*>(this);
  Window fresh;
  const Window& held = windows_[0];
  bool ok;
  if (held.query && held.size() > 0 && recNo == held.base + held.size()) {
    // The rows after the window: from the key of its last row on.
    ok = self->fetch(fresh, compare(orderValues(held, recNo - 1), false, false), WindowRows, 0,
                     false, recNo);
  } else if (held.query && held.size() > 0 && recNo == held.base - 1) {
    const int size = std::min(WindowRows, held.base);
    ok = self->fetch(fresh, compare(orderValues(held, held.base), true, false), size, 0, true,
                     held.base - size);
  } else {
    const int base = std::max(0, recNo - WindowRows / 2);
    ok = self->fetch(fresh, {}, WindowRows, base, false, base);
  }
  if (!ok || !fresh.holds(recNo)) return nullptr;
  adopt(std::move(fresh));
  return &windows_[0];
}

bool TBrowDataSet::place(int recNo, bool notify) {
  unplaced_ = false;
  if (!active_ || count_ == 0) return false;
  recNo = std::clamp(recNo, 0, count_ - 1);
  const bool moved = recNo != recNo_;
  recNo_ = recNo;
  if (notify && moved && AfterScroll) AfterScroll();
  return windowFor(recNo_) != nullptr;
}

void TBrowDataSet::SetRecNo(int recNo) { place(recNo, true); }

bool TBrowDataSet::First() { return place(0, true); }

bool TBrowDataSet::Last() {
  if (!active_ || count_ == 0) return false;
  if (keyed() && !windows_[0].holds(count_ - 1) && !windows_[1].holds(count_ - 1)) {
    Window w;
    const int size = std::min(WindowRows, count_);
    if (!fetch(w, {}, size, 0, true, count_ - size)) return false;
    adopt(std::move(w));
  }
  return place(count_ - 1, true);
}

bool TBrowDataSet::MoveBy(int distance) { return place(recNo_ + distance, true); }

bool TBrowDataSet::Locate(qint64 id) {
  if (!active_ || count_ == 0) return false;
  for (const Window& w : windows_) {
    if (!w.query) continue;
    const int f = w.query->fieldIndex(kRowId);
    for (int r = 0; r < w.size(); ++r)
      if (w.query->valueAt(r, f).toLongLong() == id)
        return place(w.reversed ? w.base + w.size() - 1 - r : w.base + r, true);
  }
  if (!keyed()) return false;
  Window found;
  if (!fetch(found, qy::SqlFragment(kRowId + QStringLiteral(" = ?"), {id}), 1, 0, false, 0) ||
      found.size() == 0)
    return false;
  return standAtKey(orderValues(found, 0));
}

// Counting the rows before a key walks an index up to it; near either end
// of the list a count bounded to a few windows of rows answers instead.
bool TBrowDataSet::rowsBefore(const QVariantList& values, int& before) {
  const int near = 2 * WindowRows;
  int n = 0;
  if (!count(compare(values, true, false), n, near)) return false;
  if (n < near) {
    before = n;
    return true;
  }
  if (!count(compare(values, false, true), n, near)) return false;
  if (n < near) {
    before = count_ - n;
    return true;
  }
  return count(compare(values, true, false), before);
}

bool TBrowDataSet::standAtKey(const QVariantList& values) {
  int before = 0;
  if (!rowsBefore(values, before)) return false;
  if (before >= count_) return Last();
  Window w;
  if (!fetch(w, compare(values, false, true), WindowRows, 0, false, before)) return false;
  adopt(std::move(w));
  return place(before, true);
}

void TBrowDataSet::adopt(Window&& w) const {
  windows_[1] = std::move(windows_[0]);
  windows_[0] = std::move(w);
}

bool TBrowDataSet::LocateNearest(const QStringList& parts) {
  if (!active_ || count_ == 0) return false;
  const int n = std::min<int>(int(parts.size()), int(order_.size()));
  if (n == 0) return First();
  QVariantList values;
  for (int i = 0; i < n; ++i) values << parts[i];
  if (!keyed()) {
    // All rows are held: the first one not before the values.
    for (int r = 0; r < count_; ++r) {
      const QVariantList row = orderValues(windows_[0], r);
      bool before = false;
      for (int i = 0; i < n; ++i) {
        const QString a = qy::SqlQuery::text(row[i]);
        if (a == parts[i]) continue;
        before = order_[std::size_t(i)].desc ? a > parts[i] : a < parts[i];
        break;
      }
      if (!before) return place(r, true);
    }
    return Last();
  }
  return standAtKey(values);
}

bool TBrowDataSet::BookmarkValid(qint64 bookmark) {
  if (bookmark <= 0 || !active_) return false;
  qy::SqlQuery q(db_);
  qy::SqlBindings b;
  b.positional = where_.values;
  b.positional << bookmark;
  if (!q.prepare(QStringLiteral("select count(*) from ") + table_ +
                 whereWith(kRowId + QStringLiteral(" = ?"))) ||
      !q.bind(b) || !q.open())
    return false;
  return q.value(0).toInt() > 0;
}

bool TBrowDataSet::Refresh(bool stay) {
  if (!active_) return false;
  const qint64 id = stay ? RowId() : 0;
  const int at = recNo_;
  const QStringList calc = calcNames_;
  for (Window& w : windows_) w = Window{};
  if (keyed()) {
    if (!count({}, count_)) return false;
  } else if (!read()) {
    return false;
  }
  if (count_ == 0) {
    recNo_ = 0;
    return true;
  }
  if (id > 0 && Locate(id)) return true;
  recNo_ = std::min(at, count_ - 1);
  if (!stay) {
    unplaced_ = true;  // the caller puts the cursor
    return true;
  }
  return windowFor(recNo_) != nullptr;
}

qy::SqlQuery* TBrowDataSet::CurrentRowQuery() {
  const Window* w = windowFor(recNo_);
  if (!w) return nullptr;
  if (!w->query->moveTo(w->rowOf(recNo_))) return nullptr;
  return w->query.get();
}
