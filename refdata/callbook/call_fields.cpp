/*
 * Reads and writes text fields inside raw callsign records by offset and capacity, and tells which
 * layout a kind uses. The caller must pass a record of the type the field was taken from, since
 * nothing here can check it.
 */
#include "refdata/callbook/call_fields.h"

#include <cstddef>

#include "foundation/records/record_types.h"
#include "foundation/text/cp1252.h"

namespace qy::callbook {

// callField answers offset 4 for every kind, so a layout that moves its call field must stop the
// build.
static_assert(offsetof(CallDat, CALL) == 4 && offsetof(TCallbuch, cbCALL) == 4 &&
              offsetof(TContCallLoc, Call) == 4 && offsetof(TCallNotiz, cnCall) == 4 &&
              offsetof(TCallBuchY2000, cbCall) == 4 && offsetof(CallQy2Dat, CALL) == 4);

QString fixedText(const void* record, FixedField field) {
  if (!field.present()) return {};
  const auto* p = static_cast<const unsigned char*>(record) + field.offset;
  // Capacity 0 means a single byte without a length in front, decoded as one cp1252 character.
  if (field.capacity == 0) return p[0] == 0 ? QString() : QString(cp1252::decodeChar(p[0]));
  return shortTextAt(p, field.capacity);
}

void setFixedText(void* record, FixedField field, const QString& text) {
  if (!field.present()) return;
  auto* p = static_cast<unsigned char*>(record) + field.offset;
  if (field.capacity == 0) {
    if (!text.isEmpty()) p[0] = static_cast<unsigned char>(cp1252::encodeChar(text.front()));
    return;
  }
  setShortTextAt(p, field.capacity, text);
}

FixedField callField(enumCall kind) {
  switch (kind) {
    case eCallCBNotiz:
    case eCallCBQy2:
    case eCallHGQy2:
      return FixedField{4, 10};
    default:
      return FixedField{4, 14};
  }
}

bool isCallList(enumCall kind) { return kind == eCallHG || kind == eCallHG2 || kind == eCallHGUpd; }

bool isCallBook(enumCall kind) { return kind == eCallCB || kind == eCallCB2; }

}  // namespace qy::callbook
