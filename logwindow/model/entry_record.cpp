// The entry fields and the contact record: the fields into the edited
// record of the log's QSO table (calls and reports normalised, the
// exchange parts stored by their kind) and back, and the handlers that keep
// name, QTH, mode, reports and locator consistent while the operator types.

#include <bit>
#include <cstdint>
#include <optional>

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

namespace {

const QStringList sentEdits{u"eRSTs1"_s, u"eRSTs2"_s, u"eRSTs3"_s, u"eRSTs4"_s};
const QStringList receivedEdits{u"eRSTr1"_s, u"eRSTr2"_s, u"eRSTr3"_s, u"eRSTr4"_s};

QString cut(const QString& s, int n) { return s.left(std::max(0, n)); }

// The normalised call: "-" and a single blank become "/", further blanks
// go, a "#" at the end stands for "/p".
QString normalisierterCall(QString call) {
  call = call.trimmed();
  call.replace(u'-', u'/');
  for (qsizetype p = call.indexOf(u' '); p >= 0; p = call.indexOf(u' ')) {
    if (call.contains(u'/'))
      call.remove(p, 1);
    else
      call[p] = u'/';
  }
  const qsizetype raute = call.indexOf(u'#');
  if (raute >= 0 && raute == call.size() - 1) call.replace(raute, 1, u"/p"_s);
  return call.trimmed();
}

// The last conversion of one kind between a text and a value: the entry
// reads and shows the same date and time several times for each contact,
// and contact after contact of an import keeps them. The conversions are
// pure functions of their input.
template <typename Von, typename Nach>
class LetzteUmwandlung {
 public:
  template <typename F>
  const Nach& operator()(const Von& von, F umwandeln) {
    if (!von_ || *von_ != von) {
      nach_ = umwandeln(von);
      von_ = von;
    }
    return nach_;
  }

 private:
  std::optional<Von> von_;
  Nach nach_{};
};

std::int32_t datumAusText(const QString& text) {
  static thread_local LetzteUmwandlung<QString, std::int32_t> letzte;
  return letzte(text, [](const QString& t) { return oDates->DateStringToDate(t, DefaultDatePicture); });
}

std::int32_t zeitAusText(const QString& text) {
  static thread_local LetzteUmwandlung<QString, std::int32_t> letzte;
  return letzte(text, [](const QString& t) { return oDates->TimeStringToTime(t, DefaultTimePicture); });
}

QString datumAlsText(std::int32_t datum) {
  static thread_local LetzteUmwandlung<std::int32_t, QString> letzte;
  return letzte(datum, [](std::int32_t d) { return oDates->DateToDateString(d, DefaultDatePicture); });
}

// The time as hh:mm (kurz) or in the full picture.
QString zeitAlsText(std::int32_t zeit, bool kurz) {
  static thread_local LetzteUmwandlung<std::int32_t, QString> letzteKurz;
  static thread_local LetzteUmwandlung<std::int32_t, QString> letzteLang;
  if (kurz) return letzteKurz(zeit, [](std::int32_t z) { return oDates->TimeToTimeString(z, u"hh:mm"_s); });
  return letzteLang(zeit, [](std::int32_t z) { return oDates->TimeToTimeString(z, DefaultTimePicture); });
}

}  // namespace

double ContestLogModel::bandFrequenz(QChar band, const QString& mode) const {
  if (GetTyp() == u'u' && band == u'b') return 3.7;
  if (GetTyp() == u'u' && band == u'c') return 7.1;
  return oBaender->Code2Freq(band, oModi->GetModeCode(mode));
}

QString ContestLogModel::frequenzText(double f) {
  // The entry shows the same frequency for contact after contact: the text
  // of the last one is kept (by the value's bits, so that -0 stays apart).
  static thread_local std::optional<std::uint64_t> letzte;
  static thread_local QString text;
  const auto bits = std::bit_cast<std::uint64_t>(f);
  if (letzte != bits) {
    text = oStrings->Str(f, 0, 3, u',');
    letzte = bits;
  }
  return text;
}

void ContestLogModel::QSOausEditor() {
  TdbContest& q = *dbContestQSO;
  q.setclCALL(normalisierterCall(feldText(u"eCall"_s)));
  q.setclCall2(feldText(u"eCall2"_s));

  setText(u"eDatumD"_s, oDates->VervollstaendigeDatum(feldText(u"eDatumD"_s), false));
  q.setclDatum(datumAusText(feldText(u"eDatumD"_s)));
  setText(u"eZeitD"_s, oDates->VervollstaendigeUhrzeit(feldText(u"eZeitD"_s)));
  QString zeit = feldText(u"eZeitD"_s);
  if (zeit.size() == 5) zeit += u":00"_s;
  q.setclZeit(zeitAusText(zeit));

  const auto manuell = [this](const QString& edit, bool gesetzt, QString& wert) {
    if (!c(edit).visible || !c(edit).enabled || !gesetzt) return;
    const QString text = oSetups->FuncGrossKlein(feldText(edit));
    if (!text.isEmpty()) wert = text;
  };
  manuell(u"eName"_s, enamemanuell, wagCallname);
  manuell(u"eQTH"_s, eqthmanuell, wagCallQTH);
  q.setclName(wagCallname);
  q.setclQTH(wagCallQTH);

  q.setclfreq(oStrings->Str2Double(feldText(u"eFreq"_s)));

  bauePunkteZusammen(true);
  bauePunkteZusammen(false);
  speichereEmpfangeneTeile();
  eingabeGelesen_ = eingabeStand_;
}

// The sent (gesendet) or received exchange from its four edits into the
// record: the report brought to 3 characters and to the mode, the name
// kept short enough for the fixed record.
void ContestLogModel::bauePunkteZusammen(bool gesendet) {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();
  const QStringList& edits = gesendet != rec.SWLMode ? sentEdits : receivedEdits;
  if (c(u"emode"_s).visible) q.setclMode(feldText(u"emode"_s));
  QString teil[5];
  for (int i = 1; i <= 4; ++i) teil[i] = feldText(edits[i - 1]);
  teil[1] = oStrings->PadCut(teil[1], 3, true);
  const QString mode = q.clMode();
  if (mode == u"CW") {
    if (teil[1][2] == u' ' && teil[1][1] != u' ') teil[1][2] = u'9';
  } else if (mode == u"SSB" || mode == u"PR" || mode == u"FM" || mode == u"AM") {
    teil[1][2] = u' ';
  }
  if (q.GetTyp() == eContestQSO && rec.ZweitRSTr == mt::name) {
    const int l3 = int(teil[3].size());
    const int l4 = int(teil[4].size());
    if (rec.DrittRSTr == mt::dok) teil[2] = cut(teil[2], 15 - l3);
    if (rec.DrittRSTr == mt::qth || rec.DrittRSTr == mt::freeText) teil[2] = cut(teil[2], 15 - l3);
    if (rec.DrittRSTr == mt::dok && (rec.ViertRSTr == mt::locator4 || rec.ViertRSTr == mt::locator6))
      teil[2] = cut(teil[2], 15 - l3 - l4);
    if (rec.DrittRSTr == mt::serialOverLog && rec.ViertRSTr == mt::dok) teil[2] = cut(teil[2], 15 - l3 - l4);
  }
  const QString text = TContLogAlle::ErstelleRST(teil[1], teil[2], teil[3], teil[4]);
  if (gesendet)
    q.setclRSTs(text);
  else
    q.setclRSTr(text);
}

// The received parts 2 to 4 into the record fields of their kinds.
void ContestLogModel::speichereEmpfangeneTeile() {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();
  TContLogAlle& log = *contlogalle;
  const QStringList& edits = rec.SWLMode ? sentEdits : receivedEdits;
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const QString call = q.clCALL();
  for (int n = 2; n <= 4; ++n) {
    const int kind = kinds[n - 2];
    const QString t = feldText(edits[n - 1]);
    const bool fokus = aktivesFeld == receivedEdits[n - 1] || (rec.SWLMode && aktivesFeld == sentEdits[n - 1]);
    const auto distrikt = [&] {
      const QString letter = log.GetDistriktBuchstabe(t, rec);
      return letter.isEmpty() ? QChar() : letter[0];
    };
    switch (kind) {
      case mt::dok:
        if (!log.IstDLCall(call, &kopf())) break;
        if (!log.DOKok(t, &kopf())) {
          q.setclDOK(QString(), QChar());
        } else if (t.size() == 3 && t[0] == u'J' && t[1].isDigit()) {
          if (fokus) oMessages->vqAchtung(oMessages->caUngueltig, u"Fehler bei DOK-Angabe"_s);
        } else {
          q.setclDOK(t, distrikt());
        }
        break;
      case mt::locator4:
      case mt::locator6:
        if (oLocator->CheckLocPrim(t)) {
          if (t.size() >= 4) {
            q.setclLOC(t);
            q.setclkm(log.GetContEntf(q.clLOC(), &kopf()));
          }
        } else if (fokus) {
          oMessages->vqAchtung(oMessages->caUngueltig, u"Fehler bei Locator-Angabe"_s);
          q.setclkm(0);
        }
        break;
      case mt::serialOverLog:
        if (n == 2 && GetTyp() == u'W' && log.IstDLCall(call, &kopf()) && log.DOKok(t, &kopf()) &&
            !oStrings->IstZahl(t, true) && t.size() == 3)
          q.setclDOK(t, distrikt());
        break;
      case mt::area:
      case mt::ldk: q.setclDOK(t, u'1'); break;
      case mt::usState: q.setclUSStaat(log.USStaatok(t)); break;
      case mt::postcodeOrAge:
        if (!t.left(2).trimmed().isEmpty()) q.setclWAZ(t.left(2));
        break;
      case mt::memberOrZone:
        if (!t.left(4).trimmed().isEmpty()) q.setclCall2(t.left(4));
        break;
      case mt::clubNumber:
        if (!t.left(6).trimmed().isEmpty()) q.setclCall2(t.left(6));
        break;
      default: break;
    }
  }
}

void ContestLogModel::QSOinEditor() {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();

  CallChangeSperre = true;
  setText(u"eCall"_s, q.clCALL());
  setText(u"eCall2"_s, q.clCall2());
  CallChangeSperre = false;

  c(u"lMode"_s).text = q.clMode().isEmpty() ? aktMode : q.clMode();
  wagBand = oBaender->Code2BandName(q.clBandcode().isNull() ? aktBand : q.clBandcode(), false);
  c(u"lband"_s).text = wagBand;

  const std::int32_t datum = q.clDatum();
  const QString datumAnzeige = datum < 1 ? QString() : datumAlsText(datum);
  setText(u"eDatumD"_s, datumAnzeige);
  c(u"lDatum"_s).text = datumAnzeige;
  const std::int32_t zeit = q.clZeit();
  setText(u"eZeitD"_s, zeit < 0 ? QString() : zeitAlsText(zeit, true));
  c(u"lZeit"_s).text = zeit < 0 ? QString() : zeitAlsText(zeit, false);

  RSTChangeSperre = true;
  if (rec.SWLMode)
    zeigeTeileR(q.clRSTs());
  else
    zeigeTeileS(q.clRSTs());

  namechangesperre = true;
  const QString name = q.clName().isEmpty() ? wagCallname : q.clName();
  const QString qth = q.clQTH().isEmpty() ? wagCallQTH : q.clQTH();
  setText(u"eName"_s, name);
  setText(u"eQTH"_s, qth);
  namechangesperre = false;
  wagCallname = name;
  wagCallQTH = qth;
  c(u"lcallname"_s).text = name;
  c(u"lqsopartner"_s).visible =
      c(u"lcallname"_s).text.isEmpty() || c(u"lqsopartner"_s).text.contains(u"SCHON GEARBEITET"_s);

  QString empfangen = q.clRSTr();
  if (GetTyp() == u'q' && !wagCallname.isEmpty()) {
    QString s1, s2, s3, s4;
    TContLogAlle::ZerlegeRST(empfangen, s1, s2, s3, s4);
    if (s4.isEmpty()) empfangen = TContLogAlle::ErstelleRST(s1, s2, s3, wagCallname + u'-');
  }
  if (rec.SWLMode)
    zeigeTeileS(empfangen);
  else
    zeigeTeileR(empfangen);
  RSTChangeSperre = false;

  double f = q.clfreq();
  if (oBaender->Freq2Code(f) != aktBand) f = bandFrequenz(aktBand, aktMode);
  setText(u"eFreq"_s, frequenzText(f));

  AktualisiereMultiesUndPunkteImEditor(false);
}

// An exchange shown in the row of the sent edits: each part in its edit,
// the report and the other parts together in the two value labels.
void ContestLogModel::zeigeTeileS(const QString& exchange) {
  QString s[5];
  TContLogAlle::ZerlegeRST(exchange, s[1], s[2], s[3], s[4]);
  for (int i = 1; i <= 4; ++i) setText(sentEdits[i - 1], s[i]);
  c(u"lRSTs1"_s).text = s[1];
  QString rest = s[2];
  if (!s[3].isEmpty() || !s[4].isEmpty()) rest += u" / "_s + s[3];
  if (!s[4].isEmpty()) rest += u" / "_s + s[4];
  c(u"lRSTs2_"_s).text = rest;
}

// An exchange shown in the row of the received edits; the parts 2 and 3
// only where they differ, so that the caret of a field being typed in
// stays.
void ContestLogModel::zeigeTeileR(const QString& exchange) {
  QString s[5];
  TContLogAlle::ZerlegeRST(exchange, s[1], s[2], s[3], s[4]);
  setText(u"eRSTr1"_s, s[1]);
  for (int i = 2; i <= 3; ++i)
    if (feldText(receivedEdits[i - 1]) != oStrings->AnsiUpperCase(s[i])) setText(receivedEdits[i - 1], s[i]);
  setText(u"eRSTr4"_s, s[4]);
  const QStringList labels{u"lRSTr1"_s, u"lRSTr2_"_s, u"lrstr3"_s, u"lrstr4"_s};
  for (int i = 1; i <= 4; ++i) c(labels[i - 1]).text = s[i];
}

void ContestLogModel::eRSTr2Change(const QString& sender) {
  if (RSTChangeSperre) return;
  const TContestRec& rec = contestRec();
  QSOausEditor();

  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const qsizetype teil = receivedEdits.indexOf(sender);
  const QString text = feldText(sender);
  if (teil >= 1 && (kinds[teil - 1] == mt::locator4 || kinds[teil - 1] == mt::locator6) && text.size() > 3) {
    zeigeRichtung(text);
    if (aktivesFeld == sender) manuellloc = text;
  }

  TdbContest& q = *dbContestQSO;
  const bool fest = q.GetTyp() == eContestQSO;
  const int l2 = int(feldText(u"eRSTr2"_s).size());
  const int l3 = int(feldText(u"eRSTr3"_s).size());
  const int l4 = int(feldText(u"eRSTr4"_s).size());
  if (rec.ZweitRSTr == mt::name && !inNameChange) {
    wagCallname = feldText(u"eRSTr2"_s);
    if (fest) {
      if (rec.DrittRSTr == mt::dok) wagCallname = cut(wagCallname, 16 - l3);
      if (rec.DrittRSTr == mt::dok && (rec.ViertRSTr == mt::locator4 || rec.ViertRSTr == mt::locator6))
        wagCallname = cut(wagCallname, 15 - l3 - l4);
      if (rec.DrittRSTr == mt::serialOverLog && rec.ViertRSTr == mt::dok) wagCallname = cut(wagCallname, 15 - l3 - l4);
      if (rec.DrittRSTr == mt::freeText) wagCallname = cut(wagCallname, 15 - l3);
      if (rec.DrittRSTr == mt::qth) wagCallname = cut(wagCallname, 15 - l3);
    }
    if (rec.DrittRSTr == mt::qth) wagCallQTH = feldText(u"eRSTr3"_s);
    q.setclName(wagCallname);
    if (rec.DrittRSTr == mt::qth) q.setclQTH(wagCallQTH);
  }
  if (inNameChange) return;
  if (rec.DrittRSTr == mt::name) {
    wagCallname = feldText(u"eRSTr3"_s);
    if (fest && rec.ZweitRSTr == mt::locator6) wagCallname = cut(wagCallname, 15 - l2);
    q.setclName(wagCallname);
  }
  QSOinEditor();
}

void ContestLogModel::eNameChange() {
  if (namechangesperre) return;
  const QString name = feldText(u"eName"_s);
  if (name.isEmpty()) return;
  const TContestRec& rec = contestRec();
  const QString gross = oStrings->AnsiUpperCase(name);
  inNameChange = true;
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  for (int n = 2; n <= 4; ++n)
    if (kinds[n - 2] == mt::name && feldText(receivedEdits[n - 1]) != gross) setText(receivedEdits[n - 1], gross);
  if (rec.ZweitRSTr == mt::name && rec.DrittRSTr == mt::qth) {
    const QString qth = oStrings->AnsiUpperCase(feldText(u"eQTH"_s));
    if (feldText(u"eRSTr3"_s) != qth) setText(u"eRSTr3"_s, qth);
  }
  inNameChange = false;
}

void ContestLogModel::eCallKeyDown(const QString& sender) {
  GetLastCommand = 0;
  const TContestRec& rec = contestRec();
  const int teil = sender == u"eRSTr2" ? rec.ZweitRSTr : sender == u"eRSTr3" ? rec.DrittRSTr : 0;
  if (sender == u"eName" || teil == mt::name) enamemanuell = true;
  if (sender == u"eQTH" || teil == mt::qth) eqthmanuell = true;
}

void ContestLogModel::emodeChange() {
  if (!c(u"emode"_s).visible) return;
  aktMode = feldText(u"emode"_s).left(6);
  QString bericht = u"599"_s;
  oModi->Mode59(bericht, aktMode, false);
  bericht = oStrings->PadCut(bericht, 3, true);
  setText(u"eRSTr1"_s, bericht);
  setText(u"eRSTs1"_s, bericht);
  c(u"lRSTr1"_s).text = bericht;
  c(u"lRSTs1"_s).text = bericht;
}

void ContestLogModel::eRSTr3KeyPress(QChar& Key) const {
  const char16_t typ = GetTyp().unicode();
  if (Key == u' ' && typ != 105 && typ != 20) Key = QChar();
}

// Switches between the name, QTH and frequency edits and the name label.
void ContestLogModel::NameqthChangeVis() {
  const bool sichtbar = !c(u"eQTH"_s).visible;
  for (const QString& name : {u"eQTH"_s, u"leName"_s, u"eName"_s, u"leQTH"_s, u"leFreq"_s, u"eFreq"_s})
    c(name).visible = sichtbar;
  c(u"lcallname"_s).visible = !sichtbar;
}

void ContestLogModel::btnNameqthaClick() {
  c(u"listband"_s).visible = false;
  c(u"listmode"_s).visible = false;
  NameqthChangeVis();
  InitContLogOhneZoom(true, true);
}

void ContestLogModel::panelEingabeClick() { view().AktiviereEingabe(true); }

}  // namespace qy
