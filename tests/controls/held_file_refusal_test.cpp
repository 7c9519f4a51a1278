// A file the program holds open (its database), given to the print
// dialog as the file to print into or chosen in the program's chooser:
// the program's own error form says that it cannot be taken there, and
// the window stays for another file.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/widgets/label.h"
#include "platform/widgets/printer.h"
#include "platform/widgets/standard_dialogs.h"
#include "tests/controls/dialog_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;
using HeldFileRefusal = DialogFixture;

TEST_F(HeldFileRefusal, IsToldInTheProgramsErrorFormAndTheWindowStays) {
  QTemporaryDir folder;
  const QString held = folder.filePath(u"usercontest.db"_s);
  // Held open as SQLite holds a database.
  QFile database(held);
  ASSERT_TRUE(database.open(QIODevice::ReadWrite));
  const struct {
    const char* picture;
    std::function<void(QWidget*)> take;
    std::function<void()> open;
  } cases[] = {
      {"print_dialog_refuses_held_file",
       [&](QWidget* print) {
         print->findChild<QLineEdit*>(u"filename"_s)->setText(held);
         print->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
       },
       [] {
         TPrinter printer;
         EXPECT_FALSE(printer.PrintDialog());
       }},
      {"save_chooser_refuses_held_file",
       [&](QWidget* chooser) {
         // Typed into the name, which has the focus once the chooser shows.
         chooser->findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(held);
         QMetaObject::invokeMethod(chooser, "accept");
       },
       [&] { EXPECT_EQ(runFileDialog({false, {}, folder.path(), {}, u"Alle Dateien|*"_s, {}, false}), QString()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    QString told;
    QString form;
    bool stayed = false;
    whenModalShows([&](QWidget* window) {
      whenDialogShows([&](MessageForm* error) {
        form = error->Name();
        told = error->Label2->Caption();
        EXPECT_FALSE(saveScreen(error, QString::fromLatin1(c.picture)).isEmpty());
        closeWindow(error);
      });
      c.take(window);
      stayed = window->isVisible();
      window->close();
    });
    c.open();
    EXPECT_EQ(form, u"FehlerForm"_s);
    EXPECT_EQ(told, u"Das Programm hält die Datei "_s + held + u" geöffnet: sie kann hier nicht gewählt werden."_s);
    EXPECT_TRUE(stayed);
  }
}

}  // namespace
}  // namespace qy::test
