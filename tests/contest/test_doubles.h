#pragma once
// Stand-ins for the windows that the contest services talk to: the log
// window as the point function sees it, and progress windows that keep
// what they were shown.

#include <QList>
#include <memory>

#include "contest/points/point_window.h"
#include "foundation/progress_window.h"

namespace qy::test {

// The log window as the point function sees it.
class LogWindow : public PointWindow {
 public:
  QChar GetTyp() const override { return typ; }
  TdbContest* dbContestTempIntern() const override { return temp; }

  QChar typ;
  TdbContest* temp = nullptr;
};

// Keeps the setup of every progress window it makes, whether one was
// shown, and every position they were given.
class RecordingProgress : public ProgressWindows {
 public:
  struct Window : ProgressWindow {
    explicit Window(RecordingProgress& owner) : owner(owner) {}
    bool Execute() override {
      owner.shown = true;
      return true;
    }
    void UpdateAnzeige(const QString&, int Progresspos, bool&, int) override {
      owner.positions.append(Progresspos);
    }
    RecordingProgress& owner;
  };
  std::unique_ptr<ProgressWindow> Init(const ProgressSetup& s) const override {
    setups.append(s);
    return std::make_unique<Window>(const_cast<RecordingProgress&>(*this));
  }
  mutable QList<ProgressSetup> setups;
  bool shown = false;
  QList<int> positions;
};

}  // namespace qy::test
