#pragma once
// Fixture of the log window tests: the contest tables with the services up
// to the contest folder, a stand-in for the contest-module facade, the own
// station DL1ABC in JO62QM, a clock at 7 March 2024 12:34:56 UTC (which a
// test may set), a model of the log window opened on a log of the test's
// making, and the recount of a log's contacts in a fresh log.

#include <QDateTime>
#include <functional>
#include <memory>

#include "contest/records/call_begrenzung.h"
#include "contest/records/multi_typ.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/clock.h"
#include "foundation/dates/vqdates.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "settings/setups.h"
#include "platform/sqlite/connection.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "tests/dialogs/configuration_fixture.h"
#include "tests/platform/qt_print.h"

namespace qy {

// A control in a test's message by its name.
inline void PrintTo(Control k, std::ostream* os) { *os << controlName(k).toString().toStdString(); }

}  // namespace qy

namespace qy::test {

// A DOK contest's rules: the DOK received, DOKs and prefixes counted per
// band and mode, a second contact on band and mode marked with a message.
inline void dokAndPrefixRules(TContestRec& r) {
  r.ZweitRSTr = multiTyp::dok;
  r.MultiSet.include(multiTyp::dok);
  r.MultiSet.include(multiTyp::prefix);
  r.MultiPro = 2;
  r.cMultiName = QStringLiteral("DOK");
  r.cmulti2name = QStringLiteral("Prefix");
  r.Callbegrenzung = CallBandModeNurMeldung;
}

// The contacts of `source`, walked by `key`, added to `target` as a
// recount of them starts: without their duplicate marks, multiplier
// columns and points, each with its own number.
inline void addUnmarked(TdbContest& source, ContestQSOKey key, TdbContest& target) {
  for (bool f = source.Erste(key, eDBLimitAll); f; f = source.Naechste(true, true)) {
    target.Clear();
    target.copyFrom(&source, eDBcopyPrim, eDBAddStd);
    target.setclistdoppelt(false);
    target.setclMulti(QString());
    target.setclmulti2(QString());
    target.setclPkt(0);
    EXPECT_TRUE(target.Add());
    target.setclNummer(source.clNummer());
    EXPECT_TRUE(target.Change(eDBChangeStd));
  }
}

// The number the table gives the next contact of log `log`, whose QSO
// records are of `kind`: a row added and taken back, through a connection
// of its own (the program's sees nothing of it).
inline std::int32_t numberOfTheNextContact(std::int32_t log, enumContest kind) {
  TdbContest t(kind, log);
  TSqLiteDriver* table = t.getDB() ? t.getDB()->sqlite() : nullptr;
  sqlite::Connection probe;
  if (!table || !probe.open(table->database()->path()) || !probe.exec(QStringLiteral("BEGIN")) ||
      !probe.exec(QStringLiteral("INSERT INTO %1 (hrowID) VALUES (NULL)").arg(table->tableName())))
    return 0;
  const qint64 number = probe.lastInsertRowId();
  static_cast<void>(probe.exec(QStringLiteral("ROLLBACK")));
  return std::int32_t(number);
}

// The multiplier state and the current band and mode of a model as a test
// sets them, where typing cannot bring them, and the model's own steps.
struct ModelProbe {
  static MultiplierState& multipliers(ContestLogModel& m) { return m.multipliers_; }
  static CurrentBandMode& bandMode(ContestLogModel& m) { return m.bandMode_; }
  // Steps the model's own operations take, run alone.
  static void ZeigePunkte(ContestLogModel& m) { m.ZeigePunkte(); }
  static void MerkeLetztenMulti(ContestLogModel& m, const QString& text) { m.MerkeLetztenMulti(text); }
  static bool PruefeFrequenz(const ContestLogModel& m) { return m.PruefeFrequenz(); }
  static void NachLogAenderung(ContestLogModel& m) { m.NachLogAenderung(); }
};

// The window side of the model, recorded.
struct RecordingView : ContestLogView {
  void focusControl(Control name) override { focused.append(name); }
  void AktiviereEingabe(bool en) override { entryModes.append(en); }
  void speicherLogSpalten() override { ++columnsStored; }
  SidePanelWidths sidePanelWidths() override { return widths; }
  void openTool(Tool tool) override { tools.append(tool); }

  QList<Control> focused;
  QList<Tool> tools;
  QList<bool> entryModes;
  int columnsStored = 0;
  SidePanelWidths widths;
};

class LogModelTest : public ConfigurationTest {
 protected:
  LogModelTest() {
    Sprache = 1;
    setClockSource([this] { return now; });
  }
  ~LogModelTest() override {
    model.reset();
    setClockSource({});
    Sprache = language_;
  }

  // A rule record of one band and one mode, without exchange parts.
  static TContestRec simpleRules(QChar band = u'b', const QString& mode = u"CW"_s) {
    TContestRec r;
    r.BandArray[1] = band;
    r.ModeArray[1] = mode;
    return r;
  }

  // Opens the window's model on a new log of contest type contestType with the
  // rule record rec; fill changes the header before it is stored.
  ContestLogModel& open(char16_t contestType, const TContestRec& rec,
                        const std::function<void(TContestKopf&)>& fill = {}, std::uint8_t start = 0) {
    logNumber = addHeader(contestType, [&](TContestKopf& k) {
      setShortText(k.Name, u"Test-Contest"_s);
      if (fill) fill(k);
    });
    addExtras(logNumber);
    openLog(logNumber);
    module.rec = rec;
    return create(start);
  }
  // The same with the contest's own rules.
  ContestLogModel& openWithRules(char16_t contestType, const std::function<void(TContestKopf&)>& fill = {}) {
    open(contestType, TContestRec(), fill);
    model.reset();
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(contestType), false, 1);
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
    TdbContest t(module.kopf.GetQSOTyp(), logNumber);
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

  // The stored contacts in the log's order of time with their marks. Not
  // their numbers: a contact keeps its row on the live road (a late entry
  // the next number, a deleted contact its gap), where the full road
  // numbers a log anew.
  static QStringList listedRows(std::int32_t log, enumContest kind) {
    QStringList z;
    TdbContest t(kind, log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      z << QStringList{t.clCALL(), QString(t.clBandcode()), t.clMode(), t.clRSTr(),
                       t.clistdoppelt() ? u"D"_s : u"-"_s, t.clMulti(), t.clmulti2(), QString::number(t.clPkt())}
               .join(u'|');
    return z;
  }
  // The numbers of the log's contacts in the order of time.
  static QList<std::int32_t> numbersInTimeOrder(std::int32_t log, enumContest kind) {
    QList<std::int32_t> numbers;
    TdbContest t(kind, log);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true)) numbers << t.clNummer();
    return numbers;
  }
  struct Figures {
    QStringList listedRows;
    std::int32_t wagQSO = 0;
    std::int64_t score = 0;
    QString header;
    bool operator==(const Figures&) const = default;
  };
  static QString headerFigures(std::int32_t log) {
    const TContestKopf k = storedHeader(log);
    QStringList w;
    for (auto v : k.wagKopf1) w << QString::number(v);
    for (auto v : k.wagKopf2) w << QString::number(v);
    return w.join(u',');
  }
  Figures figures(std::int32_t log, ContestLogModel& m, bool withHeader) {
    return {listedRows(log, module.kopf.GetQSOTyp()), m.multipliers().wagQSO, m.multipliers().score,
            withHeader ? headerFigures(log) : QString()};
  }

  // The same contacts, without their marks, counted in a fresh log with
  // the rules rec (fill changes its header as for the test's log); the
  // test's log is open again afterwards.
  Figures recounted(const TContestRec& rec, char16_t contestType, bool withHeader,
                    const std::function<void(TContestKopf&)>& fill = {}) {
    const enumContest kind = module.kopf.GetQSOTyp();
    const std::int32_t newLog = addHeader(contestType, [&](TContestKopf& k) {
      setShortText(k.Name, u"Nachzählung"_s);
      if (fill) fill(k);
    });
    addExtras(newLog);
    {
      TdbContest source(kind, logNumber);
      TdbContest target(kind, newLog);
      addUnmarked(source, keyNummer, target);
    }
    openLog(newLog);
    Figures should;
    {
      RecordingView other;
      ContestLogModel m(0, &other);
      m.FormCreate(1080);
      m.DoOnFormShow();
      ModelProbe::NachLogAenderung(m);
      m.preeingabe(0, false);
      should = figures(newLog, m, withHeader);
      m.PreFormDestroy();
    }
    openLog(logNumber);
    module.rec = rec;
    return should;
  }

  // The clock's reading.
  QDateTime now{QDate(2024, 3, 7), QTime(12, 34, 56), Qt::UTC};
  std::int32_t logNumber = 0;
  RecordingView view;
  std::unique_ptr<ContestLogModel> model;

 private:
  std::uint8_t language_ = Sprache;
};

}  // namespace qy::test
