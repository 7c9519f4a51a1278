/*
 * Carries the values of the configuration dialog from the stored header to the form and back. Two
 * records are filled, shown, read back after confirmation and saved, the main record before the
 * extras, because the extras build on the header the main save leaves. The header, its extras and
 * the rules are reached through the installed contest module, whose objects are shared with the
 * rest of the program. An output job can borrow them with the form's values in place, after which
 * the stored state is restored.
 */
#include "dialogs/configuration/eing_cont_std_ctrl.h"

#include <exception>
#include <stdexcept>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"

TEingContStdCtrl::TEingContStdCtrl(QChar contesttyp_) : contesttyp(contesttyp_) {}

TEingContStdCtrl::~TEingContStdCtrl() = default;

// Asks the hook on each call and keeps no pointer. Without an installed module it throws, so the
// references returned by the accessors below always come from an existing one.
qy::ContestModuleAccess& TEingContStdCtrl::modul() {
  qy::ContestModuleAccess* access = qy::Hook<qy::ContestModuleAccess>::installed();
  if (!access) throw std::logic_error("the contest configuration runs without the contest module");
  return *access;
}

TContestRec& TEingContStdCtrl::rules() { return modul().AktContestRec(); }
TdbContest& TEingContStdCtrl::kopfTab() { return modul().aktdbContestKopf(); }
TdbContest& TEingContStdCtrl::kopfZusTab() { return modul().aktdbContestKopfZus(); }

void TEingContStdCtrl::reloadRules() {
  oContestFkt->InitContestRec(rules(), kopfTab(), contesttyp, true, 1);
}

bool TEingContStdCtrl::execute(std::uint8_t wie_, bool beimEnde_) {
  wie = wie_;
  beimEnde = beimEnde_;
  TEingContStdCtrlRec R;
  TEingContStdCtrlZusatzRec RZ;
  // Frees the form and the records on every way out.
  struct Cleanup {
    // The guard is declared after R and so is destroyed before it; its reference is still valid
    // when the lists are emptied.
    TEingContStdCtrl& ctrl;
    TEingContStdCtrlRec& R;
    ~Cleanup() {
      DatenRecFreigeben(R);
      ctrl.Form.reset();
    }
  } cleanup{*this, R};

  Form = qy::Hook<qy::ConfigurationFormFactory>::get().create(wie, *this, beimEnde);
  // The order matters: the import overlays values that InitDatenRec has filled, and the form is
  // given the records only once both are complete.
  InitDatenRec(R);
  // A log file chosen for import sets the new log up from its header.
  if (!modul().ImportDateiname().isEmpty()) InitDatenRecAusImportDatei(R);
  InitDatenRecZusatz(RZ);
  Form->DatenInForm(R);
  Form->DatenInFormZusatz(RZ);

  // A save that fails never counts as a start: the facade would open a log
  // for a header that was not stored.
  try {
    const int result = Form->ShowTransparentModal();
    if (result != qy::configurationStart && result != qy::configurationSaved) return false;
    Form->DatenAusForm(R);
    Form->DatenAusFormZusatz(RZ);
    // The extras are not attempted when the main save has failed.
    const bool saved = SpeichereKopf(R) && SpeichereKopfZusatz(RZ);
    // "Save only" also stores everything but answers false, so a false result does not by itself
    // mean that nothing was saved.
    return saved && result == qy::configurationStart;
  } catch (const std::exception& e) {
    oMessages->vqFehler(TextDeutschEnglisch(QStringLiteral("Die Contest-Konfiguration konnte nicht "
                                                           "gespeichert werden."),
                                            QStringLiteral("The contest configuration could not be "
                                                           "saved.")) +
                        QStringLiteral("\r\n") + QString::fromStdString(e.what()));
    return false;
  }
}

int TEingContStdCtrl::getDBRef() { return kopfTab().getWorkRefNr(); }

bool TEingContStdCtrl::SpeichereFormular() {
  if (!Form) return false;
  TEingContStdCtrlRec R;
  TEingContStdCtrlZusatzRec RZ;
  Form->DatenAusForm(R);
  Form->DatenAusFormZusatz(RZ);
  return SpeichereKopf(R) && SpeichereKopfZusatz(RZ);
}

void TEingContStdCtrl::runWithFormShown(const std::function<void()>& run) {
  // Without an open form there is nothing to put in place, and the job runs on the stored state.
  if (!Form) {
    run();
    return;
  }
  TEingContStdCtrlRec R;
  TEingContStdCtrlZusatzRec RZ;
  Form->DatenAusForm(R);
  Form->DatenAusFormZusatz(RZ);
  // What is stored, put back as the run ends, however it ends.
  struct Stored {
    TEingContStdCtrl& ctrl;
    // These members take their copies when the guard is created, which must stay ahead of the
    // first setRec below.
    const TContestKopf kopf = ctrl.kopfTab().getRecKopf();
    const std::unique_ptr<TContestKopfZus> zus = std::make_unique<TContestKopfZus>(ctrl.kopfZusTab().getRecKopfZus());
    const std::unique_ptr<TContestRec> rules = std::make_unique<TContestRec>(ctrl.rules());
    const ToSetupEigDaten eig = *oSetups->getEigDaten();
    const QString call = oSetups->GlobCall_;
    const std::int32_t utcOffset = UTCVersatzStunden;
    ToSetupEigDaten shown{};  // the own station as the form put it in place
    ~Stored() {
      // A dialog of the run may have stored address fields with the
      // settings: those stay, and the settings are stored again so that
      // what the form put in place is not left in them.
      ToSetupEigDaten back = eig;
      const ToSetupEigDaten& now = *oSetups->getEigDaten();
      // A field that differs from what the form put in place was changed during the run and is
      // kept. If the form put "Bonn" in VOrt and a dialog made it "Ulm", "Ulm" stays; if it is
      // still "Bonn", the earlier value returns.
      for (QString ToSetupEigDaten::*field :
           {&ToSetupEigDaten::Name_, &ToSetupEigDaten::VStrasse, &ToSetupEigDaten::VOrt, &ToSetupEigDaten::VEMail})
        if (now.*field != shown.*field) back.*field = now.*field;
      oSetups->setEigDaten(back);
      oSetups->GlobCall_ = call;
      UTCVersatzStunden = utcOffset;
      ctrl.kopfTab().setRec(kopf);
      ctrl.kopfZusTab().setRec(*zus);
      ctrl.rules() = *rules;
      SpeichereSetup(false);
    }
  } stored{*this};
  // Each step builds on the one before: the extras record is made from the header just set, and
  // kopfMitZusatz adds its values to that same header. The rules come last, as they are derived
  // from the finished header.
  kopfTab().setRec(kopfAusFormular(R));
  kopfZusTab().setRec(zusAusFormular(R, kopfTab().getRecKopf(), kopfZusTab().getRecKopfZus()));
  kopfTab().setRec(kopfMitZusatz(RZ));
  // The fourth argument is false here and true in reloadRules, which stores the header as it
  // reloads; this run must not store it.
  oContestFkt->InitContestRec(rules(), kopfTab(), contesttyp, false, 1);
  stored.shown = *oSetups->getEigDaten();
  run();
}

bool TEingContStdCtrl::SpeichernUndInit() {
  // The layout is tested before the save, so a form of the other layout is refused without storing
  // anything.
  if (!Form || !Form->isNewLayout() || !SpeichereFormular()) return false;
  TEingContStdCtrlRec neu;
  TEingContStdCtrlZusatzRec neuZ;
  InitDatenRec(neu);
  InitDatenRecZusatz(neuZ);
  Form->DatenInForm(neu);
  Form->DatenInFormZusatz(neuZ);
  return true;
}

void TEingContStdCtrl::DatenRecFreigeben(TEingContStdCtrlRec& R) {
  R.eTeilnahmeart_ts.clear();
  R.tsukwbaender.clear();
}

QString TEingContStdCtrl::getDOKBezeichnung(const QString& call) {
  return oContestFkt->getDOKBezeichnung(call);
}

void TEingContStdCtrl::zeigecontestregeln(std::uint8_t teilnahmeart) {
  oContestFkt->ZeigeContestRegeln(contesttyp, teilnahmeart, false);
}

void TEingContStdCtrl::HinweisWebabfrage() {
  if (webhinweis) return;
  // The flag is set before the hint is shown, so a call arriving while it is open does not show it
  // again.
  webhinweis = true;
  oContestFkt->HinweisWebAbfrage();
}
