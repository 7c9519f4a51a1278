#include "output/engine/kept_qsos.h"

#include <cstring>

#include "foundation/records/tagged_record.h"

namespace qy {

namespace {

template <class Rec>
QByteArray recordBytes(const Rec& rec) {
  return QByteArray(reinterpret_cast<const char*>(&rec), qsizetype(sizeof rec));
}

// A fixed-size record into the walked copy and the edited copy.
template <class Rec>
void restoreRecord(QByteArrayView bytes, Rec& walked, Rec& edited) {
  std::memcpy(&walked, bytes.data(), sizeof walked);
  edited = walked;
}

}  // namespace

void KeptQsos::keep(const TdbContest& q) {
  switch (q.GetTyp()) {
    case eContestQSO:
    case eContestQSOTemp:
      records_.push_back(recordBytes(q.neuRecContestQSO));
      break;
    case eContestQSO99:
      records_.push_back(recordBytes(q.neuRecContestQSO99));
      break;
    case eContestQSOVar:
    case eContestQSOVarTemp:
      // The used part only: most of the tagged area is empty.
      records_.push_back(tagged::storedBytes(q.neuRecContestQSOVar));
      break;
    default:
      records_.emplace_back();
      break;
  }
}

void KeptQsos::restore(TdbContest& q, const QByteArray& record) const {
  const QByteArrayView bytes(record);
  switch (q.GetTyp()) {
    case eContestQSO:
    case eContestQSOTemp:
      restoreRecord(bytes, q.iRecContestQSO, q.neuRecContestQSO);
      break;
    case eContestQSO99:
      restoreRecord(bytes, q.iRecContestQSO99, q.neuRecContestQSO99);
      break;
    case eContestQSOVar:
    case eContestQSOVarTemp:
      // The bytes were made by storedBytes from a whole record.
      tagged::readStoredBytes(bytes, reinterpret_cast<unsigned char*>(&q.iRecContestQSOVar));
      q.neuRecContestQSOVar = q.iRecContestQSOVar;
      break;
    default:
      break;
  }
}

}  // namespace qy
