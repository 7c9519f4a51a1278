// Storing the contact being typed: the pre-save check, the save itself in
// one transaction (serial numbers, add, points, padded numbers, clock,
// write-back), the running totals and lists, the callsign database and the
// member lists, and the next contact prepared.

#include "contest/log/cont_log_alle.h"
#include "contest/points/berechne_punkte.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"
#include "storage/database/error_report.h"
#include "storage/database/sql_query.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbtreiber.h"
#include "storage/table/table_transaction.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

// The point function's view of the window: the contest type and the
// model's second table object.
class ModelPunkteFenster : public PointWindow {
 public:
  ModelPunkteFenster(const ContestLogModel& m, const std::unique_ptr<TdbContest>& temp) : m_(m), temp_(temp) {}
  QChar GetTyp() const override { return m_.GetTyp(); }
  TdbContest* dbContestTempIntern() const override { return temp_.get(); }

 private:
  const ContestLogModel& m_;
  const std::unique_ptr<TdbContest>& temp_;
};

bool isSerialKind(int kind) {
  return kind == mt::serialOverLog || kind == mt::serialPerBand || kind == mt::serialPerMode;
}

// Whether a stored contact comes after the contact just stored in the
// log's order of time (date, time, then row); true when that cannot be
// read. One search of the key on date and time, for every contact an
// import stores.
bool madeBeforeAStoredContact(TdbContest& q) {
  TdbTreiber* db = q.getDB();
  TSqLiteDriver* driver = db ? db->sqlite() : nullptr;
  if (!driver) return true;
  SqlQuery later(driver->database());
  if (!later.prepare(u"SELECT 1 FROM "_s + driver->tableName() +
                     u" WHERE (Datum, Zeit, hrowID) > (?, ?, ?) LIMIT 1"_s) ||
      !later.bind({{}, {q.clDatum(), q.clZeit(), q.getWorkRefNr()}}) || !later.open())
    return true;
  return later.recordCount() > 0;
}

// A serial number of one or two digits with leading zeros to three.
QString paddedNumber(const QString& s) {
  const QString t = s.trimmed();
  if ((t.size() == 1 || t.size() == 2) && oStrings->IstZahl(t, true)) return t.rightJustified(3, u'0');
  return s;
}

// The part of an exchange text that carries a serial number, padded.
QString paddedNumberParts(const QString& text, int second, int third) {
  if (!isSerialKind(second) && !isSerialKind(third)) return text;
  QString s1, s2, s3, s4;
  TContLogAlle::ZerlegeRST(text, s1, s2, s3, s4);
  if (isSerialKind(second))
    s2 = paddedNumber(s2);
  else
    s3 = paddedNumber(s3);
  return TContLogAlle::ErstelleRST(s1, s2, s3, s4);
}

// Member lists a save extends in memory, by contest type.
struct MemberListFile {
  char16_t typ;
  const char16_t* file;
  int part;  // received part
  std::uint8_t nr;
  int column;
};
constexpr MemberListFile memberLists[] = {
    {u'k', u"qcwa.csv", 2, 1, 3}, {u'6', u"hsc.csv", 2, 1, 3}, {u'i', u"naval.csv", 2, 1, 3},
    {u'n', u"ibfd.csv", 2, 1, 3}, {u'v', u"mrr.csv", 2, 1, 2}, {u'v', u"mrr-rig.csv", 3, 2, 2},
};

}  // namespace

TBerechnePunkteFunc ContestLogModel::punkteFunktion() const {
  if (!pointWindow_)
    const_cast<ContestLogModel*>(this)->pointWindow_ = std::make_unique<ModelPunkteFenster>(*this, dbContestTempIntern);
  return pointFunction(*pointWindow_);
}

bool ContestLogModel::PruefeVorSpeichern() {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();
  const auto refuse = [this](const QString& german, const QString& english) {
    notStorableReason_ = TextDeutschEnglisch(german, english);
    return false;
  };
  notStorableReason_.clear();
  // A contact at 00:00:00 is a contact: only a missing time (-1) fails.
  if (q.clDatum() <= 0 || q.clZeit() < 0)
    return refuse(u"Datum oder Uhrzeit ungültig"_s, u"date or time not valid"_s);
  if (const std::uint8_t form = contlogalle->Callok(q.clCALL()); form != 0)
    return form == 1 ? refuse(u"Rufzeichen fehlt oder zu kurz"_s, u"call missing or too short"_s)
                     : refuse(u"Rufzeichen ungültig"_s, u"call not valid"_s);
  if (rec.SWLMode && q.clCall2().trimmed().isEmpty())
    return refuse(u"zweites Rufzeichen fehlt"_s, u"second call missing"_s);
  // A refused duplicate has told why in its caption.
  if (!checkDuplicates(false)) return false;
  const QString dok = q.clDOK().trimmed();
  const bool hasDokList = !rec.DOKErlaubtArray[1].isEmpty();
  bool ok = true;
  if (hasDokList)
    ok = std::any_of(rec.DOKErlaubtArray.begin(), rec.DOKErlaubtArray.end(),
                     [&](const QString& e) { return !e.isEmpty() && e == dok; });
  if (!rec.DistriktErlaubtArray[1].isNull() && (!hasDokList || !ok))
    ok = !dok.isEmpty() && std::find(rec.DistriktErlaubtArray.begin(), rec.DistriktErlaubtArray.end(), dok[0]) !=
                               rec.DistriktErlaubtArray.end();
  if (!ok && !dok.isEmpty())
    oMessages->vqHinweis(u"Contest"_s, u"DOK-Check"_s,
                         u"Station muß aus Distrikt "_s + QString(rec.DistriktErlaubtArray[1]) +
                             u" sein. Bitte Kontestregeln beachten."_s,
                         false);
  if (!ok) return refuse(u"DOK fehlt oder nicht erlaubt"_s, u"DOK missing or not allowed"_s);
  return true;
}

void ContestLogModel::showNotStored() {
  if (notStorableReason_.isEmpty()) return;
  ControlState& l = c(Control::lqsopartner);
  l.text = TextDeutschEnglisch(u"NICHT GESPEICHERT: "_s, u"NOT SAVED: "_s) + u'\n' + notStorableReason_;
  l.fontColor = 0x0000FF;
  l.visible = true;
  c(Control::lcallname).visible = false;
}

void ContestLogModel::normaliseReceivedNumbers() {
  const TContestRec& rec = contestRec();
  if (GetTyp() == u'q') {
    QString t = fieldText(Control::eRSTr4);
    for (QChar sign : {u'-', u'+'})
      if (t.contains(sign) && !t.contains(u'/')) t[t.indexOf(sign)] = u'/';
    const auto firstDigit = std::find_if(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
    if (firstDigit != t.end()) {
      const auto i = firstDigit - t.begin();
      if (i == 0)
        t.prepend(u'/');
      else if (t[i - 1] != u'/')
        t.insert(i, u'/');
    }
    setText(Control::eRSTr4, t);
  }
  const auto completePart = [&](int receivedKind, Control received, Control sent, int sentKind) {
    if (receivedKind == mt::serialOverLog) {
      QString t = fieldText(received);
      if (!t.isEmpty() && t != u"NM" && oStrings->IstZahl(t, false))
        t = t.rightJustified(3, u'0');
      else if (rec.LfdNr000)
        t = u"000"_s;
      setText(received, t);
    }
    // A number typed into the sent part is this contact's number.
    const QString s = fieldText(sent).trimmed();
    if (!c(sent).visible || s.isEmpty() || rec.SWLMode ||
        !std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.isDigit(); }))
      return;
    const std::int32_t n = s.toInt();
    if (sentKind == mt::serialOverLog)
      contact_.aktlfdnummer = n;
    else if (sentKind == mt::serialPerBand)
      contact_.aktnraufband = n;
    else if (sentKind == mt::serialPerMode)
      contact_.aktnraufmode = n;
    else
      return;
    contact_.ownNumberTyped = true;
  };
  completePart(rec.ZweitRSTr, Control::eRSTr2, Control::eRSTs2, rec.ZweitRSTs);
  completePart(rec.DrittRSTr, Control::eRSTr3, Control::eRSTs3, rec.DrittRSTs);
}

bool ContestLogModel::storeInTransaction(bool imported, std::int32_t& points) {
  TdbContest& q = *dbContestQSO;
  const TContestRec& rec = contestRec();
  // One write transaction: a second program on the same log waits (busy
  // timeout) and cannot take the same numbers. In a batch the batch holds
  // the transaction, and the save is a savepoint in it.
  TableTransaction transaction(q);
  if (transaction.failed()) {
    if (q.sqlDatabase()) reportDatabaseError(transaction.failure());
    return false;
  }
  const quint64 stampBefore = logChangeStamp();
  // Contacts another program added since the last count: the next contact
  // is prepared on a full count. Asked and noted inside the transaction,
  // where no other writer can come between.
  const quint64 versionBefore = logVersion();
  if (versionBefore != countedLogVersion_) multipliers_.MultiesInitialisiert = false;
  if (!contact_.ownNumberTyped && oSetups->getContest()->NaechsteLfdNr <= 0) {
    std::int32_t serial = 0, band = 0, mode = 0;
    highestNumbers(true, bandMode_.aktBand, bandMode_.aktMode, serial, band, mode);
    if (serial != contact_.aktlfdnummer || band != contact_.aktnraufband || mode != contact_.aktnraufmode) {
      // Another writer took numbers meanwhile, or an imported record is on
      // another band or mode than the entry was prepared for: the sent
      // text follows, unless it came from the file.
      contact_.aktlfdnummer = serial;
      contact_.aktnraufband = band;
      contact_.aktnraufmode = mode;
      if (!contact_.sentExchangeFromFile) {
        QString s1, s2, s3, s4;
        TContLogAlle::ZerlegeRST(q.clRSTs(), s1, s2, s3, s4);
        if (!rec.SWLMode && isSerialKind(rec.ZweitRSTs))
          s2 = oStrings->NullStr(contact_.serialNumber(rec.ZweitRSTs), 3);
        if (!rec.SWLMode && isSerialKind(rec.DrittRSTs))
          s3 = oStrings->NullStr(contact_.serialNumber(rec.DrittRSTs), 3);
        q.setclRSTs(TContLogAlle::ErstelleRST(s1, s2, s3, s4));
      }
    }
  }
  q.setcllfdNummer(contact_.aktlfdnummer);
  q.setclNrAufBand(contact_.aktnraufband);
  q.setclNrAufMode(std::uint16_t(contact_.aktnraufmode));
  q.setclqsls(contact_.aktqsls);
  // A new contact owns no row yet, whatever number the entry's record
  // still carries (of a contact loaded for a change, say): the table
  // numbers the row inside this transaction, and the insert hands that
  // number to the record, so no count or stale number can name a row
  // already stored.
  q.setclNummer(0);
  // The points and the padded numbers go into the row the insert writes.
  // The rule sees the log without the contact, so that a rule looking for
  // the contact's DOK among the others finds only others: a new log's row
  // does not tell its number until it is read again, and after the insert
  // the contact found itself there and a station of the own DOK never
  // counted.
  // The rule scores the numbers as entered; the row stores them padded.
  const QString sent = q.clRSTs(), received = q.clRSTr();
  const auto prepareRow = [&] {
    q.setclRSTs(sent);
    q.setclRSTr(received);
    points = std::uint16_t(punkteFunktion()(rec, &kopf(), &q, nullptr, nullptr, nullptr, nullptr));
    q.setclPkt(std::uint16_t(points));
    q.setclRSTs(paddedNumberParts(sent, rec.ZweitRSTs, rec.DrittRSTs));
    q.setclRSTr(paddedNumberParts(received, rec.ZweitRSTr, rec.DrittRSTr));
  };
  // A clash (a second contact in the same second) is tried again a second
  // later, 11 attempts in all; the points are those of the time stored.
  bool ok = false;
  for (int attempt = 0; attempt < 11 && !ok; ++attempt) {
    prepareRow();
    ok = q.Add(eDBAddStd);
    if (!ok) q.setclZeit(q.clZeit() + 1);
  }
  // A typed contact takes the clock's reading after the insert; an
  // imported one keeps its own date and time and is written once.
  if (ok && !imported) {
    timerzeitTimer();
    ok = q.Change(eDBChangeStd);
  }
  // A contact made before a stored one (a late entry, an import) comes
  // first in the log's order: the contacts after it are judged again.
  if (ok && madeBeforeAStoredContact(q)) batch_.noteOutOfOrder(q.getWorkRefNr());
  // The log as this save leaves it, its own writes included; what others
  // commit after this is a change. The transaction read the version before
  // it wrote, and its snapshot holds until it ends: no other commit can
  // come between, and the version read then is still the log's.
  if (ok) countedLogVersion_ = versionBefore;
  if (!ok) return false;
  if (!transaction.commit()) {
    reportDatabaseError(transaction.failure());
    return false;
  }
  if (batch_.isOpen()) carryOwnContact(stampBefore);
  return true;
}

bool ContestLogModel::btnSpeichernaClick(bool imported) {
  // Event processing during the save (a second Enter, a timer tick) must
  // not start a second one.
  if (saving_) return false;
  saving_ = true;
  struct Release {
    bool& b;
    ~Release() { b = false; }
  } release{saving_};

  contact_.RSTChangeSperre = true;
  normaliseReceivedNumbers();
  contact_.RSTChangeSperre = false;
  // An imported contact was read from the entry just before its check,
  // which changes neither the fields nor the record's copies of them: it is
  // read again only where the normalising above changed a field.
  if (!imported || entryVersionRead_ != entryVersion_) QSOausEditor();
  // The contact's multipliers in the lists, its multiplier columns in the
  // record, whatever ran before.
  CheckMulti();
  TdbContest& q = *dbContestQSO;
  if (!dbContestGetippt)
    dbContestGetippt = std::make_unique<TdbContest>(kopf().GetQSOTyp(), kopf().getRecKopf().Nummer, eTreiberSQLite);
  TdbContest& typed = *dbContestGetippt;
  typed.Clear();
  typed.copyFrom(&q, eDBcopyPrim, eDBAddStd);
  const auto numbers = std::tuple{contact_.aktlfdnummer, contact_.aktnraufband, contact_.aktnraufmode};

  std::int32_t points = 0;
  const bool ok = storeInTransaction(imported, points);
  contact_.ownNumberTyped = false;
  if (!ok) {
    q.Clear();
    q.copyFrom(&typed, eDBcopyPrim, eDBAddStd);
    std::tie(contact_.aktlfdnummer, contact_.aktnraufband, contact_.aktnraufmode) = numbers;
    NimmNeuMultiesZurueck();
    AktualisiereMultiesUndPunkteImEditor(false);
    QSOinEditor();
    oMessages->vqFehler(u"Das QSO konnte nicht gespeichert werden; es bleibt in der Eingabe."_s);
    return false;
  }
  ToSetupContest setup = *oSetups->getContest();
  if (setup.NaechsteLfdNr > 0) {
    setup.NaechsteLfdNr = 0;
    oSetups->setContest(setup);
  }
  if (q.clDatum() > 0 && q.clZeit() >= 0) {
    contact_.AltDatum = q.clDatum();
    contact_.altzeit = q.clZeit();
  }
  bandMode_.lastfreq = float(q.clfreq());
  if (q.clZuBand_alt().isNull()) {
    const TContestRec& rec = contestRec();
    const std::uint8_t slot = GetBandIndex(q.clBandcode(), rec.MultiPro, GetTyp(), false);
    if (slot > 0) {
      ++multipliers_.arrQSO[slot];
      multipliers_.arrPunkte[slot] += points;
    }
    ++multipliers_.wagQSO;
  }
  // The tentative values stay in the lists as worked values.
  multipliers_.NeuMulties = {};
  multipliers_.added = {};
  clearMarks();
  updateCallDatabase();
  ZeigePunkte();
  zeigeLetzteZeile();
  if (batch_.isOpen())
    storedInBatch();
  else
    afterLateContacts(batch_.takeOutOfOrder());
  preeingabe(0, false);
  return true;
}

TdbCall& ContestLogModel::callDatabase() {
  if (!dbCallCB) dbCallCB = std::make_unique<TdbCall>(eCallCB);
  return *dbCallCB;
}

void ContestLogModel::updateCallDatabase() {
  TdbContest& q = *dbContestQSO;
  if (q.clCALL().size() <= 2) return;
  const QChar typ = GetTyp();
  const QString baseCall = oPrefix->CallAusCall(q.clCALL(), false, nullptr);
  TdbCall& cb = callDatabase();
  // A call new to the book is stored once with all its fields, a known one
  // changed once with all of them: one write instead of one per field.
  const bool isNew = !cb.FindeCall(baseCall);
  if (isNew) {
    cb.Clear();
    cb.SetCall(baseCall);
  }
  bool changed = false;
  QString s1, s2, s3, s4;
  TContLogAlle::ZerlegeRST(q.clRSTr(), s1, s2, s3, s4);
  const auto write = [&](void (TdbCallBase::*setter)(const QString&), const QString& wert) {
    (cb.*setter)(wert);
    changed = true;
  };
  if (!q.clDOK().trimmed().isEmpty()) write(typ == u'A' ? &TdbCallBase::SetLDK : &TdbCallBase::SetDOK, q.clDOK().trimmed());
  if (typ == u'7' && !s2.trimmed().isEmpty()) write(&TdbCallBase::SetDIG, s2.trimmed());
  if (typ == u'f' && !s3.trimmed().isEmpty()) write(&TdbCallBase::SetAGCW, s3.trimmed());
  if (typ == u'w' && !s4.trimmed().isEmpty()) write(&TdbCallBase::SetAGCW, s4.trimmed());
  if (typ == u'i' && s2.startsWith(u'M')) write(&TdbCallBase::SetMF, s2.mid(2).trimmed());
  for (const auto& [control, setter] :
       {std::pair{Control::eName, &TdbCallBase::SetName}, std::pair{Control::eQTH, &TdbCallBase::SetQTH}})
    if (c(control).visible && c(control).enabled && !c(control).text.trimmed().isEmpty()) write(setter, c(control).text.trimmed());
  if (isNew && !cb.Add(eDBAddStd)) return;
  if (!isNew && changed) cb.Change(eDBChangeStd);
  for (const MemberListFile& m : memberLists) {
    const QString wert = (m.part == 2 ? s2 : s3).trimmed();
    if (typ == QChar(m.typ) && !wert.isEmpty())
      contlogalle->open_und_add_zu_Datei(wert, QString::fromUtf16(m.file), q.clCALL(), m.column, m.nr);
  }
}

void ContestLogModel::btnCleara1Click(bool /*fromButton*/) {
  c(Control::listband).visible = false;
  c(Control::listmode).visible = false;
  preeingabe(0, false);
}

void ContestLogModel::btnNeuClick() {
  if (!bandMode_.lastBand.isNull() && bandMode_.lastBand != bandMode_.aktBand)
    std::swap(bandMode_.lastBand, bandMode_.aktBand);
  preeingabe(0, false);
}

}  // namespace qy
