/*
 * Extends the shared configuration window by a group of program options and a cancel button, and
 * moves their values between controls and record. Filling and reading run the base class first and
 * then the added controls, so one record carries the whole form. While the form is being filled, a
 * flag keeps the click handlers from raising hints. The accept step reads the form into fresh
 * records, has the controller check them if asked, puts the region questions one at a time, and
 * takes the values over only when nothing stopped it.
 */
#include "dialogs/configuration_window/eing_contest_std_form.h"

#include "contest/records/contest_rec.h"
#include "contest/rules/contest_fkt.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/configuration_form.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/messages/vqmessage.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"

using qy::build;

// The base constructor has already made the shared controls, such as lZeit and btnDruck; here they
// are only adjusted, and the controls of this layout are added.
TEingContestStdForm::TEingContestStdForm(TComponent* AOwner, std::uint8_t wie_, bool BeimEnde_,
                                         TEingContStdCtrl* Ctrl_)
    : ConfigurationWindow(AOwner, wie_, BeimEnde_, Ctrl_) {
  SetName(QStringLiteral("EingContestStdForm"));
  // Lets ZeigeDruckMenue drop the "(empfohlen)" from the Cabrillo entry when that entry is
  // disabled.
  kurzCabrillo = true;
  // The output menu opens even if acceptStep returns false, for example after a "Nein" to a region
  // question.
  menueTrotzFehler = true;
  SetClientHeight(812);
  lZeit->SetCaption(QStringLiteral("UTC, von"));
  for (TControl* c : {static_cast<TControl*>(lZeit), static_cast<TControl*>(eZeitvon),
                      static_cast<TControl*>(eZeitbis)})
    c->SetVisible(true);
  btnDruck->SetCaption(QStringLiteral("Drucken / E-Log"));
  btnDruck->SetWidth(150);
  btnAbbrechen = build<TvqBitBtn>(this, QStringLiteral("btnAbbrechen"), panelButtons, {110, 8, 110, 28},
                                  "Abbrechen");
  btnAbbrechen->SetModalResult(mrCancel);
  // The import memo lies under the participation group in this layout.
  MemoImportDatei->SetBounds(456, 142, 456, 232);

  groupProgramm = build<TGroupBox>(this, QStringLiteral("groupProgramm"), this, {8, 596, 904, 168},
                                   "Programm- Einstellungen");
  build<TLabel>(this, QStringLiteral("lQSLVorgaben"), groupProgramm, {8, 22, 0, 0}, "Vorgaben für QSL-Druck:");
  build<TLabel>(this, QStringLiteral("lqslw"), groupProgramm, {160, 22, 0, 0}, "QSL s");
  eqslw = build<TvqEdit>(this, QStringLiteral("eqslw"), groupProgramm, {200, 18, 30, 22});
  build<TLabel>(this, QStringLiteral("lqslr"), groupProgramm, {246, 22, 0, 0}, "QSL r");
  eqslr = build<TvqEdit>(this, QStringLiteral("eqslr"), groupProgramm, {286, 18, 30, 22});
  // One character per preset; a click selects it, so the next key replaces it. The handler
  // captures the pointer by value because the loop variable is gone when it runs.
  for (TvqEdit* e : {eqslw, eqslr}) {
    e->SetMaxLength(1);
    e->OnClick = [e](TObject*) { e->SelectAll(); };
  }
  // The boxes stand in two columns at 8 and 456. With a width of 440 the left column ends at 448,
  // just clear of the right one. Their parent is the group, so hiding the group hides them too.
  const auto box = [this](const char* name, int left, int top, const char* caption) {
    return build<TvqCheckBox>(this, QString::fromLatin1(name), groupProgramm, {left, top, 440, 20},
                              QString::fromUtf8(caption));
  };
  edatumauto = box("edatumauto", 8, 46, "Datum automatisch setzen");
  ezeitauto = box("ezeitauto", 8, 68, "Zeit automatisch setzen");
  eaktrsts = box("eaktrsts", 8, 90, "RST sent mit 59(9) fest vorgeben");
  eaktrstr = box("eaktrstr", 8, 112, "RST rcvd mit 59(9) fest vorgeben");
  eBandauto = box("eBandauto", 8, 134, "Band automatisch entsprechend der Zeit setzen");
  crstsnichtsperren = box("crstsnichtsperren", 456, 18, "RSTs nicht sperren");
  cdoppelqso = box("cdoppelqso", 456, 38, "nicht gewertete Doppel-QSO in Log eintragen");
  cPrefixmenue = box("cPrefixmenue", 456, 58, "Menüabfrage, wenn für eine Station mehrere DXCC möglich sind");
  cwebabfrageLoc = box("cwebabfrageLoc", 456, 78, "Abfrage im Web für Loc/Beam");
  cwebabfrageName = box("cwebabfrageName", 456, 98, "Abfrage auch für Name, QTH");
  clfdnummerauto = box("clfdnummerauto", 456, 118, "nächste lfd.Nummer automatisch");
  // Narrowed so that the box ends at 456 + 250 = 706 and leaves room for the number edit at 712.
  clfdnummerauto->SetWidth(250);
  elfdNummer = build<TvqEdit>(this, QStringLiteral("elfdNummer"), groupProgramm, {712, 116, 60, 22});
  elfdNummer->SetVisible(false);
  cmeldungen = box("cmeldungen", 456, 140, "bei Doppel-QSO Meldungsfenster anzeigen  (sonst nur Hinweis)");

  // The hint comes only when the operator ticks the box, not when it is cleared or when
  // DatenInForm sets it.
  cwebabfrageName->OnClick = [this](TObject*) {
    if (!sperreHinweise && cwebabfrageName->Checked()) Ctrl->HinweisWebabfrage();
  };
  // The number edit follows the box even while hints are blocked; only the hint itself depends on
  // sperreHinweise.
  clfdnummerauto->OnClick = [this](TObject*) {
    elfdNummer->SetVisible(!clfdnummerauto->Checked());
    if (!sperreHinweise && !clfdnummerauto->Checked()) oContestFkt->HinweisLfdNrAuto();
  };
}

void TEingContestStdForm::DatenInForm(const TEingContStdCtrlRec& R) {
  // Setting the boxes below can run their click handlers; the flag keeps such changes from looking
  // like the operator's. It must stay set until the last box is filled.
  sperreHinweise = true;
  ConfigurationWindow::DatenInForm(R);
  const QString titel = u'"' + rules().Druckcaption + u'"';
  SetCaption(BeimEnde ? titel : titel + QStringLiteral("  Contest-Konfiguration"));
  btnAbbrechen->SetVisible(!BeimEnde);
  groupProgramm->SetVisible(!R.groupProgramm_notv);
  eqslw->SetText(R.eqslw_s);
  eqslr->SetText(R.eqslr_s);
  placeQslPresets();
  // The boxes with a constant true have no enable flag in the record and can always be operated.
  // The flag nmeldungenunterdruecken_b goes to cmeldungen without negation, so true ticks the box.
  const struct {
    TvqCheckBox* box;
    bool checked;
    bool enabled;
  } boxes[] = {{edatumauto, R.edatumauto_c, R.eDatumauto_e},
               {ezeitauto, R.ezeitauto_c, R.ezeitauto_e},
               {eaktrsts, R.eaktrsts_c, R.eaktrsts_e},
               {eaktrstr, R.eaktrstr_c, R.eaktrstr_e},
               {eBandauto, R.eBandauto_c, R.ebandauto_e},
               {crstsnichtsperren, R.crstsnichtsperren_c, true},
               {cdoppelqso, R.cdoppelqso_c, true},
               {cPrefixmenue, R.cPrefixmenue_c, true},
               {cwebabfrageLoc, R.cwebabfrageLoc_c, true},
               {cwebabfrageName, R.cwebabfrageName_c, true},
               {clfdnummerauto, R.clfdnummerauto_c, true},
               {cmeldungen, R.nmeldungenunterdruecken_b, true}};
  for (const auto& b : boxes) {
    b.box->SetChecked(b.checked);
    b.box->SetEnabled(b.enabled);
  }
  eBandauto->SetVisible(R.ebandauto_v);
  cwebabfrageLoc->SetVisible(R.cwebabfrageLoc_v);
  cwebabfrageName->SetVisible(R.cwebabfrageName_v);
  clfdnummerauto->SetVisible(R.clfdnummerauto_v);
  elfdNummer->SetText(R.elfdnummer_s);
  // Set directly rather than left to the click handler, which knows nothing of the box's
  // visibility: the edit appears only if the box is offered and not ticked.
  elfdNummer->SetVisible(R.clfdnummerauto_v && !R.clfdnummerauto_c);
  sperreHinweise = false;
}

// Goes from left to right and moves a control only when the one before it reaches too far;
// std::max means nothing ever moves left. If the first text starts at 8 and is 170 wide, unscaled,
// the next could start at 8 + 170 + 6 = 184 and so leaves its place at 160.
void TEingContestStdForm::placeQslPresets() {
  // The texts are not kept as members, so they are looked up by name; the names must match those
  // given in the constructor.
  const auto part = [this](const char* name) { return dynamic_cast<TControl*>(FindComponent(QString::fromLatin1(name))); };
  TControl* row[] = {part("lQSLVorgaben"), part("lqslw"), eqslw, part("lqslr"), eqslr};
  for (int i = 1; i < 5; ++i) {
    // A text keeps a small gap to its edit, an edit a wider one to the
    // next text.
    const int gap = Wert2ScreenX(dynamic_cast<TLabel*>(row[i - 1]) ? 6 : 16, eFontFaktorWidth);
    row[i]->SetLeft(std::max(row[i]->Left(), row[i - 1]->Left() + row[i - 1]->Width() + gap));
  }
}

// The counterpart of DatenInForm. Of the display flags it writes back only the group's visibility,
// negated as in the record; the enable flags and the visibility of single boxes are left as R
// brings them.
void TEingContestStdForm::DatenAusForm(TEingContStdCtrlRec& R) {
  ConfigurationWindow::DatenAusForm(R);
  R.groupProgramm_notv = !groupProgramm->Visible();
  R.eqslw_s = eqslw->Text();
  R.eqslr_s = eqslr->Text();
  R.edatumauto_c = edatumauto->Checked();
  R.ezeitauto_c = ezeitauto->Checked();
  R.eaktrsts_c = eaktrsts->Checked();
  R.eaktrstr_c = eaktrstr->Checked();
  R.eBandauto_c = eBandauto->Checked();
  R.crstsnichtsperren_c = crstsnichtsperren->Checked();
  R.cdoppelqso_c = cdoppelqso->Checked();
  R.cPrefixmenue_c = cPrefixmenue->Checked();
  R.cwebabfrageLoc_c = cwebabfrageLoc->Checked();
  R.cwebabfrageName_c = cwebabfrageName->Checked();
  R.clfdnummerauto_c = clfdnummerauto->Checked();
  R.nmeldungenunterdruecken_b = cmeldungen->Checked();
  R.elfdnummer_s = elfdNummer->Text();
}

// Returns false when the values were not taken over. Without pruefen they go straight to
// Uebernommen, with no check and no question.
bool TEingContestStdForm::acceptStep(bool pruefen, bool vonDruck, bool vonStart) {
  TEingContStdCtrlRec R;
  TEingContStdCtrlZusatzRec RZ;
  DatenAusForm(R);
  DatenAusFormZusatz(RZ);
  if (pruefen) {
    // Both checks have to come before the loop below, which works through the list Ctrl->Fehler.
    Ctrl->CheckEingabe(R, RZ, vonDruck, vonStart, BeimEnde);
    Ctrl->CheckEingabeZusatz(R, RZ);
    // The region checks ask and stop only on "Nein"; every other gap is
    // named in one message, also while the log window closes.
    std::vector<TFehlerRec>& fehler = Ctrl->Fehler;
    // Entries marked "eDOK" are asked about and removed once confirmed, so pruefeWerte does not
    // meet them again. The first "Nein" ends the step and leaves later questions unasked. erase
    // returns the following entry, which is why that path does not advance the iterator.
    for (auto it = fehler.begin(); it != fehler.end();) {
      if (it->c != u"eDOK") {
        ++it;
        continue;
      }
      if (!oMessages->vqJaNeinFrage(QStringLiteral("Contestangaben"), QString(),
                                    QStringLiteral("Kein %1 angegeben. Trotzdem weiter?").arg(it->s), true))
        return false;
      it = fehler.erase(it);
    }
    if (!pruefeWerte(R, true)) return false;
  }
  return Uebernommen(vonDruck, vonStart);
}
