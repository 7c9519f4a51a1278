// The last stage of the free-text search: the phrases meant are chosen
// (longer before shorter, strong before weak), grouped into sub-clauses of
// alternatives for the same words, turned into rules with the handling some
// value kinds need, and joined into one WHERE text. Every comparison is
// written by oMatchQSO; this stage writes only its parentheses and joins.

#include <algorithm>

#include "foundation/dates/vqdates.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/search/such_regel_manager.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/projects/project.h"

namespace {

// The values 2 and 4 rank as strong. AddRegel groups the same field differently: there 3 and 4
// mark the station kind, so a value of 3 is of that kind and still weak.
bool strong(const TSuchPhrase& p) { return p.Wertigkeit == 2 || p.Wertigkeit == 4; }
// Counted in words, with iBisWort being the first word after the phrase: a phrase from 2 to 5
// covers words 2, 3 and 4.
int lengthOf(const TSuchPhrase& p) { return p.iBisWort - p.iVonWort; }

// True for the four ordering operators. Regelsatz uses it to keep such clauses out of the
// same-field runs, and ErstelleBandFilter to choose between OR and AND.
bool isComparison(enumWortOP op) {
  return op == eWortGroesserGleich || op == eWortGroesserAls || op == eWortKleinerGleich ||
         op == eWortKleinerAls;
}

// Conditions joined by a word; empty ones left out.
QString joined(const QStringList& conditions, const QString& join) {
  // If nothing is left the result is empty, which callers read as "no condition". No parentheses
  // are added here, so a caller that goes on with AND has to put them round an OR list itself.
  QStringList present;
  for (const QString& c : conditions)
    if (!c.isEmpty()) present << c;
  return present.join(join);
}

}  // namespace

// ---- Choosing the phrases ----

void TvqSuchRegelManager::ErstellePhrasenPfad() {
  // The words are walked from left to right with pos as the next word not yet covered. Every round
  // either steps over a word or picks the phrases for the words starting there, giving one group
  // per stretch of words.
  std::vector<std::vector<int>> groups;
  int pos = 0;
  const int n = int(Phrasen.size());
  for (;;) {
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i) {
      const TSuchPhrase& c = Phrasen[std::size_t(i)];
      if (c.iVonWort != pos) continue;
      // A weak phrase is dropped when a strong one lies wholly inside its words. With a weak
      // phrase over words 0 to 3 and a strong one over 1 to 2, the weak one goes, so that it can't
      // use up the words of the strong one.
      const bool swallows = !strong(c) && std::any_of(Phrasen.begin(), Phrasen.end(), [&](const TSuchPhrase& s) {
        return &s != &c && strong(s) && s.iVonWort >= c.iVonWort && s.iBisWort <= c.iBisWort;
      });
      if (!swallows) candidates.push_back(i);
    }
    // No usable phrase starts at this word. It is skipped as long as some phrase starts further
    // on; otherwise the walk is over.
    if (candidates.empty()) {
      const bool later = std::any_of(Phrasen.begin(), Phrasen.end(),
                                     [pos](const TSuchPhrase& p) { return p.iVonWort > pos; });
      if (!later) break;
      ++pos;
      continue;
    }
    const auto at = [this](int i) -> const TSuchPhrase& { return Phrasen[std::size_t(i)]; };
    int best = candidates.front();
    for (int c : candidates) {
      if (lengthOf(at(c)) > lengthOf(at(best)) ||
          (lengthOf(at(c)) == lengthOf(at(best)) && strong(at(c)) && !strong(at(best))))
        best = c;
    }
    if (!strong(at(best)) && lengthOf(at(best)) > 1) {
      for (int L = lengthOf(at(best)) - 1; L >= 1; --L) {
        const auto s = std::find_if(candidates.begin(), candidates.end(),
                                    [&](int c) { return lengthOf(at(c)) == L && strong(at(c)); });
        if (s != candidates.end()) {
          best = *s;
          break;
        }
      }
    }
    // All candidates of the winning length become alternatives for the same words, but weak ones
    // don't join a strong winner. Phrases with a Wertigkeit of 0 can win their words without
    // entering the group, which may then stay empty.
    std::vector<int> group;
    for (int c : candidates)
      if (lengthOf(at(c)) == lengthOf(at(best)) && at(c).Wertigkeit > 0 &&
          (!strong(at(best)) || strong(at(c))))
        group.push_back(c);
    groups.push_back(group);
    // The words are used up even if the group is empty. This relies on phrases covering at least
    // one word, since pos would stand still otherwise and the loop would not end.
    pos += lengthOf(at(best));
  }
  // A field taken by an unambiguous group leaves the ambiguous ones.
  for (auto& g : groups) {
    // If one group consists of field 1 alone and another offers fields 1 and 2, the second keeps
    // just field 2. The groups are changed in place, so one reduced to a single phrase counts as
    // unambiguous for those handled after it. A group can also lose all its members.
    if (g.size() < 2) continue;
    std::erase_if(g, [&](int i) {
      return std::any_of(groups.begin(), groups.end(), [&](const std::vector<int>& single) {
        return single.size() == 1 &&
               Phrasen[std::size_t(single.front())].FeldNr == Phrasen[std::size_t(i)].FeldNr;
      });
    });
  }
  // The path is text: groups {0,3} and {5} give "0,3,;5,;". The numbers are indexes into Phrasen,
  // so Phrasen must not be reordered before Regelsatz reads them back. Empty groups are left out
  // because Regelsatz takes the first member of a group without asking.
  SuchPhrasenPfad.clear();
  for (const auto& g : groups) {
    if (g.empty()) continue;
    for (int i : g) SuchPhrasenPfad += QString::number(i) + u',';
    SuchPhrasenPfad += u';';
  }
}

// ---- Conditions of one column ----

QString TvqSuchRegelManager::comparison(int GlobCNr, const QString& Feldname, const QString& wert,
                                        enumStrTest test, enumMatchOperator op) const {
  // A number other than 0 addresses a project field and needs dbprojectfest; without it the
  // condition is empty and drops out when joined. With 0 the column is addressed by its name.
  if (GlobCNr != 0)
    return dbprojectfest ? oMatchQSO->ErstelleSQL(GlobCNr, op, wert, dbprojectfest, querytable, test)
                         : QString();
  return oMatchQSO->ErstelleSQL(0, Feldname, op, wert, querytable, test);
}

// Adds a second comparison with the umlauts spelled out, so "MÜNCHEN" is searched as itself or as
// "MUENCHEN". The parentheses keep the pair together when callers attach AND. It works in this
// direction alone: "MUENCHEN" does not bring in "MÜNCHEN".
QString TvqSuchRegelManager::ErsetzeUmlaute(int GlobCNr, const QString& Feldname,
                                            const QString& wert, enumStrTest test,
                                            enumMatchOperator op) const {
  const QString c1 = comparison(GlobCNr, Feldname, wert, test, op);
  // Tests for empty and not empty don't depend on the value, so a second spelling would add
  // nothing.
  if (op == eMatchLeer || op == eMatchNichtLeer) return c1;
  static const std::pair<QChar, const char*> umlauts[] = {
      {QChar(0xE4), "AE"}, {QChar(0xF6), "OE"}, {QChar(0xFC), "UE"}, {QChar(0xDF), "SS"},
      {QChar(0xC4), "AE"}, {QChar(0xD6), "OE"}, {QChar(0xDC), "UE"}};
  QString other = wert;
  for (const auto& [u, replacement] : umlauts) other.replace(u, QLatin1String(replacement));
  if (other == wert) return c1;
  const QString c2 = comparison(GlobCNr, Feldname, other, test, op);
  return u'(' + c1 + QStringLiteral(" OR ") + c2 + u')';
}

QString TvqSuchRegelManager::ErstelleDXCCFilter(int GlobCNr, const QString& Feldname,
                                                const QString& wort, int minimum) const {
  // "DXCCundPrefix" stands for two columns: the word is compared with DXCC, and a condition on
  // Prefix is added at the end.
  const bool withPrefix = GlobCNr == 0 && Feldname == u"DXCCundPrefix";
  const QString column = withPrefix ? QStringLiteral("DXCC") : Feldname;
  const int number = GlobCNr != 0 && dbprojectfest ? 3 : 0;
  QStringList conditions;
  // The word must be longer than the minimum: with 4 it takes five characters to search the
  // country names, with 3 it takes four. Of each entry found, the part before the semicolon is
  // compared.
  if (wort.size() > minimum && oPrefix) {
    for (const QString& entry :
         oPrefix->FindeSuchwortInCountrynamen(wort, true).split(u' ', Qt::SkipEmptyParts))
      conditions << ErsetzeUmlaute(number, column, entry.section(u';', 0, 0), eStrNoTest,
                                   eMatchGleich);
  }
  QString result = joined(conditions, QStringLiteral(" OR "));
  // Reached when the country names gave nothing. If FindeDXCC returns 0 for the word, it is taken
  // as the beginning of the column's value. Otherwise the result stays empty, and AddRegel falls
  // back to comparing the word with the field's own operator.
  if (result.isEmpty()) {
    TdbPrefix prefixes(ePrefix, eTreiberSQLite);
    const QString upper = oStrings->AnsiUpperCase(wort);
    if (prefixes.FindeDXCC(upper, true) == 0)
      result = ErsetzeUmlaute(number, column, wort, eStrNoTest, eMatchBeginntMit);
  }
  // The parentheses are needed because AND binds tighter than OR; without them the test on Prefix
  // would apply to the last country alone.
  if (withPrefix && !result.isEmpty())
    result = u'(' + result + QStringLiteral(") AND ") +
             ErsetzeUmlaute(0, QStringLiteral("Prefix"), QStringLiteral("_"), eStrNoTest,
                            eMatchEnthaeltNicht);
  qy::traceLine(QStringLiteral("Suche ErstelleDXCCFilter: ") + result);
  return result;
}

QString TvqSuchRegelManager::ErstelleDXCCAlleFilter(const QString& wort) const {
  if (!oPrefix) return {};
  QString entities, prefixes;
  oPrefix->FindeAlleDXCCAusSuchwort(wort, entities, prefixes);
  // An empty answer must leave here, or the text below would become "()" followed by AND. The two
  // lists differ in form: prefixes are separated by commas, entities by blanks with the wanted
  // part before a semicolon.
  if (entities.isEmpty() && prefixes.isEmpty()) return {};
  QStringList conditions;
  for (const QString& p : prefixes.split(u',', Qt::SkipEmptyParts))
    conditions << comparison(0, QStringLiteral("Prefix"), p, eStrNoTest, eMatchGleich);
  for (const QString& e : entities.split(u' ', Qt::SkipEmptyParts))
    conditions << comparison(0, QStringLiteral("DXCC"), e.section(u';', 0, 0), eStrNoTest,
                             eMatchGleich);
  return u'(' + joined(conditions, QStringLiteral(" OR ")) + QStringLiteral(") AND ") +
         comparison(0, QStringLiteral("Prefix"), QStringLiteral("_"), eStrNoTest,
                    eMatchEnthaeltNicht);
}

QString TvqSuchRegelManager::ErstelleDOKFilter(int GlobCNr, const QString& dokFeld,
                                               const QString& wort, const QString& dxccFeld) const {
  const bool byNumber = GlobCNr != 0 && dbprojectfest;
  const int dok = byNumber ? 7 : 0;
  const int dxcc = byNumber ? 3 : 0;
  QStringList districts;
  // The letters after the "#" each stand for a whole district. "#hf" gives H01 to H99 or F01 to
  // F99, each range tied to DXCC "DL" so that equal codes of other countries don't match.
  for (QChar letter : wort.mid(1, 2)) {
    const QString L(letter.toUpper());
    districts << u'(' +
                     joined({ErsetzeUmlaute(dok, dokFeld, L + QStringLiteral("01"), eStrNoTest,
                                            eMatchGroesserGleich),
                             ErsetzeUmlaute(dok, dokFeld, L + QStringLiteral("99"), eStrNoTest,
                                            eMatchKleinerGleich),
                             ErsetzeUmlaute(dxcc, dxccFeld, QStringLiteral("DL"), eStrNoTest,
                                            eMatchGleich)},
                            QStringLiteral(" AND ")) +
                     u')';
  }
  const QString result = districts.join(QStringLiteral(" OR "));
  qy::traceLine(QStringLiteral("Suche ErstelleDOKFilter: ") + result);
  return result;
}

QString TvqSuchRegelManager::ErsetzeDatumswoerter(const QString& wort, int GlobCNr,
                                                  const QString& Feldname, enumWortOP op,
                                                  enumZwischen zwischen,
                                                  enumStrTest kind) const {
  // Without a column name the project's field 1 is used; otherwise the number passed in stands.
  const int number = Feldname.isEmpty() && dbprojectfest ? 1 : GlobCNr;
  // The day has to be written in the form the kind of column calls for, because it goes into the
  // comparison as text.
  const auto written = [kind](std::int32_t day) {
    if (kind == eStrDatumYMD) return oDates->DateToDateString(day, QStringLiteral("YYYYMMDD"));
    if (kind == eStrDatumDate) return oDates->DateToSortString(day, false);
    return oDates->DateToDateString(day, QStringLiteral("dd.mm.yyyy"));
  };
  const auto cond = [&](std::int32_t day, enumMatchOperator m) {
    return ErsetzeUmlaute(number, Feldname, written(day), eStrNoTest, m);
  };
  std::int32_t von = 0, bis = 0;
  oDates->GetZeitraum(wort, von, bis);
  // The word names a period. For one from 01.03. to 31.03., "greater" means after the 31st and
  // "less" before the 1st, while the forms with "equal" include the whole period. Without an
  // ordering operator the day must lie within it, both ends included.
  if (von > 0 && bis > 0) {
    switch (op) {
      case eWortGroesserGleich: return cond(von, eMatchGroesserGleich);
      case eWortGroesserAls: return cond(bis, eMatchGroesserAls);
      case eWortKleinerGleich: return cond(bis, eMatchKleinerGleich);
      case eWortKleinerAls: return cond(von, eMatchKleinerAls);
      default:
        return u'(' + cond(von, eMatchGroesserGleich) + QStringLiteral(" AND ") +
               cond(bis, eMatchKleinerGleich) + u')';
    }
  }
  std::int32_t day;
  if (wort == u"AKTTAG")
    day = oDates->TodayUTC();
  else if (wort == u"VORTAG")
    day = oDates->IncDate(oDates->TodayUTC(), -1, 0, 0);
  else
    day = oDates->DateStringToDate(wort, QStringLiteral("dd.mm.yyyy"));
  // The word is no date. The empty result makes AddRegel keep the word itself as the value to
  // compare.
  if (day == BadDate) return {};
  switch (op) {
    case eWortGroesserGleich: return cond(day, eMatchGroesserGleich);
    // As the lower end of a range, "greater than" includes the day itself; the upper end below
    // does the same for "less than". A range from the 5th to the 10th thus contains both days.
    case eWortGroesserAls:
      return cond(day, zwischen == eZwischenVon ? eMatchGroesserGleich : eMatchGroesserAls);
    case eWortKleinerGleich: return cond(day, eMatchKleinerGleich);
    case eWortKleinerAls:
      return cond(day, zwischen == eZwischenBis ? eMatchKleinerGleich : eMatchKleinerAls);
    default: return cond(day, eMatchGleich);
  }
}

QString TvqSuchRegelManager::ErstelleBandFilter(const QString& wort, int GlobCNr,
                                                const QString& Feldname, enumWortOP op) const {
  const int number = Feldname.isEmpty() && dbprojectfest ? 15 : GlobCNr;
  enumMatchOperator m = eMatchGleich;
  // The word is a row of one-character codes. For equality one match is enough, so "ab" means a or
  // b. With an ordering operator the value must satisfy it for all the codes, hence the change to
  // AND.
  QString join = QStringLiteral(" OR ");
  if (isComparison(op)) {
    m = op == eWortGroesserGleich ? eMatchGroesserGleich
        : op == eWortGroesserAls  ? eMatchGroesserAls
        : op == eWortKleinerGleich ? eMatchKleinerGleich
                                   : eMatchKleinerAls;
    join = QStringLiteral(" AND ");
  }
  QStringList conditions;
  for (QChar code : wort.toLower())
    conditions << ErsetzeUmlaute(number, Feldname, QString(code), eStrNoTest, m);
  return joined(conditions, join);
}

QString TvqSuchRegelManager::ErstelleModeFilter(const QString& wort, int GlobCNr,
                                                const QString& Feldname) const {
  const bool byProject = Feldname.isEmpty() && dbprojectfest;
  // When GetModeCode answers with a blank, the word is read as a row of codes, any of which may
  // match. Otherwise it is compared as a whole, in a project through field 16 instead of 14.
  if (oModi->GetModeCode(wort) == u' ') {
    QStringList conditions;
    for (QChar code : wort.toLower())
      conditions << ErsetzeUmlaute(byProject ? 14 : GlobCNr, Feldname, QString(code), eStrNoTest,
                                   eMatchGleich);
    return joined(conditions, QStringLiteral(" OR "));
  }
  return ErsetzeUmlaute(byProject ? 16 : GlobCNr, Feldname, wort, eStrNoTest, eMatchGleich);
}

// ---- Rules ----

void TvqSuchRegelManager::AddRegel(const TSuchFeld& feld, const TSuchPhrase& phrase,
                                   enumMatchOperator e) {
  qy::traceLine(QStringLiteral("Suche AddRegel (Suchwort): ") + phrase.usuchwort);
  // The rule goes into the last sub-clause, so Regelsatz must have appended one before calling.
  TSuchTeilsatz& t = Teilsaetze.back();
  QString wort = phrase.usuchwort;
  QString feldname = feld.Feldname;
  // C takes a finished condition. If it stays empty, the word is stored with operator e and
  // TeilsatzSQL writes the comparison later.
  QString C;
  const int w = phrase.Wertigkeit;
  const bool stationKind = w == 3 || w == 4;
  if (e != eMatchLeer && e != eMatchNichtLeer) {
    switch (feld.test) {
      case eStrCall:
        if (stationKind) {
          // Words for the kind of operation are searched as the ending of the call: "PORTABEL"
          // becomes "ends with /P". A word not in the table leaves C empty and is compared as it
          // stands.
          static const std::pair<const char*, const char*> endings[] = {
              {"PORTABEL", "/P"}, {"MOBIL", "/M"}, {"AIR", "/AM"}, {"MARITIM", "/MM"},
              {"QRP", "/QRP"},    {"TRAINEE", "/T"}, {"REMOTE", "/R"}};
          for (const auto& [word, ending] : endings)
            if (wort == QLatin1String(word))
              C = ErsetzeUmlaute(feld.GLOBCNr, feldname, QString::fromLatin1(ending), feld.test,
                                 eMatchEndetMit);
        } else if (e == eMatchBeginntMit) {
          // A call can carry a prefix in front of a slash, so "DL" as a beginning also looks for
          // "/DL" inside the call.
          C = u'(' + ErsetzeUmlaute(feld.GLOBCNr, feldname, wort, feld.test, eMatchBeginntMit) +
              QStringLiteral(" OR ") +
              ErsetzeUmlaute(feld.GLOBCNr, feldname, u'/' + wort, feld.test, eMatchEnthaelt) + u')';
        }
        break;
      case eStrUSCounty:
        // A word of the station kind means the state, not the county, so the comparison moves to
        // the state's column, or from project field 9 to 8.
        if (stationKind)
          C = feld.GLOBCNr == 9
                  ? comparison(8, QString(), wort, eStrUSStaat, eMatchGleich)
                  : comparison(0, QStringLiteral("State"), wort, eStrUSStaat, eMatchGleich);
        break;
      case eStrModeCodeAward: {
        const QChar code = oModi->DXAwMode2Char(oModi->GetModeCodeAward(wort, true));
        // The word is no mode for awards, so this field gets no rule; the other alternatives of
        // the group remain.
        if (code == u'0') return;
        wort = QString(code);
        break;
      }
      case eStrDatumStd:
      case eStrDatumYMD:
      case eStrDatumDate: {
        const QString next = t.naechstePhrase;
        const bool valid = oDates->DateStringToDate(next, QStringLiteral("dd.mm.yyyy")) != BadDate;
        if (wort.contains(QStringLiteral("????")) && valid) wort.replace(QStringLiteral("????"), next.mid(6, 4));
        if (wort.contains(QStringLiteral("??")) && valid) wort.replace(QStringLiteral("??"), next.mid(3, 2));
        wort.replace(QStringLiteral("????"), oDates->TodayStringUTC(QStringLiteral("yyyy")));
        wort.replace(QStringLiteral("??"), oDates->TodayStringUTC(QStringLiteral("mm")));
        C = ErsetzeDatumswoerter(wort, feld.GLOBCNr, feldname, phrase.op, phrase.zwischen_folgt,
                                 feld.test);
        break;
      }
      case eStrDXCC: C = ErstelleDXCCFilter(feld.GLOBCNr, feldname, wort, 4); break;
      case eStrDXCC3: C = ErstelleDXCCFilter(feld.GLOBCNr, feldname, wort, 3); break;
      case eStrDXCC4: C = ErstelleDXCCFilter(feld.GLOBCNr, feldname, wort, 4); break;
      case eStrDXCCalle: C = ErstelleDXCCAlleFilter(wort); break;
      case eStrBand:
      case estrBandCode: C = ErstelleBandFilter(wort, feld.GLOBCNr, feldname, phrase.op); break;
      case eStrMode:
      case eStrModeCode: C = ErstelleModeFilter(wort, feld.GLOBCNr, feldname); break;
      case eStrDOK:
        // Feldname holds two columns here, district and DXCC, separated by a comma. The "#" form
        // needs both; afterwards the first alone remains as the rule's column name.
        if ((wort.size() == 2 || wort.size() == 3) && wort.startsWith(u'#')) {
          C = ErstelleDOKFilter(feld.GLOBCNr, feldname.section(u',', 0, 0), wort,
                                feldname.section(u',', 1));
          feldname = feldname.section(u',', 0, 0);
        } else if (feldname == u"Nr,DXCC") {
          feldname = QStringLiteral("Nr");
        }
        break;
      case eStrQSLS:
      case eStrQSLR: {
        QStringList conditions;
        // Every character is a separate value, and a record matches if the column contains any of
        // them.
        for (QChar c : wort)
          conditions << ErsetzeUmlaute(feld.GLOBCNr, feldname, QString(c), feld.test, eMatchEnthaelt);
        C = joined(conditions, QStringLiteral(" OR "));
        break;
      }
      case eStrInt:
      case estrDIG:
      case estrAGCW:
      case eStrMF:
        // A word with anything but digits can't match a numeric field, so no rule is made.
        if (!std::all_of(wort.begin(), wort.end(), [](QChar c) { return c.isDigit(); })) return;
        break;
      case eStrIOTA:
        if (!stationKind) {
          static const QStringList continents{"EU", "AF", "AS", "MA", "NA", "SA", "OC"};
          // A reference typed as "EU-005" is compared as "EU005". The checks on the continent and
          // the hyphen's place leave other words with a hyphen untouched.
          if (wort.size() >= 3 && wort.indexOf(u'-') >= 2 && continents.contains(wort.left(2)))
            wort.remove(u'-');
        } else {
          C = ErsetzeUmlaute(feld.GLOBCNr, feldname, wort, feld.test, eMatchBeginntMit);
        }
        break;
      default:
        break;
    }
  }
  TSuchRegel r;
  r.GLOBCNr = feld.GLOBCNr;
  r.Feldname = feldname;
  // eMatchUndef tells TeilsatzSQL that wertoderregel is finished SQL and not a value to compare.
  r.e = C.isEmpty() ? e : eMatchUndef;
  r.wertoderregel = C.isEmpty() ? wort : C;
  r.test = feld.test;
  // The first rule of a sub-clause has nothing before it to be joined to, so the demand for AND is
  // dropped there.
  r.Und_verlangt = feld.und_verlangt && !t.Regeln.empty();
  // Finished SQL counts as valid only if it contains an opening parenthesis; TeilsatzSQL passes
  // over the rule otherwise.
  r.gueltig = r.e != eMatchUndef || r.wertoderregel.contains(u'(');
  // The sub-clause remembers its field as long as its rules agree; "mixed" and -1 mark differing
  // ones. Regelsatz compares these two values to decide between OR and AND, and where to group.
  if (t.Regeln.empty()) {
    t.wFeldname = r.Feldname;
    t.wGlobcNr = r.GLOBCNr;
  } else {
    if (t.wFeldname != r.Feldname) t.wFeldname = QStringLiteral("mixed");
    if (t.wGlobcNr != r.GLOBCNr) t.wGlobcNr = -1;
  }
  t.Regeln.push_back(r);
  qy::traceLine(QStringLiteral("Suche AddRegel (wertoderregel): ") + r.wertoderregel);
}

QString TvqSuchRegelManager::TeilsatzSQL(const TSuchTeilsatz& t) const {
  QString result;
  for (const TSuchRegel& r : t.Regeln) {
    if (!r.gueltig) continue;
    QString R;
    if (r.e == eMatchUndef) {
      R = r.wertoderregel;
    } else {
      enumMatchOperator op = r.e;
      // The ordering operator of the sub-clause replaces plain equality or "greater or equal".
      // Others, such as "begins with", keep their meaning. Finished conditions don't pass through
      // here, as date and band filters have already worked in their operator.
      if (op == eMatchGleich || op == eMatchGroesserGleich) {
        switch (t.op) {
          case eWortGroesserGleich: op = eMatchGroesserGleich; break;
          case eWortGroesserAls: op = eMatchGroesserAls; break;
          case eWortKleinerGleich: op = eMatchKleinerGleich; break;
          case eWortKleinerAls: op = eMatchKleinerAls; break;
          default: break;
        }
      }
      R = ErsetzeUmlaute(r.GLOBCNr, r.Feldname, r.wertoderregel, r.test, op);
    }
    if (R.isEmpty()) continue;
    // A rule demanding AND applies to everything collected so far: A, B and then C with AND give
    // "((A) OR (B)) AND (C)".
    if (result.isEmpty())
      result = u'(' + R + u')';
    else if (r.Und_verlangt)
      result = u'(' + result + QStringLiteral(") AND (") + R + u')';
    else
      result += QStringLiteral(" OR (") + R + u')';
  }
  return result;
}

// Returns the values noted by the last run of Regelsatz for this column, without duplicates and in
// the order first met.
QStringList TvqSuchRegelManager::searchedValues(const QString& Feldname) const {
  QStringList values;
  for (const auto& [field, value] : searched_)
    if (field == Feldname && !values.contains(value)) values << value;
  return values;
}

QString TvqSuchRegelManager::Regelsatz() {
  ErstellePhrasenPfad();
  Teilsaetze.clear();
  searched_.clear();
  for (const QString& group : SuchPhrasenPfad.split(u';', Qt::SkipEmptyParts)) {
    std::vector<int> members;
    for (const QString& i : group.split(u',', Qt::SkipEmptyParts)) members.push_back(i.toInt());
    // Operator, negation and range mark come from the first member and hold for the whole group.
    const TSuchPhrase& p0 = Phrasen[std::size_t(members.front())];
    TSuchTeilsatz t;
    t.op = p0.op;
    t.ist_nicht = p0.ist_nicht;
    t.zwischen_folgt = p0.zwischen_folgt;
    // Looks for phrases of the same field that start after this one. The loop doesn't stop at the
    // first hit, so the last in Phrasen stands. It must be set before the sub-clause is appended,
    // because AddRegel completes dates from it.
    for (const TSuchPhrase& later : Phrasen)
      if (later.FeldNr == p0.FeldNr && later.iVonWort >= p0.iBisWort) t.naechstePhrase = later.usuchwort;
    Teilsaetze.push_back(t);
    for (int i : members) {
      const TSuchPhrase& p = Phrasen[std::size_t(i)];
      const TSuchFeld& feld = Felder[std::size_t(p.FeldNr)];
      enumMatchOperator e = feld.e;
      // The words for empty and not empty take precedence over a preceding "begins with" or "ends
      // with"; without any of these the field's own operator applies.
      if (p.suchwort == u"LEER") e = eMatchLeer;
      else if (p.suchwort == u"NLEER") e = eMatchNichtLeer;
      else if (p.VorWortOP == u"BEGINNTMIT") e = eMatchBeginntMit;
      else if (p.VorWortOP == u"ENDETMIT") e = eMatchEndetMit;
      // Both the text as typed and the converted word are kept, even if AddRegel then makes no
      // rule of them.
      if (e != eMatchLeer && e != eMatchNichtLeer)
        for (const QString& value : {searchUpper(p.origtext), p.usuchwort}) searched_.emplace_back(feld.Feldname, value);
      AddRegel(feld, p, e);
    }
  }

  const auto sameField = [](const TSuchTeilsatz& a, const TSuchTeilsatz& b) {
    return a.wGlobcNr == b.wGlobcNr && a.wFeldname == b.wFeldname;
  };
  QString result;
  int open = 0;
  const int n = int(Teilsaetze.size());
  for (int i = 0; i < n; ++i) {
    TSuchTeilsatz& T = Teilsaetze[std::size_t(i)];
    const TSuchTeilsatz* prev = i > 0 ? &Teilsaetze[std::size_t(i - 1)] : nullptr;
    const TSuchTeilsatz* next = i + 1 < n ? &Teilsaetze[std::size_t(i + 1)] : nullptr;
    // Neighbours with different numbers of rules can't form a range, so the operator is removed.
    // This has to happen before TeilsatzSQL, which reads it, and it also affects the tests on
    // prev->op in the next round.
    if (next && T.Regeln.size() != next->Regeln.size()) T.op = eWortOPNone;
    QString S = TeilsatzSQL(T);
    if (S.isEmpty()) continue;
    qy::traceLine(QStringLiteral("Suche Regelsatz (einteilsatz): ") + S);
    S = u'(' + S + u')';
    // A value of 1 negates in any case, 2 only if the preceding sub-clause concerns the same
    // field.
    if (T.ist_nicht == 1 || (T.ist_nicht == 2 && prev && sameField(*prev, T))) S = QStringLiteral("NOT ") + S;
    QString join = QStringLiteral("OR");
    // Alternatives for one field are joined by OR, different fields and negated sub-clauses by
    // AND. Two bands and a mode become "(band1 OR band2) AND mode".
    if (T.ist_nicht != 0 || (prev && !sameField(*prev, T))) join = QStringLiteral("AND");
    const auto closing = [&] {
      if (open > 0) {
        S += u')';
        --open;
      } else {
        S = u'(' + S + u')';
      }
    };
    // A lower limit followed by an upper one is a range. The parenthesis opened here is closed by
    // the next sub-clause, which is joined by AND even though both concern the same field.
    if (next && (T.op == eWortGroesserGleich || T.op == eWortGroesserAls) &&
        (next->op == eWortKleinerGleich || next->op == eWortKleinerAls)) {
      S = u'(' + S;
      ++open;
    }
    if (prev && (prev->op == eWortGroesserGleich || prev->op == eWortGroesserAls) &&
        (T.op == eWortKleinerGleich || T.op == eWortKleinerAls)) {
      join = QStringLiteral("AND");
      closing();
    }
    // Opens a parenthesis at the first of several neighbours with the same field; the matching
    // test below closes it at the last. Without it an AND after the run would bind to its last
    // alternative alone.
    if (next && sameField(*next, T) && !isComparison(T.op) && !isComparison(next->op) &&
        (!prev || !sameField(*prev, T))) {
      S = u'(' + S;
      ++open;
    }
    if (prev && sameField(*prev, T) && !isComparison(prev->op) && !isComparison(T.op) &&
        (!next || !sameField(*next, T)))
      closing();
    result = result.isEmpty() ? S : result + u' ' + join + u' ' + S;
  }
  // Closes what was opened but found no partner, so that the parentheses balance.
  result += QString(open, u')');
  // A search text with a blank may be a full name that was split into words above, so in a project
  // it is also searched whole in field 19. Added with OR at the outermost level, a hit there is
  // enough by itself.
  if (dbprojectfest && OrigSuchBegriff.contains(u' ')) {
    for (const TSuchFeld& f : Felder) {
      if (f.GLOBCNr != 19) continue;
      const QString c = comparison(19, QString(), oStrings->AnsiUpperCase(OrigSuchBegriff),
                                   eStrName, eMatchEnthaelt);
      if (!c.isEmpty()) result = result.isEmpty() ? c : result + QStringLiteral(" OR ") + c;
    }
  }
  // The sub-clauses serve this run alone, while searched_ stays filled for searchedValues.
  Teilsaetze.clear();
  return result;
}
