// The generic VHF contest with points per km: contacts typed into the log
// window with the exchange of a VHF contest (serial number and locator on
// 2 m), corrected in "QSO ändern" and one deleted; after each step the
// window, the stored header (while the window is still open), the
// configuration's evaluation, the cover sheet, the Cabrillo and the EDI
// file show the distance, the squares, the countries, the valid contacts,
// the farthest contact and the score that a rescore of the typed contacts
// gives, with the squares counted as multipliers and without.

#include <QRegularExpression>

#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration_window/configuration_window.h"
#include "platform/widgets/label.h"
#include "tests/fixtures/contest_rescore.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

const QString eigenerLocator = u"JO62QM"_s;
const QString tag = u"07.03.2024"_s;

struct Kontakt {
  QString call, locator, land;
  QString zeit;
};

// The log's contacts as the operator makes them; DL1AA calls twice.
QList<Kontakt> getippt() {
  return {{u"DL1AA"_s, u"JO31AA"_s, u"DL"_s, u"12:00"_s}, {u"OK1FF"_s, u"JO70AA"_s, u"OK"_s, u"12:03"_s},
          {u"F5DD"_s, u"JN18AA"_s, u"F"_s, u"12:06"_s},   {u"DL1AA"_s, u"JO31AA"_s, u"DL"_s, u"12:09"_s},
          {u"DL2BB"_s, u"JO62AB"_s, u"DL"_s, u"12:12"_s}, {u"SP9HH"_s, u"JO90AA"_s, u"SP"_s, u"12:15"_s},
          {u"G4EE"_s, u"IO91AA"_s, u"G"_s, u"12:18"_s},   {u"OE1MM"_s, u"JN88AA"_s, u"OE"_s, u"12:21"_s}};
}

// What the rules of a VHF contest make of the contacts: a call worked
// again is a duplicate; the others bring their distance from the own
// locator, their square (the locator's first four characters) and their
// country.
struct Auswertung {
  long long km = 0, felder = 0, laender = 0, gueltig = 0, odx = 0;
  long long punkte = 0;
};

Auswertung ausgewertet(const QList<Kontakt>& log, int punkteProKm, bool felderMultiplizieren) {
  Auswertung a;
  QSet<QString> calls, felder, laender;
  for (const Kontakt& k : log) {
    if (calls.contains(k.call)) continue;
    calls.insert(k.call);
    const long long km = desktop::locatorDistanceKm(eigenerLocator, k.locator);
    a.km += km;
    a.odx = std::max(a.odx, km);
    felder.insert(k.locator.left(4));
    laender.insert(k.land);
  }
  a.felder = felder.size();
  a.laender = laender.size();
  a.gueltig = calls.size();
  a.punkte = a.km * punkteProKm * (felderMultiplizieren ? a.felder : 1);
  return a;
}

class VhfEvaluation : public OperatorRoadTest {
 protected:
  VhfEvaluation() { EXPECT_TRUE(loadPrefixFixture(u"prefix_tables_world.txt"_s)); }

  // A new log of the generic VHF contest on 2 m, opened in the log window
  // with the contest's rules and the exchange of a VHF contest: the serial
  // number sent and received and the locator, in SSB or FM; a call counts
  // once.
  void oeffne(bool felderMultiplizieren) {
    logNumber = addHeader(u'0', [&](TContestKopf& k) {
      setShortText(k.Name, u"Aktivitätsabend"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      setShortText(k.MLOC, eigenerLocator);
      TdbContest::SetKopfBand(k, u"144MHz"_s);
      k.DatumVon = k.DatumBis = oDates->DMYtoDate(7, 3, 2024);
      k.PunktepKm = punkteProKm;
      k.stdBandauto_ukwlocmulti.set(felderMultiplizieren);
      k.kqslw = 'N';
    });
    addExtras(logNumber);
    openLog(logNumber);
    oContestFkt->InitContestRec(vhf, module.kopf, QChar(48), false, 1);
    vhf.BandArray[1] = u'k';
    vhf.ModeArray[1] = u"SSB"_s;
    vhf.ModeArray[2] = u"FM"_s;
    vhf.ZweitRSTs = vhf.ZweitRSTr = multiTyp::serialOverLog;
    vhf.DrittRSTs = vhf.DrittRSTr = multiTyp::locator6;
    vhf.RST3caption = u"LOC"_s;
    setShortText(vhf.sDrittRSTs, eigenerLocator);
    vhf.Callbegrenzung = CallBandNurMeldung;
    module.rec = vhf;
    openWindow();
  }
  void wiederOeffnen() {
    openLog(logNumber);
    module.rec = vhf;
    openWindow();
  }
  // What the stored header keeps of the log, as another program reads it
  // while the log window is open: km, squares, countries, valid contacts,
  // ODX.
  QStringList imKopf() const {
    TdbContest t(eContestKopf, 0);
    if (!t.FindeNr(logNumber)) return {};
    const TContestKopf k = t.getRecKopf();
    return {QString::number(k.GesKm), QString::number(k.GrossF), QString::number(k.Laender),
            QString::number(k.Verbindg), QString::number(k.ODX)};
  }
  static QStringList kopfWerte(const Auswertung& a) {
    return {QString::number(a.km), QString::number(a.felder), QString::number(a.laender),
            QString::number(a.gueltig), QString::number(a.odx)};
  }

  // The configuration's evaluation of the log, as the main window opens
  // the configuration for it.
  QStringList konfiguration(const QString& bild) {
    openLog(logNumber);
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(48), false, 1);
    QStringList zahlen;
    {
      TEingContStdCtrl ctrl{QChar(48)};
      whenFormShows<ConfigurationWindow>([&](ConfigurationWindow* f) {
        for (const char* name : {"lgesamtentfernung", "lgrossfeld", "llaender", "lverbindungen", "lodx",
                                 "lgesamtpunkte", "lpunktegesamt"})
          zahlen << find<TLabel>(f, QString::fromLatin1(name))->Caption().trimmed();
        saveScreen(f, bild);
        closeWindow(f);
      });
      ctrl.execute(1, false);
    }
    return zahlen;
  }

  // The figures of the cover sheet's VHF block.
  static QStringList deckblatt(const QByteArray& datei) {
    const QString text = QString::fromLatin1(datei);
    const auto wert = [&](const QString& label) {
      const QRegularExpression zeile(QRegularExpression::escape(label) + u"\\s*: (\\S*)"_s);
      return zeile.match(text).captured(1);
    };
    return {wert(u"Gearb.Größtfelder"_s), wert(u"Gearb.Länder"_s), wert(u"Gültige Verbind."_s),
            wert(u"ODX"_s), wert(u"Gesamtpunktzahl"_s)};
  }

  static constexpr int punkteProKm = 2;
  TContestRec vhf;
};

TEST_F(VhfEvaluation, EveryPlaceShowsWhatTheLogWorked) {
  for (const bool felderMultiplizieren : {false, true}) {
    SCOPED_TRACE(felderMultiplizieren ? "squares multiply" : "squares do not multiply");
    QList<Kontakt> log = getippt();
    oeffne(felderMultiplizieren);
    const auto pruefe = [&](const char* schritt) {
      SCOPED_TRACE(schritt);
      const Auswertung a = ausgewertet(log, punkteProKm, felderMultiplizieren);
      const QString punkte = QString::number(a.punkte);
      EXPECT_EQ(konfiguration(u"VhfEvaluation.%1.%2"_s.arg(QString::fromLatin1(schritt)).arg(felderMultiplizieren)),
                kopfWerte(a) + QStringList({punkte, punkte}))
          << "configuration: km, squares, countries, valid contacts, ODX, VHF total, total";
      EXPECT_EQ(deckblatt(exportiere(eDruckContest_ELogDeckblatt, u"log.SUM"_s)),
                (QStringList{QString::number(a.felder), QString::number(a.laender), QString::number(a.gueltig),
                             QString::number(a.odx), punkte}))
          << "cover sheet: squares, countries, valid contacts, ODX, total";
      EXPECT_EQ(rd::readCabrillo(exportiere(eDruckContest_Cabrillo, u"log.CBR"_s)).tag(u"CLAIMED-SCORE"_s), punkte);
      const rd::Edi edi = rd::readEdi(exportiere(eDruckContest_EDI, u"log.EDI"_s));
      EXPECT_EQ(edi.faults, QStringList());
      EXPECT_EQ((QStringList{edi.head.value(u"CQSOs"_s), edi.head.value(u"CQSOP"_s), edi.head.value(u"CWWLs"_s),
                             edi.head.value(u"CDXCs"_s), edi.head.value(u"CODXC"_s).section(u';', 2),
                             edi.head.value(u"CToSc"_s)}),
                (QStringList{u"%1;1"_s.arg(a.gueltig), QString::number(a.km * punkteProKm),
                             u"%1;0;1"_s.arg(a.felder), u"%1;0;1"_s.arg(a.laender), QString::number(a.odx),
                             punkte}))
          << "EDI: valid contacts, points, squares, countries, ODX, total";
    };

    showForm(caller.get());
    QString fenster;
    QStringList gespeichert;
    showModal([&] {
      focus(ctl<TWinControl>(u"eCall"_s));
      for (int i = 0; i < log.size(); ++i) {
        const Kontakt& k = log[i];
        tippe(k.call + u"{Enter}{Pause}"_s + QString::number(i + 1) + u"{Enter}"_s + k.locator + u"{Enter}"_s + tag +
              u"{Enter}"_s + k.zeit + u"{Enter}"_s);
        ASSERT_EQ(TdbContest(module.kopf.GetQSOTyp(), logNumber).UsedRecs(), i + 1) << k.call.toStdString();
        advanceClock(20 * 1000);
      }
      fenster = ctl(u"ltotal"_s)->Caption();
      gespeichert = imKopf();
      saveScreen(window_, u"VhfEvaluation.window.%1"_s.arg(felderMultiplizieren));
      click(ctl(u"MenueBeenden"_s));
    });
    if (HasFailure()) return;
    const auto imFenster = [&] {
      const Auswertung a = ausgewertet(log, punkteProKm, felderMultiplizieren);
      EXPECT_EQ(fenster, QString::number(a.punkte) + u" Pkt."_s);
      EXPECT_EQ(gespeichert, kopfWerte(a)) << "the header while the window is open";
    };
    imFenster();
    pruefe("typed");

    // F5DD's locator corrected; DL2BB was OK1FF again, a duplicate now;
    // G4EE deleted.
    wiederOeffnen();
    showModal([&] {
      inQsoAendern(u"F5DD"_s, u"12:06"_s, [](TContestEingabeStd2Form* f) {
        focus(f->eRSTr3);
        f->eRSTr3->SelectAll();
        typeText(f->eRSTr3, u"IN88AA"_s);
      });
      inQsoAendern(u"DL2BB"_s, u"12:12"_s, [](TContestEingabeStd2Form* f) {
        focus(f->eCall);
        f->eCall->SelectAll();
        typeText(f->eCall, u"OK1FF"_s);
      });
      loesche(u"G4EE"_s, u"12:18"_s);
      log[2].locator = u"IN88AA"_s;
      log[4].call = u"OK1FF"_s;
      log.removeAt(6);
      fenster = ctl(u"ltotal"_s)->Caption();
      gespeichert = imKopf();
      click(ctl(u"MenueBeenden"_s));
    });
    imFenster();
    pruefe("corrected");
    window_->Free();
    window_ = nullptr;
  }
}

}  // namespace
}  // namespace qy::test
