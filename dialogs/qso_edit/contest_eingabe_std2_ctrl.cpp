/*
 * Takes one stored contact through the edit dialog: from the table into a record, into the form,
 * and back. Execute sets that order and turns exceptions raised while the dialog runs or the
 * contact is stored into a message and a false result. The form comes from an exchangeable
 * factory, whose default here shows no window. The contest's rules and header table are fetched
 * through modul() on each use instead of being kept.
 */
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"

#include <exception>
#include <stdexcept>

#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"
#include "dialogs/configuration/contest_module_access.h"
#include "dialogs/qso_edit/qso_edit_form.h"
#include "dialogs/qso_edit/qso_edit_record.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"

namespace qy {
namespace {

// The form without a window: never shown, so nothing is stored.
class UnshownQsoEditForm : public QsoEditForm {
 public:
  void DatenInForm(const TContestEingabeStd2CtrlRec&) override {}
  void DatenAusForm(TContestEingabeStd2CtrlRec&) override {}
  int ShowTransparentModal() override { return 0; }
};

}  // namespace

std::unique_ptr<QsoEditForm> QsoEditFormFactory::create(TContestEingabeStd2Ctrl&) {
  return std::make_unique<UnshownQsoEditForm>();
}

}  // namespace qy

TContestEingabeStd2Ctrl::TContestEingabeStd2Ctrl(TdbContest& dbQSO_, bool eRSTr2_, bool eRSTr3_, bool eRSTr4_,
                                                 TContLogAlle& ContLogAlle_, TBerechnePunkteFunc fBerechnePunkte_)
    : dbQSO(dbQSO_),
      ContLogAlle(ContLogAlle_),
      fBerechnePunkte(std::move(fBerechnePunkte_)),
      eRSTr2(eRSTr2_),
      eRSTr3(eRSTr3_),
      eRSTr4(eRSTr4_) {}

// InitDatenRec asks for the rules before Execute enters its try block, so a missing module leaves
// Execute as an exception, not as the message about saving.
qy::ContestModuleAccess& TContestEingabeStd2Ctrl::modul() {
  qy::ContestModuleAccess* access = qy::Hook<qy::ContestModuleAccess>::installed();
  if (!access) throw std::logic_error("the QSO edit dialog runs without the contest module");
  return *access;
}

TContestRec& TContestEingabeStd2Ctrl::rules() { return modul().AktContestRec(); }
TdbContest& TContestEingabeStd2Ctrl::kopfTab() { return modul().aktdbContestKopf(); }

bool TContestEingabeStd2Ctrl::Execute() {
  TContestEingabeStd2CtrlRec R;
  std::unique_ptr<qy::QsoEditForm> form = qy::Hook<qy::QsoEditFormFactory>::get().create(*this);
  InitDatenRec(R);
  form->DatenInForm(R);
  shown_ = R;
  // Reading the form back at once gives the later comparison its base: if the form writes a value
  // differently from the record, both readings carry the same spelling and an untouched contact
  // counts as unchanged.
  form->DatenAusForm(shown_);
  bool stored = false;
  // A contact left as it was, or one that could not be stored, is no
  // change: the log window then recounts nothing.
  try {
    if (form->ShowTransparentModal() == qy::qsoEditClosed) {
      form->DatenAusForm(R);
      stored = !unchanged(R) && SpeichereDatenRec(R);
    }
  } catch (const std::exception& e) {
    oMessages->vqFehler(TextDeutschEnglisch(QStringLiteral("Das QSO konnte nicht gespeichert werden."),
                                            QStringLiteral("The QSO could not be saved.")) +
                        QStringLiteral("\r\n") + QString::fromStdString(e.what()));
    stored = false;
  }
  FreigebenDatenRec(R);
  form.reset();
  if (!stored) {
    // SpeichereDatenRec may have set the flag before it failed; a contact that was not stored must
    // not ask for a recount.
    dosetze = false;
    // The caller's table object shows the contact as it is stored again.
    dbQSO.reload_(true, true, true);
  }
  return stored;
}

void TContestEingabeStd2Ctrl::FreigebenDatenRec(TContestEingabeStd2CtrlRec& R) {
  R.mode_ts.clear();
  R.band_ts.clear();
}
