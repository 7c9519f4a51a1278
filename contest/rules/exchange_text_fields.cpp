// The exchange texts of the fixed QSO record, joined from and split into
// the record's short fields by character position.

#include "contest/records/cont_log.h"
#include "contest/rules/contest_fkt.h"
#include "foundation/records/record_types.h"

namespace {

// The first n characters of a + the field, as the joined text keeps them.
QString anhaengen(const QString& a, const QString& feld, int n) { return (a + feld).left(n); }

}  // namespace

QString TContestFkt::GetRSTs(const TContLog& aQSO) const {
  QString s = qy::shortText(aQSO._wrsts);
  s = anhaengen(s, qy::shortText(aQSO.wrstsZus), 11);
  s = anhaengen(s, qy::shortText(aQSO.wrstsZus2), 13);
  return anhaengen(s, qy::shortText(aQSO.RSTs), 20);
}

QString TContestFkt::GetRSTr(const TContLog& aQSO) const {
  QString s = qy::shortText(aQSO._wrstr);
  s = anhaengen(s, qy::shortText(aQSO.wrstrZus), 11);
  s = anhaengen(s, qy::shortText(aQSO.wrstrZus2), 13);
  s = anhaengen(s, qy::shortText(aQSO.RSTr), 20);
  return anhaengen(s, qy::shortText(aQSO.wrstrZus3), 24);
}

void TContestFkt::SetRSTs(const QString& s, TContLog& aQSO) const {
  const QString t = s.left(255);
  qy::setShortText(aQSO._wrsts, t.mid(0, 9));
  qy::setShortText(aQSO.wrstsZus, t.mid(9, 2));
  qy::setShortText(aQSO.wrstsZus2, t.mid(11, 2));
  qy::setShortText(aQSO.RSTs, t.mid(13, 7));
}

void TContestFkt::SetRSTr(const QString& s, TContLog& aQSO) const {
  const QString t = s.left(255);
  qy::setShortText(aQSO._wrstr, t.mid(0, 9));
  qy::setShortText(aQSO.wrstrZus, t.mid(9, 2));
  qy::setShortText(aQSO.wrstrZus2, t.mid(11, 2));
  qy::setShortText(aQSO.RSTr, t.mid(13, 7));
  qy::setShortText(aQSO.wrstrZus3, t.mid(20, 4));
}
