#pragma once
// Fixture of the contest configuration tests: the contest table fixture,
// a stand-in for the contest-module facade (rule record, header tables,
// import name), a scripted form in place of the window, and the own
// station of DL1ABC in Berlin.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "contest/tables/db_contest.h"
#include "dialogs/configuration/configuration_form.h"
#include "dialogs/configuration/contest_module_access.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "settings/setups.h"
#include "tests/contest/contest_tables_fixture.h"

namespace qy::test {

// The facade's part: what a test puts in is what the controller reads.
class ModuleDouble : public ContestModuleAccess {
 public:
  TContestRec& AktContestRec() override { return rec; }
  TdbContest& aktdbContestKopf() override { return kopf; }
  TdbContest& aktdbContestKopfZus() override { return zus; }
  QString ImportDateiname() override { return importName; }

  TContestRec rec;
  TdbContest kopf{eContestKopf, 0};
  TdbContest zus{eContestKopfZus, 0};
  QString importName;  // upper case, as the facade keeps it
};

// What the scripted form does and what it saw.
struct FormScript {
  int result = configurationCancelled;
  // Applied to the records as the form reads them back.
  std::function<void(TEingContStdCtrlRec&)> edit;
  std::function<void(TEingContStdCtrlZusatzRec&)> editZusatz;
  // Runs while the form is shown (the operator's early saves).
  std::function<void(TEingContStdCtrl&)> whileShown;

  TEingContStdCtrlRec shown;
  TEingContStdCtrlZusatzRec shownZusatz;
  int fills = 0;  // how often the form was filled
  QStringList marked;
  std::int32_t markColour = 0;
};

// A form without a window: it gives back what it was shown, changed by the
// script, and answers the script's modal result.
class ScriptedForm : public ConfigurationForm {
 public:
  ScriptedForm(FormScript& script, TEingContStdCtrl& ctrl) : script_(script), ctrl_(ctrl) {}
  void DatenInForm(const TEingContStdCtrlRec& R) override {
    script_.shown = R;
    ++script_.fills;
  }
  void DatenAusForm(TEingContStdCtrlRec& R) override {
    R = script_.shown;
    if (script_.edit) script_.edit(R);
  }
  void DatenInFormZusatz(const TEingContStdCtrlZusatzRec& RZ) override { script_.shownZusatz = RZ; }
  void DatenAusFormZusatz(TEingContStdCtrlZusatzRec& RZ) override {
    RZ = script_.shownZusatz;
    if (script_.editZusatz) script_.editZusatz(RZ);
  }
  int ShowTransparentModal() override {
    if (script_.whileShown) script_.whileShown(ctrl_);
    return script_.result;
  }
  void markControl(const QString& name, std::int32_t colour) override {
    script_.marked.append(name);
    script_.markColour = colour;
  }
  bool isNewLayout() const override { return true; }

 private:
  FormScript& script_;
  TEingContStdCtrl& ctrl_;
};

class ScriptedFormFactory : public ConfigurationFormFactory {
 public:
  explicit ScriptedFormFactory(FormScript& script) : script_(script) {}
  std::unique_ptr<ConfigurationForm> create(std::uint8_t, TEingContStdCtrl& ctrl, bool) override {
    return std::make_unique<ScriptedForm>(script_, ctrl);
  }

 private:
  FormScript& script_;
};

class ConfigurationTest : public ContestTablesTest {
 protected:
  ConfigurationTest() {
    oSetups->GlobCall_ = QStringLiteral("DL1ABC");
    ToSetupEigDaten eig = *oSetups->getEigDaten();
    eig.EigLoc = QStringLiteral("JO62QM");
    eig.Name_ = QStringLiteral("Hans Muster");
    eig.VOrt = QStringLiteral("10115 Berlin");
    eig.VStrasse = QStringLiteral("Hauptstr. 1");
    eig.VLand = QStringLiteral("Deutschland");
    eig.VEMail = QStringLiteral("dl1abc@example.org");
    eig.VDOK = QStringLiteral("D 01");
    eig.VLDK = QStringLiteral("B");
    eig.SWLNr = QStringLiteral("DE1234");
    oSetups->setEigDaten(eig);
  }

  // Stores a header of contest type typ, changed by fill; answers its number.
  std::int32_t addHeader(char16_t typ, const std::function<void(TContestKopf&)>& fill = {}) {
    TdbContest t(eContestKopf, 0);
    t.Clear();
    TContestKopf k = t.getRecKopf();
    k.typ = char(typ);
    if (fill) fill(k);
    t.setRec(k);
    EXPECT_TRUE(t.Add());
    return t.getRecKopf().Nummer;
  }
  // Stores the extras of header nr, changed by fill.
  void addExtras(std::int32_t nr, const std::function<void(TContestKopfZus&)>& fill = {}) {
    TdbContest t(eContestKopfZus, 0);
    t.Clear();
    auto z = std::make_unique<TContestKopfZus>(t.getRecKopfZus());
    z->Nummer = nr;
    if (fill) fill(*z);
    t.setRec(*z);
    EXPECT_TRUE(t.Add());
  }
  // Positions the facade's tables on log nr, as the facade does.
  void openLog(std::int32_t nr) {
    ASSERT_TRUE(module.kopf.FindeNr(nr));
    if (!module.zus.FindeNr(nr)) module.zus.Clear();
  }
  static TContestKopf storedHeader(std::int32_t nr) {
    TdbContest t(eContestKopf, 0);
    EXPECT_TRUE(t.FindeNr(nr));
    return t.getRecKopf();
  }
  static std::unique_ptr<TContestKopfZus> storedExtras(std::int32_t nr) {
    TdbContest t(eContestKopfZus, 0);
    EXPECT_TRUE(t.FindeNr(nr));
    return std::make_unique<TContestKopfZus>(t.getRecKopfZus());
  }
  static int headerCount() {
    return value(eTreiberTabUserContest, QStringLiteral("SELECT COUNT(*) FROM QYKK")).toInt();
  }
  static int extrasCount() {
    return value(eTreiberTabUserContest, QStringLiteral("SELECT COUNT(*) FROM QYKZ")).toInt();
  }

  // The records a controller of type typ fills for the open log (wie 1) or
  // a new one (wie 0).
  TEingContStdCtrlRec filled(char16_t typ, std::uint8_t wie) {
    TEingContStdCtrl ctrl{QChar(typ)};
    ctrl.wie = wie;
    TEingContStdCtrlRec R;
    ctrl.InitDatenRec(R);
    return R;
  }
  TEingContStdCtrlZusatzRec filledZusatz(char16_t typ) {
    TEingContStdCtrl ctrl{QChar(typ)};
    ctrl.wie = 1;
    TEingContStdCtrlZusatzRec RZ;
    ctrl.InitDatenRecZusatz(RZ);
    return RZ;
  }

  ModuleDouble module;
  Hook<ContestModuleAccess>::Scope moduleScope{&module};
  FormScript form;
  ScriptedFormFactory factory{form};
  Hook<ConfigurationFormFactory>::Scope formScope{&factory};
};

}  // namespace qy::test
