#include "mainwindow/first_start/country_file.h"

#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <optional>

#include "foundation/text/control_characters.h"
#include "platform/session_signal.h"
#include "refdata/locator/locator.h"
#include "refdata/prefix/adif_entities.h"

namespace {

// Where a prefix, call or entity lies and which zones it has.
struct CountryPlace {
  QString cq, itu, continent;
  double lat = 0, lon = 0;  // lon east-positive
};

struct CountryEntity {
  QString name, prefix;  // prefix as the file writes it, without "*"
  bool wae = false;
  CountryPlace place;
  int tz = 0;  // hours east of UTC
  QStringList items;
  int adif = 0;
  QString dxcc;
};

// The ADIF numbers of the entities whose prefix in the country file is not
// the one the suite writes for them.
const std::map<QString, int> adifOfFilePrefix{
    {QStringLiteral("4J"), 18},     {QStringLiteral("4W"), 511},    {QStringLiteral("FO"), 175},
    {QStringLiteral("FT/g"), 99},   {QStringLiteral("FT/j"), 124},  {QStringLiteral("FT/t"), 276},
    {QStringLiteral("FT/w"), 41},   {QStringLiteral("FT/x"), 131},  {QStringLiteral("FT/z"), 10},
    {QStringLiteral("HB"), 287},    {QStringLiteral("HK0/a"), 216}, {QStringLiteral("HK0/m"), 161},
    {QStringLiteral("IS"), 225},    {QStringLiteral("JD/m"), 177},  {QStringLiteral("JD/o"), 192},
    {QStringLiteral("KH8/s"), 515}, {QStringLiteral("KL"), 6},      {QStringLiteral("PJ5"), 519},
    {QStringLiteral("UA"), 54},     {QStringLiteral("UA2"), 126},   {QStringLiteral("UA9"), 15},
    {QStringLiteral("VP6/d"), 513}, {QStringLiteral("VP8/g"), 235}, {QStringLiteral("VP8/h"), 241},
    {QStringLiteral("VP8/o"), 238}, {QStringLiteral("VP8/s"), 240}, {QStringLiteral("VR"), 321},
    {QStringLiteral("ZB"), 233},
};

int adifOf(const QString& filePrefix) {
  if (const auto it = adifOfFilePrefix.find(filePrefix); it != adifOfFilePrefix.end()) return it->second;
  static const QHash<QString, int> bySuitePrefix = [] {
    QHash<QString, int> h;
    for (int n = 522; n >= 1; --n)
      if (*qy::adifEntityPrefix(n)) h.insert(QString::fromLatin1(qy::adifEntityPrefix(n)).toUpper(), n);
    return h;
  }();
  return bySuitePrefix.value(filePrefix.toUpper(), 0);
}

QString zoneText(const QString& s) {
  bool ok = false;
  const int n = s.trimmed().toInt(&ok);
  return ok ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString();
}

// A text safe inside a line of the package files: no control characters,
// no column separator ";" and no quote.
QString packageField(const QString& s) {
  QString t = qy::withoutControlCharacters(s).trimmed();
  t.remove(u';');
  t.remove(u'"');
  return t;
}

std::optional<CountryEntity> readEntity(const QString& record) {
  const qsizetype end = record.indexOf(u'\n');
  const QStringList head = record.left(end).split(u':');
  if (end < 0 || head.size() < 8) return std::nullopt;
  CountryEntity e;
  e.name = packageField(head[0]);
  e.place = {zoneText(head[1]), zoneText(head[2]), packageField(head[3]).toUpper(), head[4].trimmed().toDouble(),
             -head[5].trimmed().toDouble()};
  e.tz = int(std::nearbyint(-head[6].trimmed().toDouble()));
  e.prefix = packageField(head[7]);
  e.wae = e.prefix.startsWith(u'*');
  if (e.wae) e.prefix.remove(0, 1);
  if (e.prefix.isEmpty()) return std::nullopt;
  for (QString item : record.mid(end + 1).split(u',')) {
    item.remove(QRegularExpression(QStringLiteral("\\s")));
    if (!item.isEmpty()) e.items << item;
  }
  e.adif = e.wae ? 0 : adifOf(e.prefix);
  e.dxcc = e.adif ? QString::fromLatin1(qy::adifEntityPrefix(e.adif)) : e.prefix.toUpper();
  return e;
}

// A prefix or call with the place its overrides give.
struct CountryItem {
  QString text;
  bool call = false;
  CountryPlace place;
};

CountryItem readItem(const QString& raw, const CountryPlace& entity) {
  static const QRegularExpression parts(QStringLiteral("^(=?)([^(\\[<{~]*)(.*)$"));
  static const QRegularExpression cq(QStringLiteral("\\((\\d+)\\)"));
  static const QRegularExpression itu(QStringLiteral("\\[(\\d+)\\]"));
  static const QRegularExpression position(QStringLiteral("<([-\\d.]+)/([-\\d.]+)>"));
  static const QRegularExpression continent(QStringLiteral("\\{(\\w\\w)\\}"));
  const auto m = parts.match(raw);
  CountryItem item{packageField(m.captured(2)).toUpper(), !m.captured(1).isEmpty(), entity};
  const QString overrides = m.captured(3);
  if (const auto z = cq.match(overrides); z.hasMatch()) item.place.cq = zoneText(z.captured(1));
  if (const auto z = itu.match(overrides); z.hasMatch()) item.place.itu = zoneText(z.captured(1));
  if (const auto p = position.match(overrides); p.hasMatch()) {
    item.place.lat = p.captured(1).toDouble();
    item.place.lon = -p.captured(2).toDouble();
  }
  if (const auto c = continent.match(overrides); c.hasMatch()) item.place.continent = c.captured(1).toUpper();
  return item;
}

QString decimal(double v) { return QString::number(v, 'f', 2); }

QString locatorOf(const CountryPlace& p) { return oLocator->Grad2Loc(p.lon, p.lat); }

// 28 columns: prefix, DXCC, choice group, CQ, ITU, continent, country, QSL
// bureau, locator, two globe places, first and last day, DXCC2 end,
// longitude, DXCC2, latitude, range start, ADIF, "wie", unofficial, time
// zone, remark, DXCC3 end, DXCC3, WAE, main mark, real prefix.
const QString zeroText = QStringLiteral("0");

QString prefixLine(const QString& prefix, const CountryEntity& owner, const CountryPlace& p, int tz, const QString& wae,
                   bool main, bool real) {
  return QStringList{prefix, owner.dxcc, {}, p.cq, p.itu, p.continent, owner.name, {}, locatorOf(p),
                     zeroText, zeroText, zeroText, zeroText, zeroText, decimal(p.lon), {}, decimal(p.lat), {},
                     QString::number(owner.adif), {}, {}, QString::number(tz), {}, zeroText, {}, wae,
                     main ? QStringLiteral("H") : QString(), real ? QStringLiteral("J") : QString()}
      .join(u';');
}

// 11 columns: call, DXCC, CQ, ITU, continent, country, locator, (unused),
// real prefix, remark, WAE.
QString specialLine(const QString& call, const CountryEntity& owner, const CountryPlace& p, const QString& wae) {
  return QStringList{call, owner.dxcc, p.cq, p.itu, p.continent, owner.name, locatorOf(p), {}, {}, {}, wae}.join(
      u';');
}

bool isVersionMark(const CountryItem& item) { return item.call && item.text.startsWith(u"VER"); }

}  // namespace

namespace qy {

PrefixPackageLines convertCountryFile(const QString& text) {
  std::vector<CountryEntity> entities;
  for (const QString& record : text.split(u';')) {
    if (sessionEndAsked()) return {};
    if (auto e = readEntity(record.trimmed() + u'\n')) entities.push_back(*e);
  }

  // The prefixes and calls of the DXCC entities, for placing those of the
  // WAE entities.
  QHash<QString, const CountryEntity*> prefixOwner;
  QHash<QString, const CountryEntity*> callOwner;
  for (const CountryEntity& e : entities)
    if (!e.wae)
      for (const QString& raw : e.items) {
        const CountryItem item = readItem(raw, e.place);
        (item.call ? callOwner : prefixOwner).insert(item.text, &e);
      }
  const auto ownerOf = [&](const QString& s) -> const CountryEntity* {
    for (qsizetype n = s.size(); n > 0; --n)
      if (const CountryEntity* e = prefixOwner.value(s.left(n))) return e;
    return nullptr;
  };

  PrefixPackageLines lines;
  QHash<QString, qsizetype> specialIndex;  // call -> line
  QSet<QString> mainPrefixes;
  for (const CountryEntity& e : entities) {
    if (sessionEndAsked()) return {};
    if (e.wae) continue;
    bool hasMain = false;
    for (const QString& raw : e.items) {
      const CountryItem item = readItem(raw, e.place);
      if (isVersionMark(item) || item.text.isEmpty()) continue;
      if (item.call) {
        if (item.text.size() > 14 || specialIndex.contains(item.text)) continue;
        specialIndex.insert(item.text, lines.specials.size());
        lines.specials << specialLine(item.text, e, item.place, QString());
      } else if (item.text.size() <= 6) {
        const bool main = item.text == e.prefix.toUpper();
        hasMain = hasMain || main;
        lines.prefixes << prefixLine(item.text, e, item.place, e.tz, QString(), main, true);
      }
    }
    // An entity that lists no prefix of its own name gets its main record
    // under its prefix, unless that names another entity's prefixes.
    if (!hasMain)
      for (const QString& p : {e.prefix.toUpper(), e.dxcc.toUpper()})
        if (p.size() <= 6 && !prefixOwner.contains(p) && !mainPrefixes.contains(p)) {
          mainPrefixes.insert(p);
          lines.prefixes << prefixLine(p, e, e.place, e.tz, QString(), true, false);
          break;
        }
  }
  for (const CountryEntity& e : entities) {
    if (!e.wae) continue;
    const QString wae = e.prefix.toUpper();
    for (const QString& raw : e.items) {
      const CountryItem item = readItem(raw, e.place);
      if (isVersionMark(item) || item.text.isEmpty()) continue;
      if (item.call && specialIndex.contains(item.text)) {
        // Listed by its DXCC entity too (a call of two WAE entities stays
        // with the first).
        if (const CountryEntity* owner = callOwner.value(item.text))
          lines.specials[specialIndex.value(item.text)] = specialLine(item.text, *owner, item.place, wae);
        continue;
      }
      const CountryEntity* owner = ownerOf(item.text);
      if (!owner) continue;
      if (item.call && item.text.size() <= 14) {
        specialIndex.insert(item.text, lines.specials.size());
        lines.specials << specialLine(item.text, *owner, item.place, wae);
      } else if (!item.call && item.text.size() <= 6) {
        lines.prefixes << prefixLine(item.text, *owner, item.place, e.tz, wae, false, true);
      }
    }
  }
  return lines;
}

}  // namespace qy
