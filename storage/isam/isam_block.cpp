/*
 * Copies the fields of one in-memory descriptor into a key header or a data header; members not
 * assigned here keep their initial value.
 */
#include "storage/isam/isam_block.h"

qy::isam::KeyHeader IsamIndexDescr::keyHeader() const {
  qy::isam::KeyHeader h{};
  h.FirstFree = FirstFree;
  h.FreeCount = FreeCount;
  h.HighestNr = HighestNr;
  h.SlotLen = SlotLen;
  h.RootPage = RootPage;
  // Any nonzero AllowDups is stored as exactly 1.
  h.AllowDups = AllowDups ? 1 : 0;
  h.KeyCount = KeyCount;
  h.PageItems = PageItems;
  return h;
}

qy::isam::DataHeader IsamIndexDescr::dataHeader(std::uint8_t nrOfKeys, std::uint8_t status) const {
  qy::isam::DataHeader h{};
  h.FirstFree = FirstFree;
  h.FreeCount = FreeCount;
  h.HighestNr = HighestNr;
  h.SlotLen = SlotLen;
  h.NrOfKeys = nrOfKeys;
  h.DataStatus = status;
  return h;
}
