/*
 * Takes value copies of eight settings records and hands the same eight back through the setters,
 * so edits stay private until putBack.
 */
#include "settings/mapping/setup_fields.h"
#include "settings/setups.h"

namespace qy {

std::unique_ptr<SetupCopies> SetupCopies::of(ToSetups& setups) {
  auto copies = std::make_unique<SetupCopies>();
  copies->weitere = *setups.getWeitere();
  copies->layout = *setups.getLayout();
  copies->eigDaten = *setups.getEigDaten();
  copies->animation = setups.getAnimation();
  copies->qsl = *setups.getQSL();
  copies->ext = *setups.getExtern();
  copies->felder = setups.getZusatzfelder();
  copies->contest = *setups.getContest();
  return copies;
}

// Replaces whole records: fields the caller left alone return as of() read them, so changes made
// in between are overwritten.
void SetupCopies::putBack(ToSetups& setups) const {
  setups.setWeitere(weitere);
  setups.setLayout(layout);
  setups.setEigDaten(eigDaten);
  setups.setAnimation(animation);
  setups.setQSL(qsl);
  setups.setExtern(ext);
  setups.setZusatzfelder(felder);
  setups.setContest(contest);
}

}  // namespace qy
