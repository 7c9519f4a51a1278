#pragma once
// Helpers with which a contest block sets the fields of the rule record as
// plain sequences of values, and the few rules that many blocks share.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "contest/records/contest_rec.h"
#include "contest/rules/contest_rule_frame.h"

namespace qy {

// The help topic of most contests.
inline constexpr std::int32_t kContestHelpTopic = 500010401;

// The band code of a band name ("80 m").
QChar bandCode(const QString& bandName);

// The contest's period: its first and last day ("dd.mm.yyyy") and the times
// of day it starts and ends.
void setContestPeriod(TContestRec& r, const QString& datumVon, const QString& datumBis, const QString& zeitVon,
                      const QString& zeitBis);

// List settings: the list becomes the given entries, from entry 1 on; the
// entries after them are emptied. An empty text in a DOK list keeps its
// entry empty, as some contests' lists have a gap.
void setBands(TBandArray& bands, const QStringList& bandNames);
void setModes(qy::OneBasedArray<QString, 100>& modes, const QStringList& modeNames);
void setDoks(TDOKArray& doks, std::initializer_list<QString> entries);
void setDistricts(TDistriktArray& districts, std::initializer_list<char16_t> letters);

// The band/time windows, from entry 1 on, each of one day (Datumbis stays
// empty); the entries after them keep what they hold.
struct BandBisZeitRow {
  QString datumvon{};
  QString zeitvon{};
  QString zeitbis{};
  QStringList bands{};
};
void setBandBisZeiten(TContestRec& r, std::initializer_list<BandBisZeitRow> windows);

// The categories, from entry 1 on (Kategorien[n] is Teilnahmeart n): the
// caption, the part of output file names and the band/time window; the
// entries after them keep what they hold.
struct KategorieRow {
  QString s{};
  QString sdatei{};
  std::uint8_t bandBisZeitRef{};
};
void setKategorien(TContestRec& r, std::initializer_list<KategorieRow> kategorien);

// The DOKs and districts that earn points count as multipliers too: all 100
// DOK and all 26 district entries are copied, empty ones included, so a
// block calls this after its point lists are complete. The second copies
// the districts alone.
void copyPointListsToMultiplierLists(TContestRec& r);
void copyDistrictPointsToMultipliers(TContestRec& r);

// The Cabrillo band name of BandArray entry 1; "-" when the entry is empty.
QString cabrilloNameOfFirstBand(const TContestRec& r);

// One row of a contest's table of categories: the Teilnahmeart values it
// serves and what it sets for them. A list or text the row leaves empty
// keeps what the block set before, so a row names only what its category
// changes.
struct CategoryRow {
  std::vector<std::uint8_t> kinds{};
  QStringList bands{};  // BandArray, by band name
  QStringList modes{};  // ModeArray
  bool cabrilloFirstBand{};  // CabrilloBand: the Cabrillo name of BandArray entry 1
  QString cabrilloBand{};
  QString cabrilloMode{};
  QString cabrilloOperator{};
  QString cabrilloPower{};
  QString cabrilloAssi{};
  QString cabrilloTransmitter{};
  QString cabrilloTime{};
  QString cabrilloName{};
  QString cabrilloHinweis{};
  bool swl{};  // a listener category: SWLMode
};

// Sets what the row of the category says, bands and modes first, so that
// the Cabrillo band can follow the row's bands; a category without row
// keeps the record as it stands.
void setCategory(TContestRec& r, std::uint8_t teilnahmeart, std::initializer_list<CategoryRow> rows);

// The call multipliers of a contest come from the settings' list for its
// type code (blank entries skipped, at most 100). An empty list would let
// every call count as a multiplier, so while the settings hold no call for
// the code, kind 10 leaves MultiSet: a block calls this after MultiSet is
// set.
void setCallMultiErlaubt(TContestRec& r, char16_t contesttyp);

// The kinds of the exchange fields after the RST (ZweitRST, DrittRST,
// ViertRST), the same for what is received and what is sent; the fields
// after the given kinds keep theirs.
void setExchangeKinds(TContestRec& r, std::initializer_list<std::int32_t> kinds);

// The DOK as the second exchange field: the header's DOK is sent, "NM" by a
// station without one.
void setDokExchange(TContestRec& r, const ContestRuleFrame& f);

// The Cabrillo category of a single operator with high power, not assisted.
void setCabrilloSingleOpHigh(TContestRec& r);

// The Cabrillo notes (CabrilloHinweis) tell the operator which header lines
// of the Cabrillo file still need a decision. Their pieces:
QString cabrilloOperatorNote();       // "Operator eintragen"
QString cabrilloTransmitterNote();    // CATEGORY-TRANSMITTER unless ONE
QString cabrilloPowerNote();          // CATEGORY-POWER unless HIGH (HIGH,LOW,QRP)
QString cabrilloTwoClassPowerNote();  // the same with (HIGH,LOW)
// CATEGORY-BAND, with the bands to choose from in parentheses.
QString cabrilloBandNote(const QString& bands = QStringLiteral("160M, 80M, 40M, 20M, 15M, 10M"));
// A note of several lines, joined by CR LF.
QString cabrilloNoteLines(std::initializer_list<QString> lines);

// The Cabrillo note of a multi-operator category: two lines asking for the
// operators and the number of transmitters.
QString multiOpCabrilloHinweis();

}  // namespace qy
