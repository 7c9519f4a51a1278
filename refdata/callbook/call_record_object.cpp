/*
 * Lets one set of accessors work on nine table kinds with six record layouts. The kind picks a
 * pair of buffers, one as read and one edited, and reloading, clearing and storing treat that pair
 * as plain bytes. A field getter or setter looks up its place by the field's ordinal and then goes
 * to the tagged area or a fixed field of the edited copy. Edits reach the table only when Change
 * or Add hands both buffers to the base class.
 */
#include "refdata/callbook/call_record_object.h"

#include <array>
#include <cstring>

#include "foundation/strings/vqstrings.h"
#include "refdata/callbook/call_fields.h"
#include "refdata/callbook/call_tables.h"

namespace {

using qy::callbook::FixedField;
namespace List = CallFeldTags::CallList;
namespace Book = CallFeldTags::CallBook;
using Y2000 = TCallBuchY2000;
using Qy2 = CallQy2Dat;

// Where a field lives in each layout: its tag in the call list and in the
// call book (0: none), its fixed field in the two older layouts.
struct FieldPlaces {
  // Both tag sets number their fields from 1, which leaves 0 free to mean none.
  std::uint8_t list = 0;
  std::uint8_t book = 0;
  FixedField y2000{};
  FixedField qy2{};
};

// In the order of TdbCallBase::Feld.
const std::array<FieldPlaces, 45> kFieldPlaces{{
    {List::Loc, Book::Loc, QY_FIXED_FIELD(Y2000, cbLOC), {}},
    {List::DIG, Book::DIG, QY_FIXED_FIELD(Y2000, cbDIG), QY_FIXED_FIELD(Qy2, DIGNr)},
    {List::AGCW, Book::AGCW, QY_FIXED_FIELD(Y2000, cbAGCW), QY_FIXED_FIELD(Qy2, AGCWNr)},
    {List::ExCall, Book::ExCall, QY_FIXED_FIELD(Y2000, cbExCALL), QY_FIXED_FIELD(Qy2, EXCALL)},
    {List::Kennung, 0, {}, FixedField{offsetof(Qy2, Kennung), 0}},
    {List::Name, Book::Name, QY_FIXED_FIELD(Y2000, cbName), QY_FIXED_FIELD(Qy2, Name)},
    {List::MF, Book::MF, QY_FIXED_FIELD(Y2000, cbMFno), QY_FIXED_FIELD(Qy2, MFNr)},
    {List::DOK, Book::DOK, QY_FIXED_FIELD(Y2000, cbDOK8), QY_FIXED_FIELD(Qy2, DOK)},
    {List::ExCall2, 0, {}, {}},
    {List::ExCall3, 0, {}, {}},
    {List::GebDatum, Book::GebDatum, {}, {}},
    {List::EMailwww, Book::EMailwww, {}, {}},
    {List::Mitglied, Book::Mitglied, {}, {}},
    {List::GebJahr, Book::GebJahr, {}, {}},
    {List::M1, Book::M1, QY_FIXED_FIELD(Y2000, cbM1), {}},
    {List::M2, Book::M2, QY_FIXED_FIELD(Y2000, cbM2), {}},
    {List::M3, Book::M3, QY_FIXED_FIELD(Y2000, cbM3), {}},
    {List::M4, Book::M4, QY_FIXED_FIELD(Y2000, cbM4), {}},
    {List::M5, Book::M5, QY_FIXED_FIELD(Y2000, cbM5), {}},
    {List::M6, Book::M6, QY_FIXED_FIELD(Y2000, cbM6), {}},
    {List::M7, Book::M7, {}, {}},
    {List::M8, Book::M8, {}, {}},
    {List::M9, Book::M9, {}, {}},
    {List::M10, Book::M10, {}, {}},
    {List::LDK, Book::LDK, {}, {}},
    {List::QTH, Book::QTH, QY_FIXED_FIELD(Y2000, cbQTH), {}},
    {0, Book::QSLvia, QY_FIXED_FIELD(Y2000, _cbQSL_via), {}},
    {0, Book::CallBem, QY_FIXED_FIELD(Y2000, cbCallBem), {}},
    {0, Book::Op1, {}, {}},
    {0, Book::Op2, {}, {}},
    {0, Book::Op3, {}, {}},
    {0, Book::Op4, {}, {}},
    {0, Book::Op5, {}, {}},
    {0, Book::Op6, {}, {}},
    {0, Book::Op7, {}, {}},
    {0, Book::Op8, {}, {}},
    {0, Book::Op9, {}, {}},
    {0, Book::Op10, {}, {}},
    {0, Book::USStaat, {}, {}},
    {0, Book::USCounty, {}, {}},
    {0, Book::IOTA, {}, {}},
    {0, Book::ITU, {}, {}},
    {0, Book::CQ, {}, {}},
    {0, Book::DatenDatum, {}, {}},
    {0, Book::EMail, {}, {}},
}};

// The locator is the only field of this layout that feld and setFeld serve, so it stands outside
// the table and both test for it by name.
constexpr FixedField kContLocLoc = QY_FIXED_FIELD(TContCallLoc, Loc);

// A note is at most this long; the byte after it (cnAdresse) takes the end
// mark of a note that fills it.
constexpr int kNoteChars = int(sizeof(TCallNotiz::cnNote));
constexpr unsigned char kNoteEnd = 26;

bool isBirthdayPlaceholder(const QString& s) {
  return s == u"01.01.1600" || s == u"00.01.1600" || s == u"2000";
}

}  // namespace

TdbCallBase::TdbCallBase(enumCall Typ_, enumTreiberTyp TreiberTyp_)
    : TdbBase(TreiberTyp_), Typ(Typ_) {
  // The buffers have no initialisers in the class. Zero bytes make an empty record: deletion mark
  // 0 and, in the tagged layouts, used length 0.
  zeroRecord(iRecCBQy2);
  zeroRecord(neuRecCBQy2);
  zeroRecord(iRecCB);
  zeroRecord(neuRecCB);
  zeroRecord(iRecCBNotiz);
  zeroRecord(neuRecCBNotiz);
  zeroRecord(iRecHGQy2);
  zeroRecord(neuRecHGQy2);
  zeroRecord(iRecContLoc);
  zeroRecord(neuRecContLoc);
  zeroRecord(iRecHG);
  zeroRecord(neuRecHG);
  // During construction the virtual getDB resolves to this class's version, even for a derived
  // object. When a pair is already there, mitopendb stays false and the destructor leaves the
  // table open.
  if (!getDB() && oDatCall) mitopendb = oDatCall->Open(enumsetCall{Typ}, TreiberLocal, TreiberTyp);
}

TdbCallBase::~TdbCallBase() {
  // oDatCall is tested again because the global object may be gone before this one. The arguments
  // repeat those of Open, so the same table is closed.
  if (mitopendb && oDatCall) oDatCall->Close(enumsetCall{Typ}, false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbCallBase::getDB() {
  return oDatCall ? oDatCall->GetDB(Typ, TreiberTyp, TreiberLocal.get()) : nullptr;
}

// Kinds that share a layout share a pair. The grouping has to agree with the kind tests in feld
// and setFeld, or fields would be set in one buffer and another one stored.
TdbBase::RecordCopies TdbCallBase::buffers() {
  switch (Typ) {
    case eCallHG:
    case eCallHG2:
    case eCallHGUpd:
      return {&iRecHG, &neuRecHG, sizeof iRecHG};
    case eCallCB:
    case eCallCB2:
      return {&iRecCB, &neuRecCB, sizeof iRecCB};
    case eCallCBNotiz:
      return {&iRecCBNotiz, &neuRecCBNotiz, sizeof iRecCBNotiz};
    case eCallCBQy2:
      return {&iRecCBQy2, &neuRecCBQy2, sizeof iRecCBQy2};
    case eCallHGQy2:
      return {&iRecHGQy2, &neuRecHGQy2, sizeof iRecHGQy2};
    case eCallContLoc:
      return {&iRecContLoc, &neuRecContLoc, sizeof iRecContLoc};
  }
  // Reached only for a value outside the enumeration; callers take the null read pointer as the
  // sign to do nothing.
  return {};
}

// The cast only allows the call of buffers, which changes nothing; the result is const again.
const void* TdbCallBase::edited() const { return const_cast<TdbCallBase*>(this)->buffers().edit; }

void TdbCallBase::reload_(bool updateNeuRec, bool, bool erzwingen) {
  const RecordCopies b = buffers();
  if (b.read) reloadRecord(b.read, b.edit, b.size, updateNeuRec, true, erzwingen);
}

// Takes the call from the record as read, so SetCall on the edited copy does not alter the key
// until the record is stored or reloaded.
QString TdbCallBase::getHauptKeyStr() {
  const QString call = qy::callbook::fixedText(buffers().read, qy::callbook::callField(Typ));
  // The width 10 also holds for the call list and the call book, although their call field takes
  // 14 characters: for ISAM a call of 12 characters gives a key of its first 10.
  return oStrings->PadCut(call, Typ == eCallContLoc ? 14 : 10, TreiberTyp == eTreiberIsam);
}

// The call sign is not checked here; TdbCall's override refuses a record without one.
bool TdbCallBase::Change(enumDBChangeTyp Fast) {
  const RecordCopies b = buffers();
  return b.read && changeRecord(b.edit, b.read, b.size, Fast);
}

bool TdbCallBase::Add(enumDBAddTyp Fast) {
  const RecordCopies b = buffers();
  return b.read && addRecord(b.edit, b.read, b.size, Fast);
}

void TdbCallBase::Clear() {
  const RecordCopies b = buffers();
  if (!b.read) return;
  ClearPrim();
  // Both copies are wiped, so no field of the previous record can slip into one that is added
  // next.
  std::memset(b.read, 0, b.size);
  std::memset(b.edit, 0, b.size);
}

QString TdbCallBase::Call() const {
  return qy::callbook::fixedText(edited(), qy::callbook::callField(Typ));
}

void TdbCallBase::SetCall(const QString& s) {
  if (void* rec = buffers().edit)
    qy::callbook::setFixedText(rec, qy::callbook::callField(Typ), oStrings->AnsiUpperCase(s));
}

QString TdbCallBase::Notiz() const {
  if (Typ != eCallCBNotiz) return {};
  // The note may run on into cnAdresse when it fills cnNote.
  const auto* bytes = neuRecCBNotiz.cnNote;
  QString s;
  // The loop runs one step past cnNote: index 282 reads cnAdresse, where a full note has its end
  // mark. A zero byte ends the text too, so a cleared record gives an empty note.
  for (int i = 0; i <= kNoteChars; ++i) {
    const unsigned char b = i < kNoteChars ? bytes[i] : neuRecCBNotiz.cnAdresse;
    if (b == 0 || b == kNoteEnd) break;
    s += QChar(char16_t(b));
  }
  return s;
}

void TdbCallBase::SetNotiz(const QString& s) {
  if (Typ != eCallCBNotiz) return;
  const QString note = s.left(kNoteChars);
  // Only the low byte survives: the euro sign, U+20AC, is kept as AC and read back as U+00AC.
  for (int i = 0; i < note.size(); ++i)
    neuRecCBNotiz.cnNote[i] = static_cast<unsigned char>(note[i].unicode() & 0xFF);
  // A note of 5 characters fills bytes 0 to 4 and puts the mark into byte 5. The bytes behind it
  // may still hold an older, longer note, which the mark hides.
  if (note.size() < kNoteChars)
    neuRecCBNotiz.cnNote[note.size()] = kNoteEnd;
  else
    neuRecCBNotiz.cnAdresse = kNoteEnd;
}

QString TdbCallBase::feld(Feld f) const {
  // Table and enumeration are matched by position alone. This checks the count, 44 + 1 = 45, but
  // not the order, and it relies on EMail staying the last enumerator.
  static_assert(kFieldPlaces.size() == std::size_t(Feld::EMail) + 1);
  const FieldPlaces& info = kFieldPlaces[std::size_t(f)];
  QString s;
  // The two tag sets differ, so each must go with its own record: Name is 5 in the call list,
  // while 5 in the call book is MF.
  if (qy::callbook::isCallList(Typ)) {
    if (info.list != 0) s = getCallFeld(info.list, neuRecHG);
  } else if (qy::callbook::isCallBook(Typ)) {
    if (info.book != 0) s = getCallbuchFeld(info.book, neuRecCB);
  } else if (Typ == eCallCBQy2) {
    s = qy::callbook::fixedText(&neuRecCBQy2, info.y2000);
  } else if (Typ == eCallHGQy2) {
    s = qy::callbook::fixedText(&neuRecHGQy2, info.qy2);
  } else if (Typ == eCallContLoc && f == Feld::Loc) {
    s = qy::callbook::fixedText(&neuRecContLoc, kContLocLoc);
  }
  // Filters the answer only; the placeholder stays in the record and is stored again with it.
  if (f == Feld::GebDatum && isBirthdayPlaceholder(s)) s.clear();
  return s;
}

// Follows the same branches as feld. The answer of the tagged setters is not passed on: a text
// that does not fit leaves the old value, which a caller can see only by reading the field back.
void TdbCallBase::setFeld(Feld f, const QString& s) {
  const FieldPlaces& info = kFieldPlaces[std::size_t(f)];
  if (qy::callbook::isCallList(Typ)) {
    if (info.list != 0) setCallFeld(info.list, s, neuRecHG);
  } else if (qy::callbook::isCallBook(Typ)) {
    if (info.book != 0) setCallbuchFeld(info.book, s, neuRecCB);
  } else if (Typ == eCallCBQy2) {
    qy::callbook::setFixedText(&neuRecCBQy2, info.y2000, s);
  } else if (Typ == eCallHGQy2) {
    qy::callbook::setFixedText(&neuRecHGQy2, info.qy2, s);
  } else if (Typ == eCallContLoc && f == Feld::Loc) {
    qy::callbook::setFixedText(&neuRecContLoc, kContLocLoc, s);
  }
}
