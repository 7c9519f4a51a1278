/*
 * Turns the log header and the station's settings into the texts that the rule blocks send, print
 * or build file names from. The header is held by reference, so each call sees its present fields,
 * while locator, name and town are copies fixed at construction. Dates, number padding and the own
 * call come from the global objects oDates, oStrings and oSetups, which must exist before a method
 * using them is called.
 */
#include "contest/rules/contest_rule_frame.h"

#include <utility>

#include "foundation/dates/vqdates.h"
#include "foundation/records/record_types.h"
#include "foundation/strings/vqstrings.h"
#include "settings/setups.h"

namespace qy {

// Only the reference to the header is kept, so the header must outlive the frame.
ContestRuleFrame::ContestRuleFrame(TContestKopf& header, QString ownLocator, QString ownName, QString ownTown)
    : header(header),
      ownLocator(std::move(ownLocator)),
      ownName(std::move(ownName)),
      ownTown(std::move(ownTown)) {}

QString ContestRuleFrame::headerDok() const { return shortText(header.DOK); }

QString ContestRuleFrame::headerDokOrNM() const {
  const QString dok = headerDok();
  return dok.isEmpty() ? QStringLiteral("NM") : dok;
}

QString ContestRuleFrame::headerDokOrDash() const {
  const QString dok = headerDok();
  return dok.isEmpty() ? QStringLiteral("-") : dok;
}

QString ContestRuleFrame::ownLocator4() const { return ownLocator.left(4); }

// Trimming comes first because a leading blank would otherwise be found at position 0 and cut the
// name to nothing.
QString ContestRuleFrame::ownFirstName() const {
  const QString name = ownName.trimmed();
  const qsizetype blank = name.indexOf(u' ');
  return blank < 0 ? name : name.left(blank);
}

QString ContestRuleFrame::ownNameBeforeBlank() const {
  const qsizetype blank = ownName.indexOf(u' ');
  return blank < 0 ? ownName : ownName.left(blank);
}

// Only the first blank counts: "12345 Bad Ems" gives "Bad Ems", and "12345 " falls back to the
// whole text.
QString ContestRuleFrame::ownPlace() const {
  const qsizetype blank = ownTown.indexOf(u' ');
  const QString place = blank < 0 ? QString() : ownTown.mid(blank + 1);
  return place.isEmpty() ? ownTown : place;
}

QString ContestRuleFrame::contestYear() const {
  if (header.DatumVon <= 0) return todaysYear();
  return oDates->DateToDateString(header.DatumVon, QStringLiteral("yyyy"));
}

QString ContestRuleFrame::todaysYear() const { return oDates->TodayString(QStringLiteral("yyyy")); }

QString ContestRuleFrame::todaysMonth() const { return oDates->TodayString(QStringLiteral("yyyymm")); }

QString ContestRuleFrame::today() const { return oDates->TodayString(QStringLiteral("dd.mm.yyyy")); }

QString ContestRuleFrame::odxTwoDigits() const { return oStrings->NullStr(header.ODX, 2); }

QString ContestRuleFrame::odxFiveDigits() const { return oStrings->NullStr(header.ODX, 5); }

QString ContestRuleFrame::odxText() const { return oStrings->Str(header.ODX, 0); }

// Only -1 means "no number" here; 7 gives "07".
QString ContestRuleFrame::odxTwoDigitsOrXX() const {
  return header.ODX == -1 ? QStringLiteral("XX") : odxTwoDigits();
}

QString ContestRuleFrame::positiveOdxText() const { return header.ODX > 0 ? odxText() : QString(); }

QString ContestRuleFrame::ownCall() const { return oSetups->GetGlobCall(false, false); }

QString ContestRuleFrame::ownCallForFileName() const { return oSetups->GetGlobCall(true, true); }

// Uses today's month, not the contest's: loading in March 2025 puts "202503-" between prefix and
// call.
QString ContestRuleFrame::fileNameOfTheMonth(const QString& prefix, const QString& suffix) const {
  return prefix + todaysMonth() + u'-' + ownCallForFileName() + suffix;
}

}  // namespace qy
