/*
 * Turns log-book fields into text and back, with the project's file type choosing the path in both
 * directions. Reads by field index fetch the raw value and pass it through the date and format
 * conversion. Reads by global number translate the number, use the index read, and then derive a
 * blank value from related columns. Numbers that type 9 does not define as record fields are
 * looked up in the callbook under the base call. Writes change a record in memory, either the
 * caller's or a copy that is put back into the table object.
 */
#include "logbook/fields/qso_text.h"

#include <exception>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/fields/field_formats.h"
#include "logbook/records/foreign_fields.h"
#include "logbook/store/db_qso.h"
#include "logbook/tables/dat_qso.h"
#include "refdata/bands/baender.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/projects/project.h"
#include "settings/setups.h"

namespace qy::logbook {
namespace {

// The answer picks which of the project's field lists GetQSOStr searches for a type 9 log, and so
// which numbers count as record fields.
bool awardStatusPurpose(enumLbWas was) {
  return was == eLbFiEingereicht || was == eLbFiBestaetigt || was == eLbFiGesperrt;
}

// The result is null when there is neither a record nor a table object, so callers must test it
// before use.
const TLogbuchHl* recordOf(const QsoRead& read) {
  if (read.rec) return read.rec;
  return read.db ? read.db->GetDBRec() : nullptr;
}

QString trimmed(const QString& s) { return oStrings->trim(s); }

// The text of a callbook field of the QSO's base call.
QString callbookField(const QsoRead& read, const TLogbuchHl& r, int n, const QString& format) {
  const QString call = baseCall(item(r, 2));
  const enumTreiberTyp typ = read.db ? read.db->getTreiberTyp() : eTreiberSQLite;
  // The notes sit in a callbook object of their own. 57 gives the note itself and 58 just the mark
  // "C" when there is one; the format is not applied to either.
  if (n == 57 || n == 58) {
    QString note;
    // A notes object handed in is read as it stands, without a search, so the caller must already
    // have it on the right call.
    if (read.dbCallNotiz) {
      note = read.dbCallNotiz->Notiz();
    } else {
      TdbCall notes(eCallCBNotiz, typ);
      if (notes.FindeCall(call)) note = notes.Notiz();
    }
    if (n == 58) return note.isEmpty() ? QString() : QStringLiteral("C");
    return note;
  }
  // The numbers here must stay in step with the range test below and with setCallbookField. A
  // number added here alone would still read as empty.
  const auto field = [n](const TdbCall& c) -> QString {
    switch (n) {
      case 23: return c.ExCall();
      case 24: return c.DIG();
      case 25: return c.AGCW();
      case 26: return c.MF();
      case 27: return c.CallBem();
      case 51: return c.M1();
      case 52: return c.M2();
      case 53: return c.M3();
      case 54: return c.M4();
      case 55: return c.M5();
      case 56: return c.M6();
      case 79: return c.M7();
      case 80: return c.M8();
      case 81: return c.M9();
      case 82: return c.M10();
      default: return {};
    }
  };
  // Numbers outside these ranges and an empty call leave before a callbook is opened or searched.
  const bool known = (n >= 23 && n <= 27) || (n >= 51 && n <= 56) || (n >= 79 && n <= 82);
  if (!known || call.isEmpty()) return {};
  QString text;
  if (read.dbCall) {
    // The search is skipped when the object already stands on this call, which saves a lookup for
    // repeated reads of one contact. Otherwise FindeCall runs on the caller's own object.
    const bool there = oStrings->strEqual(read.dbCall->Call(), call) || read.dbCall->FindeCall(call);
    if (there) text = field(*read.dbCall);
  } else {
    TdbCall book(eCallCB, typ);
    if (book.FindeCall(call)) text = field(book);
  }
  return FormatiereQSOStr(text, format);
}

// Changes just the object in memory; storing it is a separate step. The note numbers 57 and 58 are
// not covered and answer false.
bool setCallbookField(TdbCall& c, int n, const QString& T) {
  switch (n) {
    case 23: c.SetExCall(T); break;
    case 24: c.SetDIG(T); break;
    case 25: c.SetAGCW(T); break;
    case 26: c.SetMF(T); break;
    case 27: c.SetCallBem(T); break;
    case 51: c.SetM1(T); break;
    case 52: c.SetM2(T); break;
    case 53: c.SetM3(T); break;
    case 54: c.SetM4(T); break;
    case 55: c.SetM5(T); break;
    case 56: c.SetM6(T); break;
    case 79: c.SetM7(T); break;
    case 80: c.SetM8(T); break;
    case 81: c.SetM9(T); break;
    case 82: c.SetM10(T); break;
    default: return false;
  }
  return true;
}

// Sets a callbook field of the base call: on the object handed in, or on a
// temporary one that is stored.
bool writeCallbook(TdbCall* dbCall, const QString& call, int n, const QString& T) {
  // An object handed in gets the field without a search and without being stored. The caller must
  // have it on the right call and must call Change itself.
  if (dbCall) return setCallbookField(*dbCall, n, T);
  TdbCall book(eCallCB, eTreiberSQLite);
  // A call without a callbook entry refuses the write; no entry is created for it.
  if (!book.FindeCall(baseCall(call))) return false;
  return setCallbookField(book, n, T) && book.Change(eDBChangeFast);
}

// "hh" + ":" + "mm" of two foreign columns, each made two digits.
QString foreignTime(const QsoRead& read, const TLLogbuch& LL, const char* hours,
                    const char* minutes) {
  // 0 means that the column was not found, and its half of the time then stays empty. With hours
  // "7" and minutes "5" the result is "07:05".
  int h = 0, m = 0;
  // Field indexes count from 1 while DBBlock counts from 0, hence the i - 1.
  for (int i = 1; i <= 52; ++i) {
    const QString name = qy::shortText(LL.DBBlock[i - 1].s);
    if (name == QLatin1String(hours)) h = i;
    if (name == QLatin1String(minutes)) m = i;
  }
  bool d = false;
  int v = 0;
  const auto twoDigits = [&](int i) {
    QString s = i > 0 ? GetQSOStr(read, i, d, v) : QString();
    return s.size() == 1 ? u'0' + s : s;
  };
  return twoDigits(h) + u':' + twoDigits(m);
}

// The order matters: read the column, derive a blank value, assemble the call, trim, tidy the
// times and numbers, and turn mode and band into codes last. The project must not be null;
// GetQSOStrGlob checks that and catches exceptions thrown on the way.
QString globText(const QsoRead& read, int n) {
  TdbProject* p = read.project;
  const TLLogbuch LL = p->getLL_();
  const int typ = LL.DateiTyp;
  // Types 5 and 9 are the suite's own formats. The steps guarded by !own apply just to logs taken
  // over from other programs.
  const bool own = typ == 5 || typ == 9;
  bool d = false;
  int v = 0;
  const auto at = [&](int index) { return GetQSOStr(read, index, d, v); };
  const auto indexOf = [&](int g) { return typ == 9 ? g : p->GlobCNr2Feldindex(g); };

  // In type 9 the global number is itself the field index, with two exceptions: 14 starts from the
  // mode in 16, and 28 from the start time in 44, which is shortened further down.
  int index = typ == 9 ? (n == 14 ? 16 : n == 28 ? 44 : n) : p->GlobCNr2Feldindex(n);
  QString s = at(index);
  // A foreign log may hold a country number here. The text is replaced just when the lookup finds
  // a prefix, so other contents survive.
  if (n == 3 && !own && oPrefix) {
    const QString prefix = oPrefix->ADIFNr2DXCC(s);
    if (!prefix.isEmpty()) s = trimmed(prefix);
  }
  if (trimmed(s).isEmpty()) {
    switch (n) {
      case 15:
      // A missing band is worked out from the frequency, and case 18 does the reverse. Both read
      // the source column directly through at(), so two blank columns cannot send each other round
      // in circles.
      case 17: {
        const QString freq = trimmed(at(typ == 9 ? 18 : LL.FreqNr));
        if (!freq.isEmpty()) s = oBaender->Freq2BandName(freq, eBandnameMitFrageZeichen);
        break;
      }
      case 18: {
        const QString band = trimmed(at(LL.BandNr));
        // The mode in column 16 goes along with the band to choose the frequency.
        if (!band.isEmpty()) s = oBaender->BandName2FreqS(band, at(indexOf(16)));
        break;
      }
      // Some foreign logs keep hours and minutes in separate columns. "7" and "5" become "07:05"
      // for 28 and "07:05:00" for 44.
      case 28:
      case 44:
        if (!own)
          s = foreignTime(read, LL, "TIME_ON_H", "TIME_ON_M") + (n == 44 ? QStringLiteral(":00") : QString());
        break;
      case 37:
        if (!own) s = foreignTime(read, LL, "TIME_OFF_H", "TIME_OFF_M");
        break;
      case 40: {
        // The second frequency is index 12 in the older record and item 41 in type 9. Other
        // formats name no source, so 40 stays blank there.
        const QString freq = typ == 5 ? at(12) : typ == 9 ? at(41) : QString();
        if (!trimmed(freq).isEmpty()) s = oBaender->Freq2BandName(trimmed(freq), eBandnameMitFrageZeichen);
        break;
      }
      default:
        break;
    }
  }
  // Foreign logs can split a call over several columns. Prefix F, call X and suffix P are joined
  // to F/X/P; an empty part adds no slash.
  if (n == 2 && !own) {
    QString prefix, suffix;
    for (int i = 1; i <= 52; ++i) {
      const QString name = qy::shortText(LL.DBBlock[i - 1].s);
      if (name == u"CALLPREFIX") prefix = trimmed(at(i));
      if (name == u"SUFFIX" || name == u"CALLSUFFIX" || name == u"BESONDERES") suffix = trimmed(at(i));
    }
    if (!prefix.isEmpty()) s = prefix + u'/' + s;
    if (!suffix.isEmpty()) s = s + u'/' + suffix;
  }
  // Column 22 keeps its outer blanks. The others are trimmed here because the comparisons below
  // are exact.
  if (n != 22) s = trimmed(s);
  // For the older record this replaces the text read so far, taking the time from the record
  // itself to show the seconds. It needs the table object, even when a record was handed in.
  if (n == 44 && typ == 5 && read.db)
    s = oDates->TimeToTimeString(read.db->getRecY2000().amUTCf, QStringLiteral("hh:mm:ss"));
  if (typ == 9) {
    switch (n) {
      case 28:
        // "7:05:30" first becomes "07:05:30" and is then cut to "07:05". Padding must come before
        // the cut, or a digit of the seconds field's colon would slip in. A result of "00:00"
        // counts as no time.
        if (s.size() > 1 && s[1] == u':') s.prepend(u'0');
        s = s.left(5);
        if (s == u"00:00") s.clear();
        break;
      case 44:
        if (s == u"00:00" || s == u":") s.clear();
        break;
      case 37:
        if (s == u"00:00" || s == u":") s.clear();
        // The test is repeated after the cut because "00:00:00" becomes "00:00" only here.
        s = s.left(5);
        if (s == u"00:00") s.clear();
        break;
      case 68:
        // A zero distance is cleared before the padding, so it shows no digit.
        if (s == u"0") s.clear();
        s = oStrings->LeftPad(s, 6);
        break;
      case 59: {
        // The number comes from the record's autore and not from an item, so the text read before
        // is dropped; without a record it is 0.
        const TLogbuchHl* r = recordOf(read);
        s = oStrings->Str(std::int32_t(r ? r->autore : 0), 6);
        break;
      }
      default:
        break;
    }
  }
  // The codes are made last so that they also cover a mode or band text derived above, such as a
  // band found from the frequency.
  if (n == 14) s = QString(oModi->GetModeCode(s));
  if (n == 15) s = QString(oBaender->BandName2Code(s));
  return s;
}

}  // namespace

// Without the prefix service the call comes back unchanged, and callbook searches then use the
// full call.
QString baseCall(const QString& call) {
  return oPrefix ? oPrefix->CallAusCall(call, false, nullptr) : call;
}

// IstDatum is reset at once. Outside type 5, IstDatumWert is written just for a date, so callers
// must look at IstDatum first.
QString GetQSOStr(const QsoRead& read, int n, bool& IstDatum, int& IstDatumWert,
                  const QString& FormatString) {
  IstDatum = false;
  // The pseudo formats are answered before the project is checked, and the field index n plays no
  // part in them.
  if (FormatString == u"__QSLManager__") return {};
  if (FormatString == u"__Bureau__") {
    TdbPrefix prefix(ePrefix, eTreiberSQLite);
    return prefix.GetQSLBureau(GetQSOStrGlob(read, 2), GetQSOStrGlob(read, 36),
                               GetQSOStrGlob(read, 3), false, nullptr, nullptr);
  }
  TdbProject* p = read.project;
  if (!p) return {};
  const TLLogbuch LL = p->getLL_();
  const TLogbuchHl* r = recordOf(read);
  FieldRead conv;
  conv.dateiTyp = LL.DateiTyp;
  conv.index = n;
  conv.format = FormatString;
  // Only the first 52 indexes have a column description. The pointer leads into the local LL, so
  // conv must not outlive this call.
  if (n >= 1 && n <= 52) conv.column = &LL.DBBlock[n - 1];
  QString result;
  switch (LL.DateiTyp) {
    case 1:
      if (r) result = oStrings->Konv2MW(KonvertiereQSOStr(trimmed(foreignField(*r, LL, n)), conv));
      break;
    case 2:
    case 3:
    case 6:
    case 7:
    case 14:
    case 15:
    case 16:
      if (r) result = KonvertiereQSOStr(foreignField(*r, LL, n), conv);
      break;
    case 5:
      // The older record is read through the table object, so a record handed in is not used here.
      // The date results are left to getQSOY2000.
      if (isOlderGeneration(p) && read.db)
        return read.db->getQSOY2000(n, FormatString, IstDatum, IstDatumWert);
      return {};
    case 9: {
      // The upper limit is 255 because item takes the number as one byte; a larger one would wrap
      // round to another field.
      if (!r || n <= 0 || n > 255 || r->LBLaenge == 0) return {};
      const TLBFeld* felder = p->getLBFelderP(awardStatusPurpose(read.was));
      bool defined = false;
      // A number found among the up to 100 list entries belongs to the record. Others, or a
      // missing list, lead to the callbook.
      for (int i = 0; felder && i < 100 && !defined; ++i) defined = felder[i].Wert == n;
      if (!defined) return callbookField(read, *r, n, FormatString);
      const QString text = item(*r, std::uint8_t(n));
      if (text.isEmpty()) return {};
      result = KonvertiereQSOStr(text, conv);
      break;
    }
    default:
      return {};
  }
  IstDatum = conv.istDatum;
  if (conv.istDatum) IstDatumWert = conv.istDatumWert;
  return result;
}

QString GetQSOStrGlob(const QsoRead& read, int n) {
  if (!read.project) return {};
  try {
    return globText(read, n);
  } catch (const std::exception&) {
    return {};
  }
}

// Unlike GetQSOStrGlob this derives nothing for a blank column, drops the date result and lets
// exceptions through.
QString GetQSOStrFeldindex(const QsoRead& read, int n) {
  if (!read.project) return {};
  bool d = false;
  int v = 0;
  return GetQSOStr(read, read.project->GlobCNr2Feldindex(n), d, v);
}

namespace {

// The fields of the previous generation's record by field index.
bool setOlderField(TLogBuchY2000& o, int n, const QString& T, bool& result) {
  // The return value tells whether the index is known, and result whether the text was stored.
  // Indexes 44, 45 and 47 to 49 are known but leave the record alone and set result to false.
  const auto text = [&T](auto& field) { qy::setShortText(field, T); };
  // Single-character fields take the first character of the text; an empty text clears them to
  // '\0'.
  const auto ch = [&T]() { return T.isEmpty() ? '\0' : oStrings->Char2vqAnsichar(T.front()); };
  const auto time = [&T]() { return oDates->TimeStringToTime(T, QStringLiteral("hh:mm")); };
  switch (n) {
    case 1: text(o.amCall); break;
    case 2: o.amDatum = oDates->DateStringToDate(T, QStringLiteral("dd.mm.yyyy")); break;
    case 3: o.amUTCf = time(); break;
    case 4: o.amFreq1_r48.set(oStrings->Str2Double(T)); break;
    case 5: text(o.amMode); break;
    case 6: text(o.amRSTs); break;
    case 7: text(o.amRSTr); break;
    case 8: text(o.amName); break;
    case 10: text(o.amRemarks_alt); break;
    case 11: o.amUTCt = time(); break;
    case 12: o.amFreq2_r48.set(oStrings->Str2Double(T)); break;
    case 13: text(o.amSat); break;
    case 14: text(o.amMyPwr_alt); break;
    case 15: text(o.amLOC); break;
    case 16: text(o.amMyAnt_alt); break;
    case 17: text(o.amMyTRX_alt); break;
    case 18: text(o.amDOK8); break;
    case 19: text(o.amSpecial_alt); break;
    case 20: text(o.amEigLoc); break;
    case 21: text(o.amQTH); break;
    case 22: o.amQSL_r = ch(); break;
    case 23: o.amQSL_w = ch(); break;
    case 24: text(o.amDXCC); break;
    case 26: text(o.amState); break;
    case 27: text(o.amIOTANr); break;
    case 28: text(o._amRSTWKD); break;
    case 29: text(o.amWAZ); break;
    case 30: text(o.amITU); break;
    case 31: text(o.amContinent); break;
    case 32: text(o.amWAE); break;
    // The cut to 6 comes after the encoding, so it counts stored bytes.
    case 46: qy::setShortBytes(o.lcZus, cp1252::encode(T).left(6)); break;
    case 50: text(o.amLocPref); break;
    // The flag receives the character's code, so typing "1" stores 49 and an empty text stores 0.
    case 51: o.selektiert = static_cast<std::uint8_t>(ch()); break;
    case 52: o.amFestDXCC = ch(); break;
    case 53: text(o.amCountyKZ); break;
    case 44:
    case 45:
    case 47:
    case 48:
    case 49:
      result = false;
      return true;
    default:
      return false;
  }
  return true;
}

// Indexes 33 to 43 of the older record: the callbook of its base call.
int olderCallbookField(int n) {
  // The first three run backwards: 33 is callbook field 25, 34 is 24 and 35 is 23, while 43 ends
  // at 56. The answer 0 means that the index is no callbook field.
  constexpr int fields[] = {25, 24, 23, 26, 27, 51, 52, 53, 54, 55, 56};
  return n >= 33 && n <= 43 ? fields[n - 33] : 0;
}

// How many entries a file-type-6 record of the project keeps.
int type6Count(const QString& name) {
  // The names are compared exactly, so a renamed project falls back to 50 entries at its next
  // write.
  if (name == u"Disketten" || name == u"Tessmap" || name == u"Quillory") return 9;
  if (name == u"Tessvault" || name == u"Tesskit" || name == u"Adresse doppelt") return 6;
  if (name == u"Einschübe" || name == u"Ordner" || name == u"Hängeordner") return 2;
  if (name == u"TESSGRID32" || name == u"Adresse-doppelt") return 6;
  return 50;
}

}  // namespace

bool SetQSOStr(TdbProject* p, TdbQSO* db, int n, TdbCall* dbCall, TLogbuchHl* rec, enumLbWas,
               const QString& typed) {
  if (!p) return false;
  QString T = typed;
  // This happens before the file type is looked at, so no format receives a semicolon.
  T.replace(u';', u',');
  TLogbuchHl own;
  TLogbuchHl* r = rec;
  // Without a record from the caller the work is done on the local copy own, and storeBack puts it
  // into the table object. With one, the change stays in the caller's record.
  if (!r) {
    if (!db) return false;
    own = db->getRecQy3();
    r = &own;
  }
  const TLLogbuch LL = p->getLL_();
  const auto storeBack = [&] {
    if (!rec) db->setRec(*r);
  };
  switch (LL.DateiTyp) {
    case 5: {
      // Type 5 works on the table object's older record alone; a record handed in is neither read
      // nor changed.
      if (n == 0 || !isOlderGeneration(p) || !db) return false;
      TLogBuchY2000 older = db->getRecY2000();
      // The callbook write gets no object, so a temporary one is searched and stored at once,
      // whatever dbCall holds.
      if (const int c = olderCallbookField(n)) {
        const bool stored = writeCallbook(nullptr, qy::shortText(older.amCall), c, T);
        db->setRec(older);
        return stored;
      }
      bool result = true;
      const bool known = setOlderField(older, n, T, result);
      db->setRec(older);
      return known && result;
    }
    case 6: {
      if (n == 0) return false;
      // Entries past 52 have no column description and take the text unconverted.
      const QString value = n <= 52 ? KonvertiereSetQSOStr(T, LL.DBBlock[n - 1]) : T;
      QStringList entries = entriesOf(*r);
      if (n <= type6Entries) entries[n - 1] = value;
      writeEntries(*r, entries, type6Count(p->Name()));
      storeBack();
      return true;
    }
    case 9: {
      if (n <= 0 || n > 255) return false;
      T.truncate(253);
      // An internal index below 1 marks a number that is not kept in the record. It goes to the
      // callbook under the call in item 2, and without a call the write is refused.
      if (p->GlobCNr2Internindex(n) < 1) {
        const QString call = item(*r, 2);
        return !call.isEmpty() && writeCallbook(dbCall, call, n, T);
      }
      // A refused item returns before storeBack, so the table object's record stays as it was.
      if (!setItem(*r, std::uint8_t(n), T)) return false;
      storeBack();
      return true;
    }
    case 1:
      if (n < 1 || n > 52) return false;
      setFixedField(*r, LL, n, KonvertiereSetQSOStr(T, LL.DBBlock[n - 1]));
      storeBack();
      return true;
    default:
      return false;
  }
}

QChar GetQSLMarke(const QsoRead& read, int c, QChar mark) {
  const QString text = GetQSOStrGlob(read, c);
  // A mark given by the caller is looked up directly, without the setup. The setup's signs matter
  // just for the null mark.
  if (!mark.isNull()) return text.contains(mark) ? mark : QChar(0);
  if (!oSetups) return QChar(0);
  const ToSetupQSL& qsl = *oSetups->getQSL();
  if (c == 12) {
    // One character of the text among the confirmation signs is enough.
    for (QChar ch : text)
      if (qsl.BestaetigtZeichen.contains(ch)) return u'J';
  } else if (c == 13) {
    // Unset signs are null and must be skipped, so that they cannot count as found. The arrays are
    // read from index 1 on.
    if (!qsl.QSLversenden[1].isNull() && text.contains(qsl.QSLversenden[1])) return u'J';
    for (int i = 1; i <= 5; ++i)
      if (!qsl.QSLgesendet[i].isNull() && text.contains(qsl.QSLgesendet[i])) return u'J';
  }
  return QChar(0);
}

QString GetQSLviaQSO(const QString& call, int, int, bool mitCallbook) {
  // The QSL-via table answers no contact (its kind has no search), so the
  // route comes from the callbook or not at all.
  if (!mitCallbook) return {};
  TdbCall book(eCallCB, eTreiberSQLite);
  return book.FindeCall(baseCall(call)) ? book.QSLvia() : QString();
}

}  // namespace qy::logbook
