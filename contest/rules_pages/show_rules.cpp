// Showing the rules of a contest to the operator.

#include <QUrl>

#include "contest/notes/memo_editor.h"
#include "contest/rules/contest_fkt.h"
#include "contest/rules_pages/rules_sources.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/web_access.h"
#include "platform/desktop/desktop_handoff.h"

QString TContestFkt::ZeigeContestRegeln(QChar contesttyp, std::uint8_t teilnahmeart, bool nurdatei) {
  const qy::ContestRulesSource source = qy::contestRulesSource(contesttyp, teilnahmeart);
  // Must come before the switch, which opens things on the screen. The kind None needs no test, as
  // its target is already empty.
  if (nurdatei) return source.target;
  switch (source.kind) {
    case qy::ContestRulesSource::WebPage:
      qy::Hook<qy::WebAccess>::get().Go2Internet(source.target);
      break;
    case qy::ContestRulesSource::Document:
      qy::openWithDesktop(QUrl::fromLocalFile(source.target));
      break;
    // The braces limit the local text to this case; without them the jump to the next case would
    // skip its initialisation, which C++ forbids. The text starts empty and is not read after the
    // call, since the editor is given the file's path.
    case qy::ContestRulesSource::TextFile: {
      QString text;
      qy::Hook<qy::MemoEditor>::get().EingabeMemo(QStringLiteral("Contestregeln"), nullptr, text, source.target, true, true,
                                   false, QString(), nullptr, QString());
      break;
    }
    case qy::ContestRulesSource::None:
      oMessages->vqHinweis(QStringLiteral("Contestregeln"), QStringLiteral("Contestregeln"),
                           QStringLiteral("Für diesen Contest liegen keine Regeln vor."), false);
      break;
  }
  return {};
}
