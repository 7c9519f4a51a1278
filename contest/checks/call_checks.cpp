#include "contest/checks/call_checks.h"

#include "foundation/strings/ascii_chars.h"

namespace qy {
namespace {

// The second letter of a German prefix: A to H or J to R ("DI" is not one).
bool isGermanSecondLetter(QChar c) { return (c >= u'A' && c <= u'H') || (c >= u'J' && c <= u'R'); }

bool hasGermanPrefix(const QString& call) {
  return call.size() >= 2 && call[0] == u'D' && isGermanSecondLetter(call[1]);
}

}  // namespace

std::uint8_t callForm(const QString& baseCall) {
  if (baseCall.size() < 3) return 1;
  if (baseCall.contains(QStringLiteral("STAYHOME"))) return 0;
  if (isDigit(baseCall[0]) && isDigit(baseCall[1])) return 2;
  if (isUpperLetter(baseCall[0]) && isUpperLetter(baseCall[1]) && isUpperLetter(baseCall[2])) return 2;
  return 0;
}

bool isGermanCall(const QString& call, QChar contesttyp) {
  switch (contesttyp.unicode()) {
    case 75:   // 'K'
    case 66:   // 'B'
    case 122:  // 'z'
    case 16:
      return true;
    default:
      return hasGermanPrefix(call);
  }
}

bool isGermanParticipant(const TContestKopf& kopf) {
  const QString call = shortText(kopf.Call).trimmed();
  if (call.isEmpty()) return false;
  if (hasGermanPrefix(call)) return true;
  const QString dok = shortText(kopf.DOK);
  return dok.size() == 3 && isUpperLetter(dok[0]) && isDigit(dok[1]) && isDigit(dok[2]);
}

}  // namespace qy
