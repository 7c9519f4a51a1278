/*
 * Reports database problems through oMessages, or as a logged warning when that is null. While a
 * HeldDatabaseErrors object lives, error texts are collected instead, each different text once,
 * and shown in order when it ends; read-only notices are not held back.
 */
#include "storage/database/error_report.h"

#include <QtDebug>

#include "foundation/messages/vqmessage.h"
#include "foundation/trace/language.h"

namespace qy {

namespace {
HeldDatabaseErrors* holding = nullptr;
}  // namespace

// Holders may nest: an inner one finds holding set and stays passive, so its errors wait for the
// outermost.
HeldDatabaseErrors::HeldDatabaseErrors() : outermost_(holding == nullptr) {
  if (outermost_) holding = this;
}

HeldDatabaseErrors::~HeldDatabaseErrors() {
  if (!outermost_) return;
  // Has to come before the loop: with holding still set, reportDatabaseError would find each text
  // already in held_ and show none.
  holding = nullptr;
  for (const QString& text : held_) reportDatabaseError(text);
}

void reportDatabaseError(const QString& text) {
  if (holding) {
    if (!holding->held_.contains(text)) holding->held_ << text;
    return;
  }
  if (oMessages)
    oMessages->vqFehler(text);
  else
    qWarning().noquote() << text;
}

void reportReadOnlyDatabase(const QString& text) {
  if (oMessages)
    oMessages->vqAchtung(TextDeutschEnglisch(QStringLiteral("Nur lesen"), QStringLiteral("Read only")), text);
  else
    qWarning().noquote() << text;
}

}  // namespace qy
