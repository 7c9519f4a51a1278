#pragma once
// Fixed text fields of the callsign records, named by their place in the
// record: the short strings of the older layouts and the call field of every
// layout. The record object's accessors and the tables' key builders read
// and write them through these helpers.

#include <QString>
#include <cstddef>
#include <cstdint>

#include "refdata/callbook/call_records.h"

namespace qy::callbook {

// A short-string field (capacity 1..255) or, with capacity 0, a field of
// one character. Offset 0 (the deletion mark) stands for "no such field".
struct FixedField {
  std::uint16_t offset = 0;
  std::uint8_t capacity = 0;
  constexpr bool present() const { return offset != 0; }
};

#define QY_FIXED_FIELD(Type, field) \
  (::qy::callbook::FixedField{offsetof(Type, field), decltype(Type::field)::capacity})

// The field's text as stored (untrimmed); empty for an absent field and for
// a character field holding the byte 0.
QString fixedText(const void* record, FixedField field);
// Stores the text cut to the field's capacity; a character field takes the
// first character of a non-empty text and keeps its value for an empty one.
// Nothing for an absent field.
void setFixedText(void* record, FixedField field, const QString& text);

// The call field of a kind's record: 14 characters in the call list, the
// call book and the contest locators, 10 in the others.
FixedField callField(enumCall kind);

// Whether the kind's record is the call list (CallDat) or the call book
// (TCallbuch), the two records with a tagged area.
bool isCallList(enumCall kind);
bool isCallBook(enumCall kind);

}  // namespace qy::callbook
