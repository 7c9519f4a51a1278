/*
 * Gives names to the numbers that the shell's sources push, compare and set, so that one value
 * serves them all. A shell error is its class part times 4096 plus a running number: 12309 is 3 *
 * 4096 + 21, 28689 is 7 * 4096 + 17. The function codes are built the same way, and InitFunction
 * takes from their top four bits how much to prepare before an operation. Values are also compared
 * as plain literals elsewhere, so a number cannot be changed here alone.
 */
#pragma once
// The numbers of the ISAM shell: its own error numbers (from 12288 on, the
// class in their top four bits), the engine numbers it tells apart, and the
// function codes of its global routines.

#include <cstdint>

namespace qy::isam::shell {

inline constexpr std::int32_t kNothingFound = 10210;
inline constexpr std::int32_t kEndOfKey = 10250;
inline constexpr std::int32_t kKeyNotThere = 10220;
// The largest signed 32-bit number; SetRelationDriverPrim tries a derived key with 0 and with
// this.
inline constexpr std::int32_t kLargest = 2147483647;
inline constexpr std::int32_t kAutoKeyOverflow = 24592;
// The length of a number in a key: AddPrim cuts it from the end of an automatic key,
// SetRelationDriverPrim reads it from the start of a derived key.
inline constexpr int kNumberKeyLen = 5;
// Also compared with IsamErrorNr: ChangePrim and DeletePrim learn from it that the record is gone.
inline constexpr std::int32_t kRecordDeleted = 12289;
inline constexpr std::int32_t kPositionLost = 12351;
inline constexpr std::int32_t kNoValidRecord = 12357;
inline constexpr std::int32_t kNoCurrentRecord = 28715;
inline constexpr std::int32_t kNoCurrentSequential = 28742;
inline constexpr std::int32_t kKeyNumberTooHigh = 28709;
inline constexpr std::int32_t kSavedDriverInvalid = 28736;
// IFDLastErrorKind tests this number and others of this list as literals, so a new value must be
// entered there as well.
inline constexpr std::int32_t kRecordChanged = 12309;
inline constexpr std::int32_t kDependentsExist = 12353;
inline constexpr std::int32_t kUndoFailed = 24642;
inline constexpr std::int32_t kAddNotFree = 28689;
inline constexpr std::int32_t kUndoPastLastKey = 28690;
inline constexpr std::int32_t kChangeWithoutRecord = 28691;
inline constexpr std::int32_t kChangeNotFree = 28692;
inline constexpr std::int32_t kDeleteWithoutRecord = 28694;
inline constexpr std::int32_t kActiveKeyTooHigh = 28714;
inline constexpr std::int32_t kDeleteChangedBuffer = 28752;
inline constexpr std::int32_t kNotEnoughClosable = 24606;
inline constexpr std::int32_t kReadOnlyNeedsRebuild = 16478;
inline constexpr std::int32_t kFilesMissing = 12323;
inline constexpr std::int32_t kCreationDeclined = 12328;
inline constexpr std::int32_t kFilesDoNotExist = 9903;
inline constexpr std::int32_t kAlreadyClosed = 10160;
inline constexpr std::uint16_t kInitFunction = 38;
inline constexpr std::uint16_t kCloseAllFunction = 68;
inline constexpr std::uint16_t kExitFunction = 96;
inline constexpr std::uint16_t kFindFunction = 101;
inline constexpr std::int32_t kManagerInactive = 28675;
inline constexpr std::int32_t kNestedCall = 28770;
inline constexpr std::int32_t kNoSuchDriver = 12364;
inline constexpr std::int32_t kStartedTwice = 28744;
inline constexpr std::int32_t kVersionsDiffer = 28725;
inline constexpr std::int32_t kBudgetTooSmall = 28698;
inline constexpr std::int32_t kEngineNetMode = 24603;
inline constexpr std::int32_t kEngineDidNotStart = 24604;
inline constexpr std::int32_t kDriversRegistered = 28724;
inline constexpr std::uint16_t kSmallestBudget = 7;
inline constexpr std::int32_t kInvalidDriver = 24607;
// The largest 16-bit count. IsLockError then leaves RetryCounter alone, so a lock conflict is
// retried without end and without a question; only a drive that is not ready still leads to one.
inline constexpr std::uint16_t kEndlessRetries = 65535;
// This and the next two are sub-function numbers, handed to SubFunction and not to InitFunction.
inline constexpr std::uint16_t kLeaveReadLock = 171;
inline constexpr std::uint16_t kLockFileBlockAndRecord = 220;
inline constexpr std::uint16_t kUnlockFileBlockAndRecord = 221;
inline constexpr std::int32_t kNoRelation = 12338;
inline constexpr std::int32_t kRelatedMissing = 12372;
inline constexpr std::int32_t kRelatedLocked = 12373;
inline constexpr std::int32_t kLinkOutsideBuffer = 28711;
inline constexpr std::int32_t kRelationExists = 28719;
inline constexpr std::int32_t kDoubleLink = 28720;
inline constexpr std::int32_t kDerivedKeyNotLink = 28729;
inline constexpr std::int32_t kNoDerivedKey = 28731;
inline constexpr std::int32_t kNoSecondDerivedKey = 28732;
inline constexpr std::int32_t kRelationToItself = 28734;
inline constexpr std::int32_t kDerivedKeyNeeded = 28750;
inline constexpr std::int32_t kRelatedKeyNotNumber = 28753;
inline constexpr std::int32_t kRelatedKeyDuplicates = 28758;
inline constexpr std::int32_t kRelatedKeyUndefined = 28759;
inline constexpr std::int32_t kLinkFieldUsed = 28768;
inline constexpr std::int32_t kDerivedKeyUsed = 28769;
// The byte 1 four times: 1 + 256 + 65536 + 16777216.
inline constexpr std::int32_t kOnes = 16843009;
// The byte 127 four times, 127 * 16843009; the top bit stays clear, so the number is positive.
inline constexpr std::int32_t kSevens = 2139062143;
inline constexpr std::uint16_t kCreateFunction = 39;
// 4096 + 40 is group 1, for which InitFunction checks the driver but opens no files. Codes below
// 4096, such as kCreateFunction, are group 0 and skip the check.
inline constexpr std::uint16_t kDestroyFunction = 4136;
inline constexpr int kMaxDriverName = 40;
inline constexpr std::int32_t kKeyTooLong = 28685;
inline constexpr std::int32_t kKeyLengthZero = 28717;
inline constexpr std::int32_t kNoAutoKey = 28745;
inline constexpr std::int32_t kInitValue = 28746;
inline constexpr std::int32_t kIncValue = 28747;
inline constexpr std::int32_t kWriteLenTooLong = 28716;
inline constexpr std::int32_t kWriteLenTooShort = 28740;
inline constexpr std::int32_t kReadLenTooShort = 28739;
inline constexpr std::int32_t kLocksHeld = 28765;
inline constexpr std::int32_t kRebuildReadOnly = 28767;
inline constexpr std::int32_t kNoSecondLink = 28762;
inline constexpr std::int32_t kDependentKeyMissing = 28695;
inline constexpr std::int32_t kRelatedKeyMissing = 28696;
inline constexpr std::int32_t kDerivedKeyMissing = 28751;
inline constexpr std::uint16_t kMaxKeyLength = 50;
// IsamGetRecLockedHead takes this number as the sign of a locked head and reads on behind it.
inline constexpr std::int32_t kAccessDenied = 10140;
inline constexpr std::int32_t kAccessDeniedToo = 10141;
inline constexpr std::int32_t kDiskFull = 10075;
inline constexpr std::int32_t kIndexDefect = 10070;
inline constexpr std::int32_t kReorganisationFailed = 10465;
inline constexpr std::int32_t kTooFewHandles = 91;

}  // namespace qy::isam::shell
