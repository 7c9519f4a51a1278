#pragma once
// Fixture of the QSO edit dialog tests: a log of the test's contest type
// (the contest's own rules, which a test may change), one stored contact
// on which the log's QSO table object stands, the log's rule object, a
// point function that answers 7, the small prefix database and a scripted
// form in place of the window.

#include <functional>
#include <memory>

#include "contest/log/cont_log_alle.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/contest_keys.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "dialogs/qso_edit/qso_edit_form.h"
#include "dialogs/qso_edit/qso_edit_record.h"
#include "foundation/dates/vqdates.h"
#include "foundation/trace/language.h"
#include "tests/dialogs/configuration_fixture.h"
#include "tests/fixtures/prefix_fixture.h"

namespace qy::test {

// What the scripted form does and what it was shown.
struct QsoFormScript {
  int result = qsoEditClosed;
  // The operator's changes; the free mode text counts only where the
  // contest allows "DIGITAL".
  std::function<void(TContestEingabeStd2CtrlRec&)> edit;
  TContestEingabeStd2CtrlRec shown;
};

class ScriptedQsoForm : public QsoEditForm {
 public:
  explicit ScriptedQsoForm(QsoFormScript& s) : s_(s) {}
  void DatenInForm(const TContestEingabeStd2CtrlRec& R) override { s_.shown = R; }
  void DatenAusForm(TContestEingabeStd2CtrlRec& R) override {
    R = s_.shown;
    if (!R.mitdigital) R.emode_s.clear();  // the free mode edit is hidden
    R.mode_tss = R.mode_ts.value(R.mode_i);
    R.band_tss = R.band_ts.value(R.band_i);
    // The operator changes the fields while the form shows.
    if (s_.edit && shown_) s_.edit(R);
  }
  int ShowTransparentModal() override {
    shown_ = true;
    return s_.result;
  }

 private:
  QsoFormScript& s_;
  bool shown_ = false;
};

// While it lives, every "QSO ändern" runs the scripted form of s.
class ScriptedQsoForms : public QsoEditFormFactory {
 public:
  explicit ScriptedQsoForms(QsoFormScript& s) : s_(s) {}
  std::unique_ptr<QsoEditForm> create(TContestEingabeStd2Ctrl&) override {
    return std::make_unique<ScriptedQsoForm>(s_);
  }

 private:
  QsoFormScript& s_;
  Hook<QsoEditFormFactory>::Scope scope_{this};
};

class QsoEditTest : public ConfigurationTest {
 protected:
  QsoEditTest() {
    Sprache = 1;
    loadPrefixFixture();
  }
  ~QsoEditTest() override { Sprache = sprache_; }

  // A log of contest type typ with the contest's rules, changed by rules,
  // and one contact filled by fill; the QSO table object stands on it.
  void openLog(char16_t typ, const std::function<void(TContestRec&)>& rules,
               const std::function<void(TdbContest&)>& fill) {
    nummer = addHeader(typ, [](TContestKopf& k) { setShortText(k.Name, u"Test-Contest"_s); });
    ConfigurationTest::openLog(nummer);
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    if (rules) rules(module.rec);
    qsos = std::make_unique<TdbContest>(module.kopf.GetQSOTyp(), nummer);
    log = std::make_unique<TContLogAlle>(module.kopf.GetQSOTyp(), nummer);
    addQSO(*qsos, [&](TdbContest& q) {
      q.setclCALL(u"F5ABC"_s);
      q.setclDatum(oDates->DMYtoDate(7, 3, 2024));
      q.setclZeit(12 * 3600 + 34 * 60);
      q.setclMode(u"CW"_s);
      q.setclBandcode(u'e');
      q.setclfreq(14.025);
      q.setcllfdNummer(12);
      q.setclRSTs(u"599012"_s);
      q.setclRSTr(u"579034"_s);
      q.setclPrefix(u"F5"_s);
      q.setclDXCC(u"F"_s);
      if (fill) fill(q);
    });
    ASSERT_TRUE(qsos->Erste(keyNummer, eDBLimit1));
  }

  // Runs the controller with received fields 2 to 4 in use; the dialog
  // closes with the script's result after its changes.
  bool run(const std::function<void(TContestEingabeStd2CtrlRec&)>& edit = {}) {
    form.edit = edit;
    ctrl = std::make_unique<TContestEingabeStd2Ctrl>(*qsos, true, true, true, *log, punkte);
    return ctrl->Execute();
  }
  // The contact as stored.
  TdbContest& stored() {
    stored_ = std::make_unique<TdbContest>(module.kopf.GetQSOTyp(), nummer);
    EXPECT_TRUE(stored_->Erste(keyNummer, eDBLimit1));
    return *stored_;
  }
  QStringList attentions() {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages)
      if (m.kind == MessageRequest::Kind::Attention) texts.append(m.ueberschrift + u" | "_s + m.text);
    presenter.messages.clear();
    return texts;
  }

  std::int32_t nummer = 0;
  std::unique_ptr<TdbContest> qsos;
  std::unique_ptr<TContLogAlle> log;
  std::unique_ptr<TContestEingabeStd2Ctrl> ctrl;
  TBerechnePunkteFunc punkte = [](const TContestRec&, TdbContest*, TdbContest*, TdbPrefix*, TdbPrefix*,
                                  TdbPrefix*, TdbPrefix*) { return 7; };
  QsoFormScript form;

 private:
  ScriptedQsoForms forms_{form};
  std::unique_ptr<TdbContest> stored_;
  std::uint8_t sprache_ = Sprache;
};

}  // namespace qy::test
