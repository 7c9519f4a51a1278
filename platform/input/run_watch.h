#pragma once
// How the modal runs that begin while a step of the program runs have
// ended: the step that may show a notice watches them and decides from
// the answer what to do next. Every watch alive sees the runs that end
// meanwhile, and a run is void on edits when any of them asks.
//
//   const input::RunWatch notices(input::RunWatch::voidWhenEdited);
//   check();                                  // may show a notice
//   if (auto how = notices.last(); how && !how->voided) ...

#include <optional>

namespace qy::input {

// How a modal run ended, apart from its form's result.
struct RunOutcome {
  // Ended unanswered: keys typed into the field the operator was in,
  // before he could have read it, made it void; they go to that field.
  bool voided = false;
  // Answered by Escape.
  bool escaped = false;
  // A Return typed for the window beneath before the answer goes on there
  // behind the keys typed before it, and moves on by itself.
  bool returnTypedOn = false;
};

class RunWatch {
 public:
  enum Ask { plain, voidWhenEdited };
  explicit RunWatch(Ask ask = plain);
  ~RunWatch();
  RunWatch(const RunWatch&) = delete;
  RunWatch& operator=(const RunWatch&) = delete;

  // How the last run that ended while it lives ended.
  const std::optional<RunOutcome>& last() const { return last_; }

  // For the modal run: whether a watch alive asks runs to be void on
  // edits, and the end of a run.
  static bool asksVoidWhenEdited();
  static void ended(const RunOutcome& outcome);

 private:
  Ask ask_;
  std::optional<RunOutcome> last_;
};

}  // namespace qy::input
