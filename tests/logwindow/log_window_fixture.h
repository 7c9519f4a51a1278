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
    if (fenster) fenster->Free();
  }

  // A log of contest type typ with the contest's own rules, opened as the
  // facade does it: created with start mode 0, placed over the caller,
  // prepared for the first contact.
  // regeln: the rule record instead of the contest's own rules.
  TContestLogStd& oeffne(char16_t typ, const std::function<void(TContestKopf&)>& fill = {},
                         const TContestRec* regeln = nullptr) {
    nummer = addHeader(typ, [&](TContestKopf& k) {
      setShortText(k.Name, u"Test-Contest"_s);
      k.kqslw = 'N';
      if (fill) fill(k);
    });
    addExtras(nummer);
    openLog(nummer);
    if (regeln)
      module.rec = *regeln;
    else
      oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    return oeffneFenster();
  }
  TContestLogStd& oeffneFenster() {
    fenster = TContestLogStd::initDirekt(Application, 0);
    fenster->VonForm = aufrufer.get();
    fenster->SetBounds(aufrufer->Left(), aufrufer->Top(), aufrufer->Width(), aufrufer->Height());
    fenster->preeingabe(0, false);
    return *fenster;
  }
  // Shows the window modally and runs fn while it shows; the window must
  // be closed by then.
  void zeigeModal(const std::function<void()>& fn) {
    whenModalShows([&](QWidget*) { fn(); });
    fenster->ShowTransparentModal(aufrufer.get());
  }
  TdbContest& kontakt() const { return *fenster->model().dbContestQSO; }
  // The visible labels and edits of the entry panel that cover one
  // another, as "name / name".
  // Pairs of shown labels and edits of a panel (the entry panel unless
  // named) that cover each other.
  QStringList ueberdeckte(TWinControl* panel = nullptr) const {
    QList<TControl*> teile;
    for (TControl* c : (panel ? panel : ctl<TvqPanel>(u"panelEingabe"_s))->controls())
      if (c->Visible() && (dynamic_cast<TEdit*>(c) || (dynamic_cast<TLabel*>(c) && !c->Caption().isEmpty())))
        teile << c;
    QStringList paare;
    for (qsizetype i = 0; i < teile.size(); ++i)
      for (qsizetype j = i + 1; j < teile.size(); ++j)
        if (teile[i]->BoundsRect().intersects(teile[j]->BoundsRect()))
          paare << teile[i]->Name() + u" / "_s + teile[j]->Name();
    return paare;
  }
  template <class T = TControl>
  T* ctl(const QString& name) const {
    return find<T>(fenster, name);
  }

  services::ServicesScope windows{{&foundationWindowsLayer, &controlsLayer, &layoutLayer}};
  std::unique_ptr<TForm> aufrufer = [] {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(20, 20, 1400, 860);
    form->SetCaption(u"Contest - Modul"_s);
    return form;
  }();
  TContestLogStd* fenster = nullptr;
};

}  // namespace qy::test
