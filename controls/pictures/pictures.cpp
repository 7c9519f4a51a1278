/*
 * Draws the program's icons by name instead of loading them from files. Store names are taken
 * apart into stem, size and variant; host names and resource bitmaps come from fixed tables. Store
 * names and the kind bitmaps find their symbol and colour by a word search in kWords, while the
 * other tables state theirs directly. Symbols are drawn by paintSymbol, and resource bitmaps then
 * have their soft edges replaced by a solid key colour. The public functions return a null image
 * for a name outside their lists, and those lists are built once, on first use.
 */
#include "controls/pictures/pictures.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSize>
#include <array>
#include <optional>

#include "controls/pictures/symbols.h"

namespace qy {
namespace {

// What a picture shows, found by a word of its name.
struct Motif {
  Symbol symbol;
  QColor colour;
  QString text;  // key caps
};

// The colours have to stay above the tables, whose entries copy them.
const QColor kInkGreen(30, 140, 50);
const QColor kInkRed(200, 30, 30);
const QColor kInkBlue(30, 90, 170);
const QColor kInkDark(60, 60, 70);
const QColor kInkYellow(240, 190, 20);
const QColor kInkGrey(140, 140, 140);
const QColor kInkFaint(200, 200, 200);
const QColor kInkLightGreen(120, 220, 90);

// One row of the search table. The word has to be in small letters, since it is compared with a
// lowered stem; text is filled for the key symbols and empty for the rest.
struct Word {
  const char* word;
  Symbol symbol;
  QColor colour;
  const char* text;
};

// The first word that the stem (the name without prefix, size and
// variant, in small letters) contains decides; longer words that contain
// shorter ones come first.
const Word kWords[] = {
    {"weiterefunktionen", Symbol::Dots, kInkDark, ""},
    {"zusatz", Symbol::Dots, kInkDark, ""},
    {"hakenkeiner", Symbol::Grid, kInkGrey, ""},
    {"hakenblau", Symbol::Tick, kInkBlue, ""},
    {"hakenrot", Symbol::Tick, kInkRed, ""},
    {"hakengruen", Symbol::Tick, kInkGreen, ""},
    {"auswahlrot", Symbol::List, kInkRed, ""},
    {"auswahlblau", Symbol::List, kInkBlue, ""},
    {"auswahl", Symbol::Triangle, kInkDark, ""},
    {"pfeilschwarz", Symbol::Triangle, Qt::black, ""},
    {"kachelgross", Symbol::Tile, kInkGreen, ""},
    {"kachel", Symbol::Tile, kInkBlue, ""},
    {"ampelgelb", Symbol::Dot, kInkYellow, ""},
    {"ampelrot", Symbol::Dot, kInkRed, ""},
    {"ampelgruen", Symbol::Dot, kInkGreen, ""},
    {"leuchtpunktgrau", Symbol::Dot, kInkGrey, ""},
    {"leuchtpunkthgruen", Symbol::Dot, kInkLightGreen, ""},
    {"leuchtpunktgruen", Symbol::Dot, kInkGreen, ""},
    {"leuchtpunktrot", Symbol::Dot, kInkRed, ""},
    {"leuchtpunktgelb", Symbol::Dot, kInkYellow, ""},
    {"strichgrau", Symbol::Bar, kInkGrey, ""},
    {"strichgruen", Symbol::Bar, kInkGreen, ""},
    {"strichrot", Symbol::Bar, kInkRed, ""},
    {"strichgelb", Symbol::Bar, kInkYellow, ""},
    {"anfasserl", Symbol::GripLeft, kInkBlue, ""},
    {"anfasserr", Symbol::GripRight, kInkBlue, ""},
    {"anfassero", Symbol::GripUp, kInkBlue, ""},
    {"anfasseru", Symbol::GripDown, kInkBlue, ""},
    {"druckvorschau", Symbol::Magnifier, kInkDark, ""},
    {"exportemail", Symbol::Mail, kInkBlue, ""},
    {"listeneu", Symbol::List, kInkBlue, ""},
    {"liste", Symbol::List, kInkBlue, ""},
    {"abmelden", Symbol::Minus, kInkRed, ""},
    {"ausgruppe", Symbol::Minus, kInkRed, ""},
    {"ingruppe", Symbol::Plus, kInkGreen, ""},
    {"hinzufuegen", Symbol::Plus, kInkGreen, ""},
    {"neu", Symbol::Plus, kInkGreen, ""},
    {"aendern", Symbol::Pencil, kInkDark, ""},
    {"editdown", Symbol::ArrowDown, kInkDark, ""},
    {"editup", Symbol::ArrowUp, kInkDark, ""},
    {"edit", Symbol::Pencil, kInkDark, ""},
    {"papierkorb", Symbol::Bin, kInkRed, ""},
    {"loeschen", Symbol::Bin, kInkRed, ""},
    {"uebernahme", Symbol::Import, kInkGreen, ""},
    {"hole", Symbol::Import, kInkGreen, ""},
    {"einlesen", Symbol::Import, kInkBlue, ""},
    {"import", Symbol::Import, kInkBlue, ""},
    {"export", Symbol::Export, kInkBlue, ""},
    {"datenabgleich", Symbol::Sync, kInkBlue, ""},
    {"autorestore", Symbol::Archive, kInkGreen, ""},
    {"restore", Symbol::Archive, kInkGreen, ""},
    {"backup", Symbol::Archive, kInkBlue, ""},
    {"archiv", Symbol::Archive, kInkDark, ""},
    {"reset", Symbol::Reset, kInkBlue, ""},
    {"retry", Symbol::Reset, kInkBlue, ""},
    {"dateisuchen", Symbol::Magnifier, kInkBlue, ""},
    {"ordnersuchen", Symbol::Folder, kInkDark, ""},
    {"suche", Symbol::Magnifier, kInkBlue, ""},
    {"lupe", Symbol::Magnifier, kInkDark, ""},
    {"zoom", Symbol::Magnifier, kInkDark, ""},
    {"diagramm", Symbol::Chart, kInkBlue, ""},
    {"stat", Symbol::Chart, kInkBlue, ""},
    {"drucken", Symbol::Printer, kInkDark, ""},
    {"druck", Symbol::Printer, kInkDark, ""},
    {"optionen", Symbol::Gear, kInkDark, ""},
    {"option", Symbol::Gear, kInkDark, ""},
    {"spalten", Symbol::Columns, kInkDark, ""},
    {"tabelle", Symbol::Columns, kInkBlue, ""},
    {"matrix", Symbol::Grid, kInkBlue, ""},
    {"history", Symbol::Clock, kInkBlue, ""},
    {"uhr", Symbol::Clock, kInkDark, ""},
    {"kalender", Symbol::Calendar, kInkBlue, ""},
    {"docoeffnen", Symbol::Folder, kInkDark, ""},
    {"doc", Symbol::Document, kInkDark, ""},
    {"notiz", Symbol::Document, kInkDark, ""},
    {"lex", Symbol::Document, kInkBlue, ""},
    {"dnlog", Symbol::Document, kInkGreen, ""},
    {"qsl", Symbol::Document, kInkBlue, ""},
    {"label", Symbol::Document, kInkBlue, ""},
    {"kopie", Symbol::Copy, kInkDark, ""},
    {"copy", Symbol::Copy, kInkDark, ""},
    {"speichern", Symbol::Floppy, kInkBlue, ""},
    {"internet", Symbol::Globe, kInkBlue, ""},
    {"link", Symbol::Link, kInkBlue, ""},
    {"html", Symbol::Globe, kInkBlue, ""},
    {"globus", Symbol::Globe, kInkBlue, ""},
    {"karte", Symbol::Globe, kInkGreen, ""},
    {"netzwerk", Symbol::Globe, kInkDark, ""},
    {"favorit", Symbol::Star, kInkDark, ""},
    {"fav", Symbol::Star, kInkDark, ""},
    {"award", Symbol::Star, kInkDark, ""},
    {"home", Symbol::House, kInkDark, ""},
    {"info", Symbol::Info, kInkBlue, ""},
    {"hilfe", Symbol::Question, kInkBlue, ""},
    {"help", Symbol::Question, kInkBlue, ""},
    {"aktivieren", Symbol::Power, kInkGreen, ""},
    {"fotobox", Symbol::Camera, kInkDark, ""},
    {"ansicht", Symbol::Eye, kInkDark, ""},
    {"sat", Symbol::Satellite, kInkDark, ""},
    {"f11", Symbol::Key, kInkDark, "F11"},
    {"f8", Symbol::Key, kInkDark, "F8"},
    {"zf", Symbol::Key, kInkDark, "ZF"},
    {"start", Symbol::Play, kInkGreen, ""},
    {"slide", Symbol::Play, kInkBlue, ""},
    {"pause", Symbol::Pause, kInkBlue, ""},
    {"stop", Symbol::Stop, kInkRed, ""},
    {"abbruch", Symbol::Stop, kInkRed, ""},
    {"abort", Symbol::Stop, kInkRed, ""},
    {"weiter", Symbol::ArrowRight, kInkBlue, ""},
    {"vorwaerts", Symbol::ArrowRight, kInkBlue, ""},
    {"movelr", Symbol::ArrowRight, kInkBlue, ""},
    {"vor", Symbol::ArrowRight, kInkBlue, ""},
    {"zurueck", Symbol::ArrowLeft, kInkBlue, ""},
    {"zur", Symbol::ArrowLeft, kInkBlue, ""},
    {"ignore", Symbol::ArrowRight, kInkGrey, ""},
    {"abbrechen", Symbol::Cross, kInkRed, ""},
    {"cancel", Symbol::Cross, kInkRed, ""},
    {"schliessen", Symbol::Cross, kInkDark, ""},
    {"close", Symbol::Cross, kInkDark, ""},
    {"all", Symbol::DoubleTick, kInkGreen, ""},
    {"ok", Symbol::Tick, kInkGreen, ""},
    {"yes", Symbol::Tick, kInkGreen, ""},
    {"no", Symbol::Cross, kInkRed, ""},
};

// Searches from the top and takes the first word found anywhere in the stem, so the table's order
// is part of the result. "weiterefunktionen" must precede "weiter", or its dots would become an
// arrow; "notiz" must precede "no", or the note would become a cross. A new word has to be checked
// against the shorter ones above it and the longer ones below. The comparison is case-sensitive,
// so callers lower the stem first.
std::optional<Motif> motifOf(const QString& stem) {
  for (const Word& w : kWords)
    if (stem.contains(QLatin1StringView(w.word))) return Motif{w.symbol, w.colour, QString::fromLatin1(w.text)};
  return std::nullopt;
}

// The store's names; each picture with a size also comes in a grey (g) and
// a blue (b) variant.
const char* const kStoreNames[] = {
    "imgbtnok18", "imgbtnok24", "imgbtnok32", "imgbtnabbrechen15", "imgbtnabbrechen24", "imgbtnClose15",
    "imgbtnclose12", "imgbtnclose24", "imgbtnclose32", "imgbtnhilfe15", "imgbtnhilfe24", "imgbtnhilfe32",
    "imgbtnweiter15", "imgbtnweiter24", "imgbtnzurueck15", "imgbtnzurueck24", "imgbtnzurueck32",
    "imgbtnUebernahme15", "imgbtnuebernahme24", "imgbtndrucken24", "imgbtndruckvorschau32", "imgbtnneu15",
    "imgbtnneu24", "imgbtnaendern15", "imgbtnaendern24", "imgbtnaendern32", "imgbtnpapierkorb15", "imgbtnpapierkorb24",
    "imgbtnweiterefunktionen24", "imgbtnweiterefunktionen32", "imgbtnsuche24", "imgbtndiagramm24",
    "imgbtndiagramm32", "imgbtnimport24", "imgbtnimport32", "imgbtnoptionen15", "imgbtnoptionen24",
    "imgbtnoptionen32", "imgbtnhistory32", "imgbtnauswahlblau32", "imgbtnauswahlrotalle32", "imgbtnexport24",
    "imgbtnexportemail24", "imgbtnexportemail32", "imgbtnkopie15", "imgbtnkopie24", "imgbtnkopie32",
    "imgbtnstop32", "imgbtnstart32", "imgbtnlisteneu24", "imgbtnlisteneu32", "imgbtnhtml24", "imgbtnglobus24",
    "imgbtnglobus32", "imgbtnfavorit15", "imgbtnhakenkeiner_32", "imgbtnspalten32", "imgbtnsat24",
    "imgbtnsat32", "imgbtnreseto15", "imgbtnreseto24", "imgbtnreseto32", "imgbtnuhr24", "imgbtnuhr32",
    "imgbtnuhr15_qy7", "imgbtnkalender15_qy7", "imgbtnnotiz24", "imgbtnnotiz32", "imgbtnf832", "imgbtnF824",
    "imgbtnf1132", "imgbtnF1124", "imgbtnlex32", "imgbtnspeichern15", "imgbtnspeichern24", "imgbtnspeichern32",
    "imgbtnqsl24", "imgbtnrundeneu32", "imgbtnrundeaendern32", "imgbtnrundeabmelden32",
    "imgbtnrundealleabmelden32", "imgbtnaward24", "imgbtnaward32", "imgbtnbackup32", "imgbtnrestore32",
    "imgbtnautorestore32", "imgbtndocoeffnen14", "imgbtndoc14", "imgbtninternet14", "imgbtnaktivieren24",
    "imgbtnaktivieren32", "imgbtnhakenblau1_24", "imgbtnhakenblau1_32", "imgbtnhakenrot1_24",
    "imgbtnhakenrot1_32", "imgbtnhakengruen1_24", "imgbtnhakengruen1_32", "imgbtnhakenblau3_24",
    "imgbtnhakenblau3_32", "imgbtnhakenrot3_24", "imgbtnhakenrot3_32", "imgbtnhakengruen3_24",
    "imgbtnhakengruen3_32", "imgbtndatenabgleich24", "imgbtndatenabgleich32", "imgbtnarchiv24",
    "imgbtnarchiv32", "imgbtninfo32", "imgbtnkartewelt32", "imgbtnkarteeu32", "imgbtnstaterweitert32",
    "imgbtndnlog24", "imgbtnhinzufuegen", "imgbtndateisuchen24", "imgbtndateisuchen32",
    "imgbtnordnersuchen24", "imgbtnordnersuchen32", "imgbtnpfeilschwarz15", "imgbtnnetzwerk32",
    "imgbtneQSLFotobox32", "imgbtnhome24", "imgbtnhome32", "imgbtnzoom15", "imgbtnanfasserl32",
    "imgbtnanfasserr32", "imgbtnanfassero32", "imgbtnanfasseru32", "imgLupe24", "imgLupe32", "imgslide18",
    "imgslide24", "imgslide32", "imgvor18", "imgvor24", "imgvor32", "imgzur18", "imgzur24", "imgzur32",
    "imgpause18", "imgpause24", "imgpause32", "imgstop18", "imgstop24", "imgstop32", "imgqslvaendern32",
    "imgqslvansicht32", "imgqslvingruppe32", "imgqslvausgruppe32", "imgqslvgruppeneu32", "imgqslvloeschen32",
    "imgqslvneu32", "imgqslvslide32",
    // Without variants: strokes, status dots as PNG and as bitmap, the
    // tiles of the start page and the title band picture.
    "imgbtnstrichgraupng", "imgbtnstrichgruenpng", "imgbtnstrichrotpng", "imgbtnstrichgelbpng",
    "imgleuchtpunktgraupng15", "imgleuchtpunktgruenpng15", "imgleuchtpunkthgruenpng15", "imgleuchtpunktrotpng15",
    "imgleuchtpunktgelbpng15", "imgleuchtpunktgraubmp", "imgleuchtpunktgruenbmp", "imgleuchtpunkthgruenbmp",
    "imgleuchtpunktrotbmp", "imgleuchtpunktgelbbmp", "imgkachel36", "imgkachel40", "imgkachelgross36",
    "imgkachelgross40", "imgverlauf",
};

// The buttons of the large bars also come at 36 and 40 pixels, with their
// variants.
const char* const kLargeButtonWords[] = {
    "ok", "abbrechen", "close", "hilfe", "weiter", "zurueck", "uebernahme", "drucken", "druckvorschau", "neu",
    "aendern", "papierkorb", "weiterefunktionen", "suche", "diagramm", "import", "export", "exportemail",
    "optionen", "history", "kopie", "stop", "start", "listeneu", "html", "globus", "spalten", "sat", "reseto",
    "uhr", "notiz", "lex", "speichern", "qsl", "award", "backup", "restore", "archiv", "info", "datenabgleich",
    "home", "dateisuchen", "ordnersuchen", "netzwerk",
};

// Decides which listed names also get a grey and a blue sibling. The exceptions have to match the
// group without variants at the end of kStoreNames. A missing size is no exception:
// "imgbtnhinzufuegen" has none and still gets both.
bool hasVariants(const QString& name) {
  return !name.contains(QLatin1StringView("strich")) && !name.startsWith(QLatin1StringView("imgleuchtpunkt")) &&
         !name.startsWith(QLatin1StringView("imgkachel")) && name != QLatin1StringView("imgverlauf");
}

// The stem is matched as short as possible, so the digits at the end fall to the size and not to
// the stem. "imgbtnuhr15_qy7g" gives the stem "uhr", the digits "15", the mark "_qy7" and the
// variant "g". A name that does not match yields empty parts. The expression is compiled once and
// then shared.
const QRegularExpression& nameParts() {
  // prefix, stem, size and variant: "imgbtn" "hakenblau1_" "32" ""
  static const QRegularExpression re(QStringLiteral("^img(?:btn)?(.*?)(\\d*)(_qy7)?([gb]?)$"));
  return re;
}

// The sizes a name may state. A store name with another number at its end would give a null image
// until that number is added here.
constexpr std::array<int, 8> kSizes{12, 14, 15, 18, 24, 32, 36, 40};

// The size a number at the end of a name states: the number itself, or
// its last two digits after a key number ("f832", "f1124").
int sizeOf(const QString& digits) {
  // The whole number is tried before its last two digits. An empty or unlisted number matches
  // neither way and gives 0, which the caller treats as an unknown size.
  for (const QString& candidate : {digits, digits.right(2)})
    if (std::find(kSizes.begin(), kSizes.end(), candidate.toInt()) != kSizes.end()) return candidate.toInt();
  return 0;
}

QImage blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it has to be cleared before symbols with soft edges
  // are painted on it.
  image.fill(Qt::transparent);
  return image;
}

QImage drawn(const Motif& motif, QSize size) {
  QImage image = blank(size);
  QPainter painter(&image);
  // The symbol gets the whole image as its frame; an inset, as in glyphCells, is up to the caller.
  paintSymbol(painter, motif.symbol, QRectF(QPointF(0, 0), QSizeF(size)), motif.colour, motif.text);
  return image;
}

// The grey (g) or blue (b) variant of a picture.
QImage recoloured(const QImage& plain, QChar variant) {
  // In the format without premultiplied alpha the colour values do not depend on the pixel's
  // opacity, so soft edges get the same tone as the inside. The alpha is carried over unchanged
  // and the shape stays as it was.
  QImage image = plain.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The brightness alone decides the new colour. The dark ink (60, 60, 70) has brightness 61:
      // the grey variant becomes (61, 61, 61), the blue one (15, 30, 151). The blue part is capped
      // at 255, which is reached from a brightness of 165 on.
      const int g = qGray(line[x]);
      line[x] = variant == u'g' ? qRgba(g, g, g, qAlpha(line[x]))
                                : qRgba(g / 4, g / 2, std::min(255, g + 90), qAlpha(line[x]));
    }
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A band that fades from transparent to white, laid over a coloured panel.
QImage titleBand() {
  QImage image = blank(QSize(100, 100));
  QPainter painter(&image);
  // The fade runs from corner to corner, so the band brightens diagonally. Its last alpha is 170
  // of 255, which lets a third of the panel's colour through even at the bright end.
  QLinearGradient fade(0, 0, 100, 100);
  fade.setColorAt(0, QColor(255, 255, 255, 0));
  fade.setColorAt(1, QColor(255, 255, 255, 170));
  painter.fillRect(image.rect(), fade);
  return image;
}

// Turns a name into a picture without checking that it is listed; storePicture does that.
// "imgbtnF1124b" runs through as follows: stem "F" lowered to "f", digits "1124", stem extended to
// "f11", size 24, drawn as an F11 key cap and recoloured blue.
QImage storePictureOf(const QString& name) {
  // This name carries no word of the table, so it has to be handled before the search, which would
  // end in a null image.
  if (name == QLatin1StringView("imgverlauf")) return titleBand();
  const QRegularExpressionMatch m = nameParts().match(name);
  // Some listed names hold capitals, such as "imgbtnClose15", while the table's words are in small
  // letters.
  QString stem = m.captured(1).toLower();
  const QString digits = m.captured(2);
  // "f832": the key number belongs to the stem, the size is 32.
  if (digits.size() > 2 && sizeOf(digits) != digits.toInt()) stem += digits.chopped(2);
  const auto motif = motifOf(stem);
  if (!motif) return QImage();
  // Has to return before the variant is looked at: in "imgbtnstrichgraupng" the pattern takes the
  // last letter of "png" for the grey variant. The stem is then "strichgraupn", which still
  // contains its word.
  if (stem.contains(QLatin1StringView("strich"))) return drawn(*motif, QSize(31, 4));
  // Dots without a number, such as "imgleuchtpunktgraubmp", would otherwise get the 32 pixels of a
  // button. The early return also keeps the "g" of a name ending in "png" from being read as a
  // variant.
  if (stem.startsWith(QLatin1StringView("leuchtpunkt")) && digits.isEmpty()) return drawn(*motif, QSize(15, 15));
  // A button picture without a size in its name is one of 32 pixels.
  const int size = digits.isEmpty() ? 32 : sizeOf(digits);
  // Digits are present but state no known size, so nothing is drawn rather than a picture of a
  // guessed size.
  if (size == 0) return QImage();
  const QImage plain = drawn(*motif, QSize(size, size));
  // The variant is computed from the finished plain picture, so its outline is the same pixel for
  // pixel.
  return m.captured(4).isEmpty() ? plain : recoloured(plain, m.captured(4).at(0));
}

// ---- Pictures under the host's names

struct HostPicture {
  const char* name;
  Symbol symbol;
  QColor colour;
  bool mirrored;  // the magnifiers' handles point down to the left
};

const HostPicture kHostPictures[] = {
    {"weitere\\lupe-links_grau", Symbol::Magnifier, kInkGrey, true},
    {"weitere\\lupe-links_weiss", Symbol::Magnifier, Qt::white, true},
    {"Segoe MDL2 Assets\\E10A", Symbol::Cross, kInkDark, false},  // Cancel
    {"Segoe MDL2 Assets\\E946", Symbol::Info, kInkDark, false},   // Info
    // The list footer's buttons: white ones for a dark footer, grey ones
    // for a light footer.
    {"Brow\\brow_sortierung_weiss_weisserUG", Symbol::List, Qt::white, false},
    {"Brow\\brow_sortierung_grau_weisserUG", Symbol::List, kInkGrey, false},
    {"Brow\\brow_top_weiss", Symbol::ArrowUp, Qt::white, false},
    {"Brow\\brow_top_grau", Symbol::ArrowUp, kInkGrey, false},
    {"Brow\\brow_top_grau_inaktiv", Symbol::ArrowUp, kInkFaint, false},
    {"Brow\\brow_bottom_weiss", Symbol::ArrowDown, Qt::white, false},
    {"Brow\\brow_bottom_grau", Symbol::ArrowDown, kInkGrey, false},
    {"Brow\\brow_bottom_grau_inaktiv", Symbol::ArrowDown, kInkFaint, false},
    {"Brow\\brow_max_weiss", Symbol::Stop, Qt::white, false},
    {"Brow\\brow_max_grau", Symbol::Stop, kInkGrey, false},
    {"Brow\\brow_normal_weiss", Symbol::Copy, Qt::white, false},
    {"Brow\\brow_normal_grau", Symbol::Copy, kInkGrey, false},
    {"Brow\\brow_layout_icons_weiss_weisserUG", Symbol::Grid, Qt::white, false},
    {"Brow\\brow_layout_icons_grau_weisserUG", Symbol::Grid, kInkGrey, false},
    {"Brow\\brow_layout_kurz_weiss_weisserUG", Symbol::List, Qt::white, false},
    {"Brow\\brow_layout_kurz_grau_weisserUG", Symbol::List, kInkGrey, false},
    {"Brow\\brow_layout_tabelle_weiss_weisserUG", Symbol::Columns, Qt::white, false},
    {"Brow\\brow_layout_tabelle_grau_weisserUG", Symbol::Columns, kInkGrey, false},
    {"Brow\\brow_layout_balken_weiss_weisserUG", Symbol::Document, Qt::white, false},
    {"Brow\\brow_layout_balken_grau_weisserUG", Symbol::Document, kInkGrey, false},
    {"Pfeile\\pfeil_normal-fett_links_weiss", Symbol::ArrowLeft, Qt::white, false},
    {"Pfeile\\pfeil_normal-fett_links_dgrau", Symbol::ArrowLeft, kInkDark, false},
    {"Pfeile\\pfeil_normal-fett_rechts_weiss", Symbol::ArrowRight, Qt::white, false},
    {"Pfeile\\pfeil_normal-fett_rechts_dgrau", Symbol::ArrowRight, kInkDark, false},
};

// ---- Resource bitmaps

const QColor kTransparentKey(128, 128, 0);  // olive, as the glyphs' default

// The cells of a glyph on the key colour, with hard edges as in a
// bitmap of few colours: the picture, then its disabled look (grey with a
// white shine one pixel down and right).
// Opaque pixels on the transparent colour, as a bitmap resource holds them.
QImage keyedTransparent(const QImage& picture) {
  // Converting first undoes the premultiplied alpha. Otherwise a half-covered white edge pixel,
  // stored as about (128, 128, 128), would turn into opaque grey instead of white.
  QImage result = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    // From here on there is no partial transparency: pixels below alpha 128 take the key colour,
    // the others become fully opaque. A symbol painted in exactly the key colour could not be told
    // from the background.
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x)
      line[x] = qAlpha(line[x]) < 128 ? kTransparentKey.rgb() : (line[x] | 0xFF000000u);
  }
  return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage glyphCells(const Motif& motif, int cell, int cells) {
  // The cells lie side by side: two cells of 24 pixels make an image of 48 x 24.
  QImage drawnCells = blank(QSize(cell * cells, cell));
  QPainter painter(&drawnCells);
  // One pixel is left free on each side, so a 24 pixel cell holds a symbol of 22 pixels.
  paintSymbol(painter, motif.symbol, QRectF(1, 1, cell - 2, cell - 2), motif.colour, motif.text);
  if (cells > 1) {
    // The white copy has to be painted before the grey one, which then covers all but a thin rim
    // at the lower right. For a 24 pixel cell white starts at (26, 2) and grey at (25, 1); white
    // ends at 48 and 24, just within the image. One-cell glyphs have no disabled look.
    paintSymbol(painter, motif.symbol, QRectF(cell + 2, 2, cell - 2, cell - 2), Qt::white, motif.text);
    paintSymbol(painter, motif.symbol, QRectF(cell + 1, 1, cell - 2, cell - 2), QColor(128, 128, 128), motif.text);
  }
  // The painting has to be finished before the pixels are read and converted.
  painter.end();
  return keyedTransparent(drawnCells);
}

// The name is both the key that resourceBitmap compares and the source of the symbol through
// resourceStem; the cell size also tells whether a size letter is to be dropped.
struct Resource {
  const char* name;
  int cell;   // pixels
  int cells;
};

// The kind bitmaps ("VQBB" and the kind; G kinds 32, K kinds 15, the
// others 24 pixels, two cells each) and the glyphs of the edit buttons.
const Resource kResources[] = {
    {"VQBBOK", 24, 2}, {"VQBBCANCEL", 24, 2}, {"VQBBHELP", 24, 2}, {"VQBBYES", 24, 2},
    {"VQBBNO", 24, 2}, {"VQBBCLOSE", 24, 2}, {"VQBBABORT", 24, 2}, {"VQBBRETRY", 24, 2},
    {"VQBBIGNORE", 24, 2}, {"VQBBALL", 24, 2}, {"VQBBWEITER", 24, 2}, {"VQBBZURUECK", 24, 2},
    {"VQBBEDIT", 24, 2}, {"VQBBUEBERNAHME", 24, 2}, {"VQBBDRUCK", 24, 2}, {"VQBBNEU", 24, 2},
    {"VQBBAENDERN", 24, 2}, {"VQBBLOESCHEN", 24, 2}, {"VQBBZUSATZ", 24, 2}, {"VQBBSUCHE", 24, 2},
    {"VQBBSTAT", 24, 2}, {"VQBBGHELP", 32, 2}, {"VQBBGCLOSE", 32, 2}, {"VQBBGDRUCK", 32, 2},
    {"VQBBGNEU", 32, 2}, {"VQBBGAENDERN", 32, 2}, {"VQBBGLOESCHEN", 32, 2}, {"VQBBGSUCHE", 32, 2},
    {"VQBBGEINLESEN", 32, 2}, {"VQBBOPTION", 24, 2}, {"VQBBGOPTION", 32, 2}, {"VQBBGHISTORY", 32, 2},
    {"VQBBGAUSWAHLBLAU", 32, 2}, {"VQBBGZF", 32, 2}, {"VQBBGEXPORT", 32, 2}, {"VQBBEXPORT", 24, 2},
    {"VQBBGMOVELR", 32, 2}, {"VQBBGCOPYLR", 32, 2}, {"VQBBGKOPIE", 32, 2}, {"VQBBGAMPELGELB", 32, 2},
    {"VQBBGAMPELROT", 32, 2}, {"VQBBGAMPELGRUEN", 32, 2}, {"VQBBGLISTE", 32, 2}, {"VQBBGTABELLE", 32, 2},
    {"VQBBGSTATISTIK", 32, 2}, {"VQBBGMATRIX", 32, 2}, {"VQBBGSTART", 32, 2}, {"VQBBGDIAGRAMM", 32, 2},
    {"VQBBGHTML", 32, 2}, {"VQBBHTML", 24, 2}, {"VQBBGKARTE", 32, 2}, {"VQBBGLABEL", 32, 2},
    {"VQBBKSCHLIESSEN", 15, 2}, {"VQBBKZURUECK", 15, 2}, {"VQBBKVORWAERTS", 15, 2}, {"VQBBKABBRUCH", 15, 2},
    {"VQBBKRESET", 15, 2}, {"VQBBKFAV", 15, 2}, {"VQBBKOPTION", 15, 2}, {"VQBBKEDITDOWN", 15, 2},
    {"VQBBKEDITUP", 15, 2},
    {"VQBAUSWAHL", 12, 1}, {"VQBDOC3", 12, 1}, {"VQBHOLE", 12, 2}, {"VQBLINK", 12, 1},
};

// The bitmaps of the list panel: the pictures of its tool list (32 x 16),
// the first/page/line up and down arrows ("H" up, "R" down; 10 x 10) and
// its two close buttons. One cell each, the transparent colour around.
struct PanelBitmap {
  const char* name;
  int width;
  int height;
  Symbol symbol;
  QColor colour;
};
const PanelBitmap kPanelBitmaps[] = {
    {"SUCH", 32, 16, Symbol::Magnifier, kInkBlue},     {"SORT", 32, 16, Symbol::List, kInkBlue},
    {"LOESCH", 32, 16, Symbol::Bin, kInkRed},          {"AKTUALISIEREN", 32, 16, Symbol::Sync, kInkGreen},
    {"BTNENDH", 10, 10, Symbol::ArrowUp, kInkDark},    {"BTNSEITEH", 10, 10, Symbol::ArrowUp, kInkDark},
    {"BTNEINSH", 10, 10, Symbol::ArrowUp, kInkGrey},   {"BTNEINSR", 10, 10, Symbol::ArrowDown, kInkGrey},
    {"BTNSEITER", 10, 10, Symbol::ArrowDown, kInkDark}, {"BTNENDR", 10, 10, Symbol::ArrowDown, kInkDark},
    {"BTNCLOSE", 14, 14, Symbol::Cross, kInkDark},     {"BTNCLOSE2", 60, 15, Symbol::Cross, kInkDark},
    {"SCHNELLSUCHEQY42", 16, 16, Symbol::Magnifier, kInkGrey}, {"SORTIERUNGQY4", 16, 16, Symbol::List, kInkGrey},
};

// The stem of a resource: "VQBBGAMPELGELB" is "ampelgelb".
QString resourceStem(const Resource& r) {
  QString stem = QString::fromLatin1(r.name).toLower();
  // Kind bitmaps start with "VQBB" and lose four letters, the edit glyphs start with "VQB" and
  // lose three: "VQBAUSWAHL" becomes "auswahl".
  stem.remove(0, stem.startsWith(QLatin1StringView("vqbb")) ? 4 : 3);
  // Drops the size letter where the cell size shows there is one. Just one letter goes, so
  // "VQBBGKOPIE" passes through "gkopie" to "kopie" and keeps its own k. Entries of 24 pixels or
  // of one cell are left whole, as a leading g or k would belong to the word.
  if (r.cell != 24 && r.cells == 2 && (stem.startsWith(u'g') || stem.startsWith(u'k'))) stem.remove(0, 1);
  return stem;
}

}  // namespace

const QStringList& storePictureNames() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const QStringList names = [] {
    QStringList plain;
    for (const char* name : kStoreNames) plain << QString::fromLatin1(name);
    // Each word gives two plain names, and with the variants added below six: "ok" leads to
    // "imgbtnok36" and "imgbtnok40", each also with g and b.
    for (const char* word : kLargeButtonWords)
      for (const char* size : {"36", "40"}) plain << QStringLiteral("imgbtn") + QString::fromLatin1(word) + QString::fromLatin1(size);
    QStringList result;
    for (const QString& name : plain) {
      result << name;
      // The variants follow their plain name directly, so the list keeps the tables' order in
      // groups of three.
      if (hasVariants(name)) result << name + u'g' << name + u'b';
    }
    return result;
  }();
  return names;
}

QImage storePicture(const QString& name) {
  // Compares the exact spelling with the list. "imgbtnok12" is refused although storePictureOf
  // could draw it, and "imgbtnclose15" is refused because the list spells it "imgbtnClose15". The
  // picture is drawn anew at each call; a caller that needs it often should keep it.
  if (!storePictureNames().contains(name)) return QImage();
  return storePictureOf(name);
}

const QStringList& hostPictureNames() {
  static const QStringList names = [] {
    QStringList result;
    for (const HostPicture& p : kHostPictures) result << QString::fromLatin1(p.name);
    return result;
  }();
  return names;
}

QImage hostPicture(const QString& name) {
  for (const HostPicture& p : kHostPictures) {
    if (name != QLatin1StringView(p.name)) continue;
    // Host pictures have one size, 32 x 32. The key cap text can stay empty because no entry of
    // the table uses the key symbol.
    const QImage picture = drawn(Motif{p.symbol, p.colour, QString()}, QSize(32, 32));
    // Mirrors left to right only, which moves the magnifier's handle to the other side.
    return p.mirrored ? picture.mirrored(true, false) : picture;
  }
  return QImage();
}

const QStringList& resourceBitmapNames() {
  // Joins the names of both tables; resourceBitmap searches them in the same order, so a name
  // present in both would be drawn from the first.
  static const QStringList names = [] {
    QStringList result;
    for (const Resource& r : kResources) result << QString::fromLatin1(r.name);
    for (const PanelBitmap& b : kPanelBitmaps) result << QString::fromLatin1(b.name);
    return result;
  }();
  return names;
}

QImage resourceBitmap(const QString& name) {
  for (const Resource& r : kResources) {
    if (name != QLatin1StringView(r.name)) continue;
    // The symbol is found through the name, so a new entry in kResources also needs a fitting word
    // in kWords; without one the result is a null image although the name is listed.
    const auto motif = motifOf(resourceStem(r));
    return motif ? glyphCells(*motif, r.cell, r.cells) : QImage();
  }
  for (const PanelBitmap& b : kPanelBitmaps) {
    if (name != QLatin1StringView(b.name)) continue;
    // The symbol in the middle, as high as the bitmap.
    QImage cell = blank(QSize(b.width, b.height));
    QPainter painter(&cell);
    // The shorter edge gives the side of the square for the symbol, and the rest of the width is
    // split evenly. For 32 x 16 the side is 16 and the symbol starts at x = 8; for 60 x 15 it is
    // 15 and starts at 22.5. The top is fixed at 0, which fits because no entry is higher than
    // wide.
    const int side = std::min(b.width, b.height);
    paintSymbol(painter, b.symbol, QRectF((b.width - side) / 2.0, 0, side, side), b.colour, QString());
    painter.end();
    // The free area beside the symbol is transparent up to here and becomes the key colour, as in
    // the glyph cells.
    return keyedTransparent(cell);
  }
  return QImage();
}

}  // namespace qy
