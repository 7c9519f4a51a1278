// The exchange texts of the fixed QSO record, joined from and split into
// the record's short fields by character position.

#include "contest/records/cont_log.h"
#include "contest/rules/contest_fkt.h"
#include "foundation/records/record_types.h"

namespace {

// The four fields both exchanges share, positions 1-9, 10-11, 12-13 and
// 14-20.
template <class A, class B, class C, class D>
QString verbinde(const A& a, const B& b, const C& c, const D& d) {
  QString s = qy::shortText(a);
  s = (s + qy::shortText(b)).left(11);
  s = (s + qy::shortText(c)).left(13);
  return (s + qy::shortText(d)).left(20);
}

template <class A, class B, class C, class D>
void verteile(const QString& t, A& a, B& b, C& c, D& d) {
  qy::setShortText(a, t.mid(0, 9));
  qy::setShortText(b, t.mid(9, 2));
  qy::setShortText(c, t.mid(11, 2));
  qy::setShortText(d, t.mid(13, 7));
}

}  // namespace

QString TContestFkt::GetRSTs(const TContLog& aQSO) const {
  return verbinde(aQSO._wrsts, aQSO.wrstsZus, aQSO.wrstsZus2, aQSO.RSTs);
}

QString TContestFkt::GetRSTr(const TContLog& aQSO) const {
  return (verbinde(aQSO._wrstr, aQSO.wrstrZus, aQSO.wrstrZus2, aQSO.RSTr) + qy::shortText(aQSO.wrstrZus3)).left(24);
}

void TContestFkt::SetRSTs(const QString& s, TContLog& aQSO) const {
  verteile(s.left(255), aQSO._wrsts, aQSO.wrstsZus, aQSO.wrstsZus2, aQSO.RSTs);
}

void TContestFkt::SetRSTr(const QString& s, TContLog& aQSO) const {
  const QString t = s.left(255);
  verteile(t, aQSO._wrstr, aQSO.wrstrZus, aQSO.wrstrZus2, aQSO.RSTr);
  qy::setShortText(aQSO.wrstrZus3, t.mid(20, 4));
}
