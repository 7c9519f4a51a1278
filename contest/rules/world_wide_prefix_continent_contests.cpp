// World-wide short-wave contests with serial-number or club exchanges whose
// multipliers depend on prefixes, continents and countries: CQ-WPX, WAEDC
// and EUDX. The Cabrillo category follows the log's category.

#include "contest/rules/contest_blocks.h"
#include "contest/rules/module_titles.h"

namespace qy {
namespace {

// What the world-wide contests of this file share: one log over all bands
// without band/time windows, the full set of outputs, and a Cabrillo
// category that is not assisted.
void setWorldWideDefaults(TContestRec& r, ContestRuleFrame& f) {
  // Call this before setCategory. It writes values for the whole contest that single category
  // entries then replace, and in the opposite order it would overwrite them. It leaves the
  // contest's name, exchange and multipliers to the caller.
  r.Hilfeindex = kContestHelpTopic;
  r.ZeitBandAuto = false;
  r.SchalterAuswertungSichtbar = false;
  r.Drucken = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  r.CabrilloBand = "ALL";
  r.CabrilloAssi = "NON-ASSISTED";
  f.header.NutzeZus.setRaw(255);
}

// Code 5: categories 1 to 5 in SSB and 6 to 10 in CW, each n and n + 5
// alike but for the mode; the CW categories with two or more transmitters
// count their serial numbers per band.
void cqWpx(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "25.05.2024", "25.05.2024", "00:00:00", "23:59:59");
  r.Druckcaption = "WPX-Contest " + f.contestYear();
  setKategorien(r, {{"SingleOP, All band, SSB", "SingleOP_All_band_SSB"},
                    {"SingleOP, Single band, SSB", "SingleOP_Single_band_SSB"},
                    {"MultiOP Single TX, SSB", "MultiOP_Single_TX_SSB"},
                    {"MultiOP Two TX, SSB", "MultiOP_Two_TX_SSB"},
                    {"MultiOP Multi TX, SSB", "MultiOP_Multi_TX_SSB"},
                    {"SingleOP, All band, CW", "SingleOP_All_band_CW"},
                    {"SingleOP, Single band, CW", "SingleOP_Single_band_CW"},
                    {"MultiOP Single TX, CW", "MultiOP_Single_TX_CW"},
                    {"MultiOP Two TX, CW", "MultiOP_Two_TX_CW"},
                    {"MultiOP Multi TX, CW", "MultiOP_Multi_TX_CW"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  // Kind 7 holds for most categories. The two that count per band replace it at the end of the
  // function, so this call has to come first.
  setExchangeKinds(r, {7});
  r.RST2caption = "Nr";
  setShortText(r.sZweitRSTs, f.headerDokOrDash());
  r.MultiSet = {1};
  r.cMultiName = "Prefix";
  r.MultiPro = 1;
  // The bare name is a fallback. It remains only when the category number is above 10, since
  // otherwise the mode is added further down.
  r.CabrilloName = "CQ-WPX";
  setWorldWideDefaults(r, f);
  // Mapping 0 to 1 at the start lets the rest work with 1 to 10 and spares the table a separate
  // entry for 0.
  const std::uint8_t t = f.teilnahmeart() == 0 ? 1 : f.teilnahmeart();  // 0 behaves as 1
  // The numbers above 10 leave here with the common settings in place, but without modes, a
  // Cabrillo mode or any operator entry.
  if (t > 10) return;
  const QString mode = t <= 5 ? QStringLiteral("SSB") : QStringLiteral("CW");
  setModes(r.ModeArray, {mode});
  r.CabrilloMode = mode;
  r.CabrilloName = "CQ-WPX " + mode;
  // Subtracting 5 folds the CW categories onto the SSB ones, so five entries serve ten categories.
  // Category 8 becomes 3 and gets "MULTI-OP", just as category 3 does. The mode is not in the
  // table because it was already set from the unfolded number.
  setCategory(r, t <= 5 ? t : t - 5,
              {{.kinds = {1}, .cabrilloOperator = "SINGLE-OP", .cabrilloHinweis = cabrilloPowerNote()},
               {.kinds = {2}, .cabrilloBand = "???", .cabrilloOperator = "SINGLE-OP",
                .cabrilloHinweis = cabrilloNoteLines({cabrilloPowerNote(), cabrilloBandNote()})},
               {.kinds = {3}, .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = cabrilloNoteLines({cabrilloOperatorNote(), cabrilloTwoClassPowerNote()})},
               {.kinds = {4}, .cabrilloOperator = "MULTI-OP", .cabrilloTransmitter = "TWO",
                .cabrilloHinweis = cabrilloOperatorNote()},
               {.kinds = {5}, .cabrilloOperator = "MULTI-OP", .cabrilloTransmitter = "UNLIMITED",
                .cabrilloHinweis = cabrilloOperatorNote()}});
  // The test uses t itself and not the folded number, so it meets only the CW categories with two
  // or more transmitters. Their SSB counterparts 4 and 5 also reach this point but keep kind 7.
  if (t == 9 || t == 10) {
    setExchangeKinds(r, {13});
  }
}

// Code 3. The configuration keeps the station's own continent in the
// header's ODXLoc: a station in Europe counts the countries outside it,
// any other the European and WAE countries.
void waedc(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  setContestPeriod(r, "14.09.2024", "15.09.2024", "00:00:00", "23:59:59");
  r.Druckcaption = "WAEDC-Contest " + f.contestYear();
  setKategorien(r, {{"Single-OP LOW, CW", "SingleOP_Low_CW"},
                    {"Single-OP HIGH, CW", "SingleOP_High_CW"},
                    {"Multi-OP, CW", "MultiOP_CW"},
                    {"Single-OP LOW, SSB", "SingleOP_Low_SSB"},
                    {"Single-OP HIGH, SSB", "SingleOP_High_SSB"},
                    {"Multi-OP, SSB", "MultiOP_SSB"},
                    {"Single-OP LOW, RTTY", "SingleOP_Low_RTTY"},
                    {"Single-OP HIGH, RTTY", "SingleOP_High_RTTY"},
                    {"Multi-OP, RTTY", "MultiOP_RTTY"}});
  r.Callbegrenzung = CallBandNurMeldung;
  setBands(r.BandArray, {"80 m", "40 m", "20 m", "15 m", "10 m"});
  // One kind is enough for all nine categories, as none of them changes the exchange. The mode and
  // the operator class are the only things that vary further down.
  setExchangeKinds(r, {7});
  r.RST2caption = "Nr";
  // The comparison is exact, so any text other than "EU" takes the second branch and is treated as
  // a station outside Europe. The choice changes both the multiplier set and its name, which must
  // stay in step.
  if (shortText(f.header.ODXLoc) == u"EU") {
    r.MultiSet = {2, 23};
    r.cMultiName = "DXCC";
  } else {
    r.MultiSet = {2, 3, 9, 14};
    r.cMultiName = "WAE";
  }
  r.MultiPro = 0;
  r.CabrilloName = "WAEDC";
  // The defaults come before the table here as well, so that whatever a category entry sets has
  // the last word.
  setWorldWideDefaults(r, f);
  // The categories run in three groups of three, CW, SSB and RTTY, each with low power, high power
  // and multi-operator. Category 8 is thus RTTY with "HIGH". RTTY contacts are logged under the
  // mode "DIGITAL", while the Cabrillo header says "RTTY". The multi-operator entries set no power
  // and carry a note instead.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"},
               {.kinds = {2}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {3}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {4}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"},
               {.kinds = {5}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {6}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()},
               {.kinds = {7}, .modes = {"DIGITAL"}, .cabrilloMode = "RTTY", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"},
               {.kinds = {8}, .modes = {"DIGITAL"}, .cabrilloMode = "RTTY", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {9}, .modes = {"DIGITAL"}, .cabrilloMode = "RTTY", .cabrilloOperator = "MULTI-OP",
                .cabrilloHinweis = multiOpCabrilloHinweis()}});
}

// Code 4.
void euDx(TContestRec& r, ContestRuleFrame& f) {
  setModuleTitles(r);
  // The period runs across midnight, from 18:00 on the first day to 18:00 on the second, 24 hours
  // in all.
  setContestPeriod(r, "03.02.2024", "04.02.2024", "18:00:00", "18:00:00");
  r.Druckcaption = "EUDX-Contest " + f.contestYear();
  setKategorien(r, {{"SingleOP, All band, Mixed, HP", "SingleOP_All_band_Mixed_HP"},
                    {"SingleOP, All band, Mixed, LP", "SingleOP_All_band_Mixed_LP"},
                    {"SingleOP, All band, Mixed, QRP", "SingleOP_All_band_Mixed_QRP"},
                    {"SingleOP, All band, CW", "SingleOP_All_band_CW"},
                    {"SingleOP, All band, CW, LP", "SingleOP_All_band_CW_LP"},
                    {"SingleOP, All band, SSB", "SingleOP_All_band_SSB"},
                    {"SingleOP, All band, SSB, LP", "SingleOP_All_band_SSB_LP"},
                    {"SingleOP, Single band, Mixed", "SingleOP_Single_band_Mixed"},
                    {"MOST - MultiOP", "MOST_MultiOP"},
                    {"M/M - MultiOP", "M_M_MultiOP"}});
  r.Callbegrenzung = CallBandModeNurMeldung;
  setBands(r.BandArray, {"160 m", "80 m", "40 m", "20 m", "15 m", "10 m"});
  // What is received and what is sent differ in kind, 19 against 99, so the fields are set one by
  // one and not through setExchangeKinds with its single list.
  r.ZweitRSTr = 19;
  r.ZweitRSTs = 99;
  r.RST2caption = "EUR";
  setShortText(r.sZweitRSTs, f.headerDokOrDash());
  r.MultiSet = {2, 3, 19};
  r.cMultiName = "EUR";
  r.cmulti2name = "DXCC";
  r.MultiPro = 0;
  r.CabrilloName = "EUDX";
  setWorldWideDefaults(r, f);
  // Categories 1 to 3 are mixed mode with falling power, 4 and 5 are CW, 6 and 7 SSB. Where a
  // caption names no power, as in category 4, the entry uses "HIGH". Category 7, for example,
  // gives SSB with "LOW". Category 10 differs from 9 only in the transmitter value "UNLIMITED".
  // The designated fields must keep the order in which the type declares them, or the code does
  // not compile.
  setCategory(r, f.teilnahmeart(),
              {{.kinds = {0, 1}, .modes = {"CW", "SSB", "FM"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH"},
               {.kinds = {2}, .modes = {"CW", "SSB", "FM"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "LOW"},
               {.kinds = {3}, .modes = {"CW", "SSB", "FM"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "QRP"},
               {.kinds = {4}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {5}, .modes = {"CW"}, .cabrilloMode = "CW", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"},
               {.kinds = {6}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "HIGH"},
               {.kinds = {7}, .modes = {"SSB"}, .cabrilloMode = "SSB", .cabrilloOperator = "SINGLE-OP",
                .cabrilloPower = "LOW"},
               {.kinds = {8}, .modes = {"CW", "SSB", "FM"}, .cabrilloBand = "???", .cabrilloMode = "MIXED",
                .cabrilloOperator = "SINGLE-OP", .cabrilloPower = "HIGH",
                .cabrilloHinweis = cabrilloBandNote("160M, 80M, 40M, 20M")},
               {.kinds = {9}, .modes = {"CW", "SSB", "FM"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "MULTI-OP", .cabrilloPower = "HIGH", .cabrilloHinweis = cabrilloOperatorNote()},
               {.kinds = {10}, .modes = {"CW", "SSB", "FM"}, .cabrilloMode = "MIXED",
                .cabrilloOperator = "MULTI-OP", .cabrilloPower = "HIGH", .cabrilloTransmitter = "UNLIMITED",
                .cabrilloHinweis = cabrilloOperatorNote()}});
}

// setWorldWideDefaults is not listed, because it is a shared step that the three contests call
// themselves. The numbers are the contest codes given above each function.
constexpr ContestBlockEntry kWorldWidePrefixContinentBlocks[]{
    {5, &cqWpx},
    {3, &waedc},
    {4, &euDx},
};

}  // namespace

// This is the file's one function outside the unnamed namespace. The span it returns refers to
// constant data that exists for the whole run, so a caller may keep it.
std::span<const ContestBlockEntry> worldWidePrefixContinentContests() { return kWorldWidePrefixContinentBlocks; }

}  // namespace qy
