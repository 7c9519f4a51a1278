// The entry form per contest type: which exchange fields there are and how
// they are captioned, the band and mode lists with the current band and
// mode, whether time, date and reports are typed or filled in, the Tag and
// tab order of the fields, and the multiplier display.

#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/band_windows.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

namespace {

// Caption of an exchange kind that depends on the contest type (kinds 16
// and 19); an empty text for a type without one.
QString typCaption(int kind, QChar typ) {
  const char16_t t = typ.unicode();
  if (kind == mt::memberOrZone) {
    switch (t) {
      case 2: return u"CQ-Zone"_s;
      case 102:
      case 119: return u"AGCW"_s;
      case 107: return u"QCWA"_s;
      case 110: return u"IBFD"_s;
      case 112: return u"DSW/Paddel"_s;
      default: return u"DIG"_s;  // 55 ('7') and all others
    }
  }
  switch (t) {
    case 4: return u"EUR"_s;
    case 7: return u"ITU/HQ"_s;
    case 105: return u"Naval"_s;
    case 107: return u"QCWA"_s;
    case 112: return u"DSW/Paddel"_s;
    default: return QString();
  }
}

bool einer(int kind, std::initializer_list<int> kinds) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

}  // namespace

bool ContestLogModel::ModeInListe(const QString& text) const {
  for (const QString& mode : contestRec().ModeArray)
    if (mode == text) return true;
  return false;
}

int ContestLogModel::AnzahlModes() const {
  int n = 0;
  for (const QString& mode : contestRec().ModeArray)
    if (!mode.isEmpty()) ++n;
  return n;
}

bool ContestLogModel::RSTsEditierbar() const {
  if (c(u"menueFeldauswahlLive"_s).checked) return false;
  if (c(u"menueFeldauswahlNachtrag"_s).checked) return true;
  return kopf().getRecKopf().RSTs_vorgeben;
}

bool ContestLogModel::RSTrEditierbar() const {
  if (c(u"menueFeldauswahlLive"_s).checked) return false;
  if (c(u"menueFeldauswahlNachtrag"_s).checked) return true;
  return kopf().getRecKopf().RSTr_vorgeben;
}

bool ContestLogModel::RSTsStdZeigen() const {
  if (c(u"menueFeldauswahlLive"_s).checked) return false;
  if (c(u"menueFeldauswahlNachtrag"_s).checked) return true;
  return kopfZus().getRecKopfZus().stdshowRSTs;
}

void ContestLogModel::InitContLogOhneZoom(bool value, bool ohneZoom) {
  if (!ohneZoom) {
    InitContLogPrim(value);
    return;
  }
  // The entry area goes back to its design at zoom 100, is rebuilt there
  // and scaled again from its new design, which the font-scale memory
  // records anew. At zoom 100 the memory is renewed too, so that a later
  // size step starts from the rebuilt design.
  const int zoom = oSetups->getLayout()->ContScalei;
  const bool gezoomt = zoom != 100 && zoom != 0;
  const auto setzeZoom = [](int z) {
    ToSetupLayout layout = *oSetups->getLayout();
    layout.ContScalei = z;
    oSetups->setLayout(layout);
  };
  if (gezoomt) {
    setzeZoom(100);
    view().ScaleCont();
  }
  InitContLogPrim(value);
  view().reinitFontScale();
  if (gezoomt) {
    setzeZoom(zoom);
    view().ScaleCont();
  }
}

void ContestLogModel::InitContLogPrim(bool value) {
  const bool gesperrt = !allwindowlocked && (allwindowlocked = view().Lockwindow());
  struct Abschluss {
    ContestLogModel& m;
    bool gesperrt;
    ~Abschluss() {
      if (gesperrt) {
        m.view().Unlockwindow();
        m.allwindowlocked = false;
      }
      m.c(u"timeranordnen"_s).enabled = true;
      m.InitContLogPrimok = true;
      m.trace(u"TContestLogStd.InitContLogPrim out"_s);
    }
  } abschluss{*this, gesperrt};

  c(u"GridMulties"_s).visible = true;
  trace(u"TContestLogStd.InitContLogPrim in"_s);
  const TContestRec& rec = contestRec();
  const TContestKopf k = kopf().getRecKopf();
  const QChar typ = GetTyp();

  if (value) {
    // Captions and buttons.
    Caption = oSetups->GetGlobCall(false, false) + u"  "_s +
              TextDeutschEnglisch(u"Contest-Logbuch"_s, u"Contest-Logbook"_s) + u" : "_s + shortText(k.Name);
    c(u"lContestCaption"_s).text = Caption;
    EnterStr = TextDeutschEnglisch(u"<Enter> = weiter && speichern"_s, u"<CR> = next && save"_s);
    c(u"lenter"_s).text = EnterStr;
    c(u"btnauswertunga"_s).visible = rec.SchalterAuswertungSichtbar;
    c(u"btnauswertungb"_s).visible = rec.SchalterAuswertungSichtbar;
    c(u"btnLDKDiplom"_s).visible = typ == u'A';
    c(u"btnweitere"_s).visible = true;
    timerzeitTimer();
    c(u"lCopyright"_s).text = rec.copyrightcaption;
    const QString globCall = oStrings->DoStrichNull(oSetups->GetGlobCall(false, false));
    for (const QString& label : {u"lglobcall1a"_s, u"lglobcall2a"_s, u"lglobcall3a"_s, u"lglobcall1b"_s,
                                 u"lglobcall2b"_s, u"lglobcall3b"_s})
      c(label).text = globCall;
    bandListe();
    modeListe();
  }
  zeitUndDatum();
  if (value) {
    // The panels of the entry area that the full build shows; the rest of
    // its geometry is the window's.
    c(u"panelrechtsmulties"_s).visible = true;
    c(u"peinmulti"_s).visible = true;
    c(u"lDXCCLand"_s).visible = true;
  }
  berichtsFelder();
  tagsUndTabfolge();
  if (value) {
    berichtsCaptions();
    c(u"lcallname"_s).visible = false;
    c(u"lqsopartner"_s).visible = true;
    if ((typ == u'I' || typ == u'l') && !rec.SWLMode)
      for (const QString& name : {u"leFreq"_s, u"eFreq"_s, u"leName"_s, u"eName"_s, u"leQTH"_s, u"eQTH"_s})
        c(name).visible = true;
    punkteZeilenCaptions();
    c(u"lbeam"_s).text.clear();
    c(u"lqrb"_s).text.clear();
    multiplierAnzeige();
    // The sent group goes by the QTH field as the build leaves it, which
    // the North Sea contests have just shown.
    view().PlatziereEingabe(c(u"eQTH"_s).visible);
  }
}

void ContestLogModel::bandListe() {
  const TContestRec& rec = contestRec();
  listband.clear();
  for (QChar band : rec.BandArray)
    if (!band.isNull()) listband.append(oBaender->Code2BandName(band, false));
  c(u"btnBanda2"_s).visible = c(u"btnBandb2"_s).visible = listband.size() >= 2;
  c(u"btnBanda1"_s).visible = c(u"btnBandb1"_s).visible = false;

  // The log starts on the band it was closed on. A later rebuild of the
  // form (the name/QTH switch) keeps the band of the entry, which its
  // record, label and frequency show.
  if (InitContLogPrimok) return;
  const TContestKopf k = kopf().getRecKopf();
  aktBand = rec.BandArray[1];
  const int last = k.stdlastcontestband_ukwmodesperren;
  if (last >= 1 && last <= 100 && !rec.BandArray[last].isNull()) aktBand = rec.BandArray[last];
  if (k.stdBandauto_ukwlocmulti) {
    std::int32_t datum = 0;
    std::int32_t zeit = 0;
    oDates->CurrentDateAndTimeUTC(datum, zeit);
    aktBand = bandNachZeitfenstern(rec, aktBand, datum, zeit);
  }
}

void ContestLogModel::modeListe() {
  const TContestRec& rec = contestRec();
  listmode.clear();
  for (const QString& mode : rec.ModeArray)
    if (!mode.isEmpty()) listmode.append(mode);
  c(u"btnModea2"_s).visible = c(u"btnModeb2"_s).visible = listmode.size() >= 2;
  c(u"btnModea1"_s).visible = c(u"btnModeb1"_s).visible = false;

  // Likewise the mode and its digital sub-mode.
  if (InitContLogPrimok) return;
  const int last = kopf().getRecKopf().stdlastcontestmode_ukwdoksperren;
  QString mode = rec.ModeArray[1];
  if (last >= 1 && last <= 100 && !rec.ModeArray[last].isEmpty()) mode = rec.ModeArray[last];
  aktMode = mode.left(6);
  if (mode == u"DIGITAL") {
    aktMode = u"DIGI"_s;
    if (!rec.Digimode.isEmpty()) aktMode = rec.Digimode.left(6);
  }
  if (aktMode == u"MGM" && !rec.Digimode.isEmpty()) aktMode = rec.Digimode.left(6);

  setText(u"emode"_s, aktMode);
  const bool einziger = AnzahlModes() == 1;
  c(u"emode"_s).visible = ((aktMode == u"DIGI" || einziger) && ModeInListe(u"DIGITAL"_s)) ||
                          ((aktMode == u"MGM" || einziger) && ModeInListe(u"MGM"_s));
}

void ContestLogModel::zeitUndDatum() {
  const TContestRec& rec = contestRec();
  const TContestKopf k = kopf().getRecKopf();
  c(u"btnNameqtha"_s).visible = !(rec.ZweitRSTr == mt::name || rec.DrittRSTr == mt::name || rec.DrittRSTr == mt::qth);
  const bool live = c(u"menueFeldauswahlLive"_s).checked;
  const bool nachtrag = c(u"menueFeldauswahlNachtrag"_s).checked;
  const auto nachModus = [&](bool vorgabe) { return live ? true : nachtrag ? false : vorgabe; };
  zeitauto = nachModus(k.ZeitAuto);
  c(u"eZeitD"_s).visible = !zeitauto;
  c(u"lZeit"_s).visible = zeitauto;
  const bool datumauto = nachModus(k.DatumAuto);
  c(u"eDatumD"_s).visible = !datumauto;
  c(u"lDatum"_s).visible = datumauto;
}

void ContestLogModel::berichtsFelder() {
  const TContestRec& rec = contestRec();
  const bool swl = rec.SWLMode;
  const bool sEditierbar = RSTsEditierbar();
  c(u"eRSTs1"_s).visible = sEditierbar;
  c(u"lRSTs1"_s).visible = !sEditierbar;
  c(u"eRSTs2"_s).visible = false;
  c(u"lRSTs2_"_s).visible = true;
  c(u"eRSTs3"_s).visible = c(u"eRSTs4"_s).visible = false;
  for (const QString& name : {u"lRSTr1"_s, u"lRSTr2_"_s, u"lrstr3"_s, u"lrstr4"_s}) c(name).visible = false;
  // The second call (the station the heard one worked) is typed in a
  // listener log only.
  c(u"eCall2"_s).visible = c(u"leCall2"_s).visible = swl;
  if (swl) {
    c(u"eRSTs1"_s).visible = c(u"eRSTs2"_s).visible = true;
    c(u"lRSTs1"_s).visible = c(u"lRSTs2_"_s).visible = false;
    c(u"eRSTs3"_s).visible = rec.DrittRSTs != 0;
    c(u"eRSTs4"_s).visible = rec.ViertRSTs != 0;
    c(u"lerstr"_s).text = u"RSTs2"_s;
    c(u"lersts"_s).text = u"RSTs"_s;
  }
  const bool sZeigen = swl || RSTsStdZeigen();
  c(u"eRSTs2"_s).visible = rec.ZweitRSTs != 0 && sZeigen;
  c(u"eRSTs3"_s).visible = rec.DrittRSTs != 0 && sZeigen;
  c(u"eRSTs4"_s).visible = rec.ViertRSTs != 0 && sZeigen;
  c(u"lRSTs2_"_s).visible = c(u"lRSTsName"_s).visible = !c(u"eRSTs2"_s).visible;
  c(u"lRSTs2Name_"_s).visible = c(u"eRSTs2"_s).visible;
  c(u"lrsts3Name_"_s).visible = c(u"eRSTs3"_s).visible;
  c(u"lRSTs4Name_"_s).visible = c(u"eRSTs4"_s).visible;

  c(u"eRSTr2"_s).visible = rec.ZweitRSTr != 0 || !shortText(rec.sZweitRSTs).isEmpty();
  c(u"eRSTr3"_s).visible = rec.DrittRSTr != 0;
  c(u"eRSTr4"_s).visible = rec.ViertRSTr != 0;
  c(u"lRSTr2_"_s).visible = !c(u"eRSTr2"_s).visible;
  c(u"lrstr3"_s).visible = !c(u"eRSTr3"_s).visible;
  c(u"lrstr4"_s).visible = !c(u"eRSTr4"_s).visible;

  const bool rEditierbar = RSTrEditierbar();
  c(u"eRSTr1"_s).visible = rEditierbar;
  c(u"lRSTr1"_s).visible = !rEditierbar;
  if (!sEditierbar && swl) {
    c(u"eRSTs1"_s).visible = c(u"eRSTr1"_s).visible = false;
    c(u"lRSTs1"_s).visible = c(u"lRSTr1"_s).visible = true;
  }
}

void ContestLogModel::tagsUndTabfolge() {
  struct Platz {
    const char16_t* name;
    int normal;  // Tag; the tab place is one less
    int swl;     // 0: unchanged
  };
  static const Platz plaetze[] = {
      {u"eRSTs1", 9, 2},  {u"eRSTs2", 10, 3}, {u"eRSTs3", 11, 4}, {u"eRSTs4", 12, 5},
      {u"eCall2", 0, 6},  {u"eRSTr1", 2, 7},  {u"eRSTr2", 3, 8},  {u"eRSTr3", 4, 9},
      {u"eRSTr4", 5, 10}, {u"eFreq", 6, 0},   {u"eName", 7, 0},   {u"eQTH", 8, 0},
      {u"eDatumD", 13, 0}, {u"eZeitD", 14, 0}, {u"emode", 15, 0},
  };
  const bool swl = contestRec().SWLMode;
  for (const Platz& p : plaetze) {
    const QString name = QString::fromUtf16(p.name);
    const int tag = swl ? p.swl : p.normal;
    if (swl && tag == 0) continue;
    c(name).tag = tag;
    if (tag > 0) SetTabOrder(name, tag - 1);
  }
}

void ContestLogModel::SetzeRSTCaption(int n, bool Bedingung, const QString& text) {
  static const QStringList edits{u"eRSTr2"_s, u"eRSTr3"_s, u"eRSTr4"_s};
  static const QStringList empfangen{u"lRSTr2Name"_s, u"lRSTr3Name"_s, u"lRSTr4Name"_s};
  static const QStringList gesendet{u"lRSTs2Name_"_s, u"lrsts3Name_"_s, u"lRSTs4Name_"_s};
  if (n < 2 || n > 4 || !Bedingung || !c(edits[n - 2]).visible) return;
  c(empfangen[n - 2]).text = text + u' ';
  c(empfangen[n - 2]).visible = true;
  c(gesendet[n - 2]).text = text + u' ';
}

void ContestLogModel::berichtsCaptions() {
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  const QStringList empfangen{u"lRSTr2Name"_s, u"lRSTr3Name"_s, u"lRSTr4Name"_s};
  for (const QString& name : empfangen + QStringList{u"lRSTsName"_s, u"lRSTs2Name_"_s, u"lrsts3Name_"_s,
                                                      u"lRSTs4Name_"_s})
    c(name).text.clear();
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  const QString eigene[] = {rec.RST2caption, rec.RST3caption, rec.RST4caption};
  for (int n = 2; n <= 4; ++n) {
    const int k = kinds[n - 2];
    SetzeRSTCaption(n, einer(k, {mt::serialOverLog, mt::serialPerMode, mt::serialPerBand}), u"lfd.Nr."_s);
    SetzeRSTCaption(n, k == mt::dok, u"DOK"_s);
    SetzeRSTCaption(n, k == mt::area, u"Area"_s);
    SetzeRSTCaption(n, einer(k, {mt::prefix, mt::germanPrefix}), u"Präfix"_s);
    SetzeRSTCaption(n, k == mt::ldk, u"LDK"_s);
    SetzeRSTCaption(n, einer(k, {mt::locator4, mt::locator6}), u"LOC"_s);
    SetzeRSTCaption(n, k == mt::usState, u"US-Staat"_s);
    SetzeRSTCaption(n, k == mt::postcodeOrAge, u"PLZ"_s);
    SetzeRSTCaption(n, k == mt::name, u"Name"_s);
    SetzeRSTCaption(n, k == mt::qth, u"QTH"_s);
    SetzeRSTCaption(n, k == mt::memberOrZone, typCaption(mt::memberOrZone, typ));
    SetzeRSTCaption(n, k == mt::clubNumber, typCaption(mt::clubNumber, typ));
    SetzeRSTCaption(n, !eigene[n - 2].isEmpty(), eigene[n - 2]);
  }
  for (int n = 2; n <= 4; ++n) {
    QString& text = c(empfangen[n - 2]).text;
    if (!text.trimmed().isEmpty()) text = u"&"_s + QString::number(n - 1) + u" : "_s + text;
  }
  QString summe = c(u"lRSTs2Name_"_s).text.trimmed();
  if (rec.DrittRSTr != 0) summe += u" / "_s + c(u"lrsts3Name_"_s).text.trimmed();
  if (rec.ViertRSTr != 0) summe += u" / "_s + c(u"lRSTs4Name_"_s).text.trimmed();
  c(u"lRSTsName"_s).text = summe + u' ';
}

void ContestLogModel::multiplierAnzeige() {
  const TContestRec& rec = contestRec();
  const bool keine = rec.MultiSet.empty();
  const bool einmal = !keine && (rec.MultiPro == 1 || rec.MultiPro == 3);
  c(u"Label24"_s).visible = c(u"Label11"_s).visible = !(keine || einmal);
  c(u"lMultiMulti"_s).visible = c(u"Label24"_s).visible;
  if (keine) {
    for (int i = 1; i <= 7; ++i) {
      c((i == 7 ? u"lmulti"_s : u"lMulti"_s) + QString::number(i) + u'_').visible = false;
      c(u"leMulti"_s + QString::number(i) + u'_').visible = false;
    }
    c(u"panelrechtsmulties"_s).visible = false;
    c(u"peinmulti"_s).visible = false;
  }
}

// The captions of the entry area's score lines for the current band.
void ContestLogModel::punkteZeilenCaptions() {
  const QChar typ = GetTyp();
  const QString bandName = oBaender->Code2BandName(aktBand, false);
  c(u"leqso_"_s).text = u"QSO "_s + bandName;
  QString multi = typ == u'5' || typ == u'P' ? u"Präfixe "_s : u"Multi "_s;
  const std::uint8_t pro = contestRec().MultiPro;
  if (pro == 0 || pro == 2) multi += bandName;
  c(u"lemulti_"_s).text = multi;
  c(u"lePunkte_"_s).text = TextDeutschEnglisch(u"Punkte "_s, u"Score "_s) + bandName;
}

void ContestLogModel::MerkeLetztenMulti(const QString& text) {
  lastmulti = text;
  c(u"TimerMultiInScrollboxsichtbar"_s).enabled = true;
}

}  // namespace qy
