#pragma once
// Fixture of the point rule tests: a rule record, a log header and a contact
// set by hand, and answers to the rules' questions about the log around the
// contact that each test chooses.

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "contest/log/cont_log_alle.h"
#include "contest/points/point_rules.h"
#include "contest/points/scored_contact.h"
#include "foundation/foundation_layer.h"
#include "foundation/records/record_types.h"
#include "foundation/services/service_layers.h"

namespace qy::test {

using namespace Qt::StringLiterals;

class ChosenAnswers : public PointQueries {
 public:
  bool IstEuropaeischeUnion(const QString& dxcc, bool max) override { return (max ? euMax : eu).contains(dxcc); }
  bool DOKSchonGearbeitet() override { return dokGearbeitet; }
  QString dxccToday(const QString& call) override {
    ++lookups;
    return dxccOf.value(call);
  }
  bool DLTeilnehmer() override { return dlTeilnehmer; }

  QStringList eu{u"DL"_s, u"F"_s, u"OE"_s};
  QStringList euMax{u"DL"_s, u"F"_s, u"OE"_s, u"FK"_s};
  bool dokGearbeitet = false;
  QHash<QString, QString> dxccOf;
  bool dlTeilnehmer = true;
  int lookups = 0;
};

// A case's text for a failure message.
inline std::string str(const char16_t* s) { return QString::fromUtf16(s).toStdString(); }

// One contact of a table of cases, with the own station's data.
struct PointCase {
  int code;
  int kind = 1;
  const char16_t* call = u"DL1XYZ";
  const char16_t* mode = u"SSB";
  char16_t band = u'c';
  int km = 0;
  const char16_t* dok = u"";
  const char16_t* dxcc = u"";
  const char16_t* rstr = u"599";
  const char16_t* cont = u"";
  const char16_t* loc = u"";
  const char16_t* eigDok = u"";
  const char16_t* eigDxcc = u"";
  const char16_t* eigCont = u"";
  int points = 0;
};

class PointRulesTest : public ::testing::Test {
 protected:
  PointRulesTest() { zeroRecord(kopf); }

  std::int32_t punkte(char16_t code) {
    const PointInput in{rec, kopf, qso, eigLoc, answers};
    return contactPoints(QChar(code), in);
  }

  std::int32_t punkte(const PointCase& c) {
    kopf.Teilnahmeart = std::uint8_t(c.kind);
    setShortText(kopf.DOK, QString::fromUtf16(c.eigDok));
    setShortText(kopf.ANT, QString::fromUtf16(c.eigDxcc));
    setShortText(kopf.ODXLoc, QString::fromUtf16(c.eigCont));
    qso.clCALL = QString::fromUtf16(c.call);
    qso.clMode = QString::fromUtf16(c.mode);
    qso.clBandcode = QChar(c.band);
    qso.clkm = c.km;
    qso.clDOK = QString::fromUtf16(c.dok);
    qso.clDXCC = QString::fromUtf16(c.dxcc);
    qso.clCont = QString::fromUtf16(c.cont);
    qso.clRSTr = QString::fromUtf16(c.rstr);
    qso.clLOC = QString::fromUtf16(c.loc);
    return punkte(char16_t(c.code));
  }

  // Runs every case of a table and names the failing rows.
  void expectAll(std::initializer_list<PointCase> cases) {
    int row = 0;
    for (const PointCase& c : cases) {
      ++row;
      EXPECT_EQ(punkte(c), c.points) << "row " << row << ", contest type " << c.code;
    }
  }

  services::ServicesScope scope{{&foundationLayer}};
  TContestRec rec;
  TContestKopf kopf;
  ScoredContact qso;
  ChosenAnswers answers;
  QString eigLoc = u"JO62KK"_s;
};

}  // namespace qy::test
