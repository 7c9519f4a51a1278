// Relations between drivers: a dependent driver's 32-bit link field names
// a record of a related driver whose unique key is that number alone.
// Reads may follow them, adds and changes may check them, deletes may be
// refused while dependents point to a record.

#include <algorithm>
#include <cstring>

#include "storage/isam/ifdriver.h"
#include "storage/isam/shell_errors.h"
#include "storage/isam/shell_internals.h"

using namespace qy::isam;

namespace {

// The four bytes 1 and 127 as a number.

LastLinkResult worse(LastLinkResult a, LastLinkResult b) { return std::max(a, b); }

// Marks every driver reached from d through automatic relations; true when
// one is reached twice.
bool reachesTwice(IFDriverPtr d) {
  for (const RelationDescRec& rel : d->RelationListPtr) {
    if (!rel.AutomaticLink) continue;
    IFDriverPtr r = rel.RelationDPtr;
    // The mark is set before going deeper, so a loop ends at its first marked driver. Two paths
    // that meet count as well: A to B and C, both to D, is true without a loop.
    if (r->LinkFlag) return true;
    r->LinkFlag = true;
    if (reachesTwice(r)) return true;
  }
  return false;
}

}  // namespace

RelationDescRec* IFDriverLow::FindRelationDescrInList(IFDriverPtr RelationDPtr) {
  for (RelationDescRec& rel : RelationListPtr)
    if (rel.RelationDPtr == RelationDPtr) return &rel;
  return nullptr;
}

RelationDescRec* IFDriverLow::CheckAndFindRelationDescrInList(IFDriverPtr RelationDPtr) {
  if (!IFDIsValid(RelationDPtr)) {
    Push(-1, shell::kInvalidDriver, 0, 0, 1);
    return nullptr;
  }
  RelationDescRec* rel = FindRelationDescrInList(RelationDPtr);
  if (!rel) PushErrorSelfM100(shell::kNoRelation, 2);
  return rel;
}

// Takes each driver as a start with all marks cleared, because one walk leaves marks that would
// count against the next.
bool IFDriverLow::CheckDoubleLink() {
  for (IFDriverPtr start = IFDFirstDriver; start; start = start->Next_) {
    for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_) d->LinkFlag = false;
    if (reachesTwice(start)) return true;
  }
  return false;
}

// Tests first and adds last, so a relation refused by a test never enters the list. R is checked
// for validity before its members are read.
void IFDriverLow::SetRelationDriverPrim(IFDriverPtr R, std::uint16_t RelationAutoKeyNr,
                                        LinkTypePtr DerivedKey, std::uint16_t DerivedKeyNr,
                                        bool AutomaticLink) {
  if (!IFDIsValid(R)) {
    Push(-1, shell::kInvalidDriver, 0, 0, 1);
    return;
  }
  if (R == this) return PushErrorSelfM100(shell::kRelationToItself, 2);
  if (FindRelationDescrInList(R)) return PushErrorSelfM100(shell::kRelationExists, 3);
  if (!R->KeyValid(RelationAutoKeyNr)) return PushErrorSelfM100(shell::kRelatedKeyUndefined, 4);
  if (R->KeyDescr[RelationAutoKeyNr - 1].AllowDupKey)
    return PushErrorSelfM100(shell::kRelatedKeyDuplicates, 5);
  // R can refuse to delete a record with dependents only if it can find them, which needs a key of
  // this driver that starts with the link.
  if (R->CheckDepExOnDelete && DerivedKeyNr == 0)
    return PushErrorSelfM100(shell::kDerivedKeyNeeded, 6);
  // One field and one derived key serve one relation; a DerivedKeyNr of 0 means none and may occur
  // repeatedly.
  for (const RelationDescRec& other : RelationListPtr) {
    if (other.DerivedKey == DerivedKey) return PushErrorSelfM100(shell::kLinkFieldUsed, 8);
    if (DerivedKeyNr != 0 && other.DerivedKeyNr == DerivedKeyNr)
      return PushErrorSelfM100(shell::kDerivedKeyUsed, 9);
  }
  // The field is written for the tests below: it must lie in the buffer.
  if (!FieldInBuffer(DerivedKey)) return PushErrorSelfM100(shell::kLinkOutsideBuffer, 11);
  if (DerivedKeyNr != 0) {
    auto startsWith = [&](std::int32_t value) {
      std::memset(WorkBuffer, 1, BufferSize);
      *DerivedKey = value;
      return NumberOfKey(KeyOf(WorkBuffer, DerivedKeyNr).left(shell::kNumberKeyLen)) == value;
    };
    // Both 0 and the largest link must come back from the first five characters of the key.
    // KeyValid stands first, so no key is built for an undefined number.
    const bool ok = KeyValid(DerivedKeyNr) && startsWith(0) && startsWith(shell::kLargest);
    RestoreWorkBuffer();
    if (!ok) return PushErrorSelfM100(shell::kDerivedKeyNotLink, 10);
  }
  // A buffer filled with one byte gives the same number in either byte order: 1 gives 16843009,
  // 127 gives 2139062143. A key that adds anything to the number differs from NumberKey.
  auto builtFrom = [&](int byte) {
    std::memset(R->WorkBuffer, byte, R->BufferSize);
    return R->KeyOf(R->WorkBuffer, RelationAutoKeyNr);
  };
  const bool numberAlone =
      builtFrom(1) == NumberKey(shell::kOnes) && builtFrom(127) == NumberKey(shell::kSevens);
  R->RestoreWorkBuffer();
  if (!numberAlone) return PushErrorSelfM100(shell::kRelatedKeyNotNumber, 12);
  RelationDescRec rel;
  rel.RelationDPtr = R;
  rel.RelationAutoKeyNr = RelationAutoKeyNr;
  rel.DerivedKey = DerivedKey;
  rel.DerivedKeyNr = DerivedKeyNr;
  rel.AutomaticLink = AutomaticLink;
  // Put into the list on trial, because CheckDoubleLink walks the lists; a double link takes it
  // out again.
  RelationListPtr.push_back(rel);
  if (AutomaticLink && CheckDoubleLink()) {
    PushErrorSelfM100(shell::kDoubleLink, 13);
    RelationListPtr.pop_back();
  }
}

void IFDriverLow::RemoveRelationDriverPrim(IFDriverPtr R) {
  const auto it = std::find_if(RelationListPtr.begin(), RelationListPtr.end(),
                               [R](const RelationDescRec& rel) { return rel.RelationDPtr == R; });
  if (it == RelationListPtr.end()) return PushErrorSelfM100(shell::kNoRelation, 2);
  RelationListPtr.erase(it);
}

// Direct relations are tried before deeper ones. visited must start empty and is shared by the
// whole search; it ends loops, which relations that are not automatic may form.
bool IFDriverLow::IsRelatedPrim(IFDriverPtr R, std::vector<IFDriverPtr>& visited) const {
  if (std::find(visited.begin(), visited.end(), this) != visited.end()) return false;
  visited.push_back(const_cast<IFDriverLow*>(this));
  for (const RelationDescRec& rel : RelationListPtr)
    if (rel.RelationDPtr == R) return true;
  for (const RelationDescRec& rel : RelationListPtr)
    if (rel.RelationDPtr->IsRelatedPrim(R, visited)) return true;
  return false;
}

bool IFDriverLow::DriverIsRelationDriver(IFDriverPtr R) const {
  return std::any_of(RelationListPtr.begin(), RelationListPtr.end(),
                     [R](const RelationDescRec& rel) { return rel.RelationDPtr == R; });
}

// Cuts the first automatic link to R found depth first and returns the driver that owned it, or
// nullptr. The relation itself stays in the list, no longer automatic.
IFDriverPtr IFDriverLow::CutAutoRelationPrim(IFDriverPtr R) {
  for (RelationDescRec& rel : RelationListPtr) {
    if (!rel.AutomaticLink) continue;
    if (rel.RelationDPtr == R) {
      rel.AutomaticLink = false;
      return this;
    }
    if (IFDriverPtr cut = rel.RelationDPtr->CutAutoRelationPrim(R)) return cut;
  }
  return nullptr;
}

// Pass nullptr for the first dependent driver and the last result for the next, until nullptr
// comes back.
IFDriverPtr IFDriverLow::GetNextDependentDriverPrim(IFDriverPtr DependentDPtr) const {
  IFDriverPtr d = DependentDPtr ? DependentDPtr->Next_ : IFDFirstDriver;
  for (; d; d = d->Next_)
    if (d->DriverIsRelationDriver(const_cast<IFDriverLow*>(this))) return d;
  return nullptr;
}

bool IFDriverLow::DerivedKeyExForAllDep() const {
  for (IFDriverPtr d = IFDFirstDriver; d; d = d->Next_)
    for (const RelationDescRec& rel : d->RelationListPtr)
      if (rel.RelationDPtr == this && rel.DerivedKeyNr == 0) return false;
  return true;
}

// Without UseSecond the current record of R is compared with the link field, otherwise its
// secondary buffer with the secondary link. Without a relation, a current record or a second link
// the answer is false.
bool IFDriverLow::CheckLinkOkPrim(IFDriverPtr R, bool UseSecond) {
  const RelationDescRec* rel = FindRelationDescrInList(R);
  if (!rel) return false;
  if (!UseSecond)
    return R->WorkRefNr > 0 &&
           R->KeyOf(R->WorkBuffer, rel->RelationAutoKeyNr) == NumberKey(*rel->DerivedKey);
  return R->SecondaryLinkBuffer && rel->SecondaryLink &&
         R->KeyOf(R->SecondaryLinkBuffer, rel->RelationAutoKeyNr) == NumberKey(*rel->SecondaryLink);
}

void IFDriverLow::ReadRelated(const RelationDescRec& rel, std::int32_t Link) {
  IFDKeyStr key = NumberKey(Link);
  rel.RelationDPtr->FindPrim(rel.RelationAutoKeyNr, key);
}

void IFDriverLow::GetRelationData() {
  for (const RelationDescRec& rel : RelationListPtr) {
    // Relies on the link results being ordered by severity; from this one on no further link is
    // tried.
    if (IFDMaxLinkOp >= LinkSecondaryHardError) break;
    if (!rel.AutomaticLink) continue;
    IFDriverPtr R = rel.RelationDPtr;
    // A failed link never fails the read that followed it.
    auto record = [R](LastLinkResult result) {
      // The driver keeps its own result and IFDMaxLinkOp the worst one. Classes 1 and 2 are
      // cleared; a higher class stays for ExitFunctionGetRelation.
      R->LastLinkOp = result;
      IFDMaxLinkOp = worse(IFDMaxLinkOp, result);
      if (IFDErrorClass <= 2) IFDErrorClass = 0;
    };
    auto byClass = [](std::int32_t cls, LastLinkResult failed, LastLinkResult locked,
                      LastLinkResult hard) {
      return cls == 1 ? failed : cls == 2 ? locked : hard;
    };
    bool ok = true;
    R->InitFunctionGetRelation();
    if (IFDErrorClass > 0) {
      ok = false;
      record(IFDErrorClass > 2 ? LinkHardError : LinkUnDef);
    }
    // A link of 0 names no record, so neither it nor the relations behind it are followed.
    if (ok && *rel.DerivedKey == 0) {
      record(LinkNotReq);
      ok = false;
    } else if (ok) {
      ReadRelated(rel, *rel.DerivedKey);
      if (IFDErrorClass == 0) {
        record(LinkOk);
      } else {
        record(byClass(IFDErrorClass, LinkFailed, LinkLockError, LinkHardError));
        ok = false;
      }
    }
    // The second record is fetched only after the first. Its failure leaves ok true, so after a
    // class 1 or 2 the relations of R are still followed.
    if (ok && rel.SecondaryLink && *rel.SecondaryLink != 0) {
      IFDSecondaryFetch = true;
      ReadRelated(rel, *rel.SecondaryLink);
      IFDSecondaryFetch = false;
      if (IFDErrorClass == 0)
        R->CopyTempToSecBuffer();
      else
        record(byClass(IFDErrorClass, LinkSecondaryFailed, LinkSecondaryLockError,
                       LinkSecondaryHardError));
    }
    // Follows the relations of R in turn when ok, which makes the walk recursive.
    R->ExitFunctionGetRelation(ok);
  }
}

bool IFDriverLow::CheckRelationKeyExistance() {
  SubFunction sub(this, 210);
  bool ok = true;
  for (const RelationDescRec& rel : RelationListPtr) {
    if (*rel.DerivedKey == 0) continue;
    IFDriverPtr R = rel.RelationDPtr;
    if (!R->CheckIFD(1)) return false;
    R->OpenIFD(true);
    if (IFDErrorClass > 0) return false;
    // No questions to the operator while links are checked.
    const FuncUserYesNo question = R->FuncYesNoRequest;
    R->FuncYesNoRequest = &IFDAnswerNo;
    auto exists = [&](std::int32_t link) {
      IFDKeyStr key = NumberKey(link);
      std::int32_t ref = 0;
      const std::int32_t cls = R->biFindKey(rel.RelationAutoKeyNr, ref, key);
      if (cls == 1)
        PushErrorSelfM100(shell::kRelatedMissing, 2);
      else if (cls == 2)
        PushErrorSelfM100(shell::kRelatedLocked, 3);
      else if (cls > 2)
        PushEngine(-1, rel.RelationAutoKeyNr, 0, 4);
      return cls == 0;
    };
    ok = exists(*rel.DerivedKey) &&
         (!rel.SecondaryLink || *rel.SecondaryLink == 0 || exists(*rel.SecondaryLink));
    // No return lies between the swap and this line, so the question routine comes back whatever
    // the lookups found.
    R->FuncYesNoRequest = question;
    if (!ok) break;
  }
  // The checks may have closed this driver's files for the budget.
  OpenIFD(true);
  // Also false when this driver could not be opened again.
  return ok && IFDErrorClass == 0;
}

IFDriverPtr IFDriverLow::DependentExistPrim() {
  SubFunction sub(this, 196);
  IFDriverPtr result = nullptr;
  [&] {
    for (IFDriverPtr D = IFDFirstDriver; D; D = D->Next_) {
      if (D == this) continue;
      for (const RelationDescRec& rel : D->RelationListPtr) {
        if (rel.RelationDPtr != this) continue;
        // Set before the checks, so an error return names the driver too; DeletePrim tells the
        // cases apart by IFDErrorClass.
        result = D;
        if (rel.DerivedKeyNr == 0) return PushErrorSelfM100(shell::kNoDerivedKey, 1);
        // The number of the record being deleted; a derived key of D that starts with it shows a
        // dependent.
        IFDKeyStr key = KeyOf(SaveBuffer, rel.RelationAutoKeyNr);
        if (!D->CheckIFD(1)) return;
        D->OpenIFD(true);
        if (IFDErrorClass > 0) return;
        bool found = false;
        std::int32_t cls = D->biSubKeyExists(rel.DerivedKeyNr, key, found);
        if (!found && cls <= 1 && rel.SecondaryLink) {
          if (rel.SecDerivedKeyNr == 0) return PushErrorSelfM100(shell::kNoSecondDerivedKey, 1);
          // Built afresh, so the second search does not depend on what the first left in key.
          key = KeyOf(SaveBuffer, rel.RelationAutoKeyNr);
          cls = D->biSubKeyExists(rel.SecDerivedKeyNr, key, found);
        }
        if (found) return;
        if (cls > 1) return PushEngine(-1, rel.DerivedKeyNr, 0, 1);
        ClearEngineError();
        result = nullptr;
      }
    }
  }();
  OpenIFD(true);
  return result;
}
