/*
 * Keeps the errors of driver calls on a fixed stack and turns them into lookups and a text dump.
 * PushError combines its arguments with the active function and the engine's current system error,
 * so it has to run before that state is overwritten. Running utilities form a linked list from the
 * innermost outwards; InitUtility and ExitUtility must be paired, and starting a utility also
 * empties the error stack. ErrorDump reads stack and list together and changes neither.
 */
#include "storage/isam/debug_stack.h"

#include <QDir>
#include <QFile>
#include <cstdio>

#include "foundation/dates/vqdates.h"
#include "foundation/paths/data_folder.h"
#include "storage/isam/ifdriver.h"

namespace {

const QString kDefaultErrorFile = QStringLiteral("IFDErr.Dmp");

// The default Tracer, so that CallTrace can call it without a null test.
void doNotTrace(DebugPtr, FunctionType, IFDriverPtr) {}

QString padded(int value, int width) { return QString::number(value).rightJustified(width, u' '); }

QString hex2(unsigned value) {
  return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

}  // namespace

EDBError::EDBError(std::int32_t ErrorClass_, const QString& Err, const QString& DBName_)
    : ErrorClass(ErrorClass_),
      DBName(DBName_),
      Message_(QStringLiteral("Datenbankfehler ") + QString::number(ErrorClass_) + u'(' + Err +
               QStringLiteral(") ") + DBName_),
      what_(Message_.toStdString()) {}

QString DriverFileName(IFDriverPtr IFDPtr) {
  return IFDIsValid(IFDPtr) ? IFDPtr->FileName : QString();
}

void DebugStack::Init() {
  InitialDriver = nullptr;
  ActiveFunction = 0;
  ActiveSubFunction = 0;
  ErListPtr = nullptr;
  PosErrorDelKey = false;
  Tracer = &doNotTrace;
  MakeErrorFileName();
  ErrorStackPointer = 0;
  for (ErrorEntry& e : ErrorStack) e = ErrorEntry{};
}

void DebugStack::InitErrorEnv() {
  for (ErrorEntry& e : ErrorStack) e = ErrorEntry{};
  ErrorStackPointer = 0;
  IFDErrorClass = 0;
  ClearEngineError();
}

void DebugStack::PushError(IFDriverPtr IFDPtr, std::int32_t ErrClass, std::int32_t Err,
                           std::int32_t KeyNr, std::int32_t RefNr, std::int32_t SubNumber) {
  // On a full stack the pointer stays put and the new error overwrites the last entry, so the
  // earliest ones, including the one GetFirstError reports, survive.
  if (ErrorStackPointer < kStackSize) ++ErrorStackPointer;
  ErrorEntry& e = ErrorStack[ErrorStackPointer - 1];
  // A negative class asks for it to be derived. ErrorClassOf works on IsamErrorNr, so Err is put
  // there for the call and the engine's own number restored.
  if (ErrClass < 0) {
    const std::int32_t engineError = IsamErrorNr;
    IsamErrorNr = Err;
    ErrClass = ErrorClassOf();
    IsamErrorNr = engineError;
  }
  e.ErrorClass = ErrClass;
  e.Error = Err;
  e.UsedKeyNr = std::uint16_t(KeyNr);
  e.UsedRefNr = RefNr;
  e.MainProc = ActiveFunction;
  e.SubProc = ActiveSubFunction;
  e.SubNr = SubNumber;
  e.UTNumber = 0;
  e.DOSError = std::uint16_t(IsamOSError);
  e.DOSFunc = IsamOSOperation;
  e.ErrorDriverPtr = IFDPtr;
  // Holds the highest class since InitErrorEnv, which decides whether ErrorDump writes at all.
  IFDErrorClass = std::max(IFDErrorClass, ErrClass);
}

void DebugStack::PushUtilityError(IFDriverPtr IFDPtr, std::int32_t ErrClass, std::int32_t Err,
                                  std::int32_t KeyNr, std::int32_t RefNr, std::int32_t SubNumber) {
  PushError(IFDPtr, ErrClass, Err, KeyNr, RefNr, SubNumber);
  if (ErListPtr) ErrorStack[ErrorStackPointer - 1].UTNumber = std::uint8_t(ErListPtr->ulUtilityID);
}

void DebugStack::GetErrorEntry(std::uint8_t StackNum, ErrorEntry& EE) const {
  EE = ErrorEntry{};
  if (StackNum >= 1 && StackNum <= ErrorStackPointer) EE = ErrorStack[StackNum - 1];
}

std::uint8_t DebugStack::GetMaxErrorIndex() const {
  std::uint8_t index = 0;
  // Starting at 0 with a strict comparison ignores entries of class 0 and prefers the earliest of
  // equals: classes 2, 4, 4 give index 2. The result 0 means no such entry.
  std::int32_t highest = 0;
  for (std::uint8_t i = 1; i <= ErrorStackPointer; ++i) {
    if (ErrorStack[i - 1].ErrorClass > highest) {
      highest = ErrorStack[i - 1].ErrorClass;
      index = i;
    }
  }
  return index;
}

std::uint16_t DebugStack::GetMaxError() const {
  const std::uint8_t i = GetMaxErrorIndex();
  return i == 0 ? 0 : std::uint16_t(ErrorStack[i - 1].Error);
}

std::uint16_t DebugStack::GetFirstError() const {
  return ErrorStackPointer == 0 ? 0 : std::uint16_t(ErrorStack[0].Error);
}

QString DebugStack::GetDriverName(IFDriverPtr IFDPtr) {
  return IFDIsValid(IFDPtr) ? IFDPtr->DriverName : QString();
}

// The old value is returned so that a caller can put it back afterwards.
std::uint16_t DebugStack::SetSubFunction(std::uint16_t SF) {
  const std::uint16_t previous = ActiveSubFunction;
  ActiveSubFunction = SF;
  return previous;
}

void DebugStack::SetInitialDriver(IFDriverPtr IFDPtr) {
  if (!InitialDriver) InitialDriver = IFDPtr;
}

void DebugStack::MakeErrorFileName() { ErrorFileName = kDefaultErrorFile; }

QString DebugStack::ErrorFilePath() const {
  return QDir::isAbsolutePath(ErrorFileName) ? ErrorFileName : qy::dataFolder() + ErrorFileName;
}

void DebugStack::InitUtility(IFDriverPtr IFDPtr, UtErList& UTList, std::uint16_t UID,
                             std::uint16_t UTProc) {
  // UTList is linked by address, not copied, so it must outlive the utility, and utilities must
  // end in the reverse order of their start.
  UTList.ulPrev = ErListPtr;
  UTList.ulUtilityID = UID;
  UTList.ulUtilitySubID = UTProc;
  UTList.ulDriverPtr = IFDPtr;
  ErListPtr = &UTList;
  InitErrorEnv();
  if (IFDTraceOn) CallTrace(InitU, IFDPtr);
}

void DebugStack::ExitUtility() {
  // Traced before the unlinking, so the tracer still finds the ending utility in the list.
  if (IFDTraceOn) CallTrace(ExitU, nullptr);
  if (ErListPtr) ErListPtr = ErListPtr->ulPrev;
}

bool DebugStack::UtilityIsActive() const { return IFDDebugStack && IFDDebugStack->ErListPtr; }

void DebugStack::CallTrace(FunctionType FType, IFDriverPtr IFDPtr) {
  // Reached when a tracer sets off another trace. Instead of recursing, the call records error
  // 28760 and switches tracing off altogether.
  if (tracing_) {
    PushError(IFDPtr, -1, 28760, 0, 0, 1);
    tracing_ = false;
    IFDTraceOn = false;
    return;
  }
  tracing_ = true;
  DebugPtr self = this;
  Tracer(self, FType, IFDPtr);
  tracing_ = false;
}

QString DebugStack::HeaderLine() const {
  return QStringLiteral("*->  ") + NowText(QStringLiteral("YYYY:MM:DD"), QStringLiteral("HH:MM"));
}

QString NowText(const QString& datePicture, const QString& timePicture) {
  // At the very end of the process the date service may be gone already.
  if (!oDates) return QString();
  return oDates->TodayString(datePicture) + QStringLiteral("  ") +
         oDates->CurrentTimeString(timePicture);
}

QString DebugStack::EntryText(const ErrorEntry& e) const {
  QString text;
  if (IFDIsValid(e.ErrorDriverPtr))
    text = QStringLiteral("     Fileblock  ") + e.ErrorDriverPtr->FileName + QStringLiteral("\r\n");
  text += QStringLiteral("     - Err: ") + QString::number(ErrorNumberOf(e.Error)) +
          QStringLiteral(" (") + QString::number(e.ErrorClass) + u')' + QStringLiteral("  MP: ") +
          QString::number(e.UTNumber) + u'/' + QString::number(FunctionNumberOf(e.MainProc)) +
          QStringLiteral("  [SP: ") + QString::number(e.SubProc) + QStringLiteral("  SN: ") +
          QString::number(e.SubNr) + u']' + QStringLiteral("  KN: ") +
          QString::number(e.UsedKeyNr) + QStringLiteral("  RN: ") + QString::number(e.UsedRefNr) +
          QStringLiteral("\r\n");
  // The high and low byte of DOSFunc are shown apart, in two hex digits each: 0x1A05 prints as $1A
  // and $05.
  text += QStringLiteral("     - DF: $") + hex2(e.DOSFunc >> 8) + QStringLiteral("  DS: $") +
          hex2(e.DOSFunc & 0xFF) + QStringLiteral("  DE: ") + QString::number(e.DOSError);
  return text;
}

// The initial driver is worth a line only if some entry names a different one; otherwise the
// entries already show it.
bool DebugStack::InitialDriverLineDue() const {
  if (!IFDIsValid(InitialDriver)) return false;
  for (int i = 0; i < ErrorStackPointer; ++i)
    if (ErrorStack[i].ErrorDriverPtr != InitialDriver) return true;
  return false;
}

void DebugStack::ErrorDump(bool ScreenOut, bool FileOut) {
  if (IFDErrorClass <= 2) return;
  QStringList lines{QString()};
  if (InitialDriverLineDue())
    lines.append(QStringLiteral("     InitialFileblock  ") + InitialDriver->FileName);
  for (const UtErList* u = ErListPtr; u; u = u->ulPrev)
    lines.append(u == ErListPtr
                     ? QStringLiteral("     Utility") + padded(u->ulUtilityID, 3)
                     : QStringLiteral("     [Utility") + QString::number(u->ulUtilityID) + u']');
  for (int i = 0; i < ErrorStackPointer; ++i) lines.append(EntryText(ErrorStack[i]));
  lines.append(ErListPtr ? QStringLiteral("     - [AA: $]") : QStringLiteral("     - AA: $"));
  // A windowed program's standard output goes nowhere: the screen copy
  // goes to the error stream.
  if (ScreenOut)
    for (const QString& line : lines) std::fprintf(stderr, "%s\n", qPrintable(line));
  if (!FileOut) return;
  QFile file(ErrorFilePath());
  // Append keeps earlier dumps. WriteOnly is only the second try, as it empties an existing file.
  if (!file.open(QIODevice::Append) && !file.open(QIODevice::WriteOnly)) return;
  // Inserted after the screen copy was printed, so only the file gets the time stamp, just below
  // the blank line that separates dumps.
  lines.insert(1, HeaderLine());
  for (const QString& line : lines)
    if (file.write(line.toLatin1() + "\r\n") < 0) return;
}
