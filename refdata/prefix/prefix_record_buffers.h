#pragma once
// The two records a prefix record object keeps of its table kind: the
// current record (as last read from or written to the table) and the edited
// record, with one accessor pair per field. Every getter reads and every
// setter writes the edited record; nothing reaches a table here.
//
// Every accessor answers according to the kind: a kind whose record holds
// the field uses it, any other kind reads the empty text, 0, false or the
// character of code 0, and its setter stores nothing. Text setters store
// Windows-1252 cut to the field's capacity.

#include <QChar>
#include <QString>
#include <cstddef>
#include <span>

#include "refdata/prefix/prefix_records.h"

namespace qy {

class PrefixRecordBuffers {
 public:
  explicit PrefixRecordBuffers(enumPrefix typ) : Typ(typ) {}

  enumPrefix GetTyp() const { return Typ; }

  // The bytes of the kind's current and edited record, for copying them
  // whole to and from a table.
  std::span<std::byte> currentRecord();
  std::span<std::byte> editedRecord();

  // Both records of the kind filled with zero bytes.
  void clearBuffers();

  // Own and special entries hold up to 14 characters: 1 to 6 in Prefix1,
  // 7 to 14 in PrefixZus.
  // Own and special entries of the merged table keep their whole text too.
  QString Prefix() const;
  void SetPrefix(const QString& s);
  // The prefix text of the current record.
  QString currentPrefix() const;
  QString DXCC() const;
  void SetDXCC(const QString& s);
  QString DXCC2() const;
  void SetDXCC2(const QString& s);
  QString DXCC3() const;
  void SetDXCC3(const QString& s);
  QString wiePref() const;
  void SetwiePref(const QString& s);
  QString Country() const;
  void SetCountry(const QString& s);
  QString Loc() const;
  void SetLoc(const QString& s);
  QString Continent() const;
  void SetContinent(const QString& s);
  QString WAZ() const;
  void SetWAZ(const QString& s);
  QString ITU() const;
  void SetITU(const QString& s);
  QString WAE() const;
  void SetWAE(const QString& s);
  QString Menue() const;
  void SetMenue(const QString& s);
  // Empty for an own entry of the merged table, whose field holds the rest
  // of its prefix (and is not written here).
  QString QSLBureau() const;
  void SetQSLBureau(const QString& s);
  QString Bemerk() const;
  void SetBemerk(const QString& s);

  QChar VonChar() const;
  void SetVonChar(QChar c);
  QChar Sel() const;
  void SetSel(QChar c);
  QChar IstPref() const;
  void SetIstPref(QChar c);

  // Stored as 255 for true.
  bool InOff() const;
  void SetInOff(bool v);

  // Day numbers. The country file keeps its dates as texts "yyyy-mm-dd":
  // its getters give -1 for a text that is no date, its setters store the
  // text of the day number.
  int seit() const;
  void SetSeit(int day);
  int bis() const;
  void SetBis(int day);
  int DXCC2bis() const;
  void SetDXCC2Bis(int day);
  int DXCC3bis() const;
  void SetDXCC3Bis(int day);

  // The 16-bit fields store the low 16 bits of the number.
  int ADIFNr() const;
  void SetADIFNr(int nr);
  int autore() const;
  void setAutore(int nr);
  // Record number of a map position.
  int Nummer() const;

  int PosOffsetX() const;
  void SetPosOffsetX(int v);
  int PosOffsetY() const;
  void SetPosOffsetY(int v);
  int Groesse() const;
  void SetGroesse(int v);
  double Long() const;
  void SetLong(double v);
  double Lat() const;
  void SetLat(double v);

  std::uint8_t Farbe() const;
  void SetFarbe(std::uint8_t v);

  // Only the pair of the kind is used: ePrefix and ePrefixAll the TPrefix
  // pair, ePrefixEig and ePrefixSpecial the TPrefixEig pair, and so on.
  TPrefix iRecPrefix{};
  TPrefixEig iRecPrefixEig{};
  TPrefixCty iRecPrefixCty{};
  TPrefixPos iRecPrefixPos{};
  TADIF iRecADIF{};
  TPrefix neuRecPrefix{};
  TPrefixEig neuRecPrefixEig{};
  TPrefixCty neuRecPrefixCty{};
  TPrefixPos neuRecPrefixPos{};
  TADIF neuRecADIF{};

 private:
  template <class... Records, class Fn>
  auto readField(Fn fn) const;
  template <class... Records, class Fn>
  void writeField(Fn fn);

  const enumPrefix Typ;
};

}  // namespace qy
