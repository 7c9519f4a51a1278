// The head of the cover sheet: the station's address, the contest title,
// the line of the station's numbers, the category, the extra head lines of
// some contests and the scoring period. Every call of StrOut is one line.

#include "contest/records/contest_rec.h"
#include "contest/score/distance_summary.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/text_fields.h"
#include "settings/setups.h"

namespace {

// The head's own number of some contests: four digits, or nothing for 0.
QString ownNumber(std::int32_t odx) { return odx > 0 ? oStrings->NullStr(odx, 4) : QString(); }

}  // namespace

// Labels are brought to 12 characters so that name, street and place start in the same column.
// Both languages print the same number of lines, which keeps the rest of the sheet at the same
// height: English leaves the label of the place blank, and German puts a blank line where English
// has the country.
void TAlleRout::Deckblatt_Drucke_Adresse(TdbContest*) {
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  const auto line = [this](const QString& s) { StrOut(s, true, true); };
  for (int i = 0; i < 3; ++i) line(QStringLiteral(" "));
  setBold();
  line(qy::madeWide(QStringLiteral("Name:"), 12) + eig.Name_);
  line(qy::madeWide(target_.englisch ? QStringLiteral("Address:") : QStringLiteral("Anschrift:"), 12) +
       oStrings->trim(eig.VStrasse));
  line((target_.englisch ? QString(12, u' ') : qy::madeWide(QStringLiteral("Ort:"), 12)) + oStrings->trim(eig.VOrt));
  line(QStringLiteral(" "));
  // Name, street and place are bold; the style has to go back before the country line.
  setNormal();
  line(target_.englisch ? qy::madeWide(QStringLiteral("Country:"), 12) + oStrings->trim(eig.VLand)
                        : QStringLiteral(" "));
  line(QStringLiteral(" "));
}

// Centres the title in 60 characters by filling both sides with blanks.
void TAlleRout::Deckblatt_Drucke_Titel(const TContestRec& contestRec, TdbContest*) {
  const QString& title = contestRec.Druckcaption;
  // The lower limit of 0 keeps the fill from going negative, so a title longer than 60 characters
  // is printed whole and without blanks.
  const qsizetype fill = std::max<qsizetype>(0, 60 - title.size());
  setBold();
  // An odd blank goes to the right: a title of 25 characters leaves 35, of which 17 stand before
  // it and 18 behind.
  StrOut(QString(fill / 2, u' ') + title + QString(fill - fill / 2, u' '), true, true);
  setNormal();
  StrOut(QStringLiteral(" "), true, true);
}

// Collects the station's numbers in one string and prints them as a single line. The call or SWL
// number comes first, then DOK or LDK in the German sheet only, the locator if one is set, and
// last the number or band that some contest types add.
void TAlleRout::Deckblatt_Drucke_Nummern(const TContestRec& contestRec, TdbContest* dbContestKopf) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  const QString call = qy::shortText(kopf.Call);
  QString s;
  if (target_.englisch) {
    s = contestRec.SWLMode ? qy::madeWide(QStringLiteral("SWL:"), 10) + qy::madeWide(eig.SWLNr, 20)
                           : qy::madeWide(QStringLiteral("Callsign:"), 10) + qy::madeWide(call, 20);
  } else {
    s = contestRec.SWLMode ? qy::madeWide(QStringLiteral("SWL:"), 6) + qy::madeWide(eig.SWLNr, 20)
                           : qy::madeWide(QStringLiteral("Call:"), 6) + qy::madeWide(call, 13);
    s += typ == qy::ctyp::dtc ? qy::madeWide(QStringLiteral("LDK:"), 5) + qy::madeWide(qy::shortText(kopf.LDK), 13)
                        : qy::madeWide(QStringLiteral("DOK:"), 5) + qy::madeWide(qy::shortText(kopf.DOK), 13);
  }
  if (!eig.EigLoc.isEmpty()) s += qy::madeWide(QStringLiteral("Loc:"), 5) + qy::madeWide(eig.EigLoc, 9);
  // The header's ODX field serves here as the station's own number for three contest types. With 0
  // or less, ownNumber returns nothing and the label stands alone.
  if (typ == qy::ctyp::agcwDig) s += QStringLiteral("DIG: ") + ownNumber(kopf.ODX);
  if (typ == qy::ctyp::mobil80) s += QStringLiteral("Teiln.-Nr: ") + ownNumber(kopf.ODX);
  if (typ == qy::ctyp::rtc) s += QStringLiteral("RTC: ") + ownNumber(kopf.ODX);
  if (typ == qy::ctyp::ukw) s += QStringLiteral("Band: ") + dbContestKopf->GetKopfBand(true);
  // Bold stays on for the category and the age line.
  setBold();
  StrOut(s, true, true);
  StrOut(QString(), true, true);
}

// Prints the category in the bold style that Deckblatt_Drucke_Nummern left on. A text passed in
// takes precedence; the driver passes an empty one, so the category number of the header decides.
void TAlleRout::Deckblatt_Drucke_Teilnahmeart(const QString& steilnahmeart, const TContestRec& contestRec,
                                              TdbContest* dbContestKopf) {
  const int kategorie = dbContestKopf->getRecKopf().Teilnahmeart;
  const QString label = target_.englisch ? qy::madeWide(QStringLiteral("Category:"), 10)
                                         : qy::madeWide(QStringLiteral("Teilnahmeart:"), 14);
  // s stays empty for a category outside 1 to 20, which also keeps the index within the places
  // used in Kategorien. The line is still printed, so the lines below keep their place.
  QString s;
  if (!steilnahmeart.isEmpty())
    s = label + steilnahmeart;
  else if (kategorie >= 1 && kategorie <= 20)
    s = label + contestRec.Kategorien[kategorie].s;
  StrOut(s, true, true);
  StrOut(QString(), true, true);
}

// Ends the bold part of the head and adds the lines that belong to single contest types. Types
// without extra lines get one blank line.
void TAlleRout::Deckblatt_Drucke_KopfWeitere(const TContestRec& contestRec, TdbContest* dbContestKopf) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const auto line = [this](const QString& s) { StrOut(s, true, true); };
  // The age is still printed in bold, so it has to come before setNormal. In this contest ODX
  // holds the age, and -1 prints as XX.
  if (typ == qy::ctyp::februar)
    line(QStringLiteral("Lebensalter: ") + (kopf.ODX == -1 ? QStringLiteral("XX") : QString::number(kopf.ODX)));
  setNormal();
  line(QStringLiteral(" "));
  // The membership answer is read from stdeigenbau_ukwrstsnichtsperren: a value other than zero
  // prints Ja.
  if (typ == qy::ctyp::iparc) {
    line(QStringLiteral("IPARC-Mitglied: ") +
         (kopf.stdeigenbau_ukwrstsnichtsperren ? QStringLiteral("Ja") : QStringLiteral("Nein")));
    line(QStringLiteral(" "));
  }
  if (typ == qy::ctyp::vfdb) {
    static const QString gruppen[] = {QStringLiteral("VFDB"), QStringLiteral("Gäste"), QStringLiteral("SWL")};
    // ODX is the index into gruppen, so 1 prints Gäste. A value outside 0 to 2 leaves the group
    // empty instead of reading past the array.
    line(QStringLiteral("Wertungsgruppe: ") + (kopf.ODX >= 0 && kopf.ODX <= 2 ? gruppen[kopf.ODX] : QString()));
    line(QStringLiteral(" "));
  }
  // From here on the lines are for the ukw type alone. It gets neither a band table nor a
  // final-score line, so its figures and its score appear in this block.
  if (typ != qy::ctyp::ukw) return;
  const QString strich(75, u'-');
  // Chooses the label by language and puts the value behind it. The labels carry their own
  // padding, so a new row needs a label of the same width to keep the values in one column.
  const auto wert = [&](const QString& de, const QString& en, const QString& value) {
    line(TextDeutschEnglisch(de, en) + value);
  };
  const auto zahl = [](qint64 n) { return QString::number(n); };
  wert(QStringLiteral("Einmann/Mehrmann   : "), QStringLiteral("one/several op.s   : "),
       kopf.EinMann ? QStringLiteral("E") : QStringLiteral("M"));
  wert(QStringLiteral("Punkte pro km      : "), QStringLiteral("points per km      : "), zahl(kopf.PunktepKm));
  line(strich);
  wert(QStringLiteral("Angaben zur Station:"), QStringLiteral("station : "), QString());
  line(strich);
  line(QStringLiteral("TRX                : ") + qy::shortText(kopf.TRX));
  line(QStringLiteral("PWR                : ") + qy::shortText(kopf.PWR));
  line(QStringLiteral("ANT                : ") + qy::shortText(kopf.ANT));
  wert(QStringLiteral("Höhe über Grund    : "), QStringLiteral("Height             : "),
       zahl(kopf.HoeheGrund) + QStringLiteral(" mtr"));
  wert(QStringLiteral("Höhe über NN       : "), QStringLiteral("NN                 : "),
       zahl(kopf.HoeheNN) + QStringLiteral(" mtr"));
  line(strich);
  // These figures are the ones stored in the header; nothing is counted from the contacts here.
  wert(QStringLiteral("Gearb.Größtfelder  : "), QStringLiteral("worked squares     : "), zahl(kopf.GrossF));
  wert(QStringLiteral("Gearb.Länder       : "), QStringLiteral("worked countries   : "), zahl(kopf.Laender));
  wert(QStringLiteral("Punkte pro QSO     : "), QStringLiteral("points per QSO     : "), zahl(kopf.PunktepQSO));
  wert(QStringLiteral("Gültige Verbind.   : "), QStringLiteral("valid QSO          : "), zahl(kopf.Verbindg));
  line(QStringLiteral("ODX                : ") + zahl(kopf.ODX));
  // The log's score, as the log window shows it and every file claims it.
  wert(QStringLiteral("Gesamtpunktzahl    : "), QStringLiteral("points             : "),
       zahl(qy::logScore(contestRec, qy::distanceScoreCounts(kopf))));
}

// Prints up to four periods, one line for each that has at least one part set. A part of 0 is left
// out, so a period with times but no dates prints just the two times.
void TAlleRout::Deckblatt_DruckeWertungszeitraum(const TZeitraumVonBis& zvb) {
  // Each row holds start date, start time, end date and end time, in the order in which the loop
  // unpacks it.
  const std::int32_t periods[4][4] = {{zvb.dv1, zvb.zv1, zvb.db1, zvb.zb1},
                                      {zvb.dv2, zvb.zv2, zvb.db2, zvb.zb2},
                                      {zvb.dv3, zvb.zv3, zvb.db3, zvb.zb3},
                                      {zvb.dv4, zvb.zv4, zvb.db4, zvb.zb4}};
  const QString datum = QStringLiteral("dd.mm.yyyy");
  const QString zeit = QStringLiteral("hh:mm:ss");
  for (int n = 0; n < 4; ++n) {
    const auto [dv, zv, db, zb] = periods[n];
    QString s;
    if (dv > 0) s += oDates->DateToDateString(dv, datum) + u' ';
    if (zv > 0) s += oDates->TimeToTimeString(zv, zeit) + QStringLiteral(" - ");
    if (db > 0) s += oDates->DateToDateString(db, datum) + u' ';
    if (zb > 0) s += oDates->TimeToTimeString(zb, zeit);
    if (s.isEmpty()) continue;
    // The label belongs to the first period; the others get 18 blanks, so the periods stand below
    // one another.
    StrOut(qy::madeWide(n == 0 ? QStringLiteral("Wertungszeitraum:") : QString(), 18) + s, true, true);
  }
}

// Tells whether a contact lies in at least one of the four periods. Start and end both belong to
// the period.
bool TAlleRout::inzeit(std::int32_t azeit, std::int32_t adatum, const TZeitraumVonBis& zvb) {
  const auto accepts = [&](std::int32_t zv, std::int32_t zb, std::int32_t dv, std::int32_t db) {
    // Without a start time the period sets no limit and accepts every contact.
    if (zv == 0) return true;
    // Without a start date only the time of day is compared, so the window applies to each day of
    // the log.
    if (dv == 0) return zv <= azeit && azeit <= zb;
    // With dates the period runs through from start to end. With start day 10 at 1800 and end day
    // 11 at 600, day 10 at 1900 counts and day 11 at 700 does not. A start date needs an end date
    // too, because an end date of 0 lies before every contact.
    const bool nachStart = adatum > dv || (adatum == dv && azeit >= zv);
    const bool vorEnde = adatum < db || (adatum == db && azeit <= zb);
    return nachStart && vorEnde;
  };
  if (accepts(zvb.zv1, zvb.zb1, zvb.dv1, zvb.db1)) return true;
  // Periods 2 to 4 are asked only when they have a start time; without this test an unused one
  // would accept everything. The first is asked in any case, so an unset first period lets all
  // contacts through.
  if (zvb.zv2 > 0 && accepts(zvb.zv2, zvb.zb2, zvb.dv2, zvb.db2)) return true;
  if (zvb.zv3 > 0 && accepts(zvb.zv3, zvb.zb3, zvb.dv3, zvb.db3)) return true;
  return zvb.zv4 > 0 && accepts(zvb.zv4, zvb.zb4, zvb.dv4, zvb.db4);
}
