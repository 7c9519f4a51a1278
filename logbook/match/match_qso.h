#pragma once
// ToMatchQSO (oMatchQSO), the field conditions of the log book: a global
// field number, an operator and a condition text that may list several
// values ("," first, then ";", then the character 8 separate them) become
// an SQL WHERE fragment (ErstelleSQL) or a verdict on one field text
// (ExecuteVergleich).
//
// How a value compares depends on the field: dates (1) by day, numbers
// (18, 41, 68) by value, times (28, 37, 44) by minute, own power (32) in
// watts, bands (15, 17, 40) by their band codes, the QSO number (59) by the
// row id; every other field as text, upper case. Field 20 (QTH) is looked
// up as field 47.
//
// Values reach the SQL text only as literals of ToStrings::QuotedStr; a
// LIKE pattern takes "_" and "\" literally (with ESCAPE '\'), while a "%"
// typed into a value stays a wildcard; a column name that is no plain SQL
// name gives no fragment.

#include <QString>
#include <cstdint>

#include "foundation/strings/word_test_kinds.h"

class TdbProject;

enum enumMatchOperator : std::uint8_t {
  eMatchGleich,
  eMatchUngleich,
  eMatchGroesserAls,
  eMatchKleinerAls,
  eMatchGroesserGleich,
  eMatchKleinerGleich,
  eMatchLeer,
  eMatchNichtLeer,
  eMatchBeginntMit,
  eMatchEndetMit,
  eMatchBeginntNichtMit,
  eMatchEndetNichtMit,
  eMatchEnthaelt,
  eMatchEnthaeltNicht,
  eMatchAehnlich,
  eMatchInDatei,
  eMatchNichtInDatei,
  eMatchUndef,
};

class ToMatchQSO {
 public:
  // Whether the field text fulfils the condition.
  bool ExecuteVergleich(const QString& Feldwert, const QString& Bedingungen, int FeldNr,
                        enumMatchOperator Op) const;
  // The WHERE fragment for the project's column of the field.
  QString ErstelleSQL(int FeldNr, enumMatchOperator Op, const QString& Bedingungen,
                      TdbProject* dbProjectFest, bool querytable, enumStrTest test) const;
  // The same for a column given by name, without a project.
  QString ErstelleSQL(int FeldNr, const QString& Feldname, enumMatchOperator Op,
                      const QString& Bedingungen, bool querytable, enumStrTest test) const;

  // Prepares a condition (value separators, "Ø", decimal commas of the
  // number fields) and a field text of a number field.
  static QString NormalisiereBedingung(const QString& s, int FeldNr);
  static QString NormalisiereFeldwert(const QString& s, int FeldNr);
  // Empty or made only of ",", "." and "0".
  static bool NurNullen(const QString& s);

 private:
  bool VergleicheTeil(int FeldNr, QString v, enumMatchOperator Op, QString c) const;
  QString ErstelleSQLPrim(int FeldNr, QString col, TdbProject* project, enumMatchOperator Op,
                          QString Bedingungen, bool querytable, enumStrTest test) const;
  QString ErstelleSQLTeil(int FeldNr, const QString& col, enumMatchOperator Op, QString p,
                          bool typ9, bool querytable, enumStrTest test) const;
};

// Created by the log-book layer; nullptr outside it.
extern ToMatchQSO* oMatchQSO;

namespace qy::logbook {

// The parts of a condition in the order they are compared: every part
// before a ",", then before a ";", then before a character 8, each
// trimmed; the remainder last.
struct ConditionParts {
  QStringList parts;
  QString remainder;
  bool separated = false;  // the condition held a separator
};
ConditionParts splitCondition(const QString& s);

// Whether every part must match (false: one is enough).
bool allPartsMustMatch(enumMatchOperator Op);

}  // namespace qy::logbook
