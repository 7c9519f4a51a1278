// Band and mode change of the entry: the band and mode lists, the new
// band's or mode's serial number, the multiplier lists of the new band and
// the contact tested again, default reports and frequency.

#include "contest/log/cont_log_alle.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/records/record_types.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/bands/baender.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

bool isDigitalGroupMode(const QString& m) { return m == u"DIGITAL" || m == u"DIGI" || m == u"MGM"; }

}  // namespace

void ContestLogModel::WechsleBand(QChar was, bool /*mitMulti*/) {
  NimmNeuMultiesZurueck();
  if (logChangedElsewhere()) multipliers_.MultiesInitialisiert = false;
  bandMode_.aktBand = was;
  wagBand = oBaender->Code2BandName(bandMode_.aktBand, false);
  TdbContest t(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  t.copyFrom(dbContestQSO.get(), eDBcopyPrim, eDBAddStd);
  std::int32_t lfd = 0;
  std::int32_t nrAufMode = 0;
  highestNumbers(false, bandMode_.aktBand, bandMode_.aktMode, lfd, contact_.aktnraufband, nrAufMode);
  zeigeLetzteZeile();
  ZaehleAktMulties();
  t.setclBandcode(bandMode_.aktBand);
  PruefeMulties(&t, nullptr);
  bandMode_.lastfreq = 0;
  dbContestQSO->Clear();
  dbContestQSO->copyFrom(&t, eDBcopyPrim, eDBAddStd);
  dbContestQSO->setclNrAufBand(contact_.aktnraufband);
  scoreLineCaptions();
  ZeigePunkte();
}

void ContestLogModel::WechsleMode(const QString& m) {
  bandMode_.aktMode = m.left(6);
  NimmNeuMultiesZurueck();
  TdbContest& q = *dbContestQSO;
  {
    TdbContest t(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
    t.copyFrom(&q, eDBcopyPrim, eDBAddStd);
    std::int32_t lfd = 0;
    std::int32_t nrAufBand = 0;
    highestNumbers(false, bandMode_.aktBand, bandMode_.aktMode, lfd, nrAufBand, contact_.aktnraufmode);
    ZaehleAktMulties();
    t.setclMode(bandMode_.aktMode);
    PruefeMulties(&t, nullptr);
    bandMode_.lastfreq = 0;
    q.Clear();
    q.copyFrom(&t, eDBcopyPrim, eDBAddStd);
    q.setclNrAufMode(std::uint16_t(contact_.aktnraufmode));
  }
  const TContestRec& rec = contestRec();
  const QChar typ = GetTyp();
  if (!rec.SWLMode) {
    const bool emodeSichtbar = c(Control::emode).visible;
    QString bericht = q.clMode() == u"CW" || emodeSichtbar ? u"599"_s : u"59 "_s;
    const QString sub = c(Control::emode).text;
    if (emodeSichtbar && (sub == u"FT4" || sub == u"FT8")) bericht = u"-01"_s;
    QString r = q.clRSTs().left(3);
    QString rest = q.clRSTs().mid(3);
    if (typ != u'j') r = bericht;
    if (rec.ZweitRSTs == mt::serialPerMode || rec.DrittRSTs == mt::serialPerMode) {
      TContestRec& regeln = contestRec();
      const QString nummer = oStrings->NullStr(contact_.aktnraufmode, 3);
      if (rec.ZweitRSTs == mt::serialPerMode) setShortText(regeln.sZweitRSTs, nummer);
      if (rec.DrittRSTs == mt::serialPerMode) setShortText(regeln.sDrittRSTs, nummer);
      rest = shortText(rec.sZweitRSTs);
      if (!shortText(rec.sDrittRSTs).isEmpty()) rest += u'/' + shortText(rec.sDrittRSTs);
      if (!shortText(rec.sViertRSTs).isEmpty()) rest += u'/' + shortText(rec.sViertRSTs);
    }
    q.setclRSTs(oStrings->PadCut(r, 3, true) + rest);
    if (typ != u'j') q.setclRSTr(oStrings->PadCut(bericht, 3, true));
  }
  const double f = bandFrequenz(bandMode_.aktBand, bandMode_.aktMode);
  q.setclfreq(f);
  c(Control::eFreq).text = frequenzText(f);
}

void ContestLogModel::btnBanda1Click() {
  BandModeLists& l = bandModeLists_;
  c(Control::listmode).visible = false;
  ControlState& liste = c(Control::listband);
  if (!liste.visible) {
    l.listbandIndex = -1;
    for (int i = 0; i < l.listband.size(); ++i)
      if (oBaender->BandName2Code(l.listband[i]) == bandMode_.aktBand) {
        l.listbandIndex = i;
        break;
      }
    l.vorband = activeField;
  } else if (!l.listband.isEmpty()) {
    l.listbandIndex = (l.listbandIndex + 1) % int(l.listband.size());
  }
  liste.visible = true;
  view().focusControl(Control::listband);
}

void ContestLogModel::btnModea1Click() {
  BandModeLists& l = bandModeLists_;
  c(Control::listband).visible = false;
  ControlState& liste = c(Control::listmode);
  if (!liste.visible) {
    l.listmodeIndex = int(l.listmode.indexOf(bandMode_.aktMode));
    l.vorband = activeField;
  } else if (!l.listmode.isEmpty()) {
    l.listmodeIndex = (l.listmodeIndex + 1) % int(l.listmode.size());
  }
  liste.visible = true;
  view().focusControl(Control::listmode);
}

void ContestLogModel::listSchliessen(Control liste) {
  c(liste).visible = false;
  if (const std::optional<Control> vorband = bandModeLists_.vorband) {
    activeField = vorband;
    view().focusControl(*vorband);
  }
}

void ContestLogModel::selectListItem(Control liste, int index) {
  (liste == Control::listband ? bandModeLists_.listbandIndex : bandModeLists_.listmodeIndex) = index;
}

void ContestLogModel::setBandMode(QChar band, const QString& mode) {
  bandMode_.aktBand = band;
  bandMode_.aktMode = mode;
}

void ContestLogModel::listbandDblClick() {
  const BandModeLists& l = bandModeLists_;
  if (l.listbandIndex >= 0 && l.listbandIndex < l.listband.size()) {
    QSOausEditor();
    const QChar b = oBaender->BandName2Code(l.listband[l.listbandIndex]);
    if (b != bandMode_.aktBand) WechsleBand(b, true);
    QSOinEditor();
  }
  listSchliessen(Control::listband);
}

void ContestLogModel::listmodeDblClick() {
  const BandModeLists& l = bandModeLists_;
  if (l.listmodeIndex < 0 || l.listmodeIndex >= l.listmode.size()) {
    // Nothing chosen (a contest without modes): the list closes and the
    // field it was opened from gets the focus back, as after a choice.
    listSchliessen(Control::listmode);
    return;
  }
  QSOausEditor();
  QString m = l.listmode[l.listmodeIndex];
  c(Control::emode).visible = false;
  if (isDigitalGroupMode(m)) {
    m = c(Control::emode).text;
    c(Control::emode).visible = true;
  }
  if (m != bandMode_.aktMode) {
    WechsleMode(m);
    if (GetTyp() != u'j') {
      TdbContest& q = *dbContestQSO;
      const QString bericht = m == u"CW" || c(Control::emode).visible ? u"599"_s : u"59 "_s;
      if (RSTsEditierbar()) q.setclRSTs(bericht + q.clRSTs().mid(3));
      if (RSTrEditierbar()) q.setclRSTr(bericht + q.clRSTr().mid(3));
    }
  }
  QSOinEditor();
  listSchliessen(Control::listmode);
}

}  // namespace qy
