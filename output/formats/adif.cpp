// The ADIF export: a comment line and "<EOH>", then one line per contact
// holding its whole record up to "<EOR>".

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "output/engine/alle_rout.h"
#include "output/engine/contest_types.h"
#include "output/engine/list_writer.h"
#include "output/engine/text_fields.h"
#include "refdata/bands/baender.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace {

// The digital modes whose contacts carry an end date and time and their
// whole exchange texts.
bool ftMode(const QString& mode) {
  return mode == u"FT8" || mode == u"FT4" || mode == u"MFSK";
}

// A QSL mark: "Y" for "J" and "j", else the character itself; nothing
// for the character 0 and a blank.
QString qslMark(QChar c) {
  if (c.isNull() || c == u' ') return QString();
  return (c == u'J' || c == u'j') ? QStringLiteral("Y") : QString(c);
}

}  // namespace

void TAlleRout::Liste_DruckeKopf_ADIF(const TContestRec& contestRec) {
  StrOut(QStringLiteral("#ADIF-Export generated with Kelmar ") + contestRec.Progname + u' ' + qy::downloadPage(), true,
         true);
  StrOut(QStringLiteral("<EOH>"), true, true);
}

QString TAlleRout::Liste_GetZeile_ADIF(bool _vollrst, const TContestRec& contestRec, TdbContest* dbContestKopf,
                                       TdbContest* dbContestQSO) {
  const std::uint8_t typ = qy::contestType(dbContestKopf);
  const TdbContest& q = *dbContestQSO;
  QString r;
  r.reserve(512);
  const auto field = [&](const char* tag, const QString& value) {
    oStrings->AppendADIFs(r, QLatin1StringView(tag), value, QString());
  };
  const QString mode = q.clMode();
  const bool ft = ftMode(mode);

  if (const QString datum = qy::dayText(q.clDatum(), QStringLiteral("yyyymmdd"), QString()); !datum.isEmpty()) {
    field("QSO_DATE", datum);
    if (ft) field("QSO_DATE_OFF", datum);
  }
  const QString zeit = oDates->TimeToTimeString(q.clZeit(), QStringLiteral("hhmm"));
  field("TIME_ON", zeit);
  if (ft) field("TIME_OFF", zeit);
  field("CALL", q.clCALL());

  const QString rsts = q.clRSTs();
  const QString rstr = q.clRSTr();
  const bool nurRapport = _vollrst && !ft;
  if (contestRec.SWLMode) {
    field("RST_SENT", nurRapport ? rstr.left(3) : rstr);
    field("WKD", q.clCall2());
    field("RSTWKD", rsts.left(3));
  } else if (!nurRapport) {
    field("RST_SENT", rsts);
    field("RST_RCVD", rstr);
  } else {
    field("RST_SENT", rsts.left(3));
    field("RST_RCVD", rstr.left(3));
    // The serial: a number as such, any other exchange as text; before a
    // "/" the number, and the whole exchange as text.
    const auto serial = [&](const QString& text, const char* nummer, const char* string) {
      if (text.size() <= 3) return;
      const QString ex = text.mid(3);
      const qsizetype slash = ex.indexOf(u'/');
      if (slash < 0) {
        field(oStrings->IstZahl(ex, false) ? nummer : string, ex);
      } else {
        if (oStrings->IstZahl(ex.left(slash), false)) field(nummer, ex.left(slash));
        field(string, ex);
      }
    };
    serial(rsts, "STX", "STX_STRING");
    if (typ != qy::ctyp::kulturerbeCW) serial(rstr, "SRX", "SRX_STRING");
  }
  if (typ == qy::ctyp::dtc && rstr.size() > 3) field("LDK", rstr.mid(3));

  QString band = oStrings->trim(oBaender->Code2BandName(q.clBandcode(), true));
  if (band == u"???" && typ == qy::ctyp::ukw) {
    band = dbContestKopf->GetKopfBand(false);
    if (const QString name = oBaender->FreqName2BandName(band); !name.isEmpty()) band = name;
    if (const QString name = oBaender->Freq2BandName(band, eBandnameADIF); !name.isEmpty()) band = name;
  }
  if (const qsizetype blank = band.indexOf(u' '); blank >= 0) band.remove(blank, 1);
  field("BAND", band);
  field("MODE", oStrings->trim(mode) == u"PR" ? QStringLiteral("PKT") : mode);
  if (mode == u"MFSK") field("SUBMODE", QStringLiteral("FT4"));
  field("PTS", QString::number(q.clPkt()));
  namespace mt = qy::multiTyp;
  field(contestRec.MultiSet.contains(mt::area)  ? "AREA"
        : contestRec.MultiSet.contains(mt::ldk) ? "LDK"
                                                : "DARC_DOK",
        q.clDOK());
  field("GRIDSQUARE", q.clLOC());
  if (const QString dxccFeld = q.clDXCC(), dxcc = oStrings->trim(dxccFeld); !dxcc.isEmpty()) {
    // One prefix table for the whole run.
    if (!adifPrefix_) adifPrefix_ = std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite);
    field("DXCC", adifPrefix_->_FindeADIFNr(dxcc));
    field("DXCC_PFX", dxccFeld);
  }
  if (q.clfreq() > 0) field("FREQ", QString::number(q.clfreq(), 'f', 4));
  if (typ != qy::ctyp::ukw) {
    if (!q.clName().isEmpty()) field("NAME", q.clName());
    if (!q.clQTH().isEmpty()) field("QTH", q.clQTH());
  }
  if (const QString s = qslMark(q.clqsls()); !s.isEmpty()) field("QSL_SENT", s);
  if (const QString s = qslMark(q.clQSLr()); !s.isEmpty()) field("QSL_RCVD", s);
  // The own call as it is, not in its file-name form.
  field("STATION_CALLSIGN", oSetups->GetGlobCall(false, false));
  field("MY_GRIDSQUARE", oSetups->getEigDaten()->EigLoc);
  r += QStringLiteral("<EOR>");
  return oStrings->EntferneStrichNull(r);
}

const qy::ListWriter qy::adifListWriter{
    [](ListContext& c, QChar) { c.e.Liste_DruckeKopf_ADIF(c.rec); },
    [](ListContext& c) { return c.e.Liste_GetZeile_ADIF(c.nurRST, c.rec, c.kopf, c.qso); },
    nullptr,
    // Asked once per run: whether the report fields take only the report.
    [](ListContext& c) {
      if (c.reportsAsked) return;
      c.reportsAsked = true;
      const std::uint8_t typ = qy::contestType(c.kopf);
      if (typ == qy::ctyp::dtc || typ == qy::ctyp::kulturerbeCW) return;
      c.nurRST = oMessages->vqJaNeinFrage(QStringLiteral("Export"), QString(),
                                          QStringLiteral("Von der Kontrollnummer nur RS(T) exportieren?"), true);
    },
    false};
