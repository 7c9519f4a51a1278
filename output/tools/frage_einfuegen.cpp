/*
 * Asks the operator what to do with a contact that the target log already holds and returns the
 * answer as a number. Execute makes the form, puts the question into it, runs it modally and
 * fetches the answer from the form. Each button stores its own number and ends the modal run.
 */
#include "output/tools/frage_einfuegen.h"

#include <exception>

#include "controls/buttons/vqbitbtn.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"

using namespace Qt::StringLiterals;

TToolsFrageEinfuegenForm::TToolsFrageEinfuegenForm(TComponent* aowner, TToolsFrageEinfuegenCtrl* ctrl)
    : TvqForm(aowner), Ctrl(ctrl) {
  using qy::build;
  SetName(u"ToolsFrageEinfuegenForm"_s);
  SetCaption(u"Einfügen von QSOs"_s);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
  SetClientWidth(385);
  SetClientHeight(153);

  Label2 = build<TLabel>(this, u"Label2"_s, this, {8, 8, 369, 16}, u"QSO existiert bereits im Ziellogbuch"_s);
  Label2->SetAutoSize(false);
  // The bounds are set again once AutoSize is off, so that they hold whatever size the label took
  // from its text before.
  Label2->SetBounds(8, 8, 369, 16);
  Label2->SetAlignment(taCenter);
  Label2->Font()->SetStyle(fsBold);
  Label1 = build<TLabel>(this, u"Label1"_s, this, {8, 30, 369, 30});
  Label1->SetAutoSize(false);
  Label1->SetBounds(8, 30, 369, 30);
  Label1->SetAlignment(taCenter);
  Label1->SetWordWrap(true);

  // Three columns: overwrite, skip, add; the bottom row for all of them,
  // "abbrechen" below.
  const QString captions[7] = {u"überschreiben"_s,  u"alle überschreiben"_s, u"überspringen"_s,
                               u"alle überspringen"_s, u"hinzufügen"_s, u"alle hinzufügen"_s, u"abbrechen"_s};
  for (int i = 0; i < 7; ++i) {
    // Two buttons share a column, and the seventh goes alone into row 2. Button 4 (i = 3) gets
    // column 1 and row 1, so left 130 and top 93; button 7 gets left 256 and top 122.
    const int spalte = i < 6 ? i / 2 : 2;
    const int zeile = i < 6 ? i % 2 : 2;
    BitBtn[i] = build<TvqBitBtn>(this, u"BitBtn"_s + QString::number(i + 1), this,
                                 {4 + spalte * 126, 64 + zeile * 29, 124, 26}, captions[i]);
    BitBtn[i]->Font()->SetHeight(-11);
    BitBtn[i]->OnClick = [this, i](TObject*) {
      // The answer is stored apart from the modal result, so closing the window without a click
      // leaves the preset 7.
      antwort_ = i + 1;
      SetModalResult(i + 1);
    };
  }
  OnCreate = [this](TObject*) {
    if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
    qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, false, nullptr);
  };
}

void TToolsFrageEinfuegenForm::DatenInForm(const QString& Frage) { Label1->SetCaption(Frage); }

void TToolsFrageEinfuegenForm::DatenAusForm(TToolsFrageEinfuegenCtrlRec& R) { R.l1_s = Label1->Caption(); }

int TToolsFrageEinfuegenCtrl::Execute() {
  int result = 0;
  try {
    qy::runModal(qy::createForm<TToolsFrageEinfuegenForm>(aowner, this), [&](TToolsFrageEinfuegenForm& form) {
      form.DatenInForm(Frage);
      form.ShowTransparentModal();
      // The answer is read inside the callback, while the form certainly exists; the 0 returned
      // below is not the answer.
      result = form.Antwort();
      return 0;
    });
  } catch (const std::exception&) {
    // 0 lies outside the answers 1 to 7 and so marks the failure.
    result = 0;
  }
  return result;
}
