// The two layouts of the locator calculator and what they share.

#include <QFont>
#include <array>
#include <type_traits>
#include <variant>
#include <vector>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/panels/vqpanel.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "foundation/messages/vqmessage.h"
#include "output/tools/kalkloc.h"
#include "output/tools/tool_form_parts.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

using namespace Qt::StringLiterals;

namespace {

// The position in this list is the notation number n used throughout: 0 has seconds, 1 has decimal
// minutes, 2 has decimal degrees. It indexes Koordinaten, Suchen and the record tables, so
// reordering the texts would show the wrong boxes.
const QStringList kNotationen = {u"grd, min, sec"_s, u"grd, min (dec)"_s, u"grd (dec)"_s};

TLabel* boldLabel(TComponent* owner, const QString& name, TWinControl* parent, const QRect& at, const QString& text,
                  int height = -12) {
  auto* l = qy::build<TLabel>(owner, name, parent, at, text);
  l->Font()->SetStyle(fsBold);
  l->Font()->SetHeight(height);
  return l;
}

// Index 0 is chosen here, before a caller attaches OnChange, so the constructors call their change
// handlers once themselves.
TComboBox* auswahl(TComponent* owner, const QString& name, TWinControl* parent, const QRect& at,
                   const QStringList& items) {
  auto* c = qy::build<TComboBox>(owner, name, parent, at);
  c->SetStyle(csDropDownList);
  c->Items()->Assign(items);
  c->SetItemIndex(0);
  return c;
}

// The data type set here is read back by pruefeMinuten, and it has to agree with the int or double
// field that zahlFelder pairs with the edit.
TvqEdit* zahlEdit(TComponent* owner, const QString& name, TWinControl* parent, const QRect& at, bool dezimal) {
  auto* e = qy::build<TvqEdit>(owner, name, parent, at);
  e->SetDataType(dezimal ? dtDouble : dtInteger);
  return e;
}

TvqEdit* locEdit(TComponent* owner, const QString& name, TWinControl* parent, const QRect& at) {
  auto* e = qy::build<TvqEdit>(owner, name, parent, at);
  e->SetCharCase(ecUpperCase);
  e->SetMaxLength(8);
  return e;
}

// The type of v selects the integer GetValueX; v starts at 0, so the result is defined even if
// nothing is written to it.
std::int32_t ganz(TvqEdit* e) {
  std::int32_t v = 0;
  e->GetValueX(v);
  return v;
}
double dezimal(TvqEdit* e) {
  double v = 0;
  e->GetValueX(v);
  return v;
}

}  // namespace

// ---- Shared

TToolsKalklocFormBasis::TToolsKalklocFormBasis(TComponent* aowner, TToolsKalklocCtrl* ctrl)
    : TvqForm(aowner), Ctrl(ctrl) {
  SetCaption(u"Locatorberechnungen"_s);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetColor(clWhite);
  SetKeyPreview(true);
  Font()->SetName(u"Arial"_s);
  Font()->SetHeight(-12);
}

// Below a width of 400 the controls are stacked, otherwise they share one row. The card passes top
// 40 and width 240: Locator 2 lands at 66, the button at 96, QRB at 136 and Beam at 160. The
// window passes 58 and 505: inputs and button sit around 58, both results at 94.
void TToolsKalklocFormBasis::buildEntfernung(TWinControl* parent, int top, int width) {
  using qy::build;
  const bool schmal = width < 400;
  build<TLabel>(this, u"lLoc1"_s, parent, {12, top + 4, 0, 0}, u"Locator 1"_s);
  eLoc1 = locEdit(this, u"eLoc1"_s, parent, {84, top, 80, 21});
  build<TLabel>(this, u"lLoc2"_s, parent, {schmal ? 12 : 184, top + (schmal ? 30 : 4), 0, 0}, u"Locator 2"_s);
  eLoc2 = locEdit(this, u"eLoc2"_s, parent, {schmal ? 84 : 256, top + (schmal ? 26 : 0), 80, 21});
  btnEntfernung = build<TvqBitBtn>(this, u"btnEntfernung"_s, parent,
                                   {schmal ? 84 : width - 117, top + (schmal ? 56 : -2), 105, 26}, u"berechnen"_s);
  const int ergebnis = top + (schmal ? 96 : 36);
  build<TLabel>(this, u"lQRBText"_s, parent, {12, ergebnis, 0, 0}, u"QRB (km) : "_s);
  lQRB = boldLabel(this, u"lQRB"_s, parent, {96, ergebnis, 0, 0}, QString());
  build<TLabel>(this, u"lBeamText"_s, parent, {schmal ? 12 : 184, ergebnis + (schmal ? 24 : 0), 0, 0},
                u"Beam (grd) :"_s);
  lBeam = boldLabel(this, u"lBeam"_s, parent, {schmal ? 96 : 268, ergebnis + (schmal ? 24 : 0), 0, 0}, QString());
  btnEntfernung->OnClick = [this](TObject*) {
    rechne([this](TToolsKalklocCtrlRec& R) { Ctrl->BerechneEntfernung(R); });
  };
}

// With gemeinsamesLoc the box gets neither a locator edit nor a button: k.eKLoc points to the
// shared edit, k.btn stays null and the result rows start at y 22 instead of 54. The caller then
// has to provide the button that calculates.
void TToolsKalklocFormBasis::buildKoordinaten(int n, TWinControl* parent, const QRect& bounds,
                                              TvqEdit* gemeinsamesLoc) {
  using qy::build;
  KalklocKoordinaten& k = Koordinaten[n];
  const QString nr = QString::number(n + 1);
  k.box = build<TGroupBox>(this, u"Koordinaten"_s + nr, parent, bounds, u"Suche Koordinaten"_s);
  int y = 22;
  if (gemeinsamesLoc) {
    k.eKLoc = gemeinsamesLoc;
  } else {
    build<TLabel>(this, u"lKLocText"_s + nr, k.box, {10, y + 4, 0, 0}, u"Locator"_s);
    k.eKLoc = locEdit(this, u"eKLoc"_s + nr, k.box, {70, y, 80, 21});
    k.btn = build<TvqBitBtn>(this, u"btnKoordinaten"_s + nr, k.box, {bounds.width() - 117, y - 2, 105, 26},
                             u"berechnen"_s);
    y += 32;
  }
  // Four columns follow the row title. A box 489 wide gives a step of 104 and columns at 70, 174,
  // 278 and 382; one 234 wide gives 41 and 70, 111, 152 and 193.
  const int schritt = (bounds.width() - 70) / 4;
  // Fills the label pointers by reference. Minutes and seconds the notation lacks stay null, which
  // DatenInForm and DatenAusForm rely on to skip them. The direction keeps the fourth column in
  // every notation, so it does not move when the notation changes.
  const auto zeile = [&](const QString& art, const QString& text, TLabel*& g, TLabel*& m, TLabel*& s, TLabel*& r) {
    build<TLabel>(this, u"l"_s + art + u"Text"_s + nr, k.box, {10, y, 0, 0}, text);
    g = boldLabel(this, u"lK"_s + art + u"grad"_s + nr, k.box, {70, y, 0, 0}, QString());
    if (n < 2) m = boldLabel(this, u"lK"_s + art + u"min"_s + nr, k.box, {70 + schritt, y, 0, 0}, QString());
    if (n < 1) s = boldLabel(this, u"lK"_s + art + u"sec"_s + nr, k.box, {70 + 2 * schritt, y, 0, 0}, QString());
    r = boldLabel(this, u"l"_s + art.toLower() + u"richt"_s + nr, k.box, {70 + 3 * schritt, y, 0, 0}, QString());
    y += 26;
  };
  zeile(u"B"_s, u"Breite"_s, k.lKBgrad, k.lKBmin, k.lKBsec, k.lbricht);
  zeile(u"L"_s, u"Länge"_s, k.lKLgrad, k.lKLmin, k.lKLsec, k.llricht);
  if (k.btn)
    k.btn->OnClick = [this, n](TObject*) {
      // n is captured by value, as the handler runs long after this method has returned.
      rechne([this, n](TToolsKalklocCtrlRec& R) {
        if (n == 0) Ctrl->Koordinaten1(R);
        if (n == 1) Ctrl->Koordinaten2(R);
        if (n == 2) Ctrl->Koordinaten3(R);
      });
    };
}

// Without mitKnopf the box holds just the inputs; s.btn and s.lsloc stay null and the caller
// supplies one button and one result label for the three notations.
void TToolsKalklocFormBasis::buildSuchen(int n, TWinControl* parent, const QRect& bounds, bool mitKnopf) {
  using qy::build;
  KalklocSuche& s = Suchen[n];
  const QString nr = QString::number(n + 1);
  s.box = build<TGroupBox>(this, u"Suchen"_s + nr, parent, bounds, u"Suche Locator"_s);
  const bool schmal = bounds.width() < 400;
  int y = 22;
  const auto zeile = [&](const QString& art, const QString& text, TvqEdit*& g, TvqEdit*& m, TvqEdit*& sec,
                         TComboBox*& richt, const QStringList& richtungen) {
    build<TLabel>(this, u"lS"_s + art + u"Text"_s + nr, s.box, {10, y + 4, 0, 0}, text);
    int x = 60;
    // Each field moves x on by its width plus 30 for the unit text. In notation 0 the three fields
    // start at 60, 124 and 188, which leaves the direction list at 252 when the box is wide.
    const auto feld = [&](TvqEdit*& e, const QString& name, const QString& einheit, bool dez, int w) {
      e = zahlEdit(this, u"eS"_s + art + name + nr, s.box, {x, y, w, 21}, dez);
      build<TLabel>(this, u"lS"_s + art + name + u"Einheit"_s + nr, s.box, {x + w + 3, y + 4, 0, 0}, einheit);
      x += w + 30;
    };
    feld(g, u"grad"_s, u"grd"_s, n == 2, n == 2 ? 60 : 34);
    if (n < 2) feld(m, u"min"_s, u"min"_s, n == 1, n == 1 ? 50 : 34);
    if (n < 1) feld(sec, u"sec"_s, u"sec"_s, false, 34);
    // In a narrow box the direction list goes on a line of its own. The rows then start at 22 and
    // 78 with the lists at 48 and 104, so the last list ends at 125, inside the card's box height
    // of 130.
    if (schmal) {
      y += 26;
      x = 60;
    }
    richt = auswahl(this, u"eS"_s + art + u"Richt"_s + nr, s.box, {x, y, 70, 21}, richtungen);
    y += 30;
  };
  // The record stores the list index, not the text: 0 is Nord or West, 1 is Süd or Ost. The order
  // of these entries is therefore part of the data passed to the controller.
  zeile(u"B"_s, u"Breite"_s, s.eSBgrad, s.eSBmin, s.eSBsec, s.eSBRicht, {u"Nord"_s, u"Süd"_s});
  zeile(u"L"_s, u"Länge"_s, s.eSLgrad, s.eSLmin, s.eSLsec, s.eSLRicht, {u"West"_s, u"Ost"_s});
  // Edits that the notation lacks are null and get no handler. The degree fields are not
  // range-checked here.
  for (TvqEdit* e : {s.eSBmin, s.eSBsec, s.eSLmin, s.eSLsec})
    if (e) e->OnExit = [this, e](TObject*) { pruefeMinuten(e); };
  if (!mitKnopf) return;
  build<TLabel>(this, u"lSLocText"_s + nr, s.box, {10, y + 6, 0, 0}, u"Locator"_s);
  s.lsloc = boldLabel(this, u"lsloc"_s + nr, s.box, {70, y + 6, 0, 0}, QString());
  s.btn = build<TvqBitBtn>(this, u"btnSuchen"_s + nr, s.box, {bounds.width() - 117, y, 105, 26}, u"berechnen"_s);
  s.btn->OnClick = [this, n](TObject*) {
    rechne([this, n](TToolsKalklocCtrlRec& R) {
      if (n == 0) Ctrl->GetLoc1(R);
      if (n == 1) Ctrl->GetLoc2(R);
      if (n == 2) Ctrl->GetLoc3(R);
    });
    // The constructors leave this button disabled, so a locator can be taken over only after a
    // calculation has been run.
    btnuebernahme->SetEnabled(true);
  };
}

// The whole form makes the round trip, not just the fields calc needs: DatenInForm rewrites the
// controls from the record, so anything not read beforehand would be blanked. DatenInForm is
// virtual, so the card layout also refreshes its own result label here.
void TToolsKalklocFormBasis::rechne(const std::function<void(TToolsKalklocCtrlRec&)>& calc) {
  TToolsKalklocCtrlRec R;
  DatenAusForm(R);
  calc(R);
  DatenInForm(R);
}

// Runs when the field is left; a value out of range brings a message and puts the focus back, but
// the text is not changed. Both ends count as valid: 60 passes, while 60.5 in a decimal minute
// field is refused.
void TToolsKalklocFormBasis::pruefeMinuten(TvqEdit* e) {
  // The edit is read with the reader that fits its data type, so the fraction of decimal minutes
  // takes part in the comparison.
  const double v = e->DataType() == dtDouble ? dezimal(e) : double(ganz(e));
  if (v >= 0 && v <= 60) return;
  oMessages->vqHinweis(u"Locatorberechnung"_s, u"Falsche Angabe"_s,
                       u"Minuten- und Sekundenangaben erfolgen im Bereich 0..60"_s, false);
  e->SetFocus();
}

namespace {

// The record's fields by notation, in the order of the controls they show
// in: per notation the locator, the eight result labels (latitude degrees,
// minutes, seconds, direction, then longitude), the computed locator and
// the two direction indexes. Absent ones are null.
template <class Rec>
struct KalklocFelder {
  using S = std::conditional_t<std::is_const_v<Rec>, const QString, QString>;
  using I = std::conditional_t<std::is_const_v<Rec>, const int, int>;
  // For a const record the pointers are const too, so one table serves DatenInForm for reading and
  // DatenAusForm for writing.
  S* eKLoc[3];
  // The second index has to match anzeigeLabels: 0 to 3 are latitude, 4 to 7 longitude, with the
  // direction at 3 and 7.
  S* anzeige[3][8];
  S* lsloc[3];
  // Second index 0 is the latitude direction, 1 the longitude direction.
  I* richt[3][2];

  // Stores addresses inside R and copies nothing, so the table must not outlive the record.
  explicit KalklocFelder(Rec& R)
      : eKLoc{&R.eKLoc1_s, &R.eKLoc2_s, &R.eKLoc3_s},
        anzeige{{&R.lKBgrad1_s, &R.lKBmin1_s, &R.lKBsec1_s, &R.lbricht1_s, &R.lKLgrad1_s, &R.lKLmin1_s, &R.lKLsec1_s,
                 &R.llricht1_s},
                {&R.lKBgrad2_s, &R.lKBmin2_s, nullptr, &R.lbricht2_s, &R.lKLgrad2_s, &R.lKLmin2_s, nullptr,
                 &R.llricht2_s},
                {&R.lKBgrad3_s, nullptr, nullptr, &R.lbricht3_s, &R.lKLgrad3_s, nullptr, nullptr, &R.llricht3_s}},
        lsloc{&R.lsloc1_s, &R.lsloc2_s, &R.lsloc3_s},
        richt{{&R.eSBRicht1_i, &R.eSLRicht1_i}, {&R.eSBRicht2_i, &R.eSLRicht2_i}, {&R.eSBRicht3_i, &R.eSLRicht3_i}} {}
};

// Same order as KalklocFelder::anzeige. Both sides are paired by index alone, so a swap here would
// compile and show values under the wrong label.
std::array<TLabel*, 8> anzeigeLabels(const KalklocKoordinaten& k) {
  return {k.lKBgrad, k.lKBmin, k.lKBsec, k.lbricht, k.lKLgrad, k.lKLmin, k.lKLsec, k.llricht};
}

// The typed numbers: the edit (null when the notation has none) and the
// record's integer or decimal field.
std::vector<std::pair<TvqEdit*, std::variant<int*, double*>>> zahlFelder(const KalklocSuche* s,
                                                                       TToolsKalklocCtrlRec& R) {
  // s must point to the three entries of Suchen. The variant's type follows the zahlEdit calls in
  // buildSuchen: notation 0 is all integer, notation 1 has integer degrees and decimal minutes,
  // notation 2 decimal degrees. The pointers lead into R, so R has to live as long as the list.
  return {{s[0].eSBgrad, &R.esbgrad1_i}, {s[0].eSBmin, &R.esbmin1_i}, {s[0].eSBsec, &R.esbsec1_i},
          {s[0].eSLgrad, &R.eslgrad1_i}, {s[0].eSLmin, &R.eslmin1_i}, {s[0].eSLsec, &R.eslsec1_i},
          {s[1].eSBgrad, &R.esbgrad2_i}, {s[1].eSBmin, &R.esbmin2_d}, {s[1].eSLgrad, &R.eslgrad2_i},
          {s[1].eSLmin, &R.eslmin2_d},   {s[2].eSBgrad, &R.esbgrad3_d}, {s[2].eSLgrad, &R.eslgrad3_d}};
}

}  // namespace

// Needs a fully built form: the distance controls, the locator edits and the direction lists of
// the three notations are used without a null check. Result labels and lsloc may be missing.
void TToolsKalklocFormBasis::DatenInForm(const TToolsKalklocCtrlRec& R) {
  eLoc1->SetText(R.eLoc1_s);
  eLoc2->SetText(R.eLoc2_s);
  lQRB->SetCaption(R.lQRB_s);
  lBeam->SetCaption(R.lBeam_s);
  const KalklocFelder<const TToolsKalklocCtrlRec> f(R);
  for (int n = 0; n < 3; ++n) {
    const KalklocKoordinaten& k = Koordinaten[n];
    // In the card layout the three entries are the same edit, so if the record's locators
    // differed, the last one would remain. DatenAusForm fills the three from that edit, so they
    // start out equal. Unchanged text is not set again.
    if (k.eKLoc->Text() != *f.eKLoc[n]) k.eKLoc->SetText(*f.eKLoc[n]);
    const auto labels = anzeigeLabels(k);
    for (int i = 0; i < 8; ++i)
      if (labels[i] && f.anzeige[n][i]) labels[i]->SetCaption(*f.anzeige[n][i]);
    Suchen[n].eSBRicht->SetItemIndex(*f.richt[n][0]);
    Suchen[n].eSLRicht->SetItemIndex(*f.richt[n][1]);
    if (Suchen[n].lsloc) Suchen[n].lsloc->SetCaption(*f.lsloc[n]);
  }
  // zahlFelder hands out writable pointers, which a const record cannot give, so it works on a
  // copy that is only read.
  TToolsKalklocCtrlRec zahlen = R;
  for (const auto& [edit, feld] : zahlFelder(Suchen, zahlen)) {
    if (!edit) continue;
    // The held alternative decides whether the integer or the decimal SetValue is called.
    if (auto* i = std::get_if<int*>(&feld))
      edit->SetValue(std::int32_t(**i));
    else
      edit->SetValue(*std::get<double*>(feld));
  }
}

void TToolsKalklocFormBasis::DatenAusForm(TToolsKalklocCtrlRec& R) {
  // Starts from defaults, so fields without a control, such as loc1_s or the lsloc fields in the
  // card layout, hold empty values rather than leftovers from the caller.
  R = TToolsKalklocCtrlRec();
  R.eLoc1_s = eLoc1->Text();
  R.eLoc2_s = eLoc2->Text();
  R.lQRB_s = lQRB->Caption();
  R.lBeam_s = lBeam->Caption();
  const KalklocFelder<TToolsKalklocCtrlRec> f(R);
  for (int n = 0; n < 3; ++n) {
    const KalklocKoordinaten& k = Koordinaten[n];
    *f.eKLoc[n] = k.eKLoc->Text();
    // The shown results are read back as well, so that calculating one notation leaves the results
    // of the others standing.
    const auto labels = anzeigeLabels(k);
    for (int i = 0; i < 8; ++i)
      if (labels[i] && f.anzeige[n][i]) *f.anzeige[n][i] = labels[i]->Caption();
    *f.richt[n][0] = Suchen[n].eSBRicht->ItemIndex();
    *f.richt[n][1] = Suchen[n].eSLRicht->ItemIndex();
    if (Suchen[n].lsloc) *f.lsloc[n] = Suchen[n].lsloc->Caption();
  }
  // The pointers lead straight into R, so the assignments below fill the caller's record.
  for (const auto& [edit, feld] : zahlFelder(Suchen, R)) {
    if (!edit) continue;
    if (auto* i = std::get_if<int*>(&feld))
      **i = ganz(edit);
    else
      *std::get<double*>(feld) = dezimal(edit);
  }
}

// ---- The calculator as its own window

TToolsKalklocForm::TToolsKalklocForm(TComponent* aowner, TToolsKalklocCtrl* ctrl) : TToolsKalklocFormBasis(aowner, ctrl) {
  using qy::build;
  SetName(u"ToolsKalklocForm"_s);
  SetClientWidth(505);
  SetClientHeight(502);
  const qy::ToolButtonBar bar = qy::toolButtonBar(this, this, u"panelbuttonsqy4"_s, 46, u"btnEndeQy4"_s,
                                                  u"btnuebernahme"_s, 120);
  btnEndeQy4 = bar.abbruch;
  btnEndeQy4->SetCaption(u"Schließen"_s);
  btnuebernahme = bar.ok;
  btnuebernahme->SetCaption(u"übernehmen"_s);
  // The modal result ends a modal run with mrOk without a click handler.
  btnuebernahme->SetModalResult(mrOk);
  btnuebernahme->SetEnabled(false);
  TvqPanel* innen = qy::toolPanel(this, u"panelInhalt"_s, this, QRect(), alClient);
  innen->SetColor(clWhite);

  boldLabel(this, u"lCaption1"_s, innen, {12, 6, 0, 0}, u"Berechnungen"_s, -16);
  boldLabel(this, u"lCaption2"_s, innen, {12, 32, 0, 0}, u"Entfernungsberechnung"_s);
  buildEntfernung(innen, 58, 505);
  boldLabel(this, u"lCaption3"_s, innen, {12, 124, 0, 0}, u"Koordinaten-Umrechnungen"_s);
  build<TLabel>(this, u"lGradangabe"_s, innen, {12, 150, 0, 0}, u"Gradangabe"_s);
  eGradauswahl = auswahl(this, u"eGradauswahl"_s, innen, {96, 146, 150, 21}, kNotationen);
  // The boxes of the three notations lie on the same spot; eGradauswahlChange makes one pair
  // visible.
  for (int n = 0; n < 3; ++n) {
    buildKoordinaten(n, innen, {8, 174, 489, 108}, nullptr);
    buildSuchen(n, innen, {8, 286, 489, 120}, true);
  }
  eGradauswahl->OnChange = [this](TObject*) { eGradauswahlChange(); };
  // Called once by hand, because the boxes were built without setting their visibility and the
  // list got its first index before the handler was attached.
  eGradauswahlChange();
  OnCreate = [this](TObject*) {
    // Scaling is settled before the layout hook is run; without oWinskal the form's scaling is
    // left as it is.
    if (oWinskal) SetScaled(oWinskal->Skal10(this, false));
    qy::Hook<qy::LayoutAccess>::get().FormLayout(this, true, true);
  };
}

void TToolsKalklocForm::eGradauswahlChange() {
  // Any index other than 1 or 2, including -1 for no selection, falls back to notation 0, so one
  // pair of boxes stays visible.
  const int n = eGradauswahl->ItemIndex() == 1 ? 1 : eGradauswahl->ItemIndex() == 2 ? 2 : 0;
  for (int i = 0; i < 3; ++i) {
    Koordinaten[i].box->SetVisible(i == n);
    Suchen[i].box->SetVisible(i == n);
  }
}

// ---- The card layout

TToolsKalklocFormQY7::TToolsKalklocFormQY7(TComponent* aowner, TToolsKalklocCtrl* ctrl, TNotifyEvent Fktuebernahme)
    : TToolsKalklocFormBasis(aowner, ctrl) {
  using qy::build;
  SetName(u"ToolsKalklocFormQY7"_s);
  SetClientWidth(262);
  SetClientHeight(324);
  // The button bar and the cards sit on this one panel rather than directly on the form, so the
  // content can be moved into a host panel as a unit.
  panelAllgemein = qy::toolPanel(this, u"panelAllgemein"_s, this, QRect(), alClient);
  panelAllgemein->SetColor(clWhite);
  const qy::ToolButtonBar bar = qy::toolButtonBar(this, panelAllgemein, u"panelbuttonsqy4"_s, 40, u"btnEndeQy4"_s,
                                                  u"btnuebernahme"_s, 120);
  btnEndeQy4 = bar.abbruch;
  btnEndeQy4->SetCaption(u"Schließen"_s);
  btnuebernahme = bar.ok;
  btnuebernahme->SetCaption(u"übernehmen"_s);
  btnuebernahme->SetModalResult(mrOk);
  btnuebernahme->SetEnabled(false);
  CardPanelAlle = qy::toolPanel(this, u"CardPanelAlle"_s, panelAllgemein, QRect(), alClient);
  CardPanelAlle->SetColor(clWhite);

  // The start card: three links to the calculations.
  CardWas = card(u"CardWas"_s, u"Berechnung auswählen"_s, QString());
  CardGradLoc = card(u"CardGradLoc"_s, u"Koordinaten -> Locator"_s, u"imgzurueck"_s);
  CardLocGrad = card(u"CardLocGrad"_s, u"Locator -> Koordinaten"_s, u"btnzurueck2"_s);
  CardLocLoc = card(u"CardLocLoc"_s, u"Entfernung"_s, u"btnzurueck3"_s);
  // ziel is captured by value, so the target cards have to exist before the links are made;
  // earlier, a null pointer would be stored.
  const auto link = [this](const QString& name, int top, const QString& text, TvqPanel* ziel) {
    auto* l = build<TLabel>(this, name, CardWas, {10, top, 0, 0}, text);
    l->Font()->SetHeight(-11);
    l->SetCursor(crHandPoint);
    l->OnClick = [this, ziel](TObject*) { zeigeKarte(ziel); };
    l->OnMouseEnter = [l](TObject*) {
      l->Font()->SetColor(clBlue);
      l->Font()->SetStyle(fsUnderline);
    };
    // Undoes the hover look; style 0 removes the underline.
    l->OnMouseLeave = [l](TObject*) {
      l->Font()->SetColor(clWindowText);
      l->Font()->SetStyle(0);
    };
    return l;
  };
  lKoordLoc = link(u"lKoordLoc"_s, 50, u"Koordinaten -> Locator"_s, CardGradLoc);
  lLocKoord = link(u"lLocKoord"_s, 80, u"Locator -> Koordinaten"_s, CardLocGrad);
  lLocLoc = link(u"lLocLoc"_s, 110, u"Entfernung zwischen zwei Locatorfeldern"_s, CardLocLoc);

  // Coordinates to a locator: the notation's entry, one button.
  build<TLabel>(this, u"lGradangabe1"_s, CardGradLoc, {8, 42, 0, 0}, u"Gradangabe"_s);
  eGradauswahl1 = auswahl(this, u"eGradauswahl1"_s, CardGradLoc, {86, 38, 150, 21}, kNotationen);
  // Built without their own buttons: the one button below serves the notation chosen, and its
  // result goes to lSLoc3.
  for (int n = 0; n < 3; ++n) buildSuchen(n, CardGradLoc, {4, 64, 234, 130}, false);
  auto* btnSuchen = build<TvqBitBtn>(this, u"btnSuchen"_s, CardGradLoc, {8, 204, 90, 26}, u"berechnen"_s);
  build<TLabel>(this, u"lSLocText"_s, CardGradLoc, {110, 210, 0, 0}, u"Locator"_s);
  lSLoc3 = boldLabel(this, u"lSLoc3"_s, CardGradLoc, {164, 210, 0, 0}, QString());
  btnSuchen->OnClick = [this](TObject*) {
    rechne([this](TToolsKalklocCtrlRec& R) {
      // The notation is asked at the click, not when the handler is built, so the current choice
      // counts.
      const int n = notation();
      if (n == 1) Ctrl->GetLoc2(R);
      else if (n == 2) Ctrl->GetLoc3(R);
      else Ctrl->GetLoc1(R);
    });
    btnuebernahme->SetEnabled(true);
  };

  // A locator to coordinates: one locator for all notations.
  build<TLabel>(this, u"lKLocText"_s, CardLocGrad, {8, 42, 0, 0}, u"Locator"_s);
  // This edit is handed to the three buildKoordinaten calls, so each notation's eKLoc is the same
  // control.
  TvqEdit* eKLoc3 = locEdit(this, u"eKLoc3"_s, CardLocGrad, {70, 38, 70, 21});
  auto* btnKoordinaten = build<TvqBitBtn>(this, u"btnKoordinaten"_s, CardLocGrad, {146, 36, 90, 26}, u"berechnen"_s);
  build<TLabel>(this, u"lGradangabe2"_s, CardLocGrad, {8, 72, 0, 0}, u"Gradangabe"_s);
  eGradauswahl2 = auswahl(this, u"eGradauswahl2"_s, CardLocGrad, {86, 68, 150, 21}, kNotationen);
  for (int n = 0; n < 3; ++n) buildKoordinaten(n, CardLocGrad, {4, 96, 234, 80}, eKLoc3);
  // The three notations are calculated together because they share the locator; after switching
  // the notation the matching coordinates are already there.
  btnKoordinaten->OnClick = [this](TObject*) {
    rechne([this](TToolsKalklocCtrlRec& R) {
      Ctrl->Koordinaten1(R);
      Ctrl->Koordinaten2(R);
      Ctrl->Koordinaten3(R);
    });
  };

  buildEntfernung(CardLocLoc, 40, 240);

  eGradauswahl1->OnChange = [this](TObject*) { notationChanged(eGradauswahl1); };
  eGradauswahl2->OnChange = [this](TObject*) { notationChanged(eGradauswahl2); };
  // Has to come after both lists, the boxes and lSLoc3 are built, as it uses them all.
  notationChanged(eGradauswahl1);
  btnEndeQy4->OnClick = [this](TObject*) { schliessen(); };
  // Without a callback the button keeps just its modal result mrOk.
  if (Fktuebernahme) btnuebernahme->OnClick = Fktuebernahme;
  zeigeKarte(CardWas);
  OnCreate = [this](TObject*) {
    // Inside a host panel the form is not scaled here, and the layout hook is told so by its first
    // flag.
    if (!Ctrl->aufpanel && oWinskal) SetScaled(oWinskal->Skal10(this, false));
    qy::Hook<qy::LayoutAccess>::get().FormLayout(this, !Ctrl->aufpanel, true);
  };
}

// Each card fills CardPanelAlle, so the cards overlap and zeigeKarte decides which is seen. With a
// back button, which covers x 6 to 28, the title moves from 8 to 34.
TvqPanel* TToolsKalklocFormQY7::card(const QString& name, const QString& caption, const QString& zurueckName) {
  TvqPanel* c = qy::toolPanel(this, name, CardPanelAlle, QRect(), alClient);
  c->SetColor(clWhite);
  boldLabel(this, u"l"_s + name, c, {zurueckName.isEmpty() ? 8 : 34, 10, 0, 0}, caption, -14);
  if (!zurueckName.isEmpty()) {
    auto* b = qy::build<TvqBitBtn>(this, zurueckName, c, {6, 8, 22, 22});
    b->SetvqKind(bkKZurueck);
    b->SetHint(u"zurück"_s);
    b->OnClick = [this](TObject*) { zeigeKarte(CardWas); };
  }
  return c;
}

// Hides the cards other than karte; a panel that is not one of the four would leave none visible.
void TToolsKalklocFormQY7::zeigeKarte(TvqPanel* karte) {
  for (TvqPanel* c : {CardWas, CardGradLoc, CardLocGrad, CardLocLoc}) c->SetVisible(c == karte);
}

// The first list can stand for both, since notationChanged keeps them equal. No selection (-1)
// counts as notation 0, which keeps the result usable as an array index.
int TToolsKalklocFormQY7::notation() const { return std::max(0, eGradauswahl1->ItemIndex()); }

void TToolsKalklocFormQY7::notationChanged(TComboBox* von) {
  const int n = std::max(0, von->ItemIndex());
  // Brings the other list into step. Setting just a differing index also ends any nested call,
  // should the change fire OnChange again.
  for (TComboBox* c : {eGradauswahl1, eGradauswahl2})
    if (c->ItemIndex() != n) c->SetItemIndex(n);
  for (int i = 0; i < 3; ++i) {
    Koordinaten[i].box->SetVisible(i == n);
    Suchen[i].box->SetVisible(i == n);
  }
  // The shown locator belongs to the previous notation's input, so it is cleared; getResult is
  // then empty until the next calculation.
  lSLoc3->SetCaption(QString());
}

// The base class has no lsloc labels to fill in this layout, so the locator of the chosen notation
// is put into the shared label here.
void TToolsKalklocFormQY7::DatenInForm(const TToolsKalklocCtrlRec& R) {
  TToolsKalklocFormBasis::DatenInForm(R);
  const QString* loc[3] = {&R.lsloc1_s, &R.lsloc2_s, &R.lsloc3_s};
  lSLoc3->SetCaption(*loc[notation()]);
}

// The label itself is the store of the result: it is empty before the first calculation and after
// a change of notation.
QString TToolsKalklocFormQY7::getResult() const { return lSLoc3->Caption(); }

// In a host panel there is no modal run to end, so the panel is closed instead; as its own window
// the form ends with mrCancel.
void TToolsKalklocFormQY7::schliessen() {
  if (Ctrl->aufpanel)
    Ctrl->aufpanel->AnimClose();
  else
    SetModalResult(mrCancel);
}
