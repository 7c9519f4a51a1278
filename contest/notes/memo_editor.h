#pragma once
// What the contest services use of the notes editor of the tool dialogs,
// which sit above the contest folder and install their editor at start-up.
// Until then the default below answers: no editor, nothing shown.

#include <QString>
#include <QStringList>

#include "platform/hook.h"

namespace qy {

// A window rectangle in screen pixels (right and bottom inclusive).
struct WindowRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class MemoEditor {
 public:
  virtual ~MemoEditor() = default;
  // Shows the notes editor with caption over the file Dateiname (which it
  // loads with readTextFileLines, capped and without control characters),
  // with the save and print buttons as asked and e-mail as asked, placed at
  // *Position when given and its bottom is above 0, with hinweistext as a
  // note. Writes the editor's final rectangle into *Position whether or not
  // OK was chosen; on OK copies the editor's lines into *lines (when given)
  // and its text into text. True on OK. Default: shows nothing, answers
  // false and leaves everything as it is.
  virtual bool EingabeMemo(const QString& caption, QStringList* lines, QString& text,
                           const QString& Dateiname, bool MitSpeichern, bool MitDrucken, bool MitEMail,
                           const QString& EMailAdresse, WindowRect* Position,
                           const QString& hinweistext) const;
};

}  // namespace qy
