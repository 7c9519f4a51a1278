/*
 * Turns a rule kind into a Rule value and words the message about an earlier contact, without
 * searching the log itself. A check asks ruleOf first and gives up when the rule names another
 * check. After a hit it builds the description with meldungKurz, asks dialogWanted and, on a yes,
 * hands that description to dialogText. modeGroupOf stands apart: the mode-group check uses it to
 * compare the typed mode with stored ones.
 */
#include "contest/log/duplicate_rules.h"

#include "foundation/dates/vqdates.h"
#include "foundation/trace/language.h"
#include "refdata/bands/baender.h"

namespace qy::duplicates {

namespace {

struct Texts {
  const char* german;
  const char* english;
};

constexpr Texts bandModeText{"Call bereits auf Band/Mode vorhanden", "Call already exists on band/mode"};
constexpr Texts bandText{"Call bereits auf Band vorhanden", "Call already exists on band"};
constexpr Texts modeGroupText{"Call bereits in Betriebsart vorhanden", "Call already exists on mode"};
constexpr Texts bandDayText{"Call bereits in Band und Tag vorhanden",
                            "Call already exists on band and day"};
constexpr Texts anywhereText{"Call bereits vorhanden", "Call already exists"};
constexpr Texts dayText{"Call bereits an diesem Tag vorhanden", "Call already exists on day"};
constexpr Texts dayModeText{"Call bereits an diesem Tag in gleicher Betriebsart vorhanden",
                            "Call already exists on day"};
constexpr Texts dayModeBandText{"Call bereits an diesem Tag in gleicher Betriebsart/Band vorhanden",
                                "Call already exists on day"};

Rule rule(Check check, std::uint8_t result, Dialog dialog, const Texts& texts) {
  return Rule{check, result, dialog, QString::fromUtf8(texts.german),
              QString::fromUtf8(texts.english)};
}

}  // namespace

// A kind maps to one check at most, so at most one of the six can answer for a contest.
// CallBandNurMeldung, for example, gives Check::Band with kMark: the contact stays, is marked, and
// the dialog appears unless it carried the mark before.
Rule ruleOf(enumCallBegrenzung kind) {
  switch (kind) {
    case CallBandMode: return rule(Check::BandMode, kRefuse, Dialog::Always, bandModeText);
    case CallBand: return rule(Check::Band, kRefuse, Dialog::Always, bandText);
    case CallModeCWSSBDigi: return rule(Check::ModeGroup, kRefuse, Dialog::Always, modeGroupText);
    case CallSpecial: return rule(Check::BandDay, kRefuse, Dialog::Always, bandDayText);
    case CallNichtDoppelt: return rule(Check::Anywhere, kRefuse, Dialog::Always, anywhereText);
    // No check serves the band-and-day rule: its contest takes every
    // contact as new, while it is typed and in every recount alike.
    case CallBandTag: break;
    case CallBandModeHinweis: return rule(Check::BandMode, kMarkQuietly, Dialog::None, bandModeText);
    case CallBandModeNurMeldung:
      return rule(Check::BandMode, kMark, Dialog::UnlessMarked, bandModeText);
    case CallBandNurMeldung: return rule(Check::Band, kMark, Dialog::UnlessMarked, bandText);
    case CallNichtDoppeltNurMeldung:
      return rule(Check::Anywhere, kMark, Dialog::UnlessMarked, anywhereText);
    case CallTag: return rule(Check::Day, kRefuse, Dialog::Always, dayText);
    case CallTagHinweis: return rule(Check::Day, kMarkQuietly, Dialog::None, dayText);
    case CallTagNurMeldung: return rule(Check::Day, kMark, Dialog::UnlessMarked, dayText);
    case CallModeTagNurMeldung: return rule(Check::Day, kMark, Dialog::UnlessMarked, dayModeText);
    // Marks like CallBandNurMeldung but opens no dialog; for this kind the band check also
    // shortens the description to date and time while the contact is unmarked.
    case CallBandKeineMeldung: return rule(Check::Band, kMark, Dialog::None, bandText);
    case CallBandModeTagNurMeldung:
      return rule(Check::Day, kMark, Dialog::UnlessMarked, dayModeBandText);
    case CallBegrenzungKeine: break;
  }
  // Reached by the kinds that break and by values outside the enumeration. Check::None matches
  // none of the checks, so each of them reports the contact as new.
  return Rule{};
}

bool dialogWanted(const Rule& rule, bool meldungenUnterdrueckt, bool schonMarkiert) {
  switch (rule.dialog) {
    case Dialog::None: return false;
    case Dialog::Always: return !meldungenUnterdrueckt;
    // Only this case looks at the mark, which spares the operator a repeated dialog for a contact
    // already marked.
    case Dialog::UnlessMarked: return !meldungenUnterdrueckt && !schonMarkiert;
  }
  return false;
}

QString dialogText(const Rule& rule, const QString& basisCall, const QString& frueherCall,
                   const QString& meldungkurz) {
  return TextDeutschEnglisch(rule.german + QStringLiteral(": ") + basisCall, rule.english) +
         QStringLiteral("\r\n") + frueherCall + u' ' + meldungkurz;
}

QString meldungKurz(std::int32_t datum, std::int32_t zeit, QChar band, const QString& mode,
                    bool nurDatumZeit) {
  const QString datumZeit = oDates->DateToDateString(datum, DefaultDatePicture) + u' ' +
                            oDates->TimeToTimeString(zeit, QStringLiteral("hh:mm"));
  // Leaves before the band lookup, so band and mode have no influence on the short form.
  if (nurDatumZeit) return datumZeit;
  return datumZeit + u' ' + oBaender->Code2BandName(band, false) + u' ' + mode;
}

// Surrounding blanks don't count, but case does: " USB " is Phone, while "usb", an empty text and
// unlisted modes such as "RTTY" are Digital.
ModeGroup modeGroupOf(const QString& mode) {
  const QString m = mode.trimmed();
  if (m == u"CW") return ModeGroup::Cw;
  if (m == u"SSB" || m == u"USB" || m == u"LSB" || m == u"FM" || m == u"AM") return ModeGroup::Phone;
  return ModeGroup::Digital;
}

}  // namespace qy::duplicates
