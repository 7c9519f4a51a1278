// Storing the contact being typed: the pre-save check, the save itself
// through the judge (serial numbers, add, points, padded numbers, clock,
// verdicts, counts and header in one transaction), the window's counters
// and lists, the callsign database and the member lists, and the next
// contact prepared.

#include "contest/log/cont_log_alle.h"
#include "contest/log/log_judge.h"
#include "contest/records/exchange_numbers.h"
#include "contest/records/multi_typ.h"
#include "contest/tables/db_contest.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/ascii_chars.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "logwindow/model/contest_log_model.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"

namespace qy {

using namespace Qt::StringLiterals;
namespace {

namespace mt = multiTyp;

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

TBerechnePunkteFunc ContestLogModel::punkteFunktion() const { return judge().pointFunction(); }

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
  // A zone the contest does not count is not stored, however the entry
  // was left: Enter in its field tells why and keeps it there.
  const std::array<Control, 3> parts = receivedPartFields();
  const int kinds[] = {rec.ZweitRSTr, rec.DrittRSTr, rec.ViertRSTr};
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (exchangeNumber(GetTyp(), kinds[i]).zone != ExchangeNumber::Zone::none &&
        !fieldText(parts[i]).trimmed().isEmpty() && !wrongPartNotice(parts[i]).isEmpty())
      return refuse(u"Fehler bei Zonen-Angabe"_s, u"zone not valid"_s);
  // A typed contact's mode is the digital mode typed, never another text
  // (Enter in the mode edit tells so); an import stores the mode its file
  // gives.
  if (!contact_.imported && !wrongModeNotice().isEmpty())
    return refuse(u"Betriebsart fehlt oder unbekannt"_s, u"mode missing or unknown"_s);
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
    // A serial number received in its stored form; one missing is "000"
    // where the contest asks so. A text that reads as a number only with
    // its blanks or separators ("12,") is the operator's to mend: it
    // stays as typed.
    if (receivedKind == mt::serialOverLog) {
      const QString typed = fieldText(received);
      const QString t = storedPart(GetTyp(), receivedKind, typed, QString());
      const bool missing = typed.trimmed().isEmpty() || typed == u"NM" || !oStrings->IstZahl(typed, false);
      setText(received, allDigits(t) ? t : missing && rec.LfdNr000 ? u"000"_s : typed);
    }
    // A number typed into the sent part is this contact's number. The
    // number the entry put there is the log's next, which the save takes
    // anew: another program may have taken it meanwhile.
    const QString s = fieldText(sent).trimmed();
    if (!c(sent).visible || s.isEmpty() || rec.SWLMode || !mt::isSerial(sentKind) ||
        !std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.isDigit(); }))
      return;
    const std::int32_t n = s.toInt();
    if (n == contact_.serialNumber(sentKind)) return;
    if (sentKind == mt::serialOverLog)
      contact_.aktlfdnummer = n;
    else if (sentKind == mt::serialPerBand)
      contact_.aktnraufband = n;
    else
      contact_.aktnraufmode = n;
    contact_.ownNumberTyped = true;
  };
  completePart(rec.ZweitRSTr, Control::eRSTr2, Control::eRSTs2, rec.ZweitRSTs);
  completePart(rec.DrittRSTr, Control::eRSTr3, Control::eRSTs3, rec.DrittRSTs);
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

  // The multipliers of the stored contacts before the save.
  const TArrLongint255 multipliersBefore = multipliers_.storedMultipliers();
  std::int32_t points = 0;
  ToSetupContest setup = *oSetups->getContest();
  StoreRequest request;
  request.imported = imported;
  request.clock = [this] { timerzeitTimer(); };
  // A typed or preset number is kept, and the numbers the entry holds
  // since the operator began the contact; the others, where Enter came
  // before the hold, are the ones the save takes inside its write, which
  // no other program has stored or holds. Numbers the log refused to hold
  // were shown all the same, and are kept.
  request.ownNumbers = contact_.ownNumberTyped || setup.NaechsteLfdNr > 0;
  if (contact_.begun)
    for (const int kind : heldKinds())
      if (contact_.unheld || judge().holds().number(heldScope(kind, bandMode_.aktBand, bandMode_.aktMode)) > 0)
        request.shownKinds.push_back(kind);
  request.lfd = contact_.aktlfdnummer;
  request.onBand = contact_.aktnraufband;
  request.inMode = contact_.aktnraufmode;
  request.keepSentExchange = contact_.sentExchangeFromFile;
  q.setclqsls(contact_.aktqsls);
  const bool ok = judge().store(q, request, points);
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
  contact_.aktlfdnummer = request.lfd;
  contact_.aktnraufband = request.onBand;
  contact_.aktnraufmode = request.inMode;
  if (setup.NaechsteLfdNr > 0) {
    setup.NaechsteLfdNr = 0;
    oSetups->setContest(setup);
  }
  if (q.clDatum() > 0 && q.clZeit() >= 0) {
    contact_.AltDatum = q.clDatum();
    contact_.altzeit = q.clZeit();
  }
  bandMode_.lastfreq = float(q.clfreq());
  // The lists stay only where neither the test nor the save found news
  // and the counts stayed: a new value is listed by the count of the log,
  // which may list it under more kinds than the test named; a contact
  // stored before others may move a value's first contact; and the count
  // may take values the test calls no news. A batch takes the lists and
  // the counters at its end.
  bool keepLists = !q.clistdoppelt();
  for (const MultiplierNews& n : judge().storedNews()) keepLists = keepLists && !n.isNew;
  for (const QString& v : multipliers_.NeuMulties) keepLists = keepLists && v.isEmpty();
  multipliers_.NeuMulties = {};
  multipliers_.added = {};
  clearMarks();
  if (batch_.isOpen()) {
    if (q.clZuBand_alt().isNull()) {
      const std::uint8_t slot = GetBandIndex(q.clBandcode(), contestRec().MultiPro, GetTyp(), false);
      if (slot > 0) {
        ++multipliers_.arrQSO[slot];
        multipliers_.arrPunkte[slot] += points;
      }
      ++multipliers_.wagQSO;
    }
  } else {
    // Read before the counts, as ZaehleAktMulties reads it.
    const quint64 now = judge().stamp();
    takeCounts();
    if (keepLists && multipliersBefore == multipliers_.arrMulties) listsAt_ = now;
  }
  updateCallDatabase();
  ZeigePunkte();
  zeigeLetzteZeile();
  if (batch_.isOpen()) storedInBatch();
  // A number sent twice all the same is kept: the operator hears of it
  // (of an imported one in the import's closing message).
  const LogJudge::SentTwice twice = judge().sentTwice();
  preeingabe(0, false);
  if (!imported && !twice.number.isEmpty())
    oMessages->vqAchtung(TextDeutschEnglisch(u"Nummer doppelt gesendet"_s, u"Number sent twice"_s), twice.notice());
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
