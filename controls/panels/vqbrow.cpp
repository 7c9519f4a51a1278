#include "controls/panels/vqbrow.h"

#include "foundation/forms/vqform.h"

TvqForm* TvqBrow::GetSkalForm() const {
  if (TvqForm* given = skalForm_.get()) return given;
  return dynamic_cast<TvqForm*>(Owner());
}

int TvqBrow::SortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) {
  LKey = TKeyStr{};
  HKey = TKeyStr{};
  return OnSortList2Key ? OnSortList2Key(i, LKey, HKey) : 0;
}
