#pragma once
// The QSOs of a log by the base call of their station. The QSO table keeps
// each call as it was logged ("DL1ABC/P", "PA/DL1ABC"), so an exact search
// on the call never finds another form of the same station. This finds
// every form: the stored texts whose base call (ToPrefix::CallAusCall) is
// the one asked for are looked up once and kept until the database changes,
// and the QSOs are then selected by their exact texts through the table's
// call indexes.

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

class TdbBase;

namespace qy {

class BaseCallRows {
 public:
  // log: a table object on a log's QSO table, which the walk positions.
  explicit BaseCallRows(TdbBase& log) : log_(log) {}

  // Positions the table object on the first QSO (by date and time) whose
  // base call is basisCall, on band code band unless band is the character
  // 0. False when there is none (also for an empty basisCall).
  bool erste(const QString& basisCall, QChar band);
  // The next QSO of the same selection; false after the last.
  bool naechste();

  // The stored call texts of the log whose base call is basisCall: the base
  // call itself and every other form of it that the log holds.
  QStringList callTexts(const QString& basisCall);

 private:
  // Rebuilds the map of the call texts that are not their own base call
  // when the database changed since it was built.
  void refresh();

  TdbBase& log_;
  QHash<QString, QStringList> andereFormen_;  // base call -> other stored texts
  quint64 stand_ = 0;
  bool gueltig_ = false;
};

}  // namespace qy
