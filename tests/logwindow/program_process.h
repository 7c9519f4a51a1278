#pragma once
// Two programs on one contest log, each in a process of its own (two
// stations sharing the data folder): one program's services and log window
// model, and a process that runs one program's road and takes turns with
// the test through two pipes.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "contest/contest_layer.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/foundation_layer.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"
#include "tests/contest/test_doubles.h"
#include "tests/dialogs/configuration_fixture.h"

namespace qy::test {

// The services and the log's window model, as one program has them, on
// the log with the rules rec.
class Program {
 public:
  Program(std::int32_t log, const TContestRec& rec) {
    oSetups->getContest()->MeldungenUnterdruecken = true;
    module.kopf.FindeNr(log);
    if (!module.zus.FindeNr(log)) module.zus.Clear();
    module.rec = rec;
    model.FormCreate(1080);
    model.DoOnFormShow();
  }
  ~Program() { model.PreFormDestroy(); }

  // The row of the contact of that call.
  int rowOf(const QString& call) {
    TdbContest t(module.kopf.GetQSOTyp(), module.kopf.getRecKopf().Nummer);
    for (bool f = t.Erste(keyDatumZeit, eDBLimitAll); f; f = t.Naechste(true, true))
      if (t.clCALL() == call) return t.getWorkRefNr();
    return 0;
  }
  // A contact typed and saved on day, the exchange into the first
  // received part.
  bool save(const QString& call, std::int32_t day, std::int32_t time, const QString& exchange) {
    model.setText(Control::eCall, call);
    model.setText(Control::eDatumD, oDates->DateToDateString(day, DefaultDatePicture));
    model.setText(Control::eZeitD, oDates->TimeToTimeString(time, u"hh:mm"_s));
    model.setText(Control::eRSTr2, exchange);
    const bool saved = model.btnSpeichernaClick();
    model.btnCleara1Click(true);
    return saved;
  }
  // "QSO ändern" on the contact of row ref, as the log list opens it: the
  // contact read for the dialog, which shows until the operator stores the
  // change.
  bool pick(int ref) {
    contact = std::make_unique<TdbContest>(module.kopf.GetQSOTyp(), module.kopf.getRecKopf().Nummer);
    return model.LadeKontakt(ref) && model.KontaktZumAendern(*contact, ref);
  }
  // The dialog stores what change makes of the contact.
  bool storeCorrection(const std::function<void(TdbContest&)>& change) {
    change(*contact);
    if (!model.speichereKorrektur(true, contact.get())) return false;
    model.dbContestQSO->FindByRef(contact->getWorkRefNr());
    model.NachAendern(true);
    return true;
  }
  // What the program told the operator, questions aside.
  QStringList messages() const {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages)
      if (!m.isQuestion()) texts << m.text;
    return texts;
  }

  RecordingPresenter presenter;
  RecordingProgress progress;
  std::unique_ptr<TdbContest> contact;
  Hook<ProgressWindows>::Scope progressScope{&progress};
  ModuleDouble module;
  Hook<ContestModuleAccess>::Scope moduleScope{&module};
  ContestLogModel model{0, nullptr};
};

// A process running one program's road; the road and the test take turns
// through two pipes: the road waits at await() until the test lets it go
// on (go()), the test at waitFor() until the road says it got there
// (reached()). A road's answer is its process's exit code; what its
// program told the operator goes to the standard error stream.
class ProgramProcess {
 public:
  using Road = std::function<int(Program&, ProgramProcess&)>;
  ProgramProcess(std::int32_t log, const TContestRec& rec, const Road& road) {
    if (pipe(toRoad_) != 0 || pipe(toTest_) != 0) return;
    pid_ = fork();
    if (pid_ != 0) {
      close(toRoad_[0]);
      close(toTest_[1]);
      return;
    }
    close(toRoad_[1]);
    close(toTest_[0]);
    int result = 90;
    {
      services::ServicesScope services{&foundationLayer, &storageLayer, &refdataLayer, &settingsLayer, &contestLayer};
      Program program(log, rec);
      result = road(program, *this);
      for (const QString& m : program.messages()) std::fprintf(stderr, "told: %s\n", qPrintable(m));
    }
    _exit(result);
  }
  ~ProgramProcess() { static_cast<void>(finish()); }

  // In the road.
  void reached() {
    const char c = 'r';
    static_cast<void>(write(toTest_[1], &c, 1));
  }
  bool await() {
    char c = 0;
    return read(toRoad_[0], &c, 1) == 1;
  }
  // In the test.
  bool started() const { return pid_ > 0; }
  bool waitFor() {
    char c = 0;
    return read(toTest_[0], &c, 1) == 1;
  }
  void go() {
    const char c = 'g';
    static_cast<void>(write(toRoad_[1], &c, 1));
  }
  // The road's answer, once the process ended.
  int finish() {
    if (pid_ <= 0) return result_;
    go();
    // A road that waits once more is let go on with nothing to wait for.
    close(toRoad_[1]);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    close(toTest_[0]);
    result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 99;
    return result_;
  }

 private:
  pid_t pid_ = -1;
  int toRoad_[2]{-1, -1};
  int toTest_[2]{-1, -1};
  int result_ = 98;
};

}  // namespace qy::test
