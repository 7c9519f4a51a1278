#include "controls/panels/vqbrow.h"

#include "foundation/forms/vqform.h"

TvqForm* TvqBrow::GetSkalForm() const {
  if (TvqForm* given = skalForm_.get()) return given;
  return dynamic_cast<TvqForm*>(Owner());
}
