// The multiplier check list: for each DOK and each DXCC prefix worked, the
// first call that brought it on each band of the contest, one column per
// band.

#include <array>

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/drivers.h"
#include "output/engine/qso_walk.h"
#include "output/engine/text_fields.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace {

// The lines of the check list: the current value and one cell per band
// code.
class CheckList {
 public:
  CheckList(const TContestRec& rec, TdbContest* kopf) : e_(*oAlleRout), rec_(rec), kopf_(kopf) {}

  void head() {
    e_.SetTopXY();
    const QString wer = rec_.SWLMode ? oSetups->getEigDaten()->SWLNr : qy::shortText(kopf_->getRecKopf().Call);
    QString title = qy::madeWide(rec_.Druckcaption + QStringLiteral(" Multiplier Check List   ") + wer, 65);
    title += e_.pageMark();
    e_.setBold();
    e_.StrOut(title, true, true);
    e_.setNormal();
    e_.StrOut(QStringLiteral(" "), true, true);
    e_.StrOut(QStringLiteral(" "), true, true);
    QString bands = qy::madeWide(QStringLiteral("Multi"), 8);
    for (int i = 1; i <= 100; ++i)
      if (!rec_.BandArray[i].isNull()) bands += qy::madeWide(oBaender->Code2BandName(rec_.BandArray[i], false), 13);
    e_.StrOut(bands, true, true);
    e_.StrOut(QStringLiteral(" "), true, true);
  }

  // One section: walks the key and gives each contact that counts its
  // value, which starts a new line when it differs from the current one. A
  // duplicate brings no multiplier and is passed over.
  template <class ValueOf>
  void section(TdbContest* qso, int key, ValueOf&& valueOf) {
    current_.clear();
    clearCells();
    qy::walkQsos(qso, key, [&] {
      const QChar band = qso->clBandcode();
      if (band.isNull() || band == u' ' || qso->clistdoppelt()) return;
      QString value;
      if (!valueOf(value)) return;
      if (value != current_) {
        writeLine();
        clearCells();
        current_ = value;
      }
      if (!current_.isEmpty()) fill(band, qso->clCALL());
    });
    if (std::any_of(cells_.begin(), cells_.end(), [](const QString& c) { return !c.isEmpty(); })) writeLine();
    clearCells();
  }

 private:
  void fill(QChar band, const QString& call) {
    QString& cell = cells_[band.unicode() & 0xFF];
    if (cell.isEmpty()) cell = call.left(12);
  }
  void clearCells() {
    for (QString& c : cells_) c.clear();
  }
  void writeLine() {
    if (e_.TestSeitenende()) head();
    QString s = qy::madeWide(current_, 8);
    for (int i = 1; i <= 100; ++i) {
      const QChar b = rec_.BandArray[i];
      if (!b.isNull()) s += qy::madeWide(cells_[b.unicode() & 0xFF], 13);
    }
    e_.StrOut(s, true, true);
  }

  TAlleRout& e_;
  const TContestRec& rec_;
  TdbContest* kopf_;
  QString current_;
  std::array<QString, 256> cells_;
};

}  // namespace

bool DruckeMultiListe(const TContestRec& contestRec, TdbContest* dbContestKopf) {
  namespace mt = qy::multiTyp;
  TdbContest qso(dbContestKopf->GetQSOTyp(), dbContestKopf->getRecKopf().Nummer);
  CheckList list(contestRec, dbContestKopf);
  list.head();
  const qy::ByteSet& multis = contestRec.MultiSet;
  if (multis.contains(mt::dok) || multis.contains(mt::area) || multis.contains(mt::ldk)) {
    // The whole DOK (up to its eight characters) is the value, so that a
    // long DOK keeps its line.
    list.section(&qso, qy::keyDOK, [&](QString& value) {
      value = oStrings->trim(qso.clDOK());
      return true;
    });
  }
  if (multis.contains(mt::dxcc)) {
    list.section(&qso, qy::keyDXCC, [&](QString& value) {
      if (qso.clDXCC() == QStringLiteral("DL") && !multis.contains(mt::dxccWithDL)) return false;
      if (multis.contains(mt::dxccOutsideEurope)) {
        if (qso.clCont() == QStringLiteral("EU")) return false;
      } else if (multis.contains(mt::dxccEuropeOnly) && qso.clCont() != QStringLiteral("EU")) {
        return false;
      }
      value = oStrings->trim(qso.clDXCC());
      return true;
    });
  }
  return false;
}
