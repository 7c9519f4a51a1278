#pragma once
// What each duplicate rule of a contest (enumCallBegrenzung) does: which of
// the log object's six checks serves it, what the check answers when it
// finds an earlier contact, whether the attention dialog is shown, and its
// texts. The checks themselves (TContLogAlle) search the log; everything
// here is decided from the rule alone.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/call_begrenzung.h"

namespace qy::duplicates {

// The check operation of TContLogAlle that serves a rule.
enum class Check : std::uint8_t {
  None,       // no check: every contact is new
  BandMode,   // _prim_Check_CallBandMode_nvorhanden
  Band,       // _prim_Check_CallBand_nvorhanden
  Day,        // _prim_Check_CallTag_nvorhanden
  ModeGroup,  // _prim_Check_CallModeCWSSBDigi_nvorhanden
  BandDay,    // _prim_Check_CallSpecial_VFDBTage_nvorhanden
  Anywhere,   // _prim_Check_CallDoppelt_nvorhanden
};

// Results of the checks with a byte result.
inline constexpr std::uint8_t kNotFound = 0;
inline constexpr std::uint8_t kRefuse = 1;
inline constexpr std::uint8_t kMarkQuietly = 2;
inline constexpr std::uint8_t kMark = 3;

enum class Dialog : std::uint8_t {
  None,
  Always,        // unless the messages of the checks are suppressed
  UnlessMarked,  // also not when the contact already carries the duplicate mark
};

struct Rule {
  Check check = Check::None;
  // What the check answers for an earlier contact: kRefuse, kMarkQuietly or
  // kMark (the Boolean checks answer false, which refuses).
  std::uint8_t result = kNotFound;
  Dialog dialog = Dialog::None;
  QString german;   // the dialog's text before ": " and the base call
  QString english;  // the dialog's text in English
};

// The rule of a kind; kinds outside the enumeration have no check.
Rule ruleOf(enumCallBegrenzung kind);

// Whether the attention dialog is shown for an earlier contact.
bool dialogWanted(const Rule& rule, bool meldungenUnterdrueckt, bool schonMarkiert);

// The dialog text: in German the rule's text, ": " and the base call of the
// typed call; in English the rule's text alone; then CR LF, the earlier
// contact's call, a blank and its short description.
QString dialogText(const Rule& rule, const QString& basisCall, const QString& frueherCall,
                   const QString& meldungkurz);

// Short description of a contact: "dd.mm.yyyy hh:mm <band name> <mode>";
// with nurDatumZeit only "dd.mm.yyyy hh:mm".
QString meldungKurz(std::int32_t datum, std::int32_t zeit, QChar band, const QString& mode,
                    bool nurDatumZeit = false);

// Mode groups: CW ("CW"), phone ("SSB", "USB", "LSB", "FM", "AM") and
// digital (every other mode text).
enum class ModeGroup : std::uint8_t { Cw, Phone, Digital };
ModeGroup modeGroupOf(const QString& mode);

}  // namespace qy::duplicates
