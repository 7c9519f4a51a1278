#pragma once
// Fixture of the multiplier tests: the contest log fixture with a header
// object whose contest type and own DOK the tests set, a second object on
// the QSO table that holds the contact being entered, and the counting
// walk at hand.

#include <memory>

#include "contest/multipliers/multi_arrays.h"
#include "tests/contest/cont_log_fixture.h"

namespace qy::test {

class MultiplierTest : public ContLogTest {
 protected:
  void setTyp(int typ) { kopf.neuRecContestKopf.typ = char(typ); }
  void setOwnDok(const QString& dok) { setShortText(kopf.neuRecContestKopf.DOK, dok); }

  // Stores a contact on band with the fields set by fill.
  template <class Fill>
  void store(QChar band, const QString& call, Fill fill) {
    addQSO(window, [&](TdbContest& t) {
      t.setclCALL(call);
      t.setclBandcode(band);
      t.setclMode(u"CW"_s);
      t.setclDatum(tag1);
      fill(t);
    });
  }
  void storeDok(QChar band, const QString& call, const QString& dok, const QString& mode = u"CW"_s) {
    store(band, call, [&](TdbContest& t) {
      t.setclDOK(dok, QChar(u'1'));
      t.setclMode(mode);
    });
  }

  // The contact being entered, with the fields set by fill.
  template <class Fill>
  TdbContest* entering(const QString& call, Fill fill) {
    entry.Clear();
    entry.setclCALL(call);
    entry.setclBandcode(u'e');
    entry.setclMode(u"CW"_s);
    fill(entry);
    return &entry;
  }

  bool testMulti(std::uint8_t kind, const QString& value, TdbContest* contact) {
    return log.TestMulti(kind, value, QString(), &rec, QString(), false, &kopf, contact);
  }

  // The multipliers of kind on band (without SuchMulti), or whether value
  // is present there.
  std::int32_t count(std::uint8_t kind, QChar band, const QString& value = QString(),
                     const QString& mode = QString(), bool mitZaehlen = false,
                     bool mitMulties = false) {
    qsos = 0;
    multi1 = multi2 = multi3 = 0;
    return log._prim_Zaehle_Multi_auf_Band(kind, band, qsos, multi1, multi2, multi3, mitZaehlen,
                                           mitMulties, &rec, *multies, value, mode, &kopf, &window,
                                           progress);
  }

  TdbContest kopf{eContestKopf, 0};
  TdbContest entry{eContestQSOVar, 1};
  std::unique_ptr<TMultiesArray> multies = std::make_unique<TMultiesArray>();
  std::int32_t qsos = 0;
  std::int16_t multi1 = 0, multi2 = 0, multi3 = 0;
  ProgressWindow* progress = nullptr;
};

}  // namespace qy::test
