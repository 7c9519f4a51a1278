// The field texts of the previous generation's record (TLogBuchY2000) by
// field index: its own fields shaped by the older format rules, dates and
// times by pictures, frequencies by number pictures, and the fields looked
// up in the callbook and the call notes under the base call.

#include <cmath>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "logbook/fields/field_formats.h"
#include "logbook/fields/qso_text.h"
#include "logbook/store/db_qso.h"
#include "refdata/bands/baender.h"
#include "refdata/callbook/call_lookup.h"
#include "settings/setups.h"

namespace {

// A zero character marks an empty field and gives an empty text, not a text holding that
// character.
QString oneChar(char c) {
  return c == '\0' ? QString() : QString(oStrings->vqAnsichar2Char(c));
}

// A frequency in MHz by the number of decimals of the settings.
QString frequencyText(double f, const QString& F) {
  const int n = oSetups ? oSetups->getWeitere()->AnzNachkomma : 0;
  // Without a frequency the answer is blanks as wide as the default picture, whatever F asks for:
  // with 3 decimals 9 blanks, the width of "#####,###".
  if (f <= 0) return QString(6 + n, u' ');
  const QString P = QStringLiteral("#####,") + QString(std::min(n, 9), u'#');
  // A picture without a decimal sign gets a whole number. In the usual rounding mode halves go to
  // the even neighbour, so 14.5 becomes 14 and 3.5 becomes 4.
  const auto laid = [f](const QString& picture) {
    return picture.contains(u',') || picture.contains(u'.')
               ? oStrings->__Form(picture, f)
               : oStrings->__LongIntForm(picture, std::int32_t(std::nearbyint(f)));
  };
  // Only the default picture keeps its padding, so columns line up; a picture given by the caller
  // is trimmed below.
  if (F.isEmpty()) return laid(P);
  if (F == u"BAND") return oBaender->Freq2BandName(f, eBandnameNormal);
  QString picture = F;
  // "999,99" becomes "###,##", the form the number routines are given here.
  picture.replace(u'9', u'#');
  return oStrings->trim(laid(picture));
}

// The callbook field (33 to 43) or note (45, 49) of the base call.
QString callbookText(const QString& call, int index) {
  // The lookup goes by the base call, so the variants of a call that share one also share its
  // entry.
  const QString base = qy::logbook::baseCall(call);
  // Both indices read the same note: 45 gives its text, 49 only the mark "C" when there is one. A
  // call that is not found counts as having an empty note.
  if (index == 45 || index == 49) {
    TdbCall notes(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    const QString note = notes.FindeCall(base) ? notes.Notiz() : QString();
    if (index == 49) return note.isEmpty() ? QString() : QStringLiteral("C");
    // The way through cp1252 and back limits the text to what that code page can carry.
    return qy::cp1252::decode(qy::cp1252::encode(note));
  }
  // The lookup object lives for this one call, so reading several callbook fields of a contact
  // repeats the search for each.
  TdbCall book(eCallCB, eTreiberSQLite, eDBFlushNein);
  if (!book.FindeCall(base)) return {};
  switch (index) {
    case 33: return book.AGCW();
    case 34: return book.DIG();
    case 35: return book.ExCall();
    case 36: return book.MF();
    case 37: return book.CallBem();
    case 38: return book.M1();
    case 39: return book.M2();
    case 40: return book.M3();
    case 41: return book.M4();
    case 42: return book.M5();
    case 43: return book.M6();
    default: return {};
  }
}

}  // namespace

QString TdbQSO::getQSOY2000(int index, const QString& FormatString, bool& istdatum,
                            int& IstDatumWert) {
  // Reset on every call; only index 2 sets it. IstDatumWert is written there too and otherwise
  // keeps the caller's value, so it may be read only when istdatum is true.
  istdatum = false;
  const TLogBuchY2000 r = getRecY2000();
  // The cut to 40 characters applies to date and time pictures; texts and frequencies get the full
  // FormatString.
  const QString picture = FormatString.left(40);
  // With the locator "JO62QM", the format "-5" gives "QM" and "x-4" gives "JO62".
  const auto shaped = [&](const QString& x) {
    return qy::logbook::formatOlderField(x, FormatString);
  };
  const auto text = [&](const auto& field) { return shaped(qy::shortText(field)); };
  const auto timeText = [&](std::int32_t t) {
    return oDates->TimeToTimeString(t, picture.isEmpty() ? QStringLiteral("hh:mm") : picture);
  };
  switch (index) {
    case 1: return text(r.amCall);
    case 2:
      istdatum = true;
      IstDatumWert = r.amDatum;
      return oDates->DateToDateString(r.amDatum,
                                      picture.isEmpty() ? QStringLiteral("dd.mm.yyyy") : picture);
    case 3: return timeText(r.amUTCf);
    case 4: return frequencyText(r.amFreq1_r48.value(), FormatString);
    case 5: return text(r.amMode);
    case 6: return text(r.amRSTs);
    case 7: return text(r.amRSTr);
    case 8: return text(r.amName);
    case 9:
      return shaped(qy::logbook::GetQSLviaQSO(qy::shortText(r.amCall), r.amDatum, r.amUTCf, true));
    case 10: return text(r.amRemarks_alt);
    // An end time of 00:00 is taken as not entered and left empty, unless NullZeit in the settings
    // allows midnight. Without settings it is left empty too.
    case 11: {
      const QString t = timeText(r.amUTCt);
      const bool nullZeit = oSetups && oSetups->getWeitere()->NullZeit;
      return !nullZeit && t == u"00:00" ? QString() : t;
    }
    case 12: return frequencyText(r.amFreq2_r48.value(), FormatString);
    case 13: return text(r.amSat);
    case 14: return text(r.amMyPwr_alt);
    case 15: return text(r.amLOC);
    case 16: return text(r.amMyAnt_alt);
    case 17: return text(r.amMyTRX_alt);
    case 18: return text(r.amDOK8);
    case 19: return text(r.amSpecial_alt);
    case 20: return text(r.amEigLoc);
    case 21: return text(r.amQTH);
    case 22: return oneChar(r.amQSL_r);
    case 23: return oneChar(r.amQSL_w);
    // The stored text goes out whole here, as for 50 and 53; FormatString has no effect on these.
    case 24: return qy::shortText(r.amDXCC);
    case 26: return text(r.amState);
    case 27: return text(r.amIOTANr);
    case 28: return text(r._amRSTWKD);
    case 29: return text(r.amWAZ);
    case 30: return text(r.amITU);
    // Unlike index 4 with "BAND", this asks for the band even when the frequency is 0, where index
    // 4 answers with blanks.
    case 31: return text(r.amContinent);
    case 32: return text(r.amWAE);
    case 45:
    case 49: return callbookText(qy::shortText(r.amCall), index);
    case 46: return text(r.lcZus);
    case 47: return oBaender->Freq2BandName(r.amFreq1_r48.value(), eBandnameNormal);
    case 50: return qy::shortText(r.amLocPref);
    case 51: return oneChar(char(r.selektiert));
    case 52: return oneChar(r.amFestDXCC);
    case 53: return qy::shortText(r.amCountyKZ);
    default:
      // The range 33 to 43 goes to the callbook; an index without a case of its own outside it,
      // such as 25 or 44, gives an empty text.
      return index >= 33 && index <= 43 ? callbookText(qy::shortText(r.amCall), index) : QString();
  }
}
