// Member lists of the contest log object: read on first use from the
// contest folder, extended in memory only.

#include "contest/log/cont_log_alle.h"
#include "contest/log/member_list.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/setups.h"

// Hands out the slot itself, not the list, so that LadeMitgliederliste can fill it; null for a
// number other than 1 or 2.
std::unique_ptr<qy::MemberList>* TContLogAlle::mitgliederliste(int Nr) {
  if (Nr == 1) return &tsqcwa1;
  if (Nr == 2) return &tsqcwa2;
  return nullptr;
}

bool TContLogAlle::LadeMitgliederliste(const QString& Name, int Nr) {
  std::unique_ptr<qy::MemberList>* liste = mitgliederliste(Nr);
  // A filled slot is kept: a later call with another Name but the same Nr still works on the first
  // list. A missing file fills it too, with an empty list.
  if (!liste || *liste) return false;
  *liste = std::make_unique<qy::MemberList>();
  (*liste)->load(oSetups->getDirs().DirContest, Name);
  return true;
}

int TContLogAlle::SucheInMitgliederliste(const QString& Name, const QString& Call, int Nr) {
  // The result is ignored, since false can also mean that the list is already there.
  LadeMitgliederliste(Name, Nr);
  std::unique_ptr<qy::MemberList>* liste = mitgliederliste(Nr);
  if (!liste) return -1;
  return (*liste)->find(1, oPrefix->CallAusCall(Call, false, nullptr));
}

QString TContLogAlle::MitgliederlistenSpalte(int n, int index, int Nr) {
  std::unique_ptr<qy::MemberList>* liste = mitgliederliste(Nr);
  if (n < 2 || !liste || !*liste) return QString();
  return (*liste)->column(n, index);
}

void TContLogAlle::open_und_add_zu_Datei(const QString& Wert, const QString& Name,
                                         const QString& Call, int Spalte, std::uint8_t Nr) {
  // This search also loads the list, so the append below has one; a call already listed keeps its
  // old columns.
  if (SucheInMitgliederliste(Name, Call, Nr) >= 0) return;
  std::unique_ptr<qy::MemberList>* liste = mitgliederliste(Nr);
  if (liste) (*liste)->append(oPrefix->CallAusCall(Call, false, nullptr), Spalte, Wert);
}
