/*
 * Holds the current contest's header tables and runs the two modal contest windows. The
 * configuration run fills the shared contest record from the current header, opens the dialog and
 * hands back the saved reference; the log window opens only for a header whose type is not '0'.
 * Both runs trace the header number before and after, which shows whether the window changed it.
 */
#include "logwindow/facade/qymodul_contest_fkt.h"

#include "contest/rules/contest_fkt.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/program_hooks.h"
#include "logwindow/window/contest_log_std.h"
#include "mainwindow/contestbrow/help_page.h"
#include "platform/widgets/application.h"

using namespace Qt::StringLiterals;

TQYModulContestFkt* oQYModulContestFkt = nullptr;

namespace {

// The configuration's traces name the dialog's mode and the current header.
QString wieNr(std::uint8_t wie, int nr) { return u"(wie/Nr:%1/%2)"_s.arg(wie).arg(nr); }

}  // namespace

TdbContest& TQYModulContestFkt::aktdbContestKopf() {
  // The qualified name is needed because this method hides the base class's pointer of the same
  // name. The table object is created on first use and then kept.
  if (!ContestModule::aktdbContestKopf) ContestModule::aktdbContestKopf = std::make_unique<TdbContest>(eContestKopf, 0);
  return *ContestModule::aktdbContestKopf;
}

TdbContest& TQYModulContestFkt::aktdbContestKopfZus() {
  if (!ContestModule::aktdbContestKopfZus)
    ContestModule::aktdbContestKopfZus = std::make_unique<TdbContest>(eContestKopfZus, 0);
  return *ContestModule::aktdbContestKopfZus;
}

void TQYModulContestFkt::ZeigeHilfe(int context) { qy::zeigeHilfeseite(context); }

void TQYModulContestFkt::ZeigeContLog(TvqForm* VonForm) {
  qy::traceLine(u"TQYModulContestFkt.ZeigeContLog in (Nr:%1)"_s.arg(aktKopfNummer()));
  if (aktdbContestKopf().getRecKopf().typ != '0') {
    ContestLogStd = TContestLogStd::initDirekt(Application, 0);
    ContestLogStd->VonForm = VonForm;
    if (VonForm) {
      // A maximized caller's bounds are not copied: the log window keeps its own size at the
      // origin and is then maximized. Otherwise it takes over the caller's state and exact
      // position.
      if (VonForm->WindowState() == wsMaximized) {
        ContestLogStd->SetBounds(0, 0, ContestLogStd->Width(), ContestLogStd->Height());
        ContestLogStd->SetWindowState(wsMaximized);
      } else {
        ContestLogStd->SetWindowState(VonForm->WindowState());
        ContestLogStd->SetBounds(VonForm->Left(), VonForm->Top(), VonForm->Width(), VonForm->Height());
      }
    }
    ContestLogStd->preeingabe(0, false);
    ContestLogStd->ShowTransparentModal(VonForm);
    ContestLogStd->Free();
    ContestLogStd = nullptr;
  }
  qy::traceLine(u"TQYModulContestFkt.ZeigeContLog out (Nr:%1)"_s.arg(aktKopfNummer()));
}

int TQYModulContestFkt::ZeigeKonfigurationsfensterConteste(QChar ContestTyp, std::uint8_t ewie, bool ende) {
  const QString was = u"TQYModulContestFkt.ZeigeKonfigurationsfensterConteste "_s;
  qy::traceLine(was + u"in "_s + wieNr(ewie, aktKopfNummer()));
  // Contest type '0' opens no dialog and answers 0, the same as a dialog that was not confirmed.
  const int result = ContestTyp == u'0' ? 0 : DoEingabeContestStd(ewie, ende, ContestTyp);
  qy::traceLine(was + u"out "_s + wieNr(ewie, aktKopfNummer()));
  return result;
}

int TQYModulContestFkt::DoEingabeContestStd(std::uint8_t wie, bool beimEnde, QChar contesttyp) {
  qy::traceLine(u"TQYModulContestFkt.DoEingabeContestStd in "_s + wieNr(wie, aktKopfNummer()));
  // The shared record must be filled before the controller is created.
  oContestFkt->InitContestRec(ContestModule::AktContestRec, aktdbContestKopf(), contesttyp, wie != 0, wie);
  int result = 0;
  {
    // The inner block destroys the controller before the closing trace reads the header number.
    TEingContStdCtrl ctrl(contesttyp);
    if (ctrl.execute(wie, beimEnde)) {
      result = ctrl.getDBRef();
      // Set only on success, so a cancelled dialog leaves the earlier choice in place.
      startmitlive = ctrl.StartMitLive;
    }
  }
  qy::traceLine(u"TQYModulContestFkt.DoEingabeContestStd out "_s + wieNr(wie, aktKopfNummer()));
  return result;
}
