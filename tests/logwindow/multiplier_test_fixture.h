#pragma once
// Logs of the multiplier and score tests: contacts stored with their
// multiplier fields, and the contact being typed set in the model's record.

#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "tests/logwindow/log_model_fixture.h"

namespace qy::test {

// The fields of one contact that the multiplier tests look at.
struct Kontakt {
  Kontakt(QString call, QChar band = u'b', QString mode = u"CW"_s, QString dxcc = {}, QString prefix = {},
          QString call2 = {}, std::int32_t zeit = 0)
      : call(std::move(call)), band(band), mode(std::move(mode)), dxcc(std::move(dxcc)), prefix(std::move(prefix)),
        call2(std::move(call2)), zeit(zeit) {}
  QString call;
  QChar band;
  QString mode;
  QString dxcc;
  QString prefix;
  QString call2;
  std::int32_t zeit;  // seconds of the day, on 15 January 2024
};

class MultiplierTest : public LogModelTest {
 protected:
  // A rule record of the bands and one mode with the multiplier kinds.
  static TContestRec regeln(const QString& baender, std::initializer_list<std::uint8_t> kinds,
                            std::uint8_t multiPro = 0) {
    TContestRec r;
    for (int i = 0; i < baender.size(); ++i) r.BandArray[i + 1] = baender[i];
    r.ModeArray[1] = u"CW"_s;
    r.ModeArray[2] = u"SSB"_s;
    for (std::uint8_t k : kinds) r.MultiSet.include(k);
    r.MultiPro = multiPro;
    r.MultiProAbweichendMulti4 = 4;
    return r;
  }

  static void fuelle(TdbContest& q, const Kontakt& k) {
    q.setclCALL(k.call);
    q.setclBandcode(k.band);
    q.setclMode(k.mode);
    q.setclDXCC(k.dxcc);
    q.setclPrefix(k.prefix);
    q.setclCall2(k.call2);
    q.setclDatum(oDates->DMYtoDate(15, 1, 2024));
    q.setclZeit(k.zeit);
  }
  // Stores contacts in the log of the open header.
  void speichere(std::initializer_list<Kontakt> kontakte) {
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    for (const Kontakt& k : kontakte) addQSO(t, [&](TdbContest& q) { fuelle(q, k); });
  }
  // Opens the window's model on a new log of contest type typ holding the
  // contacts.
  ContestLogModel& oeffneMit(char16_t typ, const TContestRec& rec, std::initializer_list<Kontakt> kontakte,
                             const std::function<void(TContestKopf&)>& fill = {}) {
    open(typ, rec, fill);
    speichere(kontakte);
    model.reset();
    return create(0);
  }
  // The contact being typed, tested as the call timer's tick does.
  void tippe(const Kontakt& k) {
    qso().Clear();
    fuelle(qso(), k);
    model->CheckMulti();
  }
  // Positions t on the contact of number nr.
  static bool geheZu(TdbContest& t, std::int32_t nr) {
    for (bool f = t.Erste(keyNummer, eDBLimitCache); f; f = t.Naechste(true, true))
      if (t.clNummer() == nr) return true;
    return false;
  }
  // The values of list kind, up to its first empty slot.
  QStringList liste(std::uint8_t kind) const {
    QStringList werte;
    for (int i = 1; i <= multiesPerKind; ++i) {
      const TMultiItem& item = model->multipliers().item(kind, i);
      if (item.s.isEmpty()) break;
      werte << item.s.trimmed() + (item.si ? u"*"_s + QString::number(item.si) : QString());
    }
    return werte;
  }
};

}  // namespace qy::test
