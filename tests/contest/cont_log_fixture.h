#pragma once
// Fixture of the contest log object tests: a log (number 1, tagged QSOs),
// the window's table object on it, whose edited record is the contact
// being entered, the log object and a rule record.

#include "contest/log/cont_log_alle.h"
#include "contest/log/duplicate_sequence.h"
#include "foundation/dates/vqdates.h"
#include "foundation/trace/language.h"
#include "tests/fixtures/contest/contest_tables_fixture.h"

namespace qy::test {

class ContLogTest : public ContestTablesTest {
 protected:
  ContLogTest() { Sprache = 1; }
  ~ContLogTest() override { Sprache = sprache_; }

  // Stores an earlier contact, tag days after the first contest day.
  void add(const QString& call, QChar band, const QString& mode, int tag = 0,
           int zeit = 12 * 3600) {
    addQSO(window, [&](TdbContest& t) {
      t.setclCALL(call);
      t.setclBandcode(band);
      t.setclMode(mode);
      t.setclDatum(tag1 + tag);
      t.setclZeit(zeit);
    });
  }
  // A new contact in the window and the checks in the window's order.
  DuplicateOutcome check(const QString& call, QChar band, const QString& mode, int tag = 0,
                         QChar typ = u'x', bool markiert = false) {
    window.Clear();
    window.setclBandcode(band);
    window.setclMode(mode);
    window.setclistdoppelt(markiert);
    return checkDuplicate(log, call, band, mode, tag1 + tag, &rec, &window, typ);
  }
  DuplicateOutcome check(enumCallBegrenzung kind, const QString& call, QChar band,
                         const QString& mode, int tag = 0, QChar typ = u'x') {
    rec.Callbegrenzung = kind;
    return check(call, band, mode, tag, typ);
  }
  // Texts of the attention dialogs shown so far, which the call forgets.
  QStringList dialogs() {
    QStringList texts;
    for (const MessageRequest& m : presenter.messages) {
      EXPECT_EQ(m.kind, MessageRequest::Kind::Attention);
      texts.append(m.text);
    }
    presenter.messages.clear();
    return texts;
  }

  const std::int32_t tag1 = oDates->DMYtoDate(7, 3, 2024);
  TContestRec rec;
  TdbContest window{eContestQSOVar, 1};
  TContLogAlle log{eContestQSOVar, 1};

 private:
  std::uint8_t sprache_ = Sprache;
};

}  // namespace qy::test
