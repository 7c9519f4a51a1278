/*
 * Saves the state of pages and headers before an operation changes them, and writes it back when
 * the operation fails. startJournal forgets what was journaled, journalPage and journalHeader
 * append one image per page or header, and flushJournal must succeed before changed pages are
 * written. endSavedChange then writes the change through and empties the journal, or calls
 * rollbackJournal, which replays the images from offset 1. JournalPos, JournaledPages and
 * JournaledHeaders in the file block carry the state between these calls.
 */
#include "storage/isam/journal.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "storage/isam/engine_state.h"
#include "storage/isam/isam_error.h"
#include "storage/isam/page_cache.h"
#include "storage/isam/record_slots.h"
#include "storage/isam/table_headers.h"

namespace qy::isam {
namespace {

bool appendToJournal(IsamFileBlock& fb, const void* data, std::int64_t length) {
  // The position moves only after a complete write, so the next append overwrites a failed one.
  if (!fb.DiaF.write(fb.JournalPos, length, data)) return false;
  fb.JournalPos += length;
  return true;
}

// The header image of a descriptor: a key header, or for key 0 the data
// header's fields at offsets 0 to 16.
KeyHeader headerImageOf(const IsamFileBlock& fb, int keyNr, const IsamIndexDescr& d) {
  if (keyNr > 0) return d.keyHeader();
  KeyHeader h{};
  h.FirstFree = d.FirstFree;
  h.FreeCount = d.FreeCount;
  h.HighestNr = d.HighestNr;
  h.SlotLen = d.SlotLen;
  h.RootPage = fb.NrOfKeys;
  return h;
}

bool unreadable() {
  fail(10180);
  return false;
}

template <class T>
bool takeFrom(const QByteArray& journal, qsizetype at, T& value) {
  // A record that would run past the end is refused before anything is copied. The copy by memcpy
  // also allows the odd offsets at which journal records start.
  if (at + qsizetype(sizeof value) > journal.size()) return false;
  std::memcpy(&value, journal.constData() + at, sizeof value);
  return true;
}

// Writes a page before-image back to its slot.
bool restorePage(IsamFileBlock& fb, const QByteArray& journal, qsizetype at, std::uint16_t items,
                 qsizetype& length) {
  PageImageHead head;
  if (!takeFrom(journal, at, head) || head.KeyNr < 1 || head.KeyNr > fb.NrOfKeys)
    return unreadable();
  const IsamIndexDescr& d = fb.descr(head.KeyNr);
  if (items > d.PageItems) return unreadable();
  // The image length follows from the item count. With 3 items and a key length of 10, the items
  // take 3 * 19 = 57 bytes, the whole image 6 + 57 + 8 = 71, and the page written back 63.
  const qsizetype itemBytes = qsizetype(items) * (d.KeyLen + kItemOverhead);
  PageImageTail tail;
  if (!takeFrom(journal, at + kPageHeadLen + itemBytes, tail)) return unreadable();
  if (tail.PageNr < 1 || tail.PageNr > d.HighestNr || tail.PageNr > fb.MaxPages)
    return unreadable();
  QByteArray page(kPageHeadLen, '\0');
  const PageHead ph{items, tail.LeftmostRef};
  std::memcpy(page.data(), &ph, sizeof ph);
  page.append(journal.constData() + at + kPageHeadLen, itemBytes);
  length = kPageHeadLen + itemBytes + qsizetype(sizeof tail);
  return fb.IndF.write(fb.pageOffset(head.KeyNr, tail.PageNr), page.size(), page.constData()) ||
         unreadable();
}

// Puts a header before-image back into its descriptor and its file; a
// number that a reuse took from the free chain goes back onto it first.
bool restoreHeader(IsamFileBlock& fb, const HeaderImage& image) {
  const int k = image.KeyNr;
  if (k > fb.NrOfKeys) return unreadable();
  IsamIndexDescr& d = fb.descr(k);
  const KeyHeader& h = image.Header;
  // The image's FirstFree is the number the reuse took, and FreeHint the one behind it. If 7 was
  // taken from the chain 7, 4, then 4 goes back into the first bytes of slot 7 and the header
  // names 7 again.
  if (image.FreeHint != kNoFreeHint) {
    if (h.FirstFree < 1 || h.FirstFree > h.HighestNr) return unreadable();
    if (!fb.slotFile(k).write(fb.slotOffset(k, h.FirstFree), sizeof image.FreeHint,
                              &image.FreeHint))
      return unreadable();
  }
  if (k == 0) {
    // Key 0 carries the number of keys in RootPage, because both fields lie at offset 16. A
    // different count or slot length means that the image does not fit this table.
    if (h.SlotLen != d.SlotLen || h.RootPage != fb.NrOfKeys) return unreadable();
    d.FirstFree = h.FirstFree;
    d.FreeCount = h.FreeCount;
    d.HighestNr = h.HighestNr;
    d.ChainChecked = false;
    return writeDataHeader(fb, 0) || unreadable();
  }
  // The header is loaded into a copy, so a refused image leaves the live descriptor as it was.
  IsamIndexDescr restored = d;
  if (!loadKeyHeader(restored, h) || restored.SlotLen != d.SlotLen) return unreadable();
  d = restored;
  d.PathValid = false;
  d.HeaderDirty = false;
  const KeyHeader written = d.keyHeader();
  return fb.IndF.write(d.SectionOffset, sizeof written, &written) || unreadable();
}

bool isKeyChange(ChangeKind kind) {
  return kind == ChangeKind::AddKey || kind == ChangeKind::DeleteKey ||
         kind == ChangeKind::DeleteAllKeys;
}

}  // namespace

void startJournal(IsamFileBlock& fb) {
  fb.JournaledPages.clear();
  // Entry 0 stands for the data header, hence one more entry than there are keys.
  fb.JournaledHeaders.assign(std::size_t(fb.NrOfKeys) + 1, false);
}

bool journalPage(IsamFileBlock& fb, int keyNr, const IsamPage& page) {
  if (!fb.SaveFB) return true;
  const std::pair<int, std::int32_t> id{keyNr, pageNumberOf(page)};
  // Only the first image of an operation may be kept. Rollback replays forward, so a second image,
  // taken halfway through the operation, would overwrite the original state.
  if (std::find(fb.JournaledPages.begin(), fb.JournaledPages.end(), id) != fb.JournaledPages.end())
    return true;
  std::vector<char> image = packPage(page, fb.descr(keyNr));
  const PageImageHead head{page.ItemCount, std::uint16_t(keyNr), 0};
  // The image head has the size of the page head and replaces it in place. This overwrites
  // LeftmostRef, which is why the tail carries it along with the page number.
  std::memcpy(image.data(), &head, sizeof head);
  const PageImageTail tail{id.second, page.LeftmostRef};
  const char* tailBytes = reinterpret_cast<const char*>(&tail);
  image.insert(image.end(), tailBytes, tailBytes + sizeof tail);
  if (!appendToJournal(fb, image.data(), std::int64_t(image.size()))) return false;
  fb.JournaledPages.push_back(id);
  markJournaled(page);
  return true;
}

bool journalHeader(IsamFileBlock& fb, int keyNr, const IsamIndexDescr& image,
                   std::int32_t freeHint) {
  if (!fb.SaveFB || fb.JournaledHeaders[std::size_t(keyNr)]) return true;
  const HeaderImage record{kHeaderImageTag, std::uint16_t(keyNr), headerImageOf(fb, keyNr, image),
                           freeHint};
  if (!appendToJournal(fb, &record, sizeof record)) return false;
  fb.JournaledHeaders[std::size_t(keyNr)] = true;
  // A record's change follows at once: its header image must be on disk.
  return keyNr > 0 || !journalsLocally(fb) || fb.DiaF.flush();
}

bool flushJournal(IsamFileBlock& fb) {
  if (!journalsLocally(fb)) return true;
  if (!fb.DiaF.flush()) return false;
  // The marks that journalPage sets go only after the flush has succeeded; after a failure the
  // pages still count as waiting for their images.
  clearJournaledMarks();
  return true;
}

bool resetJournal(IsamFileBlock& fb) {
  if (!fb.DiaF.write(1, 0, nullptr)) return false;
  fb.JournalPos = 1;
  return !journalsLocally(fb) || fb.DiaF.flush();
}

bool rollbackJournal(IsamFileBlock& fb) {
  if (fb.ReadOnlyFB) {
    fail(10430);
    return false;
  }
  // Cached pages may hold the changes being undone, so they are dropped before the old contents
  // return to the file.
  dropPages(fb);
  const std::int64_t size = fb.DiaF.size();
  if (size < 0) return unreadable();
  QByteArray journal(qsizetype(size), '\0');
  if (!fb.DiaF.read(0, size, journal.data())) return unreadable();
  for (qsizetype at = 1;;) {
    std::uint16_t tag = 0;
    // Too few bytes for a tag end the journal normally: a file of one byte holds no images. A
    // record cut off behind its tag is an error instead.
    if (!takeFrom(journal, at, tag) || tag == kDialogTag) break;
    if (tag >= 1 && tag <= kMaxPageItems) {
      qsizetype length = 0;
      if (!restorePage(fb, journal, at, tag, length)) return false;
      at += length;
    } else if (tag == kHeaderImageTag) {
      HeaderImage image;
      if (!takeFrom(journal, at, image) || !restoreHeader(fb, image)) return unreadable();
      at += qsizetype(sizeof image);
    } else {
      return unreadable();
    }
  }
  // A remembered path may lead through pages that have just been replaced.
  for (IsamIndexDescr& d : fb.DIDPtr) d.PathValid = false;
  if (!fb.NSP || engine().netMode == 0) {
    if (!writeDataHeader(fb, 0) || !fb.DatF.flush()) return unreadable();
    if (fb.NrOfKeys > 0 && !fb.IndF.flush()) return unreadable();
  }
  // The journal is emptied last. Any earlier return leaves it in place, and replaying it writes
  // the same images again.
  return resetJournal(fb);
}

bool endSavedChange(IsamFileBlock& fb, ChangeKind kind, int keyNr, bool succeeded) {
  const bool local = journalsLocally(fb);
  if (succeeded && isKeyChange(kind)) {
    // The order matters: images first, then the changed pages, then the index file's flush. Only
    // after that may the journal be emptied, since until then it is the way back.
    succeeded = journalHeader(fb, keyNr, fb.descr(keyNr), kNoFreeHint) && flushJournal(fb) &&
                flushPages(fb, false) && (!local || fb.IndF.flush());
  } else if (succeeded) {
    succeeded = writeDataHeader(fb, 0) && (!local || fb.DatF.flush());
  }
  if (succeeded) return resetJournal(fb);
  // When the rollback fails, its own error stands and the number of the change is not reported.
  if (rollbackJournal(fb)) fail(std::int32_t(kind));
  return false;
}

}  // namespace qy::isam
