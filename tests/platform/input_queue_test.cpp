// The one queue of input and its rule, apart from the window system: keys
// and clicks given in an order while forms begin, paint, are answered and
// end; what reaches which window, in which order.

#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/input/input_queue.h"

namespace {

using namespace Qt::StringLiterals;
using namespace qy::input;

// Runs a script on a queue and tells what reached which window, in order.
//
// Windows are capital letters; M is the main window, the one beneath the
// first run. Each step takes 10 ms; "+600" lets 600 ms pass.
// - "a", "5": a character typed (pressed and released); "<ret>", "<esc>",
//   "<tab>", "<bs>", "<left>", "<ctrl-a>", "<sp>": a key; a suffix "_" presses
//   it only, "'" releases it only.
// - "click:M", "press:M", "release:M", "wheel:M": the mouse on window M;
//   "click:m" on a popup of the window in front.
// - "[N" a notice N begins (a form with nothing to type into), "[F*" a
//   form with a field, "[Nv" a notice void on edits, "[N/P" a notice left
//   usable beside window P, "[P!" a window P that blocks the others while
//   the program works on, "[~" a wait; each over the window in front.
// - "paint": the form in front shows painted; "stays": it stays after its
//   answer; "]": it ends, told as "]" with "v" void, "e" Escape, "r" a
//   Return typed on.
// - "|" stops the deliveries, "." lets them go on.
// A form has its answer once Return or Escape reaches it, a notice also
// once a click does.
// The answer lists each press delivered as "<window>:<key>", a click as
// "<window>:click" and its release as "<window>:up"; key releases only
// with "releases" at the start.
class Script {
 public:
  QString run(const QString& text) {
    QStringList steps = text.split(u' ', Qt::SkipEmptyParts);
    if (!steps.isEmpty() && steps.first() == u"releases") {
      keyReleases_ = true;
      steps.removeFirst();
    }
    for (const QString& step : steps) {
      clock_ += 10;
      if (!act(step)) return u"bad step "_s + step;
      if (going_) deliver();
    }
    deliver();
    return out_.join(u' ');
  }

 private:
  struct Form {
    RunId id = 0;
    QChar window;
    bool takesText = false;
    bool answered = false;
  };

  bool act(const QString& step) {
    if (step == u"|") {
      going_ = false;
    } else if (step == u".") {
      going_ = true;
    } else if (step.startsWith(u'+')) {
      clock_ += step.mid(1).toUInt();
    } else if (forms_.isEmpty() && (step == u"paint" || step == u"stays" || step == u"]")) {
      return false;
    } else if (step == u"paint") {
      queue_.takesInput(forms_.last().id, clock_);
    } else if (step == u"stays") {
      forms_.last().answered = false;
      queue_.stays(forms_.last().id);
    } else if (step == u"]") {
      endFront(false);
    } else if (step.startsWith(u'[')) {
      begin(step.mid(1));
    } else if (step.contains(u':')) {
      mouse(step.section(u':', 0, 0), step.section(u':', 1).at(0));
    } else {
      return keys(step);
    }
    return true;
  }

  QChar front() const { return forms_.isEmpty() ? u'M' : forms_.last().window; }

  void begin(const QString& what) {
    const QChar window = what.at(0);
    RunSetup setup;
    setup.kind = what == u"~" ? RunKind::waiting : what.endsWith(u'!') ? RunKind::blocking : RunKind::form;
    setup.window = window.unicode();
    setup.beneath = front().unicode();
    const bool text = what.endsWith(u'*');
    setup.takesText = [text] { return text; };
    setup.voidWhenEdited = what.endsWith(u'v');
    if (what.contains(u'/')) setup.usableBeside = what.section(u'/', 1).at(0).unicode();
    const qsizetype at = forms_.size();
    setup.answered = [this, at] { return at < forms_.size() && forms_[at].answered; };
    forms_.append({queue_.begin(setup), window, text});
  }

  void endFront(bool voided) {
    const RunOutcome how = queue_.end(forms_.takeLast().id);
    out_ << u"]"_s + (voided || how.voided ? u"v"_s : u""_s) + (how.escaped ? u"e"_s : u""_s) +
                (how.returnTypedOn ? u"r"_s : u""_s);
  }

  void mouse(const QString& what, QChar window) {
    Event e;
    e.code = 1;
    e.window = window.toUpper().unicode();
    e.popup = window.isLower();
    if (window.isLower()) e.window = front().unicode() + 1000;
    const auto add = [&](Kind kind) {
      e.kind = kind;
      e.time = clock_;
      queue_.arrive(e);
    };
    if (what == u"click" || what == u"press") add(Kind::buttonPress);
    if (what == u"click" || what == u"release") add(Kind::buttonRelease);
    if (what == u"wheel") add(Kind::wheel);
  }

  bool keys(QString step) {
    const bool pressOnly = step.endsWith(u'_'), releaseOnly = step.endsWith(u'\'');
    if (pressOnly || releaseOnly) step.chop(1);
    static const QHash<QString, std::pair<int, KeyRole>> specials{
        {u"<ret>"_s, {0x01000004, KeyRole::enter}}, {u"<esc>"_s, {0x01000000, KeyRole::escape}},
        {u"<tab>"_s, {0x01000001, KeyRole::tab}},   {u"<bs>"_s, {0x01000003, KeyRole::edit}},
        {u"<left>"_s, {0x01000012, KeyRole::caret}}, {u"<ctrl-a>"_s, {'A', KeyRole::other}},
        {u"<sp>"_s, {0x20, KeyRole::space}}};
    Event e;
    e.window = front().unicode();
    if (const auto special = specials.constFind(step); special != specials.cend()) {
      e.code = special->first;
      e.role = special->second;
    } else if (step.size() == 1) {
      e.code = step.at(0).toUpper().unicode();
      e.role = KeyRole::character;
    } else {
      return false;
    }
    names_[e.code] = step;
    for (const Kind kind : {Kind::keyPress, Kind::keyRelease}) {
      if ((kind == Kind::keyPress && releaseOnly) || (kind == Kind::keyRelease && pressOnly)) continue;
      e.kind = kind;
      e.time = clock_;
      queue_.arrive(e);
    }
    return true;
  }

  void deliver() {
    while (const std::optional<Step> step = queue_.next()) {
      if (step->kind == Step::Kind::endUnanswered) {
        out_ << u"void"_s;
        endFront(true);
        continue;
      }
      const Event& e = step->event;
      const QString to = step->to ? QString(QChar(char16_t(step->to > 1000 ? step->to - 1000 : step->to))) : u"?"_s;
      if (e.kind == Kind::keyPress) out_ << to + u':' + names_.value(e.code);
      if (e.kind == Kind::keyRelease && keyReleases_) out_ << to + u':' + names_.value(e.code) + u'\'';
      if (e.kind == Kind::buttonPress) out_ << to + u":click"_s;
      if (e.kind == Kind::buttonRelease) out_ << to + u":up"_s;
      if (e.kind == Kind::wheel) out_ << to + u":wheel"_s;
      // A form has its answer from Return or Escape, a notice also from a
      // click.
      for (Form& f : forms_) {
        if (f.window.unicode() != step->to || !e.isPress()) continue;
        queue_.pressed(f.id, e.isKey() && e.role == KeyRole::escape);
        if (e.isKey() ? e.role == KeyRole::enter || e.role == KeyRole::escape : !f.takesText) f.answered = true;
      }
    }
  }

  InputQueue queue_;
  QList<Form> forms_;
  QHash<int, QString> names_;
  quint32 clock_ = 1000;
  bool going_ = true;
  bool keyReleases_ = false;
  QStringList out_;
};

struct Case {
  const char* name;
  QString script;
  QString delivered;
};

void runCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Script().run(c.script), c.delivered) << c.script.toStdString();
  }
}

TEST(InputQueue, InputGoesWhereAndWhenItWasGiven) {
  runCases({
      {"nothing runs: everything goes at once, in order", u"a click:M b wheel:M"_s,
       u"M:a M:click M:up M:b M:wheel"_s},
      {"keys before the form painted are the window beneath's, after it", u"a [F* b paint c <ret> ] d"_s,
       u"M:a F:c F:<ret> ] M:b M:d"_s},
      {"a click between two held keys keeps its place", u"[N a click:M b paint +600 <ret> ]"_s,
       u"N:<ret> ] M:a M:click M:up M:b M:<ret>"_s},
      {"a key between a held click and its release keeps its place",
       u"[N press:M a release:M paint +600 <ret> ]"_s, u"N:<ret> ] M:click M:a M:up M:<ret>"_s},
      {"a click beside a form that shows is dropped", u"[N paint click:M <esc> ]"_s, u"N:<esc> ]e"_s},
      {"a click into a form before it painted makes the input after it the form's",
       u"[F* a click:F b ]"_s, u"F:click F:up F:b ] M:a"_s},
      {"so does a click into it decided after its paint was told", u"[F* | a click:F b paint . ]"_s,
       u"F:click F:up F:b ] M:a"_s},
      {"a click on a popup of the form is the form's", u"[F* paint click:m ]"_s, u"F:click F:up ]"_s},
      {"input after the answer is the window beneath's", u"[F* paint x <ret> y click:M ]"_s,
       u"F:x F:<ret> ] M:y M:click M:up"_s},
      {"a form that stays after its answer takes what came since", u"[F* paint <ret> y stays <ret> ]"_s,
       u"F:<ret> F:y F:<ret> ]"_s},
      {"a run of forms: what a form held goes to the one beneath it", u"[F* paint [N a paint +600 <esc> ] b ]"_s,
       u"N:<esc> ]e F:a F:b ]"_s},
      {"a form closed while input is on its way: it waits for the next one",
       u"[F* paint | a b ] [N . paint +600 <ret> ]"_s, u"] N:<ret> ] M:a M:b M:<ret>"_s},
      {"a form of nothing shown beside: everything waits", u"[~ a click:M ]"_s, u"] M:a M:click M:up"_s},
  });
}

TEST(InputQueue, ANoticeTakesOnlyWhatTheOperatorTypedForIt) {
  runCases({
      {"characters are the window beneath's; Return answers and goes on behind them",
       u"[N paint +600 x y <ret> ]"_s, u"N:<ret> ] M:x M:y M:<ret>"_s},
      {"Return alone only answers", u"[N paint +600 <ret> ]"_s, u"N:<ret> ]"_s},
      {"a Return typed before it painted goes on and moves on by itself", u"[N <ret> 5 paint +600 <ret> ]"_s,
       u"N:<ret> ]r M:<ret> M:5 M:<ret>"_s},
      {"the Return after the answer is no Return typed on", u"[N paint +600 <ret> <ret> ]"_s,
       u"N:<ret> ] M:<ret>"_s},
      {"keys that edit are the field's in the first half second", u"[N paint <bs> <left> +600 <left> <esc> ]"_s,
       u"N:<left> N:<esc> ]e M:<bs> M:<left>"_s},
      {"Space typed on with the words before the notice is the field's",
       u"[N <ret> click:M <ctrl-a> x paint <sp> y +600 <sp> ]"_s,
       u"N:<sp> ]r M:<ret> M:click M:up M:<ctrl-a> M:x M:<sp> M:y"_s},
      {"a command key is the notice's at once", u"[N paint <ctrl-a> <ret> ]"_s, u"N:<ctrl-a> N:<ret> ]"_s},
      {"Escape answers it", u"[N paint +600 <esc> ]"_s, u"N:<esc> ]e"_s},
      {"a form with a field takes the characters", u"[F* paint x <ret> ]"_s, u"F:x F:<ret> ]"_s},
  });
}

// A notice raised on its own over the field the operator types in (void
// on edits) takes no key that edits that field, however long it has shown.
TEST(InputQueue, EditsOfTheFieldBeneathANoticeRaisedOnItsOwnMakeItVoid) {
  runCases({
      {"BackSpace as it paints", u"[Nv paint <bs> z <ret>"_s, u"void ]v M:<bs> M:z M:<ret>"_s},
      {"a character before it painted", u"[Nv z"_s, u"void ]v M:z"_s},
      {"a character seconds after it painted", u"[Nv paint +3000 z <ret>"_s, u"void ]v M:z M:<ret>"_s},
      {"BackSpace and a letter 0.7 s after", u"[Nv paint +700 <bs> q <ret> 4"_s, u"void ]v M:<bs> M:q M:<ret> M:4"_s},
      {"an arrow 1.5 s after", u"[Nv paint +1500 <left> <ret>"_s, u"void ]v M:<left> M:<ret>"_s},
      {"Return answers it", u"[Nv paint +700 <ret> ]"_s, u"N:<ret> ]"_s},
      {"Escape answers it", u"[Nv paint +700 <esc> ]"_s, u"N:<esc> ]e"_s},
      {"Space with no edit before it answers it", u"[Nv paint +700 <sp> ]"_s, u"N:<sp> ]"_s},
      {"a click answers it", u"[Nv paint +700 click:N ]"_s, u"N:click ]"_s},
      {"Tab and a command key are its own", u"[Nv paint +700 <tab> <ctrl-a> <ret> ]"_s,
       u"N:<tab> N:<ctrl-a> N:<ret> ]"_s},
      {"the Return before them left the field: not void", u"[Nv <ret> paint x +600 <ret> ]"_s,
       u"N:<ret> ]r M:<ret> M:x M:<ret>"_s},
      {"a notice that does not ask stays", u"[N paint <bs> +600 <esc> ]"_s, u"N:<esc> ]e M:<bs>"_s},
      {"nor one asked for once read", u"[N paint +600 <bs> <esc> ]"_s, u"N:<bs> N:<esc> ]e"_s},
  });
}

TEST(InputQueue, AWindowThatBlocksTheOthersTakesEscapeAndItsClicks) {
  runCases({
      {"Escape and clicks on it are its own, other keys wait", u"[P! a <ret> <esc> click:M click:P b ]"_s,
       u"P:<esc> P:click P:up ] M:a M:<ret> M:b"_s},
      {"a notice over it leaves it usable beside", u"[P! [N/P paint click:P click:M +600 <ret> ] ]"_s,
       u"P:click P:up N:<ret> ] ]"_s},
  });
}

TEST(InputQueue, AReleaseGoesWhereItsPressWent) {
  runCases({
      {"released after the form closed, a key pressed into it is nobody's",
       u"releases [N paint +600 <ret>_ ] <ret>'"_s, u"N:<ret> ]"_s},
      {"released once the form has its answer: the form that stays takes it",
       u"releases [F* paint <ret>_ <ret>' stays <ret> ]"_s, u"F:<ret> F:<ret>' F:<ret> ]"_s},
      {"a key held goes on with its release", u"releases [N a_ paint a' +600 <ret> ]"_s,
       u"N:<ret> ] M:a M:a' M:<ret>"_s},
      {"pressed before the form, released while it shows: for the window beneath",
       u"releases a_ [N a' paint +600 <ret> ]"_s, u"M:a N:<ret> ] M:a'"_s},
      {"a release held for a run that has ended goes where its own press went, not another's",
       u"press:M [N release:M press:Z paint +600 <ret> ] release:Z"_s, u"M:click N:<ret> ] M:up Z:click Z:up"_s},
      {"pressed into a form, released over a notice on it: after the notice",
       u"[F* paint press:F [N release:F paint +600 <ret> ] ]"_s, u"F:click N:<ret> ] F:up ]"_s},
  });
}

// An event whose place was fixed before it reached the queue (the window
// system gave it earlier) goes in that place, also where the serials wrap.
TEST(InputQueue, AnEventTakesItsPlaceByItsSerial) {
  InputQueue queue;
  RunSetup wait;
  wait.kind = RunKind::waiting;
  wait.beneath = 1;
  const RunId run = queue.begin(wait);
  for (const quint32 serial : {0xFFFFFFFFu, 2u, 0xFFFFFFFEu, 1u}) {
    Event e;
    e.serial = serial;
    e.code = int(serial & 0xFF);
    e.window = 1;
    queue.arrive(e);
  }
  EXPECT_FALSE(queue.next());
  queue.end(run);
  QList<int> order;
  while (const std::optional<Step> step = queue.next()) order << step->event.code;
  EXPECT_EQ(order, (QList<int>{0xFE, 0xFF, 1, 2}));
  EXPECT_TRUE(queue.isEmpty());
}

}  // namespace
