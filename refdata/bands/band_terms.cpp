// Band texts of the free-text search and the shortened band lists of the
// displays.

#include <array>

#include "foundation/strings/vqstrings.h"
#include "refdata/bands/baender.h"

using namespace Qt::StringLiterals;

// Goes by the group that BandName2Gruppe finds for the display name, not by the row's own Gruppe
// field, so each display name must be resolvable there for its band to be listed.
QString ToBaender::groupCodes(const QString& gruppe) const {
  QString codes;
  for (const TQy5Band& b : arrBaender)
    if (BandName2Gruppe(Code2BandName(b.cCode, false)) == gruppe) codes += b.cCode;
  return codes;
}

std::uint8_t ToBaender::strTest(const QString& s, QString& sresult) const {
  sresult.clear();
  // Point and comma count alike as decimal mark, so "1.2,3" has two of them and names no band.
  QString t = QString(s).remove(u' ').replace(u',', u'.');
  if (t.count(u'.') > 1) return 0;
  t = oStrings->AnsiUpperCase(t);
  // Applied in this order, longer words before those they contain. With METER first, ZENTIMETER
  // would become ZENTIM; with MEGA first, MEGAHERTZ would become MHZHERTZ. "20 Meter" arrives as
  // 20METER and leaves as 20M.
  static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 11> kWords{{
      {"ZENTIMETER"_L1, "CM"_L1},
      {"DEZIMETER"_L1, "DM"_L1},
      {"KILOMETER"_L1, "KM"_L1},
      {"MTR"_L1, "M"_L1},
      {"METER"_L1, "M"_L1},
      {"MEGA-HERTZ"_L1, "MHZ"_L1},
      {"MEGAHERTZ"_L1, "MHZ"_L1},
      {"MEGA"_L1, "MHZ"_L1},
      {"GIGA-HERTZ"_L1, "GHZ"_L1},
      {"GIGAHERTZ"_L1, "GHZ"_L1},
      {"GIGA"_L1, "GHZ"_L1},
  }};
  for (const auto& [word, by] : kWords) t.replace(word, by);

  QChar code = BandName2Code(t);
  // The frequency name is turned into an ADIF name and that into a code; a miss gives an empty
  // name, for which the code stays blank.
  if (code == u' ') code = BandName2Code(FreqName2BandName(t));
  // A plain number is tried as MHz last, so one that is also a band name counts as the band.
  if (code == u' ' && oStrings->IstZahl(t, false)) {
    const QString mhz = QString(t).replace(u'.', u',');
    if (Freq2BandName(mhz, eBandnameMitFrageZeichen) != u"???") code = BandName2Code(Freq2BandName(mhz, eBandnameADIF));
  }
  if (code != u' ') {
    sresult = code;
    return oStrings->IstZahl(t, true) ? 1 : 2;
  }

  if (t == u"SHF" || t == u"UKW")
    sresult = groupCodes(t);
  else if (t == u"KW" || t == u"HF")
    sresult = groupCodes(u"KW"_s);
  else if (t == u"UHF")
    sresult = u"mnxl"_s;
  else if (t == u"VHF")
    sresult = u"ykuj"_s;
  else if (t == u"UHF/VHF" || t == u"UHFVHF" || t == u"VHFUHF" || t == u"VHF/UHF")
    sresult = u"ykujmnxl"_s;
  return sresult.isEmpty() ? 0 : 2;
}

namespace {

// The items of a comma-separated list, trimmed; empty items are dropped.
QStringList listItems(const QString& list) {
  QStringList items;
  for (const QString& part : list.split(u','))
    if (const QString item = oStrings->trim(part); !item.isEmpty()) items.append(item);
  return items;
}

}  // namespace

QString ToBaender::VerkuerzeBandliste(const QString& Baender, bool testkomplett) const {
  const QStringList items = listItems(Baender);
  QString result;
  // Each part brings its own leading separator; the last line of the method cuts off the first
  // one.
  auto add = [&](const QString& part) { result += u", "_s + part; };

  if (testkomplett) {
    QString held;
    for (const QString& item : items) held += BandName2Code(item);
    auto holdsAll = [&](QStringView codes) {
      for (QChar c : codes)
        if (!held.contains(c)) return false;
      return true;
    };
    auto addEach = [&](QStringView codes) {
      for (QChar c : codes)
        if (held.contains(c)) add(Code2BandName(c, false));
    };
    // The bands r, s, t, v, w, x and y are not required for "alle".
    if (holdsAll(u"abcdefghijuklmnopq")) return u"alle"_s;
    addEach(u"rw");
    // A complete run is replaced by the group name. The wider code list of the other branch serves
    // when a band of the run is missing, and its order is the display order.
    if (holdsAll(u"abcdefghi"))
      add(u"KW"_s);
    else
      addEach(u"abvcdefghi");
    if (holdsAll(u"jukl"))
      add(u"UKW"_s);
    else
      addEach(u"jukylxm");
    if (holdsAll(u"nopq"))
      add(u"SHF"_s);
    else
      addEach(u"nopqst");
  } else {
    // Each item is a band name followed by "+" (chosen) or "-" (not
    // chosen); an item without either sign says nothing and is passed over.
    // A group is complete (state 1) when it has items and none is "-".
    const std::array<QString, 3> groups{u"KW"_s, u"UKW"_s, u"SHF"_s};
    std::array<int, 3> state{};
    struct Choice {
      QString name;
      qsizetype group;
      bool chosen;
    };
    QList<Choice> choices;
    for (const QString& item : items) {
      const QChar sign = item.back();
      if (sign != u'+' && sign != u'-') continue;
      const QString name = item.chopped(1);
      // A name in none of the three groups gets the index 3, which must not reach state.
      const qsizetype g = std::find(groups.begin(), groups.end(), BandName2Gruppe(name)) - groups.begin();
      choices.append({name, g, sign == u'+'});
      if (g == qsizetype(groups.size())) continue;
      // 2 is final: a later "+" cannot make the group complete again.
      if (sign == u'-')
        state[std::size_t(g)] = 2;
      else if (state[std::size_t(g)] != 2)
        state[std::size_t(g)] = 1;
    }
    QString singles;
    // Chosen bands of incomplete groups follow the group names. With 20 m and 40 m in KW and 2 m
    // in UKW, "20 m+, 40 m-, 2 m+" gives "UKW, 20 m".
    for (const Choice& c : choices)
      if (c.chosen && (c.group == qsizetype(groups.size()) || state[std::size_t(c.group)] != 1))
        singles += u", "_s + c.name;
    for (std::size_t g = 0; g < groups.size(); ++g)
      if (state[g] == 1) add(groups[g]);
    result += singles;
  }
  return result.startsWith(u", ") ? result.mid(2) : result;
}
