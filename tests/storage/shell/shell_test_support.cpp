/*
 * Builds records and keys for the shell tests and runs a file manager around each of them. A test
 * calls start() first and then driver(), which opens or creates a table and sends the driver's
 * questions to Questions::ask. Questions and answers are static and are cleared before each test.
 * Drivers have to be released before the fixture ends, since its destructor reports any still
 * registered and then shuts the manager down.
 */
#include "tests/storage/shell/shell_test_support.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "foundation/strings/vqstrings.h"

namespace qy::test::shell {

QString shellKey(const void* record, int keyNr) {
  const auto* r = static_cast<const ShellRec*>(record);
  switch (keyNr) {
    case 1:
      // strnlen stops at the field's end, since a name of 10 characters has no end mark.
      return QString::fromLatin1(r->name, qsizetype(strnlen(r->name, sizeof r->name)));
    case 2:
      return QString::fromLatin1(r->other, qsizetype(strnlen(r->other, sizeof r->other)));
    default:
      return oStrings->LongToKey(r->number);
  }
}

ShellRec shellRec(const char* name, const char* other, std::int32_t number, std::int32_t link) {
  // Zeroed first, so that short texts are padded and the fields without a parameter stay 0.
  ShellRec r{};
  // The text fields have no end mark when full.
  std::memcpy(r.name, name, std::min(std::strlen(name), sizeof r.name));
  std::memcpy(r.other, other, std::min(std::strlen(other), sizeof r.other));
  r.number = number;
  r.link = link;
  return r;
}

void DriverRelease::operator()(IFDriver* d) const {
  // This runs inside a unique_ptr destructor, where an escaping exception would end the program.
  try {
    if (IFDIsValid(d)) d->Destroy();
  } catch (const EDBError&) {
  }
  delete d;
}

bool Questions::ask(const QString& DrName, IFDUserMsgType Msg) {
  asked.append(DrName + u' ' + QString::number(int(Msg)));
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

ShellTest::ShellTest() {
  Questions::asked.clear();
  Questions::answers.clear();
  IFDForceExit = false;
}

ShellTest::~ShellTest() {
  for (IFDriverPtr d : IFDRegisteredDrivers())
    ADD_FAILURE() << "left registered: " << qPrintable(d->DriverName);
  if (IFDFileManagerIsActive()) {
    QString first;
    IFDForceExit = true;
    IFDExitFileManager(first);
    IFDForceExit = false;
  }
  IFDSetDefaultUserYesNo(&IFDAnswerNo);
  IFDDebugStack->InitErrorEnv();
  IFDDebugStack = IFDOwnDebugStack();
  IFDDebugStack->Init();
}

void ShellTest::start(std::uint8_t netMode, std::uint16_t budget) {
  IFDInitFileManager(netMode, 160, budget);
  // A failure here only leaves start(), but as it happens during SetUp the test body is skipped.
  ASSERT_EQ(IFDErrorClass, 0);
}

DriverPtr ShellTest::driver(const QString& name, bool net, const QString& file,
                            std::uint16_t keys) {
  DriverPtr d(new IFDriver);
  d->Init(d.get(), name, folder.path() + (file.isEmpty() ? name : file), false, net, false, true,
          sizeof(ShellRec), keys, nullptr, sizeof(ShellRec), &shellKey, 0);
  for (std::uint16_t k = 1; k <= keys; ++k) d->IFDDefineKey(k, k == 3 ? 5 : 10, false);
  d->IFDSetLockRetries(0, &Questions::ask);
  // A second driver on the same file finds it present and must not create it again.
  if (!QFile::exists(d->FileName + QStringLiteral(".DAT"))) d->IFDCreateFile();
  return d;
}

std::int32_t ShellTest::add(IFDriver& d, const ShellRec& r) {
  d.IFDClearWorkBuffer();
  work(d) = r;
  d.IFDAddRec();
  return IFDErrorClass;
}

QStringList ShellTest::names(IFDriver& d, std::uint16_t keyNr) {
  QStringList found;
  // Any class other than 0 ends the walk, so a real error looks like the end of the table.
  for (d.IFDFirstRec(keyNr); IFDErrorClass == 0; d.IFDNextRec(keyNr))
    found.append(shellKey(d.WorkBuffer, 1));
  return found;
}

std::vector<std::int32_t> ShellTest::errors() {
  std::vector<std::int32_t> numbers;
  for (std::uint8_t i = 1; i <= IFDDebugStack->NrOfErrorsPending(); ++i) {
    ErrorEntry e;
    IFDDebugStack->GetErrorEntry(i, e);
    numbers.push_back(e.Error);
  }
  return numbers;
}

}  // namespace qy::test::shell
