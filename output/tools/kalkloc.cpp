/*
 * Converts locators into coordinates and back and computes the distance between two locators, for
 * a calculator shown as its own window or inside a panel. TToolKalkLocFkt does the conversions
 * through oLocator in three notations: degrees with minutes and seconds, degrees with decimal
 * minutes, and decimal degrees. TToolsKalklocCtrl owns the form and turns the values of its record
 * into display texts. It reaches the conversions through oToolKalkLocFkt, which starts as null and
 * must be set before coordinates or locators are calculated.
 */
#include "output/tools/kalkloc.h"

#include <cmath>
#include <exception>

#include "controls/panels/vqpanel.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "platform/widgets/application.h"
#include "refdata/locator/locator.h"

using namespace Qt::StringLiterals;

TToolKalkLocFkt* oToolKalkLocFkt = nullptr;

namespace {

// One point in all three notations: L stands for longitude and B for latitude in whole degrees,
// minutes and seconds, gl and gb are decimal degrees, Lmd and Bmd decimal minutes.
struct LocatorMitte {
  int Lg = 0, Lm = 0, Ls = 0, Bg = 0, Bm = 0, Bs = 0;
  double gl = 0, gb = 0, Lmd = 0, Bmd = 0;
  QChar LRicht = u' ', BRicht = u' ';
};

// The centre of the locator; false for one that is no locator.
bool mitte(const QString& loc, LocatorMitte& m) {
  // Longitude comes before latitude here, while the Get methods below take latitude first. The
  // types are the same, so a swap would compile unnoticed.
  return oLocator->Loc2GradEx(loc.trimmed(), m.Lg, m.Lm, m.Ls, m.Bg, m.Bm, m.Bs, m.gl, m.gb, m.Lmd, m.Bmd, m.LRicht,
                              m.BRicht, false);
}

// Whole minutes and seconds of a fraction of a unit (minutes of a degree,
// seconds of a minute), cut toward zero.
void teile(double wert, int& ganz, int& rest) {
  // 30.75 gives 30 and 45. Both parts carry the sign, so -30.75 gives -30 and -45.
  ganz = int(std::trunc(wert));
  rest = int(std::trunc((wert - std::trunc(wert)) * 60));
}

QString zahl(int i) { return oStrings->Str(std::int32_t(i), 0); }
QString komma(double d, int width, int decimals) { return oStrings->Str(d, width, decimals, u','); }

// The direction words of the letters; other letters leave them.
void richtungen(QChar laenge, QChar breite, QString& llricht, QString& lbricht) {
  // Both the English E and the German O stand for east.
  if (laenge == u'E' || laenge == u'O') llricht = u"Ost"_s;
  if (laenge == u'W') llricht = u"West"_s;
  if (breite == u'N') lbricht = u"Nord"_s;
  if (breite == u'S') lbricht = u"Süd"_s;
}

// Index 1 means south here and east in the function below; every other value gives north or west.
QChar breiteRichtung(int index) { return index == 1 ? u'S' : u'N'; }
QChar laengeRichtung(int index) { return index == 1 ? u'O' : u'W'; }

void keineKoordinaten() { oMessages->vqFehler(u"Ungültige Eingabe: Koordinaten können nicht ermittelt werden"_s); }

}  // namespace

// ---- Conversions

bool TToolKalkLocFkt::GetKoordinatenGMS(const QString& loc, int& breite_g, int& breite_m, int& breite_s,
                                        int& laenge_g, int& laenge_m, int& laenge_s, QChar& breite_richt,
                                        QChar& laenge_richt) const {
  // An empty locator counts as success and leaves the outputs untouched, so callers have to preset
  // them.
  if (loc.trimmed().isEmpty()) return true;
  LocatorMitte m;
  const bool ok = mitte(loc, m);
  // The degrees lose their sign because the direction letter names the hemisphere. A text that is
  // no locator gives zeros and blank letters, never half a result.
  breite_g = ok ? std::abs(m.Bg) : 0;
  breite_m = ok ? m.Bm : 0;
  breite_s = ok ? m.Bs : 0;
  laenge_g = ok ? std::abs(m.Lg) : 0;
  laenge_m = ok ? m.Lm : 0;
  laenge_s = ok ? m.Ls : 0;
  breite_richt = ok ? m.BRicht : u' ';
  laenge_richt = ok ? m.LRicht : u' ';
  return ok;
}

bool TToolKalkLocFkt::GetKoordinatenGM(const QString& loc, int& breite_g, double& breite_m, int& laenge_g,
                                       double& laenge_m, QChar& breite_richt, QChar& laenge_richt) const {
  if (loc.trimmed().isEmpty()) return true;
  LocatorMitte m;
  const bool ok = mitte(loc, m);
  breite_g = ok ? std::abs(m.Bg) : 0;
  // The seconds are contained in the decimal minutes; empty and wrong locators are treated as in
  // GetKoordinatenGMS.
  breite_m = ok ? m.Bmd : 0;
  laenge_g = ok ? std::abs(m.Lg) : 0;
  laenge_m = ok ? m.Lmd : 0;
  breite_richt = ok ? m.BRicht : u' ';
  laenge_richt = ok ? m.LRicht : u' ';
  return ok;
}

bool TToolKalkLocFkt::GetKoordinatenG(const QString& loc, double& breite_g, double& laenge_g, QChar& breite_richt,
                                      QChar& laenge_richt) const {
  if (loc.trimmed().isEmpty()) return true;
  LocatorMitte m;
  const bool ok = mitte(loc, m);
  breite_g = ok ? std::abs(m.gb) : 0;
  laenge_g = ok ? std::abs(m.gl) : 0;
  breite_richt = ok ? m.BRicht : u' ';
  laenge_richt = ok ? m.LRicht : u' ';
  return ok;
}

QString TToolKalkLocFkt::GetLocFromGMS(int breite_g, int breite_m, int breite_s, QChar breite_richt, int laenge_g,
                                       int laenge_m, int laenge_s, QChar laenge_richt) const {
  // All zeros count as nothing entered, so the point 0/0 gives an empty text instead of a locator.
  if (breite_g == 0 && breite_m == 0 && breite_s == 0 && laenge_g == 0 && laenge_m == 0 && laenge_s == 0)
    return QString();
  QString loc;
  oLocator->GradEx2Loc(laenge_g, laenge_m, laenge_s, breite_g, breite_m, breite_s, laenge_richt, breite_richt, loc);
  return loc;
}

QString TToolKalkLocFkt::GetLocFromGM(int breite_g, double breite_m, QChar breite_richt, int laenge_g,
                                      double laenge_m, QChar laenge_richt) const {
  if (breite_g == 0 && breite_m == 0 && laenge_g == 0 && laenge_m == 0) return QString();
  int bm = 0, bs = 0, lm = 0, ls = 0;
  // GradEx2Loc takes whole numbers, so 12.5 minutes are passed on as 12 minutes and 30 seconds.
  teile(breite_m, bm, bs);
  teile(laenge_m, lm, ls);
  QString loc;
  oLocator->GradEx2Loc(laenge_g, lm, ls, breite_g, bm, bs, laenge_richt, breite_richt, loc);
  return loc;
}

QString TToolKalkLocFkt::GetLocFromG(double breite_g, QChar breite_richt, double laenge_g, QChar laenge_richt) const {
  if (breite_g == 0 && laenge_g == 0) return QString();
  // Degrees keep their sign; minutes and seconds come from the magnitude.
  const auto gms = [](double d, int& g, int& m, int& s) {
    // 48.5625 gives 48 degrees; the rest is 33.75 minutes and becomes 33 minutes and 45 seconds.
    // For -48.5625 only the degrees turn negative.
    g = int(std::trunc(d));
    const double a = std::abs(d);
    teile((a - std::trunc(a)) * 60, m, s);
  };
  int bg = 0, bm = 0, bs = 0, lg = 0, lm = 0, ls = 0;
  gms(breite_g, bg, bm, bs);
  gms(laenge_g, lg, lm, ls);
  QString loc;
  oLocator->GradEx2Loc(lg, lm, ls, bg, bm, bs, laenge_richt, breite_richt, loc);
  return loc;
}

// ---- Controller

TToolsKalklocCtrl::TToolsKalklocCtrl(TvqPanel* Aufpanel) : aufpanel(Aufpanel) {}

TToolsKalklocCtrl::~TToolsKalklocCtrl() { DestroyForm(); }

void TToolsKalklocCtrl::ErstelleForm(TNotifyEvent Fktuebernahme) {
  // An existing form is kept, and a Fktuebernahme passed along with such a call has no effect.
  if (Form) return;
  // A host panel selects the form that can be embedded and reports its result; without one the
  // plain dialog is made.
  if (aufpanel)
    Form = qy::createForm<TToolsKalklocFormQY7>(Application, this, Fktuebernahme);
  else
    Form = qy::createForm<TToolsKalklocForm>(Application, this);
}

void TToolsKalklocCtrl::DestroyForm() {
  if (Form) Form->Free();
  // The cleared pointer lets ErstelleForm make a new form and makes a second DestroyForm harmless.
  Form = nullptr;
}

void TToolsKalklocCtrl::showform() {
  // The cast gives null for the plain dialog and also while no form exists; in both cases nothing
  // is embedded.
  auto* qy7 = dynamic_cast<TToolsKalklocFormQY7*>(Form);
  if (!qy7 || !aufpanel) return;
  // Only the content panel moves into the host, which then takes over its size; the form itself is
  // not shown.
  qy7->panelAllgemein->SetParent(aufpanel);
  aufpanel->SetWidth(qy7->panelAllgemein->Width());
  aufpanel->SetHeight(qy7->panelAllgemein->Height());
  aktiv = true;
}

bool TToolsKalklocCtrl::hideform() {
  if (!aktiv) return false;
  aktiv = false;
  // The content panel goes back to its own form, undoing the move made by showform.
  if (auto* qy7 = dynamic_cast<TToolsKalklocFormQY7*>(Form)) qy7->panelAllgemein->SetParent(qy7);
  return true;
}

QString TToolsKalklocCtrl::GetErgebnis() const {
  auto* qy7 = dynamic_cast<TToolsKalklocFormQY7*>(Form);
  return qy7 ? qy7->getResult() : QString();
}

bool TToolsKalklocCtrl::Execute() {
  bool ok = false;
  try {
    // This gives a form of either kind if none exists yet, without a takeover handler.
    ErstelleForm(nullptr);
    aktiv = true;
    TToolsKalklocCtrlRec R;
    Form->DatenInForm(R);
    ok = Form->ShowTransparentModal() == mrOk;
    if (ok) Form->DatenAusForm(R);
  } catch (const std::exception&) {
    ok = false;
  }
  // Runs after an exception too, so the controller does not stay marked as active.
  aktiv = false;
  return ok;
}

void TToolsKalklocCtrl::BerechneEntfernung(TToolsKalklocCtrlRec& R) {
  double entf = 0, beam = 0;
  if (!oLocator->LocLoc2Entf(R.eLoc1_s.trimmed(), R.eLoc2_s.trimmed(), entf, beam, QString())) {
    oMessages->vqFehler(u"Ungültige Eingabe: Entfernung kann nicht berechnet werden."_s);
    // Zeros replace whatever the failed call may have left, so the texts below are still written
    // and show no stale distance.
    entf = 0;
    beam = 0;
  }
  R.lQRB_s = komma(entf, 7, 0);
  R.lBeam_s = komma(beam, 3, 2);
}

void TToolsKalklocCtrl::Koordinaten1(TToolsKalklocCtrlRec& R) {
  // loc1_s holds the locator asked for last; all three coordinate methods write it, even when the
  // locator turns out to be wrong.
  R.loc1_s = R.eKLoc1_s;
  int bg = 0, bm = 0, bs = 0, lg = 0, lm = 0, ls = 0;
  QChar br = u' ', lr = u' ';
  // On a wrong locator the message appears and the result texts keep their former content. An
  // empty one passes and shows zeros from the presets above.
  if (!oToolKalkLocFkt->GetKoordinatenGMS(R.eKLoc1_s, bg, bm, bs, lg, lm, ls, br, lr)) return keineKoordinaten();
  R.lKBgrad1_s = zahl(bg) + u" grd"_s;
  R.lKBmin1_s = zahl(bm) + u" min"_s;
  R.lKBsec1_s = zahl(bs) + u" sec"_s;
  R.lKLgrad1_s = zahl(lg) + u" grd"_s;
  R.lKLmin1_s = zahl(lm) + u" min"_s;
  R.lKLsec1_s = zahl(ls) + u" sec"_s;
  richtungen(lr, br, R.llricht1_s, R.lbricht1_s);
}

void TToolsKalklocCtrl::Koordinaten2(TToolsKalklocCtrlRec& R) {
  R.loc1_s = R.eKLoc2_s;
  int bg = 0, lg = 0;
  double bm = 0, lm = 0;
  QChar br = u' ', lr = u' ';
  if (!oToolKalkLocFkt->GetKoordinatenGM(R.eKLoc2_s, bg, bm, lg, lm, br, lr)) return keineKoordinaten();
  R.lKBgrad2_s = zahl(bg) + u" grd"_s;
  // The minutes carry three decimals in place of a seconds field, with a decimal comma.
  R.lKBmin2_s = komma(bm, 4, 3) + u" min"_s;
  R.lKLgrad2_s = zahl(lg) + u" grd"_s;
  R.lKLmin2_s = komma(lm, 4, 3) + u" min"_s;
  richtungen(lr, br, R.llricht2_s, R.lbricht2_s);
}

void TToolsKalklocCtrl::Koordinaten3(TToolsKalklocCtrlRec& R) {
  R.loc1_s = R.eKLoc3_s;
  double bg = 0, lg = 0;
  QChar br = u' ', lr = u' ';
  if (!oToolKalkLocFkt->GetKoordinatenG(R.eKLoc3_s, bg, lg, br, lr)) return keineKoordinaten();
  R.lKBgrad3_s = komma(bg, 4, 3) + u" grd"_s;
  R.lKLgrad3_s = komma(lg, 4, 3) + u" grd"_s;
  richtungen(lr, br, R.llricht3_s, R.lbricht3_s);
}

void TToolsKalklocCtrl::GetLoc1(TToolsKalklocCtrlRec& R) {
  R.lsloc1_s = oToolKalkLocFkt->GetLocFromGMS(R.esbgrad1_i, R.esbmin1_i, R.esbsec1_i, breiteRichtung(R.eSBRicht1_i),
                                              R.eslgrad1_i, R.eslmin1_i, R.eslsec1_i, laengeRichtung(R.eSLRicht1_i));
  // suebernahme keeps the latest locator from any of the three calculations; an empty result
  // clears it.
  suebernahme = R.lsloc1_s;
}

void TToolsKalklocCtrl::GetLoc2(TToolsKalklocCtrlRec& R) {
  R.lsloc2_s = oToolKalkLocFkt->GetLocFromGM(R.esbgrad2_i, R.esbmin2_d, breiteRichtung(R.eSBRicht2_i), R.eslgrad2_i,
                                             R.eslmin2_d, laengeRichtung(R.eSLRicht2_i));
  suebernahme = R.lsloc2_s;
}

void TToolsKalklocCtrl::GetLoc3(TToolsKalklocCtrlRec& R) {
  // The angles are passed on as entered, and the direction comes from the selection index, not
  // from a sign.
  R.lsloc3_s = oToolKalkLocFkt->GetLocFromG(R.esbgrad3_d, breiteRichtung(R.eSBRicht3_i), R.eslgrad3_d,
                                            laengeRichtung(R.eSLRicht3_i));
  suebernahme = R.lsloc3_s;
}
