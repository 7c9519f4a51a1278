// The accessors of the project record object that do more than read or
// write one field: web services, label printer and block, evaluation column
// values, the log-entry window per layout mode, the external ADIF log and
// the note text.

#include <QChar>
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "foundation/strings/vqstrings.h"
#include "settings/directories.h"
#include "settings/projects/project_base.h"
#include "settings/setups.h"

namespace {

// ---- Web services ----

// Slot 1..5 of the services 3 to 7 in the webdb arrays; 0 for the others.
int webSlot(enumExternWebdb e) {
  // Enum value 3 becomes slot 1 and 7 becomes slot 5; callers subtract 1 for the array index. The
  // 0 must be tested before that, or the index would be -1.
  return e >= eExternWebDBClubLog && e <= eExternWebDB5 ? int(e) - 2 : 0;
}

// Byte of the service in webdbexportProgrammende (1-based); 0 for none.
int programEndByte(enumExternWebdb e) {
  // Bytes 1 to 5 belong to the slots, so the services with fields of their own follow from 6 on.
  // These positions are part of the stored record and must not be reassigned.
  switch (e) {
    case eExternWebDBEQSL:
      return 6;
    case eExternWebDBLotW:
      return 7;
    case eExternWebDBOnlineLog:
      return 8;
    case eExternWebDBBildertausch:
      return 9;
    default:
      return webSlot(e);
  }
}

// First byte of the service's triple in webdbexportProgrammendeWann
// (1-based); 0 for none.
int programEndWhenByte(enumExternWebdb e) {
  // Slot k starts at 3k - 2: slot 1 has bytes 1 to 3, slot 5 has 13 to 15. The named services
  // continue without a gap at 16, and the last triple is 25 to 27.
  switch (e) {
    case eExternWebDBEQSL:
      return 16;
    case eExternWebDBLotW:
      return 19;
    case eExternWebDBOnlineLog:
      return 22;
    case eExternWebDBBildertausch:
      return 25;
    default:
      return webSlot(e) > 0 ? 3 * webSlot(e) - 2 : 0;
  }
}

// The step through unsigned char matters where char is signed: byte 0xE4 would otherwise be
// extended to U+FFE4 instead of giving U+00E4.
QChar byteChar(char c) { return QChar(char16_t(static_cast<unsigned char>(c))); }
// Keeps the low byte, so characters up to U+00FF come back unchanged through byteChar.
char charByte(QChar c) { return char(c.unicode() & 0xFF); }

// ---- Log-entry window ----

// The fields of one setting in the three layout modes.
struct ModeFields {
  // Byte offsets from the start of TRecProject, not values, so that one pair of functions can
  // serve every setting. They are valid for neuRecProject and no other record.
  std::size_t std, papier, xpress;
};

// Takes the three full field names because their spelling differs between modes
// (LEAnzeigerechts1Std but LEAnzeigeRechts1Papier), so they cannot be pasted together from one
// stem.
#define QY_MODES(Std, Papier, XPress) \
  ModeFields { offsetof(TRecProject, Std), offsetof(TRecProject, Papier), offsetof(TRecProject, XPress) }

const ModeFields kUnten1 = QY_MODES(LEAnzeigeUnten1Std, LEAnzeigeUnten1Papier, LEAnzeigeUnten1XPress);
const ModeFields kUnten2 = QY_MODES(LEAnzeigeUnten2Std, LEAnzeigeUnten2Papier, LEAnzeigeUnten2XPress);
const ModeFields kUnten3 = QY_MODES(LEAnzeigeUnten3Std, LEAnzeigeUnten3Papier, LEAnzeigeUnten3XPress);
const ModeFields kRechts1 =
    QY_MODES(LEAnzeigerechts1Std, LEAnzeigeRechts1Papier, LEAnzeigeRechts1XPress);
const ModeFields kRechts2 =
    QY_MODES(LEAnzeigeRechts2Std, LEAnzeigeRechts2Papier, LEAnzeigeRechts2XPress);
const ModeFields kSplitterVertical =
    QY_MODES(splittervh_untenStd, splittervh_untenPapier, splittervh_untenXPress);
const ModeFields kEntryBelow = QY_MODES(LEEingabeuntenStd, LEEingabeUntenPapier, LEEingabeUntenXPress);
const ModeFields kNarrow = QY_MODES(nLEFensterEngStd, nLEFensterEngPapier, nLEFensterEngXPress);
const ModeFields kExternAuto = QY_MODES(externautoStd, externautoPapier, externautoXPress);
const ModeFields kClusterOpen = QY_MODES(externclusternichtschliessenStd,
                                         externclusternichtschliessenPapier,
                                         externclusternichtschliessenXPress);
#undef QY_MODES

// The splitter arrays of 20 positions each.
const std::size_t kSplitterRechts1 = offsetof(TRecProject, splitterrechts1);
// The arrays with a v in the name are separate storage beside the plain ones; each get/set pair
// generated further down is bound to one offset from this list.
const std::size_t kSplitterRechtsV1 = offsetof(TRecProject, splitterrechtsv1);
const std::size_t kSplitterRechts2 = offsetof(TRecProject, splitterrechts2);
const std::size_t kSplitterRechtsV2 = offsetof(TRecProject, splitterrechtsv2);
const std::size_t kSplitterUnten1 = offsetof(TRecProject, splitterunten1);
const std::size_t kSplitterUnten2 = offsetof(TRecProject, splitterunten2);
const std::size_t kSplitterUnten3 = offsetof(TRecProject, splitterunten3);
const std::size_t kSplitterUntenV1 = offsetof(TRecProject, splitteruntenv1);
const std::size_t kSplitterUntenV2 = offsetof(TRecProject, splitteruntenv2);
const std::size_t kSplitterUntenV3 = offsetof(TRecProject, splitteruntenv3);

// Evaluation lists: the offsets of their column values.
const std::size_t kVorauswahlSpalten = offsetof(TAuswertung, VorauswahlSpalten);
// These offsets count from the start of TAuswertung and go through setColumnValue, whereas the
// splitter offsets above count from TRecProject. Mixing them would address unrelated bytes.
const std::size_t kAuswahlSpalten = offsetof(TAuswertung, AuswahlSpalten);
const std::size_t kEingereichtSpalten = offsetof(TAuswertung, EingereichtSpalten);
const std::size_t kBestaetigtSpalten = offsetof(TAuswertung, BestaetigtSpalten);
const std::size_t kGesperrtSpalten = offsetof(TAuswertung, GesperrtSpalten);

// Copying with memcpy works at odd offsets too, where reading through a cast 16-bit pointer would
// need an aligned address. The bytes are taken in the machine's own order.
std::uint16_t wordAt(const void* rec, std::size_t offset) {
  std::uint16_t w;
  std::memcpy(&w, static_cast<const char*>(rec) + offset, sizeof w);
  return w;
}

// Counterpart of wordAt, without a range check: the callers establish that offset lies inside the
// record.
void putWordAt(void* rec, std::size_t offset, std::uint16_t w) {
  std::memcpy(static_cast<char*>(rec) + offset, &w, sizeof w);
}

}  // namespace

// ---- Web services ----

int TdbProjectBase::webdbletztdatum(enumExternWebdb e) {
  // The web service getters answer a neutral value, here 0, for a kind of record that lacks the
  // field, so callers need not test the kind first.
  if (!isProject()) return 0;
  const TRecProject& r = neuRecProject;
  switch (e) {
    case eExternWebDBEQSL:
      return r.eqslletztdatum_;
    case eExternWebDBLotW:
      return r.lotwletztdatum_;
    case eExternWebDBOnlineLog:
      return r.OnlineLogletztdatum_;
    default:
      // eExternWebDBBildertausch has no slot and no date field, so it ends here with 0.
      return webSlot(e) > 0 ? r.webdbexportletztdatum[webSlot(e) - 1] : 0;
  }
}

void TdbProjectBase::setwebdbletztdatum(enumExternWebdb e, int i) {
  if (!isProject()) return;
  TRecProject& r = neuRecProject;
  switch (e) {
    case eExternWebDBEQSL:
      r.eqslletztdatum_ = i;
      break;
    case eExternWebDBLotW:
      r.lotwletztdatum_ = i;
      break;
    case eExternWebDBOnlineLog:
      r.OnlineLogletztdatum_ = i;
      break;
    default:
      // A service without a slot is ignored silently. As with the other setters, only the edited
      // record changes; storing it is up to the caller.
      if (webSlot(e) > 0) r.webdbexportletztdatum[webSlot(e) - 1] = i;
  }
}

QString TdbProjectBase::webdbexportnicht_(enumExternWebdb e) {
  // An evaluation has its own texts for two services. For the others the answer is empty, and the
  // project's text is not consulted.
  if (Typ == eProjectAuswertung) {
    if (e == eExternWebDBEQSL) return qy::shortText(neuRecAuswertung.seqslnicht);
    if (e == eExternWebDBLotW) return qy::shortText(neuRecAuswertung.slotwnicht);
    return {};
  }
  if (!isProject()) return {};
  const TRecProject& r = neuRecProject;
  switch (e) {
    case eExternWebDBEQSL:
      return qy::shortText(r.seqslnicht_);
    case eExternWebDBLotW:
      return qy::shortText(r.slotwnicht_);
    case eExternWebDBOnlineLog:
      return qy::shortText(r.sOnlineLognicht_);
    default:
      if (webSlot(e) == 0) return {};
      // For a slot service the text is held in two parts, one character and up to three more,
      // joined again here.
      return oStrings->char2str(r.webdbexportnicht1[webSlot(e) - 1]) +
             qy::shortText(r.webdbexportnicht2[webSlot(e) - 1]);
  }
}

void TdbProjectBase::setwebdbexportnicht_(enumExternWebdb e, const QString& s) {
  // Mirrors the getter: in an evaluation a text for any service but these two is dropped.
  if (Typ == eProjectAuswertung) {
    if (e == eExternWebDBEQSL) qy::setShortText(neuRecAuswertung.seqslnicht, s);
    if (e == eExternWebDBLotW) qy::setShortText(neuRecAuswertung.slotwnicht, s);
    return;
  }
  if (!isProject()) return;
  TRecProject& r = neuRecProject;
  switch (e) {
    case eExternWebDBEQSL:
      qy::setShortText(r.seqslnicht_, s);
      break;
    case eExternWebDBLotW:
      qy::setShortText(r.slotwnicht_, s);
      break;
    case eExternWebDBOnlineLog:
      qy::setShortText(r.sOnlineLognicht_, s);
      break;
    default:
      if (webSlot(e) == 0) return;
      r.webdbexportnicht1[webSlot(e) - 1] = oStrings->str2vqansichar(s);
      // Characters two to four go into the second part: of "ABCD" it receives "BCD". Anything
      // after the fourth character is lost.
      qy::setShortText(r.webdbexportnicht2[webSlot(e) - 1], s.mid(1, 3));
  }
}

QString TdbProjectBase::webdbcall(enumExternWebdb e) {
  if (!isProject()) return {};
  const TRecProject& r = neuRecProject;
  switch (e) {
    case eExternWebDBEQSL:
      return qy::shortText(r.eqslcall_);
    case eExternWebDBLotW:
      return qy::shortText(r.lotwcall);
    case eExternWebDBOnlineLog:
      return qy::shortText(r.OnlineLogcall_);
    default: {
      // Without a slot k is -1, which has to be caught before it is used as an index.
      const int k = webSlot(e) - 1;
      if (k < 0) return {};
      return qy::shortText(r.webdbcall_1[k]) + qy::shortText(r.webdbcall_2[k]) +
             qy::shortText(r.webdbcall_3[k]);
    }
  }
}

void TdbProjectBase::setwebdbcall(enumExternWebdb e, const QString& s) {
  if (!isProject()) return;
  TRecProject& r = neuRecProject;
  switch (e) {
    case eExternWebDBEQSL:
      qy::setShortText(r.eqslcall_, s);
      break;
    case eExternWebDBLotW:
      qy::setShortText(r.lotwcall, s);
      break;
    case eExternWebDBOnlineLog:
      qy::setShortText(r.OnlineLogcall_, s);
      break;
    default: {
      const int k = webSlot(e) - 1;
      if (k < 0) return;
      // A slot call is spread over three fields of 8, 2 and 2 characters: "ABCDEFGHIJKL" is stored
      // as "ABCDEFGH", "IJ" and "KL". Characters after the twelfth are cut off. A shorter call
      // leaves the later fields empty, which also clears the rest of a longer old call.
      qy::setShortText(r.webdbcall_1[k], s.left(8));
      qy::setShortText(r.webdbcall_2[k], s.mid(8, 2));
      qy::setShortText(r.webdbcall_3[k], s.mid(10, 2));
    }
  }
}

QString TdbProjectBase::webdbpasswort(enumExternWebdb e) {
  if (!isProject()) return {};
  // The slot services have no field of this sort in the code here; they get an empty text, and the
  // setter ignores them.
  if (e == eExternWebDBEQSL) return qy::shortText(neuRecProject.eqslpasswort_);
  if (e == eExternWebDBLotW) return qy::shortText(neuRecProject.lotwpasswort_);
  if (e == eExternWebDBOnlineLog) return qy::shortText(neuRecProject.OnlineLogpasswort_);
  return {};
}

void TdbProjectBase::setwebdbpasswort(enumExternWebdb e, const QString& s) {
  if (!isProject()) return;
  if (e == eExternWebDBEQSL) qy::setShortText(neuRecProject.eqslpasswort_, s);
  if (e == eExternWebDBLotW) qy::setShortText(neuRecProject.lotwpasswort_, s);
  if (e == eExternWebDBOnlineLog) qy::setShortText(neuRecProject.OnlineLogpasswort_, s);
}

QString TdbProjectBase::webdbspezial(enumExternWebdb e) {
  if (!isProject()) return {};
  // One accessor serves a field whose meaning changes with the service: the nickname for eQSL, the
  // user name for LotW and OnlineLogname for the online log.
  if (e == eExternWebDBEQSL) return qy::shortText(neuRecProject.eqslnickname_);
  if (e == eExternWebDBLotW) return qy::shortText(neuRecProject.lotwusername_);
  if (e == eExternWebDBOnlineLog) return qy::shortText(neuRecProject.OnlineLogname);
  return {};
}

void TdbProjectBase::setwebdbspezial(enumExternWebdb e, const QString& s) {
  if (!isProject()) return;
  if (e == eExternWebDBEQSL) qy::setShortText(neuRecProject.eqslnickname_, s);
  if (e == eExternWebDBLotW) qy::setShortText(neuRecProject.lotwusername_, s);
  if (e == eExternWebDBOnlineLog) qy::setShortText(neuRecProject.OnlineLogname, s);
}

QString TdbProjectBase::webdbqsosince(enumExternWebdb e) {
  // This text exists for LotW alone; any other service reads as empty, and the setter does nothing
  // for it.
  return isProject() && e == eExternWebDBLotW ? qy::shortText(neuRecProject.lotwqsosince_)
                                              : QString();
}

void TdbProjectBase::setwebdbqsosince(enumExternWebdb e, const QString& s) {
  if (isProject() && e == eExternWebDBLotW) qy::setShortText(neuRecProject.lotwqsosince_, s);
}

QChar TdbProjectBase::webdbexportsent(enumExternWebdb e) {
  // An evaluation answers from its own three marks and returns before the project record is looked
  // at. The null QChar stands for "no such field".
  if (Typ == eProjectAuswertung) {
    if (e == eExternWebDBEQSL) return byteChar(neuRecAuswertung.cexporteqslsent);
    if (e == eExternWebDBLotW) return byteChar(neuRecAuswertung.cexportlotwsent);
    if (e == eExternWebDBOnlineLog) return byteChar(neuRecAuswertung.cexportOnlineLogsent);
    return QChar();
  }
  if (!isProject()) return QChar();
  const TRecProject& r = neuRecProject;
  if (e == eExternWebDBEQSL) return byteChar(r.cexporteqslsent_);
  if (e == eExternWebDBLotW) return byteChar(r.cexportlotwsent_);
  if (e == eExternWebDBOnlineLog) return byteChar(r.cexportOnlineLogsent_);
  return webSlot(e) > 0 ? byteChar(r.webdbexportsent[webSlot(e) - 1]) : QChar();
}

void TdbProjectBase::setwebdbexportsent(enumExternWebdb e, QChar c) {
  // The return at the end of this block keeps an evaluation from writing into the project record,
  // also when the service matched none of the three.
  if (Typ == eProjectAuswertung) {
    if (e == eExternWebDBEQSL) neuRecAuswertung.cexporteqslsent = charByte(c);
    if (e == eExternWebDBLotW) neuRecAuswertung.cexportlotwsent = charByte(c);
    if (e == eExternWebDBOnlineLog) neuRecAuswertung.cexportOnlineLogsent = charByte(c);
    return;
  }
  if (!isProject()) return;
  TRecProject& r = neuRecProject;
  if (e == eExternWebDBEQSL) r.cexporteqslsent_ = charByte(c);
  else if (e == eExternWebDBLotW) r.cexportlotwsent_ = charByte(c);
  else if (e == eExternWebDBOnlineLog) r.cexportOnlineLogsent_ = charByte(c);
  else if (webSlot(e) > 0) r.webdbexportsent[webSlot(e) - 1] = charByte(c);
}

namespace {
// Gives getter and setter the same address, so they cannot disagree about which byte belongs to a
// service. The pointer leads into the passed record and must not be kept longer than that.
std::uint8_t* autoUploadByte(TRecProject& r, enumExternWebdb e) {
  if (e == eExternWebDBEQSL) return &r.eqslautoBeiEingabeImport;
  if (e == eExternWebDBLotW) return &r.lotwautoBeiEingabeImport;
  if (e == eExternWebDBOnlineLog) return &r.OnlineLogautoBeiEingabeImport;
  return webSlot(e) > 0 ? &r.webdbexportautoBeiEingabeImport[webSlot(e) - 1] : nullptr;
}
}  // namespace

enumWebdbauto TdbProjectBase::webdbauto(enumExternWebdb e) {
  // A wrong record kind and a service without a byte both become 0 and so read as eWebdbAutoNicht.
  const std::uint8_t* stored = isProject() ? autoUploadByte(neuRecProject, e) : nullptr;
  switch (stored ? *stored : 0) {
    case 1:
    // 255 reads the same as 1. The setter writes 1, so a record that held 255 changes its byte,
    // but not its meaning, when the value is set again.
    case 255:
      return eWebdbAutoEingabeImport;
    case 2:
      return eWebdbAutoEingabe;
    case 3:
      return eWebdbAutoImport;
    default:
      return eWebdbAutoNicht;
  }
}

void TdbProjectBase::setwebdbauto(enumExternWebdb e, enumWebdbauto a) {
  std::uint8_t* stored = isProject() ? autoUploadByte(neuRecProject, e) : nullptr;
  if (!stored) return;
  // The stored codes differ from the order of the cases: 0 none, 1 both, 2 entry, 3 import. They
  // must keep matching the switch in webdbauto.
  switch (a) {
    case eWebdbAutoNicht:
      *stored = 0;
      break;
    case eWebdbAutoEingabe:
      *stored = 2;
      break;
    case eWebdbAutoImport:
      *stored = 3;
      break;
    case eWebdbAutoEingabeImport:
      *stored = 1;
      break;
  }
}

bool TdbProjectBase::webdbprogrammende(enumExternWebdb e, std::uint8_t wo) {
  const int byte = programEndByte(e);
  if (!isProject() || byte == 0 || wo < 1 || wo > 3) return false;
  // wo selects one of three bits: 1 tests value 1, 2 tests 2 and 3 tests 4. A stored 5 is
  // therefore true for 1 and 3 and false for 2.
  return (neuRecProject.webdbexportProgrammende[byte - 1] & (1 << (wo - 1))) != 0;
}

void TdbProjectBase::setwebdbProgrammende(enumExternWebdb e, std::uint8_t wo, bool b) {
  const int byte = programEndByte(e);
  if (!isProject() || byte == 0 || wo < 1 || wo > 3) return;
  std::uint8_t& stored = neuRecProject.webdbexportProgrammende[byte - 1];
  const int bit = 1 << (wo - 1);
  // The test for the bit is needed because it is added, not or-ed: with 2 stored, adding 2 again
  // would give 4 and switch on wo 3 instead of wo 2. The subtraction below has the same need.
  if (b && !(stored & bit)) stored = std::uint8_t(stored + bit);
  if (!b && (stored & bit)) stored = std::uint8_t(stored - bit);
}

std::uint8_t TdbProjectBase::webdbprogrammendeWann(enumExternWebdb e, std::uint8_t wo) {
  const int first = programEndWhenByte(e);
  if (!isProject() || first == 0 || wo < 1 || wo > 3) return 0;
  // Both numbers count from 1, hence the two subtractions. For LotW and wo 2 the index is 19 - 1 +
  // 2 - 1 = 20, the 21st byte.
  return neuRecProject.webdbexportProgrammendeWann[first - 1 + wo - 1];
}

void TdbProjectBase::setwebdbProgrammendeWann(enumExternWebdb e, std::uint8_t wo, int b) {
  const int first = programEndWhenByte(e);
  if (!isProject() || first == 0 || wo < 1 || wo > 3) return;
  // Negative values are stored as 0; of larger ones the low eight bits remain, so the caller
  // should stay within 0 to 255.
  neuRecProject.webdbexportProgrammendeWann[first - 1 + wo - 1] = b < 0 ? 0 : std::uint8_t(b & 0xFF);
}

// ---- Label printer and block ----

QString TdbProjectBase::drucker() {
  // The name is stored in two fields and must be joined in this order, the reverse of the split in
  // setdrucker.
  return isLabel() ? qy::shortText(neuRecLabel.drucker_) + qy::shortText(neuRecLabel.drucker2)
                   : QString();
}

void TdbProjectBase::setdrucker(const QString& s) {
  if (!isLabel()) return;
  // 15 characters go here and up to 14 into the second field, 29 in total; a longer printer name
  // is cut and no longer equals the system's name.
  qy::setShortText(neuRecLabel.drucker_, s.left(15));
  qy::setShortText(neuRecLabel.drucker2, s.mid(15, 14));
}

QByteArray TdbProjectBase::getLBB() {
  // The bytes are copied, so later changes to the record do not show in the result. Other kinds
  // get a zero-filled array of the same size, and callers can count on the length.
  return isLabel() ? QByteArray(reinterpret_cast<const char*>(neuRecLabel.LBB), sizeof(TLabelBlock))
                   : QByteArray(sizeof(TLabelBlock), '\0');
}

void TdbProjectBase::setLBB(const TLabelBlock& LBB) {
  if (isLabel()) std::memcpy(neuRecLabel.LBB, LBB, sizeof(TLabelBlock));
}

void TdbProjectBase::clearLBB() {
  if (isLabel()) std::memset(neuRecLabel.LBB, 0, sizeof(TLabelBlock));
}

// ---- Evaluation column values ----

namespace {
// Stores wert at position index (1..52) of the column values at offset;
// true when it changed something.
bool setColumnValue(TdbProjectBase& o, std::size_t offset, int index, int wert) {
  // The object's kind is checked here once for all five lists, so the public setters below need no
  // test of their own.
  if (o.Typ != eProjectAuswertung || index < 1 || index > 52) return false;
  // Values take two bytes each and index counts from 1: index 3 lies 4 bytes after the start of
  // the list.
  const std::size_t at = offset + std::size_t(index - 1) * 2;
  // The stored word is read back as signed before the comparison. A stored -1 would otherwise
  // compare as 65535 and be reported as a change each time. The result lets the caller skip
  // storing an unchanged record.
  if (std::int16_t(wordAt(&o.neuRecAuswertung, at)) == wert) return false;
  putWordAt(&o.neuRecAuswertung, at, std::uint16_t(wert));
  return true;
}
}  // namespace

bool TdbProjectBase::setVorauswahlSpalte_(int index, int wert) {
  return setColumnValue(*this, kVorauswahlSpalten, index, wert);
}
bool TdbProjectBase::setAuswahlSpalte(int index, int wert) {
  return setColumnValue(*this, kAuswahlSpalten, index, wert);
}
bool TdbProjectBase::setEingereichtSpalte(int index, int wert) {
  return setColumnValue(*this, kEingereichtSpalten, index, wert);
}
bool TdbProjectBase::setBestaetigtSpalte(int index, int wert) {
  return setColumnValue(*this, kBestaetigtSpalten, index, wert);
}
bool TdbProjectBase::setGesperrtSpalte(int index, int wert) {
  return setColumnValue(*this, kGesperrtSpalten, index, wert);
}

// ---- Log-entry window ----

namespace {
// The byte of the setting in the layout mode; null for other kinds and
// modes above the express layout.
unsigned char* modeByte(TdbProjectBase& o, const ModeFields& f, enumLELayoutMode m) {
  // The kind is checked before the address is formed, as the offsets in f fit the project record
  // alone. The pointer allows reading and writing in place.
  if (!o.isProject()) return nullptr;
  auto* rec = reinterpret_cast<unsigned char*>(&o.neuRecProject);
  switch (m) {
    case eLELayoutStd:
      return rec + f.std;
    case eLELayoutPapier:
      return rec + f.papier;
    case eLELayoutXPress:
      return rec + f.xpress;
  }
  return nullptr;
}

enumLEFenster displayArea(TdbProjectBase& o, const ModeFields& f, enumLELayoutMode m) {
  const unsigned char* b = modeByte(o, f, m);
  // A missing byte counts as efNone, the same answer as an unknown code.
  return b ? TdbProjectBase::Byte2LEFenster(*b) : efNone;
}

void setDisplayArea(TdbProjectBase& o, const ModeFields& f, enumLEFenster w, enumLELayoutMode m) {
  // Without a byte for this kind or mode the setting is dropped without notice.
  if (unsigned char* b = modeByte(o, f, m)) *b = TdbProjectBase::LEFenster2byte(w);
}

// Position `code` (1..20) of a splitter array in the standard layout; null
// otherwise.
std::size_t splitterOffset(TdbProjectBase& o, std::size_t array, enumLEFenster fenster,
                           enumLELayoutMode m) {
  // The window's stored code doubles as its position in the splitter arrays, so renumbering
  // LEFenster2byte would attach saved positions to other windows.
  const int code = TdbProjectBase::LEFenster2byte(fenster);
  // The result 0 means "no position" to both callers. That works as long as no splitter array
  // starts at offset 0 of the record.
  if (!o.isProject() || m != eLELayoutStd || code < 1 || code > 20) return 0;
  // Code 4 (efKarte) gives (4 - 1) * 2 = 6 bytes from the start of the array.
  return array + std::size_t(code - 1) * 2;
}

std::uint16_t splitter(TdbProjectBase& o, std::size_t array, enumLEFenster f, enumLELayoutMode m) {
  const std::size_t at = splitterOffset(o, array, f, m);
  return at ? wordAt(&o.neuRecProject, at) : 0;
}

void setSplitter(TdbProjectBase& o, std::size_t array, enumLEFenster f, int wert,
                 enumLELayoutMode m) {
  if (const std::size_t at = splitterOffset(o, array, f, m))
    putWordAt(&o.neuRecProject, at, std::uint16_t(wert));
}
}  // namespace

enumLEFenster TdbProjectBase::LEAnzeigeUnten1(enumLELayoutMode m) { return displayArea(*this, kUnten1, m); }
enumLEFenster TdbProjectBase::LEAnzeigeUnten2(enumLELayoutMode m) { return displayArea(*this, kUnten2, m); }
enumLEFenster TdbProjectBase::LEAnzeigeUnten3(enumLELayoutMode m) { return displayArea(*this, kUnten3, m); }
enumLEFenster TdbProjectBase::LEAnzeigerechts1(enumLELayoutMode m) { return displayArea(*this, kRechts1, m); }
enumLEFenster TdbProjectBase::LEAnzeigerechts2(enumLELayoutMode m) { return displayArea(*this, kRechts2, m); }
void TdbProjectBase::setLEAnzeigeUnten1(enumLEFenster f, enumLELayoutMode m) { setDisplayArea(*this, kUnten1, f, m); }
void TdbProjectBase::setLEAnzeigeUnten2(enumLEFenster f, enumLELayoutMode m) { setDisplayArea(*this, kUnten2, f, m); }
void TdbProjectBase::setLEAnzeigeUnten3(enumLEFenster f, enumLELayoutMode m) { setDisplayArea(*this, kUnten3, f, m); }
void TdbProjectBase::setLEAnzeigerechts1(enumLEFenster f, enumLELayoutMode m) { setDisplayArea(*this, kRechts1, f, m); }
void TdbProjectBase::setLEAnzeigerechts2(enumLEFenster f, enumLELayoutMode m) { setDisplayArea(*this, kRechts2, f, m); }

bool TdbProjectBase::splittervh_unten(enumLELayoutMode m) {
  const unsigned char* b = modeByte(*this, kSplitterVertical, m);
  // Any value other than 0 counts as true, though the setter writes 255. The null test has to come
  // first.
  return b && *b != 0;
}
void TdbProjectBase::setSplittervh_unten(bool v, enumLELayoutMode m) {
  if (unsigned char* b = modeByte(*this, kSplitterVertical, m)) *b = v ? 255 : 0;
}
bool TdbProjectBase::LEEingabeunten(enumLELayoutMode m) {
  const unsigned char* b = modeByte(*this, kEntryBelow, m);
  return b && *b != 0;
}
void TdbProjectBase::setLEEingabeunten(bool v, enumLELayoutMode m) {
  if (unsigned char* b = modeByte(*this, kEntryBelow, m)) *b = v ? 255 : 0;
}

bool TdbProjectBase::LEFenstereng(enumLELayoutMode m) {
  // If the current call equals the configured one, ignoring case, the window is narrow whatever
  // the record says; setLEFenstereng then has no visible effect. An empty setting must not match
  // an empty call, hence the isEmpty test.
  const QString narrowCall = oSetups ? oSetups->LEFensterEngCall.trimmed() : QString();
  if (!narrowCall.isEmpty() &&
      oSetups->GetGlobCall(false, false).compare(narrowCall, Qt::CaseInsensitive) == 0)
    return true;
  // The byte is stored inverted: 0 means narrow. A zeroed record, a record of another kind and an
  // unknown mode therefore all read as narrow.
  const unsigned char* b = modeByte(*this, kNarrow, m);
  return !b || *b == 0;
}
void TdbProjectBase::setLEFenstereng(bool v, enumLELayoutMode m) {
  // Inverted like the getter, so true has to write 0.
  if (unsigned char* b = modeByte(*this, kNarrow, m)) *b = v ? 0 : 255;
}

std::uint8_t TdbProjectBase::externauto(enumLELayoutMode m) {
  const unsigned char* b = modeByte(*this, kExternAuto, m);
  // Returned as stored, without conversion to a truth value; 0 also stands for a missing byte.
  return b ? *b : 0;
}
void TdbProjectBase::setexternauto(std::uint8_t v, enumLELayoutMode m) {
  if (unsigned char* b = modeByte(*this, kExternAuto, m)) *b = v;
}
std::uint8_t TdbProjectBase::externclusternichtschliessen(enumLELayoutMode m) {
  const unsigned char* b = modeByte(*this, kClusterOpen, m);
  return b ? *b : 0;
}
void TdbProjectBase::setexternclusternichtschliessen(std::uint8_t v, enumLELayoutMode m) {
  if (unsigned char* b = modeByte(*this, kClusterOpen, m)) *b = v;
}

enumLELayoutMode TdbProjectBase::aktlbmode() {
  if (!isProject()) return eLELayoutStd;
  // Values 0, 1 and anything unknown mean the standard layout. The setter writes 0 for it, so a
  // stored 1 does not survive being set again.
  switch (neuRecProject.aktlbmode) {
    case 2:
      return eLELayoutPapier;
    case 3:
      return eLELayoutXPress;
    default:
      return eLELayoutStd;
  }
}

void TdbProjectBase::setaktlbmode(enumLELayoutMode b) {
  // A mode above eLELayoutXPress is refused here, because the last branch below would otherwise
  // store it as 3.
  if (!isProject() || b > eLELayoutXPress) return;
  neuRecProject.aktlbmode = b == eLELayoutStd ? 0 : b == eLELayoutPapier ? 2 : 3;
}

enumLEFenster TdbProjectBase::Byte2LEFenster(std::uint8_t b) {
  // The position in the table is the stored code, so entries may not be moved. Codes 0 and 6 both
  // mean no window; 0 is what an untouched zero byte holds, 6 is what LEFenster2byte writes.
  static const enumLEFenster kWindows[12] = {efNone,  efLog,     efStat,       efCluster,
                                             efKarte, efSat,     efNone,       efRunde,
                                             efWeitere, efQuickCheck, efSchnelleingabe,
                                             efWebBrowserHaupt1};
  return b < 12 ? kWindows[b] : efNone;
}

std::uint8_t TdbProjectBase::LEFenster2byte(enumLEFenster f) {
  switch (f) {
    case efLog:
      return 1;
    case efStat:
      return 2;
    case efCluster:
      return 3;
    case efKarte:
      return 4;
    case efSat:
      return 5;
    case efNone:
      // An explicit "no window" has a code of its own, which also gives it position 6 in the
      // splitter arrays.
      return 6;
    case efRunde:
      return 7;
    case efWeitere:
      return 8;
    case efQuickCheck:
      return 9;
    case efSchnelleingabe:
      return 10;
    case efWebBrowserHaupt1:
      return 11;
    case efWebBrowserHaupt2:
      return 13;
    case efEingabe:
      // The entry area has no code; the resulting 0 makes splitterOffset report no position for
      // it.
      break;
  }
  return 0;
}

// Generates a getter and a setter bound to the same array, so a pair cannot read one array and
// write another. Both work in the standard layout only, through splitterOffset.
#define QY_SPLITTER(get, set, array)                                                      \
  std::uint16_t TdbProjectBase::get(enumLEFenster f, enumLELayoutMode m) {                \
    return splitter(*this, array, f, m);                                                  \
  }                                                                                       \
  void TdbProjectBase::set(enumLEFenster f, int wert, enumLELayoutMode m) {               \
    setSplitter(*this, array, f, wert, m);                                                \
  }
QY_SPLITTER(getSplitterrechts1, setsplitterrechts1, kSplitterRechts1)
QY_SPLITTER(getSplitterrechtsv1, setsplitterrechtsv1, kSplitterRechtsV1)
QY_SPLITTER(getSplitterrechts2, setsplitterrechts2, kSplitterRechts2)
QY_SPLITTER(getSplitterrechtsv2, setsplitterrechtsv2, kSplitterRechtsV2)
QY_SPLITTER(getsplitterunten1, setsplitterunten1, kSplitterUnten1)
QY_SPLITTER(getsplitterunten2, setsplitterunten2, kSplitterUnten2)
QY_SPLITTER(getsplitterunten3, setsplitterunten3, kSplitterUnten3)
QY_SPLITTER(getsplitteruntenv1, setsplitteruntenv1, kSplitterUntenV1)
QY_SPLITTER(getsplitteruntenv2, setsplitteruntenv2, kSplitterUntenV2)
QY_SPLITTER(getsplitteruntenv3, setsplitteruntenv3, kSplitterUntenV3)
#undef QY_SPLITTER

std::uint16_t TdbProjectBase::getsplitterobenunten_(enumLELayoutMode m) {
  if (!isProject() || m != eLELayoutStd) return 0;
  const std::uint16_t stored = neuRecProject.splitterobenunten;
  // 0 stays 0 and means that nothing is set; other values are brought into 60 to 200 when read. A
  // stored 45 gives 60, a stored 350 gives 200.
  if (stored >= 1 && stored < 60) return 60;
  return stored > 200 ? 200 : stored;
}

void TdbProjectBase::setsplitterobenunten_(int wert, enumLELayoutMode m) {
  // Stored as passed, without limits, since the range is applied in the getter.
  if (isProject() && m == eLELayoutStd) neuRecProject.splitterobenunten = std::uint16_t(wert);
}

int TdbProjectBase::LEScaleI() {
  if (!isProject()) return 0;
  // An unset 0 reads as 100 in a project, whereas another kind of record answers 0.
  return neuRecProject.LEScaleI == 0 ? 100 : neuRecProject.LEScaleI;
}

void TdbProjectBase::setLEScaleI(int i) {
  if (isProject()) neuRecProject.LEScaleI = std::int16_t(i);
}

// ---- External ADIF log ----

QString TdbProjectBase::ExternADIFStationCall(std::uint8_t Nr) {
  if (!isProject()) return {};
  QString call;
  switch (Nr) {
    case 1:
      call = qy::shortText(neuRecProject.ExternADIFStationCall1);
      break;
    case 2:
      call = qy::shortText(neuRecProject.ExternADIFStationCall2);
      break;
    case 3:
      call = qy::shortText(neuRecProject.ExternADIFStationCall3);
      break;
    case 4:
    case 5:
    case 6:
      // Calls 4 to 6 are not in the record but are looked up in oVerzeichnisse, under a key of
      // prefix, Nr and project number: Nr 5 of project 12 gives "EXASC512". Without oVerzeichnisse
      // the call stays empty.
      if (oVerzeichnisse)
        oVerzeichnisse->FindePrim(QStringLiteral("EXASC") + QString::number(Nr) +
                                      QString::number(neuRecProject.autore),
                                  QString(), call);
      break;
    default:
      break;
  }
  // An empty call falls back to the first one, and so does an unknown Nr. A caller cannot tell
  // from the result whether the requested call was set.
  return call.isEmpty() ? qy::shortText(neuRecProject.ExternADIFStationCall1) : call;
}

void TdbProjectBase::setExternADIFStationCall(std::uint8_t Nr, const QString& s) {
  if (!isProject()) return;
  // Writes the three calls held in the record; other numbers are ignored.
  if (Nr == 1) qy::setShortText(neuRecProject.ExternADIFStationCall1, s);
  if (Nr == 2) qy::setShortText(neuRecProject.ExternADIFStationCall2, s);
  if (Nr == 3) qy::setShortText(neuRecProject.ExternADIFStationCall3, s);
}

// ---- Note text ----

QString TdbProjectBase::SNotiz() {
  if (!isNote()) return {};
  // The length comes from the stored record and is limited to the block, so a negative or
  // oversized value cannot lead the loop outside LBB.
  const int length = std::clamp<std::int32_t>(neuRecNotiz.Laenge, 0, qy::project::kLabelBlockBytes);
  // The characters are undefined until the loop has written each one, so the loop must cover
  // exactly the length given here.
  QString text(length, Qt::Uninitialized);
  for (int i = 0; i < length; ++i) text[i] = QChar(char16_t(neuRecNotiz.LBB[i]));
  return text;
}

void TdbProjectBase::setSNotiz(const QString& s) {
  if (!isNote()) return;
  // Text beyond the block size is cut off. Bytes behind a shorter new text keep their old content;
  // they do not show because Laenge limits the reading.
  const int length = int(std::min<qsizetype>(s.size(), qy::project::kLabelBlockBytes));
  neuRecNotiz.Laenge = length;
  // One byte is kept per character, the counterpart of the widening in SNotiz, so text up to
  // U+00FF returns unchanged.
  for (int i = 0; i < length; ++i) neuRecNotiz.LBB[i] = static_cast<unsigned char>(s[i].unicode() & 0xFF);
}
