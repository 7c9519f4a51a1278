#pragma once
// Logs of the multiplier and score tests: contacts stored with their
// multiplier fields, and the contact being typed set in the model's record.

#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "tests/fixtures/logwindow/log_model_fixture.h"

namespace qy::test {

// The fields of one contact that the multiplier tests look at.
struct Contact {
  Contact(QString call, QChar band = u'b', QString mode = u"CW"_s, QString dxcc = {}, QString prefix = {},
          QString call2 = {}, std::int32_t clockTime = 0)
      : call(std::move(call)), band(band), mode(std::move(mode)), dxcc(std::move(dxcc)), prefix(std::move(prefix)),
        call2(std::move(call2)), clockTime(clockTime) {}
  QString call;
  QChar band;
  QString mode;
  QString dxcc;
  QString prefix;
  QString call2;
  std::int32_t clockTime;  // seconds of the day, on 15 January 2024
};

class MultiplierTest : public LogModelTest {
 protected:
  // A rule record of the bands and one mode with the multiplier kinds.
  static TContestRec rules(const QString& bands, std::initializer_list<std::uint8_t> kinds,
                            std::uint8_t multiPro = 0) {
    TContestRec r;
    for (int i = 0; i < bands.size(); ++i) r.BandArray[i + 1] = bands[i];
    r.ModeArray[1] = u"CW"_s;
    r.ModeArray[2] = u"SSB"_s;
    for (std::uint8_t k : kinds) r.MultiSet.include(k);
    r.MultiPro = multiPro;
    r.MultiProAbweichendMulti4 = 4;
    return r;
  }

  static void fillIn(TdbContest& q, const Contact& k) {
    q.setclCALL(k.call);
    q.setclBandcode(k.band);
    q.setclMode(k.mode);
    q.setclDXCC(k.dxcc);
    q.setclPrefix(k.prefix);
    q.setclCall2(k.call2);
    q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
    q.setclZeit(k.clockTime);
  }
  // Stores contacts in the log of the open header.
  void store(std::initializer_list<Contact> storedContacts) {
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
    for (const Contact& k : storedContacts) addQSO(t, [&](TdbContest& q) { fillIn(q, k); });
  }
  // Opens the window's model on a new log of contest type contestType holding the
  // contacts.
  ContestLogModel& openWith(char16_t contestType, const TContestRec& rec, std::initializer_list<Contact> storedContacts,
                            const std::function<void(TContestKopf&)>& fill = {}) {
    open(contestType, rec, fill);
    store(storedContacts);
    model.reset();
    return create(0);
  }
  // The contact being typed, tested as the call timer's tick does.
  void typeCall(const Contact& k) {
    qso().Clear();
    fillIn(qso(), k);
    model->CheckMulti();
  }
  // Positions t on the contact numbered number.
  static bool goTo(TdbContest& t, std::int32_t number) {
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      if (t.clNummer() == number) return true;
    return false;
  }
  // The values of list kind, up to its first empty slot.
  QStringList list(std::uint8_t kind) const {
    QStringList vals;
    for (int i = 1; i <= multiesPerKind; ++i) {
      const TMultiItem& item = model->multipliers().item(kind, i);
      if (item.s.isEmpty()) break;
      vals << item.s.trimmed() + (item.si ? u"*"_s + QString::number(item.si) : QString());
    }
    return vals;
  }
};

}  // namespace qy::test
