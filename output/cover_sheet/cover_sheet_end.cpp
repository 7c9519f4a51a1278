// The end of the cover sheet: the extra blocks of some contests (counts,
// equipment sentences, the station text file, the VFDB activity days) and
// the declaration with place, date, call and, on paper, the signature.

#include "contest/notes/station_text_file.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/text_fields.h"
#include "settings/setups.h"

// Prints the end of the cover sheet in two steps: the extra blocks chosen by contest type, then
// the declaration in English or German. The extras print values that the counting steps prepared
// earlier, together with header fields and the station text. The declaration builds its line of
// place, date and call in one working string and breaks it before it grows too long. Space for a
// signature is printed on paper only, since the other targets are files.
void TAlleRout::Deckblatt_DruckeZusatz(const TContestRec&, std::int32_t gesdxcc, std::int32_t gesloc,
                                       const QString& gesodxs, const QString& sdokk, TdbContest* dbContestKopf) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const auto line = [this](const QString& s) { StrOut(s, true, true); };
  const QString zehn(10, u' ');
  if (typ == qy::ctyp::agcwUkw) {
    line(zehn + QStringLiteral("Anzahl gearbeiteter DXCC: ") + QString::number(gesdxcc));
    line(zehn + QStringLiteral("Anzahl gearbeiteter Loc : ") + QString::number(gesloc));
    line(zehn + QStringLiteral("ODX                     : ") + gesodxs);
    line(QStringLiteral(" "));
  }
  // For this contest the header's ODX field is a choice, not a distance: 2 prints the sentence
  // about a kit, 3 the one about a one-off build, and other values print no block.
  if (typ == qy::ctyp::oqrp && (kopf.ODX == 2 || kopf.ODX == 3)) {
    line(QStringLiteral("Im OQRPC habe ich auf dem 80/40/20m-Band"));
    line(kopf.ODX == 2 ? QStringLiteral("mit einem von mir selbstgebauten Bausatz teilgenommen.")
                       : QStringLiteral("mit einem individuellen Unikat teilgenommen."));
    line(QStringLiteral(" "));
  }
  const QString prefix = qy::ctyp::stationFilePrefix(typ);
  // An empty prefix means the contest type has no station text. With a prefix but no lines, the
  // heading is dropped and the closing blank line still printed.
  if (!prefix.isEmpty()) {
    const QStringList lines = qy::readStationText(prefix, kopf.Nummer);
    if (!lines.isEmpty()) {
      line(QStringLiteral(" "));
      line(typ == qy::ctyp::europatag ? QStringLiteral("Angaben zu Schule und Alter:")
                                      : QStringLiteral("Angaben zur Station:"));
      for (const QString& l : lines) line(l);
    }
    line(QStringLiteral(" "));
  }
  if (typ == qy::ctyp::vfdbTage) {
    // sdokk is filled by Deckblatt_Vorbereitung_VFDBTage, which has to run before this for the
    // same contest type.
    line(QStringLiteral("Z-DOK: ") + sdokk);
    line(QStringLiteral(" "));
  }
}

void TAlleRout::Deckblatt_DruckeErklaerung(const TContestRec& contestRec, TdbContest* dbContestKopf) {
  const TContestKopf kopf = dbContestKopf->getRecKopf();
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  const bool papier = target_.Drucker == ePrinterContest_Papier;
  const QString heute = oDates->TodayString(QStringLiteral("dd.mm.yyyy"));
  const QString call = oStrings->trim(qy::shortText(kopf.Call));
  const QString swl = oStrings->trim(eig.SWLNr);
  const auto line = [this](const QString& s) { StrOut(s, true, true); };
  // The working line: written, followed by a line holding one blank, where
  // it would grow too long, and begun anew.
  QString w;
  // Captures w by reference: the old content goes out and weiter becomes the start of the next
  // line, so nothing is lost when a piece does not fit.
  const auto flush = [&](const QString& weiter) {
    line(w);
    line(QStringLiteral(" "));
    w = weiter;
  };
  const auto len = [&] { return int(w.size()); };

  if (target_.englisch) {
    line(QStringLiteral("I affirm that I have observed all rules of ") + contestRec.Druckcaption + u'.');
    line(QStringLiteral(" "));
    w = QStringLiteral(" City:") + oStrings->trim(eig.VOrt);
    // 16 is the label " Date " with 6 characters plus the 10 of dd.mm.yyyy. A place of 57
    // characters gives 63 + 16 = 79 and stays on the line; one of 58 gives 80 and breaks it.
    if (len() + 16 >= 80)
      flush(QStringLiteral("Date ") + heute);
    else
      w += QStringLiteral(" Date ") + heute;
    const QString station = contestRec.SWLMode ? QStringLiteral(" SWL  ") + swl : QStringLiteral(" Call ") + call;
    // Both labels are 6 characters long, so one constant serves the call and the SWL number.
    if (len() + 6 + (contestRec.SWLMode ? swl : call).size() >= 80)
      flush(station);
    else
      w += station;
    const QString sign = QStringLiteral("Sign _______________");
    // A line of up to 49 characters is widened to 50 and takes the signature behind it. A longer
    // one is printed first, and two blank lines leave room to sign.
    if (len() + 20 >= 70) {
      line(w);
      line(QStringLiteral(" "));
      line(QStringLiteral(" "));
      // Off paper w becomes empty here, so the bold line below prints as an empty one.
      w = papier ? sign : QString();
    } else {
      w = qy::madeWide(w, 50);
      if (papier) w += sign;
    }
    setBold();
    line(w);
    setNormal();
    line(QStringLiteral(" "));
    line(QStringLiteral(" "));
    line(QStringLiteral("This contest log was written with a program of the Quillory family (") +
         qy::makerWebAddress() + u')');
    // The English declaration is complete; what follows is the German text.
    return;
  }

  line(QStringLiteral("Ich erkläre, dass ich die Regeln für \"") + contestRec.Druckcaption + u'"');
  line(QStringLiteral("beachtet und die Lizenzbestimmungen meines Landes eingehalten habe."));
  line(QStringLiteral("Die Angaben des Logs entsprechen der Wahrheit."));
  line(QStringLiteral(" "));
  w = QStringLiteral("Ort: ") + oStrings->trim(eig.VOrt);
  if (len() + 18 >= 80)
    flush(QStringLiteral("Datum: ") + heute);
  else
    w += QStringLiteral("     Datum: ") + heute;
  // The German text picks the SWL number by category 4 of the header, the English one by
  // contestRec.SWLMode.
  if (kopf.Teilnahmeart == 4) {
    if (len() + 6 + swl.size() >= 80)
      flush(QStringLiteral("SWL :") + swl);
    else
      w += QStringLiteral("     SWL :") + swl;
  } else {
    // 9 is the length of "   Call: ". A call of 6 characters still fits behind 64 characters, as
    // 64 + 9 + 6 = 79.
    if (len() + 9 + call.size() >= 80)
      flush(QStringLiteral(" Call: ") + call);
    else
      w += QStringLiteral("   Call: ") + call;
  }
  const QString unterschrift = QStringLiteral("Unterschrift _______________");
  // Up to 42 characters fit, since 42 + 27 = 69; the line is then widened to 43, where the
  // signature starts. Otherwise flush prints the line and w starts again with the signature or,
  // off paper, with a blank.
  if (len() + 27 >= 70) {
    flush(papier ? unterschrift : QStringLiteral(" "));
  } else {
    w = qy::madeWide(w, 43);
    if (papier) w += unterschrift;
  }
  // Prints what is left in w, whichever branch filled it last.
  line(w);
  if (papier) line(QStringLiteral(" "));
  line(QStringLiteral("Dieses ContestLog wurde mit ") + contestRec.Progname + QStringLiteral(" erstellt. (") +
       qy::makerWebAddress() + u')');
  for (int i = 0; i < 3; ++i) line(QStringLiteral(" "));
}
