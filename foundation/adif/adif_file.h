#pragma once
// ADIF files of other log books as text: the file's encoding, its records
// and each record's tags and values, and the faults for which a file is
// refused whole. Nothing here knows a contest log: what a record means for
// one is read above (the log window's import).
//
// The reader reads every tag; a file that cannot be imported whole (empty,
// not ADIF, holding control characters in a value) is refused with its
// reason. A file cut inside its last record gives its whole records, and
// names the cut one. Tags and values are read in capitals.
//
//   AdifFileContents file = readAdifFile(bytes);
//   if (!file.fault.isEmpty()) ...;
//   for (const AdifRecord& r : file.records) r.value(u"CALL"_s);

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace qy {

// The largest ADIF file the import reads.
inline constexpr qint64 adifMaxFileSize = 64 * 1024 * 1024;

// The texts of the records of a file's text: comment lines ("#") and blank
// lines skipped, the other lines joined without a separator; a line
// holding "<EOH>" drops the header before it (what follows the last
// record, of a file joined in front) and keeps what follows it on that
// line; every "<EOR>" ends a record, wherever it stands. rest
// receives what follows the last "<EOR>", of which no record is made;
// ends (when given) where each record's "<EOR>" ends in text.
QStringList adifRecordTexts(const QString& text, QString* rest = nullptr, std::vector<qsizetype>* ends = nullptr);

// One record of an ADIF file read into its tags and their values.
//
// A tag's value is as long as the tag says: what follows it up to the
// next field (a note another logger writes between fields) belongs to no
// value. bytes tells whether lengths count UTF-8 bytes or characters,
// which is decided once for a whole file (see adifRecords); in a UTF-8
// record (utf8) a value is read in the other unit where only that ends it
// right before the next field ("ÄÄ X" of a program that counts
// characters), or, with a note following, where only that ends it at the
// end of a word. A length that ends inside a word reads the word to its
// end; one that runs past the record or over the next field's tag reads
// the value up to the next "<", as does a tag without a length. A value
// read by its length may hold a "<", and tags of no field's shape
// ("<GRIN>"), but no field's tag. A field's tag is one of a legal name
// (any character but , : < > { }, no blank at its ends) with a length
// ("<APP_MY-FIELD:3>", "<QTH: 5>"), or the record's or header's end; the
// record's fields and the end of every value are read by that one rule,
// in the time of the record's text whatever lengths its tags declare.
//
// Values are read trimmed, in capitals and composed (a letter and its
// accent are one character), without control characters, and cut to the
// largest entry field. A letter whose capital the stored records'
// Windows-1252 lacks (µ, ƒ) stays as it is, so that it is not stored as
// "?".
class AdifRecord {
 public:
  explicit AdifRecord(QStringView text, bool bytes = false, bool utf8 = false);
  // The names of the tags in their order, in capitals, "EOR" included.
  QStringList tagNames() const;
  // The names of the tags that give a value (not "<SRX_STRING:0>").
  QStringList tagsWithValue() const;
  // The value of the first tag of that name (in capitals); empty when the
  // record has no such tag.
  QString value(const QString& tag) const;
  // The values of every tag of that name, in their order.
  QStringList values(const QString& tag) const;
  // The first tag whose value holds a control character (a tab apart);
  // empty when none does.
  const QString& controlCharacterTag() const { return controlCharacterTag_; }

  // The encoding the record was read in where it differs from its file's
  // ("Windows-1252" in a UTF-8 file); empty where it does not.
  QString otherEncoding;

 private:
  struct Field {
    QString name;
    QString value;
  };
  std::vector<Field> fields_;
  QString controlCharacterTag_;
};

// A text as a record's value is read: without control characters,
// composed, in capitals (see AdifRecord), trimmed and cut to the largest
// entry field.
QString adifValueText(QStringView raw);

// The records of a file's text, read. In a UTF-8 file (utf8) the lengths
// count bytes or characters, whichever reads more of its non-ASCII values
// whole (else: fitting), for every record alike.
std::vector<AdifRecord> adifRecords(const QString& text, bool utf8 = false);

// A file's bytes read for the import: its records, or why the file cannot
// be imported (empty, no ADIF records, a value holding control
// characters). A file with a fault yields no records, so that nothing of
// it is stored. A file cut inside its last record yields the records
// before it, and cutRecord names the cut one for the closing message.
struct AdifFileContents {
  std::vector<AdifRecord> records;
  QString fault;
  QString cutRecord;
};
AdifFileContents readAdifFile(const QByteArray& bytes);

}  // namespace qy
