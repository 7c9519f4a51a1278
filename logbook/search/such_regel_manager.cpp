/*
 * Runs a search from the typed text to its condition, row limit and group-by column, and holds the
 * fields, group-by nouns and suggestions registered beforehand. The stages share one working copy,
 * Arbeitssuchbegriff, and each shortens or rewrites it for the next, so their order matters.
 * ErkenneLimit relies on the canonical words of the word stage and takes out the words that chose
 * rows before the phrases are built. Its results stay in members until executegroupby hands them
 * out. Group-by nouns are cleared at the end of each search and must be registered again before
 * the next one.
 */
#include "logbook/search/such_regel_manager.h"

#include <algorithm>
#include <limits>

#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/control_characters.h"
#include "settings/projects/project.h"

namespace {

// The test for empty is needed because all_of is true for an empty range; ErkenneLimit passes an
// empty string when no word stands before.
bool digitsOnly(const QString& w) {
  return !w.isEmpty() && std::all_of(w.begin(), w.end(), [](QChar c) { return c.isDigit(); });
}

// A number that may also hold "$", "," and ".".
bool looseNumber(const QString& w) {
  // At least one digit is required, otherwise a lone "," would count as a number. "1." passes as
  // well, so the canonical form of "erste" is treated like a number.
  return !w.isEmpty() && std::any_of(w.begin(), w.end(), [](QChar c) { return c.isDigit(); }) &&
         std::all_of(w.begin(), w.end(), [](QChar c) {
           return c.isDigit() || c == u'$' || c == u',' || c == u'.';
         });
}

// The digits of a word as a limit; a number beyond the 32-bit range is held
// at the largest limit.
std::int32_t limitOf(const QString& w) {
  // Separators are dropped, so "1.000" gives 1000. Eighteen digits always fit into 64 bits, and
  // the result is never negative, so callers can negate it without overflow.
  QString digits;
  for (QChar c : w)
    if (c.isDigit()) digits += c;
  bool ok = false;
  const qint64 v = digits.left(18).toLongLong(&ok);
  if (!ok) return std::numeric_limits<std::int32_t>::max();
  return std::int32_t(std::min<qint64>(v, std::numeric_limits<std::int32_t>::max()));
}

bool firstOrLast(const QString& w) {
  return w == u"LETZTE" || w == u"ERSTE" || w == u"1." || w == u"1";
}

}  // namespace

QString searchUpper(const QString& s) { return oStrings->AnsiUpperCase(s); }

TvqSuchRegelManager::TvqSuchRegelManager(TdbProject* dbproject, bool querytable_)
    : dbprojectfest(dbproject), querytable(querytable_) {}

void TvqSuchRegelManager::SetSuchbegriff(const QString& s) {
  // Control characters (a NUL or a line break pasted into the bar) are no
  // part of a question: the search runs on what is left.
  OrigSuchBegriff = qy::withoutControlCharacters(s);
  Arbeitssuchbegriff = OrigSuchBegriff;
}

void TvqSuchRegelManager::AddFeld(int GlobCNr, const QString& Feldname, enumMatchOperator e,
                                  enumStrTest test, bool bevorzugt,
                                  const QString& vonbisBuchstabe, bool undverknuepfung) {
  // The braces fill TSuchFeld in the order of its members, where the AND flag comes fourth, not
  // last as in the parameters.
  Felder.push_back({GlobCNr, Feldname, e, undverknuepfung, test, vonbisBuchstabe, bevorzugt});
}

void TvqSuchRegelManager::AddGroupbySuchname(int GlobCNr, const QString& feldname,
                                             const QString& Suchnamen) {
  // Builds entries such as "7:CALL:CALL,CALLS;", which ErkenneLimit takes apart again. Feldname
  // must hold neither ":" nor ";", and Suchnamen no ";". The names are not trimmed there, so a
  // blank after a comma would keep a name from matching.
  groupbysuchnamen += QString::number(GlobCNr) + u':' + feldname + u':' + Suchnamen + u';';
}

void TvqSuchRegelManager::AddSuchvorschlag(const QString& s) {
  const auto at = std::lower_bound(tsallebegriffe.begin(), tsallebegriffe.end(), s,
                                   [](const QString& a, const QString& b) {
                                     return a.compare(b, Qt::CaseInsensitive) < 0;
                                   });
  // A word that differs only in case is dropped, so the spelling added first stays.
  if (at != tsallebegriffe.end() && at->compare(s, Qt::CaseInsensitive) == 0) return;
  tsallebegriffe.insert(at, s);
}

void TvqSuchRegelManager::SetSuchvorschlagListe(QStringList& ts) const {
  const QString typed = OrigSuchBegriff;
  if (typed.isEmpty()) return;
  const auto contains = [&](const QString& s) { return s.contains(typed, Qt::CaseInsensitive); };
  // In the sorted list the words beginning with the typed text stand together, and this finds the
  // first of them.
  auto at = std::lower_bound(tsallebegriffe.begin(), tsallebegriffe.end(), typed,
                             [](const QString& a, const QString& b) {
                               return a.compare(b, Qt::CaseInsensitive) < 0;
                             });
  for (int n = 0; at != tsallebegriffe.end() && n < 21 && contains(*at); ++at, ++n) ts << *at;
  for (const QString& s : tsallebegriffe)
    if (ts.size() < 20 && contains(s) && !ts.contains(s)) ts << s;
}

QString TvqSuchRegelManager::execute(const QString& suchname_, std::int32_t& FDLimit,
                                     const QString& altfilter) {
  QString groupBy;
  return executegroupby(suchname_, FDLimit, groupBy, altfilter);
}

QString TvqSuchRegelManager::executegroupby(const QString& suchname_, std::int32_t& FDLimit,
                                            QString& FDGroupBy, const QString& altfilter) {
  limit = 0;
  // Every search reads the text as typed.
  Arbeitssuchbegriff = OrigSuchBegriff;
  AnalysiereSuchbegriff(suchname_);
  QString result = Regelsatz();
  // "davon" searches within the current filter: old filter A and new condition B give "(A) AND
  // (B)", the brackets keeping an OR in either part together. If nothing was recognised, the old
  // filter stays in force alone.
  if (davon && !altfilter.isEmpty())
    result = result.isEmpty() ? altfilter
                              : u'(' + altfilter + QStringLiteral(") AND (") + result + u')';
  // The name registered with the noun is replaced by the project's SQL name; without a project or
  // a positive number it is passed on as it is.
  if (groupby_GlobCNr > 0 && dbprojectfest)
    groupby_Feldname =
        dbprojectfest->GlobCNr2Feldname(groupby_GlobCNr, true, {eProjectFeldSQL}, true, true);
  FDGroupBy = groupby_Feldname;
  if (!OrigSuchBegriff.isEmpty() && oProgrammFkt)
    oProgrammFkt->SendeSuchabfrage(browid, OrigSuchBegriff, result);
  FDLimit = limit;
  groupbysuchnamen.clear();
  return result;
}

QString TvqSuchRegelManager::Wortstufe(const QString& text, const QString& callerNouns) {
  // Must be set before ErkenneFragesatz, which reads it through nouns(). The question forms have
  // to go before the words are normalised, since "with" in "Show all XXXX with" would by then be
  // MIT.
  suchname = QStringLiteral("Zeilen,Rows,Einträge,Vorkommen,Items,") + callerNouns;
  Arbeitssuchbegriff = text;
  ErkenneFragesatz();
  NormalisiereSuchtext();
  return Arbeitssuchbegriff;
}

void TvqSuchRegelManager::AnalysiereSuchbegriff(const QString& callerNouns) {
  // The argument is the working copy itself. Wortstufe reads it only for its first assignment,
  // before any stage changes the text.
  Wortstufe(Arbeitssuchbegriff, callerNouns);
  davon = searchUpper(Arbeitssuchbegriff).startsWith(QStringLiteral("DAVON "));
  // Six characters, "DAVON" and its blank; the word on its own is not taken as a prefix.
  if (davon) Arbeitssuchbegriff.remove(0, 6);
  ErkenneLimit();
  ErstellePhrasen();
}

// Finds how many rows are wanted and removes the words that said so. A positive limit means the
// first rows, a negative one the last, 0 no limit.
void TvqSuchRegelManager::ErkenneLimit() {
  limit = 0;
  rowsChosen_ = false;
  groupby_GlobCNr = 0;
  groupby_Feldname.clear();
  const QStringList ownNouns = nouns();
  QStringList typed, w;
  // typed and w must stay parallel, as an index found in the upper-case words is used on the typed
  // ones. Each change of the text that is followed by another look at the words needs a rebuild.
  const auto rebuild = [&] {
    typed = Arbeitssuchbegriff.split(u' ', Qt::SkipEmptyParts);
    w = searchUpper(Arbeitssuchbegriff).split(u' ', Qt::SkipEmptyParts);
  };
  const auto removeWords = [&](int from, int to) {  // words from..to as one group
    // The group is joined with single blanks, so it is only found once collapseBlanks has removed
    // double ones.
    LoescheSuchwoerterPrim(typed.mid(from, to - from + 1).join(u' '));
  };

  // 1. Qualifiers in front of a noun go behind it.
  for (const QString& N : ownNouns) {
    rebuild();
    for (int i = 0; i < w.size(); ++i) {
      // "letzte 10 DL-QSOs" becomes "letzte 10 QSOs DL". The number now stands directly before the
      // noun, decide reads -10, and "DL" remains to be searched.
      if (w[i].contains(u'-' + N)) {
        const QString word = typed[i];
        const qsizetype dash = word.indexOf(u'-');
        Arbeitssuchbegriff.replace(word, word.mid(dash + 1));
        Arbeitssuchbegriff += u' ' + word.left(dash);
        rebuild();
      } else if (w[i] == N && i > 0 && w[i - 1] != u"ALLE" && w[i - 1] != u"LETZTE" &&
                 w[i - 1] != u"ERSTE" && !looseNumber(w[i - 1])) {
        const QString before = typed[i - 1];
        Arbeitssuchbegriff.replace(before, QString());
        Arbeitssuchbegriff += u' ' + before;
        rebuild();
      }
    }
  }
  collapseBlanks();

  // 3. A noun after "alle", a number, "letzte" or "erste".
  const auto decide = [&]() -> bool {
    for (const QString& N : ownNouns) {
      rebuild();
      for (int i = 1; i < w.size(); ++i) {
        if (w[i] != N) continue;
        const QString P = w[i - 1];
        const QString before = i >= 2 ? w[i - 2] : QString();
        if (P == u"ALLE") {
          limit = 0;
          removeWords(i >= 2 && firstOrLast(before) ? i - 2 : i - 1, i);
          return true;
        }
        // "letzte 10 QSOs" gives -10, "1. 10 QSOs" and "10 QSOs" give 10.
        if (digitsOnly(P)) {
          limit = limitOf(P);
          const bool withBefore = i >= 2 && firstOrLast(before);
          if (withBefore && before == u"LETZTE") limit = -limit;
          removeWords(withBefore ? i - 2 : i - 1, i);
          return true;
        }
        // Here the number may come first: "10 letzte QSOs" gives -10, and "letzte QSOs" without a
        // number gives -1.
        if (firstOrLast(P)) {
          limit = 1;
          const bool number = i >= 2 && digitsOnly(before);
          if (number) limit = limitOf(before);
          if (P == u"LETZTE") limit = -limit;
          removeWords(number ? i - 2 : i - 1, i);
          return true;
        }
      }
      // A noun leading at least three words is dropped without a limit: "QSOs mit DL" leaves "mit
      // DL".
      if (w.size() >= 3 && w[0] == N) {
        limit = 0;
        removeWords(0, 0);
        return true;
      }
    }
    return false;
  };
  rowsChosen_ = decide();
  if (!rowsChosen_) {
    // 4. "letzte" or "erste" at the end.
    rebuild();
    const int n = int(w.size());
    // Unlike firstOrLast, a plain "1" does not count here, so a text ending in 1 keeps it as a
    // search word.
    const auto isEnd = [](const QString& x) { return x == u"LETZTE" || x == u"ERSTE" || x == u"1."; };
    rowsChosen_ = (n >= 1 && isEnd(w[n - 1])) || (n >= 2 && isEnd(w[n - 2]));
    if (n >= 1 && isEnd(w[n - 1])) {
      const bool number = n >= 2 && digitsOnly(w[n - 2]);
      limit = number ? limitOf(w[n - 2]) : 1;
      if (w[n - 1] == u"LETZTE") limit = -limit;
      removeWords(number ? n - 2 : n - 1, n - 1);
    } else if (n >= 2 && isEnd(w[n - 2])) {
      const bool last = digitsOnly(w[n - 1]);
      const bool third = !last && n >= 3 && digitsOnly(w[n - 3]);
      // The number is looked for behind the word first, then before it: "DL letzte 5" and "DL 5
      // letzte OE" both give -5, the latter keeping "DL OE".
      limit = last ? limitOf(w[n - 1]) : third ? limitOf(w[n - 3]) : 1;
      if (w[n - 2] == u"LETZTE") limit = -limit;
      if (last)
        removeWords(n - 2, n - 1);
      else if (third)
        removeWords(n - 3, n - 2);
      else
        removeWords(n - 2, n - 2);
    }
  }
  collapseBlanks();

  // 6. Group-by nouns.
  rebuild();
  // Only the start of the remaining text is compared, and the first noun that fits ends the
  // search. A number in front overrides the limit found so far, while ALLE leaves it unchanged.
  for (const QString& entry : groupbysuchnamen.split(u';', Qt::SkipEmptyParts)) {
    const int globCNr = entry.section(u':', 0, 0).toInt();
    const QString feldname = entry.section(u':', 1, 1);
    for (const QString& M : searchUpper(entry.section(u':', 2)).split(u',', Qt::SkipEmptyParts)) {
      bool taken = false;
      if (!w.isEmpty() && w[0] == M) {
        removeWords(0, 0);
        taken = true;
      } else if (w.size() >= 2 && w[1] == M && (looseNumber(w[0]) || w[0] == u"ALLE")) {
        if (w[0] != u"ALLE") limit = limitOf(w[0]);
        removeWords(0, 1);
        taken = true;
      } else if (w.size() >= 3 && (w[1] == u"EMPFANGEN" || w[1] == u"GESENDET") && w[2] == M &&
                 (looseNumber(w[0]) || w[0] == u"ALLE")) {
        if (w[0] != u"ALLE") limit = limitOf(w[0]);
        const QString second = typed[1];
        removeWords(0, 2);
        // The status word goes back to the end because it is still a condition: "10 EMPFANGEN
        // Länder" sets the limit to 10 and leaves "EMPFANGEN" for the phrase stage.
        Arbeitssuchbegriff += u' ' + second;
        taken = true;
      }
      if (taken) {
        rowsChosen_ = true;
        groupby_GlobCNr = globCNr;
        groupby_Feldname = feldname;
        collapseBlanks();
        return;
      }
    }
  }
}
