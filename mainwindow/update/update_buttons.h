#pragma once
// What the main window's two update buttons do, "Calldatei aktualisieren"
// and "Präfixdatei aktualisieren": a hint, the update information, and
// when the server has newer data of the button's kind, loading everything
// the information marks (call data and prefix package alike), with the
// button's caption telling how far it got. A press while an update runs
// does nothing.
//
// The handlers work on the button they are given through the least
// interface: its caption.

#include <QString>

namespace qy {

class UpdateButton {
 public:
  virtual ~UpdateButton() = default;
  virtual void setCaption(const QString& caption) = 0;
};

void runCallUpdate(UpdateButton& button);
void runPrefixUpdate(UpdateButton& button);

}  // namespace qy
