#pragma once
// The station data of an EDI head: what the station form shows, the
// operator checks and the EDI writer writes. The fields carry the names of
// the form's fields.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/hook.h"

class TdbContest;
struct TContestRec;

// The station values of the contest configuration that the EDI head of
// the generic VHF/UHF contest takes; empty texts and index 0 for the
// others.
struct TEdiStationTexts {
  QString edoktext;
  QString ebandtext;
  QString epwrtext;
  QString etrxtext;
  QString eanttext;
  std::uint8_t eeinmannitemindex = 0;  // 0 single operator, 1 several
};

namespace qy {

struct EdiStation {
  QString caption;  // the form's caption
  // Participant; psect and pband offer their items.
  QString pcall, ploc, padr1, padr2;
  QStringList psectItems{QStringLiteral("SINGLE"), QStringLiteral("MULTI"), QStringLiteral("Checklog"),
                         QStringLiteral("LOW POWER"), QStringLiteral("6 HOURS"), QString()};
  QString psect;
  QStringList pbandItems;
  QString pband;
  QString pclub1 = QStringLiteral("DARC");  // club
  QString pclub2;                           // DOK
  QString remail;
  // Responsible operator.
  QString rname, radr1, radr2, rpoco, rcity;
  QString rcoun = QStringLiteral("DL");
  // Multi-operator: calls separated by ";".
  QString mope1, mope2;
  // Station and remarks (lines separated by "\n").
  QString rtrx, rant, rpower;
  QString rremarks;
  bool cspeichern = false;   // store the address as the own default address
  bool CheckBoxDOK = false;  // write the contacts' DOK into the file
};

// The station as the form first shows it: from the header, the own station
// data, the chosen category, the values kept from the last run and, for
// the generic VHF/UHF contest, the configuration's texts; bandlogband is
// the band of a band's file, the character 0 for the whole log.
EdiStation ediStationFor(const TContestRec& rec, TdbContest* kopf, const TEdiStationTexts& texts, QChar bandlogband);

// The file that keeps the station values between runs: club, DOK, e-mail,
// power, TRX, antenna, one a line.
QString ediStationFile();

// The station data form, which the output folder's window library
// installs. Without it the station stays as it is and counts as not
// confirmed.
class EdiStationDialog {
 public:
  virtual ~EdiStationDialog() = default;
  // Shows station for the operator to check and takes back what the form
  // then holds, whether confirmed or not; true when confirmed with OK.
  virtual bool check(EdiStation& station) const;
};

}  // namespace qy
