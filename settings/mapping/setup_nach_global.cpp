// The load: stored settings records into the settings object and the
// settings of the other services.

#include <cstring>

#include "foundation/color_shade.h"
#include "foundation/dates/vqdates.h"
#include "foundation/services/window_services.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/list_colours.h"
#include "settings/mapping/district_labels.h"
#include "settings/mapping/setup_fields.h"
#include "settings/mapping/setup_mapping.h"
#include "settings/setups.h"

namespace {

// Stored value into the working copy, by the conversions of setup_fields.h.
struct LoadVisitor {
  template <class S, class M>
  void raw(const S& s, M& m) {
    static_assert(sizeof(S) == 1, "a wider number comes as a PackedNumber");
    m = static_cast<M>(s);
  }
  template <class T, class M>
  void raw(const qy::PackedNumber<T, const unsigned char>& s, M& m) {
    m = static_cast<M>(s.get());
  }
  void flag(const Bool8& s, bool& m) { m = s; }
  void negated(const Bool8& s, bool& m) { m = !s; }
  template <int N>
  void text(const vqstring<N>& s, QString& m) {
    m = qy::shortText(s);
  }
  template <int N>
  void textIfSet(const vqstring<N>& s, QString& m) {
    const QString t = qy::shortText(s);
    if (!t.isEmpty()) m = t;
  }
  template <std::size_t N>
  void block(const std::uint8_t (&s)[N], std::array<std::uint8_t, N>& m) {
    std::memcpy(m.data(), s, N);
  }
};

// The main background the suite starts with, and the one an older default
// is replaced by.
constexpr std::int32_t kDefaultBackground = 0x02CF9F7F;
constexpr std::int32_t kOldDefaultBackground = 0x02CD9E87;

void loadUtcOffsets(const TSetupQy& qy) {
  UTCVersatzStunden = qy.UTCDiff;
  UTCVersatzAusWindows = qy.utcauto;
  // Whole hours, the remainder dropped toward zero.
  if (UTCVersatzAusWindows) UTCVersatzStunden = oDates->getZeitZoneVersatz() / 60;
  LokalVersatzStunden = qy.LocalDiff;
}

// The layout colours and the list colours. When the five main colours are
// all 0 (a record no program has written colours into), the defaults stay.
void loadColours(const TSetupQy& qy, const TSetupQyZus& zus, ToSetupLayout& layout) {
  layout.Hintergrund_gc = kDefaultBackground;
  if (qy.HGColor || qy.SchriftColor || qy.UeberschriftColor || qy.ListenColor2 ||
      qy.ListenSchriftColor) {
    layout.HGColorEingFenster_gc = qy.HGColor;
    layout.SchriftColor = qy.SchriftColor;
    layout.UeberschriftColorKlassisch_gc = qy.UeberschriftColor;
    globListenColor2 = qy.ListenColor2;
    globListenColor1 = qy.Listencolor1 != 0 ? qy.Listencolor1 : globListenColor2;
    globListenSchriftColor = qy.ListenSchriftColor;
    if (layout.MenueColor_gc != 0) {
      layout.Hintergrund_gc = qy.DesktopColor_;
      if (layout.Hintergrund_gc == kOldDefaultBackground || layout.Hintergrund_gc == 0)
        layout.Hintergrund_gc = kDefaultBackground;
      layout.MenueColor_gc = qy.MenueColor;
    }
  }
  globListenAuswahlColor = qy::shadeColor(layout.HGColorEingFenster_gc, 30);
  if (zus.EingCaptionPanelColor || zus.EingPanelColor || zus.EingSchriftColor) {
    layout.EingCaptionPanelColor_gc = zus.EingCaptionPanelColor;
    layout.EingPanelColor_gc = zus.EingPanelColor;
    layout.EingSchriftColor_gc = zus.EingSchriftColor;
  }
  if (qy.FStatBestaetigt > 0) oSetups->FarbeStatBestaetigt_gc = qy.FStatBestaetigt;
  if (qy.FStatgearbeitet > 0) oSetups->FarbeStatEmpfang_gc = qy.FStatgearbeitet;
}

void loadFonts(const TSetupQyZus& zus, ToSetupLayout& layout) {
  const QString name = qy::shortText(zus.AllFontName);
  if (!name.isEmpty()) layout.FontName_ = name;
  if (zus.AllFontSize != 0) layout.FontSize = zus.AllFontSize;
  // Without a font size of its own the program follows the system.
  const quint8 fromSystem =
      zus.fontscalevonwindows == 0 && zus.AllFontSize == 0 ? 1 : zus.fontscalevonwindows;
  qy::Hook<qy::WindowServices>::get().setFontScaleFromSystem(fromSystem);
}

// The QSL kinds count only as a whole, and only when the first is named.
void loadQslKinds(const TSetupQyZus& zus, ToSetupQSL& qsl) {
  if (qy::shortText(zus.QSLart[0]).isEmpty()) return;
  for (int i = 1; i <= 5; ++i) {
    const std::size_t k = std::size_t(i - 1);
    qsl.QSLart[i] = qy::shortText(zus.QSLart[k]);
    qsl.QSLbestaetigt[i] = oStrings->vqAnsichar2Char(zus.QSLb[k]);
    qsl.QSLversenden[i] = oStrings->vqAnsichar2Char(zus.QSLv[k]);
    qsl.QSLgesendet[i] = oStrings->vqAnsichar2Char(zus.QSLs[k]);
    const std::int32_t colour =
        qy::packedNumber<std::int32_t>(zus, offsetof(TSetupQyZus, QSLfarbe) + 4 * k).get();
    if (colour != 0) qsl.QSLfarbe_gc[i] = colour;
  }
  qsl.BestaetigtZeichen = QStringLiteral("JjYyV");
  for (int i = 1; i <= 5; ++i) {
    const QChar mark = qsl.QSLbestaetigt[i];
    if (!mark.isNull() && !qsl.BestaetigtZeichen.contains(mark)) qsl.BestaetigtZeichen += mark;
  }
}

// Zero, and for the sent marks a blank, stand for the defaults.
void loadDefaultsForZero(qy::SetupCopies& m) {
  if (m.weitere.AnzNachkomma == 0) m.weitere.AnzNachkomma = 4;
  if (m.layout.ContScalei == 0) m.layout.ContScalei = 100;
  const auto mark = [](char& c, char fallback) {
    if (c == 0 || c == ' ') c = fallback;
  };
  mark(m.qsl.LastQSLsentExport, 'S');
  mark(m.qsl.QSLsentAutoQSL, 'A');
  mark(m.qsl.LastQSLsentDruck, 'S');
}

void loadModes(const TSetupQyZus& zus) {
  if (!oModi) return;
  oModi->ClearModiZus();
  for (int i = 1; i <= 13; ++i) oModi->AddModiZus(qy::shortText(zus.ModiZus[i - 1]), i - 1);
  oModi->ClearEinzelModiAlt();
  for (const vqstring12& mode : zus.EinzelModi)
    if (const QString text = qy::shortText(mode); !text.isEmpty()) oModi->AddEinzelModiAlt(text);
  const struct {
    const vqstring10& stored;
    void (ToModi::*set)(const QString&);
  } groups[] = {{zus.Modertty, &ToModi::setModeRTTY},  {zus.ModeAmtor, &ToModi::setModeAMTOR},
                {zus.ModePactor, &ToModi::setModePactor}, {zus.Modefax, &ToModi::setModeFAX},
                {zus.Modesstv, &ToModi::setModeSSTV},   {zus.Modeatv, &ToModi::setModeATV}};
  for (const auto& g : groups)
    if (const QString text = qy::shortText(g.stored); !text.isEmpty()) (oModi->*g.set)(text);
}

}  // namespace

void SetupNachGlobal(const TSetupQy& qy, const TSetupQyZus* zus) {
  if (!zus || !oSetups) return;
  const auto m = qy::SetupCopies::of(*oSetups);
  LoadVisitor v;
  qy::visitSetupFields(v, qy, *zus, *m);

  // Entries 1 to 9 of the call-suffix table only when the first is set.
  if (oPrefix && !qy::shortText(qy.CallSuffixe[0].C).isEmpty())
    for (int i = 1; i <= 9; ++i) oPrefix->setCallSuffix(i, qy.CallSuffixe[i - 1]);
  loadUtcOffsets(qy);
  loadColours(qy, *zus, m->layout);
  loadFonts(*zus, m->layout);
  m->animation.Flaggenlist = !qy.nflaggenindxccliste && !m->layout.Blinde;
  oSetups->GlobCall_ = qy::shortText(qy.EigCallContestfreeware);
  loadQslKinds(*zus, m->qsl);
  loadDefaultsForZero(*m);
  // The password is split over two fields, its 20th character stored in
  // both.
  m->ext.Callbook.QRZcom_pw =
      qy::shortText(zus->qrzcom_pw1) + qy::shortText(zus->qrzcom_pw2).mid(1);
  loadModes(*zus);
  if (oPrefix)
    for (int i = 1; i <= 9; ++i) oPrefix->setCallSuffix(9 + i, zus->CallSuffixe2[i - 1]);
  // Only German (1) and English (0) remain.
  if (Sprache >= 2) Sprache = 1;
  qy::setDistrictLabels(m->weitere);
  m->putBack(*oSetups);
}
