// The word stage of the free-text search: question and command forms are
// removed, and German and English words replaced by the canonical tokens
// the later stages understand ("<=", "NICHT", "LETZTE", "PORTABEL", digits
// for number words, "4." for ordinals). Words compare upper case;
// replacements go into the working copy as typed, so values keep their
// case.

#include <vector>

#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/search/such_regel_manager.h"
#include "refdata/bands/baender.h"

namespace {

// One replacement rule for VereinfacheSuchwoerter: was is looked for as a whole word or phrase,
// and durch takes its place together with the blanks it carries.
struct VocabularyRow {
  QString durch;
  // With 0, a text that is exactly was is emptied, and a match at the very end of the text is
  // replaced too. With 1, a text consisting of the word alone becomes durch, while a match in a
  // longer text needs a blank behind it.
  int flag;
  QString was;  // upper case
  QString stop1;
  QString stop2;
};

// The rows in their order; later rows see the result of earlier ones.
const std::vector<VocabularyRow>& vocabulary() {
  // Built once, on the first call, and then shared by all searches. searchUpper goes through
  // oStrings, so that service must exist by then; a table at namespace scope would need it before
  // main starts.
  static const std::vector<VocabularyRow> rows = [] {
    std::vector<VocabularyRow> r;
    // Each word is copied into its row during the call, so the char pointers need not outlive it.
    // was is upper-cased here because it is compared with the upper-cased text; the lists may
    // therefore hold lower-case spellings such as "größer als".
    const auto add = [&r](const char* durch, int flag, std::initializer_list<const char*> words) {
      for (const char* w : words)
        r.push_back({QString::fromUtf8(durch), flag, searchUpper(QString::fromUtf8(w)), {}, {}});
    };
    add(",", 0, {";"});
    // In this row and the next three, durch without its blanks equals was. They replace nothing in
    // a longer text and only empty one that consists of that sign alone.
    add(" ? ", 0, {"?"});
    add(" ! ", 0, {"!"});
    add(" , ", 0, {","});
    add(" - ", 0, {"-"});
    // Longer phrases stand before the shorter ones they begin with: were BIS handled before BIS
    // ZUM, "bis zum 5." would keep a stray "zum". The "*" is an interim sign that the row for "*"
    // below resolves.
    add(" * ", 0, {"<=", "KLEINER GLEICH", "KLEINERGLEICH", "KLEINER ODER GLEICH",
                   "SMALLER THAN OR EQUAL", "LESS THAN OR EQUAL", "BIS ZUM", "BIS ZU", "BIS", "TO"});
    add(" < ", 0, {"<", "KLEINER ALS", "früher als", "SMALLER THAN", "LESS THAN", "EARLYER THAN",
                   "KLEINER", "SMALLER", "LESS", "VOR DEM", "VOR"});
    // Must run before the following rows use "*" for ">=". Otherwise the later "*" row would catch
    // the upper limits as well, and "bis 5" would end as ">= 5" instead of "<= 5".
    add(" <= ", 0, {"*"});
    add(" * ", 0, {">=", "größer oder gleich", "GREATER THAN OR EQUAL", "LARGER THAN OR EQUAL",
                   "MORE THAN OR EQUAL", "größer gleich", "AB DEM", "AB", "FROM"});
    for (const char* w : {"VON", "VOM"})
      r.push_back({QStringLiteral(" * "), 0, QString::fromLatin1(w), QStringLiteral("BIS"),
                   QStringLiteral("TO")});
    add(" > ", 0, {">", "größer als", "später als", "GREATER THAN", "LARGER THAN", "MORE THAN",
                   "größer", "GREATER", "LARGER", "MORE", "NACH DEM", "NACH"});
    add(" >= ", 0, {"*"});
    // Has to precede the WITH row: once "with" has become MIT, "starts with" no longer matches.
    add(" BEGINNTMIT ", 0, {"BEGINNT MIT", "STARTS WITH"});
    add(" ENDETMIT ", 0, {"ENDET MIT", "ENDS WITH"});
    add(" NICHT ", 0, {"KEINE", "KEIN", "NOT", "NO", "OHNE", "WITHOUT"});
    add(" ZWISCHEN ", 0, {"BETWEEN"});
    add(" SEIT ", 0, {"SINCE"});
    add(" MIT ", 0, {"WITH"});
    add(" UND ", 0, {"AND"});
    add(" ODER ", 0, {"OR"});
    add(" ALLE ", 0, {"ALL"});
    add(" GESENDET ", 1, {"VERSCHICKT", "VERSCHICKTE"});
    add(" GESENDET ", 0, {"VERSCHICKTEN"});
    add(" GESENDET ", 1, {"GESENDETE"});
    add(" GESENDET ", 0, {"GESENDETEN"});
    add(" GESENDET ", 1, {"VERSENDET", "VERSENDETE"});
    add(" GESENDET ", 0, {"VERSENDETEN"});
    add(" GESENDET ", 1, {"GEARBEITET", "GEARBEITETE"});
    add(" GESENDET ", 0, {"GEARBEITETEN"});
    add(" GESENDET ", 1, {"SENT", "WORKED"});
    add(" EMPFANGEN ", 1, {"EMPFANGENE"});
    add(" EMPFANGEN ", 0, {"EMPFANGENEN"});
    add(" EMPFANGEN ", 1, {"BESTÄTIGT", "BESTÄTIGTE"});
    add(" EMPFANGEN ", 0, {"BESTÄTIGTEN"});
    add(" EMPFANGEN ", 1, {"EINGEGANGEN", "EINGEGANGENE"});
    add(" EMPFANGEN ", 0, {"EINGEGANGENEN"});
    add(" EMPFANGEN ", 1, {"RECEIVED", "CONFIRMED"});
    add(" ENTHÄLT ", 0, {"CONTAIN", "ENTHALTEN"});
    add(" LETZTE ", 0, {"LETZTEN", "LETZTER", "LETZTES", "LAST", "NEUESTEN", "NEUESTER",
                        "NEUESTES", "NEUESTE", "JÜNGSTEN", "JÜNGSTER", "JÜNGSTES", "JÜNGSTE"});
    add(" ERSTE ", 0, {"ERSTEN", "ERSTER", "ERSTES", "FIRST", "ÄLTESTEN", "ÄLTESTER", "ÄLTESTES",
                       "ÄLTESTE"});
    add(" PORTABEL ", 1, {"PORTABLE"});
    add(" PORTABEL ", 0, {"PORTABLEN"});
    add(" PORTABEL ", 1, {"/P", "P-QSOS", "P-QSO", "/P-QSOS", "/P-QSO"});
    add(" MARITIM ", 1, {"SEE", "SEE-QSO", "SEE-QSOS", "WASSER", "WASSER-QSO", "WASSER-QSOS"});
    add(" MARITIM ", 0, {"MARITIMEN"});
    add(" MARITIM ", 1, {"MARITIME", "SCHIFF", "/MM", "/MM-QSO", "/MM-QSOS", "MM", "MM-QSO",
                         "MM-QSOS"});
    add(" MARITIM ", 0, {"NARITIM MOBILE"});
    // AIR maps to itself, which matters only when it is the whole text: flag 1 then writes the
    // canonical upper-case form. In a longer text that word is left as typed.
    add(" AIR ", 1, {"AIR", "AIR-QSO", "AIR-QSOS", "FLUGZEUG", "FLUGZEUG-QSO", "FLUGZEUG-QSOS",
                     "FLIGHT", "FLIGHT-QSO", "FLIGHT-QSOS", "FLUG", "FLUG-QSO", "FLUG-QSOS",
                     "AIRPLANE", "AIRPLANE-QSO", "AIRPLANE-QSOS", "/AM", "/AM-QSO", "/AM-QSOS"});
    add(" MOBIL ", 1, {"MOBIL", "MOBIL-QSO", "MOBIL-QSOS", "FAHRZEUG", "FAHRZEUG-QSO",
                       "FAHRZEUG-QSOS", "AUTO", "AUTO-QSO", "AUTO-QSOS", "MOBILE"});
    add(" MOBIL ", 0, {"MOBILEN"});
    add(" MOBIL ", 1, {"KFZ", "KFZ-QSO", "KFZ-QSOS", "/M", "/M-QSO", "/M-QSOS"});
    add(" QRP ", 1, {"/QRP", "/QRP-QSO", "/QRP-QSOS"});
    add(" TRAINEE ", 1, {"/T", "/T-QSO", "/T-QSOS", "AUSBILDUNG", "AUSBILDUNGS-QSO", "TRAINING"});
    add(" REMOTE ", 1, {"/R", "/R-QSO", "/R-QSOS"});
    const char* germanNumbers[] = {"ZWEI", "DREI", "VIER", "fünf", "SECHS", "SIEBEN",
                                   "ACHT", "NEUN", "ZEHN", "ELF", "ZWÖLF"};
    add(" 1 ", 0, {"EIN", "EINS"});
    // The list starts at two, hence i + 2: ZWEI at index 0 gives 2, ZWÖLF at index 10 gives 12.
    // The English list below starts at one.
    for (int i = 0; i < 11; ++i) add(QStringLiteral(" %1 ").arg(i + 2).toUtf8().constData(), 0, {germanNumbers[i]});
    const char* englishNumbers[] = {"ONE", "TWO",   "THREE", "FOUR",   "FIVE",   "SIX",
                                    "SEVEN", "EIGHT", "NINE", "TEN", "ELEVEN", "TWELF"};
    for (int i = 0; i < 12; ++i) add(QStringLiteral(" %1 ").arg(i + 1).toUtf8().constData(), 0, {englishNumbers[i]});
    const auto ordinal = [&](int n, std::initializer_list<const char*> words) {
      add(QStringLiteral(" %1. ").arg(n).toUtf8().constData(), 0, words);
    };
    // Second half of a chain: "first 10" became "ERSTE 10" above and becomes "1. 10" here.
    // ErkenneLimit therefore has to accept "1." as the sign for the first rows.
    ordinal(1, {"ERSTE"});
    const char* ordinals[] = {"ZWEIT",     "DRITT",      "VIERT",      "fünft",       "SECHST",
                              "SIEBENT",   "ACHT",       "NEUNT",      "ZEHNT",       "ELFT",
                              "zwölft",    "DREIZEHNT",  "VIERZEHNT",  "fünfzehnt",   "SECHZEHNT",
                              "SIEBZEHNT", "ACHTZEHNT",  "NEUNZEHNT",  "ZWANZIGST"};
    for (int i = 0; i < 19; ++i) {
      const QByteArray stem(ordinals[i]);
      // The temporary byte arrays live until the end of this statement, and add has copied their
      // text by then. Index 0 gives ZWEITER and ZWEITEN for "2.", index 18 the forms of ZWANZIGST
      // for "20.".
      ordinal(i + 2, {(stem + "ER").constData(), (stem + "EN").constData()});
    }
    const char* units[] = {"EIN", "ZWEI", "DREI", "VIER", "FÜNF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int i = 0; i < 9; ++i) {
      const QByteArray stem = QByteArray(units[i]) + "UNDZWANZIGST";
      ordinal(21 + i, {(stem + "ER").constData(), (stem + "EN").constData()});
    }
    ordinal(30, {"DREISSIGSTER", "DREISSIGSTEN", "DREIßIGSTER", "DREIßIGSTEN"});
    ordinal(31, {"EINUNDDREISSIGSTER", "EINUNDDREISSIGSTEN", "EINUNDDREIßIGSTER",
                 "EINUNDDREIßIGSTEN"});
    ordinal(1, {"FIRST"});
    ordinal(2, {"SECOND"});
    ordinal(3, {"THIRD"});
    ordinal(4, {"FOURTH"});
    ordinal(5, {"FIVTH"});
    for (int n = 1; n <= 31; ++n) {
      const int last = n % 10;
      // 10 to 19 take TH whatever their last digit, so 11 gives 11TH but 21 gives 21ST; 20 and 30
      // get TH through last == 0.
      const char* suffix = (n / 10 == 1 || last > 3 || last == 0) ? "TH"
                           : last == 1                          ? "ST"
                           : last == 2                          ? "ND"
                                                                : "RD";
      ordinal(n, {(QByteArray::number(n) + suffix).constData()});
    }
    return r;
  }();
  return rows;
}

}  // namespace

// Reads suchname, which Wortstufe has to set first. Empty pieces, such as the one behind a
// trailing comma, must be dropped: with an empty noun, ErkenneLimit would look for a bare "-" and
// split every hyphenated word.
QStringList TvqSuchRegelManager::nouns() const {
  QStringList list;
  for (const QString& n : suchname.split(u','))
    if (!oStrings->trim(n).isEmpty()) list << searchUpper(oStrings->trim(n));
  return list;
}

// Each pass halves a run of blanks, rounding up, so three passes bring up to eight blanks down to
// one (8, 4, 2, 1); nine would still leave two.
void TvqSuchRegelManager::collapseBlanks() {
  Arbeitssuchbegriff = oStrings->trim(Arbeitssuchbegriff);
  for (int i = 0; i < 3; ++i) Arbeitssuchbegriff.replace(QStringLiteral("  "), QStringLiteral(" "));
}

// Removes wort, which may be a phrase, wherever it stands as whole words: at the start, inside, at
// the end, or as the entire text. Part of a longer word is never touched.
void TvqSuchRegelManager::LoescheSuchwoerterPrim(const QString& wort) {
  const QString W = searchUpper(wort);
  QString& A = Arbeitssuchbegriff;
  QString U = searchUpper(A);
  // The blank behind the word stays, so that a repetition directly after it still has a blank on
  // both sides and is found by the loop below.
  if (U.startsWith(W + u' ')) A.remove(0, W.size());
  U = searchUpper(A);
  // Takes the word and the blank before it, so "a der b" becomes "a b". Each round shortens the
  // text, which ends the loop.
  for (qsizetype at; (at = U.indexOf(u' ' + W + u' ')) >= 0; U = searchUpper(A)) A.remove(at, W.size() + 1);
  if (U.endsWith(u' ' + W)) {
    A.chop(W.size() + 1);
    qy::traceLine(QStringLiteral("Suche LoescheSuchwoerterPrim: ") + W);
  }
  if (searchUpper(A) == W) A.clear();
}

void TvqSuchRegelManager::ErkenneFragesatz() {
  const QStringList ownNouns = nouns();
  const auto remove = [&](std::initializer_list<const char*> entries) {
    for (const char* e : entries) {
      const QString entry = QString::fromUtf8(e);
      if (!entry.contains(QStringLiteral("XXXX"))) {
        LoescheSuchwoerterPrim(entry);
        continue;
      }
      // A phrase with XXXX is tried once for each list noun. The entry is copied first because
      // replace changes the string it is called on.
      for (const QString& noun : ownNouns)
        LoescheSuchwoerterPrim(QString(entry).replace(QStringLiteral("XXXX"), noun));
    }
  };
  remove({"Zeig", "Zeige", "Show", "suche", "search", "Liste auf"});
  const QString U = searchUpper(Arbeitssuchbegriff);
  // "auf" goes only together with a leading "Liste", as in "Liste alle QSOs auf"; in any other
  // text it is kept.
  if (U.startsWith(QStringLiteral("LISTE ")) &&
      (U.indexOf(QStringLiteral(" AUF ")) > 0 || U.endsWith(QStringLiteral(" AUF"))))
    remove({"Liste", "auf"});
  // Phrases holding a noun come before their single words. "Welche QSOs haben DL" is cut to "DL"
  // in one go; if "Welche" went first, the phrase would no longer match and "QSOs" would stay
  // behind.
  remove({"List", "mir", "me", "uns", "Welche XXXX haben", "Wich XXXX contain",
          "Wich XXXX contains", "Wich XXXX have got", "Wich XXXX have", "Wich XXXX has got",
          "Wich XXXX has", "bitte", "please", "aber", "Zeige alle XXXX mit", "Zeige XXXX mit",
          "Show all XXXX with", "Show XXXX with", "Welche XXXX haben", "wie", "wich", "wer", "was",
          "who", "ich", "wir", "ist", "sind", "is", "aufgelistet", "listed", "vorhanden", "lautet",
          "heißt", "habe", "haben", "der", "die", "das", "the", "den", "dem", "nur", "für", "fuer",
          "-BAND", "wie viel", "wie viele", "wieviel", "wieviele", "Zähle", "-Zone", "-Nummer",
          "-Nr", "Zählen", "Count", "Welche", "Welcher", "Welches", "Alle Logs", "?"});
  collapseBlanks();
}

// Replaces was anywhere, without regard to word limits, until it is gone. durch must therefore not
// contain was, or the loop would not end.
void TvqSuchRegelManager::VereinfacheSuchwoerterPrim(const QString& was, const QString& durch) {
  QString& A = Arbeitssuchbegriff;
  for (qsizetype p; (p = searchUpper(A).indexOf(was)) >= 0;) {
    A.replace(A.mid(p, was.size()), durch);
    qy::traceLine(QStringLiteral("Suche VereinfacheSuchwoerter (prim): ") + was +
                  QStringLiteral(" ----> ") + durch);
  }
}

// Tries the word as the whole text, at the start, between blanks and, with flag 0, at the end. was
// must be upper case. Positions found in the upper-case copy are applied to the typed text, so
// searchUpper has to keep the length of the text.
void TvqSuchRegelManager::VereinfacheSuchwoerter(const QString& was, const QString& durch,
                                                 int flag, const QString& stop1,
                                                 const QString& stop2) {
  QString& A = Arbeitssuchbegriff;
  if (flag == 0 && A == was) {
    A.clear();
    return;
  }
  QString U = searchUpper(A);
  if (flag == 1 && U == was) {
    A = durch;
    return;
  }
  // A row mapping a word to itself finds nothing to replace.
  if (oStrings->trim(was) == oStrings->trim(durch)) return;
  bool replaced = false;
  if (U.startsWith(was + u' ')) {
    A.replace(A.left(was.size() + 1), durch);
    U = searchUpper(A);
    replaced = true;
  }
  // Searches afresh after each change, because repeated words share a blank: in "a no no b" the
  // first round gives "a NICHT no b", and only the second reaches the other "no". A row with equal
  // was and durch would loop here forever, hence the early return above.
  for (qsizetype c; (c = U.indexOf(u' ' + was + u' ')) >= 0;) {
    bool stopped = false;
    for (const QString& stop : {stop1, stop2}) {
      if (stop.isEmpty()) continue;
      const qsizetype at = U.indexOf(stop);
      if (at < 0 || at < c) stopped = true;
    }
    if (stopped) break;
    A.replace(A.mid(c, was.size() + 2), durch);
    U = searchUpper(A);
    replaced = true;
  }
  if (replaced)
    qy::traceLine(QStringLiteral("Suche VereinfacheSuchwoerter: ") + was +
                  QStringLiteral(" ----> ") + durch);
  // A last word without a blank after it.
  if (flag == 0 && U.endsWith(was) &&
      (U.size() == was.size() || U[U.size() - was.size() - 1] == u' '))
    A = A.left(A.size() - was.size()) + durch;
}

void TvqSuchRegelManager::NormalisiereSuchtext() {
  QString& A = Arbeitssuchbegriff;
  A = oStrings->trim(A);
  // A comma is a list separator unless it stands in a frequency of a band.
  for (qsizetype i = 0; i < A.size(); ++i) {
    if (A[i] != u',') continue;
    // Cuts out the blank-delimited word around the comma. Without a blank in front, lastIndexOf
    // gives -1 and the word starts at 0.
    const qsizetype from = A.lastIndexOf(u' ', i) + 1;
    qsizetype to = A.indexOf(u' ', i);
    if (to < 0) to = A.size();
    if (oBaender->Freq2BandName(A.mid(from, to - from), eBandnameMitFrageZeichen) != u"???")
      continue;
    // The blank behind goes in first, since it does not move the comma. "DL,OE" becomes "DL, OE"
    // and then "DL , OE", which makes the comma a word of its own.
    if (i + 1 < A.size() && A[i + 1] != u' ') A.insert(i + 1, u' ');
    if (i > 0 && A[i - 1] != u' ') {
      A.insert(i, u' ');
      // Follows the comma, which the insertion has pushed one place to the right.
      ++i;
    }
  }
  for (const VocabularyRow& row : vocabulary())
    VereinfacheSuchwoerter(row.was, row.durch, row.flag, row.stop1, row.stop2);
  // Replacements bring their own blanks, so a replaced last word leaves two in a row: "qsl not"
  // becomes "qsl  NICHT ".
  for (int i = 0; i < 3; ++i) VereinfacheSuchwoerterPrim(QStringLiteral("  "), QStringLiteral(" "));
  A = oStrings->trim(A);
}
