#include "platform/input/input_queue.h"

#include <utility>

namespace qy::input {

namespace {

// The form has not been read yet: the key came within the first half
// second after it painted (a time unknown counts as read).
bool unreadWhen(quint32 typed, quint32 painted) {
  return typed && painted && qint32(typed - painted) < qint32(InputQueue::readingMs);
}

// A key that edits the field it is typed into.
bool edits(KeyRole role) { return role == KeyRole::character || role == KeyRole::edit || role == KeyRole::caret; }

// Input that leaves the field it was typed in: the keys after it are for
// another field.
bool movesOn(const Event& e) {
  return e.isPress() && (!e.isKey() || e.role == KeyRole::enter || e.role == KeyRole::tab);
}

}  // namespace

RunId InputQueue::begin(RunSetup setup) {
  Run run;
  run.id = nextRun_++;
  run.setup = std::move(setup);
  runs_.append(std::move(run));
  return runs_.last().id;
}

void InputQueue::shows(RunId id, WindowRef window) {
  if (Run* run = find(id)) run->setup.window = window;
}

void InputQueue::takesInput(RunId id, quint32 time) {
  Run* run = find(id);
  if (!run || run->takesInput) return;
  run->takesInput = true;
  run->tookInputSerial = nextSerial_;
  run->tookInputAt = time;
}

void InputQueue::stays(RunId id) {
  for (Entry& e : entries_)
    if (e.state == State::held && e.heldFor == id && e.afterAnswer) {
      e.state = State::undecided;
      e.afterAnswer = false;
    }
  if (Run* run = find(id)) run->wasAnswered = false;
}

RunOutcome InputQueue::end(RunId id) {
  qsizetype at = 0;
  while (at < runs_.size() && runs_[at].id != id) ++at;
  if (at == runs_.size()) return {};
  const bool wasInnermost = at == runs_.size() - 1;
  const Run run = runs_.takeAt(at);
  // How a form ended; a wait or a window that blocks the others has no
  // answer.
  const bool form = run.setup.kind == RunKind::form;
  RunOutcome outcome;
  outcome.voided = run.voided;
  outcome.escaped = form && !run.voided && (run.wasAnswered ? run.escaped : run.answered() && run.lastPressEscape);
  // What the run held is decided anew: for the window beneath, or for
  // the run it shows over.
  for (Entry& e : entries_) {
    // Keys received while it was in front and not decided yet were typed
    // for it or, once it had its answer, for the window beneath it.
    if (e.state == State::undecided && wasInnermost && e.event.isKey() && !e.to) e.to = run.setup.beneath;
    if (e.state != State::held || e.heldFor != id) continue;
    if (form && e.event.kind == Kind::keyPress && e.event.role == KeyRole::enter && !e.copy && !e.afterAnswer)
      outcome.returnTypedOn = true;
    e.state = State::undecided;
    e.heldFor = 0;
    e.afterAnswer = false;
  }
  return outcome;
}

void InputQueue::pressed(RunId id, bool escape) {
  if (Run* run = find(id)) run->lastPressEscape = escape;
}

bool InputQueue::runs(RunId id) const { return find(id) != nullptr; }

bool InputQueue::modal() const {
  for (const Run& r : runs_)
    if (r.setup.kind != RunKind::waiting) return true;
  return false;
}

quint32 InputQueue::takeSerial() {
  if (!nextSerial_) ++nextSerial_;
  return nextSerial_++;
}

void InputQueue::arrive(Event e) {
  if (!e.serial) e.serial = takeSerial();
  qsizetype at = entries_.size();
  while (at > 0 && before(e.serial, entries_[at - 1].event.serial)) --at;
  entries_.insert(at, Entry{.event = e});
}

bool InputQueue::waitsForTheOperator() const {
  for (const Entry& e : entries_) {
    if (e.state != State::held) return false;
    const Run* r = find(e.heldFor);
    if (!r || r->setup.kind == RunKind::waiting || r->voided || (r->setup.kind == RunKind::form && r->answered()))
      return false;
  }
  return true;
}

bool InputQueue::has(quint32 serial) const {
  for (const Entry& e : entries_)
    if (e.event.serial == serial) return true;
  return false;
}

std::optional<Step> InputQueue::next() {
  // The step just delivered may have answered a form.
  for (Run& r : runs_)
    if (!r.wasAnswered && r.answered()) {
      r.wasAnswered = true;
      r.escaped = r.lastPressEscape;
    }
  for (qsizetype i = 0; i < entries_.size();) {
    if (entries_[i].state == State::undecided) {
      decide(i);
      if (pendingVoid_) {
        Step void_;
        void_.kind = Step::Kind::endUnanswered;
        void_.run = std::exchange(pendingVoid_, 0);
        return void_;
      }
    }
    Entry& e = entries_[i];
    if (e.state == State::dropped) {
      entries_.removeAt(i);
      continue;
    }
    if (e.state == State::held) {
      ++i;
      continue;
    }
    const Entry due = entries_.takeAt(i);
    if (due.event.isPress() && !due.copy) pressGone(due, false);
    Step deliver;
    deliver.event = due.event;
    deliver.to = due.to;
    return deliver;
  }
  return std::nullopt;
}

InputQueue::Run* InputQueue::find(RunId id) {
  for (Run& r : runs_)
    if (r.id == id) return &r;
  return nullptr;
}

const InputQueue::Run* InputQueue::find(RunId id) const {
  for (const Run& r : runs_)
    if (r.id == id) return &r;
  return nullptr;
}

void InputQueue::decide(qsizetype at) {
  Entry& e = entries_[at];
  const Event ev = e.event;
  if (ev.followsPress()) {
    decideRelease(at);
    return;
  }
  Run* r = innermost();
  if (!r) {
    give(e, e.to ? e.to : ev.window, 0);
    return;
  }
  const bool onItsWindow = !ev.isKey() && (ev.window == r->setup.window || ev.popup);
  switch (r->setup.kind) {
    case RunKind::waiting: hold(e, *r, false); return;
    case RunKind::blocking:
      if (ev.isKey() ? ev.role == KeyRole::escape : onItsWindow)
        give(e, r->setup.window, r->id);
      else if (ev.isKey())
        hold(e, *r, false);
      else
        drop(e);  // a window it blocks takes no click
      return;
    case RunKind::form: break;
  }
  if (r->voided || r->answered()) {
    e.afterAnswer = true;
    hold(e, *r, false);
    return;
  }
  const bool beside = !ev.isKey() && r->setup.usableBeside && ev.window == r->setup.usableBeside;
  if (!r->takesInput || before(ev.serial, r->tookInputSerial)) {
    if (onItsWindow && ev.isPress()) {
      // Clicked into before it painted, or before the window system told
      // so: the operator sees it, and the input from this click on is its
      // own.
      r->takesInput = true;
      r->tookInputSerial = ev.serial;
      r->tookInputAt = ev.time;
      give(e, ev.window, r->id);
    } else if (beside || (onItsWindow && r->takesInput)) {
      give(e, ev.window, r->id);
    } else {
      hold(e, *r, true);
    }
    return;
  }
  if (!ev.isKey()) {
    if (onItsWindow || beside)
      give(e, ev.window, r->id);
    else
      drop(e);  // beside a form that shows, as the toolkit drops it
    return;
  }
  const bool notice = !r->takesText();
  // A notice raised on its own over the field the operator types in (one
  // void on edits) takes no key that edits that field, however long it
  // has shown: he edits on, not reading it. Over a notice he asked for,
  // the characters are the field's (the notice takes none), and so are the
  // other keys that edit for as long as he cannot have read it.
  const bool ownNotice = r->setup.voidWhenEdited;
  const bool unread = ownNotice || unreadWhen(ev.time, r->tookInputAt);
  // Over a notice Space presses its button; typed on after keys the notice
  // holds, before the operator can have read it, it is a word's end in the
  // field he was in.
  const bool wordSpace = ev.role == KeyRole::space && unread && r->lastKeyHeld;
  if (notice && ((unread && edits(ev.role)) || ev.role == KeyRole::character || wordSpace)) {
    hold(e, *r, unread);
    return;
  }
  if (notice && ev.kind == Kind::keyPress && ev.role == KeyRole::enter && !e.copy && holdsKeys(*r)) {
    // Typed on over the notice: it answers the notice, and goes on behind
    // the keys typed before it.
    Entry copy = e;
    copy.copy = true;
    copy.state = State::held;
    copy.heldFor = r->id;
    copy.to = r->setup.beneath;
    give(entries_[at], r->setup.window, r->id);
    entries_.insert(at + 1, copy);
    return;
  }
  give(e, r->setup.window, r->id);
}

void InputQueue::decideRelease(qsizetype at) {
  Entry& e = entries_[at];
  const PressFate* f = fateOf(e.event);
  // Its press still waits: it waits behind it, for the same window.
  for (qsizetype i = at - 1; i >= 0; --i) {
    const Entry& press = entries_[i];
    if (!press.event.isPress() || press.copy || pairKey(press.event) != pairKey(e.event)) continue;
    if (f && before(press.event.serial, f->serial)) break;
    e.state = State::held;
    e.heldFor = press.heldFor;
    e.to = press.to;
    e.afterAnswer = press.afterAnswer;
    return;
  }
  Run* r = innermost();
  if (!f) {
    // Its press came before the queue knew of it.
    if (r)
      hold(e, *r, false);
    else
      give(e, e.to ? e.to : e.event.window, 0);
    return;
  }
  const PressFate fate = *f;
  const bool gone = fate.dropped || (fate.run && !runs(fate.run));
  const bool closing = r && r->setup.kind == RunKind::form && (r->voided || r->answered());
  // The run that took the press is the one in front, or the window that
  // blocks the others left usable beside it.
  const Run* took = find(fate.run);
  const bool usable =
      took && r && (took == r || (r->setup.usableBeside && took->setup.window == r->setup.usableBeside));
  if (!gone && r && (!usable || closing)) {
    // Gone on to a window beneath a run that began since, or to a form
    // that has its answer: it waits behind what waits there.
    hold(e, *r, false);
    e.afterAnswer = closing;
    e.to = fate.to;
    return;
  }
  if (gone)
    e.state = State::dropped;  // nobody's: the press was dropped, or its form has gone
  else
    give(e, fate.to, fate.run);
}

const InputQueue::PressFate* InputQueue::fateOf(const Event& e) const {
  const auto fates = presses_.constFind(pairKey(e));
  if (fates == presses_.cend()) return nullptr;
  for (qsizetype i = fates->size() - 1; i >= 0; --i)
    if (before((*fates)[i].serial, e.serial)) return &(*fates)[i];
  return nullptr;
}

void InputQueue::pressGone(const Entry& e, bool dropped) {
  QList<PressFate>& fates = presses_[pairKey(e.event)];
  qsizetype at = fates.size();
  while (at > 0 && before(e.event.serial, fates[at - 1].serial)) --at;
  fates.insert(at, PressFate{.serial = e.event.serial, .dropped = dropped, .run = dropped ? 0 : e.heldFor, .to = e.to});
  // Its release may be decided late, behind input held for a run, and
  // a key held down repeats its press without one: the last presses of
  // each key or button are kept, the oldest go.
  constexpr qsizetype kept = 64;
  if (fates.size() > kept) fates.remove(0, fates.size() - kept);
}

void InputQueue::hold(Entry& e, Run& run, bool unread) {
  if (e.event.kind == Kind::keyPress) run.lastKeyHeld = true;
  e.state = State::held;
  e.heldFor = run.id;
  e.to = e.event.isKey() ? run.setup.beneath : e.event.window;
  if (unread && run.setup.voidWhenEdited && !run.voided && e.event.kind == Kind::keyPress && edits(e.event.role) &&
      !movedOnBefore(run, e)) {
    run.voided = true;
    pendingVoid_ = run.id;
  }
}

void InputQueue::drop(Entry& e) {
  e.state = State::dropped;
  if (e.event.isPress()) pressGone(e, true);
}

void InputQueue::give(Entry& e, WindowRef to, RunId run) {
  if (e.event.kind == Kind::keyPress)
    if (Run* r = find(run)) r->lastKeyHeld = false;
  e.state = State::due;
  e.to = to;
  e.heldFor = run;
}

bool InputQueue::movedOnBefore(const Run& run, const Entry& e) const {
  for (const Entry& o : entries_) {
    if (&o == &e) break;
    if (o.state == State::held && o.heldFor == run.id && movesOn(o.event)) return true;
  }
  return false;
}

bool InputQueue::holdsKeys(const Run& run) const {
  for (const Entry& o : entries_)
    if (o.state == State::held && o.heldFor == run.id && o.event.kind == Kind::keyPress && !o.copy) return true;
  return false;
}

}  // namespace qy::input
