#pragma once
// Fixture of the log window tests: the contest tables with the services up
// to the contest folder, a stand-in for the contest-module facade, the own
// station DL1ABC in JO62QM, a clock at 7 March 2024 12:34:56 UTC (which a
// test may set), a model of the log window opened on a log of the test's
// making, and the recount of a log's contacts in a fresh log.

#include <QDateTime>
#include <functional>
#include <memory>

#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "settings/setups.h"
#include "tests/dialogs/configuration_fixture.h"
#include "tests/platform/qt_print.h"

namespace qy {

// A control in a test's message by its name.
inline void PrintTo(Control k, std::ostream* os) { *os << controlName(k).toString().toStdString(); }

}  // namespace qy

namespace qy::test {

// The multiplier state of a model as a test sets it, where typing cannot
// bring it.
struct ModelProbe {
  static MultiplierState& multipliers(ContestLogModel& m) { return m.multipliers_; }
};

// The window side of the model, recorded.
struct RecordingView : ContestLogView {
  void focusControl(Control name) override { fokus.append(name); }
  void AktiviereEingabe(bool en) override { eingabeModus.append(en); }
  void speicherLogSpalten() override { ++spaltenGespeichert; }
  SidePanelWidths seitenBreiten() override { return breiten; }

  QList<Control> fokus;
  QList<bool> eingabeModus;
  int spaltenGespeichert = 0;
  SidePanelWidths breiten;
};

class LogModelTest : public ConfigurationTest {
 protected:
  LogModelTest() {
    Sprache = 1;
    setClockSource([this] { return jetzt; });
  }
  ~LogModelTest() override {
    model.reset();
    setClockSource({});
    Sprache = sprache_;
  }

  // A rule record of one band and one mode, without exchange parts.
  static TContestRec einfacheRegeln(QChar band = u'b', const QString& mode = u"CW"_s) {
    TContestRec r;
    r.BandArray[1] = band;
    r.ModeArray[1] = mode;
    return r;
  }

  // Opens the window's model on a new log of contest type typ with the
  // rule record rec; fill changes the header before it is stored.
  ContestLogModel& open(char16_t typ, const TContestRec& rec,
                        const std::function<void(TContestKopf&)>& fill = {}, std::uint8_t start = 0) {
    nummer = addHeader(typ, [&](TContestKopf& k) {
      setShortText(k.Name, u"Test-Contest"_s);
      if (fill) fill(k);
    });
    addExtras(nummer);
    openLog(nummer);
    module.rec = rec;
    return create(start);
  }
  // The same with the contest's own rules.
  ContestLogModel& openWithRules(char16_t typ, const std::function<void(TContestKopf&)>& fill = {}) {
    open(typ, TContestRec(), fill);
    model.reset();
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    return create(0);
  }
  ContestLogModel& create(std::uint8_t start) {
    model = std::make_unique<ContestLogModel>(start, &view);
    model->FormCreate(1080);
    model->DoOnFormShow();
    return *model;
  }

  const ControlState& c(Control name) const { return model->c(name); }
  TdbContest& qso() const { return *model->dbContestQSO; }
  // Stores a contact in the log.
  void addContact(const QString& call, QChar band, const QString& mode, std::int32_t lfd) {
    TdbContest t(module.kopf.GetQSOTyp(), nummer);
    addQSO(t, [&](TdbContest& q) {
      q.setclCALL(call);
      q.setclBandcode(band);
      q.setclMode(mode);
      q.setcllfdNummer(lfd);
      q.setclNrAufBand(lfd);
      q.setclNrAufMode(std::uint16_t(lfd));
    });
  }
  QStringList attentions() {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages)
      if (m.kind == MessageRequest::Kind::Attention) texts.append(m.ueberschrift + u" | "_s + m.text);
    presenter.messages.clear();
    return texts;
  }

  // The stored contacts in the log's order with their marks.
  static QStringList zeilen(std::int32_t log, enumContest kind) {
    QStringList z;
    TdbContest t(kind, log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      z << QStringList{QString::number(t.clNummer()), t.clCALL(), QString(t.clBandcode()), t.clMode(),
                       t.clRSTr(), t.clistdoppelt() ? u"D"_s : u"-"_s, t.clMulti(), t.clmulti2(),
                       QString::number(t.clPkt())}
               .join(u'|');
    return z;
  }
  struct Zahlen {
    QStringList zeilen;
    std::int32_t wagQSO = 0;
    std::int64_t score = 0;
    QString kopf;
    bool operator==(const Zahlen&) const = default;
  };
  static QString kopfZahlen(std::int32_t log) {
    const TContestKopf k = storedHeader(log);
    QStringList w;
    for (auto v : k.wagKopf1) w << QString::number(v);
    for (auto v : k.wagKopf2) w << QString::number(v);
    return w.join(u',');
  }
  Zahlen zahlen(std::int32_t log, ContestLogModel& m, bool mitKopf) {
    return {zeilen(log, module.kopf.GetQSOTyp()), m.multipliers().wagQSO, m.multipliers().score,
            mitKopf ? kopfZahlen(log) : QString()};
  }

  // The same contacts, without their marks, counted in a fresh log with
  // the rules rec (fill changes its header as for the test's log); the
  // test's log is open again afterwards.
  Zahlen nachgezaehlt(const TContestRec& rec, char16_t typ, bool mitKopf,
                      const std::function<void(TContestKopf&)>& fill = {}) {
    const enumContest kind = module.kopf.GetQSOTyp();
    const std::int32_t neu = addHeader(typ, [&](TContestKopf& k) {
      setShortText(k.Name, u"Nachzählung"_s);
      if (fill) fill(k);
    });
    addExtras(neu);
    {
      TdbContest quelle(kind, nummer);
      TdbContest ziel(kind, neu);
      for (bool f = quelle.Erste(keyNummer, eDBLimitAll); f; f = quelle.Naechste(true, true)) {
        ziel.Clear();
        ziel.copyFrom(&quelle, eDBcopyPrim, eDBAddStd);
        ziel.setclistdoppelt(false);
        ziel.setclMulti(QString());
        ziel.setclmulti2(QString());
        ziel.setclPkt(0);
        EXPECT_TRUE(ziel.Add());
        // The fresh log numbers its contacts as the first one did.
        ziel.setclNummer(quelle.clNummer());
        EXPECT_TRUE(ziel.Change(eDBChangeStd));
      }
    }
    openLog(neu);
    Zahlen soll;
    {
      RecordingView andere;
      ContestLogModel m(0, &andere);
      m.FormCreate(1080);
      m.DoOnFormShow();
      m.NachLogAenderung();
      m.preeingabe(0, false);
      soll = zahlen(neu, m, mitKopf);
      m.PreFormDestroy();
    }
    openLog(nummer);
    module.rec = rec;
    return soll;
  }

  // The clock's reading.
  QDateTime jetzt{QDate(2024, 3, 7), QTime(12, 34, 56), Qt::UTC};
  std::int32_t nummer = 0;
  RecordingView view;
  std::unique_ptr<ContestLogModel> model;

 private:
  std::uint8_t sprache_ = Sprache;
};

}  // namespace qy::test
