/*
 * Lets the operator set a scoring period and works out a proposal for it.
 * TzeitraumeutagCtrl::Execute runs the form; on showing, the form calls back into the controller's
 * Berechne, which reads the contacts and reports each window through a callback. The form turns
 * these reports into progress, memo lines and the two proposed times. After OK the texts travel
 * through TzeitraumeutagCtrlRec into the controller's results. The form keeps a plain pointer to
 * the controller, which therefore has to outlive it.
 */
#include "output/period/zeitraum_dialog.h"

#include <exception>
#include <utility>
#include <vector>

#include "contest/tables/db_contest.h"
#include "controls/edits/vqedit.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/layout_access.h"
#include "foundation/messages/vqmessage.h"
#include "output/engine/alle_rout.h"
#include "output/engine/qso_walk.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/progress_bar.h"

namespace {

// Counts minutes after 08:00 and is itself included, so there are 541 windows; the last runs from
// 17:00:00 to 17:59:59.
constexpr int kLetztesFenster = 540;  // windows 0 to 540: 08:00 to 17:00

const QString kUhrzeit = QStringLiteral("hh:mm:ss");

// A text the output command can turn into a time ("hh:mm:ss" or "hh:mm").
bool isTime(const QString& s) { return oDates->TimeStringToTime(s.trimmed(), kUhrzeit) != BadTime; }

}  // namespace

TzeitraumeutagForm::TzeitraumeutagForm(TComponent* aowner, TzeitraumeutagCtrl* ctrl) : TvqForm(aowner), Ctrl(ctrl) {
  using qy::build;
  SetName(QStringLiteral("zeitraumeutagForm"));
  SetCaption(QStringLiteral("Zeitangabe"));
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Font()->SetName(QStringLiteral("MS Sans Serif"));
  Font()->SetHeight(-11);
  SetClientWidth(337);
  SetClientHeight(388);

  Label1 = build<TLabel>(this, "Label1", this, {16, 19, 0, 0}, "Zeitraum von");
  evon = build<TvqEdit>(this, "evon", this, {108, 16, 81, 21});
  Label2 = build<TLabel>(this, "Label2", this, {198, 19, 0, 0}, "bis");
  ebis = build<TvqEdit>(this, "ebis", this, {224, 16, 81, 21});
  Label3 = build<TLabel>(this, "Label3", this, {108, 42, 0, 0}, "Angabe hh:mm");
  Button1 = build<TButton>(this, "Button1", this, {230, 44, 75, 25}, "OK");
  // FormCloseQuery checks the times only for this result, and Execute takes the texts over only
  // for it.
  Button1->SetModalResult(mrOk);
  Label4 = build<TLabel>(this, "Label4", this, {16, 84, 0, 0}, "Entscheidungshilfe:");
  ProgressBar1 = build<TProgressBar>(this, "ProgressBar1", this, {144, 84, 177, 14});
  ProgressBar1->SetVisible(false);
  // The alignment at the bottom sets position and width, so only the height of 280 counts here.
  Memo1 = build<TMemo>(this, "Memo1", this, {0, 0, 0, 280}, alBottom);
  Memo1->Font()->SetName(QStringLiteral("Courier New"));
  Memo1->SetScrollBars(ssBoth);

  // The suite's fonts and scaling, as every dialog of the output gets them.
  OnCreate = [this](TObject*) { qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, false, nullptr); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

void TzeitraumeutagForm::DatenInForm(const TzeitraumeutagCtrlRec& R) {
  evon->SetText(R.evon_s);
  ebis->SetText(R.ebis_s);
}

void TzeitraumeutagForm::DatenAusForm(TzeitraumeutagCtrlRec& R) const {
  R.evon_s = evon->Text();
  R.ebis_s = ebis->Text();
}

// The sums are worked out inside the show event, so the proposal is in place before the operator
// can type. Showing the same form again would overwrite what was entered.
void TzeitraumeutagForm::FormShow(TObject*) {
  Ctrl->Berechne([this](enumKopieFortschritt mode, std::int32_t aktuellakt, std::int32_t aktuellges,
                        const QString& aktuelltext, std::int32_t gesamtakt, std::int32_t gesamtges,
                        const QString& gesamttext, bool& abbruch) {
    OnFortschritt(mode, aktuellakt, aktuellges, aktuelltext, gesamtakt, gesamtges, gesamttext, abbruch);
  });
}

void TzeitraumeutagForm::OnFortschritt(enumKopieFortschritt mode, std::int32_t aktuellakt, std::int32_t,
                                       const QString& aktuelltext, std::int32_t, std::int32_t,
                                       const QString& gesamttext, bool&) {
  switch (mode) {
    case eKopieFInit:
      ProgressBar1->SetMin(0);
      ProgressBar1->SetMax(kLetztesFenster);
      ProgressBar1->SetVisible(true);
      break;
    case eKopieFProgress:
      ProgressBar1->SetPosition(aktuellakt);
      Memo1->Lines()->Add(aktuelltext);
      break;
    case eKopieFEnd:
      ProgressBar1->SetVisible(false);
      // In the closing report the two texts carry the start and the end of the best window, not a
      // line for the memo.
      evon->SetText(aktuelltext);
      ebis->SetText(gesamttext);
      break;
    default:
      break;
  }
}

void TzeitraumeutagForm::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing without OK skips the check, so wrong texts never keep the operator from cancelling.
  if (ModalResult() != mrOk) return;
  // The start is tested first; when both texts are wrong, the focus goes to evon.
  TvqEdit* falsch = !isTime(evon->Text()) ? evon : !isTime(ebis->Text()) ? ebis : nullptr;
  if (!falsch) return;
  CanClose = false;
  oMessages->vqAchtung(oMessages->caUngueltig,
                       QStringLiteral("Bitte die Uhrzeit als hh:mm oder hh:mm:ss angeben."));
  falsch->SetFocus();
}

TzeitraumeutagCtrl::TzeitraumeutagCtrl(TComponent* owner, enumContest typ, std::int32_t nummer)
    : aowner(owner), Nummer(nummer), QSOTyp(typ) {}

bool TzeitraumeutagCtrl::Execute() {
  TzeitraumeutagCtrlRec R;
  bool ok = false;
  try {
    qy::runModal(qy::createForm<TzeitraumeutagForm>(aowner, this), [&](TzeitraumeutagForm& form) {
      // R is still empty here. This has to come before the form is shown, since showing fills in
      // the proposal, which a later call would wipe out.
      form.DatenInForm(R);
      ok = form.ShowTransparentModal() == mrOk;
      if (ok) form.DatenAusForm(R);
      return 0;
    });
  } catch (const std::exception&) {
    // An exception counts as a cancel, even when OK had already been pressed, so ErgebnisVon and
    // ErgebnisBis keep their former values.
    ok = false;
  }
  if (!ok) return false;
  ErgebnisVon = R.evon_s;
  ErgebnisBis = R.ebis_s;
  return true;
}

void TzeitraumeutagCtrl::Berechne(const PFortschrittKopie& OnFortschritt) {
  bool abbruch = false;
  const auto melde = [&](enumKopieFortschritt mode, int akt, const QString& text, const QString& gesamt) {
    if (OnFortschritt) OnFortschritt(mode, akt, kLetztesFenster, text, 0, 0, gesamt, abbruch);
  };
  melde(eKopieFInit, 0, QString(), QString());
  // The contacts are read once; every window is then summed over them.
  std::vector<std::pair<std::int32_t, std::int32_t>> kontakte;  // time, points
  {
    // The inner block closes the table object as soon as the contacts are copied. Only time and
    // points are kept, which is all that the sums need.
    TdbContest qso(QSOTyp, Nummer);
    qy::walkQsos(&qso, qy::keyDatumZeit, [&] { kontakte.emplace_back(qso.clZeit(), qso.clPkt()); });
  }
  const std::int32_t acht = oDates->HMStoTime(8, 0, 0);
  // The first window stands until a later one has more points; without
  // points at all it is the proposal.
  std::int32_t besteStart = acht;
  std::int64_t bestePunkte = 0;
  for (int i = 0; i <= kLetztesFenster; ++i) {
    TZeitraumVonBis zvb;
    // IncTime takes hours and minutes as 8-bit values, so the counter, which runs to 540, is
    // split. For i = 75 that is 1 hour and 15 minutes: the window starts at 09:15:00 and ends at
    // 10:14:59.
    zvb.zv1 = oDates->IncTime(acht, std::uint8_t(i / 60), std::uint8_t(i % 60), 0);
    zvb.zb1 = oDates->IncTime(zvb.zv1, 0, 59, 59);
    std::int64_t punkte = 0;
    for (const auto& [zeit, pkt] : kontakte)
      if (TAlleRout::inzeit(zeit, 0, zvb)) punkte += pkt;
    if (punkte > bestePunkte) {
      bestePunkte = punkte;
      besteStart = zvb.zv1;
    }
    melde(eKopieFProgress, i,
          oDates->TimeToTimeString(zvb.zv1, kUhrzeit) + QStringLiteral(" -> ") +
              oDates->TimeToTimeString(zvb.zb1, kUhrzeit) + QStringLiteral(" = ") + QString::number(punkte),
          QString());
  }
  // The end is derived from the start with the same 59:59 as in the loop, so the proposal matches
  // one of the listed windows.
  melde(eKopieFEnd, 0, oDates->TimeToTimeString(besteStart, kUhrzeit),
        oDates->TimeToTimeString(oDates->IncTime(besteStart, 0, 59, 59), kUhrzeit));
}
