// Mode texts of the free-text search.

#include "foundation/strings/one_of.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/modes/modi.h"

// Returns 4 with mode codes in sresult, 2 with the word itself, or 0 with sresult empty; codes are
// given only with mitBC.
std::uint8_t ToModi::strTest(bool mitBC, const QString& s, QString& sresult) const {
  sresult.clear();
  const QString t = oStrings->AnsiUpperCase(QString(s).remove(u' ').replace(u'-', u'.'));
  if (mitBC) {
    for (int slot = 0; slot < AnzModiZus(); ++slot) {
      const QChar code(char16_t(u'a' + slot));
      // Mode names come before the group words, so CW gives just the code 'a', while ALLECW gives
      // the codes of all modes in the CW group.
      if (GetModeCode2string(code, QString()) == t) {
        sresult = code;
        return 4;
      }
    }
    bool groupWord = true;
    if (qy::isOneOf(t, {u"DIGITAL", u"DIGITALE", u"DIGITALN", u"DIGI"}))
      sresult = alleModiDigital();
    else if (qy::isOneOf(t, {u"CW", u"ALLECW", u"TELEGRAFIE", u"TELEGRAPHIE", u"MORSETELEGRAFIE",
                             u"MORSETELEGRAPHIE", u"MORSE", u"MORSEN"}))
      sresult = groupCodes(eModeGruppeCW);
    else if (qy::isOneOf(t, {u"FM", u"ALLEFM"}))
      sresult = groupCodes(eModeGruppeFM);
    else if (qy::isOneOf(t, {u"PHONE", u"PH", u"ALLEPHONE", u"ALLEPH"}))
      sresult = groupCodes(eModeGruppePhone);
    else
      groupWord = false;
    if (groupWord) return 4;
  }
  // GetModeCode answers with a blank when it knows no mode for the text.
  if (GetModeCode(t) == u' ') return 0;
  sresult = t;
  return 2;
}
