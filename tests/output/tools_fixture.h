#pragma once
// Fixture of the tool dialogs' tests: the printing fixture with a
// 1920 x 1080 screen, a file chooser the test answers, a desktop that
// records what it is handed and a web access that records the mails
// handed to the mail program.

#include <QStringList>

#include "foundation/web_access.h"
#include "platform/widgets/screen.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/scripted_file_chooser.h"
#include "tests/output/printing_fixture.h"

namespace qy::test {

struct RecordingWebAccess : WebAccess {
  struct Mail {
    QString subject, text, toName, toAddress, attachment, displayName;
    bool showDialog = false, ordneroffen = false;
  };
  bool SendMail(const QString& Subject, const QString& Mailtext, const QString&, const QString&,
                const QString& ToName, const QString& ToAdress, const QString& AttachedFileName,
                const QString& DisplayFileName, const QString&, const QString&, bool ShowDialog,
                bool Ordneroffen) override {
    mails.append({Subject, Mailtext, ToName, ToAdress, AttachedFileName, DisplayFileName, ShowDialog, Ordneroffen});
    return true;
  }
  QList<Mail> mails;
};

class ToolsTest : public PrintingTest {
 protected:
  ToolsTest() {
    Screen->SimulateMonitors({TMonitor(0, QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 96, true)});
  }

  ScriptedChooser chooser;
  RecordingOpener desktop;
  RecordingWebAccess web;
  Hook<WebAccess>::Scope webScope{&web};
};

}  // namespace qy::test
