#pragma once
// The mode service: the 13 operating modes with their one-character codes
// ('a' ... 'm', a blank for none), their groups, the operator's group words
// and extra mode words, and the conversions between mode texts and codes.

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "foundation/records/one_based_array.h"
#include "refdata/modes/mode_rows.h"

struct QY3Mode {
  QChar code;
  QString Name;
  enumModeGruppe Gruppe = eModeGruppeNotDef;
  std::array<QString, 30> wNamen;
  std::uint8_t Gruppe_ = 0;
};

using TarrQY3Mode = qy::OneBasedArray<QY3Mode, 13>;

// Mode class of the awards.
enum enumDXAwMode : std::uint8_t {
  eDXAWModeCW,
  eDXAWModePhone,
  eDXAWModeMixed,
  eDXAWModeAndere,
  eDXAwModeKeiner,
  eDXawModeDigital
};

class ToModi {
 public:
  QStringList tsEinzelModi;
  TarrQY3Mode arrModi;
  std::array<QString, 20> arrModiZusTab;

  ToModi();

  // ---- Codes, indexes and groups ----

  int MinIndex() const { return 1; }
  int MaxIndex() const { return 13; }
  QChar GetMaxModeCode() const { return u'm'; }
  // 1 to 13; 0 when no row has the code.
  int ModeCode2Index(QChar mc) const;
  QChar Index2ModeCode(int i) const;
  enumModeGruppe GetModeGruppe(QChar c) const;
  void SetModeGruppe(QChar c, enumModeGruppe e);
  QString alleModi() const;
  QString alleModiDigital() const;

  // ---- Mode texts ----

  // Code of a free mode text; blank when not recognised.
  QChar GetModeCode(const QString& Mode) const;
  // Code of a text of the older fixed vocabulary.
  QChar GetModeCodeY98(const QString& mode) const;
  QString GetModeCode2string(QChar mode, const QString& sfreq) const;
  // "CW", "FM", "PH" or "RY" by the code's group.
  QString GetModeCode2Cab(QChar c) const;
  enumDXAwMode GetModeCodeAward(const QString& mode, bool DXCC_DLD) const;
  // Whether the text, in any letters, names a digital mode: a name the mode
  // recognition gives a code of the digital group, or another digital
  // mode's whole name (FT8, OLIVIA, VARA). A group's name (DIGITAL, DIGI,
  // MGM) is none.
  bool isDigitalMode(const QString& mode) const;
  QChar DXAwMode2Char(enumDXAwMode e) const;
  enumDXAwMode Char2DXAwMode(QChar c) const;
  // True when the mode m2 counts as the mode m1.
  bool InMode(const QString& m1, const QString& m2) const;
  void ModeHinzufuegen(const QString& NeuerMode, const QString& Gruppe);

  // ---- Operator lists ----

  void setModeRTTY(const QString& s);
  void setModeAMTOR(const QString& s);
  void setModePactor(const QString& s);
  void setModeSSTV(const QString& s);
  void setModeATV(const QString& s);
  void setModeFAX(const QString& s);
  QString getModeRTTY() const { return sModeRTTY; }
  QString getModeAMTOR() const { return sModeAMTOR; }
  QString getModePactor() const { return sModePactor; }
  QString getModeSSTV() const { return sModeSSTV; }
  QString getModeATV() const { return sModeATV; }
  QString getModeFAX() const { return sModeFAX; }

  int AnzModiZus() const { return 13; }
  // Slots outside 0 to 12 read empty and take nothing.
  QString GetModiZus(int i) const;
  void ClearModiZus();
  void AddModiZus(const QString& s, int i);
  int AnzModiZusTab() const { return 20; }
  QString GetModiZusTab(int i) const;
  void ClearModiZusTab();
  // Puts s into the first empty slot unless a slot before it holds s.
  void AddModiZusTab(const QString& s);
  int AnzEinzelModiAlt() const { return int(tsEinzelModi.size()); }
  QString GetEinzelModiAlt(int i) const;
  void ClearEinzelModiAlt() { tsEinzelModi.clear(); }
  void AddEinzelModiAlt(const QString& s);

  // ---- Search terms ----

  // Mode term of the free-text search. Without mitBC: 2 and the normalised
  // term when it is a mode, else 0. With mitBC: 4 and the mode codes of a
  // code or group word, 2 and the normalised term for another mode text,
  // else 0.
  std::uint8_t strTest(bool mitBC, const QString& s, QString& sresult) const;

  // ---- Reports, ADIF modes and frequencies ----

  // Adapts a default report (59, 599, -01) to the mode; with contest the
  // report at the start of an exchange text.
  void Mode59(QString& ersttext, const QString& mode, bool contest) const;
  // ADIF mode of a mode text; submode receives the submode.
  QString ModeErsetzung(const QString& wert, QString& submode) const;
  // Mode by the band plan of a short-wave frequency in MHz; empty outside.
  QString ModeAusFreq(const QString& Freq) const;
  // "FT8" or "FT4" for their dial frequencies in kHz, else empty.
  QString SpecialFreq2Modestring(const QString& sfreq) const;

 private:
  // Group words of the modes e, f, g, j, i and h; they change only through
  // their setters, which keep the upper-cased copies below current.
  QString sModeRTTY = QStringLiteral("RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY");
  QString sModeAMTOR = QStringLiteral("AMTOR");
  QString sModePactor = QStringLiteral("PACTOR");
  QString sModeSSTV = QStringLiteral("SSTV");
  QString sModeATV = QStringLiteral("ATV");
  QString sModeFAX = QStringLiteral("FAX");
  // Extra mode words of code 'a' + i, separated by "," or ";".
  std::array<QString, 13> arrModiZus;
  // Upper-cased copies, kept with the texts they are made of, that the mode
  // recognition compares with.
  std::array<QString, 13> zusUpper_;
  std::array<QString, 13> namesUpper_;
  void refreshNames();
  void setExtraWords(int i, const QString& s);
  QString groupCodes(enumModeGruppe g) const;
};

extern ToModi* oModi;
