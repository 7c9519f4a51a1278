// Exchange text split and join: report (3 characters), part 2, then
// optionally "/" part 3 and "/" part 4. Nothing is trimmed, so a split text
// joins back to itself when its report has 3 characters.

#include "contest/log/cont_log_alle.h"
#include "foundation/strings/vqstrings.h"

void TContLogAlle::ZerlegeRST(const QString& s, QString& s1, QString& s2, QString& s3,
                              QString& s4) {
  s1 = s.left(3);
  s2 = s.mid(3);
  s3.clear();
  s4.clear();
  const auto splitAtSlash = [](QString& before, QString& after) {
    const qsizetype at = before.indexOf(u'/');
    if (at < 0) return;
    after = before.mid(at + 1);
    before.truncate(at);
  };
  splitAtSlash(s2, s3);
  splitAtSlash(s3, s4);
}

QString TContLogAlle::ErstelleRST(const QString& s1, const QString& s2, const QString& s3,
                                  const QString& s4) {
  QString result = oStrings->PadCut(s1, 3, true) + s2;
  if (!s3.isEmpty() || !s4.isEmpty()) result += u'/' + s3;
  if (!s4.isEmpty()) result += u'/' + s4;
  return result;
}
