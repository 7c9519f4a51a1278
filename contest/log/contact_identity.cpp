/*
 * Flattens a contact into one string, so that two readings can be compared in a single step, and
 * supplies the message for a mismatch.
 */
#include "contest/log/contact_identity.h"

#include <QStringList>

#include "contest/tables/db_contest_base.h"

namespace qy {

QString contactIdentity(const TdbContestBase& q) {
  const auto n = [](qint64 v) { return QString::number(v); };
  const auto c = [](QChar ch) { return codeCharText(ch); };
  // The separator 0x1f keeps neighbouring fields apart: without it "AB", "C" and "A", "BC" would
  // give the same text. Seven fixed decimals make equal frequencies read equally.
  return QStringList{q.clCALL(),      q.clLOC(),         n(q.clDatum()),     n(q.clZeit()),
                     q.clMode(),      q.clRSTs(),        q.clRSTr(),         n(q.clkm()),
                     q.clPrefix(),    q.clDXCC(),        q.clName(),         q.clQTH(),
                     q.clWAZ(),       q.clITU(),         q.clCont(),         q.clDOK(),
                     c(q.clBandcode()), n(q.clNrAufBand()), c(q.clQSLr()),   q.clCall2(),
                     n(q.clwagBandNrIntern_alt()), n(q.clDXCCfest()), c(q.clZuBand_alt()),
                     n(q.cllfdNummer()), c(q.clSDOK()),  n(q.clWAE()),       c(q.clqsls()),
                     QString::number(q.clfreq(), 'f', 7), n(q.clNrAufMode())}
      .join(QChar(0x1f));
}

QString contactChangedMeanwhile() {
  return QStringLiteral("Das QSO wurde inzwischen von einem anderen Programm geändert.");
}

}  // namespace qy
