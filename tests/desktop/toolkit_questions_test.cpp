// The questions the toolkit asks inside a file dialog, while the program
// is slow on purpose: a file name typed that is not there ("… Die Datei
// konnte nicht gefunden werden.") and a file chosen that is there already
// ("… existiert bereits. Soll sie überschrieben werden?"), and the print
// dialog's question on a file to print into that is there already. Each
// takes Return, Escape and a click on its button, and leaves the operator
// in the dialog, or goes on with the file he confirmed.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "tests/desktop/log_session.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// How the operator answers a question.
enum class Answer { byReturn, byEscape, byClick };

const char* nameOf(Answer a) {
  switch (a) {
    case Answer::byReturn: return "Return";
    case Answer::byEscape: return "Escape";
    case Answer::byClick: return "a click";
  }
  return "";
}

class Questions {
 public:
  explicit Questions(LogSession& log) : log_(log) {}

  // Types the keys into the dialog, waits for the question over it (a
  // window of the dialog's title), answers it (a click on its button-th
  // button from the right) and waits until it has gone; the dialog stays
  // unless gone says it goes. False, failing the test, when a step does
  // not come.
  bool ask(WindowId dialog, const QString& keys, Answer answer, int button = 0, bool gone = false) {
    XDisplay& x = log_.x();
    const QString title = u"^"_s + QRegularExpression::escape(x.title(dialog)) + u"$"_s;
    x.keys(keys);
    const WindowId question = log_.session().waitFor(title, ProgramSession::patienceMs, {dialog});
    if (!question) {
      ADD_FAILURE() << "no question over " << x.title(dialog).toStdString() << ": " << log_.session().error().toStdString();
      return false;
    }
    log_.session().picture(u"question_"_s + QString::fromLatin1(nameOf(answer)).section(u' ', -1));
    switch (answer) {
      case Answer::byReturn: x.keys(u"{Return}"_s); break;
      case Answer::byEscape: x.keys(u"{Escape}"_s); break;
      case Answer::byClick: {
        // The buttons stand in the bottom right corner, each about 86
        // pixels wide with its gap (their pictures keep their captions
        // from being read).
        const QRect area = x.geometry(question);
        x.click({area.right() - 52 - 86 * button, area.bottom() - 23});
        break;
      }
    }
    const QRegularExpression any(title);
    for (QDeadlineTimer limit(ProgramSession::patienceMs); !limit.hasExpired(); x.settle(50)) {
      const QList<WindowId> shown = x.windows(any);
      if (!shown.contains(question) && shown.contains(dialog) != gone) return true;
    }
    ADD_FAILURE() << "the question answered by " << nameOf(answer) << " stays, or the dialog "
                  << (gone ? "stays" : "went") << " (" << log_.session().picture(u"question_stays"_s).toStdString()
                  << ")";
    return false;
  }

 private:
  LogSession& log_;
};

TEST(ToolkitQuestions, TakeReturnEscapeAndAClick) {
  Road road = brisvaleRoad();
  road.slowSeed = 530;
  LogSession log(road, u"toolkit_questions"_s);
  ASSERT_TRUE(log.beginWithAContact());
  Questions questions(log);

  // A file that is not there, in the import's file dialog: its question
  // has one button, and leaves the operator in the dialog.
  const auto [import, chooser] = log.road().openImportChooser();
  ASSERT_TRUE(chooser);
  for (const Answer a : {Answer::byReturn, Answer::byEscape, Answer::byClick}) {
    SCOPED_TRACE(nameOf(a));
    ASSERT_TRUE(questions.ask(chooser, u"{Ctrl+a}nosuchfile{Return}"_s, a));
  }
  log.x().keys(u"{Escape}"_s);
  ASSERT_TRUE(log.session().waitGone(u"^\\s*Öffnen "_s)) << log.session().error().toStdString();
  log.x().keys(u"{Escape}"_s);
  ASSERT_TRUE(log.session().waitGone(u"^\\s*ADIF-Import"_s)) << log.session().error().toStdString();

  // The Cabrillo file written a second time under the same name: "Nein"
  // by Return and by Escape leaves the operator in the dialog, "Ja"
  // clicked writes it.
  log.road().closeLog();
  ASSERT_TRUE(log.road().openConfiguration());
  const QString kind = u"CBR"_s, item = u"Cabrillo-Datei"_s;
  const WindowId first = log.road().openExportChooser(kind, item);
  ASSERT_TRUE(first);
  log.x().keys(u"{Ctrl+a}"_s + log.road().exportPath(kind) + u"{Return}"_s);
  ASSERT_FALSE(log.road().finishExport(kind).isEmpty());
  const WindowId again = log.road().openExportChooser(kind, item);
  ASSERT_TRUE(again);
  const QString choose = u"{Ctrl+a}"_s + log.road().exportPath(kind) + u"{Return}"_s;
  ASSERT_TRUE(questions.ask(again, choose, Answer::byReturn));
  ASSERT_TRUE(questions.ask(again, choose, Answer::byEscape));
  ASSERT_TRUE(questions.ask(again, choose, Answer::byClick, 1, true));
  EXPECT_FALSE(log.road().finishExport(kind).isEmpty());

  // Printing into a file that is there: the print dialog's own question.
  const QString pdf = log.session().filesFolder() + u"druck.pdf"_s;
  QFile there(pdf);
  ASSERT_TRUE(there.open(QIODevice::WriteOnly));
  there.close();
  const OperatorRoad::PrintDialog print = log.road().openPrintDialog();
  ASSERT_TRUE(print.window);
  XDisplay& x = log.x();
  x.click(print.outputFile);
  // The file's name completed offers the file; Return takes the offer
  // (a Return typed while none shows prints at once).
  const QList<QRect> popups = x.popups();
  x.keys(u"{Ctrl+a}"_s + pdf);
  const QRect offered = x.waitForPopupOfInput(popups, ProgramSession::patienceMs);
  ASSERT_FALSE(offered.isEmpty()) << x.error().toStdString();
  x.keys(u"{Return}"_s);
  ASSERT_TRUE(x.waitForPopupGone(offered, ProgramSession::patienceMs)) << x.error().toStdString();
  ASSERT_TRUE(questions.ask(print.window, u"{Return}"_s, Answer::byReturn));
  ASSERT_TRUE(questions.ask(print.window, u"{Return}"_s, Answer::byEscape));
  ASSERT_TRUE(questions.ask(print.window, u"{Return}"_s, Answer::byClick, 1, true));
  for (QDeadlineTimer limit(ProgramSession::patienceMs); QFileInfo(pdf).size() == 0 && !limit.hasExpired();)
    x.settle(100);
  EXPECT_GT(QFileInfo(pdf).size(), 0) << "nothing printed into " << pdf.toStdString() << " ("
                                      << log.session().picture(u"not_printed"_s).toStdString() << ")";
}

}  // namespace
}  // namespace qy::test::desktop
