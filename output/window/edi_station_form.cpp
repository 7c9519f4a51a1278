/*
 * Builds the station data form from fixed coordinates and leaves the reading and writing of its
 * controls to the caller, through the public pointers. Two helpers make the repeated parts, a
 * titled group and an edit with its label. The constructor creates the controls first; FormCreate
 * then scales and lays out the finished window and adds the band names.
 */
#include "output/window/edi_station_form.h"

#include <QStringList>

#include "controls/edits/vqedit.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/button.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/memo.h"
#include "platform/widgets/panel.h"
#include "refdata/bands/baender.h"

Tuhfteilnehmer::Tuhfteilnehmer(TComponent* AOwner) : TvqForm(AOwner) {
  using qy::build;
  SetName(QStringLiteral("uhfteilnehmer"));
  SetCaption(QStringLiteral("VHF/UHF-Contest"));
  SetPosition(poScreenCenter);
  SetBorderStyle(bsDialog);
  Font()->SetName(QStringLiteral("Arial"));
  Font()->SetHeight(-12);
  SetClientWidth(640);
  SetClientHeight(560);

  // The groups stand in two columns with gaps of 8: the left one ends at 8 + 316 = 324, the right
  // one starts at 332 and ends at 632 of 640. Both columns end at 298, above the station group at
  // 304, so a change in height has to be made on both sides.
  TGroupBox* teilnehmer = group("gbTeilnehmer", QStringLiteral("Teilnehmer"), {8, 8, 316, 290});
  // The numbers are the label's left, then the edit's left, top and width, all relative to the
  // group: here the label is at 8 and the edit at 128, 20 down and 110 wide.
  pcall = edit("pcall", teilnehmer, QStringLiteral("Call"), 8, 128, 20, 110);
  ploc = edit("ploc", teilnehmer, QStringLiteral("Locator"), 8, 128, 46, 110);
  padr1 = edit("padr1", teilnehmer, QStringLiteral("Adresszeile 1"), 8, 128, 72, 176);
  padr2 = edit("padr2", teilnehmer, QStringLiteral("Adresszeile 2"), 8, 128, 98, 176);
  build<TLabel>(this, "lpsect", teilnehmer, {8, 130, 0, 0}, "Wertungs- gruppe:");
  psect = build<TComboBox>(this, "psect", teilnehmer, {128, 126, 120, 22});
  // The empty last item allows the choice to be left blank.
  psect->Items()->AddStrings({QStringLiteral("SINGLE"), QStringLiteral("MULTI"), QStringLiteral("Checklog"),
                              QStringLiteral("LOW POWER"), QStringLiteral("6 HOURS"), QString()});
  build<TLabel>(this, "lpband", teilnehmer, {8, 166, 0, 0}, "Band");
  pband = build<TComboBox>(this, "pband", teilnehmer, {128, 162, 120, 22});
  pclub1 = edit("pclub1", teilnehmer, QStringLiteral("Club"), 8, 128, 194, 110);
  // Only a starting value, like "DL" in rcoun: text set by the caller replaces it, an empty one
  // too.
  pclub1->SetText(QStringLiteral("DARC"));
  pclub2 = edit("pclub2", teilnehmer, QStringLiteral("DOK"), 8, 128, 220, 110);
  remail = edit("remail", teilnehmer, QStringLiteral("EMail"), 8, 128, 246, 176);

  TGroupBox* zustaendig = group("gbZustaendig", QStringLiteral("zuständiger Funkamateur"), {332, 8, 300, 186});
  rname = edit("rname", zustaendig, QStringLiteral("Name"), 8, 100, 20, 188);
  radr1 = edit("radr1", zustaendig, QStringLiteral("Adresszeile 1"), 8, 100, 46, 188);
  radr2 = edit("radr2", zustaendig, QStringLiteral("Adresszeile 2"), 8, 100, 72, 188);
  rpoco = edit("rpoco", zustaendig, QStringLiteral("PLZ"), 8, 100, 98, 70);
  rcity = edit("rcity", zustaendig, QStringLiteral("Stadt"), 8, 100, 124, 188);
  rcoun = edit("rcoun", zustaendig, QStringLiteral("Land"), 8, 100, 150, 188);
  rcoun->SetText(QStringLiteral("DL"));

  TGroupBox* mehrmann = group("gbMehrmann", QStringLiteral("Mehrmann"), {332, 200, 300, 98});
  build<TLabel>(this, "lmope", mehrmann, {8, 20, 0, 0}, "Teilnehmer (Rufzeichen mit ; trennen)");
  mope1 = build<TvqEdit>(this, "mope1", mehrmann, {8, 40, 276, 22});
  mope2 = build<TvqEdit>(this, "mope2", mehrmann, {8, 66, 276, 22});

  TGroupBox* station = group("gbStation", QStringLiteral("Station"), {8, 304, 624, 52});
  // These three share one row, so each width is bound by the next label: the first edit ends at 48
  // + 160 = 208 before the label at 224, the second at 264 + 150 = 414 before 430.
  rtrx = edit("rtrx", station, QStringLiteral("TRX"), 8, 48, 20, 160);
  rant = edit("rant", station, QStringLiteral("Ant."), 224, 264, 20, 150);
  rpower = edit("rpower", station, QStringLiteral("Power"), 430, 480, 20, 136);

  build<TLabel>(this, "lremarks", this, {8, 364, 0, 0}, "Bemerkungen, Ausrüstung");
  rremarks = build<TMemo>(this, "rremarks", this, {8, 382, 624, 96});
  cspeichern = build<TvqCheckBox>(this, "cspeichern", this, {8, 486, 530, 20},
                                        "Adresse als eigene Standardadresse speichern");
  CheckBoxDOK = build<TvqCheckBox>(
      this, "CheckBoxDOK", this, {8, 510, 530, 20},
      "evtl. eingetragenen DOK in Datei übernehmen (wenn in Ausschreibung verlangt)");
  btnok = build<TButton>(this, "btnok", this, {550, 524, 82, 28}, "OK");
  // The modal result mrOk is what the caller tests for confirmation; the form builds no cancel
  // button.
  btnok->SetModalResult(mrOk);

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
}

TGroupBox* Tuhfteilnehmer::group(const char* name, const QString& caption, const QRect& bounds) {
  return qy::build<TGroupBox>(this, QString::fromLatin1(name), this, bounds, caption);
}

TvqEdit* Tuhfteilnehmer::edit(const char* name, TWinControl* parent, const QString& label, int labelLeft,
                                    int left, int top, int width) {
  // The label is named after its edit, "pcall" giving "lpcall", so names have to stay distinct
  // across the form. It sits 4 lower than the edit's top to bring its text level with the line in
  // the 22 high edit.
  qy::build<TLabel>(this, QStringLiteral("l") + QString::fromLatin1(name), parent, {labelLeft, top + 4, 0, 0}, label);
  return qy::build<TvqEdit>(this, QString::fromLatin1(name), parent, {left, top, width, 22});
}

// oWinskal may be missing, and scaling is then left out; oBaender is used without a test and has
// to exist before the form is created. The band names are appended to pband, which the constructor
// leaves empty.
void Tuhfteilnehmer::FormCreate(TObject*) {
  if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
  qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, false, nullptr);
  QStringList freqnamen;
  oBaender->getListeFreqnamen(freqnamen);
  pband->Items()->AddStrings(freqnamen);
}
