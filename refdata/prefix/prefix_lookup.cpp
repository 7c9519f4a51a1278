// The call lookup of TdbPrefix: side tables, built-in German records, the
// longest-prefix search over range and wildcard records, and the evaluation
// of the record found (choice groups, alternative entities, validity,
// shared entities).

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "refdata/prefix/prefix_choice.h"

namespace {

using qy::isDigit;
using qy::isUpperLetter;

const QString memoLookup = QStringLiteral("FP");

bool isJoker(QChar c) { return c == u'#' || c == u'?' || c == u'~'; }

// Text that the table's conditions compare as it stands (a NUL character
// makes the search fail with a message).
bool plainText(QStringView s) { return !s.contains(QChar(0)); }

// Whether the longest-prefix step searches key from its text, not as a
// member ("-" and a number) of a choice group.
bool searchesByKey(const QString& key) {
  const qsizetype dash = key.indexOf(u'-');
  return !(dash >= 0 && dash + 1 < key.size() && isDigit(key[dash + 1])) && plainText(key);
}

// Position of the first "?", else "#", else "~"; -1 for none.
qsizetype firstJoker(const QString& s) {
  for (QChar j : {u'?', u'#', u'~'})
    if (const qsizetype p = s.indexOf(j); p >= 0) return p;
  return -1;
}

// The call-area digit of a call: the third character after two letters,
// the second after one letter, the third after digit and letter.
QString callAreaDigit(const QString& call) {
  if (isUpperLetter(call[0]) && isUpperLetter(call[1]) && isDigit(call[2])) return call.mid(2, 1);
  if (isUpperLetter(call[0]) && isDigit(call[1])) return call.mid(1, 1);
  if (isDigit(call[0]) && isUpperLetter(call[1]) && isDigit(call[2])) return call.mid(2, 1);
  return QString();
}

// A stored real prefix of fewer than n characters that the call begins
// with, the longest first: the side table's record where no prefix begins
// with the call's first n characters.
bool realPrefixBefore(TdbPrefix& table, const QString& call, qsizetype n) {
  for (qsizetype m = n - 1; m >= 2; --m)
    if (table.FindePrefixPrim(call.left(m)) && table.IstPref() == u'J') return true;
  return false;
}

// What lookups answered while a StateHeld lives: the stamps by the tables
// asked about, and the day.
struct HeldState {
  using Tables = std::tuple<const TdbPrefix*, const TdbPrefix*, const TdbPrefix*, const TdbPrefix*, std::uint8_t>;
  int depth = 0;
  std::map<Tables, quint64> stamps;
  std::optional<std::int32_t> today;
};

HeldState& heldState() {
  static HeldState held;
  return held;
}

int germanDay(const char* date) {
  return oDates->DateStringToDate(QString::fromLatin1(date), DefaultDatePicture);
}

}  // namespace

TdbPrefix& TdbPrefix::intern(std::unique_ptr<TdbPrefix>& table, enumPrefix kind) {
  if (!table) table = std::make_unique<TdbPrefix>(kind, eTreiberSQLite);
  return *table;
}

void TdbPrefix::keepMemo(const QString& fkt, int result) {
  LoescheLetzte();
  LastFkt = fkt;
  LastResultI = result;
  lastRecPrefix = iRecPrefix;
  lastNeuRecPrefix = neuRecPrefix;
}

void TdbPrefix::restoreMemoRecord() {
  iRecPrefix = lastRecPrefix;
  neuRecPrefix = lastNeuRecPrefix;
}

std::uint8_t TdbPrefix::FindePrefixHeute(const QString& Call, bool Menue, TdbPrefix* dbPrefixEig,
                                         TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                                         std::uint8_t MitEigSpec) {
  if (Call.isEmpty()) return 1;
  const qy::ChoiceSwitch choice(Menue && oPrefix->GlobPrefixMenue);
  bool menue = false;
  return FindePrefix(Call, today(), nullptr, menue, dbPrefixEig, dbPrefixSpec, dbPrefixCty,
                     MitEigSpec);
}

std::uint8_t TdbPrefix::FindePrefix(const QString& Call, int Datum, const qy::ContactFields* qso,
                                    bool& MMenue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                                    TdbPrefix* dbPrefixCty, std::uint8_t MitEigSpec) {
  QString call = oStrings->AnsiUpperCase(Call);
  const quint64 stamps = lookupStamps(dbPrefixEig, dbPrefixSpec, dbPrefixCty, MitEigSpec);
  if (LastFkt == memoLookup && LastCall == call && LastDatum == Datum &&
      LastEigSpec == MitEigSpec && LastPMenue == oPrefix->GlobPrefixMenue && LastStamps == stamps) {
    restoreMemoRecord();
    return std::uint8_t(LastResultI);
  }
  int datum = Datum;
  const std::uint8_t result = findePrefixSteps(call, datum, qso, MMenue, dbPrefixEig, dbPrefixSpec,
                                               dbPrefixCty, MitEigSpec);
  keepMemo(memoLookup, result);
  LastCall = call;
  LastDatum = datum;
  LastEigSpec = MitEigSpec;
  LastPMenue = oPrefix->GlobPrefixMenue;
  LastStamps = stamps;
  return result;
}

TdbPrefix::StateHeld::StateHeld() { ++heldState().depth; }

TdbPrefix::StateHeld::~StateHeld() {
  HeldState& held = heldState();
  if (--held.depth > 0) return;
  held.stamps.clear();
  held.today.reset();
}

std::int32_t TdbPrefix::today() {
  HeldState& held = heldState();
  if (held.depth == 0) return oDates->Today();
  if (!held.today) held.today = oDates->Today();
  return *held.today;
}

quint64 TdbPrefix::lookupStamps(TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                                std::uint8_t MitEigSpec) {
  HeldState& held = heldState();
  const HeldState::Tables tables{this, dbPrefixEig, dbPrefixSpec, dbPrefixCty, MitEigSpec};
  if (held.depth > 0)
    if (const auto it = held.stamps.find(tables); it != held.stamps.end()) return it->second;
  quint64 stamps = changeStamp();
  if (MitEigSpec != 0 && GetTyp() != ePrefixAll) {
    stamps += (dbPrefixEig ? *dbPrefixEig : intern(dbInternEig, ePrefixEig)).changeStamp();
    stamps += (dbPrefixSpec ? *dbPrefixSpec : intern(dbInternSpecial, ePrefixSpecial)).changeStamp();
    if (MitEigSpec != 2) stamps += (dbPrefixCty ? *dbPrefixCty : intern(dbInternCty, ePrefixCty)).changeStamp();
  }
  if (held.depth > 0) held.stamps.emplace(tables, stamps);
  return stamps;
}

std::uint8_t TdbPrefix::findePrefixSteps(QString& Call, int& Datum, const qy::ContactFields* qso,
                                         bool& MMenue, TdbPrefix* dbPrefixEig,
                                         TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                                         std::uint8_t MitEigSpec) {
  struct SharedStates {
    SharedStates() { shareChangeStates(true); }
    ~SharedStates() { shareChangeStates(false); }
  } sharedStates;
  MMenue = false;
  std::uint8_t searches = 0;
  std::uint8_t evaluations = 0;
  if (MitEigSpec > 0 && GetTyp() != ePrefixAll &&
      !FindePrefixEigSpec(Call, Datum, dbPrefixEig, dbPrefixSpec, dbPrefixCty, MitEigSpec)
           .isNull())
    return 0;

  bool ohneDatum = false;
  if (Datum <= 0) {
    Datum = oDates->TodayUTC();
    ohneDatum = true;
  }

  // A part behind "/" that makes an entity of its own with the call's
  // prefix ("FR/G") is searched in that form.
  if (const qsizetype slash = Call.indexOf(u'/'); slash >= 0) {
    const QString rest = Call.mid(slash + 1);
    std::uint8_t laenge = 0;
    if (oPrefix->SpecialCall(Call, rest, laenge, false)) Call = Call.left(laenge) + u'/' + rest;
  }

  // Calls beginning with D, while the prefix cache is loaded: the built-in
  // German records by date.
  if (prefixCacheLoaded() && isMainTable() && Call.size() > 3 && Call[0] == u'D') {
    static const int reunion = germanDay("16.09.1973");
    static const int endOfY2 = germanDay("31.12.1979");
    const TPrefix* record = nullptr;
    const QChar second = Call[1];
    if (second >= u'A' && second <= u'L')
      record = Datum > reunion ? &oPrefix->PrefixDL : &oPrefix->PrefixDLDM;
    else if (QStringView(u"MNOQR").contains(second))
      record = Datum <= reunion   ? &oPrefix->PrefixDLDM
               : Datum <= endOfY2 ? &oPrefix->PrefixDMY2
                                  : &oPrefix->PrefixDL;
    if (record) {
      SetRecPrefixP(*record);
      SetPrefix(Call.left(3));
      return 0;
    }
  }

  bool menue = false;
  const std::uint8_t r =
      FindeLaengstenPrefix(Call, Datum, ohneDatum, menue, qso, searches, evaluations);
  if (r != 0) return r;

  // The found prefix as the call shows it: its wildcard filled from the
  // call, a call-area digit behind a prefix of one or two letters.
  QString prefix = Prefix();
  if (prefix.endsWith(u'-')) prefix.chop(1);
  if (const qsizetype p = firstJoker(prefix); p >= 0 && Call.size() > p) prefix[p] = Call[p];
  const bool letters =
      (prefix.size() == 2 && isUpperLetter(prefix[0]) && isUpperLetter(prefix[1])) ||
      (prefix.size() == 1 && isUpperLetter(prefix[0]));
  if (letters && Call.size() > 2) prefix += callAreaDigit(Call);
  SetPrefix(prefix);
  MMenue = menue;
  return 0;
}

QChar TdbPrefix::FindePrefixEigSpec(const QString& Call, int Datum, TdbPrefix* dbPrefixEig,
                                    TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty,
                                    std::uint8_t MitEigSpec) {
  TdbPrefix& own = dbPrefixEig ? *dbPrefixEig : intern(dbInternEig, ePrefixEig);
  if (FindeImSeitentisch(own, Call)) {
    CopyFromEig(own);
    return u'E';
  }
  if (MitEigSpec != 2) {
    TdbPrefix& cty = dbPrefixCty ? *dbPrefixCty : intern(dbInternCty, ePrefixCty);
    // A call that no record of the country file names is not searched for;
    // the object is left as the failed search would leave it.
    const qy::StoredPrefixes* stored = plainText(Call) ? cty.storedPrefixes() : nullptr;
    if (stored && !stored->holdsIgnoringCase(Call)) {
      cty.Clear();
    } else if (cty.FindeCtyPrefix(Call, Datum, 0)) {
      CopyFromCty(cty);
      return u'C';
    }
  }
  TdbPrefix& special = dbPrefixSpec ? *dbPrefixSpec : intern(dbInternSpecial, ePrefixSpecial);
  if (FindeImSeitentisch(special, Call)) {
    CopyFromEig(special);
    return u'S';
  }
  return QChar(0);
}

bool TdbPrefix::FindeImSeitentisch(TdbPrefix& T, const QString& Call) {
  qsizetype from = 2;
  if (Call.size() >= 2 && plainText(Call)) {
    // Nothing begins with the call's first two characters: the first search
    // would fail and end the lookup, leaving the object empty.
    const qy::StoredPrefixes* stored = T.storedPrefixes();
    if (stored && !stored->anyBeginsWith(QStringView(Call).left(2))) {
      T.Clear();
      return false;
    }
    // No stored prefix is the call: no search finds it, and the searches
    // that find a prefix beginning with the call's first characters only
    // lead to the first that finds none. Which one that is the stored
    // prefixes tell, as far as a search compares one column (the first six
    // characters); the lookup goes on from there.
    if (stored && !stored->holdsIgnoringCase(Call)) {
      const qsizetype known = std::min<qsizetype>(Call.size(), 6);
      qsizetype n = 3;
      while (n <= known && stored->anyBeginsWith(QStringView(Call).left(n))) ++n;
      if (n <= known) {
        T.Clear();
        return realPrefixBefore(T, Call, n);
      }
      // Prefixes begin with the whole call: the last search finds the first
      // of them.
      if (n > Call.size()) {
        T.SearchPrefixPrim(Call, eDBLimit1, false, eDBSearchAlle);
        return false;
      }
      from = n;
    }
  }
  for (qsizetype n = from; n <= Call.size(); ++n) {
    if (!T.SearchPrefixPrim(Call.left(n), eDBLimit1, false, eDBSearchAlle)) {
      // No entry begins with this much of the call.
      return realPrefixBefore(T, Call, n);
    }
    if (T.Prefix() == Call) return true;
  }
  return false;
}

std::uint8_t TdbPrefix::FindeLaengstenPrefix(const QString& Call, int Datum, bool ohneDatum,
                                             bool& MMenue, const qy::ContactFields* qso,
                                             std::uint8_t& Suchzaehler,
                                             std::uint8_t& Auswertungszaehler) {
  if (++Suchzaehler > 5) return 1;
  // A wildcard record rewrites the call; the same rewrite twice would
  // search for ever.
  std::set<QString> rewrites;
  const qy::StoredPrefixes* stored = storedPrefixes();
  QString s = Call;
  while (!s.isEmpty()) {
    const bool hatFrage = s.contains(u'?');
    QChar joker;
    // A search that can take nothing is left out, but for the last one,
    // whose record a lookup that finds nothing leaves behind.
    const bool last = s.size() == 1 || (s.size() == 2 && s[0] == u'/');
    const bool futile = stored && searchesByKey(s) && !stored->mayTake(s);
    if (futile && last && stored->empty()) {
      // The last search of an empty table reads no record.
      LoescheLetzte();
      Clear();
      return 1;
    }
    if (!(futile && !last) && SuchePrefixSchluessel(s, joker, false)) {
      if (joker.isNull()) {
        QString callVar = Call;
        return WertePrefixAus(Call, callVar, Datum, false, ohneDatum, MMenue, qso, Suchzaehler,
                              Auswertungszaehler);
      }
      const qsizetype n = s.size();
      s = Call;
      s[n - 1] = joker;
      if (hatFrage) s.truncate(n - 1);
      if (!rewrites.insert(s).second) return 1;
      continue;
    }
    s.chop(1);
    if (s.endsWith(u'/')) s.chop(1);
  }
  return 1;
}

bool TdbPrefix::SuchePrefixSchluessel(QString Key, QChar& Joker, bool AlsDXCC) {
  Joker = QChar(0);
  if (AlsDXCC) {
    // An alternative entity given by its entity prefix.
    QString d = Key;
    if (!d.isEmpty() && d.indexOf(u'-') == d.size() - 1 && !d.startsWith(u"PJ")) d.chop(1);
    QString p = Key;
    if (p.startsWith(u"FT5"))
      p = QStringLiteral("FT?") + Key.mid(3);
    else if (p == u"RA2")
      p = QStringLiteral("RA2F");
    return FindeDXCCPrefix(d, p);
  }
  LoescheLetzte();
  if (Key.isEmpty()) return false;
  const qsizetype dash = Key.indexOf(u'-');
  if (dash >= 0 && dash + 1 < Key.size() && isDigit(Key[dash + 1])) {
    // Prefix "-" number: that member of a choice group.
    const QString menue = Key.mid(dash + 1);
    Key.truncate(dash);
    if (!FindePrefixMenue(Key, menue)) return false;
    SetMenue(QString());
  } else if (!SearchPrefixPrim(Key, eDBLimit1, true, eDBSearchAlle)) {
    return false;
  }
  const QString P = Prefix();
  if (P == Key) return true;
  const qsizetype k = Key.size();
  if (P.size() == k) {
    if (P.left(k - 1) != Key.left(k - 1) || P[k - 1] < Key[k - 1]) return false;
    const QChar von = VonChar();
    if (isDigit(von) || isUpperLetter(von)) {
      // A range record: its last character runs from VonChar.
      if (Key[k - 1] < von) return false;
      SetPrefix(Key);
      return true;
    }
    if (!isJoker(P[k - 1])) return false;
    Joker = P[k - 1];
    return true;
  }
  if (k < P.size() && isJoker(P[k - 1]) && P.left(k - 1) == Key.left(k - 1)) {
    Joker = P[k - 1];
    return true;
  }
  return false;
}

std::uint8_t TdbPrefix::WertePrefixAus(const QString& Call, QString& CallVar, int Datum,
                                       bool AusAlternative, bool ohneDatum, bool& MMenue,
                                       const qy::ContactFields* qso, std::uint8_t& Suchzaehler,
                                       std::uint8_t& Auswertungszaehler) {
  shareChangeStates(false);
  if (++Auswertungszaehler > 5) return 1;
  if (!Menue().isEmpty()) {
    MMenue = PrefixMenueAuswahl(Datum, qso, ohneDatum);
    // A choice that took no member leaves no entity.
    if (Prefix().isEmpty() && DXCC().isEmpty()) return 1;
  }
  if (!AusAlternative) {
    QString alt;
    if (DXCC3bis() >= Datum && !DXCC3().isEmpty()) {
      alt = DXCC3();
    } else if (DXCC2bis() >= Datum && !DXCC2().isEmpty()) {
      alt = DXCC2();
      if (alt == u"RA" && CallVar.size() > 2 && isDigit(CallVar[2])) alt += CallVar[2];
    }
    if (!alt.isEmpty()) {
      // The alternative entity in force at the date, judged without its
      // own validity period.
      const QString old = Prefix();
      QChar joker;
      if (!SuchePrefixSchluessel(alt, joker, !alt.contains(u"RA") || alt == u"RA2")) return 1;
      if (WertePrefixAus(alt, CallVar, Datum, true, ohneDatum, MMenue, qso, Suchzaehler,
                         Auswertungszaehler) != 0)
        return 1;
      SetPrefix(old);
      return 0;
    }
    if ((seit() > Datum && Datum > 0) || (bis() < Datum && bis() > 0)) return 2;
  }
  return sharedEntity(Call, CallVar, Datum, AusAlternative, ohneDatum, MMenue, qso, Suchzaehler,
                      Auswertungszaehler);
}

std::uint8_t TdbPrefix::sharedEntity(const QString& Call, QString& CallVar, int Datum,
                                     bool AusAlternative, bool ohneDatum, bool& MMenue,
                                     const qy::ContactFields* qso, std::uint8_t& Suchzaehler,
                                     std::uint8_t& Auswertungszaehler) {
  const QString W = wiePref();
  if (W.isEmpty()) return 0;
  const QString C = Prefix();
  if (W.size() == C.size() && !W.contains(u'#')) {
    // The call searched again with the shared prefix in place of this one;
    // this record's zones and name stay unless it has an end.
    const QString itu = ITU(), waz = WAZ(), continent = Continent(), country = Country(),
                  loc = Loc();
    const int until = bis();
    if (FindeLaengstenPrefix(W + Call.mid(C.size()), Datum, ohneDatum, MMenue, qso, Suchzaehler,
                             Auswertungszaehler) != 0)
      return 1;
    if (Prefix().startsWith(W)) {
      SetPrefix(C + Prefix().mid(W.size()));
      if (until <= 0) {
        if (!itu.isEmpty()) SetITU(itu);
        if (!waz.isEmpty()) SetWAZ(waz);
        if (!continent.isEmpty()) SetContinent(continent);
        if (!loc.isEmpty()) SetLoc(loc);
        if (!country.isEmpty()) SetCountry(country);
      }
    }
    return 0;
  }
  if (W.endsWith(u'#')) {
    // The shared prefix in front of the call's rest from the wildcard on.
    const QString A = W.left(W.indexOf(u'#'));
    const qsizetype q = firstJoker(C);
    const QString tail = q >= 0 ? Call.mid(q) : Call.mid(C.size());
    const QString kept = q >= 0 ? C.left(q) : C;
    if (FindeLaengstenPrefix(A + tail, Datum, ohneDatum, MMenue, qso, Suchzaehler,
                             Auswertungszaehler) != 0)
      return 1;
    if (Prefix().startsWith(A)) SetPrefix(kept + Prefix().mid(A.size()));
    return 0;
  }
  // The entity of the record with key W; "-NT" judges it at today's date.
  QString T = W;
  const QString itu = ITU(), waz = WAZ(), continent = Continent();
  const int until = bis();
  const qsizetype nt = T.indexOf(u"-NT");
  if (nt >= 0) T.truncate(nt);
  QChar joker;
  if (!SuchePrefixSchluessel(T, joker, false)) return 1;
  const int day = nt >= 0 || AusAlternative ? oDates->TodayUTC() : Datum;
  const std::uint8_t r = WertePrefixAus(T, CallVar, day, false, ohneDatum, MMenue, qso,
                                        Suchzaehler, Auswertungszaehler);
  SetPrefix(C);
  if (until <= 0) {
    if (!itu.isEmpty()) SetITU(itu);
    if (!waz.isEmpty()) SetWAZ(waz);
    if (!continent.isEmpty()) SetContinent(continent);
  }
  return r;
}

bool TdbPrefix::PrefixMenueAuswahl(int Datum, const qy::ContactFields* qso, bool ohneDatum) {
  qy::PrefixChoice* choice = qy::Hook<qy::PrefixChoice>::installed();
  if (!choice || !oPrefix->GlobPrefixMenue) return qy::takeDefaultMember(*this);
  const auto field = [qso](std::uint8_t nr) { return qso ? qso->LbGet(nr) : QString(); };
  return choice->ZeigePrefAuswahl(*this, field(qy::ContactFields::Call),
                                  field(qy::ContactFields::Name), field(qy::ContactFields::Qth),
                                  field(qy::ContactFields::Dxcc), Datum, ohneDatum);
}
