#pragma once
// The contest the ADIF files of tests/fixtures/adif/ are imported into,
// and the rows an import leaves in a log, as the files' ".expected" write
// them.

#include <QString>
#include <QStringList>
#include <functional>

#include "contest/log/cont_log_alle.h"
#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "refdata/bands/baender.h"

namespace qy::test {

// A DOK contest on 80 to 10 m in CW, SSB and digital modes: serial numbers
// sent and received, the DOK received, each DOK a multiplier on its band,
// a call once a band. Contest type 49 gives a point a contact.
inline TContestRec dokContest() {
  namespace mt = multiTyp;
  TContestRec r;
  const QString bands = QStringLiteral("bcegi");
  for (int i = 0; i < bands.size(); ++i) r.BandArray[i + 1] = bands[i];
  r.ModeArray[1] = QStringLiteral("CW");
  r.ModeArray[2] = QStringLiteral("SSB");
  r.ModeArray[3] = QStringLiteral("DIGITAL");
  r.ZweitRSTs = mt::serialOverLog;
  r.ZweitRSTr = mt::serialOverLog;
  r.DrittRSTr = mt::dok;
  r.RST2caption = QStringLiteral("Nr");
  r.RST3caption = QStringLiteral("DOK");
  r.MultiSet.include(mt::dok);
  r.Callbegrenzung = CallBand;
  return r;
}
inline constexpr char16_t dokContestType = 49;

// The contacts of a log in the order they were made, each as the texts
// columns gives for it, joined by " | ".
inline QStringList contactRows(const TdbContest& header, std::int32_t log,
                               const std::function<QStringList(const TdbContest&)>& columns) {
  QStringList rows;
  TdbContest t(header.GetQSOTyp(), log);
  for (bool f = t.Erste(keyDatumZeit, eDBLimitCache); f; f = t.Naechste(true, true))
    rows << columns(t).join(QStringLiteral(" | "));
  return rows;
}

// The contacts of a log in the order they were made, each as "call | date
// | time | band | mode | sent serial | received serial | exchange | name |
// QTH".
inline QStringList importedRows(const TdbContest& header, std::int32_t log) {
  return contactRows(header, log, [](const TdbContest& t) {
    QString s1, s2, s3, s4, r1, r2, r3, r4;
    TContLogAlle::ZerlegeRST(t.clRSTs(), s1, s2, s3, s4);
    TContLogAlle::ZerlegeRST(t.clRSTr(), r1, r2, r3, r4);
    return QStringList{t.clCALL(),
                       oDates->DateToDateString(t.clDatum(), QStringLiteral("dd.mm.yyyy")),
                       oDates->TimeToTimeString(t.clZeit(), QStringLiteral("hh:mm")),
                       oBaender->Code2BandName(t.clBandcode(), true).trimmed(),
                       t.clMode(),
                       s2,
                       r2,
                       r3,
                       t.clName(),
                       t.clQTH()};
  });
}

}  // namespace qy::test
