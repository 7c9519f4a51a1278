#pragma once
// The kinds of the library's button (TvqBitBtn::vqKind): 198 of them, kept
// in this order (ordinals 0 to 197). A kind gives the button its glyph
// bitmap (two cells: normal and disabled), its caption and its modal
// result; most kinds give nothing, and bkCustom is a button of its own.
// The kinds' bitmaps are shared: the first request of a kind draws its
// bitmap resource, later ones get the same bitmap.

#include <QString>
#include <cstdint>

#include "platform/widgets/basic_types.h"

class TBitmap;

enum TvqBitBtnKind : std::uint8_t {
  bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo,
  bkClose, bkAbort, bkRetry, bkIgnore, bkAll, bkWeiter,
  bkZurueck, bkEdit, bkUebernahme, bkDruck, bkNeu, bkAendern,
  bkLoeschen, bkZusatz, bkSuche, bkStat, bkGHelp, bkGClose,
  bkGDruck, bkGNeu, bkGAendern, bkGLoeschen, bkGSuche, bkGEinlesen,
  bkOption, bkGOption, bkGHistory, bkGAuswahlblau, bkGZF, bkGExport,
  bkExport, bkGMoveLR, bkGCopyLR, bkGKopie, bkGAmpelgelb, bkGAmpelrot,
  bkGAmpelgruen, bkGListe, bkGTabelle, bkGStatistik, bkGMatrix, bkGStart,
  bkGDiagramm, bkGHTML, bkHTML, bkGKarte, bkGLabel, bkKSchliessen,
  bkKZurueck, bkKVorwaerts, bkKAbbruch, bkKReset, bkKFAV, bkKOption,
  bkKEditDown, bkKEditUp, bkGAuswahlblauAlle, bkGAuswahlKeine, bkSpeichernAlsDatei, bkExportEMail,
  bkExportWeb, bkGAuswahlrot, bkGAuswahlrotAlle, bkGSpalten, bkGDruckvorschau, bkGExportEMail,
  bkGSat, bkGReset, bkGZurueck, bkGUhrzeit, bkGNotiz, bkGCallbook,
  bkGLex, bkGSpeichern, bkSpeichern, bkKClose, bkKClose12, bkGF11,
  bkUhrzeit, bkSAT, bkCallbook, bkLabel, bkTabelle, bkF11,
  bkReset, bkKarte, bkNotiz, bkListe, bkGRundeNeu, bkGRundeAendern,
  bkGRundeAbmelden, bkGRundeAlleabmelden, bkGQSLsetzen, bkGweitereFunktionen, bkweitereFunktionen, bkAward,
  bkGAward, bkGBackup, bkGRestore, bkGAutorestore, bkKHilfe, bkKNeu,
  bkKLoeschen, bkKDatum, bkKUhrzeit, bkKSpeichern, bkKUebernahme, bkKAuswahl,
  bkKDocAuswahl, bkKWeblink, bkGAktivieren, bkAktivieren, bkGhaken1blau, bkhaken1blau,
  bkGhaken1rot, bkhaken1rot, bkGhaken1gruen, bkHaken1gruen, bkGhaken3blau, bkhaken3blau,
  bkGhaken3rot, bkhaken3rot, bkGhaken3gruen, bkHaken3gruen, bkGAbgleich, bkAbgleich,
  bkHome, bkGHome, bkGArchiv, bkArchiv, bkCluster, bkUpload,
  bkGUpload, bkDownload, bkGDownload, bkInfo, bkGInfo, bkKZoom,
  bkGKarteWelt, bkGKarteEU, bkGStatErweitert, bkDNLog, bkGDNLog, bkGHinzufuegen,
  bkGOK, bkDateiSuchen, bkGDateiSuchen, bkOrdnerSuchen, bkGOrdnerSuchen, bkEinlesen,
  bkKopie, bkkKopie, bkkPfeilschwarz, bkGNetzwerk, bkGSlide, bkSlide,
  bkkSlide, bkGvor, bkVor, bkkVor, bkGzur, bkZur,
  bkkZur, bkGPause, bkPause, bkkPause, bkGStop, bkStop,
  bkkStop, bkGLupe, bkLupe, bkqslvaendern, bkqslvansicht32, bkqslvingruppe32,
  bkqslvausgruppe32, bkqslvgruppeneu32, bkqslvloeschen32, bkqslvneu32, bkqslvslide32, bkLeuchtpunktgrau,
  bkLeuchtpunktGruen, bkLeuchtpunktHellgruen, bkLeuchtpunktRot, bkLeuchtstrichgrau, bkLeuchtstrichGruen, bkLeuchtstrichRot,
  bkLeuchtpunktGelb, bkGEQSLFotobox, bkkLupeRechts, bkkOK, bkGQSLsetzens, bkGQSLsetzenr,
};

constexpr int kButtonKindCount = 198;
static_assert(bkGQSLsetzenr == kButtonKindCount - 1);

// The modal results above the toolkit's named ones: next, back, properties.
constexpr TModalResult mrWeiter = 15;
constexpr TModalResult mrZurueck = 16;
constexpr TModalResult mrEigenschaften = 17;

namespace qy {

struct ButtonKindLook {
  const char* resource = nullptr;  // the bitmap resource, or none
  bool setsCaption = false;        // none: the caption stays as it is
  QString caption;                 // "|" breaks the line
  TModalResult modalResult = mrNone;
};

const ButtonKindLook& buttonKindLook(TvqBitBtnKind kind);

// The kind's bitmap, drawn on first use and shared; nullptr for a kind
// without a bitmap resource.
const TBitmap* kindBitmap(TvqBitBtnKind kind);
// Frees every kind's bitmap (the controls layer at its end).
void freeKindBitmaps();

}  // namespace qy
