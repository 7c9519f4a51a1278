// The store: the settings object and the settings of the other services
// into the stored settings records. Only mapped fields are written.

#include <algorithm>
#include <cstring>

#include "foundation/dates/vqdates.h"
#include "foundation/services/window_services.h"
#include "foundation/strings/vqstrings.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/list_colours.h"
#include "settings/mapping/setup_fields.h"
#include "settings/mapping/setup_mapping.h"
#include "settings/setups.h"

namespace {

// The working copy into the stored value, by the conversions of
// setup_fields.h.
struct SaveVisitor {
  // Used for one-byte fields only. A wider field passed by reference would be misaligned in the
  // packed record, so the assertion stops the build until the pair is wrapped in QY_PACKED.
  template <class S, class M>
  void raw(S& s, const M& m) {
    static_assert(sizeof(S) == 1, "a wider number comes as a PackedNumber");
    s = static_cast<S>(m);
  }
  // An exact match for a Bool8 and a bool, so it is chosen over the template above.
  void raw(Bool8& s, const bool& m) { s.set(m); }
  template <class T, class M>
  void raw(const qy::PackedNumber<T, unsigned char>& s, const M& m) {
    // QY_PACKED yields a temporary, hence the const reference. Writing still works because set
    // changes the record's bytes and not the PackedNumber itself.
    s.set(static_cast<T>(m));
  }
  void flag(Bool8& s, bool m) { s.setRaw(m ? 255 : 0); }
  void negated(Bool8& s, bool m) { s.setRaw(m ? 0 : 255); }
  template <int N>
  void text(vqstring<N>& s, const QString& m) {
    qy::setShortText(s, m);
  }
  // No emptiness check on this side: an empty name is stored as empty, and the next load then
  // keeps the name it already has.
  template <int N>
  void textIfSet(vqstring<N>& s, const QString& m) {
    qy::setShortText(s, m);
  }
  template <std::size_t N>
  void block(std::uint8_t (&s)[N], const std::array<std::uint8_t, N>& m) {
    std::memcpy(s, m.data(), N);
  }
};

void storeColours(TSetupQy& qy, TSetupQyZus& zus, const ToSetupLayout& layout) {
  // The main background is not stored: it comes from what other programs
  // write, or from the default.
  qy.HGColor = layout.HGColorEingFenster_gc;
  qy.SchriftColor = layout.SchriftColor;
  qy.UeberschriftColor = layout.UeberschriftColorKlassisch_gc;
  qy.MenueColor = layout.MenueColor_gc;
  qy.Listencolor1 = globListenColor1;
  qy.ListenColor2 = globListenColor2;
  qy.ListenSchriftColor = globListenSchriftColor;
  zus.EingCaptionPanelColor = layout.EingCaptionPanelColor_gc;
  zus.EingPanelColor = layout.EingPanelColor_gc;
  zus.EingSchriftColor = layout.EingSchriftColor_gc;
  // The load accepts these two only when they are greater than 0.
  qy.FStatBestaetigt = oSetups->FarbeStatBestaetigt_gc;
  qy.FStatgearbeitet = oSetups->FarbeStatEmpfang_gc;
}

// The in-memory lists count from 1 and the stored ones from 0. The load ignores all five kinds
// when the first name is empty, so kind 1 decides whether the others come back.
void storeQslKinds(TSetupQyZus& zus, const ToSetupQSL& qsl) {
  for (int i = 1; i <= 5; ++i) {
    const std::size_t k = std::size_t(i - 1);
    qy::setShortText(zus.QSLart[k], qsl.QSLart[i]);
    zus.QSLb[k] = oStrings->Char2vqAnsichar(qsl.QSLbestaetigt[i]);
    zus.QSLv[k] = oStrings->Char2vqAnsichar(qsl.QSLversenden[i]);
    zus.QSLs[k] = oStrings->Char2vqAnsichar(qsl.QSLgesendet[i]);
    // Colours lie 4 bytes apart and may be unaligned, so they are reached by offset: kind 3 gives
    // k = 2 and is written 8 bytes after the start of QSLfarbe.
    qy::packedNumber<std::int32_t>(zus, offsetof(TSetupQyZus, QSLfarbe) + 4 * k)
        .set(qsl.QSLfarbe_gc[i]);
  }
}

void storeModes(TSetupQyZus& zus) {
  if (!oModi) return;
  for (int i = 1; i <= 13; ++i) qy::setShortText(zus.ModiZus[i - 1], oModi->GetModiZus(i - 1));
  // Every slot is cleared first because only the first count slots are refilled. The load adds
  // each non-empty slot, so a leftover name would return as a mode.
  for (vqstring12& mode : zus.EinzelModi) zeroRecord(mode);
  // At most 30 modes are stored. With 32 in the list the last two are left out; with 3, slots 0 to
  // 2 are filled and the rest stay zero.
  const int count = std::min(oModi->AnzEinzelModiAlt(), 30);
  for (int i = 0; i < count; ++i) qy::setShortText(zus.EinzelModi[i], oModi->GetEinzelModiAlt(i));
  qy::setShortText(zus.Modertty, oModi->getModeRTTY());
  qy::setShortText(zus.ModeAmtor, oModi->getModeAMTOR());
  qy::setShortText(zus.ModePactor, oModi->getModePactor());
  qy::setShortText(zus.Modefax, oModi->getModeFAX());
  qy::setShortText(zus.Modesstv, oModi->getModeSSTV());
  qy::setShortText(zus.Modeatv, oModi->getModeATV());
}

}  // namespace

void GlobalNachSetup(TSetupQy& qy, TSetupQyZus* zus, bool) {
  // Leaves before the first write, so without zus or oSetups the record qy is untouched too.
  if (!zus || !oSetups) return;
  const auto copies = qy::SetupCopies::of(*oSetups);
  const qy::SetupCopies& m = *copies;
  SaveVisitor v;
  qy::visitSetupFields(v, qy, *zus, m);

  qy.UTCDiff = UTCVersatzStunden;
  v.flag(qy.utcauto, UTCVersatzAusWindows);
  qy.LocalDiff = LokalVersatzStunden;
  zus->fontscalevonwindows = qy::Hook<qy::WindowServices>::get().fontScaleFromSystem();
  if (oPrefix)
    for (int i = 1; i <= 9; ++i) {
      // One pass fills both tables: i = 1 stores suffixes 1 and 10, i = 9 stores suffixes 9 and
      // 18.
      qy.CallSuffixe[i - 1] = oPrefix->getCallSuffix(i);
      zus->CallSuffixe2[i - 1] = oPrefix->getCallSuffix(9 + i);
    }
  storeModes(*zus);
  storeColours(qy, *zus, m.layout);
  // The program keeps no field-list widths; the diagram colours count as
  // set.
  for (std::size_t i = 0; i < 9; ++i)
    qy::packedNumber<std::int32_t>(*zus, offsetof(TSetupQyZus, FeldListeWidth) + 4 * i).set(0);
  v.flag(zus->DiagrammColors, true);

  if (!m.layout.FontName_.isEmpty()) qy::setShortText(zus->AllFontName, m.layout.FontName_);
  if (m.layout.FontSize != 0) zus->AllFontSize = std::uint8_t(m.layout.FontSize);
  // In screen-reader mode the flag list is off for the session only.
  if (!m.layout.Blinde) v.negated(qy.nflaggenindxccliste, m.animation.Flaggenlist);
  // Read from oSetups directly, as the own call is not part of SetupCopies.
  qy::setShortText(qy.EigCallContestfreeware, oSetups->GlobCall_);
  storeQslKinds(*zus, m.qsl);
  // The password: characters 1 to 20, and from character 20 on.
  const QString& password = m.ext.Callbook.QRZcom_pw;
  // The parts overlap by one character, which the load drops from the second. A password of 25
  // characters is stored as 20 and 6 and joined again as 20 + 5; one of 19 or fewer leaves the
  // second part empty.
  qy::setShortText(zus->qrzcom_pw1, password.left(20));
  qy::setShortText(zus->qrzcom_pw2, password.mid(19));
}
