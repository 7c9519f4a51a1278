/*
 * Turns each kind of message into a MessageRequest and reduces the answer to what the caller
 * needs. Most methods go through run(), which fills the common fields; those needing a position or
 * a second button build the request themselves. Both ways end in present(), which picks the
 * presenter and marks the wait.
 */
#include "foundation/messages/vqmessage.h"

#include "foundation/messages/message_presenter.h"
#include "platform/operator_wait.h"

ToMessages* oMessages = nullptr;

namespace {
using Kind = qy::MessageRequest::Kind;

// A message shown waits for the operator: no write transaction stays open
// while it shows. Without a presenter installed (a tool), or with one that
// answers at once, nobody waits.
qy::MessageAnswer present(const qy::MessageRequest& request) {
  qy::MessagePresenter* shown = qy::Hook<qy::MessagePresenter>::installed();
  // With no presenter installed, get() supplies the default one, which prints the message and
  // answers the default button.
  if (!shown || !shown->waitsForOperator()) return qy::Hook<qy::MessagePresenter>::get().present(request);
  // The named object lives until present() has its answer; an unnamed temporary would end before
  // the dialog opens.
  const qy::OperatorWait wait;
  return shown->present(request);
}

qy::MessageAnswer run(Kind kind, const QString& caption, const QString& ueberschrift,
                      const QString& text, bool vorgabe = false, bool check = false) {
  qy::MessageRequest r;
  r.kind = kind;
  r.caption = caption;
  r.ueberschrift = ueberschrift;
  r.text = text;
  r.vorgabe = vorgabe;
  r.check = check;
  return present(r);
}
}  // namespace

ToMessages::ToMessages()
    : caEingabe(QStringLiteral("Eingabedaten unvollständig!")),
      caUngueltig(QStringLiteral("Ungültige Daten!")) {}

bool ToMessages::vqJaNeinFrage(const QString& caption, const QString& ueberschrift,
                               const QString& frage, bool vorgabe) {
  // Anything but 6 counts as No, including the 0 of an answer that was not filled in.
  return run(Kind::Question, caption, ueberschrift, frage, vorgabe).modalResult == 6;
}

int ToMessages::vqJaNeinAbbruchFrage(const QString& caption, const QString& ueberschrift,
                                     const QString& frage, bool vorgabe) {
  const int result = run(Kind::QuestionCancel, caption, ueberschrift, frage, vorgabe).modalResult;
  // Folds every other result, such as 0, into 2, so callers need to handle just three values.
  return result == 6 || result == 7 ? result : 2;
}

bool ToMessages::vqJaNeinFragePos(const QString& S, int x, int y) {
  qy::MessageRequest r;
  r.kind = Kind::PlainQuestion;
  r.text = S;
  // With the default presenter this makes the answer 6, so the method returns true without a
  // display.
  r.vorgabe = true;
  r.x = x;
  r.y = y;
  return present(r).modalResult == 6;
}

bool ToMessages::vqHinweis(const QString& caption, const QString& ueberschrift,
                           const QString& hinweis, bool check) {
  // The false fills vorgabe, which matters only for questions; check must stay the last argument.
  return run(Kind::Hint, caption, ueberschrift, hinweis, false, check).checked;
}

bool ToMessages::vqWeiter(const QString& caption, const QString& ueberschrift,
                          const QString& hinweis, bool check) {
  return run(Kind::Continue, caption, ueberschrift, hinweis, false, check).checked;
}

void ToMessages::vqFertig(const QString& ueberschrift, const QString& hinweis) {
  run(Kind::Hint, QString(), ueberschrift, hinweis);
}

void ToMessages::vqAchtung(const QString& ueberschrift, const QString& hinweis) {
  run(Kind::Attention, QString(), ueberschrift, hinweis);
}

void ToMessages::vqFehler(const QString& fehler) { run(Kind::Error, QString(), QString(), fehler); }

void ToMessages::vqFehlerInfo(const QString& fehler, const QString& titelinfo,
                              const QString& infoort) {
  qy::MessageRequest r;
  r.kind = Kind::ErrorInfo;
  r.text = fehler;
  r.titelinfo = titelinfo;
  r.infoort = infoort;
  present(r);
}
