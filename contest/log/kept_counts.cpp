#include "contest/log/kept_counts.h"

#include <QDataStream>
#include <QIODevice>

namespace qy {

namespace {

// The counts as they stand beside the log: the form's number, the log's
// write count and contacts they were counted at, then every figure in a
// fixed order, each a number of its own width; in the second form the
// value lists of a band (and mode) follow, where they stood for the log as
// it was committed. Earlier forms, without what they were counted at, are
// not taken.
constexpr qint32 countsForm = 3;
constexpr qint32 countsWithListsForm = 4;

template <class Each>
void everyFigure(LogCounts& c, Each&& each) {
  for (int i = 1; i <= 255; ++i) {
    each(c.points[i]);
    each(c.qso[i]);
    each(c.multipliers[i]);
  }
  for (int i = 1; i <= 100; ++i) {
    LogCounts::BandCounts& b = c.bandCounts[i];
    each(c.bandMulti[i]);
    each(b.qso);
    each(b.m1);
    each(b.m2);
    each(b.m3);
  }
}

QByteArray countsBytes(LogCounts c, qint64 writes, const ValueLists* lists) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << (lists ? countsWithListsForm : countsForm) << writes << c.contacts << quint16(c.lastBand.unicode());
  everyFigure(c, [&](auto& figure) { out << figure; });
  if (lists) {
    out << quint16(lists->band.unicode()) << lists->mode << quint32(lists->entries.size());
    for (const auto& [entry, value] : lists->entries) out << qint32(entry) << value;
  }
  return bytes;
}

// False, c and lists unchanged, for bytes of another form or length, or
// counted at another write count; lists empty where the bytes hold none.
bool countsFromBytes(const QByteArray& bytes, qint64 writes, LogCounts& c, std::optional<ValueLists>& lists) {
  QDataStream in(bytes);
  qint32 form = 0;
  qint64 countedAt = 0;
  quint16 lastBand = 0;
  LogCounts read;
  in >> form >> countedAt >> read.contacts >> lastBand;
  if ((form != countsForm && form != countsWithListsForm) || countedAt != writes) return false;
  read.lastBand = QChar(char16_t(lastBand));
  everyFigure(read, [&](auto& figure) { in >> figure; });
  std::optional<ValueLists> readLists;
  if (form == countsWithListsForm) {
    ValueLists& l = readLists.emplace();
    quint16 band = 0;
    quint32 n = 0;
    in >> band >> l.mode >> n;
    l.band = QChar(char16_t(band));
    for (quint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
      qint32 entry = 0;
      QString value;
      in >> entry >> value;
      if (!TMultiesArray::holds(entry)) return false;
      l.entries.emplace_back(entry, value);
    }
  }
  if (in.status() != QDataStream::Ok || !in.atEnd()) return false;
  c = read;
  lists = std::move(readLists);
  return true;
}

}  // namespace

KeptCounts::KeptCounts(TdbContest& log) : stored_(log) {}

bool KeptCounts::take(const QString& rules, std::int32_t contacts, qint64 writes, quint64 stamp) {
  const std::optional<QByteArray> stored = stored_.read(rules);
  LogCounts taken;
  std::optional<ValueLists> lists;
  if (!stored || !countsFromBytes(*stored, writes, taken, lists) || taken.contacts != contacts) return false;
  counts_ = taken;
  madeAt(stamp);
  // Lists left with the counts stand for the log as the counts do.
  if (lists) keepLists(std::move(*lists), stamp);
  return true;
}

void KeptCounts::leave(const QString& rules, qint64 writes, bool withLists) {
  static_cast<void>(stored_.write(rules, countsBytes(counts_, writes, withLists && lists_ ? &*lists_ : nullptr)));
}

const ValueLists* KeptCounts::listsAt(quint64 stamp) const {
  return lists_ && listsAt_ == stamp ? &*lists_ : nullptr;
}

void KeptCounts::keepLists(ValueLists lists, quint64 stamp) {
  lists_ = std::move(lists);
  listsAt_ = stamp;
}

void KeptCounts::committed(quint64 left, bool listsStood) {
  madeAt(left);
  if (listsStood) listsAt_ = left;
}

}  // namespace qy
