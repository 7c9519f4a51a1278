#pragma once
// Shared pieces of the ISAM shell tests: a small record with three keys, a
// running file manager in a data folder of its own, drivers that are
// released at the end of each test, and the shell's answers as values.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/foundation_layer.h"
#include "foundation/services/service_layers.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"
#include "tests/fixtures/recording_presenter.h"
#include "tests/fixtures/test_support.h"

namespace qy::test::shell {

#pragma pack(push, 1)
// Key 1: name (unique), key 2: other (unique), key 3: the number as its
// 5-character key (unique); link points to another table's number.
struct ShellRec {
  std::int32_t head;
  char name[10];
  char other[10];
  std::int32_t number;
  std::int32_t link;
  std::int32_t link2;
};
#pragma pack(pop)
static_assert(sizeof(ShellRec) == 36);

QString shellKey(const void* record, int keyNr);

// A record for the work buffer.
ShellRec shellRec(const char* name, const char* other = "", std::int32_t number = 0,
                  std::int32_t link = 0);

struct DriverRelease {
  void operator()(IFDriver* d) const;
};
using DriverPtr = std::unique_ptr<IFDriver, DriverRelease>;

// Every question the drivers ask, and the answers given (no when the
// script is empty).
struct Questions {
  static bool ask(const QString& DrName, IFDUserMsgType Msg);
  static inline QStringList asked;
  static inline std::vector<bool> answers;
};

// The pauses between retries, noted instead of slept.
class NotedPauses : public qy::isam::RetryPause {
 public:
  void pause(int milliseconds) override { waits.push_back(milliseconds); }
  std::vector<int> waits;
};

// The EDBError a call raises; fails the test when it raises none.
template <class Call>
EDBError raised(Call call) {
  try {
    call();
  } catch (const EDBError& e) {
    return e;
  }
  ADD_FAILURE() << "no EDBError";
  return EDBError(0, QString(), QString());
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  // Starts the file manager (net mode, handle budget).
  void start(std::uint8_t netMode = 0, std::uint16_t budget = 32);
  // A driver of a table in the test's folder; the file is created on the
  // first call. Retries 0 unless given.
  DriverPtr driver(const QString& name, bool net = false, const QString& file = QString(),
                   std::uint16_t keys = 3);
  // Adds a record through d; the error class.
  static std::int32_t add(IFDriver& d, const ShellRec& r);
  static ShellRec& work(IFDriver& d) { return *static_cast<ShellRec*>(d.WorkBuffer); }
  // The names of the records in key order 1.
  static QStringList names(IFDriver& d, std::uint16_t keyNr = 1);
  // The error numbers on the stack.
  static std::vector<std::int32_t> errors();

  TempDataFolder folder;
  services::ServicesScope services{&foundationLayer};
  RecordingPresenter presenter;
  NotedPauses pauses;
  Hook<qy::isam::RetryPause>::Scope noSleeping{&pauses};
};

}  // namespace qy::test::shell
