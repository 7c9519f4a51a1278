#pragma once
// What a data-aware grid shows: the records of a data set, its current
// record and the texts of its fields. The program's data sets implement it;
// a grid holds it without owning it, reads it while it paints, moves the
// current record when the operator picks a row, and is told by the data
// set's owner when the rows changed (the grid's DataChanged).

#include <QString>

namespace qy {

class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual int RecordCount() const = 0;
  // The current record, from 0; -1 without records.
  virtual int RecNo() const = 0;
  // May throw when the data set cannot move there.
  virtual void SetRecNo(int recNo) = 0;
  virtual int FieldCount() const = 0;
  virtual QString FieldName(int field) const = 0;
  // The display text of a field of a record.
  virtual QString Text(int recNo, int field) const = 0;
};

}  // namespace qy
