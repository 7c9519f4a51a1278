// The entry fields and the contact record: the fields into the edited
// record of the log's QSO table (calls and reports normalised, the
// exchange parts stored by their kind) and back, and the handlers that keep
// name, QTH, mode, reports and locator consistent while the operator types.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>

#include "contest/records/exchange_numbers.h"
#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/stored_call.h"
#include "foundation/strings/stored_report.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

namespace {

constexpr std::array sentEdits{Control::eRSTs1, Control::eRSTs2, Control::eRSTs3, Control::eRSTs4};
constexpr std::array receivedEdits{Control::eRSTr1, Control::eRSTr2, Control::eRSTr3, Control::eRSTr4};

QString cut(const QString& s, int n) { return s.left(std::max(0, n)); }

// The normalised call: in its stored form (a zero as the digit, as the
// organiser's checker reads it, however it was typed), "-" and a single
// blank become "/", further blanks go, a "#" at the end stands for "/p".
QString normalisedCall(QString call) {
  call = qy::storedCall(call.trimmed());
  call.replace(u'-', u'/');
  for (qsizetype p = call.indexOf(u' '); p >= 0; p = call.indexOf(u' ')) {
    if (call.contains(u'/'))
      call.remove(p, 1);
    else
      call[p] = u'/';
  }
  const qsizetype hashAt = call.indexOf(u'#');
  if (hashAt >= 0 && hashAt == call.size() - 1) call.replace(hashAt, 1, u"/p"_s);
  return call.trimmed();
}

// The last conversion of one kind between a text and a value: the entry
// reads and shows the same date and time several times for each contact,
// and contact after contact of an import keeps them. The conversions are
// pure functions of their input.
template <typename From, typename To>
class LastConversion {
 public:
  template <typename F>
  const To& operator()(const From& from, F convert) {
    if (!from_ || *from_ != from) {
      to_ = convert(from);
      from_ = from;
    }
    return to_;
  }

 private:
  std::optional<From> from_;
  To to_{};
};

std::int32_t dateFromText(const QString& text) {
  static thread_local LastConversion<QString, std::int32_t> last;
  return last(text, [](const QString& t) { return oDates->DateStringToDate(t, DefaultDatePicture); });
}

std::int32_t timeFromText(const QString& text) {
  static thread_local LastConversion<QString, std::int32_t> last;
  return last(text, [](const QString& t) { return oDates->TimeStringToTime(t, DefaultTimePicture); });
}

QString dateAsText(std::int32_t date) {
  static thread_local LastConversion<std::int32_t, QString> last;
  return last(date, [](std::int32_t d) { return oDates->DateToDateString(d, DefaultDatePicture); });
}

// The time as hh:mm (hoursAndMinutes) or in the full picture.
QString timeAsText(std::int32_t timeOfDay, bool hoursAndMinutes) {
  static thread_local LastConversion<std::int32_t, QString> lastShort;
  static thread_local LastConversion<std::int32_t, QString> lastFull;
  if (hoursAndMinutes)
    return lastShort(timeOfDay, [](std::int32_t z) { return oDates->TimeToTimeString(z, u"hh:mm"_s); });
  return lastFull(timeOfDay, [](std::int32_t z) { return oDates->TimeToTimeString(z, DefaultTimePicture); });
}

}  // namespace

double ContestLogModel::bandFrequency(QChar band, const QString& mode) const {
  if (GetTyp() == u'u' && band == u'b') return 3.7;
  if (GetTyp() == u'u' && band == u'c') return 7.1;
  return oBaender->Code2Freq(band, oModi->GetModeCode(mode));
}

QString ContestLogModel::frequencyText(double f) {
  // The entry shows the same frequency for contact after contact: the text
  // of the last one is kept (by the value's bits, so that -0 stays apart).
  static thread_local std::optional<std::uint64_t> lastBits;
  static thread_local QString text;
  const auto bits = std::bit_cast<std::uint64_t>(f);
  if (lastBits != bits) {
    text = oStrings->Str(f, 0, 3, u',');
    lastBits = bits;
  }
  return text;
}

QString ContestLogModel::entryCall() const { return normalisedCall(fieldText(Control::eCall)); }

void ContestLogModel::QSOausEditor() {
  TdbContest& q = *dbContestQSO;
  q.setclCALL(entryCall());
  q.setclCall2(qy::storedCall(fieldText(Control::eCall2)));

  setText(Control::eDatumD, oDates->VervollstaendigeDatum(fieldText(Control::eDatumD), false));
  q.setclDatum(dateFromText(fieldText(Control::eDatumD)));
  setText(Control::eZeitD, oDates->VervollstaendigeUhrzeit(fieldText(Control::eZeitD)));
  QString timeText = fieldText(Control::eZeitD);
  if (timeText.size() == 5) timeText += u":00"_s;
  q.setclZeit(timeFromText(timeText));

  const auto takeTyped = [this](Control edit, bool typed, QString& value) {
    if (!c(edit).visible || !c(edit).enabled || !typed) return;
    const QString text = oSetups->FuncGrossKlein(fieldText(edit));
    if (!text.isEmpty()) value = text;
  };
  takeTyped(Control::eName, contact_.enamemanuell, contact_.wagCallname);
  takeTyped(Control::eQTH, contact_.eqthmanuell, contact_.wagCallQTH);
  q.setclName(contact_.wagCallname);
  q.setclQTH(contact_.wagCallQTH);

  q.setclfreq(oStrings->Str2Double(fieldText(Control::eFreq)));

  assembleReportParts(true);
  assembleReportParts(false);
  storeReceivedParts();
  entryVersionRead_ = entryVersion_;
}

// The sent or received exchange from its four edits into the
// record: the report brought to 3 characters and to the mode, the name
// kept short enough for the fixed record.
void ContestLogModel::assembleReportParts(bool sent) {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();
  const auto& edits = sent != rec.SWLMode ? sentEdits : receivedEdits;
  if (c(Control::emode).visible) q.setclMode(fieldText(Control::emode));
  QString parts[5];
  for (int i = 1; i <= 4; ++i) parts[i] = fieldText(edits[i - 1]);
  parts[1] = storedReport(parts[1], q.clMode());
  if (q.GetTyp() == eContestQSO && rec.ZweitRSTr == mt::name) {
    const int l3 = int(parts[3].size());
    const int l4 = int(parts[4].size());
    if (rec.DrittRSTr == mt::dok) parts[2] = cut(parts[2], 15 - l3);
    if (rec.DrittRSTr == mt::qth || rec.DrittRSTr == mt::freeText) parts[2] = cut(parts[2], 15 - l3);
    if (rec.DrittRSTr == mt::dok && (rec.ViertRSTr == mt::locator4 || rec.ViertRSTr == mt::locator6))
      parts[2] = cut(parts[2], 15 - l3 - l4);
    if (rec.DrittRSTr == mt::serialOverLog && rec.ViertRSTr == mt::dok) parts[2] = cut(parts[2], 15 - l3 - l4);
  }
  const QString text = TContLogAlle::ErstelleRST(parts[1], parts[2], parts[3], parts[4]);
  if (sent)
    q.setclRSTs(text);
  else
    q.setclRSTr(text);
}

// The received parts 2 to 4 into the record fields of their kinds.
void ContestLogModel::storeReceivedParts() {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();
  TContLogAlle& log = *contlogalle;
  const auto& edits = rec.SWLMode ? sentEdits : receivedEdits;
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const QString call = q.clCALL();
  for (int n = 2; n <= 4; ++n) {
    const int kind = kinds[n - 2];
    const QString t = fieldText(edits[n - 1]);
    const bool focused = focus_.active == receivedEdits[n - 1] || (rec.SWLMode && focus_.active == sentEdits[n - 1]);
    const auto districtLetter = [&] {
      const QString letter = log.GetDistriktBuchstabe(t, rec);
      return letter.isEmpty() ? QChar() : letter[0];
    };
    switch (kind) {
      case mt::dok:
        if (!log.IstDLCall(call, &kopf())) break;
        if (!log.DOKok(t, &kopf())) {
          q.setclDOK(QString(), QChar());
        } else if (t.size() == 3 && t[0] == u'J' && t[1].isDigit()) {
          // Not stored; Enter in its field tells why (wrongPartNotice).
        } else {
          q.setclDOK(t, districtLetter());
        }
        break;
      case mt::locator4:
      case mt::locator6:
        if (oLocator->CheckLocPrim(t)) {
          if (t.size() >= 4) {
            q.setclLOC(t);
            q.setclkm(log.GetContEntf(q.clLOC(), &kopf()));
          }
        } else if (focused) {
          q.setclkm(0);
        }
        break;
      case mt::serialOverLog:
        if (n == 2 && GetTyp() == u'W' && log.IstDLCall(call, &kopf()) && log.DOKok(t, &kopf()) &&
            !oStrings->IstZahl(t, true) && t.size() == 3)
          q.setclDOK(t, districtLetter());
        break;
      case mt::area:
      case mt::ldk: q.setclDOK(t, u'1'); break;
      case mt::usState: q.setclUSStaat(log.USStaatok(t)); break;
      case mt::postcodeOrAge:
        if (const QString kept = keptValue(GetTyp(), kind, t, call); !kept.isEmpty()) q.setclWAZ(kept);
        break;
      case mt::memberOrZone:
      case mt::clubNumber:
        if (const QString kept = keptValue(GetTyp(), kind, t, call); !kept.isEmpty()) q.setclCall2(kept);
        break;
      default: break;
    }
  }
}

void ContestLogModel::QSOinEditor() {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();

  contact_.CallChangeSperre = true;
  setText(Control::eCall, q.clCALL());
  setText(Control::eCall2, q.clCall2());
  contact_.CallChangeSperre = false;

  c(Control::lMode).text = q.clMode().isEmpty() ? bandMode_.aktMode : q.clMode();
  wagBand = oBaender->Code2BandName(q.clBandcode().isNull() ? bandMode_.aktBand : q.clBandcode(), false);
  c(Control::lband).text = wagBand;

  const std::int32_t date = q.clDatum();
  const QString dateText = date < 1 ? QString() : dateAsText(date);
  setText(Control::eDatumD, dateText);
  c(Control::lDatum).text = dateText;
  const std::int32_t timeOfDay = q.clZeit();
  setText(Control::eZeitD, timeOfDay < 0 ? QString() : timeAsText(timeOfDay, true));
  c(Control::lZeit).text = timeOfDay < 0 ? QString() : timeAsText(timeOfDay, false);

  contact_.RSTChangeSperre = true;
  if (rec.SWLMode)
    showReceivedParts(q.clRSTs());
  else
    showSentParts(q.clRSTs());

  contact_.namechangesperre = true;
  const QString name = q.clName().isEmpty() ? contact_.wagCallname : q.clName();
  const QString qth = q.clQTH().isEmpty() ? contact_.wagCallQTH : q.clQTH();
  setText(Control::eName, name);
  setText(Control::eQTH, qth);
  contact_.namechangesperre = false;
  contact_.wagCallname = name;
  contact_.wagCallQTH = qth;
  c(Control::lcallname).text = name;
  c(Control::lqsopartner).visible =
      c(Control::lcallname).text.isEmpty() || c(Control::lqsopartner).text.contains(u"SCHON GEARBEITET"_s);

  QString received = q.clRSTr();
  if (GetTyp() == u'q' && !contact_.wagCallname.isEmpty()) {
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(received, s1, s2, s3, s4);
    if (s4.isEmpty()) received = TContLogAlle::ErstelleRST(s1, s2, s3, contact_.wagCallname + u'-');
  }
  if (rec.SWLMode)
    showSentParts(received);
  else
    showReceivedParts(received);
  contact_.RSTChangeSperre = false;

  double f = q.clfreq();
  if (oBaender->Freq2Code(f) != bandMode_.aktBand) f = bandFrequency(bandMode_.aktBand, bandMode_.aktMode);
  setText(Control::eFreq, frequencyText(f));

  AktualisiereMultiesUndPunkteImEditor(false);
}

// An exchange shown in the row of the sent edits: each part in its edit,
// the report and the other parts together in the two value labels.
void ContestLogModel::showSentParts(const QString& exchange) {
  QString s[5];
  TContLogAlle::ZerlegeRST(exchange, s[1], s[2], s[3], s[4]);
  for (int i = 1; i <= 4; ++i) setText(sentEdits[i - 1], s[i]);
  c(Control::lRSTs1).text = s[1];
  QString rest = s[2];
  if (!s[3].isEmpty() || !s[4].isEmpty()) rest += u" / "_s + s[3];
  if (!s[4].isEmpty()) rest += u" / "_s + s[4];
  c(Control::lRSTs2_).text = rest;
}

// An exchange shown in the row of the received edits; the parts 2 and 3
// only where they differ, so that the caret of a field being typed in
// stays.
void ContestLogModel::showReceivedParts(const QString& exchange) {
  QString s[5];
  TContLogAlle::ZerlegeRST(exchange, s[1], s[2], s[3], s[4]);
  setText(Control::eRSTr1, s[1]);
  for (int i = 2; i <= 3; ++i)
    if (fieldText(receivedEdits[i - 1]) != oStrings->AnsiUpperCase(s[i])) setText(receivedEdits[i - 1], s[i]);
  setText(Control::eRSTr4, s[4]);
  constexpr std::array labels{Control::lRSTr1, Control::lRSTr2_, Control::lrstr3, Control::lrstr4};
  for (int i = 1; i <= 4; ++i) c(labels[i - 1]).text = s[i];
}

void ContestLogModel::eRSTr2Change(Control sender) {
  if (contact_.RSTChangeSperre) return;
  const TContestRec& rec = contestRec();
  QSOausEditor();
  // The exchange typed is tested for multipliers at once. A contact whose
  // call is not typed yet is tested under the placeholder call "DL0", a
  // German station's, whose exchange parts are taken as such (a DOK is
  // kept only for a German call); the call and the parts taken for it
  // leave the record again after the test.
  TdbContest& q = *dbContestQSO;
  contact_.leercall = q.clCALL().isEmpty();
  const QString dok = q.clDOK();
  const QChar district = q.clDistrikt();
  if (contact_.leercall) {
    q.setclCALL(u"DL0"_s);
    storeReceivedParts();
  }
  CheckMulti();
  if (contact_.leercall) {
    q.setclCALL(QString());
    q.setclDOK(dok, district);
  }
  contact_.leercall = false;

  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const auto found = std::find(receivedEdits.begin(), receivedEdits.end(), sender);
  const std::ptrdiff_t part = found == receivedEdits.end() ? -1 : found - receivedEdits.begin();
  const QString text = fieldText(sender);
  if (part >= 1 && (kinds[part - 1] == mt::locator4 || kinds[part - 1] == mt::locator6) && text.size() > 3) {
    showHeading(text);
    if (focus_.active == sender) contact_.manuellloc = text;
  }

  const bool contestTable = q.GetTyp() == eContestQSO;
  const int l2 = int(fieldText(Control::eRSTr2).size());
  const int l3 = int(fieldText(Control::eRSTr3).size());
  const int l4 = int(fieldText(Control::eRSTr4).size());
  if (rec.ZweitRSTr == mt::name && !contact_.inNameChange) {
    contact_.wagCallname = fieldText(Control::eRSTr2);
    if (contestTable) {
      if (rec.DrittRSTr == mt::dok) contact_.wagCallname = cut(contact_.wagCallname, 16 - l3);
      if (rec.DrittRSTr == mt::dok && (rec.ViertRSTr == mt::locator4 || rec.ViertRSTr == mt::locator6))
        contact_.wagCallname = cut(contact_.wagCallname, 15 - l3 - l4);
      if (rec.DrittRSTr == mt::serialOverLog && rec.ViertRSTr == mt::dok)
        contact_.wagCallname = cut(contact_.wagCallname, 15 - l3 - l4);
      if (rec.DrittRSTr == mt::freeText) contact_.wagCallname = cut(contact_.wagCallname, 15 - l3);
      if (rec.DrittRSTr == mt::qth) contact_.wagCallname = cut(contact_.wagCallname, 15 - l3);
    }
    if (rec.DrittRSTr == mt::qth) contact_.wagCallQTH = fieldText(Control::eRSTr3);
    q.setclName(contact_.wagCallname);
    if (rec.DrittRSTr == mt::qth) q.setclQTH(contact_.wagCallQTH);
  }
  if (contact_.inNameChange) return;
  if (rec.DrittRSTr == mt::name) {
    contact_.wagCallname = fieldText(Control::eRSTr3);
    if (contestTable && rec.ZweitRSTr == mt::locator6) contact_.wagCallname = cut(contact_.wagCallname, 15 - l2);
    q.setclName(contact_.wagCallname);
  }
  QSOinEditor();
}

void ContestLogModel::eNameChange() {
  if (contact_.namechangesperre) return;
  const QString name = fieldText(Control::eName);
  if (name.isEmpty()) return;
  const TContestRec& rec = contestRec();
  const QString upper = oStrings->AnsiUpperCase(name);
  contact_.inNameChange = true;
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  for (int n = 2; n <= 4; ++n)
    if (kinds[n - 2] == mt::name && fieldText(receivedEdits[n - 1]) != upper) setText(receivedEdits[n - 1], upper);
  if (rec.ZweitRSTr == mt::name && rec.DrittRSTr == mt::qth) {
    const QString qth = oStrings->AnsiUpperCase(fieldText(Control::eQTH));
    if (fieldText(Control::eRSTr3) != qth) setText(Control::eRSTr3, qth);
  }
  contact_.inNameChange = false;
}

void ContestLogModel::takeOwnNameOrQth(Control field, const QString& text) {
  setText(field, text);
  const QString value = oSetups->FuncGrossKlein(text);
  if (field == Control::eName) {
    contact_.enamemanuell = true;
    contact_.wagCallname = value;
  } else {
    contact_.eqthmanuell = true;
    contact_.wagCallQTH = value;
  }
}

QString ContestLogModel::wrongPartNotice(Control field) const {
  if (field == Control::emode) return wrongModeNotice();
  const TContestRec& rec = contestRec();
  const std::array<Control, 3> parts = receivedPartFields();
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] != field) continue;
    const QString t = fieldText(field);
    if ((kinds[i] == mt::locator4 || kinds[i] == mt::locator6) && !oLocator->CheckLocPrim(t))
      return u"Fehler bei Locator-Angabe"_s;
    if (kinds[i] == mt::dok && contlogalle->IstDLCall(dbContestQSO->clCALL(), &kopf()) &&
        contlogalle->DOKok(t, &kopf()) && t.size() == 3 && t[0] == u'J' && t[1].isDigit())
      return u"Fehler bei DOK-Angabe"_s;
    if (!zoneAccepted(GetTyp(), kinds[i], storedNumber(GetTyp(), kinds[i], t, fieldText(Control::eCall))))
      return u"Fehler bei Zonen-Angabe"_s;
  }
  return QString();
}

QString ContestLogModel::wrongModeNotice() const {
  // The mode edit shows where the contest's mode is a group of digital
  // modes; it holds the contact's own mode, which the files and the
  // counts per mode read. A call or a number typed on there is none.
  const QString t = fieldText(Control::emode).trimmed();
  if (!c(Control::emode).visible || oModi->isDigitalMode(t)) return QString();
  const QString what = t.isEmpty() ? TextDeutschEnglisch(u"Keine Betriebsart eingegeben."_s, u"No mode given."_s)
                                   : TextDeutschEnglisch(u"\""_s + t + u"\" ist keine digitale Betriebsart."_s,
                                                         u"\""_s + t + u"\" is no digital mode."_s);
  return TextDeutschEnglisch(u"Fehler bei Betriebsart-Angabe"_s, u"Error in the mode"_s) + u"\r\n"_s + what +
         u"\r\n"_s +
         TextDeutschEnglisch(u"Bitte die digitale Betriebsart eingeben, z. B. RTTY, PSK31 oder FT8."_s,
                             u"Please type the digital mode, e.g. RTTY, PSK31 or FT8."_s);
}

bool ContestLogModel::eCallKeyDown(Control sender, bool enter) {
  callCheck_.GetLastCommand = enter ? 1 : 0;
  const TContestRec& rec = contestRec();
  const int kind = sender == Control::eRSTr2 ? rec.ZweitRSTr : sender == Control::eRSTr3 ? rec.DrittRSTr : 0;
  if (sender == Control::eName || kind == mt::name) contact_.enamemanuell = true;
  if (sender == Control::eQTH || kind == mt::qth) contact_.eqthmanuell = true;
  if (!enter) return true;
  // A wrong locator, DOK or mode is told when Enter would leave its field,
  // not at a key in the middle of it: a notice that comes up while the
  // operator types on would take the keys that follow. The field keeps
  // the focus and the text, to be corrected.
  const QString notice = wrongPartNotice(sender);
  if (notice.isEmpty()) return true;
  callCheck_.GetLastCommand = 0;
  oMessages->vqAchtung(oMessages->caUngueltig, notice);
  return false;
}

void ContestLogModel::emodeChange() {
  if (!c(Control::emode).visible) return;
  bandMode_.aktMode = fieldText(Control::emode).left(6);
  QString report = u"599"_s;
  oModi->Mode59(report, bandMode_.aktMode, false);
  report = oStrings->PadCut(report, 3, true);
  setText(Control::eRSTr1, report);
  setText(Control::eRSTs1, report);
  c(Control::lRSTr1).text = report;
  c(Control::lRSTs1).text = report;
}

void ContestLogModel::eRSTr3KeyPress(QChar& Key) const {
  const char16_t typ = GetTyp().unicode();
  if (Key == u' ' && typ != 105 && typ != 20) Key = QChar();
}

// Switches between the name, QTH and frequency edits and the name label.
void ContestLogModel::NameqthChangeVis() {
  const bool showEdits = !c(Control::eQTH).visible;
  for (const Control name :
       {Control::eQTH, Control::leName, Control::eName, Control::leQTH, Control::leFreq, Control::eFreq})
    c(name).visible = showEdits;
  c(Control::lcallname).visible = !showEdits;
}

void ContestLogModel::btnNameqthaClick() {
  c(Control::listband).visible = false;
  c(Control::listmode).visible = false;
  NameqthChangeVis();
  InitContLogOhneZoom(true, true);
}

void ContestLogModel::panelEingabeClick() { view().AktiviereEingabe(true); }

}  // namespace qy
