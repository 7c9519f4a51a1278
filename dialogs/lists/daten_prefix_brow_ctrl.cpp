/*
 * Fills and paints the list of the prefix table: it decides the order and the row filter, turns
 * each record into text for the views and paints the grid cell and the list panels. The
 * constructor chooses the views, hooks the calculated fields and the cell painting, opens the
 * browser through reinit and only then sets up the search. Most of the work starts from the
 * current key number, which selects headings, search field, column order and bold text. Row text,
 * calculated fields and painting share the one record of buildRow, so a FindByRef in one of them
 * moves it for the others. A search replaces filter, key bounds and limit together before the
 * browser is updated.
 */
#include "dialogs/lists/daten_prefix_brow_ctrl.h"

#include <cmath>

#include "browser/data/brow_dataset.h"
#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/panels/browser_data_grid.h"
#include "foundation/forms/layout_access.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/language.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "logbook/search/such_regel_manager.h"
#include "platform/widgets/db_grid.h"
#include "refdata/locator/locator.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/setups.h"

namespace {

// The sort keys of the prefix table that the list offers.
constexpr int kKeyCountry = 7;
// Key values of this order start with H and the table's separator. reinit, DoBrowSortList2Key and
// DoBrowSuchFeld2KeyStr each build that start themselves and have to stay alike.
constexpr int kKeyDXCC = 14;

// A head piece blank-padded or cut to its width.
QString headPiece(const QString& s, int n) { return oStrings->PadCut(s, std::uint8_t(n), true); }

// As long as the settings do not exist, this answers false and rows and headings go without the
// flag column.
bool flagsInPrefixList() { return oSetups && oSetups->getAnimation().Flaggenlist; }

bool newLayoutActive() { return qy::Hook<qy::LayoutAccess>::get().layoutQy5(); }

// With on set, "DL" becomes "(DL)"; otherwise the text comes back as it is.
QString inParentheses(const QString& s, bool on) { return on ? u'(' + s + u')' : s; }

// The table field the search of a key looks in.
QString searchFieldOfKey(int key) {
  // Keys 2 and 14 are both searched in DXCC. Keys without a case of their own, such as 1 or 10,
  // fall back to Prefix. The empty name for key 0 goes with SucheMitRegelManager, which adds no
  // field for that key.
  switch (key) {
    case 0: return QString();
    case 2:
    case 14: return QStringLiteral("DXCC");
    case 4: return QStringLiteral("WAZ");
    case 5: return QStringLiteral("ITU");
    case 6: return QStringLiteral("Continent");
    case 7: return QStringLiteral("Country");
    case 8: return QStringLiteral("QSLBureau");
    case 9: return QStringLiteral("WAE");
    case 11: return QStringLiteral("wiePref");
    case 12: return QStringLiteral("DXCC2");
    case 13: return QStringLiteral("ADIFNr");
    default: return QStringLiteral("Prefix");
  }
}

}  // namespace

namespace qy {

// Compares the user's own call with the entries of a registry list, both sides trimmed and the
// entry upper-cased like the call. DoBrowSortList2Key asks it whether to leave the low bound open.
bool istHerstellerCall() {
  const QString own = oSetups->GetGlobCall(false, false).trimmed().toUpper();
  // Without this exit an empty own call would match a blank entry of the list.
  if (own.isEmpty()) return false;
  for (const QString& c : registryCallList(QStringLiteral("Herstellerrufzeichen")))
    if (c.trimmed().toUpper() == own) return true;
  return false;
}

}  // namespace qy

// The order of the steps matters: reinit passes on ID, so the ID is set first, and it tells
// InitBrowser whether the search panel is still absent, so InitSuche comes last.
TDatenPrefixBrowCtrl::TDatenPrefixBrowCtrl(TvqBrowPanel* aBrow, bool aUebernahme, const QString& aVonLoc, int Keynr,
                                           bool Karte, TdbBase* dbFeld, TvqForm* Skalform,
                                           enumbrLayoutInhalt ebrLayout, bool aklein)
    : TDatenBrowCtrl(aBrow, aUebernahme, dbFeld, Skalform, ebrLayout),
      VonLoc(aVonLoc),
      AufKarteWin(Karte),
      klein(aklein) {
  // The enum value is the position of the bit: a view with the value 3 becomes the mask 8, and
  // several views are joined with |.
  const auto bit = [](enumbrLayoutInhalt l) { return 1u << l; };
  enumsetbrLayoutInhalt views = bit(ebrLayoutKurz) | bit(ebrLayoutIcons) | bit(ebrLayoutListe1);
  // Blinde is tested before klein and therefore wins when both are set. It swaps the list view for
  // the long view, while klein drops the thumbnails.
  if (oSetups->getLayout()->Blinde)
    views = bit(ebrLayoutLang) | bit(ebrLayoutKurz) | bit(ebrLayoutIcons);
  else if (klein)
    views = bit(ebrLayoutKurz) | bit(ebrLayoutListe1);
  brow->InitAnsichtDirekt(views, ebrLayout);
  ID = 52;
  brow->events().OnCalcFields = [this](TBrowDataSet* ds) { DoBrowCalcFields(ds); };
  reinit(Keynr);
  if (TvqBrowDBGridCtrl* grid = brow->BrowDBGridCtrl(); grid && grid->DBControl) {
    // The painter found here is kept because the replacement calls it first for each cell, and
    // because the destructor hands it back to the grid.
    gridPainting_ = grid->DBControl->OnDrawColumnCell;
    grid->DBControl->OnDrawColumnCell = [this](TObject*, QRect r, int c, TColumn* col, TGridDrawState st) {
      PrefixBrowOnDrawColumnCell(r, c, col, st);
    };
  }
  // The list starts with an empty filter; SucheMitRegelManager puts its own in this place later.
  brow->query().SetFDFilter(qy::SqlFragment(), true);
  const QString info = QStringLiteral(
                           "DXCC, Prefix, Rufzeichen, WAZ, ITU, Kontinent, WAE können einzeln oder kombiniert "
                           "eingeben werden.\r\nBeispiel 1: \"Zeige mir alle DXCC mit WAZ 10.\"\r\nBeispiel 2: ") +
                       QStringLiteral("\"Polen\"");
  InitSuche(QStringList{QStringLiteral("DXCC"), QStringLiteral("Land"), QStringLiteral("u.a.")}.join(
                QStringLiteral(", ")),
            51, info, 10, 15);
}

TDatenPrefixBrowCtrl::~TDatenPrefixBrowCtrl() {
  if (!brow) return;
  // The handler is a lambda that holds this object, so the browser must not keep it once the
  // object is gone.
  brow->events().OnCalcFields = nullptr;
  if (TvqBrowDBGridCtrl* grid = brow->BrowDBGridCtrl(); grid && grid->DBControl && gridPainting_)
    grid->DBControl->OnDrawColumnCell = gridPainting_;
}

// Creates the record on first use and hands out the same one from then on. What a caller reads
// from it is valid only until the next FindByRef on it, so no reference to it should be kept
// across other calls of this class.
TdbPrefix& TDatenPrefixBrowCtrl::buildRow() {
  if (!dbPrefixBuildrow) dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite);
  return *dbPrefixBuildrow;
}

// Opens the browser in the given order. The country order gets the low bound "A" and the DXCC
// order H, separator, 1, so entries that sort before these, such as empty names, lie below the
// bound. Other keys start with an empty bound.
void TDatenPrefixBrowCtrl::reinit(int Keynr) {
  const QString sep = browdbFeld->sqlTrenner();
  QString low;
  if (Keynr == kKeyCountry) low = QStringLiteral("A");
  if (Keynr == kKeyDXCC) low = QStringLiteral("H") + sep + QStringLiteral("1");
  brow->InitBrowser(ID, browdbFeld, Keynr, false, oStrings->Str2KeyStr(low), TKeyStr{}, panelsuchetop == nullptr,
                    SkalForm, true, !klein, true, false);
}

// The position of an entry is its meaning: DoBrowSortList2Key takes index 0 as the DXCC order and
// index 1 as the country order, so both methods have to change together.
void TDatenPrefixBrowCtrl::DoBrowInitSortList() {
  brow->sorting().Sortlistitemsclear();
  brow->sorting().SortlistItemsadd(QStringLiteral("DXCC"), QString());
  brow->sorting().SortlistItemsadd(QStringLiteral("Land"), QString());
}

// Translates the chosen entry into a key number and its bounds. An index other than 0 or 1 gives
// key 0 with empty bounds. The high bound is left empty in each case.
int TDatenPrefixBrowCtrl::DoBrowSortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) {
  const bool maker = qy::istHerstellerCall();
  int key = 0;
  QString low;
  if (i == 0) {
    key = kKeyDXCC;
    low = QStringLiteral("H") + browdbFeld->sqlTrenner() + QStringLiteral("1");
  } else if (i == 1) {
    key = kKeyCountry;
    low = QStringLiteral("A");
  }
  // Where istHerstellerCall holds, the low bound is empty too, so entries that sort before the
  // usual start are not cut off.
  LKey = oStrings->Str2KeyStr(maker ? QString() : low);
  HKey = TKeyStr{};
  // Only for the order taken, not while the list looks entries up (a
  // column head asking which entry sorts by it, while the list paints).
  if (panelsuchetop && !brow->menus().SortList2KeyOhneAction)
    panelsuchetop->SetCheckboxNurCaption_(brow->sorting().SortListItems(i));
  return key;
}

// Builds the key value for the text typed into the footer, upper-cased like the stored start
// letters. In the DXCC order "dl" becomes H, separator, DL; without the start it would not match
// the values of that key. A missing footer field counts as empty text.
TKeyStr TDatenPrefixBrowCtrl::DoBrowSuchFeld2KeyStr() {
  QString text =
      brow->footer().eFooterSuchFeld ? oStrings->AnsiUpperCase(brow->footer().eFooterSuchFeld->Text()) : QString();
  if (brow->GetCurrentKeyNr() == kKeyDXCC) text = QStringLiteral("H") + browdbFeld->sqlTrenner() + text;
  return oStrings->Str2KeyStr(text);
}

// Calculates from the user's own locator to that of the record. Both texts are cleared first, so
// they are empty whenever the result is false; the callers in this class rely on that and ignore
// the result.
bool TDatenPrefixBrowCtrl::headingAndDistance(TdbPrefix& p, QString& heading, QString& distance) {
  heading.clear();
  distance.clear();
  const QString loc = p.Loc().trimmed();
  if (loc.isEmpty() || !oLocator) return false;
  double entf = 0, beam = 0;
  if (!oLocator->LocLoc2Entf(oSetups->getEigDaten()->EigLoc, loc, entf, beam, QStringLiteral("Prefixliste")))
    return false;
  heading = oStrings->Str(beam, 3, 1, u',');
  distance = oStrings->Str(entf, 5, 0, u',');
  return true;
}

// Gives the value of one calculated column by its name, and an empty text for a name it does not
// know.
QString TDatenPrefixBrowCtrl::DoBrowGetCalcField(const QString& Fieldname, TdbPrefix& p) {
  if (Fieldname == u"Land, deutsch") return oPrefix->PrefixDeutsch(p.Country());
  if (Fieldname == u"Loc") return p.Loc();
  if (Fieldname == u"bis") {
    // The column shows the range of the last letter: with the start character A and the prefix DL
    // it reads "A-L". Without a start character or a prefix there is no range, and back() must not
    // be called on an empty string.
    const QChar von = p.VonChar();
    const QString prefix = p.Prefix();
    return von.isNull() || von == u' ' || prefix.isEmpty() ? QString() : QString(von) + u'-' + prefix.back();
  }
  if (Fieldname == u"Richtung" || Fieldname == u"Entfernung") {
    QString heading, distance;
    headingAndDistance(p, heading, distance);
    return Fieldname == u"Richtung" ? heading : distance;
  }
  return QString();
}

// Loads the record named by hrowID and sets only those calculated fields that the dataset carries.
// If the record is not found, the fields are left untouched.
void TDatenPrefixBrowCtrl::DoBrowCalcFields(TBrowDataSet* ds) {
  try {
    TdbPrefix& p = buildRow();
    if (!p.FindByRef(ds->FieldText(QStringLiteral("hrowID")).toInt())) return;
    QStringList names{QStringLiteral("Land, deutsch"), QStringLiteral("Loc"), QStringLiteral("bis")};
    const int key = brow->GetCurrentKeyNr();
    // Heading and distance need a locator calculation per row, so they are asked for only in the
    // DXCC and country orders named here.
    if (key == 2 || key == 7 || key == 13 || key == 14) names << QStringLiteral("Richtung") << QStringLiteral("Entfernung");
    for (const QString& name : names)
      if (ds->CalcFields().contains(name)) ds->SetCalcValue(name, DoBrowGetCalcField(name, p));
  } catch (const std::exception& e) {
    // The error ends here as a message with the table name, so it does not travel on into the
    // dataset that asked for the fields.
    oMessages->vqHinweis(QStringLiteral("Datenbankfehler"), QStringLiteral("Feldzugriff fehlgeschlagen"),
                         (brow->BrowDBListeCtrl() ? brow->BrowDBListeCtrl()->QTableName : QString()) + u' ' + QString::fromUtf8(e.what()), false);
  }
}

// Builds the heading for the current order and view. In the column views the pieces are divided by
// semicolons and have to follow the order in which rowText joins its values; a change to one needs
// the same change in the other.
void TDatenPrefixBrowCtrl::DoBrowSetHeaderFooter() {
  const int key = brow->GetCurrentKeyNr();
  // The list takes its first order before the search bar exists, and
  // quietly: the bar's "nur" box is named after the order shown here.
  if (const int entry = brow->sorting().sortEntryOfKey(key); panelsuchetop && entry >= 0)
    panelsuchetop->SetCheckboxNurCaption_(brow->sorting().SortListItems(entry));
  // rowText makes the same test for keys 7 and 13, so that heading and rows both start with the
  // country.
  const bool byCountry = key == 7 || key == 13;
  const enumbrLayoutInhalt view = brow->brLayout;
  const bool shortOrThumbs = view == ebrLayoutKurz || view == ebrLayoutIcons;
  const QString zones = headPiece(QStringLiteral("CQ"), 3) + u';' + headPiece(QStringLiteral("IT"), 3) + u';' +
                        headPiece(QStringLiteral("Co"), 3) + u';' + headPiece(QStringLiteral("Loc"), 7) + u';' +
                        QStringLiteral("Richtung;Entfernung");
  const QString land = headPiece(QStringLiteral("Land"), 21) + u';' + headPiece(QStringLiteral("Land, deutsch"), 20);
  QString head;
  QString caption;
  if (!byCountry) {
    head = shortOrThumbs ? headPiece(QStringLiteral("DXCC"), 4) + u' ' + headPiece(QStringLiteral("Land"), 30)
                         : headPiece(QStringLiteral("DXCC"), 4) + u';' + land + u';' + zones;
    caption = QStringLiteral("DXCC");
  } else {
    head = shortOrThumbs ? headPiece(QStringLiteral("Land"), 30) : land + u';' + headPiece(QStringLiteral("DXCC"), 4) + u';' + zones;
    caption = TextDeutschEnglisch(QStringLiteral("Land"), QStringLiteral("Country"));
  }
  if (flagsInPrefixList()) head = QStringLiteral(" .;") + head;
  if (view == ebrLayoutLang) head += QString(255, u' ');
  // These two views show a row as one column, so the semicolons, including the one after the flag
  // piece, must go.
  if (shortOrThumbs) head.remove(u';');
  // The short view throws away the heading built so far, flag piece included, and sets its own.
  // The [8] in it matches the mark rowText puts between entity and name.
  if (view == ebrLayoutKurz) {
    head = byCountry ? caption : headPiece(QStringLiteral("DXCC[8] / Name"), 40);
    brow->layouts().brLayoutUeberschriftKurz = head.trimmed();
  }
  if (view == ebrLayoutIcons) head = headPiece(head, 30);
  // Each pair ties a column heading to its table field, as CQ to WAZ. The names before the colons
  // have to match the headings built above.
  brow->query().FDFelder = QStringLiteral(".:ADIFNr;CQ:WAZ;IT:ITU;Co:Continent;Land:Country;QSL-Büro:QSLBureau;");
  // Cleared before the heading is set, so that formats and column keys of an earlier order or view
  // do not carry over.
  brow->layouts().brFormat.fill(0);
  brow->layouts().brCol2Key.fill(0);
  brow->SetHeaderFooter(head, caption);
}

// Joins one record into the text of a row: pieces with bracketed numbers for the thumbnails, one
// short text for the short view, values divided by semicolons for the others. Unofficial entities
// stand in parentheses, except in the thumbnails.
QString TDatenPrefixBrowCtrl::rowText(TdbPrefix& p) {
  const enumbrLayoutInhalt view = brow->brLayout;
  const bool thumbs = view == ebrLayoutIcons;
  const bool shortList = view == ebrLayoutKurz;
  const bool unofficial = p.InOff();
  const QString german = oPrefix->PrefixDeutsch(p.Country());
  const QString dxcc = inParentheses(p.DXCC(), unofficial && !thumbs);
  QString country = shortList || thumbs ? german : p.Country() + u';' + german;
  // A record that refers to another prefix shows that reference in place of its country names.
  if (!p.wiePref().isEmpty()) country = QStringLiteral("wie ") + p.wiePref();
  QString heading, distance;
  headingAndDistance(p, heading, distance);
  const QString rest = p.WAZ() + u';' + p.ITU() + u';' + p.Continent() + u';' + p.Loc() + u' ' + u';' + heading + u';' +
                       distance;
  QString prefixText = inParentheses(p.Prefix(), unofficial);
  const QChar von = p.VonChar();
  // A start character of 0 to 9 or A to Z replaces the last letter for the beginning of the range:
  // prefix DL with the start A gives "DA; L ". Other characters leave the plain prefix.
  if (!p.Prefix().isEmpty() && (von.isDigit() || (von >= u'A' && von <= u'Z'))) {
    const QString prefix = p.Prefix();
    prefixText = inParentheses(prefix.left(prefix.size() - 1) + von, unofficial && !thumbs) + u';' + u' ' + prefix.back() + u' ';
  }
  const QString adif = oStrings->Str(std::int32_t(p.ADIFNr()), 4);
  const bool byCountry = brow->GetCurrentKeyNr() == 7 || brow->GetCurrentKeyNr() == 13;
  QString row;
  if (thumbs) {
    row = prefixText + QStringLiteral("[7]") + dxcc + QStringLiteral("[7]") + adif + QStringLiteral("[0]") + german +
          QStringLiteral("[15]") + (byCountry ? p.Country() + QStringLiteral("[15]") : dxcc + QStringLiteral("[7]"));
  } else if (shortList) {
    row = byCountry ? country : dxcc + QStringLiteral("[8] ") + country;
  } else {
    row = byCountry ? country + u';' + dxcc + u';' + rest : dxcc + u';' + country + u';' + rest;
  }
  if (!thumbs && flagsInPrefixList()) {
    // The number fills the flag column. The short view of the new layout goes without it, so its
    // row begins with the entity or the country.
    if (!shortList || !newLayoutActive()) row = adif + u';' + row;
    // The minus overwrites the first character instead of being put in front, so the text keeps
    // its length. PrefixBrowOnDrawColumnCell recognises a deleted entity by it; the empty check
    // keeps row[0] within the string.
    if (p.IstDeleted() && !row.isEmpty()) row[0] = u'-';
  }
  return row;
}

// A reference that is no longer found gives an empty row.
void TDatenPrefixBrowCtrl::DoBrowBuildRow(RowRec& RR) {
  TdbPrefix& p = buildRow();
  RR.Row = p.FindByRef(RR.Ref) ? rowText(p) : QString();
}

// Lets the saved painter draw the cell, then paints over the flag area. That area is the whole
// first column, or in the short view the left edge of the cell.
void TDatenPrefixBrowCtrl::PrefixBrowOnDrawColumnCell(QRect Rect, int DataCol, TColumn* Column, TGridDrawState State) {
  if (gridPainting_) gridPainting_(nullptr, Rect, DataCol, Column, State);
  TvqBrowDBGridCtrl* grid = brow->BrowDBGridCtrl();
  if (!flagsInPrefixList() || !grid || !grid->DBControl || inDXCCBrowDrawCell) return;
  const bool shortList = brow->brLayout == ebrLayoutKurz;
  if (DataCol != 0 && !shortList) return;
  // Painting that is set off again from in here stops after the standard drawing. The flag is
  // cleared only at the end, so an early return added in between would switch this painting off
  // for good.
  inDXCCBrowDrawCell = true;
  QRect cell = Rect;
  // At most 30 pixels are painted over, so the text to the right of them stays; a narrower cell
  // keeps its own width.
  if (shortList) cell.setWidth(std::min(cell.width(), 30));
  TCanvas* c = grid->DBControl->Canvas();
  c->Brush()->SetColor(qy::Hook<qy::LayoutAccess>::get().ColorSwitch_gc(clWhite, QStringLiteral("Grid"),
                                                                          QStringLiteral("Zelle")));
  // Covers what the standard painter put here, such as the number or the minus that rowText sets
  // in front.
  c->FillRect(cell);
  TBrowDataSet* ds = grid->GetDataSet();
  TdbPrefix& p = buildRow();
  const QString text = ds && p.FindByRef(ds->FieldText(QStringLiteral("hrowID")).toInt()) ? rowText(p) : QString();
  // The minus comes from rowText for a deleted entity and is shown as a red cross, two pixels
  // inside the cell.
  if (text.startsWith(u'-')) {
    c->Pen()->SetColor(clRed);
    c->Pen()->SetWidth(1);
    const QRect x = cell.adjusted(2, 2, -2, -2);
    c->MoveTo(x.left(), x.top());
    c->LineTo(x.right(), x.bottom());
    c->MoveTo(x.right(), x.top());
    c->LineTo(x.left(), x.bottom());
  }
  // The fill above has also covered the focus mark, so the frame is drawn again.
  if (State & gdFocused) {
    c->Brush()->SetColor(clBlack);
    c->FrameRect(cell);
  }
  inDXCCBrowDrawCell = false;
}

// Turns the search term into a filter and shows the result. An empty term leaves filter, limit and
// marked values empty, which brings back the full list. A filter that was found is put in
// parentheses before the two conditions are added, since an OR inside it would otherwise bind more
// weakly than the AND.
void TDatenPrefixBrowCtrl::SucheMitRegelManager(TvqSuchRegelManager* mgr, bool) {
  QString filter;
  std::int32_t limit = 0;
  // The values searched for are marked; a search that only chooses rows
  // marks nothing in them.
  QStringList values;
  if (!mgr->GetSuchbegriff().isEmpty()) {
    // Drops the fields of the previous search; those added below depend on the current order.
    mgr->ResetFelder();
    const int key = brow->GetCurrentKeyNr();
    const QString field = searchFieldOfKey(key);
    if (key == kKeyCountry) {
      // Any text may stand in a country name.
      mgr->AddFeld(0, field, eMatchEnthaelt, eStrString, false, QString(), false);
    } else if (key != 0) {
      // Here the term has to stand at the beginning of the field. The two DXCC orders also look in
      // DXCCundPrefix, so a prefix finds its entity there too.
      mgr->AddFeld(0, field, eMatchBeginntMit, eStrDatenStreng, false, QString(), false);
      if (key == 2 || key == kKeyDXCC)
        mgr->AddFeld(0, QStringLiteral("DXCCundPrefix"), eMatchBeginntMit, eStrDXCC3, false, QString(), false);
    }
    filter =
        mgr->execute(QStringLiteral("DXCC,Land,Länder,Country,Countries"), limit, brow->query().GetFDFilter().text);
    values = mgr->searchedValues(field) + mgr->searchedValues(QStringLiteral("DXCCundPrefix"));
    // Only records that carry an entity and a prefix are found.
    if (!filter.isEmpty()) filter = u'(' + filter + QStringLiteral(") AND (DXCC <> '') AND (Prefix <> '')");
  }
  // The bounds of the order, such as the low bound "A", would still cut off hits, so they are
  // emptied. Bounds, filter and limit all have to be set before the update that reads the rows.
  brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
  brow->query().SetFDFilter(qy::SqlFragment(filter), true);
  brow->query().SetFDLimit(limit);
  brow->SetAndUpdateBrowser(-1, eBrowRefNone, true, values.join(u' '));
}

// Gives the three main texts of a list row, used both for measuring and for drawing so that the
// widths fit. Prefix DL with the start character A reads "DA bis DL". The German name follows in
// parentheses only if it differs by more than case, as in "Poland(Polen)".
TDatenPrefixBrowCtrl::ListCells TDatenPrefixBrowCtrl::listCells(TdbPrefix& p) {
  const QString prefix = p.Prefix();
  const QChar von = p.VonChar();
  ListCells cells;
  cells[0] = prefix;
  if (!prefix.isEmpty() && (von.isDigit() || (von >= u'A' && von <= u'Z')))
    cells[0] = prefix.left(prefix.size() - 1) + von + QStringLiteral(" bis ") + prefix;
  cells[1] = p.wiePref().isEmpty() ? p.DXCC() : QStringLiteral("siehe ") + p.wiePref();
  const QString german = oPrefix->PrefixDeutsch(p.Country());
  cells[2] = p.Country() + (german.compare(p.Country(), Qt::CaseInsensitive) != 0 ? u'(' + german + u')' : QString());
  return cells;
}

// Finds the widest text of each of the three columns by reading the whole table. As that is slow,
// the result is kept and measured again only when the font size or the number of records has
// changed.
void TDatenPrefixBrowCtrl::measureListCells(TvqBrowDBListeCtrl* v) {
  TCanvas* c = v->DBControl->Canvas();
  const TFontStyles style = c->Font()->Style();
  // Measured in bold because rowPieces sets the column of the current order in bold. The canvas is
  // shared with the painting, so both ways out restore the style.
  c->Font()->SetStyle(TFontStyles{fsBold});
  const int size = c->Font()->Size();
  const int count = browdbFeld->RecordCount();
  // Not bound to its table yet, the list has nothing to measure.
  if (v->QTableName.isEmpty() || (size == listCellsFont_ && count == listCellsRows_)) {
    c->Font()->SetStyle(style);
    return;
  }
  listCellsFont_ = size;
  listCellsRows_ = count;
  listCellWidths_.fill(0);
  // A record of its own, because walking through the table would move the one from buildRow.
  TdbPrefix p(ePrefix, eTreiberSQLite);
  for (bool row = p.DoSQL(qy::SqlFragment(QStringLiteral("SELECT * FROM ") + v->QTableName)); row;
       row = p.NaechsteSQL()) {
    const ListCells cells = listCells(p);
    for (std::size_t i = 0; i < cells.size(); ++i)
      listCellWidths_[i] = std::max(listCellWidths_[i], c->TextWidth(cells[i]));
  }
  c->Font()->SetStyle(style);
}

// A widest text of 80 pixels without a scaling form gives 80 + 10 + 2 = 92.
int TDatenPrefixBrowCtrl::listCellWidth(std::size_t cell) const {
  // The text, the gap before the next column and a pixel of rounding.
  return listCellWidths_[cell] + (SkalForm ? SkalForm->Wert2ScreenX(10, eFontFaktorWidth) : 10) + 2;
}

// Composes the heading as caption, percentage, width and the keys that sort by the column. These
// key numbers are the ones rowPieces tests for bold text.
void TDatenPrefixBrowCtrl::OnDrawDBListeUeberschrift() {
  TvqBrowDBListeCtrl* v = brow->BrowDBListeCtrl();
  if (!v) return;
  const auto units = [this](int n) { return SkalForm ? SkalForm->Wert2ScreenX(n, eFontFaktorWidth) : n; };
  // The blank first column is as wide as the left margin in OnDrawDBListePanel; the two formulas
  // must stay the same or headings and rows drift apart.
  const int w = std::max(50, v->GetTextLinks(10, 80));
  const QString prefixCaption = v->GetTextLinks(8, 100) < units(60) ? QStringLiteral("Pfx") : QStringLiteral("Präfix");
  QString columns;
  v->paging().breiteSpalten = !brow->browmax;
  if (brow->browmax) {
    columns = prefixCaption + QStringLiteral(",8,100,1-10-11;DXCC,10,100,14-2;Land,30,350,7-8-13;");
  } else {
    // Prefix, entity and country as wide as their widest texts; the list
    // pages sideways where they do not fit.
    measureListCells(v);
    columns = prefixCaption + QStringLiteral(",100,") + QString::number(listCellWidth(0)) +
              QStringLiteral(",1-10-11;DXCC,100,") + QString::number(listCellWidth(1)) +
              QStringLiteral(",14-2;Land,100,") + QString::number(listCellWidth(2)) + QStringLiteral(",7-8-13;");
  }
  brow->layouts().brLayoutListe1Ueberschrift =
      QStringLiteral(" ,100,") + QString::number(w) + u';' + columns + QStringLiteral("weitere Angaben,100,1000;");
  // The rows are as wide as the widest of them, with every detail: known
  // before they paint, so that the paging buttons come with the layout.
  int width = w;
  // In the wide layout rowPieces reads the measured widths, so measureListCells has to have run
  // before this sum.
  for (const RowPiece& piece : rowPieces(*v, nullptr)) width += v->TextAdvance(piece.prozent, piece.breite);
  // With browmax the width is capped at the panel, so nothing is left to page sideways; otherwise
  // the full width counts.
  v->paging().Alltextwidth = brow->browmax ? std::min(width, v->DBControl->PanelWidth()) : width;
}

// Lists the texts of a row with their widths and bold marks, for drawing with a record and for
// measuring without one. Without a record each value is "-", which keeps the optional pieces from
// being dropped.
std::vector<TDatenPrefixBrowCtrl::RowPiece> TDatenPrefixBrowCtrl::rowPieces(TvqBrowDBListeCtrl& v, TdbPrefix* p) {
  const auto units = [this](int n) { return SkalForm ? SkalForm->Wert2ScreenX(n, eFontFaktorWidth) : n; };
  const int key = brow->GetCurrentKeyNr();
  // True if the current order is one of the given keys, so the column the list is sorted by stands
  // out.
  const auto boldFor = [key](std::initializer_list<int> keys) {
    for (int k : keys)
      if (k == key) return true;
    return false;
  };
  // Without a record: the widest row, every detail present.
  const ListCells cells = p ? listCells(*p) : ListCells{};
  // Such a record shows "siehe" and the other prefix in the entity column, which is therefore not
  // set in bold.
  const bool seeOther = p && !p->wiePref().isEmpty();
  const QString country = p ? p->Country() : QString();
  const QString german = p ? oPrefix->PrefixDeutsch(country) : QString();
  const bool germanDiffers = german.compare(country, Qt::CaseInsensitive) != 0;
  const auto value = [p](QString (TdbPrefix::*field)() const) { return p ? (p->*field)() : QStringLiteral("-"); };
  QString heading = QStringLiteral("-"), distance = QStringLiteral("-");
  if (p) headingAndDistance(*p, heading, distance);
  // Puts the label in front only where the column is wide enough; below the limit the bare value
  // stands alone.
  const auto labelled = [&](const QString& label, const QString& text, int pc, int m, int below) {
    return v.GetTextLinks(pc, m) < units(below) ? text : label + QStringLiteral(":  ") + text;
  };
  std::vector<RowPiece> pieces;
  // In this layout a missing value stays as an empty piece with its width, so the columns line up
  // from row to row.
  if (brow->browmax) {
    pieces = {{cells[0], 10, 100, boldFor({1, 10, 11})},
              {cells[1], 10, 100, !seeOther && boldFor({2, 14})},
              {country, 15, 200, boldFor({7, 8, 13})},
              {germanDiffers ? u'(' + german + u')' : QString(), 15, 150, false},
              {QStringLiteral("CQ:  ") + value(&TdbPrefix::WAZ), 10, 60, boldFor({4})},
              {QStringLiteral("ITU:  ") + value(&TdbPrefix::ITU), 10, 60, boldFor({5})},
              {labelled(QStringLiteral("Kont."), value(&TdbPrefix::Continent), 10, 80, 60), 10, 80, boldFor({6})},
              {labelled(QStringLiteral("Loc"), value(&TdbPrefix::Loc), 10, 80, 80), 10, 80, false},
              {value(&TdbPrefix::WAE).isEmpty() ? QString() : QStringLiteral("WAE:  ") + value(&TdbPrefix::WAE), 10,
               60, boldFor({9})},
              {heading.isEmpty() ? QString()
                                 : labelled(QStringLiteral("Richtg."), heading + QStringLiteral(" grd"), 5, 100, 100),
               5, 100, false},
              {distance.isEmpty() ? QString()
                                  : labelled(QStringLiteral("Entfg"), distance + QStringLiteral(" km"), 5, 100, 100),
               5, 100, false}};
    return pieces;
  }
  pieces = {{cells[0], 100, listCellWidth(0), boldFor({1, 10, 11})},
            {cells[1], 100, listCellWidth(1), !seeOther && boldFor({2, 14})},
            {cells[2], 100, listCellWidth(2), boldFor({7, 8, 13})}};
  // In the wide layout a missing value is left out altogether, and the pieces after it move up.
  if (!value(&TdbPrefix::WAZ).isEmpty())
    pieces.push_back({QStringLiteral("CQ:  ") + value(&TdbPrefix::WAZ), 15, 100, boldFor({4})});
  if (!value(&TdbPrefix::ITU).isEmpty())
    pieces.push_back({QStringLiteral("ITU:  ") + value(&TdbPrefix::ITU), 15, 100, boldFor({5})});
  pieces.push_back(
      {labelled(QStringLiteral("Kontinent"), value(&TdbPrefix::Continent), 15, 130, 100), 15, 130, boldFor({6})});
  pieces.push_back({labelled(QStringLiteral("Loc"), value(&TdbPrefix::Loc), 15, 130, 100), 15, 130, false});
  if (!value(&TdbPrefix::WAE).isEmpty())
    pieces.push_back({QStringLiteral("WAE:  ") + value(&TdbPrefix::WAE), 10, 100, boldFor({9})});
  // Heading and distance are shown only if this share of the width reaches 160 scaled units.
  if (v.GetTextLinks(28, 350) >= units(160)) {
    if (!heading.isEmpty())
      pieces.push_back(
          {labelled(QStringLiteral("Richtg."), heading + QStringLiteral(" grd"), 15, 100, 100), 15, 200, false});
    if (!distance.isEmpty())
      pieces.push_back(
          {labelled(QStringLiteral("Entfg"), distance + QStringLiteral(" km"), 15, 100, 100), 15, 200, false});
  }
  return pieces;
}

// Draws one panel of the list. It stops without drawing any text if the panel cannot be started or
// its record is not found.
void TDatenPrefixBrowCtrl::OnDrawDBListePanel(TDBCtrlGrid*, int index) {
  TvqBrowDBListeCtrl* v = brow->BrowDBListeCtrl();
  if (!v) return;
  int aref = 0;
  if (!v->PaintPanelBeginnen(index, aref)) return;
  TdbPrefix& p = buildRow();
  if (!p.FindByRef(aref)) return;
  int left = std::max(50, v->GetTextLinks(10, 80));
  for (const RowPiece& piece : rowPieces(*v, &p))
    v->DoText(piece.text, left, piece.prozent, piece.breite, piece.fett, false, 0, false, false);
}
