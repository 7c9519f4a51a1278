// The contest-specific extras: an age, a licence year or date, a club
// member number or code, a yes/no answer, a participant group, a free
// station text, or the VHF station. Their values live in header fields
// that other contests use otherwise (ODX as a number, ODXLoc as a
// six-character text, the RST switch as the yes/no answer); station texts
// live in a text file in the data folder.

#include "contest/notes/station_text_file.h"
#include "contest/notes/station_text_writing.h"
#include "contest/records/contest_kopf.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration/own_call_country.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/text_file_coding.h"
#include "foundation/trace/language.h"
#include "refdata/callbook/call_lookup.h"

namespace {

// The number field of a contest type. line1/line2 are its caption lines.
// The header's ODX shows as itself from shownFrom on, else as noneShown
// (two digits with a leading zero when padded); a field without noneShown
// shows and stores the header's ODXLoc. Stored, the texts of noneStored
// (separated by "|") become -1, any other text its leading number.
struct NumberField {
  int typ;
  const char16_t* line1;
  const char16_t* line2;
  int length;
  const char16_t* noneShown;
  const char16_t* noneStored;
  bool padded;
  // For type 11 the limit is 4: an ODX of 3 shows "99", an ODX of 7 shows "07". The other types
  // have 0 here.
  int shownFrom;
};

// The entry for type 119 ends its noneStored in a separator, so splitting it gives "NM", "0" and
// an empty text: a field left empty is stored as -1 there as well. An entry with nullptr for
// noneShown needs no noneStored, because its text goes to ODXLoc.
constexpr NumberField numberFields[] = {
    {10, u"", u"BUG seit:", 2, u"XX", u"XX", true, 0},
    {11, u"", u"Lebensalter:", 2, u"99", u"99", true, 4},
    {46, u"", u"Lebensalter:", 2, u"99", u"99", true, 0},
    {80, u"", u"Lebensalter:", 2, u"XX", u"XX", true, 0},
    {113, u"", u"Lebensalter:", 2, u"XX", u"XX", true, 0},
    {52, u"", u"RTC-Nr:", 4, u"0", u"0", false, 0},
    {54, u"", u"HSC-Nr:", 8, u"NM", u"0", false, 0},
    {55, u"", u"DIG-Nr:", 4, u"0", u"0", false, 0},
    {102, u"", u"AGCW-Nr:", 4, u"0", u"0", false, 0},
    {119, u"", u"AGCW-Nr:", 4, u"0", u"NM|0|", false, 0},
    {107, u"", u"QCWA-Nr:", 5, u"0", u"0", false, 0},
    {109, u"", u"Teilnehmer-Nr:", 5, u"0", u"0", false, 0},
    {105, u"Naval Club-Kürzel und Nr:", u"(max.6 Zeichen)", 6, nullptr, nullptr, false, 0},
    {112, u"DSW oder Paddel-Nr:", u"(max.6 Zeichen)", 6, nullptr, nullptr, false, 0},
};

// Answers nullptr for a type without a number field; filling and saving both use that to skip the
// field.
const NumberField* numberField(int typ) {
  for (const NumberField& f : numberFields)
    if (f.typ == typ) return &f;
  return nullptr;
}

// The station text of a contest type: the group's caption and the prefix
// of its file.
struct StationTextKind {
  int typ;
  const char16_t* caption;
  const char* prefix;
};

// The prefix and the header's number together select the text file, for reading, writing and the
// path shown. A changed prefix would no longer lead to the texts already written.
constexpr StationTextKind stationTextKinds[] = {
    {20, u"Vorgabetext", "mountainday"},
    {69, u"Schule und Alter", "eurotag"},
    {98, u"Station", "OQRP"},
    {106, u"Station", "mssprint"},
    {118, u"RIG", "mrr"},
};

const StationTextKind* stationTextKind(int typ) {
  for (const StationTextKind& s : stationTextKinds)
    if (s.typ == typ) return &s;
  return nullptr;
}

// Exchange regions of participants from district U in the district contest.
bool districtUDok(const QString& dok) {
  static const QStringList others{
      QStringLiteral("Z16"), QStringLiteral("Z44"), QStringLiteral("Z64"), QStringLiteral("Z76"),
      QStringLiteral("BBT"), QStringLiteral("DB0"), QStringLiteral("DVU"), QStringLiteral("YLU"),
      QStringLiteral("NOTU"), QStringLiteral("AJWU"), QStringLiteral("50U")};
  // The test for the first letter is case-sensitive: "U12" belongs to the district, "u12" does
  // not. The listed regions must match in full.
  return !dok.isEmpty() && (dok.startsWith(u'U') || others.contains(dok));
}

QString tableText(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

void TEingContStdCtrl::InitDatenRecZusatz(TEingContStdCtrlZusatzRec& RZ) {
  // Starting from the empty record keeps every extra hidden that the steps below do not switch on,
  // also when the caller passes a record used before.
  RZ = TEingContStdCtrlZusatzRec{};
  // This is a copy, so a change to it reaches the table object only through setRec.
  TContestKopf kopf = kopfTab().getRecKopf();
  const std::int32_t odx = kopf.ODX;
  const int t = typ();

  if (const NumberField* f = numberField(t)) {
    RZ.GroupZusatz_v = true;
    RZ.label15_s = tableText(f->line1);
    RZ.label16_s = tableText(f->line2);
    RZ.ejahre_zlaenge = f->length;
    // A missing noneShown marks the field as text and must be tested first, since the branches
    // after it treat the value as a number.
    if (!f->noneShown)
      RZ.ejahre_s = qy::shortText(kopf.ODXLoc);
    else if (odx == -1 || odx < f->shownFrom)
      RZ.ejahre_s = tableText(f->noneShown);
    else
      RZ.ejahre_s = f->padded ? oStrings->NullStr(odx, 2) : QString::number(odx);
    // A new log's call is the own one, filled in, not typed: its member
    // number is the one the call list knows for it, as after typing it.
    if (wie == 0) RZ.ejahre_s = memberNumberForCall(qy::shortText(kopf.Call), RZ.ejahre_s);
  }

  if (const StationTextKind* s = stationTextKind(t)) {
    const std::int32_t nummer = kopf.Nummer;
    const QString prefix = QString::fromLatin1(s->prefix);
    RZ.GroupZusatz3_v = true;
    RZ.GroupZusatz3_s = tableText(s->caption);
    RZ.memogroupzusatz3_datei = qy::stationTextFilePath(prefix, nummer);
    // The lines are joined with line breaks for the form; SpeichereKopfZusatz splits them again
    // before writing the file.
    RZ.memogroupzusatz3_s = qy::readStationText(prefix, nummer).join(u'\n');
  }

  switch (t) {
    case 85:
    case 90: {
      // A region from district U sets the answer to yes before the buttons are filled from it. The
      // changed header goes back into the table object, so a later copy taken from there carries
      // the same answer. For other regions the answer already in the header stands.
      if (t == 85 && districtUDok(qy::shortText(kopf.DOK))) {
        kopf.stdeigenbau_ukwrstsnichtsperren.set(true);
        kopfTab().setRec(kopf);
      }
      RZ.GroupFrage_v = true;
      RZ.GroupFrage_s = t == 85 ? QStringLiteral("Distrikt") : QStringLiteral("IPARC");
      RZ.label4_s = t == 85 ? QStringLiteral("Teilnehmer aus Distrikt U?")
                            : QStringLiteral("IPARC-Mitglied ?");
      RZ.eHMja_v = true;
      RZ.eHMnein_v = true;
      RZ.eHMja_c = kopf.stdeigenbau_ukwrstsnichtsperren;
      // The second button is derived from the first, so exactly one of the two is checked.
      RZ.eHMnein_c = !RZ.eHMja_c;
      break;
    }
    case 89:
      RZ.GroupZusatz2_v = true;
      RZ.rZusatz21_s = QStringLiteral("VFDB");
      RZ.rZusatz22_s = QStringLiteral("Gäste");
      RZ.rZusatz23_s = QStringLiteral("SWL");
      RZ.rZusatz23_v = true;
      RZ.label12_v = true;
      RZ.label13_v = true;
      // ODX holds the number of the chosen option, 0 to 2. Any other value, such as -1, leaves all
      // three options unchecked.
      RZ.rZusatz21_c = odx == 0;
      RZ.rZusatz22_c = odx == 1;
      RZ.rZusatz23_c = odx == 2;
      break;
    case 16:
    case 122:
      RZ.GroupZusatz2_v = true;
      RZ.rZusatz21_s = QStringLiteral("Teilnehmer in Schweiz");
      RZ.rZusatz22_s = QStringLiteral("Teilnehmer im Ausland");
      RZ.MitDOK = true;
      RZ.leDOK_s = QStringLiteral("Kanton");
      RZ.rZusatz21_c = odx == 0;
      RZ.rZusatz22_c = odx == 1;
      break;
    case 87:
      RZ.GroupboxDatum_v = true;
      // ODX holds the licence date as a day number here; values below 1 mean no date and show an
      // empty field.
      RZ.eLizDatum_s = odx >= 1 ? oDates->DateToDateString(odx, DefaultDatePicture) : QString();
      break;
    case 21:
      RZ.lhinweiscabrillo_v = true;
      break;
    case 20:
    case 69:
      RZ.crstsnichtsperren_c = true;
      break;
    case 98:
      RZ.checkboxgroupzusatz3_v = true;
      RZ.checkboxgroupzusatz3_2_v = true;
      // The two boxes share ODX: 2 checks the first, 3 the second, and any other value neither.
      RZ.checkboxgroupzusatz3_c = odx == 2;
      RZ.checkboxgroupzusatz3_2_c = odx == 3;
      break;
    case 106:
      RZ.mitRST = true;
      RZ.crstsnichtsperren_c = true;
      break;
    case 118:
      RZ.lgroupzusatz3_v = true;
      RZ.egroupzusatz3_v = true;
      RZ.lgroupzusatz3_s = QStringLiteral("MRR-Nr:");
      RZ.egroupzusatz3_s = qy::shortText(kopf.ODXLoc);
      break;
    case 48:
      RZ.ukw_trx_s = qy::shortText(kopf.TRX);
      RZ.ukw_pwr_s = qy::shortText(kopf.PWR);
      RZ.ukw_ant_s = qy::shortText(kopf.ANT);
      RZ.ukw_hoehegrund_i = kopf.HoeheGrund;
      RZ.ukw_hoehenn_i = kopf.HoeheNN;
      break;
    default:
      break;
  }
}

// Builds on the header in the table object, so fields that the contest's extra does not use keep
// their values. The result is only returned: SpeichereKopfZusatz puts it in the table and stores
// it, while runWithFormShown puts it there for the length of a run.
TContestKopf TEingContStdCtrl::kopfMitZusatz(const TEingContStdCtrlZusatzRec& RZ) {
  TContestKopf kopf = kopfTab().getRecKopf();
  const int t = typ();

  if (const NumberField* f = numberField(t)) {
    if (!f->noneShown)
      qy::setShortText(kopf.ODXLoc, RZ.ejahre_s);
    else if (tableText(f->noneStored).split(u'|').contains(RZ.ejahre_s))
      kopf.ODX = -1;
    else
      kopf.ODX = qy::leadingNumber(RZ.ejahre_s);
  }
  switch (t) {
    case 118:
      qy::setShortText(kopf.ODXLoc, RZ.egroupzusatz3_s);
      break;
    case 85:
    case 90:
      kopf.stdeigenbau_ukwrstsnichtsperren.set(RZ.eHMja_c);
      break;
    case 89:
    case 16:
    case 122:
      // With no option checked, ODX keeps its previous value. The third option counts only for
      // type 89, because the other two types do not show it.
      if (RZ.rZusatz21_c)
        kopf.ODX = 0;
      else if (RZ.rZusatz22_c)
        kopf.ODX = 1;
      else if (RZ.rZusatz23_c && t == 89)
        kopf.ODX = 2;
      break;
    case 87:
      kopf.ODX = oDates->DateStringToDate(RZ.eLizDatum_s, DefaultDatePicture);
      break;
    case 98:
      // The second box takes precedence: with both checked 3 is stored, with only the first 2,
      // with none 0.
      kopf.ODX = RZ.checkboxgroupzusatz3_2_c ? 3 : RZ.checkboxgroupzusatz3_c ? 2 : 0;
      break;
    case 48:
      qy::setShortText(kopf.TRX, RZ.ukw_trx_s);
      qy::setShortText(kopf.PWR, RZ.ukw_pwr_s);
      qy::setShortText(kopf.ANT, RZ.ukw_ant_s);
      kopf.HoeheGrund = std::int16_t(RZ.ukw_hoehegrund_i);
      kopf.HoeheNN = std::int16_t(RZ.ukw_hoehenn_i);
      break;
    default:
      break;
  }
  return kopf;
}

// Puts the header into the table object, stores it, writes the station text and finally reloads
// the rules, so that they follow the new header. The callers run it only after SpeichereKopf has
// succeeded, as it starts from the header that step leaves in the table object. A failure returns
// early, before the reload.
bool TEingContStdCtrl::SpeichereKopfZusatz(const TEingContStdCtrlZusatzRec& RZ) {
  TdbContest& kopfT = kopfTab();
  const TContestKopf kopf = kopfMitZusatz(RZ);
  kopfT.setRec(kopf);
  const std::int32_t nummer = kopf.Nummer;
  // A header without a number of at least 1 is not changed in the table and gets no station text,
  // as the file is chosen by that number. The rules are still reloaded and the answer is true.
  if (nummer < 1) {
    kopfT.Clear();
  } else {
    if (!kopfT.Change(eDBChangeStd)) return false;
    if (const StationTextKind* s = stationTextKind(std::uint8_t(kopf.typ))) {
      const QString prefix = QString::fromLatin1(s->prefix);
      if (!qy::writeStationText(prefix, nummer, qy::textfile::splitLines(RZ.memogroupzusatz3_s))) {
        oMessages->vqFehler(TextDeutschEnglisch(QStringLiteral("Die Angaben zur Station konnten "
                                                               "nicht gespeichert werden: "),
                                                QStringLiteral("The station details could not be "
                                                               "saved: ")) +
                            qy::stationTextFilePath(prefix, nummer));
        return false;
      }
    }
  }
  reloadRules();
  return true;
}

// Looks a number up only for types 55, 102 and 119; any other type gets shown back unchanged.
QString TEingContStdCtrl::memberNumberForCall(const QString& call, const QString& shown) {
  const int t = typ();
  if (t != 55 && t != 102 && t != 119) return shown;
  // The header must hold exactly 0: a stored -1, meaning "none", or a real number keeps what is
  // shown. The field must also read "0", so a number the operator typed is not replaced.
  if (kopfTab().getRecKopf().ODX != 0 || shown.trimmed() != u"0") return shown;
  TdbCall calls(eCallHG);
  QString number;
  if (calls.FindeCall(qy::storedCall(call))) number = t == 55 ? calls.DIG() : calls.AGCW();
  // A call that is not found, one without a number and one marked "NM" all end as "0".
  return number.isEmpty() || number == u"NM" ? QStringLiteral("0") : number;
}
