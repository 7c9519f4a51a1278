#pragma once
// Fixture of the tests of the log window itself: the window services, a
// caller window, and the log window opened over it as the contest-module
// facade opens it.

#include "controls/controls_layer.h"
#include "controls/panels/vqpanel.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "layout/layout_layer.h"
#include "logwindow/window/contest_log_std.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/label.h"
#include "tests/fixtures/windows/window_driver.h"
#include "tests/logwindow/log_model_fixture.h"

namespace qy::test {

class LogWindowTest : public LogModelTest {
 protected:
  ~LogWindowTest() override {
    if (window_) window_->Free();
  }

  // A log of contest type contestType with the contest's own rules, opened as the
  // facade does it: created with start mode 0, placed over the caller,
  // prepared for the first contact.
  // rules: the rule record instead of the contest's own rules.
  TContestLogStd& openLogWindow(char16_t contestType, const std::function<void(TContestKopf&)>& fill = {},
                                const TContestRec* rules = nullptr) {
    logNumber = addHeader(contestType, [&](TContestKopf& k) {
      setShortText(k.Name, u"Test-Contest"_s);
      k.kqslw = 'N';
      if (fill) fill(k);
    });
    addExtras(logNumber);
    openLog(logNumber);
    if (rules)
      module.rec = *rules;
    else
      oContestFkt->InitContestRec(module.rec, module.kopf, QChar(contestType), false, 1);
    return openWindow();
  }
  TContestLogStd& openWindow() {
    window_ = TContestLogStd::initDirekt(Application, 0);
    window_->VonForm = caller.get();
    window_->SetBounds(caller->Left(), caller->Top(), caller->Width(), caller->Height());
    window_->preeingabe(0, false);
    return *window_;
  }
  // Shows the window modally and runs fn while it shows; the window must
  // be closed by then.
  void showModal(const std::function<void()>& fn) {
    whenModalShows([&](QWidget*) { fn(); });
    window_->ShowTransparentModal(caller.get());
  }
  TdbContest& contactRec() const { return *window_->model().dbContestQSO; }
  // The visible labels and edits of the entry panel that cover one
  // another, as "name / name".
  // Pairs of shown labels and edits of a panel (the entry panel unless
  // named) that cover each other.
  QStringList covered(TWinControl* panel = nullptr) const {
    QList<TControl*> parts;
    for (TControl* c : (panel ? panel : ctl<TvqPanel>(u"panelEingabe"_s))->controls())
      if (c->Visible() && (dynamic_cast<TEdit*>(c) || (dynamic_cast<TLabel*>(c) && !c->Caption().isEmpty())))
        parts << c;
    QStringList pairs;
    for (qsizetype i = 0; i < parts.size(); ++i)
      for (qsizetype j = i + 1; j < parts.size(); ++j)
        if (parts[i]->BoundsRect().intersects(parts[j]->BoundsRect()))
          pairs << parts[i]->Name() + u" / "_s + parts[j]->Name();
    return pairs;
  }
  template <class T = TControl>
  T* ctl(const QString& name) const {
    return find<T>(window_, name);
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer}};
  std::unique_ptr<TForm> caller = [] {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(20, 20, 1400, 860);
    form->SetCaption(u"Contest - Modul"_s);
    return form;
  }();
  TContestLogStd* window_ = nullptr;
};

}  // namespace qy::test
