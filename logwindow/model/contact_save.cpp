// Storing the contact being typed: its points and multiplier columns, the
// running totals and lists brought up to date by the contact alone, and
// the next contact prepared.

#include "contest/points/berechne_punkte.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "logwindow/model/contest_log_model.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

// The point function's view of the window.
class ModelPunkteFenster : public PointWindow {
 public:
  explicit ModelPunkteFenster(const ContestLogModel& m) : m_(m) {}
  QChar GetTyp() const override { return m_.GetTyp(); }
  TdbContest* dbContestTempIntern() const override { return m_.dbContestTempIntern.get(); }

 private:
  const ContestLogModel& m_;
};

}  // namespace

TBerechnePunkteFunc ContestLogModel::punkteFunktion() const {
  if (!punkteFenster_) const_cast<ContestLogModel*>(this)->punkteFenster_ = std::make_unique<ModelPunkteFenster>(*this);
  return pointFunction(*punkteFenster_);
}

bool ContestLogModel::btnSpeichernaClick() {
  QSOausEditor();
  CheckMulti();
  TdbContest& t = *dbContestTempinternCheckMulti;
  const TContestRec& rec = contestRec();
  const auto punkte = std::uint16_t(punkteFunktion()(rec, &kopf(), &t, nullptr, nullptr, nullptr, nullptr));
  t.setclPkt(punkte);
  if (!dbContestQSO->copyFrom(&t, eDBcopyAdd, eDBAddStd)) {
    // Nothing stored: the contact stays in the entry, its tentative
    // multipliers are taken back.
    NimmNeuMultiesZurueck();
    AktualisiereMultiesUndPunkteImEditor(false);
    oMessages->vqFehler(u"Das QSO konnte nicht gespeichert werden."_s);
    return false;
  }
  const std::uint8_t slot = GetBandIndex(t.clBandcode(), rec.MultiPro, GetTyp(), false);
  if (slot > 0) {
    ++arrQSO[slot];
    arrPunkte[slot] += punkte;
  }
  ++wagQSO;
  // The tentative values stay in the lists as worked values.
  NeuMulties = {};
  neuZugabe_ = {};
  markenLoeschen();
  AltDatum = t.clDatum();
  altzeit = t.clZeit();
  preeingabe(0, false);
  return true;
}

void ContestLogModel::NachLogAenderung() {
  MultiesInitialisiert = false;
  NeuNummerierung(true, true);
  BerechneAlleMultiesUndAnzQSO();
  ZaehleAktMulties();
  AktualisiereMultiesUndPunkteImEditor(false);
}

}  // namespace qy
