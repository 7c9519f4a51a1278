#include "output/engine/kept_qsos.h"

#include <cstring>

#include "foundation/records/tagged_record.h"

namespace qy {

namespace {

template <class Rec>
void appendRecord(QByteArray& bytes, const Rec& rec) {
  bytes.append(reinterpret_cast<const char*>(&rec), qsizetype(sizeof rec));
}

// A fixed-size record into the walked copy and the edited copy.
template <class Rec>
void restoreRecord(QByteArrayView bytes, Rec& walked, Rec& edited) {
  std::memcpy(&walked, bytes.data(), sizeof walked);
  edited = walked;
}

}  // namespace

void KeptQsos::keep(const TdbContest& q) {
  starts_.push_back(bytes_.size());
  switch (q.GetTyp()) {
    case eContestQSO:
    case eContestQSOTemp:
      appendRecord(bytes_, q.neuRecContestQSO);
      break;
    case eContestQSO99:
      appendRecord(bytes_, q.neuRecContestQSO99);
      break;
    case eContestQSOVar:
    case eContestQSOVarTemp:
      // The used part only: most of the tagged area is empty.
      bytes_.append(tagged::storedBytes(q.neuRecContestQSOVar));
      break;
    default:
      break;
  }
}

void KeptQsos::restore(TdbContest& q, std::size_t i) const {
  const qsizetype start = starts_[i];
  const qsizetype end = i + 1 < starts_.size() ? starts_[i + 1] : bytes_.size();
  const QByteArrayView bytes = QByteArrayView(bytes_).sliced(start, end - start);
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
