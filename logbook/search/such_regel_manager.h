#pragma once
// TvqSuchRegelManager, the free-text search of a list: a question typed in
// German or English ("letzte 10 QSOs mit N0CALL", "Rufzeichen leer",
// "DL - OE", "#B") becomes a WHERE condition and a row limit for the list.
// The list's controller registers its searchable columns (AddFeld) and
// calls execute; the manager decides which words are values of which
// column, which are operators, negations or quantities, and has every
// comparison written by oMatchQSO.
//
// One search, in stages: question and command forms are removed and German
// and English words replaced by canonical tokens (search_vocabulary.cpp);
// the list nouns and the row limit are found (here); the words are
// recognised as values of the fields (search_phrases.cpp); the phrases are
// chosen, grouped and turned into SQL (search_rules.cpp).
//
// Each search analyses the text as typed anew, so that a second execute
// sees the same row limit and "DAVON".

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "foundation/strings/word_test_kinds.h"
#include "logbook/match/match_qso.h"

class TdbProject;

// The search compares words upper case, as the string service writes them.
QString searchUpper(const QString& s);

enum enumWortOP : std::uint8_t {
  eWortOPNone,
  eWortGroesserGleich,
  eWortGroesserAls,
  eWortKleinerGleich,
  eWortKleinerAls,
  eWortUnd,
  eWortOder,
  eWortKomma,
};

enum enumZwischen : std::uint8_t { eZwischenNo, eZwischenVon, eZwischenBis, eZwischenUngueltig };

struct TSuchFeld {
  int GLOBCNr = 0;
  QString Feldname;
  enumMatchOperator e = eMatchGleich;
  bool und_verlangt = false;
  enumStrTest test = eStrNoTest;
  QString vonbisBuchstabe;
  bool bevorzugt = false;
};

struct TSuchRegel {
  bool gueltig = true;
  int GLOBCNr = 0;
  QString Feldname;
  enumMatchOperator e = eMatchGleich;
  QString wertoderregel;
  enumStrTest test = eStrNoTest;
  bool Und_verlangt = false;
};

struct TSuchPhrase {
  enumWortOP op = eWortOPNone;
  std::uint8_t ist_nicht = 0;
  enumZwischen zwischen_folgt = eZwischenNo;
  QString origtext;
  QString suchwort;
  QString usuchwort;
  std::uint8_t Wertigkeit = 0;
  int iVonWort = 0;
  int iBisWort = 0;
  int FeldNr = 0;
  QString VorWortOP;
};

struct TSuchTeilsatz {
  std::vector<TSuchRegel> Regeln;
  enumWortOP op = eWortOPNone;
  std::uint8_t ist_nicht = 0;
  int wGlobcNr = 0;
  QString wFeldname;
  enumZwischen zwischen_folgt = eZwischenNo;
  QString naechstePhrase;
};

class TvqSuchRegelManager {
 public:
  TvqSuchRegelManager(TdbProject* dbproject, bool querytable);

  void SetdbProject(TdbProject* dbproject) { dbprojectfest = dbproject; }
  void SetQueryTable(bool q) { querytable = q; }
  void SetBrowID(int id) { browid = id; }
  // The typed text without its control characters.
  void SetSuchbegriff(const QString& s);
  QString GetSuchbegriff() const { return OrigSuchBegriff; }

  void AddFeld(int GlobCNr, const QString& Feldname, enumMatchOperator e, enumStrTest test,
               bool bevorzugt, const QString& vonbisBuchstabe, bool undverknuepfung);
  void ResetFelder() { Felder.clear(); }
  void AddGroupbySuchname(int GlobCNr, const QString& feldname, const QString& Suchnamen);

  void AddSuchvorschlag(const QString& s);
  void ClearSuchvorschlagListe() { tsallebegriffe.clear(); }
  const QStringList& GetSuchvorschlagListe() const { return tsallebegriffe; }
  // Adds the known words that contain the typed text, those that begin
  // with it first: up to 21 neighbours, then others up to 20 entries.
  void SetSuchvorschlagListe(QStringList& ts) const;

  // The WHERE text of the typed text (empty when nothing was recognised);
  // FDLimit the row limit (0 none, N the first, -N the last N rows),
  // FDGroupBy the column to group by. suchname: the list's nouns for its
  // rows; altfilter: its current filter, which "davon" narrows.
  QString executegroupby(const QString& suchname, std::int32_t& FDLimit, QString& FDGroupBy,
                         const QString& altfilter);
  QString execute(const QString& suchname, std::int32_t& FDLimit, const QString& altfilter);
  // The last search chose rows (a count, "alle", "erste" or "letzte" with
  // a list noun, a noun leading the text, or a group-by noun): an empty
  // WHERE text then means those rows, not that nothing was recognised.
  bool rowsChosen() const { return rowsChosen_; }
  // The words the last search took as values of the field, upper case as
  // typed and as compared ("DLØ", "DL0"): what a list marks in the column
  // that shows the field. Not the words that chose rows ("letzte 2").
  QStringList searchedValues(const QString& Feldname) const;

  // ---- The stages, open to their tests ----
  // The working copy of the text, as the stages leave it.
  QString Arbeitssuchbegriff;
  // The word stage: the text with its question and command forms removed
  // (the list nouns standing in for "XXXX") and its words normalised.
  QString Wortstufe(const QString& text, const QString& callerNouns);
  void ErkenneFragesatz();
  void NormalisiereSuchtext();
  void LoescheSuchwoerterPrim(const QString& wort);
  const std::vector<TSuchPhrase>& phrases() const { return Phrasen; }
  const QString& path() const { return SuchPhrasenPfad; }

 private:
  // search_vocabulary.cpp
  void VereinfacheSuchwoerter(const QString& was, const QString& durch, int flag,
                              const QString& stop1, const QString& stop2);
  void VereinfacheSuchwoerterPrim(const QString& was, const QString& durch);
  void collapseBlanks();
  QStringList nouns() const;

  // such_regel_manager.cpp
  void AnalysiereSuchbegriff(const QString& callerNouns);
  void ErkenneLimit();

  // search_phrases.cpp
  void ErstellePhrasen();
  void ErkenneSchluesselwort(int laenge, int position, int feld);
  std::uint8_t ErkenneFeldname(int feld, enumStrTest kind, std::uint8_t weight,
                               const QString& candidate, const QString& value, int& first);
  bool emptinessPhrase(int feld, const QString& candidate, const QString& P,
                       QString& value) const;
  void removePhrasesCovering(int from, int to);
  void setOperatorFields(TSuchPhrase& x, const QString& P, const QString& PP);

  // search_rules.cpp
  QString Regelsatz();
  void ErstellePhrasenPfad();
  void AddRegel(const TSuchFeld& feld, const TSuchPhrase& phrase, enumMatchOperator e);
  QString TeilsatzSQL(const TSuchTeilsatz& t) const;
  QString ErsetzeUmlaute(int GlobCNr, const QString& Feldname, const QString& wert,
                         enumStrTest test, enumMatchOperator op) const;
  QString comparison(int GlobCNr, const QString& Feldname, const QString& wert, enumStrTest test,
                     enumMatchOperator op) const;
  QString ErstelleDXCCFilter(int GlobCNr, const QString& Feldname, const QString& wort,
                             int minimum) const;
  QString ErstelleDXCCAlleFilter(const QString& wort) const;
  QString ErstelleDOKFilter(int GlobCNr, const QString& dokFeld, const QString& wort,
                            const QString& dxccFeld) const;
  QString ErsetzeDatumswoerter(const QString& wort, int GlobCNr, const QString& Feldname,
                               enumWortOP op, enumZwischen zwischen, enumStrTest kind) const;
  QString ErstelleBandFilter(const QString& wort, int GlobCNr, const QString& Feldname,
                             enumWortOP op) const;
  QString ErstelleModeFilter(const QString& wort, int GlobCNr, const QString& Feldname) const;

  std::vector<TSuchFeld> Felder;
  std::vector<TSuchPhrase> Phrasen;
  QString SuchPhrasenPfad;
  TdbProject* dbprojectfest = nullptr;
  QString OrigSuchBegriff;
  QStringList tsallebegriffe;  // sorted without regard to case, no duplicates
  bool querytable = true;
  QString suchname;
  QString groupbysuchnamen;
  std::int32_t limit = 0;
  bool rowsChosen_ = false;
  bool davon = false;
  std::vector<TSuchTeilsatz> Teilsaetze;
  int browid = 0;
  int groupby_GlobCNr = 0;
  QString groupby_Feldname;
  // The words of the phrase stage, as typed; "[-]" marks a used word.
  QStringList words_;
  // Field name and value of each value the last search compared.
  std::vector<std::pair<QString, QString>> searched_;
};
