// Painting of the SQL list view: preparing a panel, its background by
// state, texts in columns, the short list and thumbnails, and the header.

#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "layout/vqlayout.h"
#include "settings/setups.h"

namespace {

// Indexes for set(): two backgrounds that alternate between rows, the row under the mouse and the
// highlighted row. Outside the short and list layouts kMouse colours the selected panel instead.
constexpr int kAllg1 = 0, kAllg2 = 1, kMouse = 3, kMark = 4;

// Rounds to the nearest whole number; in the default rounding mode a half goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int paintRound(double x) { return int(std::nearbyint(x)); }

}  // namespace

// Turns a design width into screen pixels by the form's scale. Without a form the number comes
// back unchanged.
int TvqBrowDBListeCtrl::scaled(int n) const {
  TvqForm* f = owner->GetSkalForm();
  return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n;
}

// The width of a column is its share of the row, capped by the scaled maxwidth. At 20 percent of a
// 400 pixel row and a scaled maxwidth of 100 it is 80; on a 600 pixel row the cap of 100 holds.
int TvqBrowDBListeCtrl::GetTextLinks(int prozent, int maxwidth) const {
  // The grid's row width, also before a row is painted (for the heads).
  const int width = DBControl ? DBControl->PanelWidth() : panelWidth_;
  return std::min(scaled(maxwidth), paintRound(prozent * width / 100.0));
}

// Tells in advance how far DoText moves left for the same arguments, provided DoText gets no
// aktabstand of its own and does not cut the column at the panel's end. It repeats the special
// case at the end of DoText, so the two must change together: with a gap of 4, a maxwidth of 12
// advances 16, one of 40 advances 40.
int TvqBrowDBListeCtrl::TextAdvance(int prozent, int maxwidth) const {
  if (prozent != 100) return GetTextLinks(prozent, maxwidth);
  return maxwidth - cellGap() <= 9 ? maxwidth + cellGap() : maxwidth;
}

// The header font has to be on the canvas before measuring, or the width would not match what
// paintHeader draws. The font stays set there afterwards.
int TvqBrowDBListeCtrl::KopfBreite(const QString& caption) {
  TCanvas* c = header_.DBListeHeaderPanel->Canvas();
  headerFont(c);
  return scaled(5) + c->TextWidth(caption) + cellGap();
}

// A column's schluessel may name several sort keys joined by '-'. With "3-7" the column counts as
// the sort column for key 3 (found as "3-") and for key 7 (found as "-7"). An index outside 0 to
// 100 is no column, which lets DoText ask with its running counter.
bool TvqBrowDBListeCtrl::IstAktSpalte(int i) const {
  if (i < 0 || i > 100) return false;
  const QString k = QString::number(owner->GetCurrentKeyNr());
  const QString& s = header_.Ueberschriften[std::size_t(i)].schluessel;
  return s.contains(k + u'-') || s == k || s.contains(u'-' + k);
}

// Takes over the colours for the panels painted from now on. Without colorsuebergeben
// PaintPanelVorTextout ignores the sets for the background and texts. It may still overrule
// liniens: off for the short list with two different backgrounds, on for list layouts without a
// coloured sort column.
void TvqBrowDBListeCtrl::SetDBListeColor(const std::array<TDBListeColorSet, 5>& sets,
                                         bool aliniens, bool alinienw, bool mitcolorspalte) {
  colors = sets;
  liniens = aliniens;
  linienw = alinienw;
  MitColorSpalte = mitcolorspalte;
  colorsuebergeben = true;
}

// Tells whether a panel can be left out of this pass: the grid has noted panels to draw, this one
// is not among them and it is not the current one. A control of another type never waits.
bool TvqBrowDBListeCtrl::panelWaitsForMouseOver(int Index) {
  auto* grid = dynamic_cast<TvqPaintDBCtrlGrid*>(DBControl);
  if (!grid) return false;
  // The grid paints only panels that show a record, so the last one
  // painted is the last with a record.
  const bool last = Index + 1 >= grid->PanelCount() || grid->RecordOfPanel(Index + 1) < 0;
  // drawindex holds panel numbers counted from 1, since 0 marks an empty place.
  const bool noted = std::find(std::begin(grid->drawindex), std::end(grid->drawindex), Index + 1) !=
                     std::end(grid->drawindex);
  const bool waits = grid->DrawIndexVorhanden() && !noted && Index != grid->PanelIndex();
  // The notes serve one pass, so the last panel empties them. This must come after waits is worked
  // out, which still needs them for this very panel.
  if (last) std::fill(std::begin(grid->drawindex), std::end(grid->drawindex), 0);
  return waits;
}

// Checks whether the panel is to be painted, finds its row and works out the text positions. False
// tells the caller to write nothing. With standard false the short list and the thumbnails are
// painted completely from here through BrowListeOnPaintPanel, which comes back with standard true,
// so the two do not call each other endlessly.
bool TvqBrowDBListeCtrl::VorbereitungPaintPanel(bool standard, int Index, int& aref,
                                                TColor& markcolor, bool& selected, QRect& brect,
                                                int& topz1, int& topz2, int& topzm) {
  if (panelWaitsForMouseOver(Index)) return false;
  if (painting().OnGetueberschrift) painting().OnGetueberschrift();
  if (dataSet_.RecordCount() == 0 || !CellcountsInitialisiert) return false;
  if (!standard && (owner->brLayout == ebrLayoutKurz || owner->brLayout == ebrLayoutIcons)) {
    BrowListeOnPaintPanel(DBControl, Index);
    return false;
  }
  if (!DBControl->Visible()) return false;
  // The row is taken from where the data set stands, so it must be on the panel's record when the
  // painting begins.
  aref = int(dataSet_.RowId());
  aktindexzellen = -1;
  // Here the entry is sought by panel, so a repainted panel reuses its own; the row id written
  // into it below is what PaintPanelVorTextout searches for.
  for (int i = 0; i < arrZellen.size() && aktindexzellen < 0; ++i)
    if (arrZellen[i].index == Index) aktindexzellen = i;
  if (aktindexzellen < 0) {
    arrZellen.append(TZellenArrayCtrl{});
    aktindexzellen = int(arrZellen.size()) - 1;
  }
  arrZellen[aktindexzellen].index = Index;
  arrZellen[aktindexzellen].hrowID = aref;
  const TColor navy = oLayout ? oLayout->ColorSwitch_gc(clNavy, QStringLiteral("Grid"), QStringLiteral("ZelleHighlight"))
                              : clNavy;
  markcolor = oGrafik ? oGrafik->GetColorProzent_gc(navy, 15) : navy;
  selected = Index == DBControl->PanelIndex();
  panelWidth_ = DBControl->GetPanelBounds(Index).width();
  panelHeight_ = DBControl->GetPanelBounds(Index).height();
  brect = QRect(0, 0, panelWidth_, panelHeight_);
  TCanvas* c = DBControl->Canvas();
  const int th = c->TextHeight(QStringLiteral("X"));
  // Top of the first of two centred lines. With a height of 40 and a text height of 15 it is (40 -
  // 2 - 30) / 2 = 4. In a panel too low for two lines it turns negative and is halved, -6 to -3,
  // so that the first line loses less at the top.
  topz1 = (panelHeight_ - 2 - 2 * th) / 2;
  if (topz1 < 0) topz1 /= 2;
  // Line spacing is a tenth more or less than the text height: for 20 pixels 22 or 18.
  zeilenabstand_ = paintRound(th * (owner->rowSpacing().GrosserZeilenabstand() ? 1.1 : 0.9));
  topzm = owner->brLayout == ebrLayoutKurz ? (panelHeight_ - th) / 2 : (panelHeight_ - 2 - th) / 2;
  topz2 = topz1 + zeilenabstand_;
  // Kept in members as well, because DoText places wrapped texts by topz1_ and single lines by
  // topzm_.
  topz1_ = topz1;
  topzm_ = topzm;
  return true;
}

// Paints everything that lies under the texts and leaves the canvas with the row's colours, from
// which DoText starts. It returns false for a negative row id, for which no texts are to be
// written.
bool TvqBrowDBListeCtrl::PaintPanelVorTextout(int aref, bool selected, TColor markcolor,
                                              const QRect& brect, int, int index) {
  // Comes first because paintSortColumn and DoText read the widths, keys and captions of the
  // heads.
  AnpassungUeberschriften();
  // DoText counts up before it looks at a column, so the first text of a row belongs to head 1.
  // Head 0 is the leading section that BerechneDBListeFeldBreiten puts before the fields.
  aktspalte = 0;
  aktindexzellen = -1;
  for (int i = 0; i < arrZellen.size() && aktindexzellen < 0; ++i)
    if (arrZellen[i].hrowID == aref) aktindexzellen = i;
  if (aktindexzellen < 0) {
    arrZellen.append(TZellenArrayCtrl{});
    aktindexzellen = int(arrZellen.size()) - 1;
    arrZellen[aktindexzellen].hrowID = aref;
  }
  // DoText appends each text to the entry, so a repaint would otherwise double the row.
  arrZellen[aktindexzellen].text.clear();
  arrZellen[aktindexzellen].mark = selected;
  const bool marked = aref >= 0 && owner->Browinternselect->istmarkiert_FindRef(aref);
  const bool highlighted = (selected || marked) && aref >= 0;
  const bool hot = index == LastIndexMouseover;
  TCanvas* c = DBControl->Canvas();
  // A highlighted row's texts take the readable colour of its mark colour.
  c->Brush()->SetColor(highlighted ? markcolor : clWhite);
  c->Pen()->SetColor(clWhite);
  c->Font()->SetColor(highlighted && oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(markcolor, 0) : clBlack);
  colorspalte = oSetups ? TColor(oSetups->getLayout()->SpaltenColor_) : clWhite;
  colorspaltemarkiert = oGrafik ? oGrafik->GetSchattenHSL(colorspalte, 0.8f) : colorspalte;
  colorspaltemouseover = colorspaltemarkiert;
  aktcolorspalte = highlighted ? colorspaltemarkiert : hot ? colorspaltemouseover : colorspalte;
  c->Font()->SetSize(DBControl->Font()->Size());
  c->Font()->SetName(DBControl->Font()->Name());
  // Called after the default colours are set and before the sets are read, so sets handed over in
  // this call already hold for this panel.
  if (painting().OnGetColors) painting().OnGetColors();
  const auto use = [&](int i) {
    c->Brush()->SetColor(set(i).rectbrush);
    c->Pen()->SetColor(set(i).rectpen);
    c->Font()->SetColor(set(i).font);
  };
  const enumbrLayoutInhalt l = owner->brLayout;
  auto* grid = dynamic_cast<TvqPaintDBCtrlGrid*>(DBControl);
  if (colorsuebergeben) {
    // The order decides which state wins: a highlighted row keeps its mark colour under the mouse,
    // and only a row in neither state takes one of the alternating backgrounds.
    if (l == ebrLayoutKurz || l >= ebrLayoutListe1) {
      if (highlighted) {
        use(kMark);
      } else if (hot) {
        use(kMouse);
        if (grid) grid->hotindex = index;
      } else if (l >= ebrLayoutListe1) {
        use(index % 2 == 0 ? kAllg2 : kAllg1);
      } else {
        const int cols = DBControl->ColCount();
        const int line = index / std::max(cols, 1);
        // Gives a chequered pattern for any number of columns. With 2 columns the panels 0 to 3
        // get first, second, second, first, because even lines and odd lines swap. With 3 columns
        // the odd or even index alone already alternates from line to line.
        const bool second = cols % 2 == 0 ? (line % 2 == 0) == (index % 2 == 1) : index % 2 == 1;
        use(second ? kAllg2 : kAllg1);
      }
    } else {
      use(selected && aref >= 0 ? kMouse : marked ? kMark : kAllg1);
    }
  }
  if (l == ebrLayoutKurz) {
    // Two different backgrounds already part the panels, so the column lines are dropped.
    if (set(kAllg1).rectbrush != set(kAllg2).rectbrush) liniens = false;
    c->FillRect(brect.adjusted(0, 0, -1, 0));
  } else {
    if (l >= ebrLayoutListe1 && !MitColorSpalte) liniens = true;
    c->FillRect(brect);
    // The strips go on after the fill, which would cover them, and before the painter is shifted,
    // since paintSortColumn already counts from linksstart.
    if (l >= ebrLayoutListe1 && MitColorSpalte) paintSortColumn(brect);
  }
  // Rows of one and the same background are parted by a line at the bottom instead.
  if (colorsuebergeben && set(kAllg1).rectbrush == set(kAllg2).rectbrush) {
    c->Pen()->SetColor(set(kAllg1).wline);
    c->MoveTo(brect.left(), brect.bottom());
    c->LineTo(brect.right() + 1, brect.bottom());
  }
  // Paged columns: the texts are written from linksstart on (the grid
  // restores the painter after each panel).
  if (l == ebrLayoutListe1 && paging_.linksstart != 0 && c->painter()) c->painter()->translate(paging_.linksstart, 0);
  return aref >= 0;
}

// Begins a panel whose texts the caller writes itself. Only on true may DoText calls follow; the
// short list and the thumbnails give false because their panel is dealt with on the way.
bool TvqBrowDBListeCtrl::PaintPanelBeginnen(int Index, int& aref) {
  int topz1 = 0, topz2 = 0, topzm = 0;
  TColor markcolor = clWhite;
  bool selected = false;
  QRect brect;
  return VorbereitungPaintPanel(false, Index, aref, markcolor, selected, brect, topz1, topz2, topzm) &&
         PaintPanelVorTextout(aref, selected, markcolor, brect, 0, Index);
}

// Lays the highlight behind each column that belongs to the current sort key, walking over the
// active heads and adding up their widths.
void TvqBrowDBListeCtrl::paintSortColumn(const QRect& brect) {
  TCanvas* c = DBControl->Canvas();
  const TColor brushBefore = c->Brush()->Color();
  const TColor penBefore = c->Pen()->Color();
  int left = paging_.linksstart;
  for (std::size_t i = 0; i < header_.Ueberschriften.size(); ++i) {
    const TdbListeUeberschrift& u = header_.Ueberschriften[i];
    if (!u.aktiv) continue;
    if (IstAktSpalte(int(i))) {
      // The strip reaches half of marginsright beyond the column on both sides. The corners of a
      // QRect are inclusive, hence the - 1: left 100, width 80 and margin 6 give the pixels 97 to
      // 182.
      const QRect strip(QPoint(left - u.marginsright / 2, brect.top()),
                        QPoint(left + u.width + u.marginsright / 2 - 1, brect.bottom()));
      c->Brush()->SetColor(aktcolorspalte);
      c->FillRect(strip);
      c->Pen()->SetColor(oGrafik ? oGrafik->GetColorProzent_gc(aktcolorspalte, 30) : aktcolorspalte);
      c->MoveTo(strip.left(), strip.top());
      c->LineTo(strip.left(), strip.bottom());
      c->MoveTo(strip.right(), strip.top());
      c->LineTo(strip.right(), strip.bottom());
    }
    left += u.width;
  }
  // The row's brush colour has to return, as DoText tells by it which set the row was painted in.
  c->Brush()->SetColor(brushBefore);
  c->Pen()->SetColor(penBefore);
}

// The last visible position in the coordinates of the shifted painter: with a row of 300 and
// linksstart -50 texts show up to 350.
int TvqBrowDBListeCtrl::visibleRowEnd() const {
  // The painter of list layout 1 stands shifted by the sideways paging.
  return panelWidth_ - (owner->brLayout == ebrLayoutListe1 ? paging_.linksstart : 0);
}

// Writes one cell and moves left on to the next column, so the calls must come in column order.
// The text is first shortened as a date, then wrapped if allowed and too wide, else shortened as a
// number when right-aligned and finally cut with "…". Colours, font style and brush style are put
// back for the next cell.
void TvqBrowDBListeCtrl::DoText(const QString& text, int& left, int prozent, int maxwidth,
                                bool fett, bool umbruch, int aktabstand, bool rechtsbuendig,
                                bool mittig) {
  TCanvas* c = DBControl->Canvas();
  const TColor brushBefore = c->Brush()->Color();
  const TColor fontBefore = c->Font()->Color();
  const TFontStyles styleBefore = c->Font()->Style();
  ++aktspalte;
  QString s = text.trimmed();
  // The entry keeps the trimmed text before any shortening, with its position and width, for
  // instance "Meier{20,100};".
  if (aktindexzellen >= 0 && aktindexzellen < arrZellen.size())
    arrZellen[aktindexzellen].text += s + u'{' + QString::number(left) + u',' +
                                      QString::number(maxwidth) + QStringLiteral("};");
  // A caller that brings its own spacing gets the column without inner gaps; aktabstand then only
  // places the column line.
  const int gap = aktabstand > 0 ? 0 : cellGap();
  const QString& searchWord = owner->texts().Suchmarkierung;
  const QString& searchedColumn = owner->texts().SuchmarkierungSpalte;
  const bool inSearchedColumn = searchedColumn.isEmpty() ||
                                (aktspalte < int(header_.Ueberschriften.size()) &&
                                 header_.Ueberschriften[std::size_t(aktspalte)].caption == searchedColumn);
  // A search hit goes before the sort column's colour, and both go before bold.
  const bool marked = !searchWord.isEmpty() && inSearchedColumn && qy::browser::hasSearchWord(s, searchWord);
  bool brushFill = false;
  // The sort column's texts take the contrast colour of its highlight and
  // stay regular.
  const bool sortColumn = !marked && MitColorSpalte && IstAktSpalte(aktspalte);
  if (marked) {
    c->Brush()->SetColor(clYellow);
    c->Font()->SetColor(clBlack);
    brushFill = true;
  } else if (sortColumn) {
    if (oGrafik) c->Font()->SetColor(oGrafik->GetColorSchwarzWeiss_gc(aktcolorspalte, 2));
  } else if (fett) {
    c->Font()->SetStyle(styleBefore | fsBold);
  }
  // Measures with the canvas font of the moment, so the bold style must be set before the first
  // use.
  const qy::browser::TextWidthFn measure = [c](const QString& t) { return c->TextWidth(t); };
  // At 100 percent maxwidth is already in pixels and is not scaled again; otherwise this is the
  // width GetTextLinks gives.
  int w = prozent == 100 ? maxwidth : std::min(scaled(maxwidth), paintRound(prozent * panelWidth_ / 100.0));
  if (!paging_.breiteSpalten) w = std::min(w, panelWidth_ - left);
  // With maxwidth 100 and a gap of 4, w becomes 96 and room 92: the text lies between left + 4 and
  // left + 96, and the next column starts at left + 100.
  w -= gap;
  // A left-aligned text is written gap after left and ends at left + w.
  const int room = w - gap;
  const QString whole = s;
  s = qy::browser::shortenDate(s, room, measure);
  const int th = c->TextHeight(QStringLiteral("X"));
  // Wrapping needs a panel of nearly two lines, at a text height of 15 at least 27 pixels.
  const bool wrapAllowed = umbruch && panelHeight_ >= 1.8 * th;
  // If even the short date is too wide, the whole one is taken with a place to break: "12.03.2024"
  // becomes "12.03. 2024" and goes on two lines.
  if (wrapAllowed && s.size() == 8 && s.at(5) == u'.' && room < measure(s))
    s = whole.left(6) + u' ' + whole.mid(6);
  // Texts are written on the panel's background as it is painted (the
  // sort column's strip, a search word's yellow).
  const TBrushStyle brushStyle = c->Brush()->Style();
  if (!s.isEmpty()) {
    if (room < measure(s) && wrapAllowed && (s.contains(u'-') || s.contains(u' ')) && !owner->browmax) {
      // A blank after each hyphen lets the word break work there. Existing "- " is closed up
      // first, so that no double blanks arise: "A- B-C" becomes "A- B- C".
      s.replace(QStringLiteral("- "), QStringLiteral("-")).replace(u'-', QStringLiteral("- "));
      QRect r(left + gap, topz1_, room, panelHeight_ - topz1_);
      // Only the first line of a wrapped text is backed with yellow.
      if (brushFill) c->FillRect(QRect(r.topLeft(), QSize(std::min(room, measure(s)), th)));
      c->Brush()->SetStyle(bsClear);
      c->TextRect(r, s, TTextFormat(tfWordBreak | tfNoPrefix));
    } else {
      int x = left + gap;
      const int right = left + w;
      if (rechtsbuendig) {
        bool number = false;
        s.toDouble(&number);
        // A decimal comma counts as a number too, "12,5" being tried as "12.5". The replacement
        // works on a copy, so the text shown keeps its comma.
        if (!number) QString(s).replace(u',', u'.').toDouble(&number);
        if (number) s = qy::browser::shortenNumber(s, room, measure);
      }
      // What still does not fit its column, or runs past the end of the
      // row shown (a wider row pages sideways), ends in "…"; the row's
      // hint tells it whole.
      const int shownRight = std::min(right, visibleRowEnd());
      // Right-aligned and centred texts may use the column from its very left; others only from x,
      // where they start.
      s = qy::browser::elideText(s, shownRight - (rechtsbuendig || mittig ? left : x), measure);
      // A text wider than its column starts at left rather than reaching into the column before.
      if (rechtsbuendig) x = std::max(right - measure(s), left);
      if (mittig) x = std::max(left + (w - measure(s)) / 2, left);
      const QRect r(x, topzm_, std::max(shownRight - x, 0), zeilenabstand_ + th);
      if (brushFill) c->FillRect(QRect(x, topzm_, std::min(measure(s), r.width()), th));
      c->Brush()->SetStyle(bsClear);
      c->TextRect(r, x, topzm_, s);
    }
  }
  c->Brush()->SetStyle(brushStyle);
  c->Font()->SetStyle(styleBefore);
  if (liniens || linienw) {
    const int a = aktabstand > 0 ? aktabstand : gap;
    TColor line = set(kAllg1).sline;
    // The line takes the colour of the set the row was painted in. It is told by the brush as
    // found on entry, since a search hit has changed it to yellow meanwhile. The mark set is asked
    // last and wins when backgrounds are equal.
    if (colorsuebergeben && brushBefore == set(kAllg2).rectbrush) line = set(kAllg2).sline;
    if (colorsuebergeben && brushBefore == set(kMark).rectbrush) line = set(kMark).sline;
    c->Pen()->SetColor(line);
    // The line stands in the middle of the spacing: left 100, w 96 and a gap of 4 give 198, two
    // pixels before the next column.
    const int x = left + w + a / 2;
    if (liniens) {
      c->MoveTo(x, 0);
      c->LineTo(x, panelHeight_);
    } else {
      c->Pen()->SetColor(set(kAllg1).wline);
      c->MoveTo(0, panelHeight_ - 1);
      c->LineTo(panelWidth_, panelHeight_ - 1);
    }
  }
  // Normally the advance is the column's width. A 100 percent column with 9 pixels or less left
  // gets the gap on top: maxwidth 12 and gap 4 leave w at 8, and left moves by 16. TextAdvance
  // reckons the same way.
  left += (prozent == 100 && w <= 9) ? maxwidth + gap : w + gap;
  c->Brush()->SetColor(brushBefore);
  c->Font()->SetColor(fontBefore);
}

// Paints a whole panel of the short list or a thumbnail. The row text comes as cells with their
// width in characters behind them, such as "Name[8]Ort[5]", and is cut after each "]"; a rest
// without a mark forms the last cell.
void TvqBrowDBListeCtrl::BrowListeOnPaintPanel(TDBCtrlGrid*, int Index) {
  int aref = 0, topz1 = 0, topz2 = 0, topzm = 0;
  TColor markcolor = clWhite;
  bool selected = false;
  QRect brect;
  if (!VorbereitungPaintPanel(true, Index, aref, markcolor, selected, brect, topz1, topz2, topzm))
    return;
  if (owner->brLayout == ebrLayoutIcons) {
    if (PaintPanelVorTextout(aref, selected, markcolor, brect, 0, Index))
      paintThumbnail(aref, selected || owner->Browinternselect->istmarkiert_FindRef(aref), markcolor, brect);
    return;
  }
  QString row = rowText(aref);
  if (!PaintPanelVorTextout(aref, selected, markcolor, brect, 0, Index)) return;
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype at = row.indexOf(u']'); at >= 0; at = row.indexOf(u']', from)) {
    parts << row.mid(from, at + 1 - from);
    from = at + 1;
  }
  if (from < row.size()) parts << row.mid(from);
  int left = scaled(20);
  TCanvas* c = DBControl->Canvas();
  for (int i = 0; i < parts.size(); ++i) {
    const bool last = i == parts.size() - 1;
    const QString& part = parts[i];
    const qsizetype open = part.indexOf(u'[');
    if (open < 0) {
      DoText(part, left, last ? 100 : 20, last ? 1000 : 100, false, true, 0, false, false);
    } else {
      // For "Name[8]" the bracket is at 4 and the one character after it gives n = 8. Anything but
      // a number counts as 0.
      const int n = part.mid(open + 1, part.size() - open - 2).toInt();
      // n characters of text and the gap before them.
      const int maxw = last ? 1000 : c->TextWidth(QString(n, u'X')) + cellGap();
      // A cell of 8 characters takes at most 32 percent of the panel. The last one may fill the
      // rest of the row, and DoText limits it to the panel unless breiteSpalten is set.
      DoText(part.left(open), left, last ? 100 : 4 * n, maxw, false, true, 0, false, false);
    }
  }
}

// Without a handler for OnBuildRow the row id itself serves as the text.
QString TvqBrowDBListeCtrl::rowText(int aref) {
  if (!owner->events().OnBuildRow) return QString::number(aref);
  RowRec rr;
  rr.Ref = aref;
  owner->events().OnBuildRow(rr);
  return rr.Row;
}

// Draws a row as a picture in the middle of its panel and keeps it by row id, so that later paints
// only copy it. The heads are emptied because this layout has no columns.
void TvqBrowDBListeCtrl::paintThumbnail(int aref, bool highlighted, TColor markcolor, const QRect& brect) {
  for (TdbListeUeberschrift& u : header_.Ueberschriften) u = TdbListeUeberschrift{};
  TCanvas* c = DBControl->Canvas();
  const QSize size(scaled(260), scaled(200));
  const QRect picture(QPoint((brect.width() - size.width()) / 2, (brect.height() - size.height()) / 2), size);
  if (highlighted) {
    c->Brush()->SetColor(markcolor);
    c->FillRect(brect);
  }
  // Stored pictures fit one size only, so a change of scale or panel height discards them all.
  if (size != bitmapSize_ || brect.height() != bitmapPanelHeight_) {
    arrBitmap.clear();
    bitmapSize_ = size;
    bitmapPanelHeight_ = brect.height();
  }
  // A stored picture is shown without asking for the row text again; clearing arrBitmap is what
  // makes the rows be drawn anew.
  for (const TBitmapArrayCtrl& b : arrBitmap) {
    if (b.nr != aref) continue;
    TBitmap copy;
    copy.Assign(b.tb);
    c->Draw(picture.left(), picture.top(), copy);
    return;
  }
  // The picture: the row's cells one per line without their width marks
  // ("[8]"), drawn once and then copied.
  aktitemtext = rowText(aref);
  TBitmap drawn(size.width(), size.height());
  TCanvas* bc = drawn.Canvas();
  bc->Brush()->SetColor(clWhite);
  bc->FillRect(QRect(QPoint(0, 0), size));
  bc->Font()->Assign(*c->Font());
  bc->Font()->SetSize(20);
  bc->Font()->SetColor(clBlack);
  static const QRegularExpression widthMark(QStringLiteral("\\[\\d*\\]"));
  QRect r(4, 4, size.width() - 8, size.height() - 8);
  // Each width mark becomes a line break, so "Name[8]Ort[5]" is written as two lines; trimming
  // removes the break after the last cell.
  bc->TextRect(r, QString(aktitemtext).replace(widthMark, QStringLiteral("\n")).trimmed(),
               TTextFormat(tfCenter | tfVerticalCenter | tfWordBreak | tfNoPrefix));
  c->Draw(picture.left(), picture.top(), drawn);
  arrBitmap.append(TBitmapArrayCtrl{aref, aktitemtext, drawn.image()});
}

// ---- The header

void TvqBrowDBListeCtrl::AnpassungUeberschriften() {
  // Turns the layout's heading text into the entries of Ueberschriften, which the header, the sort
  // column's strip and the search by column all read. Layouts other than the short list and list 1
  // have no heading text here; of these only the thumbnails empty the entries.
  const enumbrLayoutInhalt l = owner->brLayout;
  QString text;
  if (l == ebrLayoutKurz)
    text = owner->layouts().brLayoutUeberschriftKurz;
  else if (l == ebrLayoutListe1)
    text = owner->layouts().brLayoutListe1Ueberschrift;
  else {
    if (l == ebrLayoutIcons)
      for (TdbListeUeberschrift& u : header_.Ueberschriften) u = TdbListeUeberschrift{};
    return;
  }
  // The heads share out the width of a row's panel, as the rows do, so that
  // the column lines of heads and rows meet also where the scroll bar
  // takes part of the header's width.
  const int width = DBControl->PanelWidth();
  const int font = owner->Font()->Size();
  // Every panel painted comes through here, so the heads are rebuilt only when something they
  // depend on has changed: text, sort key, row width or font size. Anything new that affects them
  // must join this comparison.
  if (text == uebS_ && owner->GetCurrentKeyNr() == uebNr_ && width == uebBreite_ && font == uebFont_)
    return;
  uebS_ = text;
  uebNr_ = owner->GetCurrentKeyNr();
  uebBreite_ = width;
  uebFont_ = font;
  for (TdbListeUeberschrift& u : header_.Ueberschriften) u = TdbListeUeberschrift{};
  TCanvas* c = header_.DBListeHeaderPanel->Canvas();
  const qy::browser::TextWidthFn measure = [c](const QString& t) { return c->TextWidth(t); };
  if (l == ebrLayoutKurz) {
    const int margin = scaled(20) - scaled(10);
    const auto cols = qy::browser::shortListHeader(text, width, margin, measure);
    for (std::size_t i = 0; i < cols.size(); ++i) {
      TdbListeUeberschrift& u = header_.Ueberschriften[i];
      u.aktiv = true;
      u.caption = cols[i].caption;
      u.width = cols[i].width;
      u.fontsize = 1.3;
    }
    header_.Ueberschriften[0].marginsleft = margin;
  } else if (qy::browser::isListLayoutHeader(text)) {
    std::size_t i = 0;
    // An entry reads caption, percent, width, keys, for instance "Name,100,120,3-7". Missing parts
    // count as empty or 0, and entries after the 101st are dropped.
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
      if (i > 100) break;
      const QStringList f = entry.split(u',');
      TdbListeUeberschrift& u = header_.Ueberschriften[i];
      u.aktiv = true;
      u.caption = f.value(0).trimmed();
      const int p = f.value(1).toInt();
      const QString w = f.value(2);
      // A width with "*" is only scaled. At 100 percent it is already in pixels, as
      // BerechneDBListeFeldBreiten writes it; a smaller share is capped as in GetTextLinks, so
      // that head and cells agree.
      if (w.startsWith(u'*'))
        u.width = scaled(w.mid(1).toInt());
      else
        u.width = p == 100 ? w.toInt() : std::min(paintRound(p * width / 100.0), scaled(w.toInt()));
      u.fontsize = 1.3;
      u.schluessel = f.value(3).trimmed();
      // The first key is the one the head sorts by. A list that begins with "-" gives the head no
      // sort entry and no arrow, though IstAktSpalte still finds its keys for the highlight.
      if (!u.schluessel.isEmpty() && !u.schluessel.startsWith(u'-')) {
        const int key = u.schluessel.split(u'-').value(0).toInt();
        u.schluesselindex = owner->sorting().sortEntryOfKey(key);
        // Marks a head whose key has no sort entry; the arrow and the blue under the mouse need an
        // index of 0 or more.
        if (u.schluesselindex < 0) u.schluesselindex = -2;
        if (u.schluesselindex >= 0) u.pfeilcaption = qy::browser::sortArrow(key == owner->GetCurrentKeyNr());
      }
      ++i;
    }
    // A section is never narrower than nothing: with wide spacing the
    // leading one would otherwise push every head, the first off the
    // panel, left of its column.
    if (header_.DBListeFelderFesterPlatzAmAnfang > 0)
      header_.Ueberschriften[0].width =
          std::max(0, header_.Ueberschriften[0].width - header_.DBListeFelderAbstand / 2 + 1);
    else if (header_.Ueberschriften[1].aktiv)
      header_.Ueberschriften[1].width = std::max(0, header_.Ueberschriften[1].width - (scaled(10) / 2 - 1));
  }
  if (!inPaintHeader_) header_.DBListeHeaderPanel->Invalidate();
}

// Shared by KopfBreite and paintHeader, so that heads are measured in the font they are drawn in.
void TvqBrowDBListeCtrl::headerFont(TCanvas* c) const {
  // The size of the rows follows the list's scale.
  c->Font()->Assign(*owner->Font());
  if (DBControl) c->Font()->SetSize(DBControl->Font()->Size());
}

// Brings the heads up to date and draws them from linksstart on, as the rows are. The guard clears
// inPaintHeader_ on every way out; left set, it would keep AnpassungUeberschriften from ever
// asking for a repaint.
void TvqBrowDBListeCtrl::paintHeader() {
  // The controller works its column widths out for the list's width of the
  // moment here too, not only when rows paint: an empty list shows whole
  // heads. The heads are painted now; rebuilding them asks no repaint.
  inPaintHeader_ = true;
  const auto done = qScopeGuard([this] { inPaintHeader_ = false; });
  if (painting().OnGetueberschrift) painting().OnGetueberschrift();
  AnpassungUeberschriften();
  TCanvas* c = header_.DBListeHeaderPanel->Canvas();
  const TColor back = oLayout ? oLayout->QY7GridCaptionpanelColor(true) : clBtnFace;
  const auto contrast = [](TColor col) { return oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(col, 0) : clBlack; };
  // Moves a colour one way if its readable text is white and the other way if not, so that the
  // result stands out on dark and light backgrounds alike.
  const auto shade = [&](TColor col, float up, float down) {
    if (!oGrafik) return col;
    return contrast(col) == clWhite ? oGrafik->GetColorProzent_gc(col, up) : oGrafik->GetColorProzent_gc(col, -down);
  };
  c->Brush()->SetColor(back);
  c->FillRect(header_.DBListeHeaderPanel->ClientRect());
  headerFont(c);
  int x = paging_.linksstart;
  const int h = header_.DBListeHeaderPanel->ClientHeight();
  const int width = header_.DBListeHeaderPanel->ClientWidth();
  const qy::browser::TextWidthFn measure = [c](const QString& t) { return c->TextWidth(t); };
  // Needed beforehand, because the separating line is left out after the last active section.
  int lastActive = -1;
  for (std::size_t i = 0; i < header_.Ueberschriften.size(); ++i)
    if (header_.Ueberschriften[i].aktiv) lastActive = int(i);
  for (std::size_t i = 0; i < header_.Ueberschriften.size(); ++i) {
    const TdbListeUeberschrift& u = header_.Ueberschriften[i];
    if (!u.aktiv) continue;
    const QRect section(x, 0, std::max(u.width, 0), h);
    // The section under the mouse: blue on a sorting column, else lighter
    // or darker while columns may be moved.
    TColor brush = back;
    // HeaderMouseOverIndex counts the sections from 1.
    if (int(i) + 1 == header_.HeaderMouseOverIndex && i < 100) {
      if (u.schluesselindex >= 0)
        brush = RGB(28, 163, 236);
      else if (spaltenverschieben)
        brush = shade(back, 20, 10);
    }
    // In the shade of its colour on which its readable colour reads (the
    // blue carries white at 2.8:1 only).
    if (oGrafik) brush = oGrafik->readableBackground(brush);
    c->Brush()->SetColor(brush);
    c->FillRect(section);
    c->Font()->SetColor(contrast(brush));
    const int th = c->TextHeight(u.caption.isEmpty() ? QStringLiteral("X") : u.caption);
    const int textLeft = x + u.marginsleft + scaled(5);
    // A head that runs past the header's end (the rows page sideways)
    // ends in "…" there, and its sort arrow shows only whole.
    const int shownRight = std::min(section.left() + section.width(), width);
    const QString caption = qy::browser::elideText(u.caption, shownRight - textLeft, measure);
    c->TextRect(section, textLeft, (h - th) / 2, caption);
    // A shortened caption has no room left for the arrow, so it is tried only behind a whole one.
    if (!u.pfeilcaption.isEmpty() && caption == u.caption) {
      const int size = c->Font()->Size();
      const int arrowLeft = textLeft + c->TextWidth(caption);
      // The arrow is written at 0.8 of the size, 8 for 10, and at a quarter of the free height,
      // thus above the middle. The size is put back for the next caption.
      c->Font()->SetSize(std::max(1, int(std::lround(size * 0.8))));
      const int ah = c->TextHeight(u.pfeilcaption);
      if (arrowLeft + c->TextWidth(u.pfeilcaption) <= shownRight)
        c->TextRect(QRect(arrowLeft, 0, std::max(shownRight - arrowLeft, 0), h), arrowLeft, (h - ah) / 4,
                    u.pfeilcaption);
      c->Font()->SetSize(size);
    }
    if (int(i) < lastActive) {
      c->Pen()->SetColor(shade(brush, 30, 15));
      c->MoveTo(section.right(), 0);
      c->LineTo(section.right(), h);
    }
    x += u.width;
  }
}

// Fits the field widths into the row and writes them as the heading text that
// AnpassungUeberschriften takes apart. Storing it in the layout is what makes the heads follow, as
// a changed text triggers their rebuild. Captions must not contain "," or ";", which separate the
// parts there.
QString TvqBrowDBListeCtrl::BerechneDBListeFeldBreiten(std::vector<qy::browser::ListField>& fields,
                                                       const QStringList& captions,
                                                       int FesterPlatzAmAnfang, int& abstand) {
  // Kept at 1 or more, so that fitListFields never gets a character width of 0.
  const int zw = std::max(DBControl->Canvas()->TextWidth(QStringLiteral("X")), 1);
  // A heading is written 5 units into its section; a cell keeps its gap on
  // both sides of the text, which the spacing between the columns holds.
  // The heads are written in the list's font.
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i].captionwidth = DBControl->Canvas()->TextWidth(captions.value(int(i))) + scaled(5) + 1;
  abstand = qy::browser::fitListFields(fields, DBControl->PanelWidth(), FesterPlatzAmAnfang, zw, 2 * cellGap());
  // AnpassungUeberschriften needs both values to move the heads over their columns.
  header_.DBListeFelderAbstand = abstand;
  header_.DBListeFelderFesterPlatzAmAnfang = FesterPlatzAmAnfang;
  // The leading entry has a blank caption and shifts field i to head i + 1, as DoText counts. The
  // 100 percent marks the widths as finished pixels: a leading place of 20 and a field "Name" of
  // 90 with a spacing of 10 give " ,100,20;Name,100,100;".
  QString header = QStringLiteral(" ,100,") + QString::number(FesterPlatzAmAnfang) + u';';
  for (std::size_t i = 0; i < fields.size(); ++i)
    header += captions.value(int(i)) + QStringLiteral(",100,") +
              QString::number(fields[i].aktwidth + abstand) + u';';
  owner->layouts().brLayoutListe1Ueberschrift = header;
  return header;
}
