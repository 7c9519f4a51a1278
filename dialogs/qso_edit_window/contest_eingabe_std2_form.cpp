/*
 * Builds the edit window in code and carries the contact's values between its controls and the
 * record shared with the controller. The constructor creates the controls and wires their events,
 * DatenInForm fills them, and the handlers then keep multiplier, reports, band and frequency in
 * step while the operator types. Closing runs through OnCloseQuery, which reads the controls back
 * with DatenAusForm and lets the controller decide whether the window may close. Two flags,
 * inDateninform and combobandinchange, keep changes made by the program from being handled like
 * changes of the operator.
 */
#include "dialogs/qso_edit_window/contest_eingabe_std2_form.h"

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/pictures/pictures.h"
#include "dialogs/configuration/contest_module_access.h"
#include "dialogs/qso_edit/contest_eingabe_std2_ctrl.h"
#include "dialogs/qso_edit/qso_edit_form.h"
#include "dialogs/qso_edit/qso_edit_record.h"
#include "dialogs/qso_edit/qso_entry_rules.h"
#include "dialogs/qso_edit_window/eingcont2alle.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "platform/widgets/bitmap.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"

using namespace Qt::StringLiterals;
using qy::build;
namespace mt = qy::multiTyp;

namespace {

// Columns and rows of the design.
constexpr int kLabel = 10;
constexpr int kCol1 = 64;
constexpr int kRow = 28;
// Row 0 starts at 30 and each further row 28 lower, so top(3) is 30 + 3 * 28 = 114 and top(9) is
// 282.
constexpr int top(int row) { return 30 + row * kRow; }

// The rules are returned by reference, so the empty record used without an installed contest
// module is static and outlives the call. The callers need no null check.
const TContestRec& regeln() {
  static const TContestRec leer;
  qy::ContestModuleAccess* m = qy::Hook<qy::ContestModuleAccess>::installed();
  return m ? m->AktContestRec() : leer;
}

}  // namespace

TContestEingabeStd2Form::TContestEingabeStd2Form(TComponent* AOwner, TContestEingabeStd2Ctrl* Ctrl_)
    : TvqForm(AOwner), Ctrl(Ctrl_) {
  SetName(u"ContestEingabeStd2Form"_s);
  SetCaption(u"QSO ändern"_s);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
  // The form sees a key before the focused control does, which lets FormKeyDown catch Escape in
  // whatever field the operator is.
  SetKeyPreview(true);

  lnummer = label("lnummer", kLabel, 8, QString());
  lnummer->Font()->SetStyle(fsBold);
  // Controls in tab order.
  lCall = label("lCall", kLabel, top(0) + 4, u"Call"_s);
  eCall = edit("eCall", kCol1, top(0), 130, 14, true);
  lcall2 = label("lcall2", 214, top(0) + 4, u"Call2"_s);
  eCall2 = edit("eCall2", 258, top(0), 130, 14, true);
  lersts = label("lersts", kLabel, top(1) + 4, u"RSTs"_s);
  eRSTs1 = edit("eRSTs1", kCol1, top(1), 40, 3, true);
  eRSTs2 = edit("eRSTs2", 110, top(1), 120, 21, true);
  eRSTs3 = edit("eRSTs3", 236, top(1), 120, 21, true);
  lerstr = label("lerstr", kLabel, top(2) + 4, u"RSTr"_s);
  eRSTr1 = edit("eRSTr1", kCol1, top(2), 40, 12, true);
  eRSTr2 = edit("eRSTr2", 110, top(2), 120, 21, true);
  eRSTr3 = edit("eRSTr3", 236, top(2), 120, 21, true);
  leMode = label("leMode", kLabel, top(3) + 4, u"Mode"_s);
  combomode = build<TComboBox>(this, u"combomode"_s, this, {kCol1, top(3), 110, 22});
  // Only entries of the list can be chosen, so the text read back is a listed mode or empty. The
  // same holds for the band list, whose text is looked up as a band name.
  combomode->SetStyle(csDropDownList);
  Label2 = label("Label2", 214, top(3) + 4, u"Band"_s);
  comboband = build<TComboBox>(this, u"comboband"_s, this, {258, top(3), 130, 22});
  comboband->SetStyle(csDropDownList);
  leDatum = label("leDatum", kLabel, top(4) + 4, u"Datum"_s);
  eDatum = edit("eDatum", kCol1, top(4), 110, 10, true);
  lezeit = label("lezeit", 214, top(4) + 4, u"UTC"_s);
  ezeit = edit("ezeit", 258, top(4), 70, 14, true);
  leqslw = label("leqslw", kLabel, top(5) + 4, u"&QSL s"_s);
  eQSLw = edit("eQSLw", kCol1, top(5), 24, 1, true);
  leqslr = label("leqslr", 100, top(5) + 4, u"QSL r"_s);
  eqslr = edit("eqslr", 140, top(5), 24, 1, true);
  lemulti = label("lemulti", 214, top(5) + 4, u"Präfix"_s);
  eMulti = edit("eMulti", 258, top(5), 80, 6, true);
  Label4 = label("Label4", kLabel, top(6) + 4, u"Name"_s);
  eName = edit("eName", kCol1, top(6), 324, 25, false);
  Label5 = label("Label5", kLabel, top(7) + 4, u"QTH"_s);
  eQTH = edit("eQTH", kCol1, top(7), 324, 25, false);
  Label6 = label("Label6", kLabel, top(8) + 4, u"Freq"_s);
  eFreq = edit("eFreq", kCol1, top(8), 110, 25, false);
  eFreq->SetDataType(dtDouble);
  eFreq->SetPictureMask(u"#####,####"_s);
  BitBtn1 = build<TvqBitBtn>(this, u"BitBtn1"_s, this, {258, top(9), 130, 28}, u"Beenden [ESC]"_s);
  // Tab order follows creation, so the fourth exchange parts come after the button although they
  // stand in the rows of the reports.
  eRSTs4 = edit("eRSTs4", 362, top(1), 120, 21, true);
  eRSTr4 = edit("eRSTr4", 362, top(2), 120, 21, true);
  // Lies exactly over combomode. DatenInForm shows one of the two, depending on mitdigital.
  emode = edit("emode", kCol1, top(3), 110, 10, true);
  emode->SetVisible(false);
  // The DXCC button stands right at the multiplier field, as high as it
  // and hardly wider than its arrow, outside the tab order.
  btnHoleDXCC = build<TvqBitBtn>(this, u"btnHoleDXCC"_s, this,
                                 {eMulti->Left() + eMulti->Width(), eMulti->Top(), 16, eMulti->Height()});
  TBitmap glyph;
  glyph.Assign(qy::resourceBitmap(u"VQBAUSWAHL"_s));
  btnHoleDXCC->SetGlyph(glyph);
  btnHoleDXCC->SetNumGlyphs(1);
  btnHoleDXCC->SetLayout(blGlyphLeft);
  btnHoleDXCC->SetMargin(-1);
  btnHoleDXCC->SetCaption(QString());
  btnHoleDXCC->SetCursor(crHandPoint);
  btnHoleDXCC->SetTabStop(false);
  btnHoleDXCC->SetHint(u"DXCC aus der DXCC-Liste auswählen"_s);
  btnHoleDXCC->SetShowHint(true);
  // The rightmost edits end at 362 + 120 = 482, which leaves a margin of 10. Below, the button
  // ends at 282 + 28 = 310 in a height of 320. A wider or further control needs both sizes
  // adjusted.
  SetClientWidth(492);
  SetClientHeight(top(9) + 38);

  const TKeyEvent keydown = [this](TObject* sender, TKeyCode& key, TShiftState) {
    oeingcont2alle->keydown(this, sender, key);
  };
  // Reaches the edits that exist at this point, so it has to stay behind the last call of edit().
  // The combo boxes are no TvqEdit and get the handler separately.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* e = dynamic_cast<TvqEdit*>(Components(i))) e->OnKeyDown = keydown;
  combomode->OnKeyDown = keydown;
  comboband->OnKeyDown = keydown;
  eQSLw->OnClick = [this](TObject*) { oeingcont2alle->autosel(eQSLw); };
  eqslr->OnChange = [this](TObject*) { oeingcont2alle->autosel(eqslr); };
  // The frequency is brought to a band only when the field is left, so a half-typed number is not
  // replaced under the operator's hands.
  eFreq->OnExit = [this](TObject*) { eFreqExit(); };
  eCall->OnChange = [this](TObject*) { eCallChange(); };
  combomode->OnChange = [this](TObject*) { combomodeChange(); };
  comboband->OnChange = [this](TObject*) { combobandChange(); };
  btnHoleDXCC->OnClick = [this](TObject*) { btnHoleDXCCClick(); };
  BitBtn1->OnClick = [this](TObject*) { Close(); };
  OnKeyDown = [this](TObject*, TKeyCode& Key, TShiftState) { FormKeyDown(Key); };
  // Every way of closing stores a changed contact, once its date and time
  // are real ones; otherwise the field is named and the dialog stays open.
  // Unchanged, it closes whatever its date and time.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // A fresh record is filled for the check, so a refused close leaves the controller's own data
    // alone.
    TContestEingabeStd2CtrlRec R;
    DatenAusForm(R);
    QString meldung, feld;
    CanClose = Ctrl->unchanged(R) || Ctrl->DatumZeitGueltig(R, meldung, feld);
    if (!CanClose) {
      oMessages->vqAchtung(oMessages->caUngueltig, meldung);
      // DatumZeitGueltig names either eDatum or ezeit when it refuses, so every other name than
      // eDatum means the time field.
      SetActiveControl(feld == u"eDatum" ? eDatum : ezeit);
      return;
    }
    // Set here and not in the button's handler, so that Escape, the button and the close box all
    // end with the same result.
    SetModalResult(qy::qsoEditClosed);
  };
  OnCreate = [this](TObject*) { FormCreate(); };
  SetActiveControl(eCall);
}

// All edits share the height 22. Name, QTH and frequency pass upper as false and keep the case as
// typed.
TvqEdit* TContestEingabeStd2Form::edit(const char* name, int left, int top_, int width, int maxLength, bool upper) {
  auto* e = build<TvqEdit>(this, QString::fromLatin1(name), this, {left, top_, width, 22});
  e->SetMaxLength(maxLength);
  if (upper) e->SetCharCase(ecUpperCase);
  return e;
}

TLabel* TContestEingabeStd2Form::label(const char* name, int left, int top_, const QString& caption) {
  return build<TLabel>(this, QString::fromLatin1(name), this, {left, top_, 0, 0}, caption);
}

void TContestEingabeStd2Form::FormCreate() {
  // Without a scaler the window keeps the sizes of the design.
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  qy::Hook<qy::LayoutAccess>::get().FormLayout(this, true, true);
}

void TContestEingabeStd2Form::FormKeyDown(TKeyCode& Key) {
  if (Key != VK_ESCAPE) return;
  // Closing by key does not move the focus out of the frequency field first, so its exit handling
  // is run by hand. Otherwise the value would be read back without having been matched to a band.
  if (ActiveControl() == eFreq) eFreqExit();
  // Clearing the key marks it as handled, so the focused control does not act on Escape as well.
  Key = 0;
  Close();
}

void TContestEingabeStd2Form::DatenInForm(const TContestEingabeStd2CtrlRec& R) {
  // Filling eCall can raise its change event. The flag keeps eCallChange from asking the
  // controller and rewriting the multiplier while the form is only half filled.
  inDateninform = true;
  eCall->SetText(R.eCall_s);
  eCall2->SetText(R.eCall2_s);
  eDatum->SetText(R.eDatum_s);
  ezeit->SetText(R.ezeit_s);
  eRSTs1->SetText(R.eRSTs1_s);
  eRSTs2->SetText(R.eRSTs2_s);
  eRSTs3->SetText(R.eRSTs3_s);
  eRSTs4->SetText(R.eRSTs4_s);
  eRSTr1->SetText(R.eRSTr1_s);
  eRSTr2->SetText(R.eRSTr2_s);
  eRSTr3->SetText(R.eRSTr3_s);
  eRSTr4->SetText(R.eRSTr4_s);
  eMulti->SetText(R.eMulti_s);
  lemulti->SetCaption(R.lemulti_s);
  eName->SetText(R.eName_s);
  eQTH->SetText(R.eQTH_s);
  emode->SetText(R.emode_s);
  eQSLw->SetValue(R.eQSLw_c);
  eqslr->SetValue(R.eqslr_c);
  eFreq->SetValue(R.eFreq_si);
  emode->SetVisible(R.mitdigital);
  combomode->SetVisible(!R.mitdigital);
  // Received parts 2 to 4 only where the log window uses them.
  const struct {
    TvqEdit* edit;
    bool enabled;
  } felder[] = {{eRSTs1, true}, {eRSTs2, true},       {eRSTs3, true},       {eRSTs4, true},
                {eRSTr1, true}, {eRSTr2, R.eRSTr2_v}, {eRSTr3, R.eRSTr3_v}, {eRSTr4, R.eRSTr4_v}};
  for (const auto& f : felder) {
    f.edit->SetEnabled(f.enabled);
    if (!f.enabled) {
      f.edit->SetColor(clBtnFace);
      // A disabled part still shows its value, in the font colour of the call field on the
      // dialog's background colour.
      f.edit->Font()->SetColor(eCall->Font()->Color());
    }
  }
  lnummer->SetCaption(R.lnummer_s);
  lerstr->SetCaption(R.lerstr_s);
  eCall2->SetVisible(R.eCall2_v);
  lcall2->SetVisible(R.lcall2_v);
  // An empty list in the record leaves the present entries in place. Otherwise they are cleared
  // first, so that a second fill does not double them.
  if (!R.mode_ts.isEmpty()) {
    combomode->Items()->Clear();
    for (const QString& m : R.mode_ts) combomode->Items()->Add(m);
  }
  if (!R.band_ts.isEmpty()) {
    comboband->Items()->Clear();
    for (const QString& b : R.band_ts) comboband->Items()->Add(b);
  }
  // The index refers to the new entries and clearing a list drops its selection, so this comes
  // after both lists are filled.
  combomode->SetItemIndex(R.mode_i);
  comboband->SetItemIndex(R.band_i);
  // Reads the caption of lemulti, which therefore has to be set before.
  zeigeDXCCKnopf();
  // Name and QTH have no field of their own where an exchange part holds
  // them.
  const TContestRec& rec = regeln();
  const bool nameImAustausch = rec.ZweitRSTr == mt::name || rec.DrittRSTr == mt::name;
  Label4->SetVisible(!nameImAustausch);
  eName->SetVisible(!nameImAustausch);
  Label5->SetVisible(rec.DrittRSTr != mt::qth);
  eQTH->SetVisible(rec.DrittRSTr != mt::qth);
  inDateninform = false;
}

void TContestEingabeStd2Form::DatenAusForm(TContestEingabeStd2CtrlRec& R) {
  // The edits correct date and time in place first, so the record receives the corrected text and
  // not the raw input.
  eDatum->KorrekturDatumEingabe();
  ezeit->KorrekturZeitEingabe();
  R.eCall_s = eCall->Text();
  R.eCall2_s = eCall2->Text();
  R.eDatum_s = eDatum->Text();
  R.ezeit_s = ezeit->Text();
  R.eRSTs1_s = eRSTs1->Text();
  R.eRSTs2_s = eRSTs2->Text();
  R.eRSTs3_s = eRSTs3->Text();
  R.eRSTs4_s = eRSTs4->Text();
  R.eRSTr1_s = eRSTr1->Text();
  R.eRSTr2_s = eRSTr2->Text();
  R.eRSTr3_s = eRSTr3->Text();
  R.eRSTr4_s = eRSTr4->Text();
  R.eMulti_s = eMulti->Text();
  R.lemulti_s = lemulti->Caption();
  R.eName_s = eName->Text();
  R.eQTH_s = eQTH->Text();
  eQSLw->GetValue(R.eQSLw_c);
  eqslr->GetValue(R.eqslr_c);
  eFreq->GetValueX(R.eFreq_si);
  // A hidden free mode edit yields an empty text, on which the controller stores the mode selected
  // in the list instead.
  R.emode_s = emode->Visible() ? emode->Text() : QString();
  R.mode_tss = combomode->Text();
  R.band_tss = comboband->Text();
  R.mode_i = combomode->ItemIndex();
  R.band_i = comboband->ItemIndex();
  const TContestRec& rec = regeln();
  // These lines replace the text of the hidden name and QTH edits read above, so they must follow
  // it. If both parts are a name, the third part wins.
  if (rec.ZweitRSTr == mt::name) R.eName_s = eRSTr2->Text();
  if (rec.DrittRSTr == mt::name) R.eName_s = eRSTr3->Text();
  if (rec.DrittRSTr == mt::qth) R.eQTH_s = eRSTr3->Text();
}

// The controller gets a record holding nothing but the call and answers in the same record, from
// which only the multiplier and its label are taken. A multiplier entered by hand is overwritten
// with each change of the call.
void TContestEingabeStd2Form::eCallChange() {
  if (inDateninform) return;
  TContestEingabeStd2CtrlRec R;
  R.eCall_s = eCall->Text();
  Ctrl->CallChange(R);
  eMulti->SetText(R.eMulti_s);
  lemulti->SetCaption(R.lemulti_s);
  zeigeDXCCKnopf();
}

void TContestEingabeStd2Form::zeigeDXCCKnopf() { btnHoleDXCC->SetVisible(lemulti->Caption() == u"DXCC"); }

// Any mode other than these four leaves both reports as they are.
void TContestEingabeStd2Form::combomodeChange() {
  const QString mode = combomode->Text();
  if (mode == u"CW")
    oeingcont2alle->setRST(true, eRSTs1, eRSTr1);
  else if (mode == u"SSB" || mode == u"FM" || mode == u"AM")
    oeingcont2alle->setRST(false, eRSTs1, eRSTr1);
}

void TContestEingabeStd2Form::combobandChange() {
  if (combobandinchange) return;
  combobandinchange = true;
  double f = 0;
  eFreq->GetValueX(f);
  const double neu = qy::frequencyForBand(f, comboband->Text());
  // The exact comparison is sound here, because a frequency that already lies in the band comes
  // back as the very same double. The field is then not rewritten.
  if (neu != f) eFreq->SetValue(neu);
  combobandinchange = false;
}

void TContestEingabeStd2Form::eFreqExit() {
  if (combobandinchange) return;
  // The flag goes along so that combobandChange can be held off while the list is moved to the
  // band of the frequency. Without that, the two handlers could answer each other.
  oeingcont2alle->eFreq2Combobox(comboband, eFreq, combobandinchange);
}

void TContestEingabeStd2Form::btnHoleDXCCClick() {
  const QString dxcc = qy::Hook<qy::PrefixPick>::get().HoleDXCC(eMulti->Text());
  // An empty answer means that nothing was picked and keeps the field. A pick lasts until the call
  // is changed, since eCallChange sets the multiplier anew.
  if (!dxcc.isEmpty()) eMulti->SetText(dxcc);
}
