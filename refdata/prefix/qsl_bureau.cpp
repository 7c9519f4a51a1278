// The QSL bureau of a contact.

#include <algorithm>

#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

// Works in steps that overwrite one another: the record of the base call, a main-table record of
// the call itself, the route call, then the fixed Russian and American cases. D starts as adxcc,
// so the caller's entity remains when no step finds more. QSLBureau() and DXCC() read the record
// of the last lookup, so they must directly follow the lookup that succeeded.
QString TdbPrefix::GetQSLBureau(const QString& acall, const QString& aqslvia, const QString& adxcc,
                                bool FuerSortierung, TdbPrefix* dbPrefixEig,
                                TdbPrefix* dbPrefixSpec) {
  // No choice dialog while the bureau is worked out; the operator's switch
  // comes back afterwards.
  const qy::ChoiceSwitch noDialog(false);
  QString D = adxcc;
  QString B;
  QString V = aqslvia;
  const auto bureauGiven = [](const QString& b) { return !b.isEmpty() && b != u"<"; };

  const QString base = oPrefix->CallAusCall(acall, false, nullptr);
  if (FindePrefixHeute(base, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0) {
    B = QSLBureau();
    if (oPrefix->CallhatPrefix(acall)) D = DXCC();
  }
  // A main-table record of the call itself.
  if (FindePrefixMenue(base, QString())) {
    if (bureauGiven(QSLBureau())) B = QSLBureau();
  } else if (FindePrefixMenue(oStrings->strErsetze(acall, QStringLiteral("1"), QStringLiteral("?")),
                              QString())) {
    if (!QSLBureau().isEmpty()) B = QSLBureau();
  }
  // The route call decides alone when it is known.
  if (!V.isEmpty() && FindePrefixHeute(V, false, nullptr, nullptr, nullptr, 1) == 0) {
    D = DXCC();
    B = QSLBureau();
  }
  // A bureau outranks the entity; an empty one or "<" leaves D as it is.
  if (bureauGiven(B)) D = B;

  static const QStringList russian{QStringLiteral("RA-EU"), QStringLiteral("RA2"),
                                   QStringLiteral("RA-AS"), QStringLiteral("R1FJ"),
                                   QStringLiteral("R1MV")};
  if (russian.contains(D)) D = QStringLiteral("UA");

  if (D == u"K" || D == u"USA") {
    // The bureau of the call area.
    const QString R = oPrefix->CallAusCall(V.isEmpty() ? acall : V, false, nullptr);
    // A call without a digit keeps D unchanged.
    const auto digit = std::ranges::find_if(R, [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (digit != R.end()) {
      const qsizetype p = digit - R.begin() + 1;
      D = oStrings->PadCut(QString(u'W') + *digit, 8, true);
      // p is the digit's 1-based position: "W4ABC" gives 2 and stays W4, "AB4XY" gives 3 and
      // becomes WA4, while "KN4AB" also gives 3 but stays W4.
      if (p == 3 && *digit == u'4' && !R.contains(u"KN4"))
        D = oStrings->PadCut(QStringLiteral("WA4"), 8, true);
    }
  }
  if (oStrings->trim(V).isEmpty())
    V = oStrings->PadCut(oPrefix->CallAusCall(acall, false, nullptr), 8, true);
  // The sort text orders by bureau first, then by route call or, without one, by the contact's own
  // base call.
  return FuerSortierung ? oStrings->PadCut(D, 6, true) + V : D;
}
