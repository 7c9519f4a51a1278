// The checks of the configuration before a start, a save or an output: each
// failing check adds an entry to the error list, and one message then names
// every entry.

#include "contest/records/contest_rec.h"
#include "contest/records/multi_typ.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/dates/vqdates.h"
#include "foundation/messages/vqmessage.h"
#include "refdata/locator/locator.h"

// Gathers what is missing in the form in the list Fehler, which the checks and the message share.
// CheckEingabe empties the list and so must run before CheckEingabeZusatz, which adds to it.
// ZeigeFehler comes after them, marks the controls and tells whether an entry blocks. Both checks
// return true whatever they find, so the result lies in the list and not in their return value.
// ungueltigerWert works apart from the list: it judges values that are filled in and returns a
// single entry.
void TEingContStdCtrl::FehlerMerken(const QString& control, const QString& caption, bool blocking) {
  Fehler.push_back({control, caption, blocking});
}

// vonDruck adds the checks of name and postal address, vonStart those of locator and region. The
// checks without either flag apply on every call.
bool TEingContStdCtrl::CheckEingabe(const TEingContStdCtrlRec& R,
                                    const TEingContStdCtrlZusatzRec& RZ, bool vonDruck,
                                    bool vonStart, bool BeimEnde) {
  namespace mt = qy::multiTyp;
  Fehler.clear();
  const TContestRec& rec = rules();
  const int t = typ();
  const auto isLocator = [](std::int32_t kind) {
    return kind == mt::locator4 || kind == mt::locator6;
  };
  const bool switzerland = t == 122 || t == 16;
  // The one field edok_s serves as DOK, Kanton or LDK depending on the contest. The three checks
  // below share the control and differ in caption and conditions.
  const bool regionNeeded = vonStart && R.edok_s.isEmpty();

  if (R.eName_s.isEmpty()) FehlerMerken(QStringLiteral("eName"), QStringLiteral("Contest-Name"), true);
  if (vonDruck && R.eplz_s.isEmpty()) FehlerMerken(QStringLiteral("ePLZ"), QStringLiteral("PLZ"), true);
  if (vonDruck && t == 23 && R.ecname_s.isEmpty())
    FehlerMerken(QStringLiteral("ecname"), QStringLiteral("Name"), true);
  if (vonDruck && R.eort_s.isEmpty()) FehlerMerken(QStringLiteral("eOrt"), QStringLiteral("Ort"), true);
  // The mail address is needed as soon as Drucken holds one of the three values.
  if (vonDruck && R.eemail_s.isEmpty() &&
      (rec.Drucken.contains(2) || rec.Drucken.contains(9) || rec.Drucken.contains(11)))
    FehlerMerken(QStringLiteral("eEMail"), QStringLiteral("EMail-Adresse"), true);
  // A missing own locator matters only where one of these two rule fields is of a locator kind.
  if (vonStart && R.eLoc_s.isEmpty() && (isLocator(rec.ZweitRSTs) || isLocator(rec.DrittRSTs)))
    FehlerMerken(QStringLiteral("eLoc"), QStringLiteral("Standort-Locator"), true);
  // A missing DOK is named in the message but does not block. Contests with an area or LDK
  // multiplier and the two Swiss types are left out here; LDK and Kanton have their own checks
  // below.
  if (regionNeeded && !BeimEnde && rec.MultiSet.contains(mt::dok) &&
      !rec.MultiSet.contains(mt::area) && !rec.MultiSet.contains(mt::ldk) && !switzerland)
    FehlerMerken(QStringLiteral("eDOK"), QStringLiteral("DOK"), false);
  if (regionNeeded && !BeimEnde && switzerland && RZ.rZusatz21_c)
    FehlerMerken(QStringLiteral("eDOK"), QStringLiteral("Kanton"), true);
  // Unlike the two region checks above, this one also applies when BeimEnde is set.
  if (regionNeeded && (t == 65 || rec.MultiSet.contains(mt::ldk)))
    FehlerMerken(QStringLiteral("eDOK"), QStringLiteral("LDK"), true);
  // Either of the two fields is enough; if both are empty, the call field is the one marked.
  if (R.eCall_s.isEmpty() && R.eSWL_s.isEmpty())
    FehlerMerken(QStringLiteral("eCall_"), QStringLiteral("Rufzeichen"), true);
  if (vonDruck && R.ecname_s.isEmpty())
    FehlerMerken(QStringLiteral("ecname"), QStringLiteral("Name"), true);
  if (vonDruck && R.estrasse_s.isEmpty())
    FehlerMerken(QStringLiteral("eStrasse"), QStringLiteral("Straße"), true);
  if (R.edatumvon_s.isEmpty())
    FehlerMerken(QStringLiteral("edatumvon"), QStringLiteral("Contest-Datum (von)"), true);
  if (R.edatumbis_s.isEmpty())
    FehlerMerken(QStringLiteral("eDatumBis"), QStringLiteral("Contest-Datum (bis)"), true);
  if (!R.rZeitOrt_c && !R.rZeitUTC_c)
    FehlerMerken(QStringLiteral("grouputc"), QStringLiteral("PC-Zeitzone"), true);
  // -1 means that nothing is chosen. Saving stores the index plus 1, so a choice left open would
  // be stored as 0.
  if (R.eTeilnahmeart_i == -1 && R.eTeilnahmeart_e && t != 48)
    FehlerMerken(QStringLiteral("ScrollBoxTeilnahmeart"), QStringLiteral("Teilnahmeart"), true);
  if (t == 48 && R.eband_s.isEmpty()) FehlerMerken(QStringLiteral("eband"), QStringLiteral("Band"), true);
  return true;
}

namespace {

// The check of the number field or the station text of a contest type.
struct ExtraCheck {
  int typ;
  bool stationText;  // the station text, else the number field
  const char16_t* caption;
  // False still puts the caption into the message, but does not make ZeigeFehler return true.
  bool blocking;
};

// A contest type without a row here gets no extra check. A new row must name a type as typ()
// returns it.
constexpr ExtraCheck extraChecks[] = {
    {10, false, u"Jahr, seit dem Sie erstmalig eine halbautomatische Taste gemeistert haben", true},
    {11, false, u"Lebensalter", false},
    {46, false, u"Lebensalter", false},
    {113, false, u"Lebensalter", false},
    {80, false, u"DARC-Alter", true},
    {52, false, u"RTC-Mitgliedschaft", false},
    {54, false, u"HSC-Mitgliedschaft", false},
    {55, false, u"DIG-Mitgliedschaft", false},
    {102, false, u"AGCW-Mitgliedschaft", false},
    {119, false, u"AGCW-Mitgliedschaft", false},
    {105, false, u"Naval-Mitgliedschaft", false},
    {109, false, u"Teilnehmernummer", false},
    {98, true, u"Angaben zur Station", true},
    {106, true, u"Angaben zur Station", true},
    {118, true, u"Angaben zur Station", true},
    {69, true, u"Angaben zur Schule und Alter", true},
    {20, true, u"RST-Vorgabetext", false},
};

}  // namespace

bool TEingContStdCtrl::CheckEingabeZusatz(const TEingContStdCtrlRec& R,
                                          const TEingContStdCtrlZusatzRec& RZ) {
  const int t = typ();
  for (const ExtraCheck& check : extraChecks) {
    // The loop does not end at a match, so a type may have several rows, each adding its own
    // entry.
    if (check.typ != t) continue;
    bool missing = (check.stationText ? RZ.memogroupzusatz3_s : RZ.ejahre_s).isEmpty();
    // An age of 99 is the preset, not an answer.
    if (t == 11 && RZ.ejahre_s == u"99") missing = true;
    // Members of the fifth category need no club code.
    if (t == 105 && R.eTeilnahmeart_i + 1 == 5) missing = false;
    // Both exceptions must be settled by now. For type 105, index 4 is category 5 and an empty
    // field passes; index 3 is category 4 and adds an entry that does not block.
    if (missing)
      FehlerMerken(check.stationText ? QStringLiteral("memogroupzusatz3") : QStringLiteral("eJahre"),
                   QString::fromUtf16(check.caption), check.blocking);
  }
  return true;
}

bool TEingContStdCtrl::ZeigeFehler() {
  QStringList captions;
  bool blocks = false;
  for (const TFehlerRec& f : Fehler) {
    captions.append(f.s);
    // Without a form nothing is marked, but the message and the result stay the same.
    if (Form) Form->markControl(f.c, qy::missingInputColour);
    blocks = blocks || f.abbruch;
  }
  // The message also appears when no entry blocks; the method then returns false. Callers must go
  // by the result and not by whether a message was shown.
  if (!Fehler.empty())
    oMessages->vqAchtung(oMessages->caEingabe, QStringLiteral("Eingabe in folgende Felder notwendig:") +
                                                   QStringLiteral("\r\n") +
                                                   captions.join(QStringLiteral(", ")));
  return blocks;
}

// Returns the first invalid value found, the dates before the locator, or a default entry if there
// is none. Empty fields pass, as missing input is the concern of CheckEingabe.
TFehlerRec TEingContStdCtrl::ungueltigerWert(const TEingContStdCtrlRec& R) const {
  if (!R.edatumvon_s.isEmpty() && !R.edatumbis_s.isEmpty()) {
    const std::int32_t von = oDates->DateStringToDate(R.edatumvon_s, DefaultDatePicture);
    const std::int32_t bis = oDates->DateStringToDate(R.edatumbis_s, DefaultDatePicture);
    const std::int32_t zeitVon = oDates->TimeStringToTime(R.ezeitvon_s, QStringLiteral("hh:mm"));
    const std::int32_t zeitBis = oDates->TimeStringToTime(R.ezeitbis_s, QStringLiteral("hh:mm"));
    // The times count only if both can be read; otherwise two equal dates pass without a look at
    // the time.
    const bool timesRead = zeitVon != BadTime && zeitBis != BadTime;
    // On one day, 14:00 to 13:00 is refused, while 14:00 to 14:00 passes. If the end date is
    // later, the times do not matter. An unreadable date is not reported here.
    if (von != BadDate && bis != BadDate && (von > bis || (von == bis && timesRead && zeitVon > zeitBis)))
      return {QStringLiteral("eDatumBis"),
              QStringLiteral("Das Ende des Contests (") + R.edatumbis_s + u' ' + R.ezeitbis_s +
                  QStringLiteral(") liegt vor seinem Beginn (") + R.edatumvon_s + u' ' + R.ezeitvon_s + u')',
              true};
  }
  // The check sees the locator trimmed and in capitals, so " jo62qm" is tested as "JO62QM"; the
  // message shows it as typed.
  const QString loc = R.eLoc_s.trimmed().toUpper();
  if (!loc.isEmpty() && !oLocator->CheckLocPrim(loc))
    return {QStringLiteral("eLoc"),
            QStringLiteral("Der Standort-Locator \"") + R.eLoc_s + QStringLiteral("\" ist kein gültiger Locator."),
            true};
  return {};
}
