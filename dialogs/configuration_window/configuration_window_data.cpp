// The records of the controller into the window's controls and back.

#include <QFile>
#include <QImage>

#include "contest/records/contest_kopf.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqdatum.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration_window/configuration_window.h"
#include "foundation/dates/vqdates.h"
#include "foundation/text/text_file_coding.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/page_control.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_box.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/virtual_image.h"

namespace {

// The lines of a text file (Windows-1252 unless it carries a mark); empty
// when it cannot be read.
QString textOfFile(const QString& path) {
  // Opened without text mode, so the decoder gets the raw bytes, including a mark at the start of
  // the file. The lines are then joined again with single line feeds and no trailing one.
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return qy::textfile::splitLines(qy::textfile::decode(f.readAll())).join(u'\n');
}

// A whole number typed into a number field; other texts keep value.
void takeWholeNumber(const QString& text, int& value) {
  bool ok = false;
  // Blanks around the number are ignored and a minus sign is accepted: " 12 " gives 12, while
  // "12,5" or an empty field fails and leaves value alone. Callers pass a field already filled
  // from the kept record, so an unusable entry falls back to the last number shown.
  const int v = text.trimmed().toInt(&ok);
  if (ok) value = v;
}

// Whether the date text lies before (sign -1) or after (sign 1) today.
bool dateBeyondToday(const QString& text, int sign) {
  // An empty date, like an unreadable one below, counts as neither before nor after today, so it
  // cannot trigger the reset of the logging mode in DatenInForm.
  if (text.trimmed().isEmpty()) return false;
  const std::int32_t d = oDates->DateStringToDate(text, QStringLiteral("dd.mm.yyyy"));
  if (d == BadDate) return false;
  const std::int32_t today = oDates->Today();
  // Both comparisons are strict: today itself gives false for either sign.
  return sign < 0 ? d < today : d > today;
}

}  // namespace

// Fills the controls from the record and keeps a copy in Rdummy, the base from which DatenAusForm
// later rebuilds the record. Call it before DatenInFormZusatz, which also sets the DOK caption and
// the Cabrillo hint; in the other order this method would overwrite both.
void ConfigurationWindow::DatenInForm(const TEingContStdCtrlRec& R) {
  ZeigeBandSpalten();
  lHinweisCabrillo->SetVisible(typ() == 21);

  eName->SetText(R.eName_s);
  eCall_->SetText(R.eCall_s);
  eCall_->SetEnabled(R.eCall_e);
  eCall_->SetReadOnly(!R.eCall_e);
  eSWL->SetText(R.eSWL_s);
  ecname->SetText(R.ecname_s);
  eStrasse->SetText(R.estrasse_s);
  ePLZ->SetText(R.eplz_s);
  eOrt->SetText(R.eort_s);
  eLand->SetText(R.eLand_s);
  eEMail->SetText(R.eemail_s);
  eLoc->SetText(R.eLoc_s);
  eDOK->SetText(R.edok_s);
  edatumvon->SetText(R.edatumvon_s);
  eDatumBis->SetText(R.edatumbis_s);
  eZeitvon->SetText(R.ezeitvon_s);
  eZeitbis->SetText(R.ezeitbis_s);
  leDOK->SetCaption(R.leDOK_s);

  // What this layout has no controls for passes through.
  Rdummy = R;

  rZeitOrt->SetChecked(R.rZeitOrt_c);
  rZeitUTC->SetChecked(R.rZeitUTC_c);
  // A disabled group is hidden too, even when grouputc_notv is false. DatenAusForm derives
  // grouputc_notv from the visibility, so such a record comes back with the flag set.
  grouputc->SetVisible(!R.grouputc_notv && R.grouputc_e);
  grouputc->SetEnabled(R.grouputc_e);
  rZeitOrt->SetEnabled(R.rzeitort_e);
  rZeitUTC->SetEnabled(R.rzeitutc_e);

  // An empty file name leaves the memo as it is, whereas a named file that cannot be read empties
  // it. The empty start caption below likewise keeps the present one.
  if (!R.memoimportdatei_datei.isEmpty()) MemoImportDatei->SetText(textOfFile(R.memoimportdatei_datei));
  if (!R.btnstart_s.isEmpty()) btnstart->SetCaption(R.btnstart_s);
  eCallSuffix->SetVisible(R.eCallSuffix_v);
  lCallsuffix->SetVisible(R.lCallSuffix_v);
  eCallSuffix->SetText(R.eCallsuffix_s);

  // Stays raised while code, not the operator, changes the category buttons, and is dropped after
  // the last change. An early return put in between would leave it raised.
  teilnahmeclicksperre = true;
  // There are only 20 buttons, so of 23 category names the last three would not be shown.
  const int n = std::min<int>(int(R.eTeilnahmeart_ts.size()), categoryButtons);
  // A long category name widens its button; the box scrolls sideways.
  TCanvas* canvas = RadioButton[0]->Canvas();
  // The text must be measured in the button's own font, or the widths computed below would not fit
  // the captions.
  canvas->Font()->Assign(*RadioButton[0]->Font());
  for (int i = 0; i < categoryButtons; ++i) {
    RadioButton[i]->SetVisible(i < n);
    if (i >= n) continue;
    RadioButton[i]->SetCaption(R.eTeilnahmeart_ts[i]);
    // The width only grows: a later fill with shorter names keeps the wider button. The text gets
    // 28 scaled units on top.
    RadioButton[i]->SetWidth(std::max(RadioButton[i]->Width(), canvas->TextWidth(R.eTeilnahmeart_ts[i]) +
                                                                   Wert2ScreenX(28, eFontFaktorWidth)));
  }
  if (n > 0) ScrollBoxTeilnahmeart->ScrollInView(RadioButton[0]);
  // The record counts categories from 0, the button tags from 1: index 2 selects tag 3, and
  // DatenAusForm takes 1 off again.
  SetTeilnahmeart(R.eTeilnahmeart_i + 1);
  // When the category may not be changed, only the chosen button stays visible. This reads
  // Checked, so it has to follow SetTeilnahmeart.
  for (TRadioButton* r : RadioButton) {
    if (R.eTeilnahmeart_e)
      r->SetEnabled(true);
    else if (!r->Checked())
      r->SetVisible(false);
  }
  teilnahmeclicksperre = false;

  if (typ() == 48) {
    ePunktekm->SetText(QString::number(R.punktepkm_i));
    // Emptied first, so that a second fill does not list the bands twice. The selection is the
    // band's position in the same list, -1 when the band is not in it.
    eband->Items()->Clear();
    eband->Items()->AddStrings(R.tsukwbaender);
    eband->SetItemIndex(int(R.tsukwbaender.indexOf(R.eband_s)));
    rEinmannUKW->SetChecked(R.eeinmann_b);
    rMehrmannUKW->SetChecked(!R.eeinmann_b);
    lgrossfeldcaption->SetCaption(R.lgrossfeldcaption_s.isEmpty() ? lgrossfeldcaption->Caption()
                                                                   : R.lgrossfeldcaption_s);
    lgrossfeld->SetCaption(R.lgrossfeld_s);
    llaender->SetCaption(R.llaender_s);
    lpunkteqso->SetCaption(R.lpunkteqso_s);
    lverbindungen->SetCaption(R.lverbindungen_s);
    lodx->SetCaption(R.lodx_s);
    lgesamtentfernung->SetCaption(R.lgesamtentfernung_s);
    lgesamtpunkte->SetCaption(R.lgesamtpunkte_s);
    checklocmulti->SetVisible(true);
    checklocmulti->SetChecked(R.locmulti_b);
    checkdok->SetChecked(R.checkdok_b);
    // Asks with the call from the edit, which was filled further up; the box shows only when the
    // designation for that call is something other than "DOK".
    checkdok->SetVisible(Ctrl->getDOKBezeichnung(eCall_->Text()) != u"DOK");
  }

  // The record's arrays are read from index 1, the label arrays from 0: entry 1 goes to label 0
  // and entry 7 to label 6. The record therefore needs eight places.
  for (int i = 1; i <= bandColumns; ++i) {
    leQSO[i - 1]->SetCaption(R.leQSO_s[i]);
    leMulti[i - 1]->SetCaption(R.leMulti_s[i]);
    lePunkte[i - 1]->SetCaption(R.lePunkte_s[i]);
  }
  lMultiMulti->SetEnabled(!R.KeineMultis);
  for (TLabel* l : leMulti) l->SetEnabled(!R.KeineMultis);
  // The two hiding blocks come after ZeigeBandSpalten, so they have the last word on these labels,
  // and before the columns are fitted.
  if (R.KeinePunkte) {
    lPunkteKopf->SetVisible(false);
    for (TLabel* l : lePunkte) l->SetVisible(false);
  }
  if (R.KeineQSOs) {
    lQSOKopf->SetVisible(false);
    lBandKopf->SetVisible(false);
    for (int i = 0; i < bandColumns; ++i) {
      lQSO[i]->SetVisible(false);
      leQSO[i]->SetVisible(false);
    }
  }
  // Only the part before the first blank is shown: "1234 Punkte" becomes "1234". The figure itself
  // must not contain or start with a blank.
  lpunktegesamt->SetCaption(R.lpunktegesamt_s.section(u' ', 0, 0));
  lpunktetotal->SetCaption(R.lpunktetotal_s);
  lMultitotal->SetCaption(R.lMultitotal_s);
  lQSOtotal->SetCaption(R.lQSOtotal_s);
  lpunktetotal->SetVisible(R.lpunktetotal_v);
  lpunktegesamt->SetVisible(R.lpunktegesamt_v);
  // Needs the captions set above, since the column widths follow the widest figure.
  fitEvaluationColumns();

  btnDruck->SetVisible(R.btnDruck_v);
  btnstart->SetVisible(R.btnStart_v && !BeimEnde);
  btnOK->SetVisible(wie != 0);
  btnOK->SetCaption(BeimEnde ? QStringLiteral("Beenden") : QStringLiteral("Schließen"));
  if (!startBtnNichtaktivieren) {
    // Reads the visibilities just set, so it must stay below them. Start is preferred, then OK: at
    // the end of a contest with wie 1, start is hidden and OK, captioned "Beenden", becomes the
    // default and takes the focus. With neither visible, nothing changes.
    TvqBitBtn* active = btnstart->Visible() ? btnstart : btnOK->Visible() ? btnOK : nullptr;
    if (active) {
      btnstart->SetDefault(active == btnstart);
      btnOK->SetDefault(active == btnOK);
      SetActiveControl(active);
    }
  }
  // Placed after the last visibility change of the buttons, because it lines up only the visible
  // ones.
  arrangeButtons();

  rQSOlive->SetChecked(R.moduslive == 1);
  rQSONachtrag->SetChecked(R.moduslive == 2);
  rQSOEigen->SetChecked(R.moduslive == 0);
  // Live logging only for a contest running today. The three options are
  // one radio group, in which unchecking alone leaves the option set; the
  // operator's own settings take its place, which reads back as 0 as an
  // empty choice would.
  if (rQSOlive->Checked() && (dateBeyondToday(R.edatumvon_s, -1) || dateBeyondToday(R.edatumbis_s, 1)))
    rQSOEigen->SetChecked(true);
  groupLogFuehrung->SetVisible(!BeimEnde);

  // Runs the click handler by hand once the box, the call and the DOK are filled, so that it works
  // on the new values.
  if (typ() == 48) checkdokClick();
}

// Builds the record from the copy kept by DatenInForm, so that method must have run first.
// Whatever the caller's record held before is overwritten.
void ConfigurationWindow::DatenAusForm(TEingContStdCtrlRec& R) {
  // These four calls may change the texts of their fields, so they come before the texts are read
  // below.
  edatumvon->KorrekturDatumEingabe();
  eDatumBis->KorrekturDatumEingabe();
  eZeitvon->KorrekturZeitEingabe();
  eZeitbis->KorrekturZeitEingabe();
  // Start from the fields without controls, then take what the form shows.
  R = Rdummy;
  R.eName_s = eName->Text();
  R.eCall_s = eCall_->Text();
  R.eCall_e = eCall_->Enabled();
  R.eSWL_s = eSWL->Text();
  R.ecname_s = ecname->Text();
  R.estrasse_s = eStrasse->Text();
  R.eplz_s = ePLZ->Text();
  R.eort_s = eOrt->Text();
  R.eLand_s = eLand->Text();
  R.eemail_s = eEMail->Text();
  R.eLoc_s = eLoc->Text();
  R.edok_s = eDOK->Text();
  R.leDOK_s = leDOK->Caption();
  R.edatumvon_s = edatumvon->Text();
  R.edatumbis_s = eDatumBis->Text();
  R.ezeitvon_s = eZeitvon->Text();
  R.ezeitbis_s = eZeitbis->Text();
  R.rZeitOrt_c = rZeitOrt->Checked();
  R.rZeitUTC_c = rZeitUTC->Checked();
  R.grouputc_notv = !grouputc->Visible();
  R.memoimportdatei_v = MemoImportDatei->Visible();
  R.memoimportdatei_left = MemoImportDatei->Left();
  R.memoimportdatei_top = MemoImportDatei->Top();
  R.btnstart_s = btnstart->Caption();
  R.eCallSuffix_v = eCallSuffix->Visible();
  R.lCallSuffix_v = lCallsuffix->Visible();
  R.eCallsuffix_s = eCallSuffix->Text();
  R.eTeilnahmeart_e = false;
  // Taken from the screen, not from the kept record: a single visible button is enough to make it
  // true.
  for (TRadioButton* r : RadioButton) R.eTeilnahmeart_e = R.eTeilnahmeart_e || r->Visible();
  R.eTeilnahmeart_i = GetTeilnahmeart() - 1;
  R.grouputc_e = grouputc->Enabled();
  R.rzeitort_e = rZeitOrt->Enabled();
  R.rzeitutc_e = rZeitUTC->Enabled();
  if (typ() == 48) {
    takeWholeNumber(ePunktekm->Text(), R.punktepkm_i);
    R.eband_s = eband->Text();
    // Derived from the multi-operator button alone, so with neither option set the entry counts as
    // single-operator.
    R.eeinmann_b = !rMehrmannUKW->Checked();
    R.locmulti_b = checklocmulti->Checked();
    R.checkdok_b = checkdok->Checked();
  }
  R.moduslive = rQSOlive->Checked() ? 1 : rQSONachtrag->Checked() ? 2 : 0;
}

// Picks one extra card, fills the controls of all cards whether shown or not, and switches the
// pages to the VHF or the standard layout. Later conditions override earlier ones: with both
// GroupFrage_v and GroupboxDatum_v set, the date card is shown.
void ConfigurationWindow::DatenInFormZusatz(const TEingContStdCtrlZusatzRec& RZ) {
  TTabSheet* chosen = nullptr;
  if (RZ.GroupFrage_v) {
    chosen = CardZusatzStdFrage;
    GroupFrage_->SetCaption(RZ.GroupFrage_s);
  }
  if (RZ.GroupZusatz_v) chosen = CardZusatzStd1;
  if (RZ.GroupZusatz3_v) {
    chosen = CardZusatzStd3;
    groupzusatz3_->SetCaption(RZ.GroupZusatz3_s);
  }
  if (RZ.GroupZusatz2_v) chosen = CardZusatzStd2;
  if (RZ.GroupboxDatum_v) chosen = CardZusatzStdDatum;

  eHMja->SetVisible(RZ.eHMja_v);
  eHMnein->SetVisible(RZ.eHMnein_v);
  eHMja->SetChecked(RZ.eHMja_c);
  eHMnein->SetChecked(RZ.eHMnein_c);
  Label4->SetCaption(RZ.label4_s);
  Label15->SetCaption(RZ.label15_s);
  Label16->SetCaption(RZ.label16_s);
  // The limit is set before the text, so that the text goes in under the new limit; a length of 0
  // keeps the present one.
  if (RZ.ejahre_zlaenge > 0) eJahre->SetMaxLength(RZ.ejahre_zlaenge);
  eJahre->SetText(RZ.ejahre_s);
  if (!RZ.memogroupzusatz3_datei.isEmpty() && QFile::exists(RZ.memogroupzusatz3_datei))
    memogroupzusatz3->SetText(textOfFile(RZ.memogroupzusatz3_datei));
  // A text in the record wins over the file loaded just before.
  if (!RZ.memogroupzusatz3_s.isEmpty()) memogroupzusatz3->SetText(RZ.memogroupzusatz3_s);
  RZdummy = RZ;
  rZusatz21->SetChecked(RZ.rZusatz21_c);
  rZusatz22->SetChecked(RZ.rZusatz22_c);
  rZusatz23->SetChecked(RZ.rZusatz23_c);
  eLizdatum->SetText(RZ.eLizDatum_s);
  checkboxgroupzusatz3->SetVisible(RZ.checkboxgroupzusatz3_v);
  checkboxgroupzusatz3->SetChecked(RZ.checkboxgroupzusatz3_c);
  checkboxgroupzusatz3_2->SetVisible(RZ.checkboxgroupzusatz3_2_v);
  checkboxgroupzusatz3_2->SetChecked(RZ.checkboxgroupzusatz3_2_c);
  lgroupzusatz3->SetVisible(RZ.lgroupzusatz3_v);
  lgroupzusatz3->SetCaption(RZ.lgroupzusatz3_s);
  egroupzusatz3->SetVisible(RZ.egroupzusatz3_v);
  egroupzusatz3->SetText(RZ.egroupzusatz3_s);
  rZusatz23->SetVisible(RZ.rZusatz23_v);
  Label12->SetVisible(RZ.label12_v);
  if (!RZ.rZusatz21_s.isEmpty()) rZusatz21->SetCaption(RZ.rZusatz21_s);
  if (!RZ.rZusatz22_s.isEmpty()) rZusatz22->SetCaption(RZ.rZusatz22_s);
  if (RZ.MitDOK) leDOK->SetCaption(RZ.leDOK_s);

  if (typ() == 48) {
    eTRX->SetText(RZ.ukw_trx_s);
    ePwr->SetText(RZ.ukw_pwr_s);
    eAnt->SetText(RZ.ukw_ant_s);
    ehoehegrund->SetText(QString::number(RZ.ukw_hoehegrund_i));
    ehoehenn->SetText(QString::number(RZ.ukw_hoehenn_i));
    CardPanelZusatz->SetActivePage(CardZusatzUKW);
    PanelZusatz->SetWidth(Wert2ScreenX(230, eFontFaktorNo));
    PanelZusatz->SetVisible(true);
    CardPanelTeilnahmeart->SetActivePage(CardTeilnahmeartUKW);
    CardPanelAuswertung->SetActivePage(CardAuswertungUKW);
  } else {
    // With no card chosen the page stays as it was, and the whole panel is hidden below.
    if (chosen) CardPanelZusatz->SetActivePage(chosen);
    PanelZusatz->SetWidth(Wert2ScreenX(240, eFontFaktorNo));
    PanelZusatz->SetVisible(chosen != nullptr);
    CardPanelTeilnahmeart->SetActivePage(CardTeilnahmeartStd);
    CardPanelAuswertung->SetActivePage(CardAuswertungStd);
    QString caption, img, imgqy7;
    // Of the three texts filled in here only the two picture names are used.
    oContestFkt->GetListeCaptionLinksImg(Ctrl->contesttyp, caption, img, imgqy7, true);
    ZeigeAuswertungsBild(imgqy7, img);
  }
  lHinweisCabrillo->SetVisible(RZ.lhinweiscabrillo_v || typ() == 21);
}

void ConfigurationWindow::ZeigeAuswertungsBild(const QString& name, const QString& file) {
  TImageCollection* store = VirtualImageAuswertung->ImageCollection();
  // Without a collection, or with an empty or unknown name, the picture counts as not stored and
  // the file gets its turn.
  const bool stored = store && !name.isEmpty() && store->Contains(name);
  VirtualImageAuswertung->SetImageName(stored ? name : QString());
  // Fitted into the panel with a small border, keeping its shape.
  VirtualImageAuswertung->SetImageWidth(panelImage->ClientWidth() - 8);
  VirtualImageAuswertung->SetImageHeight(panelImage->ClientHeight() - 8);
  VirtualImageAuswertung->SetVisible(stored);
  QImage picture;
  // If nothing is loaded the picture stays empty, and passing it on below removes the one from the
  // previous fill.
  if (!stored && !file.isEmpty() && QFile::exists(file)) picture.load(file);
  ImageAuswertung_->SetPicture(picture);
  ImageAuswertung_->SetVisible(!stored);
}

// Counterpart of DatenInFormZusatz, which must have filled RZdummy first; fields without a control
// come back as they were given.
void ConfigurationWindow::DatenAusFormZusatz(TEingContStdCtrlZusatzRec& RZ) {
  RZ = RZdummy;
  RZ.eHMja_v = eHMja->Visible();
  RZ.eHMnein_v = eHMnein->Visible();
  RZ.eHMja_c = eHMja->Checked();
  RZ.eHMnein_c = eHMnein->Checked();
  RZ.label4_s = Label4->Caption();
  RZ.label15_s = Label15->Caption();
  RZ.label16_s = Label16->Caption();
  RZ.ejahre_s = eJahre->Text();
  // A text that was loaded from the file returns here as plain text, so at the next fill it takes
  // precedence over the file.
  RZ.memogroupzusatz3_s = memogroupzusatz3->Text();
  RZ.checkboxgroupzusatz3_v = checkboxgroupzusatz3->Visible();
  RZ.checkboxgroupzusatz3_c = checkboxgroupzusatz3->Checked();
  RZ.checkboxgroupzusatz3_2_v = checkboxgroupzusatz3_2->Visible();
  RZ.checkboxgroupzusatz3_2_c = checkboxgroupzusatz3_2->Checked();
  RZ.rZusatz21_c = rZusatz21->Checked();
  RZ.rZusatz22_c = rZusatz22->Checked();
  RZ.rZusatz23_c = rZusatz23->Checked();
  RZ.eLizDatum_s = eLizdatum->Text();
  RZ.lgroupzusatz3_v = lgroupzusatz3->Visible();
  RZ.lgroupzusatz3_s = lgroupzusatz3->Caption();
  RZ.egroupzusatz3_v = egroupzusatz3->Visible();
  RZ.egroupzusatz3_s = egroupzusatz3->Text();
  RZ.rZusatz23_v = rZusatz23->Visible();
  RZ.label12_v = Label12->Visible();
  RZ.rZusatz21_s = rZusatz21->Caption();
  RZ.rZusatz22_s = rZusatz22->Caption();
  // Without MitDOK the caption belongs to the other record, and the kept value stays.
  if (RZ.MitDOK) RZ.leDOK_s = leDOK->Caption();
  if (typ() == 48) {
    RZ.ukw_trx_s = eTRX->Text();
    RZ.ukw_pwr_s = ePwr->Text();
    RZ.ukw_ant_s = eAnt->Text();
    // An entry that is no whole number keeps the height from the last fill.
    takeWholeNumber(ehoehegrund->Text(), RZ.ukw_hoehegrund_i);
    takeWholeNumber(ehoehenn->Text(), RZ.ukw_hoehenn_i);
  }
}
