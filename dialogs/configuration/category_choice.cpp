// What choosing a category changes in the configuration's texts.

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"
#include "contest/rules/module_titles.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/messages/vqmessage.h"

// Only the texts passed by reference change here; the header is read but not written.
// teilnahmeclicksperre silences the two hints and nothing else, so the period and the region
// caption are adapted either way.
void TEingContStdCtrl::Anpassung_nach_AuswahlTeilnahmeArt(int i, QString& dok, QString& datumvon,
                                                          QString& datumbis, QString& zeitvon,
                                                          QString& zeitbis,
                                                          bool teilnahmeclicksperre) {
  const TContestRec& rec = rules();
  if (typ() == 87 && rec.SWLMode && !teilnahmeclicksperre)
    oMessages->vqHinweis(QStringLiteral("WAG-Contest"), QStringLiteral("SWL-Mode"),
                         QStringLiteral("Bei diesem Contest können SWL-QSOs geloggt werden. Die "
                                        "Multiplikator-Berechnung erfolgt jedoch nicht mit dem "
                                        "Programm, sondern durch die Auswertesoftware des "
                                        "Veranstalters."),
                         false);
  if (typ() == 74 && i == 4 && !teilnahmeclicksperre)
    oMessages->vqHinweis(qy::moduleTitle(), QStringLiteral("Vorbereitung"),
                         QStringLiteral("Legen Sie für jedes gewünschte Band bereits vor dem Contest "
                                        "ein eigenes Log an."),
                         false);

  // The period of the category's scoring window, except what was typed.
  if (rec.Kategorien.holds(i + 1)) {
    // The category index i counts from 0 while Kategorien is read at i + 1, so i = 4 reads entry
    // 5. The category refers to its scoring window by number, and both indexes are tested with
    // holds before use.
    const int k = rec.Kategorien[i + 1].BandBisZeitRef;
    if (rec.BandBisZeit.holds(k)) {
      const TBandBisZeit& w = rec.BandBisZeit[k];
      const std::uint8_t fest = kopfTab().getRecKopf().DatumZeitFest;
      // A window without an end date lasts one day, so its start date serves as the end too. This
      // must happen before periodInTitleYear, which moves both dates together.
      QString von = w.Datumvon, bis = w.Datumbis.isEmpty() ? w.Datumvon : w.Datumbis;
      periodInTitleYear(von, bis);
      // Each bit of DatumZeitFest protects one of the four texts, so a typed start date stays
      // while the other three still follow the category.
      if (!(fest & qy::datumVonFest)) datumvon = von;
      if (!(fest & qy::datumBisFest)) datumbis = bis;
      // The first five characters keep "hh:mm", so "12:00:00" becomes "12:00".
      if (!(fest & qy::zeitVonFest)) zeitvon = w.zeitvon.left(5);
      if (!(fest & qy::zeitBisFest)) zeitbis = w.zeitbis.left(5);
    }
  }

  if (typ() == 7) {
    if (i == -1)
      dok = QStringLiteral("ITU/HQ");
    else if (i == 7)
      dok = QStringLiteral("IARU-HQ");
    else
      dok = QStringLiteral("ITU");
  }
}
