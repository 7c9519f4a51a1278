// The score panel: the band table with contacts, multipliers and points
// per band, the totals and the score by the contest's formula, in the left
// evaluation and copied into the right one.

#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

constexpr std::int32_t silber = 0xC0C0C0;
constexpr std::int32_t gelb = 0x00FFFF;
constexpr std::int32_t schwarz = 0x000000;
constexpr std::int32_t orange = 0x71B8FF;  // RGB 255, 184, 113

QString zeile(const char16_t* stamm, int n) { return QString::fromUtf16(stamm) + QString::number(n) + u'_'; }
QString multiName(int n) { return zeile(n == 7 ? u"lmulti" : u"lMulti", n); }
QString rechts(const char16_t* stamm, int n) { return QString::fromUtf16(stamm) + QString::number(n) + u'b'; }

QString fuenf(std::int64_t v) { return QString::number(v).rightJustified(5, u' '); }

}  // namespace

// The names of the score panel's labels, for the model's list of controls.
QStringList scorePanelControls() {
  QStringList namen{u"Label10"_s,  u"Label23"_s,  u"lPunkte_"_s, u"lmulti_"_s, u"lqso_"_s,
                    u"ltotalqso"_s, u"ltotalmulti"_s, u"ltotalpunkte"_s, u"ltotal"_s, u"Label22"_s,
                    u"Label27"_s,  u"Label30_"_s, u"Label1"_s,   u"Label2"_s,   u"lmultipunkte"_s,
                    u"lCaptionTotal"_s, u"ltotalqsob"_s, u"ltotalmultib"_s, u"ltotalpunkteb"_s,
                    u"Label13_"_s, u"ltotalb"_s, u"lrechtsauswertungueberschrift"_s,
                    u"GridPanelBandauswertung"_s};
  for (int n = 1; n <= 7; ++n) {
    namen << zeile(u"lQSO", n) << zeile(u"leQSO", n) << zeile(u"lPunkte", n) << zeile(u"lePunkte", n)
          << rechts(u"lqso", n) << rechts(u"leQSO", n) << rechts(u"leMulti", n) << rechts(u"lePunkte", n);
  }
  return namen;
}

int ContestLogModel::BandDerZeile(int n) const {
  const TContestRec& rec = contestRec();
  int baender = 0;
  for (int i = 1; i <= 100; ++i)
    if (!rec.BandArray[i].isNull()) ++baender;
  if (baender <= 7) return n;
  int gefunden = 0;
  for (int i = 1; i <= 100; ++i) {
    const QChar b = rec.BandArray[i];
    if (b.isNull() || arrQSO[GetBandIndex(b, rec.MultiPro, GetTyp(), false)] <= 0) continue;
    if (++gefunden == n) return i;
  }
  return 0;
}

std::int32_t ContestLogModel::gespeicherteMultis(int slot) const {
  std::int32_t m = arrMulties[slot];
  for (const NeuMultiZugabe& z : neuZugabe_)
    if (z.slot == slot) m -= z.wert;
  return std::max(0, m);
}

std::int32_t ContestLogModel::gespeicherteMultisAufBand() const {
  std::int32_t m = wagMulti;
  for (const NeuMultiZugabe& z : neuZugabe_)
    if (z.aufAktBand) m -= z.wert;
  return std::max(0, m);
}

void ContestLogModel::ZeigePunkte() {
  // A batch shows the score once at its end.
  if (imStapel_) return;
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  const bool keineMultis = rec.MultiSet.empty();
  const bool proBand = rec.MultiPro == 0 || rec.MultiPro == 2;

  // Rows.
  OneBasedArray<std::int64_t, 7> zeilenMultis;
  for (int n = 1; n <= 7; ++n) {
    const int index = BandDerZeile(n);
    const QChar band = index > 0 ? rec.BandArray[index] : QChar();
    const bool da = !band.isNull();
    const QString name = da ? oBaender->Code2BandName(band, false) : QString();
    const std::int32_t q = da ? arrQSO[GetBandIndex(band, rec.MultiPro, typ, false)] : 0;
    const std::int32_t m = da ? gespeicherteMultis(GetBandIndex(band, rec.MultiPro, typ, true)) : 0;
    const std::int32_t p = da ? arrPunkte[GetBandIndex(band, rec.MultiPro, typ, false)] : 0;
    zeilenMultis[n] = m;
    for (const QString& l : {zeile(u"lQSO", n), multiName(n), zeile(u"lPunkte", n)}) {
      c(l).text = name;
      c(l).visible = da;
    }
    c(zeile(u"leQSO", n)).text = fuenf(q);
    c(zeile(u"leQSO", n)).visible = da;
    c(zeile(u"leMulti", n)).text = fuenf(m);
    c(zeile(u"lePunkte", n)).text = fuenf(rec.MultiSindPunkte ? m : p);
    c(zeile(u"lePunkte", n)).visible = da;
    const bool multiZeile = da && proBand && !rec.MultiSindPunkte && !keineMultis;
    c(zeile(u"leMulti", n)).visible = multiZeile;
    c(multiName(n)).visible = multiZeile;
    const std::int32_t farbe = da && band == aktBand ? gelb : silber;
    for (const QString& l : {zeile(u"lQSO", n), zeile(u"leQSO", n), multiName(n), zeile(u"leMulti", n),
                             zeile(u"lPunkte", n), zeile(u"lePunkte", n)})
      c(l).fontColor = farbe;
  }
  c(u"lePunkte_"_s).visible = c(u"lPunkte_"_s).visible = !rec.MultiSindPunkte;
  if (rec.MultiSindPunkte) {
    c(u"lemulti_"_s).text = u"Punkte"_s;
    if (rec.MultiPro != 0) {
      c(u"Label27"_s).visible = c(u"Label30_"_s).visible = false;
      for (int n = 1; n <= 7; ++n) c(zeile(u"lPunkte", n)).visible = c(zeile(u"lePunkte", n)).visible = false;
    }
  }
  if (keineMultis) c(u"Label11"_s).visible = c(u"Label24"_s).visible = false;

  // Totals and score.
  std::int64_t M = 0, P = 0, Q = 0, proBandSumme = 0;
  for (int i = 1; i <= 255; ++i) {
    const std::int32_t m = gespeicherteMultis(i);
    M += m;
    P += arrPunkte[i];
    Q += arrQSO[i];
    proBandSumme += m > 0 ? std::int64_t(m) * arrPunkte[i] : arrPunkte[i];
  }
  if (typ == QChar(3)) M = 4 * zeilenMultis[1] + 3 * zeilenMultis[2] + 2 * (zeilenMultis[3] + zeilenMultis[4] + zeilenMultis[5]);
  if (keineMultis || rec.nMultiMal)
    score = P;
  else if (rec.MultiSindPunkte)
    score = M;
  else if (rec.MultiMalPunkteProBand)
    score = proBandSumme;
  else
    score = (M == 0 && P > 0 ? 1 : M) * P;

  c(u"ltotalqso"_s).text = QString::number(Q) + u" QSO"_s;
  QString multi;
  if (!keineMultis) {
    multi = QString::number(M);
    if (rec.nMultiMal || rec.MultiMalPunkteProBand) {
      const QString name = rec.cMultiName.trimmed();
      multi += name == u"PLZ" ? u" PLZ"_s : name == u"Prefix" ? u" Präfixe"_s : u" Multi"_s;
    } else if (!rec.MultiSindPunkte) {
      multi += u" Multi x"_s;
    }
  }
  c(u"ltotalmulti"_s).text = multi;
  c(u"ltotalpunkte"_s).visible = true;
  if (rec.MultiMalPunkteProBand) {
    c(u"ltotalpunkte"_s).text = QString::number(P) + u" Punkte"_s;
    c(u"ltotalpunkte"_s).visible = false;
  } else if (keineMultis) {
    c(u"ltotalpunkte"_s).text.clear();
  } else if (rec.MultiSindPunkte) {
    c(u"ltotalmulti"_s).text.clear();
    c(u"ltotalpunkte"_s).text = QString::number(M) + u" Punkte ="_s;
  } else {
    c(u"ltotalpunkte"_s).text = QString::number(P) + u" Punkte ="_s;
  }
  c(u"ltotal"_s).text = QString::number(score) + u" Pkt."_s;

  // The right panel copies the rows; the current band's row in orange.
  const std::int32_t ueberschrift = c(u"lrechtsauswertungueberschrift"_s).fontColor;
  int sichtbar = 0;
  for (int n = 1; n <= 7; ++n) {
    ControlState& band = c(rechts(u"lqso", n));
    ControlState& qso = c(rechts(u"leQSO", n));
    ControlState& mult = c(rechts(u"leMulti", n));
    ControlState& pkt = c(rechts(u"lePunkte", n));
    band.text = c(zeile(u"lQSO", n)).text;
    band.visible = c(zeile(u"lQSO", n)).visible;
    qso.text = c(zeile(u"leQSO", n)).text;
    qso.visible = c(zeile(u"leQSO", n)).visible;
    mult.text = c(zeile(u"leMulti", n)).visible ? c(zeile(u"leMulti", n)).text : QString();
    pkt.text = c(zeile(u"lePunkte", n)).text + u"      "_s;
    pkt.visible = c(zeile(u"lePunkte", n)).visible;
    const bool aktuell = c(zeile(u"leQSO", n)).fontColor == gelb;
    for (ControlState* s : {&band, &qso, &mult, &pkt}) {
      s->opaque = aktuell;
      s->background = aktuell ? orange : -1;
      s->fontColor = aktuell ? schwarz : ueberschrift;
    }
    if (band.visible) ++sichtbar;
  }
  // The table's height in design pixels.
  c(u"GridPanelBandauswertung"_s).tag = 25 + 20 * sichtbar;
  c(u"ltotalb"_s).text = c(u"ltotal"_s).text.section(u' ', 0, 0);
  c(u"ltotalqsob"_s).text = c(u"ltotalqso"_s).text;
  c(u"ltotalmultib"_s).text = c(u"ltotalmulti"_s).text;
  c(u"ltotalpunkteb"_s).text = c(u"ltotalpunkte"_s).text;
  for (const char16_t* n : {u"ltotal", u"ltotalqso", u"ltotalmulti", u"ltotalpunkte"})
    c(QString::fromUtf16(n) + u'b').visible = c(QString::fromUtf16(n)).visible;
}

}  // namespace qy
