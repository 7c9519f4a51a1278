// The next serial numbers of a new contact, read from the highest numbers
// in the log through the object's own table object.

#include "contest/log/cont_log_alle.h"
#include "contest/tables/db_contest.h"

namespace {

// Key "wagNummer": the running numbers in ascending order.
constexpr int keyLfdNummer = 13;

}  // namespace

void TContLogAlle::_prim_get_Maxnummern(bool MitMaxNr, QChar aktband, const QString& aktmode,
                                        std::int32_t& maxnr, std::int32_t& NrAufBand,
                                        std::int32_t& NrAufMode, TdbContest* /*dbContestQSO*/) {
  if (MitMaxNr) maxnr = naechsteLfdNummer();
  NrAufBand = naechsteNummerAufBand(aktband);
  NrAufMode = naechsteNummerAufMode(aktmode);
}

std::int32_t TContLogAlle::naechsteLfdNummer() {
  TdbContest& log = *dbcontestLogintern;
  return log.Letzte(keyLfdNummer, eDBLimit1) ? log.cllfdNummer() + 1 : 1;
}

std::int32_t TContLogAlle::naechsteNummerAufBand(QChar aktband) {
  TdbContest& log = *dbcontestLogintern;
  return log.SearchBCNr_ESC(aktband, 0, eDBLimit1, eDBSearchAlle) && log.clBandcode() == aktband
             ? log.clNrAufBand() + 1
             : 1;
}

std::int32_t TContLogAlle::naechsteNummerAufMode(const QString& aktmode) {
  TdbContest& log = *dbcontestLogintern;
  return log.SearchModeNr_ESC(aktmode, 0, eDBLimit1, eDBSearchAlle) && log.clMode() == aktmode
             ? log.clNrAufMode() + 1
             : 1;
}
