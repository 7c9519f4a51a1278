/*
 * Turns a filled contest record into a list of named text values and compares two such lists.
 * ruleRecordFields walks through the record in a fixed order and passes each member to the
 * FieldList method for its kind, with small helpers writing bands, sets and rules as text.
 * fieldDifferences then pairs two lists by position alone. The band table oBaender must be
 * available before a record is converted, since band codes are looked up there.
 */
#include "tests/contest/rule_record_text.h"

#include <QStringList>
#include <array>

#include "contest/rules/module_titles.h"
#include "refdata/bands/baender.h"

namespace qy::test {
namespace {

// The backslash has to be replaced first. Done later, it would also double the backslashes that
// the other replacements insert, and a line feed would come out as two backslashes and an n.
// Escaping the line ends keeps each value on one line.
QString quoted(const QString& s) {
  QString t = s;
  t.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
      .replace(QStringLiteral("\""), QStringLiteral("\\\""))
      .replace(QStringLiteral("\r"), QStringLiteral("\\r"))
      .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
  return u'"' + t + u'"';
}

QString bandName(QChar code) {
  // The zero code marks an empty entry. Its text carries no quotes, so it cannot be mistaken for a
  // band of that name.
  if (code == QChar(0)) return QStringLiteral("(none)");
  for (const TQy5Band& b : oBaender->arrBaender)
    if (b.cCode == code) return quoted(b.sName);
  // An unlisted code is shown by its number, so a wrong entry stays visible in the text instead of
  // looking empty.
  return QStringLiteral("unknown band code %1").arg(code.unicode());
}

QString letter(QChar c) { return c == QChar(0) ? QStringLiteral("(none)") : u'\'' + QString(c) + u'\''; }

QString setText(const qy::ByteSet& set) {
  QStringList members;
  // The counter is an int because an eight-bit one would wrap from 255 to 0 and never end the
  // loop. Members come out in rising order: a set of 4 and 1 reads {1, 4}, an empty one {}.
  for (int i = 0; i < 256; ++i)
    if (set.contains(std::uint8_t(i))) members << QString::number(i);
  return u'{' + members.join(u", ") + u'}';
}

QString callBegrenzungName(enumCallBegrenzung c) {
  // Each name stands at the position of its enum value, so a value inserted in the middle of the
  // enum needs its name at the same place, or all later rules are misnamed without an error.
  static const std::array<const char*, 17> names{
      "CallBegrenzungKeine",     "CallBandMode",           "CallBand",
      "CallModeCWSSBDigi",       "CallSpecial",            "CallNichtDoppelt",
      "CallBandTag",             "CallBandModeHinweis",    "CallBandModeNurMeldung",
      "CallBandNurMeldung",      "CallNichtDoppeltNurMeldung", "CallTag",
      "CallTagHinweis",          "CallTagNurMeldung",      "CallModeTagNurMeldung",
      "CallBandKeineMeldung",    "CallBandModeTagNurMeldung"};
  // The size check keeps a value beyond the table from reading past its end and shows its number
  // instead.
  return c < names.size() ? QString::fromLatin1(names[c]) : QStringLiteral("unknown rule %1").arg(int(c));
}

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// A title equal to the module's own is replaced by a fixed mark, so the text stays the same when
// the module title changes. A title set by a contest is shown in full.
QString titleText(const QString& s, const QString& moduleText) {
  return s == moduleText ? QStringLiteral("(module title)") : quoted(s);
}

// Collects the fields in the order of the calls. That order is the layout both lists must share,
// so a moved or added call changes the position of all fields after it.
class FieldList {
 public:
  void add(const QString& name, const QString& value) { fields.push_back({name, value}); }
  void text(const QString& name, const QString& s) { add(name, quoted(s)); }
  void number(const QString& name, long long n) { add(name, QString::number(n)); }
  // N comes from the list's type, and all N entries are written, empty ones too. The number of
  // fields therefore does not depend on how far a list is filled.
  template <int N>
  void texts(const QString& name, const qy::OneBasedArray<QString, N>& list) {
    for (int i = 1; i <= N; ++i) text(entry(name, i), list[i]);
  }
  template <int N>
  void bands(const QString& name, const qy::OneBasedArray<QChar, N>& list) {
    for (int i = 1; i <= N; ++i) add(entry(name, i), bandName(list[i]));
  }
  // Takes the same list type as bands, so the compiler cannot catch a mix-up: district letters
  // belong here, band codes there.
  template <int N>
  void letters(const QString& name, const qy::OneBasedArray<QChar, N>& list) {
    for (int i = 1; i <= N; ++i) add(entry(name, i), letter(list[i]));
  }
  static QString entry(const QString& name, int i) { return name + u'[' + QString::number(i) + u']'; }

  std::vector<RuleField> fields;
};

}  // namespace

std::vector<RuleField> ruleRecordFields(const TContestRec& r, const TContestKopf& header) {
  FieldList f;
  f.add("SWLMode", boolText(r.SWLMode));
  f.texts("ModeArray", r.ModeArray);
  f.bands("BandArray", r.BandArray);
  f.add("MultiSet", setText(r.MultiSet));
  // Only the windows in use are written, from 1 up to and including count. Records with different
  // counts thus yield lists of different lengths.
  for (int w = 1; w <= r.BandBisZeit.count; ++w) {
    const TBandBisZeit& window = r.BandBisZeit[w];
    // The prefix nests: the first band of the second window becomes "BandBisZeit[2].band[1]".
    const QString name = FieldList::entry("BandBisZeit", w);
    f.text(name + ".Datumvon", window.Datumvon);
    f.text(name + ".Datumbis", window.Datumbis);
    f.text(name + ".zeitvon", window.zeitvon);
    f.text(name + ".zeitbis", window.zeitbis);
    f.bands(name + ".band", window.band);
  }
  f.number("Hilfeindex", r.Hilfeindex);
  f.text("cMultiName", r.cMultiName);
  f.text("cmulti2name", r.cmulti2name);
  f.text("cmulti3name", r.cmulti3name);
  // Each title is compared with its own module text: this one with the second title line, Progname
  // and imgtitelcaption further down with the full and the short title.
  f.add("copyrightcaption", titleText(r.copyrightcaption, moduleTitleLine2()));
  f.number("ZweitRSTr", r.ZweitRSTr);
  f.number("DrittRSTr", r.DrittRSTr);
  f.number("ViertRSTr", r.ViertRSTr);
  f.number("ZweitRSTs", r.ZweitRSTs);
  f.number("DrittRSTs", r.DrittRSTs);
  f.number("ViertRSTs", r.ViertRSTs);
  f.text("sZweitRSTs", shortText(r.sZweitRSTs));
  f.text("sDrittRSTs", shortText(r.sDrittRSTs));
  f.text("sViertRSTs", shortText(r.sViertRSTs));
  f.add("Callbegrenzung", callBegrenzungName(r.Callbegrenzung));
  f.texts("DOKErlaubtArray", r.DOKErlaubtArray);
  f.letters("DistriktErlaubtArray", r.DistriktErlaubtArray);
  f.texts("CallMultiErlaubtArray", r.CallMultiErlaubtArray);
  f.texts("DOKMultiErlaubtArray", r.DOKMultiErlaubtArray);
  f.letters("DistriktMultiErlaubtArray", r.DistriktMultiErlaubtArray);
  f.texts("DOKPunkteArray", r.DOKPunkteArray);
  f.letters("DistriktPunkteArray", r.DistriktPunkteArray);
  f.text("Druckcaption", r.Druckcaption);
  f.add("Progname", titleText(r.Progname, moduleTitle()));
  f.add("imgtitelcaption", titleText(r.imgtitelcaption, moduleShortTitle()));
  // As with the windows, count sets the number of entries, and each category adds three fields.
  for (int k = 1; k <= r.Kategorien.count; ++k) {
    const QString name = FieldList::entry("Kategorien", k);
    f.text(name + ".s", r.Kategorien[k].s);
    f.number(name + ".BandBisZeitRef", r.Kategorien[k].BandBisZeitRef);
    f.text(name + ".sdatei", r.Kategorien[k].sdatei);
  }
  f.text("DatumVon", r.DatumVon);
  f.text("Datumbis", r.Datumbis);
  f.text("zeitvon", r.zeitvon);
  f.text("zeitbis", r.zeitbis);
  f.number("UTCVersatz", r.UTCVersatz);
  f.text("DOKMultiNichtErlaubt", r.DOKMultiNichtErlaubt);
  f.add("SchalterAuswertungSichtbar", boolText(r.SchalterAuswertungSichtbar));
  f.number("MultiPro", r.MultiPro);
  f.number("MultiProAbweichendMulti4", r.MultiProAbweichendMulti4);
  f.add("Drucken", setText(r.Drucken));
  f.add("DruckEmpfohlen", setText(r.DruckEmpfohlen));
  f.add("nMultiMal", boolText(r.nMultiMal));
  f.add("AlleSDOKalsMulti", boolText(r.AlleSDOKalsMulti));
  f.add("MultiMalPunkteProBand", boolText(r.MultiMalPunkteProBand));
  f.text("KennwortInRSTrMulti", r.KennwortInRSTrMulti);
  f.text("KennwortInRSTrPunkte", r.KennwortInRSTrPunkte);
  f.add("ZeitBandAuto", boolText(r.ZeitBandAuto));
  f.text("RST2caption", r.RST2caption);
  f.text("RST3caption", r.RST3caption);
  f.text("RST4caption", r.RST4caption);
  f.text("CabrilloBand", r.CabrilloBand);
  f.text("CabrilloMode", r.CabrilloMode);
  f.text("CabrilloTransmitter", r.CabrilloTransmitter);
  f.text("CabrilloTime", r.CabrilloTime);
  f.text("CabrilloName", r.CabrilloName);
  f.text("CabrilloPower", r.CabrilloPower);
  f.text("CabrilloAssi", r.CabrilloAssi);
  f.text("CabrilloHinweis", r.CabrilloHinweis);
  f.text("CabrilloOperator", r.CabrilloOperator);
  f.add("MultiSindPunkte", boolText(r.MultiSindPunkte));
  f.text("Digimode", r.Digimode);
  f.add("LfdNr000", boolText(r.LfdNr000));
  f.add("schweiz", boolText(r.schweiz));
  f.number("header NutzeZus", header.NutzeZus.b);
  // A member of a local object is not moved on return by itself; without std::move the whole
  // vector would be copied.
  return std::move(f.fields);
}

// The list was needs at least as many entries as fields, because was[i] is read without a check.
// Names are not compared, so a shifted layout would set unrelated values against each other. Equal
// lists give an empty text.
QString fieldDifferences(const std::vector<RuleField>& fields, const std::vector<RuleField>& was) {
  QString text;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].value != was[i].value) text += fields[i].name + QStringLiteral(" = ") + fields[i].value + u'\n';
  return text;
}

}  // namespace qy::test
