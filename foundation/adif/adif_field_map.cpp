#include "foundation/adif/adif_field_map.h"

#include <algorithm>

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// Whether an assignment entry is that field's: the field name alone, or
// followed by " (".
bool entryIsField(const QString& entry, const QString& field) {
  if (!entry.startsWith(field, Qt::CaseInsensitive)) return false;
  const QStringView rest = QStringView(entry).mid(field.size());
  return rest.isEmpty() || rest.startsWith(u" (");
}

// What joins a field of the ADIF description to the part it is read for
// in a log field's name.
constexpr QStringView kindJoin = u" für ";

// The tag a field reads where the list has no entry for it: the one of its
// own name, the ADIF description's field of a part's kind entry.
QString ownTag(const QString& field) {
  const qsizetype join = field.indexOf(kindJoin, 0, Qt::CaseInsensitive);
  return join < 0 ? field : field.left(join);
}

// The tag an entry "FIELD (TAG)" assigns; empty for an unassigned field.
QString assignedTag(const QString& entry) {
  const qsizetype open = entry.indexOf(u'(');
  if (open < 0) return {};
  const qsizetype close = entry.indexOf(u')', open);
  return entry.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

}  // namespace

AdifFieldMap::AdifFieldMap(const QStringList* fieldList) : fieldList_(fieldList) {}

const QString& AdifFieldMap::tag(const QString& field) const {
  auto it = tags_.constFind(field);
  if (it != tags_.cend()) return *it;
  QString tag = ownTag(field);
  if (fieldList_) {
    const auto entry =
        std::find_if(fieldList_->begin(), fieldList_->end(), [&](const QString& e) { return entryIsField(e, field); });
    if (entry != fieldList_->end()) tag = assignedTag(*entry).trimmed().toUpper();
  }
  return *tags_.insert(field, tag);
}

const AdifFieldMap::Field& AdifFieldMap::field(const QString& name) const {
  if (const Field* recent = recent_.find(name)) return *recent;
  auto it = fieldsByName_.constFind(name);
  if (it == fieldsByName_.cend()) {
    const QString upper = name.toUpper();
    const Field::Form form = upper == u"QSO_DATE"  ? Field::Form::date
                             : upper == u"TIME_ON" ? Field::Form::time
                                                   : Field::Form::text;
    it = fieldsByName_.insert(name, Field{tag(upper), form});
    // The insert may have moved the answers kept so far.
    recent_.forget();
  }
  recent_.keep(name, &*it);
  return *it;
}

QString adifFieldOfTag(const QString& tag) {
  return tag == u"DARC_DOK" ? u"DOK"_s : tag == u"GRIDSQUARE" ? u"LOC"_s : tag;
}

QString adifKindEntry(const QString& field, const QString& caption) {
  if (caption.isEmpty()) return field;
  if (caption.compare(adifFieldOfTag(field), Qt::CaseInsensitive) == 0) return caption;
  return field + kindJoin.toString() + caption;
}

bool adifReadsForPart(const QString& entry, const QString& field) {
  return entry.startsWith(field, Qt::CaseInsensitive) && QStringView(entry).mid(field.size()).startsWith(kindJoin);
}

QString adifFieldValue(const AdifRecord& record, const AdifFieldMap& fieldMap, const QString& name,
                       const QString& preset) {
  if (name.isEmpty()) return {};
  const AdifFieldMap::Field& field = fieldMap.field(name);
  // An unassigned field reads nothing, not even its default.
  if (field.tag.isEmpty()) return {};
  QString value = record.value(field.tag);
  if (value.isEmpty()) value = adifValueText(preset);
  if (field.form == AdifFieldMap::Field::Form::date) {
    // Eight digits keep their century: the entry takes the date as it
    // stands, without reading the clock for one.
    if (value.size() == 8)
      value = value.mid(6, 2) + u'.' + value.mid(4, 2) + u'.' + value.left(4);
    else if (value.size() == 6)
      value = value.mid(4, 2) + u'.' + value.mid(2, 2) + u'.' + value.left(2);
  } else if (field.form == AdifFieldMap::Field::Form::time && (value.size() == 4 || value.size() == 6)) {
    value = value.left(2) + u':' + value.mid(2, 2);
  }
  return value;
}

}  // namespace qy
