#pragma once
// The error stack of the ISAM shell and the exception of hard errors.
//
// Every shell call runs in a frame (ifdriver.h) that notes its function on
// the stack in use (IFDDebugStack) and pushes each error met on the way: up
// to four entries, the fourth overwritten by later ones. IFDErrorClass is
// the highest class pushed since the frame began. After a hard error the
// shell's exit procedure dumps the stack to the error file in the data
// folder (and, for the program's SpecialDebugStack, tells the operator).

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

#include "storage/isam/shell_state.h"

// A hard error of the shell (class above 2): "Datenbankfehler " + class +
// "(" + number + ") " + driver name.
class EDBError : public std::exception {
 public:
  EDBError(std::int32_t ErrorClass, const QString& Err, const QString& DBName);
  const char* what() const noexcept override { return what_.c_str(); }
  const QString& Message() const { return Message_; }

  std::int32_t ErrorClass;
  QString DBName;

 private:
  QString Message_;
  std::string what_;
};

struct ErrorEntry {
  std::int32_t ErrorClass = 0;
  std::int32_t Error = 0;
  std::uint16_t UsedKeyNr = 0;
  std::int32_t UsedRefNr = 0;
  std::uint16_t MainProc = 0;
  std::uint16_t SubProc = 0;
  std::int32_t SubNr = 0;
  std::uint8_t UTNumber = 0;
  std::uint16_t DOSError = 0;
  std::uint16_t DOSFunc = 0;
  IFDriverPtr ErrorDriverPtr = nullptr;
};

// One active utility (no caller in this program sets one).
struct UtErList {
  std::uint16_t ulUtilityID = 0;
  std::uint16_t ulUtilitySubID = 0;
  void* ulretAddr = nullptr;
  IFDriverPtr ulDriverPtr = nullptr;
  UtErList* ulPrev = nullptr;
};

using DebugPtr = DebugStack*;
using TraceProc = void (*)(DebugPtr DS, FunctionType FType, IFDriverPtr IFDPtr);

class DebugStack {
 public:
  static constexpr int kStackSize = 4;

  DebugStack() { Init(); }
  virtual ~DebugStack() = default;

  void Init();
  // Empties the stack, IFDErrorClass := 0, clears the engine's error.
  void InitErrorEnv();
  // ErrClass below 0 takes the class of Err.
  void PushError(IFDriverPtr IFDPtr, std::int32_t ErrClass, std::int32_t Err, std::int32_t KeyNr,
                 std::int32_t RefNr, std::int32_t SubNumber);
  void PushUtilityError(IFDriverPtr IFDPtr, std::int32_t ErrClass, std::int32_t Err,
                        std::int32_t KeyNr, std::int32_t RefNr, std::int32_t SubNumber);
  std::uint8_t NrOfErrorsPending() const { return ErrorStackPointer; }
  // Entry StackNum (1-based); all zero outside the entries in use.
  void GetErrorEntry(std::uint8_t StackNum, ErrorEntry& EE) const;
  // The first entry of the highest class above 0; 0 when none.
  std::uint8_t GetMaxErrorIndex() const;
  std::uint16_t GetMaxError() const;
  std::uint16_t GetFirstError() const;
  QString GetInitialDriverName() const { return GetDriverName(InitialDriver); }
  // The driver's name when it is a valid driver, else empty.
  static QString GetDriverName(IFDriverPtr IFDPtr);

  void SetActiveFunction(std::uint16_t ActFunc) { ActiveFunction = ActFunc; }
  std::uint16_t GetActiveFunction() const { return ActiveFunction; }
  // Answers the previous sub-function.
  std::uint16_t SetSubFunction(std::uint16_t SF);
  void ResetSubFunction(std::uint16_t SF) { ActiveSubFunction = SF; }
  std::uint16_t GetActiveSubFunction() const { return ActiveSubFunction; }
  // The outermost call keeps its driver.
  void SetInitialDriver(IFDriverPtr IFDPtr);
  void ResetInitialDriver() { InitialDriver = nullptr; }
  IFDriverPtr GetInitialDriver() const { return InitialDriver; }

  void SetErrorFileName(const QString& ErrFName) { ErrorFileName = ErrFName; }
  const QString& GetErrorFileName() const { return ErrorFileName; }
  void MakeErrorFileName();
  // The dump file: the error file name in the data folder (a path as it
  // stands).
  QString ErrorFilePath() const;

  void InitUtility(IFDriverPtr IFDPtr, UtErList& UTList, std::uint16_t UID, std::uint16_t UTProc);
  void ExitUtility();
  bool UtilityIsActive() const;

  void SetTracer(TraceProc tracer) { Tracer = tracer; }
  virtual void CallTrace(FunctionType FType, IFDriverPtr IFDPtr);
  // Writes the stack when IFDErrorClass is above 2.
  virtual void ErrorDump(bool ScreenOut, bool FileOut);

  // Set by nobody; a missing key on delete is noted here.
  bool PosErrorDelKey = false;

 protected:
  // The lines of the dump, as the screen and the file get them.
  QString HeaderLine() const;
  QString EntryText(const ErrorEntry& e) const;
  // The initial file-block line is due: some entry names another driver
  // and the initial driver is valid.
  bool InitialDriverLineDue() const;

  std::uint8_t ErrorStackPointer = 0;
  ErrorEntry ErrorStack[kStackSize];
  IFDriverPtr InitialDriver = nullptr;
  QString ErrorFileName;
  std::uint16_t ActiveFunction = 0;
  std::uint16_t ActiveSubFunction = 0;
  UtErList* ErListPtr = nullptr;
  TraceProc Tracer = nullptr;

 private:
  bool tracing_ = false;
};

// The driver's file name when it is a valid driver, else empty.
QString DriverFileName(IFDriverPtr IFDPtr);
// Today and the time of day in the pictures, two blanks between them.
QString NowText(const QString& datePicture, const QString& timePicture);
