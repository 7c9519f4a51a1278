#pragma once
// A contest's log window opened through its road for a test's own steps:
// the session, the display, the window and its entry, the notices' titles,
// a contact typed as the operator types it, and the contacts the program
// stored, read through its own tables once the log and the program are
// closed.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

#include "tests/desktop/operator_road.h"

namespace qy::test::desktop {

class LogSession {
 public:
  // The road's program under a session of its own name.
  LogSession(Road road, const QString& name);

  // Comes to the log window; false with error() when it does not.
  bool begin();
  // The same, with one contact of the build's own contest stored there, so
  // that the log offers its outputs; false, failing the test, when a step
  // failed.
  bool beginWithAContact();
  std::string error() const { return road_.error().toStdString(); }

  ProgramSession& session() { return road_.session(); }
  OperatorRoad& road() { return road_; }
  XDisplay& x() { return road_.session().x(); }
  // The log window's inner area, and its entry above the log list.
  QRect window() { return session().area(road_.logWindowId()); }
  QRect entry() {
    const QRect w = window();
    return {w.x() + 172, w.y() + 40, w.width() - 172, 230};
  }
  // A click relative to the log window's inner area.
  void clickIn(QPoint offset) { session().clickIn(road_.logWindowId(), offset); }
  // The log file beside the program.
  StoredLog& stored() { return road_.stored(); }
  // Waits until the log file holds that many contacts; false, failing the
  // test with what the file held, when it does not come to that.
  bool waitForStored(int contacts);

  // Waits until the log window has the keyboard again after a notice:
  // the window manager hands it back a moment after the notice has gone.
  void waitForKeyboard();

  // The titles of the program's notices.
  static QString notices() { return QStringLiteral("^\\s*(Achtung|Hinweis|Fehler|Warnung)"); }

  // A contact of the build's own contest: call, serial and member number,
  // each followed by Return.
  void typeContact(const QString& call, const QString& serial, const QString& member);

  // Closes the log and the program; the contacts stored in the data
  // folder's logs in their stored order, each as "CALL|received exchange".
  QStringList closeAndReadStored();
  // Closes the log and the program; the heads of the data folder's logs
  // in their stored order, each as "log name|own call|member number".
  QStringList closeAndReadHeads();
  // Closes the log and the program.
  void close();
  // Closes the log and the program, then reads the data folder through the
  // program's own tables and settings: read gives the lines.
  QStringList closeAndRead(const std::function<void(QStringList&)>& read);

 private:
  OperatorRoad road_;
};

}  // namespace qy::test::desktop
