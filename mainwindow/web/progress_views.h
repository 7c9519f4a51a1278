#pragma once
// What a download or an import shows while it runs: a line of text (a
// label) and a progress bar. Callers that show nothing pass nullptr; the
// windows adapt their own controls.

#include <QString>

namespace qy {

class ProgressText {
 public:
  virtual ~ProgressText() = default;
  virtual void setText(const QString& text) = 0;
};

class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void setMax(qint64 max) = 0;
  virtual qint64 max() const = 0;
  virtual void setPosition(qint64 position) = 0;
};

}  // namespace qy
