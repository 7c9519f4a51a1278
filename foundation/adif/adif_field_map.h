#pragma once
// The assignment of an ADIF file's tags to the fields of the log they are
// imported into, as the import dialog's list leaves it ("CALL (CALL)",
// "DOK (DARC_DOK)", "LOC" unassigned, "STATE für Kanton (STATE)"), and the
// value a field reads in a record through it.
//
//   const AdifFieldMap fields(&assignment);
//   const QString date = adifFieldValue(record, fields, u"QSO_DATE"_s, {});

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "foundation/adif/adif_file.h"
#include "foundation/text/text_place_memo.h"

namespace qy {

// The assignment list of an import read once: the tag each field reads.
// fieldList: the assignment list (nullptr: none), where a field finds the tag
// it reads; a field not in the list reads the tag of its own name, an
// unassigned one reads nothing. The list must outlive the object.
class AdifFieldMap {
 public:
  explicit AdifFieldMap(const QStringList* fieldList);
  // The tag a field (in capitals) reads; empty: unassigned.
  const QString& tag(const QString& field) const;

  // What a field read by name (in any case) takes from a record: its tag
  // (empty: unassigned) and the form its value is brought into.
  struct Field {
    enum class Form : std::uint8_t { text, date, time };
    QString tag;
    Form form = Form::text;
  };
  // The answer for a name; valid until the next call.
  const Field& field(const QString& name) const;

 private:
  const QStringList* fieldList_;
  // The answers so far: an import reads the same fields in every record.
  mutable QHash<QString, QString> tags_;
  mutable QHash<QString, Field> fieldsByName_;
  // The answers of the names last asked: the import asks by the same
  // literal names record after record, and a hash of the name each time
  // cost more than the read of the value.
  mutable TextPlaceMemo<const Field, 32> recent_;
};

// The log's field a tag is assigned to by its name: DARC_DOK to "DOK",
// GRIDSQUARE to "LOC", any other to the field of its own name.
QString adifFieldOfTag(const QString& tag);
// The log's field through which a field of the ADIF description that gives
// a value of a part's kind (STATE, ITUZ, DARC_DOK) is read for the part of
// that caption: "STATE für Kanton"; the part's own field where the tag is
// assigned to it by its name (DARC_DOK for "DOK"); the field alone for a
// part without a caption. A list without that entry reads the field of
// the ADIF description by its own name.
QString adifKindEntry(const QString& field, const QString& caption);
// Whether a log's field (an entry of the assignment list, without its tag)
// is one that reads field for a part ("STATE für Kanton" reads STATE).
bool adifReadsForPart(const QString& entry, const QString& field);

// The value of field name in a record, read through the assignment: an
// unassigned field reads nothing and ignores the preset; an empty value
// takes preset (as a record's value is read). QSO_DATE comes as dd.mm.yyyy
// (dd.mm.yy from six digits), TIME_ON as hh:mm.
QString adifFieldValue(const AdifRecord& record, const AdifFieldMap& fieldMap, const QString& name,
                       const QString& preset);

}  // namespace qy
