#pragma once
// A download's or an import's progress on a window's own controls: a label
// takes the text ("<received> von <expected> Byte"), a progress bar the
// maximum and the position.

#include "mainwindow/web/progress_views.h"

class TLabel;
class TProgressBar;

namespace qy {

class LabelProgressText : public ProgressText {
 public:
  explicit LabelProgressText(TLabel* label) : label_(label) {}
  void setText(const QString& text) override;

 private:
  TLabel* label_;
};

// The bar counts in whole numbers; larger counts stop at the largest.
class ProgressBarControl : public ProgressBar {
 public:
  explicit ProgressBarControl(TProgressBar* bar) : bar_(bar) {}
  void setMax(qint64 max) override;
  qint64 max() const override;
  void setPosition(qint64 position) override;

 private:
  TProgressBar* bar_;
};

}  // namespace qy
