#pragma once
// The contacts a running program has stored in its log file, read by the
// test beside it: the file is opened read-only, so the reads change
// nothing the program sees. The road waits on it until the program has
// done a step (a contact stored, corrected, deleted, imported) before it
// moves the program's clock on or judges what was stored.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qy::test::desktop {

class StoredLog {
 public:
  // The log named logName in the program's data folder.
  StoredLog(const QString& dataFolder, const QString& logName);

  // The calls of the log's contacts as stored, each with its date and time
  // ("DL1AA 01.01.2025 09:02"), in the order of their rows; nothing, with
  // error(), while the file or the log cannot be read.
  std::optional<QStringList> contacts();

  // A contact's row as the log file stores it: the exchanges sent and
  // received as one text each ("59 001/JO62QM"), the band as its code.
  struct Row {
    QString call, date, time, bandCode, mode, sent, received, locator;
  };
  // The log's contacts in the order of their rows; nothing, with error(),
  // while the file or the log cannot be read.
  std::optional<QList<Row>> rows();

  // Reads the log again and again until done holds for its calls (the
  // first word of each contact), for up to timeoutMs; false, with error()
  // naming what the log held last, when it does not come to that.
  bool waitUntil(const std::function<bool(const QStringList& calls)>& done, int timeoutMs);

  // Waits until the log holds exactly these calls, in any order.
  bool waitForCalls(QStringList calls, int timeoutMs);

  const QString& error() const { return error_; }

 private:
  // The columns of the log's rows, in the order of the rows.
  std::optional<QList<QStringList>> select(const QString& columns);

  QString dataFolder_;
  QString logName_;
  QString error_;
};

}  // namespace qy::test::desktop
