// The Cabrillo 3.0 log: the tag lines of the head, one "QSO:" line per
// contact, "END-OF-LOG:". The engine writes Cabrillo lines in capitals.

#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/list_writer.h"
#include "output/engine/text_fields.h"
#include "output/formats/exchange_columns.h"
#include "refdata/bands/baender.h"
#include "refdata/modes/modi.h"
#include "settings/setups.h"

namespace {

// "PORTABLE" or "MOBILE" when a "/"-separated part of the call is exactly
// "P" or "M" (a country prefix such as "DL/" in front is no such part).
QString categoryStation(const QString& call) {
  // mid(1) skips the part before the first "/": "CALL/P" gives PORTABLE, but "M/CALL" stays FIXED.
  // Parts must match whole and in capitals, so "CALL/MM" is FIXED too. With both present, "P" wins
  // because it is tested first.
  const QStringList parts = call.trimmed().split(u'/');
  if (parts.mid(1).contains(QStringLiteral("P"))) return QStringLiteral("PORTABLE");
  if (parts.mid(1).contains(QStringLiteral("M"))) return QStringLiteral("MOBILE");
  return QStringLiteral("FIXED");
}

QString orDefault(const QString& s, const char* fallback) { return s.isEmpty() ? QString::fromLatin1(fallback) : s; }

// The contest's mode as a Cabrillo 3.0 category: the rule record names the
// digital modes "DIGITAL" (as its mode list does), Cabrillo calls them "DIGI".
QString categoryMode(const QString& mode) {
  // Only the exact text "DIGITAL" is translated; an empty mode becomes "MIXED" and anything else,
  // such as "CW", passes unchanged.
  if (mode == QLatin1String("DIGITAL")) return QStringLiteral("DIGI");
  return orDefault(mode, "MIXED");
}

}  // namespace

// Writes the head one tag per StrOut call, in the order of the file. Values come from the rule
// record, the log's header and the operator's own data; the unnamed parameters are not used.
void TAlleRout::Liste_DruckeKopf_Cabrillo(const QString&, const TContestRec& contestRec, TdbContest* dbContestKopf,
                                          TdbContest* dbContestKopfZus, TdbContest*) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  const QString call = qy::shortText(kopf.Call);
  const bool swl = contestRec.SWLMode;
  const auto line = [this](const QString& s) { StrOut(s, true, true); };

  line(QStringLiteral("START-OF-LOG: 3.0"));
  // Without a Cabrillo name in the rules, the header's contest name stands in, trimmed and in
  // capitals.
  line(QStringLiteral("CONTEST: ") + (contestRec.CabrilloName.isEmpty()
                                          ? oStrings->AnsiUpperCase(oStrings->trim(qy::shortText(kopf.Name)))
                                          : contestRec.CabrilloName));
  // A listener's log is identified by the SWL number here and under OPERATORS, while
  // CATEGORY-STATION is still worked out from the header's call.
  line(QStringLiteral("CALLSIGN: ") + (swl ? eig.SWLNr : call));
  line(QStringLiteral("CATEGORY-OPERATOR: ") + orDefault(contestRec.CabrilloOperator, "SINGLE-OP"));
  line(QStringLiteral("CATEGORY-BAND: ") + orDefault(contestRec.CabrilloBand, "ALL"));
  line(QStringLiteral("CATEGORY-MODE: ") + categoryMode(contestRec.CabrilloMode));
  line(QStringLiteral("CATEGORY-POWER: ") + orDefault(contestRec.CabrilloPower, "HIGH"));
  line(QStringLiteral("CATEGORY-STATION: ") + categoryStation(call));
  line(QStringLiteral("CATEGORY-TRANSMITTER: ") +
       (swl ? QStringLiteral("SWL") : orDefault(contestRec.CabrilloTransmitter, "ONE")));
  // The one category without a fallback: when the rules leave it empty, the tag is left out
  // altogether.
  if (!contestRec.CabrilloTime.isEmpty()) line(QStringLiteral("CATEGORY-TIME: ") + contestRec.CabrilloTime);
  line(QStringLiteral("CATEGORY-ASSISTED: ") + orDefault(contestRec.CabrilloAssi, "NON-ASSISTED"));
  line(QStringLiteral("LOCATION: DX"));

  line(QStringLiteral("CLAIMED-SCORE: ") +
       QString::number(qy::logScore(contestRec, scoreCounts(contestRec, dbContestKopf, dbContestKopfZus))));
  line(QStringLiteral("CREATED-BY: ") + contestRec.Progname);
  line(QStringLiteral("NAME: ") + oStrings->trim(eig.Name_));
  // The DOK only decides whether the line appears; its own text is not written.
  if (!qy::shortText(kopf.DOK).isEmpty()) line(QStringLiteral("CLUB: DARC"));
  line(QStringLiteral("ADDRESS: ") + oStrings->trim(eig.VStrasse));
  line(QStringLiteral("ADDRESS: ") + oStrings->trim(eig.VOrt));
  line(QStringLiteral("ADDRESS: ") + (eig.VLand.isEmpty() ? QStringLiteral("Germany") : oStrings->trim(eig.VLand)));
  line(QStringLiteral("EMAIL: ") + oStrings->trim(eig.VEMail));
  line(QStringLiteral("OPERATORS: ") + (swl ? eig.SWLNr : call));
  QString soapbox = QStringLiteral("SOAPBOX: ");
  // ODX changes its meaning with the contest type: a day number for wag, an age for yota, so 16
  // gives "AGE: 16" there. Zero or less counts as not entered and adds nothing.
  if (typ == qy::ctyp::wag && kopf.ODX > 0)
    soapbox += QStringLiteral("LIC.DATE: ") + oDates->DateToDateString(kopf.ODX, QStringLiteral("dd.mm.yyyy"));
  else if (typ == qy::ctyp::yota && kopf.ODX > 0)
    soapbox += QStringLiteral("AGE: ") + QString::number(kopf.ODX);
  // Written even when nothing was added, so the head ends with two SOAPBOX lines in every case.
  line(soapbox);
  line(QStringLiteral("SOAPBOX: "));
}

// Builds one contact's line without writing it. Each value is first brought to its column width,
// then the columns are joined in an order that depends on SWLMode.
QString TAlleRout::Liste_GetZeile_Cabrillo(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                           TdbContest* dbContestQSO) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const TdbContest& q = *dbContestQSO;
  const bool kurz = typ == qy::ctyp::arrl10m || typ == qy::ctyp::nordrhein;  // narrow columns

  // The narrower band column for nordrhein is made up for by the longer "QSO: " below: 5 + 1 + 4
  // characters there, 4 + 1 + 5 otherwise, so the mode starts after ten characters plus a blank in
  // both.
  const QString band = qy::madeWide(oBaender->Code2CabName(q.clBandcode(), true), typ == qy::ctyp::nordrhein ? 4 : 5);
  QString mode = oModi->GetModeCode2Cab(oModi->GetModeCode(q.clMode()));
  // An unknown mode gets a dash, so that the column is never blank.
  if (oStrings->trim(mode).isEmpty()) mode = QStringLiteral("- ");
  mode = FS(mode, 2);
  // The text for a missing date is ten characters wide, like "yyyy-mm-dd", and keeps the later
  // columns in place.
  const QString datum = qy::dayText(q.clDatum(), QStringLiteral("yyyy-mm-dd"), QStringLiteral("    -  -  "));
  const QString zeit = oDates->TimeToTimeString(q.clZeit(), QStringLiteral("hhmm"));
  const QString eigen = qy::madeWide(qy::shortText(kopf.Call), 13);
  const QString rufzeichen = q.clCALL();
  QString call = oStrings->trim(rufzeichen).isEmpty() ? QStringLiteral("-") : rufzeichen;
  // MaxCall is the width over the whole log, so it must be known before the first line is built.
  // The narrow contests use a fixed 13 instead.
  call = qy::madeWide(call, kurz ? 13 : widths_.MaxCall);

  qy::ExchangeRules rules;
  rules.typ = typ;
  rules.teilnahmeart = kopf.Teilnahmeart;
  rules.dok = qy::shortText(kopf.DOK);
  // These four contest types always count as two-part. For the others DrittRSTs and DrittRSTr
  // decide, separately for the sent and the received exchange.
  rules.zweiteilig = typ == qy::ctyp::hamburg || typ == qy::ctyp::bwa || typ == qy::ctyp::darc10m ||
                     typ == qy::ctyp::rtc;
  // The call handed over belongs to the side that gave the report: the own call for the sent
  // exchange, the contact's call for the received one.
  QString gesendet = qy::cabrilloExchange(q.clRSTs(), true, oSetups->GetGlobCall(false, false),
                                          rules.zweiteilig || contestRec.DrittRSTs != 0, rules);
  const QString empfangen =
      qy::cabrilloExchange(q.clRSTr(), false, rufzeichen, rules.zweiteilig || contestRec.DrittRSTr != 0, rules);
  // Fixed widths replace those set above. With a MaxCall of 10 the call is padded from 10 to 13
  // here; with 15 it is cut to 13.
  if (typ == qy::ctyp::darc10m) {
    mode = qy::madeWide(mode, 2);
    call = qy::madeWide(call, 13);
    gesendet = qy::madeWide(gesendet, 15);
  }

  // The columns, each after a blank, built in one text of the line's size.
  QString s;
  // Only saves repeated growing of the text; a longer line is not cut.
  s.reserve(96);
  s += typ == qy::ctyp::nordrhein ? QStringLiteral("QSO: ") : QStringLiteral("QSO:");
  const auto columns = [&s](std::initializer_list<QString> texts) {
    for (const QString& c : texts) {
      s += u' ';
      s += c;
    }
  };
  columns({band, mode, datum, zeit});
  // A listener's line begins with the call and empfangen, followed by Call2 and gesendet; the own
  // call does not appear in it. Otherwise the own call and gesendet come first.
  if (contestRec.SWLMode)
    columns({call, empfangen, FS(q.clCall2(), typ == qy::ctyp::arrl10m ? 13 : 9), gesendet});
  else
    columns({eigen, gesendet, call, empfangen});
  // An extra last column for nordrhein: 1 when the contact has a multiplier text, 0 when it has
  // none.
  if (typ == qy::ctyp::nordrhein) s += q.clMulti().isEmpty() ? QStringLiteral(" 0") : QStringLiteral(" 1");
  return oStrings->EntferneStrichNull(s);
}

void TAlleRout::Liste_DruckeEnde_Cabrillo() { StrOut(QStringLiteral("END-OF-LOG:"), true, true); }

// Ties the three steps to the list run: head, one line per contact, end. The entries after the
// third, where the ADIF writer puts its question to the operator, keep their defaults.
const qy::ListWriter qy::cabrilloListWriter{
    [](ListContext& c, QChar) { c.e.Liste_DruckeKopf_Cabrillo(QString(), c.rec, c.kopf, c.kopfZus, c.qso); },
    [](ListContext& c) { return c.e.Liste_GetZeile_Cabrillo(c.rec, c.kopf, c.qso); },
    [](ListContext& c) { c.e.Liste_DruckeEnde_Cabrillo(); }};
