#pragma once
// The exchange parts of an ADIF record for the parts of a log's exchange:
// every field of the record that gives a value for a part is read, each
// value goes to a part of its kind, and what the contact cannot hold as
// the record gives it is named.
//
//   AdifExchange x(kinds);                   // the log's parts 2 to 4
//   x.takeText(tail);                        // the rest of the report
//   x.takeNumber(srx);
//   x.takeText(srxString);
//   x.take(1, dok);                          // a caption's field
//   const AdifExchange::Result parts = x.finish();

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qy {

// The kind of a part of a log's exchange, as far as the values of a
// record can tell it: the shape its values have.
enum class AdifPartKind : std::uint8_t {
  none,      // the log exchanges no such part
  serial,    // a serial number: digits
  locator4,  // a locator of four characters
  locator6,  // a locator of six characters
  letters,   // a DOK, an area, a district, a state: a word with a letter
  name,      // a name: words with a letter
  text,      // a QTH, free text: words of any shape
  ituZone,   // an ITU zone (digits) or a society's headquarters (letters), of the log's list
  cqZone,    // a CQ zone: digits, of the log's list
  number,    // a member number, an age: digits ("NM" where the station is no member)
  other,     // a club number, a postcode, a state or a serial: a word
};
bool adifIsLocatorKind(AdifPartKind kind);

// Whether word names a zone of the log's list of that kind (ituZone,
// cqZone), as the log's entry takes it: the zones of its contest ("76" is
// an ITU zone of none).
using AdifZones = std::function<bool(AdifPartKind kind, const QString& word)>;

// A value of a record that the contact holds otherwise than the record
// gives it, or not at all: the file's field (its tag), the value, and what
// was done instead; part: the received part (0 to 2) it leaves empty, -1
// where it leaves none. note: the value is stored in another spelling of
// the same meaning (5NN as 599), nothing of it lost.
struct AdifDoubt {
  QString field, value, what;
  int part = -1;
  bool note = false;
  bool operator==(const AdifDoubt&) const = default;
};

// A value of a record and the file's field it stands in (its tag).
struct AdifPart {
  QString value, field;
  bool operator==(const AdifPart&) const = default;
};

// The fields are offered in the order they stand over one another: where
// two give a part different values, the first offered stands and the
// other is named. A value that does not fit its part's kind (a serial
// number takes digits, a locator part a locator, one of six characters
// not one of four, a zone part a zone of the log's list) is left out and
// named; a locator of eight or ten characters gives its first six. A log
// without exchange kinds takes its exchange as a text in part 2.
class AdifExchange {
 public:
  // kinds: those of the log's parts 2 to 4. serialToo: the parts that
  // hold a serial number besides their own kind by the station's country
  // (a caption "DOK / lfd.Nr.": a DOK from a German station, a serial
  // number from one abroad), which take a value of any shape. zones: the
  // log's zone lists; without them no word is a zone.
  explicit AdifExchange(const std::array<AdifPartKind, 3>& kinds, const std::array<bool, 3>& serialToo = {},
                        AdifZones zones = {});

  // A text of the exchange. In the log's own form ("part 2/part 3/part 4")
  // each part goes to its place. Otherwise its words (other loggers part
  // serial, locator and the rest by blanks) go to the open parts in the
  // log's order, or each to an open part it fits, one of its own shape
  // first (digits a serial number, a locator's shape a locator, a word
  // with a letter a DOK, district or name); a part whose values may hold
  // blanks (a name, a QTH, free text) takes the whole text when it is the
  // only one open. A word that repeats a value taken already (the serial
  // number again) at the text's beginning or end goes only where an open
  // part is left for it, and is dropped without a word where none is; one
  // inside the text is a word of it. A serial number written with "#"
  // ("#1431"), and the number field's value where that is no number
  // ("A1"), are the serial number: they go only to the part that takes
  // it, never to a member number, zone or DOK. A report at its head is
  // the report where the text has more words than the parts left open
  // ("599 28" of one zone, "5NN 012 3456" of serial and member); with as
  // many words as parts every word is a part ("59 1811" is serial 59 and
  // member 1811; see takeLeadingReport). Any other word that finds no part
  // is named.
  void takeText(const AdifPart& text);
  // A serial number ("#1431" is 1431), for the log's first serial part,
  // else for its first part that takes one too, where nothing else gives
  // that part a value; in a log without exchange kinds the text of part 2
  // where nothing else gives it. In a log whose exchange has no serial
  // number it is the exchange's number (a zone, a member number, an age)
  // where nothing else gives that part a value.
  void takeNumber(const AdifPart& number);
  // The report the record's report field gives (its digits), before the
  // texts: a report a text leads with is named where it says otherwise.
  void takeReport(const AdifPart& report);
  // A value for part i alone (the field of its caption, GRIDSQUARE).
  void take(std::size_t i, const AdifPart& value);
  // A value of a field of part i's kind that the part does not take from
  // the station, and why: named, as a value that does not fit.
  void refuse(std::size_t i, const AdifPart& value, const QString& reason);

  struct Result {
    std::array<std::optional<AdifPart>, 3> parts;
    // The report: the one taken, else the one a text led with.
    std::optional<AdifPart> report;
    std::vector<AdifDoubt> doubts;
  };
  // The parts the fields give, and every value not taken as given.
  Result finish();

  // A value as a locator part of that kind holds it: one of eight or ten
  // characters by its first six; none where it does not fit the kind.
  static std::optional<QString> fitted(AdifPartKind kind, const QString& value);

 private:
  // Whether a word has the shape of a value of a part of that kind, a
  // zone's the log's list.
  bool fits(AdifPartKind kind, const QString& word) const;
  // Why a value cannot stand in a part of that kind; empty where it can.
  QString unfitReason(AdifPartKind kind, const QString& value) const;
  void offer(std::size_t i, AdifPart value);
  void placeWords(QStringList words, const QString& field);
  // The part a serial number goes to; none where the log has none.
  std::optional<std::size_t> serialPart() const;
  // The part a lone number goes to: the serial's, else the first zone or
  // other number of the exchange.
  std::optional<std::size_t> numberPart() const;
  // A report at the head of a text's words (599, 59, 5NN) is the one the
  // logger writes before the exchange: taken from words where more words
  // follow than parts are left open (open), where it is written in cut
  // letters or fits none of the open parts ("599" where they are zones),
  // or where the words after it find their parts and it would find none
  // ("599 014" of a station abroad in a log of serials and DOKs). Else it
  // is a part however it reads, whatever report the record gives (a
  // serial, member number or zone 59), and yields to another field that
  // gives the part (maybeReport_).
  void takeLeadingReport(QStringList& words, const QString& field, const std::vector<std::size_t>& open,
                         const std::array<bool, 3>& placed);
  // A report the text gave: the record's report where none is taken,
  // named where it says otherwise than that.
  void asReport(const AdifPart& report);
  // Words to the open parts (placed: those taken by the text already).
  void placeOpen(QStringList words, const QString& field, const std::vector<std::size_t>& open,
                 std::array<bool, 3> placed);
  // The part that holds a value equal to word, where one does.
  std::optional<std::size_t> repeated(const QString& word) const;

  std::array<AdifPartKind, 3> kinds_;
  AdifZones zones_;
  // The kind whose shape each part's values have: a part of either of two
  // values takes free text.
  std::array<AdifPartKind, 3> shapes_;
  bool noKinds_ = false;
  std::array<std::optional<AdifPart>, 3> parts_;
  std::optional<AdifPart> report_;
  // The part that took the report a text led with as the text's only
  // reading ("59" an ITU zone): it is the report where another field
  // gives that part.
  std::optional<std::size_t> maybeReport_;
  // The parts taken from a text of more words than the parts it had open:
  // a guess, which the value another field gives the part replaces.
  std::array<bool, 3> guessed_{};
  // The locator taken cut to six characters, named where it stays.
  std::array<std::optional<AdifDoubt>, 3> cut_;
  // Values that do not fit their part's kind, with the reason.
  struct Unfit {
    AdifPart value;
    QString reason;
  };
  std::array<std::vector<Unfit>, 3> unfit_;
  // The number of a log whose serial part takes other values too, or of
  // a log without exchange kinds: taken last, where nothing else gives
  // its part a value.
  std::optional<AdifPart> numberLast_;
  // The number field's value where it is no number, named already.
  QString unfitNumber_;
  std::vector<AdifDoubt> doubts_;
};

}  // namespace qy
