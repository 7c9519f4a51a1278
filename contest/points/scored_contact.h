#pragma once
// What the point rules read of one contact, of the log around it and of the
// own station. The point function fills it from the log's tables; the rules
// themselves read nothing else, so they can be tried on a contact built by
// hand.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_rec.h"

namespace qy {

// The contact to score, field by field as the QSO table's accessors give it.
struct ScoredContact {
  bool clistdoppelt = false;
  QString clCALL;
  QString clDOK;
  QString clDXCC;
  QString clCont;  // "EU", "AF", "AS", "NA", "SA" or "OC"
  bool clWAE = false;
  QString clMode;
  QChar clBandcode;
  std::int32_t clkm = 0;
  QString clLOC;
  QString clRSTr;  // report in characters 1 to 3, then parts separated by "/"
  QString clName;
  QString clQTH;
  std::int32_t clDatum = 0;  // day number
  std::int32_t clNummer = 0;
};

// The questions some rules ask beyond the contact and the header. Each is
// asked only when a rule needs its answer, since some search the log or the
// prefix tables.
class PointQueries {
 public:
  virtual ~PointQueries() = default;
  // The DXCC prefix is a member state of the European Union (with max, also
  // one of its outlying territories).
  virtual bool IstEuropaeischeUnion(const QString& dxcc, bool max) = 0;
  // Another contact of the log has the DOK of the contact being scored.
  virtual bool DOKSchonGearbeitet() = 0;
  // The DXCC prefix of the call for today; empty when the call is not found.
  virtual QString dxccToday(const QString& call) = 0;
  // The log's own station counts as a German participant.
  virtual bool DLTeilnehmer() = 0;
};

struct PointInput {
  const TContestRec& contestrec;
  const TContestKopf& kopf;  // the log header
  const ScoredContact& qso;
  QString eigLoc;  // the own station's locator
  PointQueries& queries;
};

}  // namespace qy
