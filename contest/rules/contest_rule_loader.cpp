/*
 * Builds a rule record in two layers: common defaults first, then whatever the block of the type
 * code sets on top of them.
 */
#include "contest/rules/contest_rule_loader.h"

#include "contest/records/output_items.h"
#include "contest/rules/contest_blocks.h"
#include "contest/rules/contest_rule_frame.h"
#include "foundation/dates/vqdates.h"
#include "settings/setups.h"

namespace qy {

void fillContestRec(TContestRec& rec, TContestKopf& header, QChar contesttyp, std::uint8_t wie) {
  // Assigning a fresh record drops every value of the contest loaded before, so blocks need to set
  // only what differs.
  rec = TContestRec{};
  if (wie == 0) header.NutzeZus.setRaw(255);

  const PoSetupEigDaten eigDaten = oSetups->getEigDaten();
  ContestRuleFrame frame(header, eigDaten->EigLoc, eigDaten->Name_, eigDaten->VOrt);

  // Minutes to hours, truncated toward zero: a zone of UTC+5:30 gives -5.
  rec.UTCVersatz = oDates->getZeitZoneVersatz() / 60;
  rec.DOKMultiNichtErlaubt.clear();
  rec.Drucken = {outputItem::eLogCoverSheet, outputItem::eLogQsoList,     outputItem::stfFile,
                 outputItem::adifFile,       outputItem::paperCoverSheet, outputItem::paperQsoList,
                 outputItem::paperBandList};
  rec.DruckEmpfohlen = {};
  rec.MultiProAbweichendMulti4 = 4;
  rec.LfdNr000 = false;

  // Runs last so that the block's values win over the defaults above.
  if (const ContestBlock block = contestBlock(contesttyp)) block(rec, frame);
}

}  // namespace qy
