// Mode texts of the free-text search.

#include <QLatin1StringView>

#include "foundation/strings/vqstrings.h"
#include "refdata/modes/modi.h"

using namespace Qt::StringLiterals;

std::uint8_t ToModi::strTest(bool mitBC, const QString& s, QString& sresult) const {
  sresult.clear();
  const QString t = oStrings->AnsiUpperCase(QString(s).remove(u' ').replace(u'-', u'.'));
  if (mitBC) {
    for (int slot = 0; slot < AnzModiZus(); ++slot) {
      const QChar code(char16_t(u'a' + slot));
      if (GetModeCode2string(code, QString()) == t) {
        sresult = code;
        return 4;
      }
    }
    auto isOneOf = [&](std::initializer_list<QLatin1StringView> words) {
      return std::find(words.begin(), words.end(), t) != words.end();
    };
    bool groupWord = true;
    if (isOneOf({"DIGITAL"_L1, "DIGITALE"_L1, "DIGITALN"_L1, "DIGI"_L1}))
      sresult = alleModiDigital();
    else if (isOneOf({"CW"_L1, "ALLECW"_L1, "TELEGRAFIE"_L1, "TELEGRAPHIE"_L1, "MORSETELEGRAFIE"_L1,
                      "MORSETELEGRAPHIE"_L1, "MORSE"_L1, "MORSEN"_L1}))
      sresult = groupCodes(eModeGruppeCW);
    else if (isOneOf({"FM"_L1, "ALLEFM"_L1}))
      sresult = groupCodes(eModeGruppeFM);
    else if (isOneOf({"PHONE"_L1, "PH"_L1, "ALLEPHONE"_L1, "ALLEPH"_L1}))
      sresult = groupCodes(eModeGruppePhone);
    else
      groupWord = false;
    if (groupWord) return 4;
  }
  if (GetModeCode(t) == u' ') return 0;
  sresult = t;
  return 2;
}
