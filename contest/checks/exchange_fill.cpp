// Filling the received exchange of the contact being typed from the call
// tables and the member lists.

#include "contest/checks/call_checks.h"
#include "contest/checks/dok_checks.h"
#include "contest/log/cont_log_alle.h"
#include "contest/log/member_list.h"
#include "contest/tables/db_contest.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"

namespace {

using CallField = QString (TdbCallBase::*)() const;

// The field of the call book, or of the call list when the book has none.
QString fromCallTables(TdbCall& book, TdbCall& list, const QString& baseCall, CallField field) {
  if (book.FindeCall(baseCall, false)) {
    const QString value = (book.*field)();
    if (!value.isEmpty()) return value;
  }
  return list.FindeCall(baseCall, false) ? (list.*field)() : QString();
}

QString fromCallBook(TdbCall& book, const QString& baseCall, CallField field) {
  return book.FindeCall(baseCall, false) ? (book.*field)() : QString();
}

// A member number of the MF list as it is entered: "MF" in front of a
// number; "MF" and "MF0" alone are none.
QString mfNumber(QString value) {
  value = value.trimmed();
  if (!value.isEmpty() && value[0].isDigit()) value.prepend(u"MF");
  return value == u"MF" || value == u"MF0" ? QString() : value;
}

// A member list value; texts holding "OP" stand for no number.
QString memberValue(const QString& value) { return value.contains(u"OP") ? QString() : value; }

}  // namespace

void TContLogAlle::SetzeWertInRST(const TContestRec& ContestRec, TdbContest* dbContestKopf,
                                  TdbContest* dbContestQSO, const QString& wert, std::int32_t kind,
                                  bool alsCall2) {
  QString s1, s2, s3, s4;
  ZerlegeRST(dbContestQSO->clRSTr(), s1, s2, s3, s4);
  if (kind == ContestRec.ZweitRSTr || dbContestKopf->getRecKopf().typ == 87)
    s2 = wert;
  else if (kind == ContestRec.DrittRSTr)
    s3 = wert;
  else if (kind == ContestRec.ViertRSTr)
    s4 = wert;
  dbContestQSO->setclRSTr(ErstelleRST(s1, s2, s3, s4));
  if (alsCall2) dbContestQSO->setclCall2(wert);
  const bool dokField = ContestRec.ZweitRSTr == 4 || ContestRec.DrittRSTr == 4 || ContestRec.ViertRSTr == 4;
  if (kind == 4 && dokField && dbContestQSO->clDOK().isEmpty()) {
    const QString letter = qy::distriktBuchstabe(wert, ContestRec.MultiSet);
    dbContestQSO->setclDOK(wert, letter.isEmpty() ? QChar(0) : letter[0]);
  }
}

void TContLogAlle::TrageDOKEin(PContestRec ContestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                               QString& aLoc, const QString& manuellloc, bool enamemanuell, bool eqthmanuell) {
  const TContestRec& r = *ContestRec;
  const char16_t typ = char16_t(std::uint8_t(dbContestKopf->getRecKopf().typ));
  const QString call = dbContestQSO->clCALL();
  const QString baseCall = oPrefix->CallAusCall(call, false, nullptr);
  TdbCall& book = *dbCallCBintern;
  TdbCall& list = *dbCallHGintern;
  const auto received = [&r](std::int32_t kind) {
    return r.ZweitRSTr == kind || r.DrittRSTr == kind || r.ViertRSTr == kind;
  };
  const auto receivedFirst = [&r](std::int32_t kind) { return r.ZweitRSTr == kind || r.DrittRSTr == kind; };
  const auto set = [&](const QString& wert, std::int32_t kind, bool alsCall2 = false) {
    if (!wert.isEmpty()) SetzeWertInRST(r, dbContestKopf, dbContestQSO, wert, kind, alsCall2);
  };
  const auto member = [&](const QString& file, int nr, int column) {
    LadeMitgliederliste(file, nr);
    return MitgliederlistenSpalte(column, SucheInMitgliederliste(file, call, nr), nr);
  };

  aLoc.clear();
  if ((IstDLCall(call, dbContestKopf) && (received(4) || received(18))) || typ == 87) {
    QString dok = fromCallTables(book, list, baseCall, &TdbCallBase::DOK);
    if ((typ == 16 || typ == 33 || typ == 122) && !DOKokalle(dok, dbContestKopf)) dok.clear();
    set(dok, 4);
  }
  if (manuellloc.isEmpty()) {
    aLoc = fromCallTables(book, list, baseCall, &TdbCallBase::Loc);
    if ((received(5) || received(6)) && !aLoc.isEmpty()) {
      set(aLoc, 6);
      set(aLoc.left(4), 5);
    } else if (!aLoc.isEmpty()) {
      dbContestQSO->setclLOC(aLoc);
    }
  }
  if (receivedFirst(8)) set(fromCallBook(book, baseCall, &TdbCallBase::DOK), 8);
  if (receivedFirst(17)) set(fromCallTables(book, list, baseCall, &TdbCallBase::LDK), 17);
  if (receivedFirst(20) && !enamemanuell) set(fromCallTables(book, list, baseCall, &TdbCallBase::Name), 20);
  if (receivedFirst(24) && !eqthmanuell) set(fromCallBook(book, baseCall, &TdbCallBase::QTH), 24);
  if ((r.ZweitRSTr == 16 && (typ == 55 || typ == 102)) || (r.DrittRSTr == 16 && typ == 102))
    set(fromCallTables(book, list, baseCall, typ == 55 ? &TdbCallBase::DIG : &TdbCallBase::AGCW), 16, true);

  const std::int32_t zweit = r.ZweitRSTr;
  if (zweit == 19 && typ == 105) {
    QString mf = book.FindeCall(baseCall, false) ? mfNumber(book.MF()) : QString();
    if (mf.isEmpty() && list.FindeCall(baseCall, false)) mf = mfNumber(list.MF());
    set(mf, 19, true);
  }
  if ((zweit == 19 && typ == 7) || (zweit == 16 && typ == 2)) {
    const bool found = dbprefixintern->FindePrefixHeute(call, false, nullptr, nullptr, nullptr, 0) == 0;
    if (found) set(typ == 7 ? dbprefixintern->ITU() : dbprefixintern->WAZ(), zweit, true);
  }
  if (zweit == 19 && typ == 107) set(memberValue(member(QStringLiteral("qcwa.csv"), 1, 3)), 19, true);
  if (zweit == 16 && typ == 110) set(memberValue(member(QStringLiteral("ibfd.csv"), 1, 3)), 16, true);
  if (zweit == 99 && typ == 54) {
    const QString value = memberValue(member(QStringLiteral("hsc.csv"), 1, 2));
    set(value.isEmpty() ? QStringLiteral("NM") : value, 99);
  }
  if (typ == 118) {
    if (zweit == 19) set(member(QStringLiteral("mrr.csv"), 1, 2), 19);
    if (r.DrittRSTr == 99) set(member(QStringLiteral("mrr-rig.csv"), 2, 2), 99);
  }
  if (zweit == 19 && typ == 105) {
    LadeMitgliederliste(QStringLiteral("naval.csv"), 1);
    const qy::MemberList& naval = **mitgliederliste(1);
    const int line = naval.find(2, baseCall);
    if (line >= 0) set(QStringLiteral("MF") + naval.column(1, line), 19);
  }
  if (zweit == 19 && typ == 112) {
    LadeMitgliederliste(QStringLiteral("dsw.csv"), 1);
    const int line = SucheInMitgliederliste(QStringLiteral("dsw.csv"), call, 1);
    set(MitgliederlistenSpalte(3, line, 1), 19);
    const QString name = MitgliederlistenSpalte(2, line, 1);
    if (line >= 0 && !name.isEmpty()) dbContestQSO->setclName(name);
  }
}
