#include "contest/rules_pages/show_rules.h"

#include <QUrl>

#include "contest/notes/memo_editor.h"
#include "contest/rules_pages/rules_sources.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/web_access.h"
#include "platform/desktop/desktop_handoff.h"

namespace qy {

QString showContestRules(QChar contesttyp, std::uint8_t teilnahmeart, bool nurdatei) {
  const ContestRulesSource source = contestRulesSource(contesttyp, teilnahmeart);
  if (nurdatei) return source.target;
  switch (source.kind) {
    case ContestRulesSource::WebPage:
      webAccess().Go2Internet(source.target);
      break;
    case ContestRulesSource::Document:
      openWithDesktop(QUrl::fromLocalFile(source.target));
      break;
    case ContestRulesSource::TextFile: {
      QString text;
      memoEditor().EingabeMemo(QStringLiteral("Contestregeln"), nullptr, text, source.target, true, true,
                               false, QString(), nullptr, QString());
      break;
    }
    case ContestRulesSource::None:
      oMessages->vqHinweis(QStringLiteral("Contestregeln"), QStringLiteral("Contestregeln"),
                           QStringLiteral("Für diesen Contest liegen keine Regeln vor."), false);
      break;
  }
  return {};
}

}  // namespace qy
