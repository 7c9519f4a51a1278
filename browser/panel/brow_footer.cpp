// The list panel's footer: its elements (the classic navigation toolbar and
// pictures, the sort button, the search field's companions), their
// arrangement for the panel's width in the classic and the new look, the
// header text handed to the view, and resizing once after a series of
// resize events.

#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/grids/vqbrow_strgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/brow_window_lock.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/pictures/pictures.h"
#include "controls/vqgrafik.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/db_ctrl_grid.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/image.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "settings/setups.h"

namespace {

// A flat button of the search field with a sign of its own.
TSpeedButton* searchButton(TvqBrowPanel* p, const QString& name, const QString& sign,
                           const QString& hint) {
  // The button starts at the origin as a hidden 20 by 20 child of the footer. placeSearchField
  // later gives the reset and info buttons their place and visibility; the info window's close
  // button is moved to another parent by its caller.
  auto* b = qy::build<TSpeedButton>(p, name, p->FooterPanel, QRect(0, 0, 20, 20));
  b->SetFlat(true);
  b->SetTransparent(true);  // the search frame shows through
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetVisible(false);
  b->SetCaption(sign);
  return b;
}

}  // namespace

// ---- Elements

void TvqBrowPanel::InitFooterElemente(bool) {
  // Runs at each arrangement, so every block below is guarded by a pointer it sets itself and
  // builds its group once. The Liste1 bit of brLayoutSet selects the new look; under it the
  // classic elements are not built and their pointers may stay null, which arrangeNew has to test
  // for.
  const bool neu = (layouts().brLayoutSet & (1u << ebrLayoutListe1)) != 0;
  if (!neu && !footer().ToolbarFooterHR) {
    footer().ToolbarFooterHR =
        qy::build<TToolBar>(this, QStringLiteral("ToolbarFooterHR"), FooterPanel, QRect(0, 2, 0, 19));
    footer().ToolbarFooterHR->SetButtonWidth(15);
    footer().ToolbarFooterHR->SetButtonHeight(15);
    footer().ToolbarFooterHR->SetImages(footer().ImageListHR);
    footer().ToolbarFooterHR->SetShowCaptions(false);
    // The position in this table is also the picture's index in ImageListHR and the number in the
    // button's name. Moving an entry therefore changes its picture as well as its place.
    const std::pair<const char*, void (TBrowCommands::*)(TObject*)> buttons[] = {
        {"Dateianfang", &TBrowCommands::ErsterDatensatzKlick},
        {"vorige Seite", &TBrowCommands::VorigeSeiteKlick},
        {"voriger Datensatz", &TBrowCommands::VorigerDatensatzKlick},
        {"nächster Datensatz", &TBrowCommands::NaechsterDatensatzKlick},
        {"nächste Seite", &TBrowCommands::NaechsteSeiteKlick},
        {"Dateiende", &TBrowCommands::LetzterDatensatzKlick}};
    for (int i = 0; i < 6; ++i) {
      auto* b = new TToolButton(this);
      b->SetName(QStringLiteral("ToolbarFooterHR%1").arg(i));
      b->SetParent(footer().ToolbarFooterHR);
      b->SetImageIndex(i);
      b->SetHint(QString::fromUtf8(buttons[i].first));
      b->SetShowHint(true);
      // The member pointer is copied into the closure, because the table is a local array and is
      // gone by the time a button is clicked.
      b->OnClick = [this, handler = buttons[i].second](TObject* s) { (commands().*handler)(s); };
    }
    // Six buttons of 15 give 90. arrangeClassic reads this width to place the toolbar at the right
    // edge and to work out the room left for the search field.
    footer().ToolbarFooterHR->SetWidth(6 * 15);
    footer().ToolbarFooterHR->ArrangeButtons();
  }
  if (!neu && !footer().tlfootersortlist_alt) {
    // Never shown: it stands far to the left and arrangeClassic uses its canvas to measure texts.
    // It is also the guard for the two pictures built below, so all three must be created
    // together.
    footer().tlfootersortlist_alt = qy::build<TLabel>(this, QStringLiteral("tlfootersortlist_alt"), FooterPanel,
                                                      QRect(-1000, 0, 0, 0), QStringLiteral("Sortieren nach: "));
    footer().tlfootersortlist_alt->SetVisible(false);
    const auto picture = [this](const QString& name, const QString& resource) {
      auto* image = qy::build<TImage>(this, name, FooterPanel, QRect(0, 5, 16, 16));
      image->SetTransparent(true);
      TBitmap keyed;  // the resource's transparent colour left out
      keyed.Assign(qy::resourceBitmap(resource));
      keyed.SetTransparent(true);
      image->SetPicture(keyed.image());
      return image;
    };
    footer().ImageFooterSchnellsuche_alt =
        picture(QStringLiteral("ImageFooterSchnellsuche_alt"), QStringLiteral("SCHNELLSUCHEQY42"));
    footer().ImageFooterSortierung_alt =
        picture(QStringLiteral("ImageFooterSortierung_alt"), QStringLiteral("SORTIERUNGQY4"));
    footer().ImageFooterSortierung_alt->OnClick = [this](TObject* s) { SortListNeuOnClick(s); };
  }
  // Needed by both looks. The button sits in a carrier panel, and the carrier's visibility is what
  // both arrangements later read to learn whether sorting is offered at all.
  if (!btnFooterSortListNeu) {
    footer().btnFooterSortListNeuUG =
        qy::build<TvqPaintPanel>(this, QStringLiteral("btnFooterSortListNeuUG"), FooterPanel, QRect(0, 0, 100, 26));
    footer().btnFooterSortListNeuUG->SetBevelOuter(bvNone);
    footer().btnFooterSortListNeuUG->SetParentColor(true);
    footer().btnFooterSortListNeuUG->SetVisible(sorting().sortlabel_visible);
    btnFooterSortListNeu = qy::build<TvqBitBtn>(this, QStringLiteral("btnFooterSortListNeu"),
                                                footer().btnFooterSortListNeuUG, QRect(0, 0, 100, 26));
    if (oSetups) btnFooterSortListNeu->Font()->SetName(oSetups->GetFontName());
    btnFooterSortListNeu->SetLayout(blGlyphLeft);
    btnFooterSortListNeu->SetSpacing(10);
    if (menus().SortlistMenu) btnFooterSortListNeu->SetvqMenue(menus().SortlistMenu);
    SortLabel->OnClick = [this](TObject* s) { SortListNeuOnClick(s); };
  }
  // MitSuche may be switched on after the first arrangement; the next one then builds these
  // elements. btnfootersuchereset stands for the whole group in this guard.
  if (MitSuche && !footer().btnfootersuchereset) {
    footer().shapefootersucheklein =
        qy::build<TShape>(this, QStringLiteral("shapefootersucheklein"), FooterPanel, QRect());
    footer().shapefootersucheklein->Pen()->SetColor(clGray);
    footer().shapefootersucheklein->Brush()->SetColor(oLayout && oLayout->UseThemes() ? clWhite : TColor(0x02F4F4F4));
    footer().shapefootersucheklein->SetVisible(false);
    // The frame shares its parent with the field and its buttons, so it has to lie behind them or
    // it would cover them.
    footer().shapefootersucheklein->SendToBack();
    footer().btnfootersuchereset = searchButton(this, QStringLiteral("btnfootersuchereset"), QStringLiteral("×"),
                                                QStringLiteral("Suche beenden und alle Einträge anzeigen"));
    footer().btnfootersuchereset->OnClick = [this](TObject* s) { footer().SuchfeldResetKlick(s); };
    footer().lFootersucheanzahl = qy::build<TLabel>(this, QStringLiteral("lFootersucheanzahl"), FooterPanel, QRect());
    footer().lFootersucheanzahl->SetHint(QStringLiteral("Anzahl der gefundenen Einträge"));
    footer().lFootersucheanzahl->Font()->SetStyle(fsBold);
    footer().lFootersucheanzahl->SetTransparent(true);
    footer().lFootersucheanzahl->SetVisible(false);
    footer().btnFootersucheinfo = searchButton(this, QStringLiteral("btnFootersucheinfo"), QStringLiteral("i"),
                                               QStringLiteral("wichtige Informationen zur Suchfunktion"));
    footer().btnFootersucheinfo->OnClick = [this](TObject* s) { footer().SuchinfoKlick(s); };
    // The parent is the list panel, not the footer, so the information window is not confined to
    // the footer's low strip.
    footer().pFootersucheinfo =
        qy::build<TvqPaintPanel>(this, QStringLiteral("pFootersucheinfo"), this, QRect(0, 0, 200, 80));
    footer().pFootersucheinfo->SetVisible(false);
    footer().lFootersucheinfotext =
        qy::build<TLabel>(this, QStringLiteral("lFootersucheinfotext"), footer().pFootersucheinfo, QRect(), alTop);
    footer().lFootersucheinfotext->SetWordWrap(true);
    footer().btnFootersucheinfoschliessen = searchButton(this, QStringLiteral("btnFootersucheinfoschliessen"),
                                                         QStringLiteral("×"), QStringLiteral("Infofenster schließen"));
    // searchButton puts its buttons into the footer; this one belongs in the information window,
    // whose client width its position is derived from.
    footer().btnFootersucheinfoschliessen->SetParent(footer().pFootersucheinfo);
    // The same handler as the "i" button, so it has to serve both for opening and for closing.
    footer().btnFootersucheinfoschliessen->OnClick = [this](TObject* s) { footer().SuchinfoKlick(s); };
    footer().lFootersucheinfodatenschutz =
        qy::build<TLabel>(this, QStringLiteral("lFootersucheinfodatenschutz"), footer().pFootersucheinfo, QRect(),
                          alTop, QStringLiteral("Lernfunktion im Datenschutz freigeben"));
    footer().lFootersucheinfodatenschutz->Font()->SetStyle(fsUnderline);
    footer().lFootersucheinfodatenschutz->SetCursor(crHandPoint);
    footer().lFootersucheinfodatenschutz->SetVisible(false);
    footer().lFootersucheinfodatenschutz->OnClick = [this](TObject* s) { footer().DatenschutzKlick(s); };
    // The close button stays in the top right corner.
    footer().pFootersucheinfo->OnResize = [this](TObject*) {
      // With a client width of 200 and a button 20 wide, Left becomes 180.
      footer().btnFootersucheinfoschliessen->SetLeft(footer().pFootersucheinfo->ClientWidth() -
                                                     footer().btnFootersucheinfoschliessen->Width());
      footer().btnFootersucheinfoschliessen->SetTop(0);
    };
    footer().imgFootersucheneu =
        qy::build<TImage>(this, QStringLiteral("imgFootersucheneu"), FooterPanel, QRect(0, 0, 20, 20));
    footer().imgFootersucheneu->SetPicture(qy::hostPicture(QStringLiteral("weitere\\lupe-links_grau"))
                                               .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    footer().imgFootersucheneu->SetTransparent(true);
    footer().imgFootersucheneu->SetVisible(false);
  }
}

// ---- Arrangement

void TvqBrowPanel::AnpassungPanels() {
  // Brings the whole footer up to date: fonts, missing elements, pictures, then the arrangement of
  // the look in use. inanpassungpanel turns a nested call away, since the sizes set here can
  // themselves cause resizing.
  TvqForm* f = GetSkalForm();
  if (!f || inanpassungpanel || resizing().keinresize) return;
  qy::traceLine(QStringLiteral("TvqBrow.AnpassungPanels in ") + Name());
  inanpassungpanel = true;
  const QString wo = QStringLiteral("TvqBrow.AnpassungPanels");
  // Remembers whether the lock was really obtained; only then may it be released, on the normal
  // way out as well as after an exception.
  const bool locked = oScreenSS && oScreenSS->Lockwindow(FooterPanel, wo);
  // An exception must not leave the flag set, or every later call would return at the guard above,
  // nor the footer locked. Both are undone before it is passed on.
  try {
    const int size = f->RemFontX(1, nullptr);
    if (oSetups) Font()->SetName(oSetups->GetFontName());
    // A size of zero or less is no usable result, and the panel keeps the font size it has.
    if (size > 0) Font()->SetSize(size);
    // Has to come before the pictures and the arrangement: arrangeClassic uses the classic
    // elements and the sort button without testing for null.
    InitFooterElemente(false);
    // The label and the field take the font before anything is arranged, because the classic
    // footer derives its height from the label's height and both looks centre the field by its
    // own.
    for (TControl* c : {static_cast<TControl*>(SortLabel), static_cast<TControl*>(footer().eFooterSuchFeld)}) {
      c->Font()->SetName(Font()->Name());
      c->Font()->SetSize(Font()->Size());
    }
    SetFooterPictures(f);
    if (layouts().brLayoutSet & (1u << ebrLayoutListe1))
      arrangeNew(f);
    else
      arrangeClassic(f);
  } catch (...) {
    if (locked) oScreenSS->Unlockwindow(FooterPanel, wo);
    inanpassungpanel = false;
    throw;
  }
  if (locked) oScreenSS->Unlockwindow(FooterPanel, wo);
  inanpassungpanel = false;
  qy::traceLine(QStringLiteral("TvqBrow.AnpassungPanels out ") + Name());
}

// Places the visible buttons side by side from the left, without gaps: widths 30, 30 and 20 get
// the positions 0, 30 and 60. Hidden ones are skipped and take no room, so visibility and widths
// must be settled before the call.
void TvqBrowPanel::stackFooterButtons() {
  // Aligned to the left, they keep the order of their places.
  TWinControl* stack = footer().pFooterpanelButtons;
  // Automatic alignment rests while the positions are set; otherwise it could rearrange the
  // buttons after each single change, on half-updated places.
  stack->DisableAlign();
  int left = 0;
  for (TControl* button : stack->controls()) {
    if (!button->Visible()) continue;
    button->SetLeft(left);
    left += button->Width();
  }
  stack->EnableAlign();
}

// Works out how high the panel must be for the given number of rows, without changing any size.
// With no active view the present height is returned. A view that is neither kind of grid adds
// nothing for its rows, only its frame.
int TvqBrowPanel::HoeheFuerZeilen(int zeilen) {
  TWinControl* list = ActiveView() ? ActiveView()->control() : nullptr;
  if (!list) return Height();
  // The outer height less the client height is what the list's own frame takes. A drawn grid with
  // one fixed row, rows of 20 and lines of 1 then needs (1 + 5) * 21 = 126 for five rows.
  int height = list->Height() - list->ClientHeight();
  if (auto* panels = dynamic_cast<TDBCtrlGrid*>(list))
    height += zeilen * panels->PanelHeight();
  else if (auto* grid = dynamic_cast<TDrawGrid*>(list))
    height += (grid->FixedRows() + zeilen) * (grid->DefaultRowHeight() + grid->GridLineWidth());
  // On the way out to the panel: the borders and margins, and the heads
  // and the footer aligned above and below.
  for (TControl* c = list; c != this && c->Parent(); c = c->Parent()) {
    // Each step adds the control's margins, the parent's border and the visible neighbours aligned
    // above or below: margins of 4, a border of 2 and a footer of 40 add 46. The panel's own
    // border is counted in the last step, where it is the parent.
    TWinControl* parent = c->Parent();
    height += c->AlignedHeight() - c->Height() + parent->Height() - parent->ClientHeight();
    for (TControl* other : parent->controls())
      if (other != c && other->Visible() && (other->Align() == alTop || other->Align() == alBottom))
        height += other->AlignedHeight();
  }
  return height;
}

// Chooses a picture for each button from the footer's colour, the button's enabled state, the
// maximised state and the view in use, and loads them only if that choice or the scaled size has
// changed since the last call.
void TvqBrowPanel::SetFooterPictures(TvqForm* f) {
  // White pictures on a footer that needs white text, grey ones otherwise.
  const bool dark = oGrafik && oGrafik->GetColorSchwarzWeiss_gc(FooterPanel->Color(), 0) == clWhite;
  const QString tone = dark ? QStringLiteral("weiss") : QStringLiteral("grau");
  const bool newLook = (layouts().brLayoutSet & (1u << ebrLayoutListe1)) != 0;
  struct Choice {
    TSpeedButton* button;
    QString name;
    int size;
  };
  // Only the four movement buttons have a picture for the disabled state. As the name differs or
  // not with Enabled(), it also decides whether the key below changes.
  const auto state = [](TSpeedButton* b, const QString& active, const QString& inactive) {
    return b->Enabled() ? active : inactive;
  };
  const QString arrowTone = dark ? QStringLiteral("weiss") : QStringLiteral("dgrau");
  // The sizes are unscaled; the picture function below converts them for the form. A button added
  // here is covered by the key and the loading loop without further work.
  const Choice choices[] = {
      {footer().btnFooternachoben,
       state(footer().btnFooternachoben, QStringLiteral("Brow\\brow_top_") + tone,
             QStringLiteral("Brow\\brow_top_grau_inaktiv")),
       12},
      {footer().btnFooternachunten,
       state(footer().btnFooternachunten, QStringLiteral("Brow\\brow_bottom_") + tone,
             QStringLiteral("Brow\\brow_bottom_grau_inaktiv")),
       12},
      {footer().btnFooterbrowmax,
       (browmax ? QStringLiteral("Brow\\brow_normal_") : QStringLiteral("Brow\\brow_max_")) + tone, 20},
      {footer().btnFooterbrLayoutIcons,
       QStringLiteral("Brow\\brow_layout_icons_") + tone + QStringLiteral("_weisserUG"), 20},
      {footer().btnFooterbrLayoutKurz, QStringLiteral("Brow\\brow_layout_kurz_") + tone + QStringLiteral("_weisserUG"),
       20},
      {footer().btnFooterbrLayoutDetails,
       QStringLiteral("Brow\\brow_layout_tabelle_") + tone + QStringLiteral("_weisserUG"), 20},
      {footer().btnFooterbrLayoutListe,
       QStringLiteral("Brow\\brow_layout_balken_") + tone + QStringLiteral("_weisserUG"), 20},
      {footer().btnFooternachlinks,
       state(footer().btnFooternachlinks, QStringLiteral("Pfeile\\pfeil_normal-fett_links_") + arrowTone,
             QStringLiteral("Pfeile\\pfeil_normal-fett_links_dgrau")),
       15},
      {footer().btnFooternachrechts,
       state(footer().btnFooternachrechts, QStringLiteral("Pfeile\\pfeil_normal-fett_rechts_") + arrowTone,
             QStringLiteral("Pfeile\\pfeil_normal-fett_rechts_dgrau")),
       15},
  };
  const auto picture = [f](const QString& name, int size) {
    // At least one pixel, since scaling to zero would give an empty picture.
    const int px = std::max(1, f->Wert2ScreenX(size, eFontFaktorHeight));
    return qy::hostPicture(name).scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  };
  // The view settings' button shows the picture of the view in use beside
  // its arrow: what its menu changes.
  const QString viewInUse = QStringLiteral("Brow\\brow_layout_") +
                            (brLayout == ebrLayoutKurz    ? QStringLiteral("kurz_")
                             : brLayout == ebrLayoutLang  ? QStringLiteral("tabelle_")
                             : brLayout == ebrLayoutIcons ? QStringLiteral("icons_")
                                                          : QStringLiteral("balken_")) +
                            tone + QStringLiteral("_weisserUG");
  // The key joins one scaled size, a letter for the look, the view in use and all picture names.
  // Whatever else a picture comes to depend on must be added here, or the early return below would
  // keep the old one on the button.
  QString key = QString::number(f->Wert2ScreenX(20, eFontFaktorHeight)) + (newLook ? u'n' : u'c') + viewInUse;
  for (const Choice& c : choices) key += c.name;
  // An unchanged key saves loading and scaling all pictures on each resize. It also skips the sort
  // button's part at the end, so nothing that must happen every time belongs below this line.
  if (key == footerPicturesKey_) return;
  footerPicturesKey_ = key;
  for (const Choice& c : choices) {
    c.button->SetGlyph(picture(c.name, c.size));
    // Clears the text so that the button shows the picture alone.
    c.button->SetCaption(QString());
  }
  footer().btnFooterbrowweitere->SetGlyph(picture(viewInUse, 20));
  if (newLook && btnFooterSortListNeu) {
    TBitmap glyph;
    glyph.Assign(picture(QStringLiteral("Brow\\brow_sortierung_") + tone + QStringLiteral("_weisserUG"), 20));
    btnFooterSortListNeu->SetGlyph(glyph);
    btnFooterSortListNeu->SetNumGlyphs(1);
    // The picture at the left edge rather than centred with a caption of
    // two lines.
    btnFooterSortListNeu->SetMargin(f->Wert2ScreenX(4, eFontFaktorWidth));
    // The value left in entry is not used here; the call is made for its effect on the button.
    int entry = -1;
    AktualisiereSortButton(entry);
  }
}

// Lays out, from the left, the sort picture, its label, the sort button, the search picture and
// the search field, with the navigation toolbar at the right. In a narrow footer these parts give
// way one after another so that the field keeps a usable width.
void TvqBrowPanel::arrangeClassic(TvqForm* f) {
  const auto W = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  const auto H = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  int selected = -1;
  AktualisiereSortButton(selected);
  // The caption label of the sort button: the wider of its two texts.
  QString entry;
  // The caption of the checked menu entry; if several are checked, the last one counts. Without a
  // menu or a checked entry the text stays empty and the fixed caption alone decides the width.
  if (menus().SortlistMenu)
    for (int n = 0; n < menus().SortlistMenu->Items()->Count(); ++n)
      if (menus().SortlistMenu->Items()->Items(n)->Checked())
        entry = menus().SortlistMenu->Items()->Items(n)->Caption();
  const int captionWidth =
      std::max(footer().tlfootersortlist_alt->Canvas()->TextWidth(QStringLiteral("Sortieren nach: ")),
               footer().tlfootersortlist_alt->Canvas()->TextWidth(entry));
  // One and a half label heights, cut to a whole number: a label of 17 gives 25, and with H(4)
  // equal to 4 the footer becomes 29 high. A fixed footer height above zero takes precedence.
  const int R = int(SortLabel->Height() * 1.5);
  footer().btnFooterSortListNeuUG->SetWidth(std::max(captionWidth, btnFooterSortListNeu->Width()));
  footer().btnFooterSortListNeuUG->SetHeight(H(26));
  btnFooterSortListNeu->SetBounds(0, 0, footer().btnFooterSortListNeuUG->Width(), H(26));
  footerpanelheight = footer().footerpanelfestheight > 0 ? footer().footerpanelfestheight : H(4) + R;
  FooterPanel->SetHeight(footerpanelheight);
  // These buttons belong to the new look. They exist in either case, so they must be hidden here
  // in case the look has changed.
  for (TSpeedButton* b : {footer().btnFooterbrowmax, footer().btnFooterbrLayoutListe, footer().btnFooterbrLayoutDetails,
                          footer().btnFooterbrLayoutKurz, footer().btnFooterbrLayoutIcons, footer().btnFooternachlinks,
                          footer().btnFooternachrechts, footer().btnFooternachoben, footer().btnFooternachunten,
                          footer().btnFooterbrowweitere})
    b->SetVisible(false);
  if (footer().imgFootersucheneu) footer().imgFootersucheneu->SetVisible(false);

  const int C = FooterPanel->ClientWidth();
  const int T = footer().ToolbarFooterHR->Width();
  const int B = footer().btnFooterSortListNeuUG->Width();
  const int S = footer().ImageFooterSortierung_alt->Width();
  const int Q = footer().ImageFooterSchnellsuche_alt->Width();
  const int labelWidth = SortLabel->Width();
  bool quickImage = true, sortImage = true, sortLabel = true, toolbar = true;
  // The sort button's caption begins at its left edge: the after-label
  // position keeps a gap to the label's text.
  const int labelGap = W(8);
  // labelLeft is where the sort label starts and A where its text ends, gap included. With W(n)
  // equal to n, a picture of 16 and a label of 80, labelLeft is 31 and A is 31 + 80 + 8 = 119.
  int labelLeft = W(10) + W(5) + S;
  int A = labelLeft + labelWidth + labelGap;
  // G is the left edge of the search picture, E that of the search field and F the field's width,
  // which starts from the wanted W(100).
  int G = 0, E = 0, F = W(100);
  // With a single sort entry there is nothing to choose, so the picture and label for sorting are
  // dropped and the search part starts at the left.
  const bool several = sorting().SortListItemsCount() > 1;
  if (several) {
    // Carrying on with A = 119, a sort button of 100 and a search picture of 16: G = 229 and E =
    // 250.
    G = W(10) + A + B;
    E = W(5) + G + Q;
    // Takes E and F by reference, so each later call judges the values as they are by then. With a
    // toolbar of 90 the example fits from a footer width of 250 + 100 + 90 + 20 = 460.
    const auto fits = [&] { return C - T - W(20) >= E + F; };
    if (!fits()) {
      // Less than W(60) left for the field means parts have to go: first the search picture, then
      // the sort picture, then the label, last the toolbar. In the example a width of 400 leaves
      // 40; without both pictures E is 213, and 213 + 60 fits into the 290 beside the toolbar.
      if (C - T - E - W(20) < W(60)) {
        F = W(60);
        quickImage = false;
        E = W(20) + A + B;
        if (!fits()) {
          sortImage = false;
          labelLeft = W(5);
          A = labelLeft + labelWidth + labelGap;
          E = W(20) + A + B;
          if (!fits()) {
            sortLabel = false;
            A = W(5);
            E = W(20) + A + B;
            if (!fits()) toolbar = false;
          }
        }
      } else {
        // Between W(60) and W(100) only the field shrinks and all parts stay. In the example a
        // width of 430 gives 430 - 90 - 250 - 20 = 70.
        F = C - T - E - W(20);
      }
    }
  } else {
    sortImage = sortLabel = false;
    G = W(5);
    E = W(10) + G + Q;
  }
  const int ch = FooterPanel->ClientHeight();
  const auto centre = [ch](TControl* c) { c->SetTop((ch - c->Height()) / 2); };
  // The carrier's visibility overrides the choice made above: when sorting is not offered, neither
  // the picture nor the label appears, however much room there is.
  const bool sortShown = footer().btnFooterSortListNeuUG->Visible();
  footer().ImageFooterSortierung_alt->SetLeft(W(5));
  footer().ImageFooterSortierung_alt->SetVisible(sortImage && sortShown);
  centre(footer().ImageFooterSortierung_alt);
  SortLabel->SetVisible(sortLabel && sortShown);
  SortLabel->SetLeft(labelLeft);
  centre(SortLabel);
  // Behind the label if that is shown, otherwise at the left edge, where the space computed with
  // the smaller A expects it.
  footer().btnFooterSortListNeuUG->SetLeft(sortLabel && sortShown ? W(2) + A : W(2));
  footer().btnFooterSortListNeuUG->SetHeight(std::min(footer().btnFooterSortListNeuUG->Height(), ch - 1));
  centre(footer().btnFooterSortListNeuUG);
  footer().ImageFooterSchnellsuche_alt->SetLeft(G);
  footer().ImageFooterSchnellsuche_alt->SetVisible(quickImage && MitSuche);
  centre(footer().ImageFooterSchnellsuche_alt);
  footer().ToolbarFooterHR->SetLeft(C - T - W(7));
  footer().ToolbarFooterHR->SetTop(H(2) + footerpanelobrand);
  footer().ToolbarFooterHR->SetVisible(toolbar);
  centre(footer().ToolbarFooterHR);
  placeSearchField(f, E, F);
  // A narrow footer puts the close button in the toolbar's stead.
  const bool narrow = C < W(200) && events().OnBrowCloseBtnKlick;
  footer().Closebutton2->SetVisible(narrow);
  if (narrow) {
    footer().ToolbarFooterHR->SetVisible(false);
    // The order matters: the close button takes its place from the search field and search picture
    // before both are moved to the hidden toolbar's height below.
    footer().Closebutton2->SetBounds(
        footer().eFooterSuchFeld->Left(), footer().ImageFooterSchnellsuche_alt->Top() + H(2),
        std::min(footer().eFooterSuchFeld->Width(), W(70)), footer().Closebutton2->Height());
    footer().eFooterSuchFeld->SetTop(footer().ToolbarFooterHR->Top());
    footer().ImageFooterSchnellsuche_alt->SetTop(footer().eFooterSuchFeld->Top() + H(3));
  }
}

void TvqBrowPanel::ListeNachLinksClick(TObject*) {
  // The list control may be absent, as other kinds of view exist; the click then does nothing.
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) list->ListeNachLinks();
}

void TvqBrowPanel::ListeNachRechtsClick(TObject*) {
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) list->ListeNachRechts();
}

// Puts the sort button, magnifier and search field at the left and the panel's buttons in a stack
// of their own. When space is short, the view buttons are replaced by one button with a menu.
void TvqBrowPanel::arrangeNew(TvqForm* f) {
  const auto W = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  const auto H = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  // The classic elements exist only if the panel has been shown in the classic look before, hence
  // the tests for null.
  if (footer().ToolbarFooterHR) footer().ToolbarFooterHR->SetVisible(false);
  if (footer().ImageFooterSchnellsuche_alt) footer().ImageFooterSchnellsuche_alt->SetVisible(false);
  if (footer().ImageFooterSortierung_alt) footer().ImageFooterSortierung_alt->SetVisible(false);
  SortLabel->SetVisible(false);
  footerpanelheight = footer().footerpanelfestheight > 0 ? footer().footerpanelfestheight : H(40);
  FooterPanel->SetHeight(footerpanelheight);

  // A view is offered if its bit is set and is not the only one: with Liste1 alone no button
  // appears, with Liste1 and Kurz both do.
  const auto offered = [this](enumbrLayoutInhalt l) {
    return (layouts().brLayoutSet & (1u << l)) != 0 && layouts().brLayoutSet != (1u << l);
  };
  const std::pair<TSpeedButton*, enumbrLayoutInhalt> layoutButtons[] = {
      {footer().btnFooterbrLayoutKurz, ebrLayoutKurz},
      {footer().btnFooterbrLayoutDetails, ebrLayoutLang},
      {footer().btnFooterbrLayoutListe, ebrLayoutListe1},
      {footer().btnFooterbrLayoutIcons, ebrLayoutIcons}};
  bool anyLayout = false;
  for (const auto& [button, layout] : layoutButtons) anyLayout = anyLayout || offered(layout);
  footer().btnFooterbrLayoutListe->SetHint(QStringLiteral("Ansicht als") + u' ' + layouts().brLayoutListe1Name + u' ' +
                                           QStringLiteral("mit automatischen Spaltenbreiten"));
  const int C = FooterPanel->ClientWidth();
  const bool sortShown = footer().btnFooterSortListNeuUG->Visible();
  // The limit depends on what else needs room: below W(500) with the search, below W(400) with the
  // sort button, below W(200) in any case. With W(n) equal to n, a width of 450 is crowded with
  // the search but not without it. The enlarged search field always claims the space.
  const bool crowded = (C < W(500) && MitSuche) || (C < W(400) && sortShown) || C < W(200) || footer().suchfeldgross;
  for (const auto& [button, layout] : layoutButtons) button->SetVisible(!crowded && offered(layout));
  // The menu entries follow the offered views even while the single buttons are visible, so the
  // menu is right as soon as it is needed.
  for (const auto& [item, layout] :
       {std::pair{footer().menbrLayoutKurz, ebrLayoutKurz}, std::pair{footer().menbrLayoutDetails, ebrLayoutLang},
        std::pair{footer().menbrLayoutListe, ebrLayoutListe1}, std::pair{footer().menbrLayoutIcons, ebrLayoutIcons}})
    item->SetVisible(offered(layout));
  footer().btnFooternachoben->SetVisible(!crowded && MitHochrunter);
  footer().btnFooternachunten->SetVisible(!crowded && MitHochrunter);
  footer().btnFooterbrowmax->SetVisible(MitMaxButton());
  footer().btnFooterbrowmax->SetDown(browmax);
  // Without any view to choose, the menu button would have nothing to replace and stays hidden.
  footer().btnFooterbrowweitere->SetVisible(crowded && anyLayout);
  for (TSpeedButton* b : {footer().btnFooterbrowmax, footer().btnFooterbrLayoutListe, footer().btnFooterbrLayoutDetails,
                          footer().btnFooterbrLayoutKurz, footer().btnFooterbrLayoutIcons})
    b->SetWidth(W(30));
  footer().btnFooterbrowweitere->SetWidth(W(46));  // the view's picture and the arrow
  for (TSpeedButton* b : {footer().btnFooternachlinks, footer().btnFooternachrechts, footer().btnFooternachoben,
                          footer().btnFooternachunten})
    b->SetWidth(W(20));
  footer().pFooterpanelButtons->SetVisible(true);
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) list->SetLinksRechtsVisible();
  // Must come after all visibilities and widths above, since it leaves out hidden buttons and adds
  // up the widths it finds.
  stackFooterButtons();

  // The sort button at the left, the search picture and field after it.
  int x = 0;
  // x is the right edge of what has been placed so far. With W(n) equal to n and a sort button of
  // 100, x becomes 2 + 100 + 2 = 104; the magnifier then stands at 124 and x moves on to 150.
  if (sortShown) {
    footer().btnFooterSortListNeuUG->SetBounds(W(2), H(2), std::max(btnFooterSortListNeu->Width(), W(100)),
                                               footerpanelheight - 2 * H(2));
    btnFooterSortListNeu->SetBounds(0, 0, footer().btnFooterSortListNeuUG->Width(),
                                    footer().btnFooterSortListNeuUG->Height());
    x = footer().btnFooterSortListNeuUG->Left() + footer().btnFooterSortListNeuUG->Width() + W(2);
  }
  if (footer().imgFootersucheneu) {
    footer().imgFootersucheneu->SetBounds(x + W(20), (footerpanelheight - H(20)) / 2, W(26), H(20));
    footer().imgFootersucheneu->SetVisible(MitSuche);
    x = footer().imgFootersucheneu->Left() + footer().imgFootersucheneu->Width();
  }
  int width = W(95);
  // The enlarged field reaches to W(20) before the button stack but is never wider than W(400).
  // With x at 150 and the stack at 460 it gets 460 - 20 - 160 = 280. A very narrow footer can make
  // this negative; placeSearchField limits the field's width to zero.
  if (footer().suchfeldgross) {
    const int stack = footer().pFooterpanelButtons->Visible()
                          ? footer().pFooterpanelButtons->Left() - W(20) - (x + W(10))
                          : C - W(50) - (x + W(10));
    width = std::min(W(400), stack);
  }
  placeSearchField(f, x + W(10), width);
}

// Places the field with its count, reset and info buttons and draws one frame round them. The
// width given is for all of these together, not for the field alone, unless there is no search or
// the companions have not been built.
void TvqBrowPanel::placeSearchField(TvqForm* f, int left, int width) {
  const auto W = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorWidth); };
  const auto H = [f](int n) { return f->Wert2ScreenX(n, eFontFaktorHeight); };
  footer().eFooterSuchFeld->SetVisible(MitSuche);
  const int top = (FooterPanel->ClientHeight() - footer().eFooterSuchFeld->Height()) / 2;
  const bool companions = footer().btnfootersuchereset && footer().btnFootersucheinfo && footer().shapefootersucheklein;
  if (!MitSuche || !companions) {
    footer().eFooterSuchFeld->SetBounds(left, top, std::max(width, 0), footer().eFooterSuchFeld->Height());
    // The companions may remain from a time when the search was on, so they are hidden along with
    // the field.
    if (companions) {
      footer().shapefootersucheklein->SetVisible(false);
      footer().btnfootersuchereset->SetVisible(false);
      footer().btnFootersucheinfo->SetVisible(false);
    }
    return;
  }
  // Room between the field and the reset button for the number of matches; it is needed only while
  // the field is enlarged.
  const int X = footer().suchfeldgross ? H(20) + footer().lFootersucheanzahl->Width() : 0;
  // The field gets what the others leave: with buttons of 20 and W(5) equal to 5, a width of 95
  // gives 95 - 20 - 20 - 5 = 50. Enlarged to 280 with a count 30 wide, X is 50 and 185 remain. The
  // info button's room is kept even while it is hidden.
  const int fieldWidth =
      std::max(width - footer().btnfootersuchereset->Width() - footer().btnFootersucheinfo->Width() - W(5) - X, 0);
  // Inside the frame the field draws no box of its own.
  footer().eFooterSuchFeld->SetBorderStyle(bsNone);
  footer().eFooterSuchFeld->SetBounds(left, top, fieldWidth, footer().eFooterSuchFeld->Height());
  const int right = left + fieldWidth;
  // Centres the buttons on the field: for a field 24 high and a button of 20 they start 2 below
  // its top.
  const int buttonTop = top + (footer().eFooterSuchFeld->Height() - footer().btnfootersuchereset->Height()) / 2;
  footer().btnfootersuchereset->SetLeft(right + X);
  footer().btnfootersuchereset->SetTop(buttonTop);
  // With an empty field there is nothing to reset.
  footer().btnfootersuchereset->SetVisible(!footer().eFooterSuchFeld->Text().isEmpty());
  footer().btnFootersucheinfo->SetLeft(right + X + footer().btnfootersuchereset->Width());
  footer().btnFootersucheinfo->SetTop(buttonTop);
  footer().btnFootersucheinfo->SetVisible(footer().suchfeldgross);
  // The frame starts at the magnifier if it is visible and further left than the field, otherwise
  // at the field, in both cases W(2) earlier.
  const int frameLeft = std::min(left, (footer().imgFootersucheneu && footer().imgFootersucheneu->Visible())
                                           ? footer().imgFootersucheneu->Left()
                                           : left) -
                        W(2);
  // The right edge lies W(5) beyond the info button. With the field at 160, 50 wide, and the
  // magnifier at 124, the frame runs from 122 to 230 + 20 + 5 = 255, which is exactly left plus
  // the width of 95 passed in.
  footer().shapefootersucheklein->SetBounds(
      frameLeft, top - H(4),
      W(5) + footer().btnFootersucheinfo->Left() + footer().btnFootersucheinfo->Width() - frameLeft,
      footer().eFooterSuchFeld->Height() + H(5));
  footer().shapefootersucheklein->SetVisible(true);
  // The magnifier lies inside the frame's area and has to stay above it.
  if (footer().imgFootersucheneu) footer().imgFootersucheneu->BringToFront();
  footer().lFootersucheanzahl->SetBounds(right, footer().shapefootersucheklein->Top(),
                                         footer().lFootersucheanzahl->Width(),
                                         footer().shapefootersucheklein->Height());
  footer().lFootersucheanzahl->SetVisible(footer().suchfeldgross);
}

// ---- Header text

void TvqBrowPanel::SetHeaderFooter(const QString& AHeader, const QString& AFooter) {
  // While this lock is set, the views and the stored header keep their present texts.
  if (sperreheaderfooter) return;
  // Works on a copy, as the short view drops parts of the header. Only the two data-bound views
  // receive the footer text; for other views the header alone is stored in texts().
  QString header = AHeader;
  if (brLayout == ebrLayoutKurz) {
    // Each "[...]" goes; a "[" that no "]" closes ends the removal.
    for (qsizetype open = header.indexOf(u'['); open >= 0; open = header.indexOf(u'[')) {
      // The search for "]" starts at the "[", so an earlier stray "]" does no harm.
      // "Name[20]|Ort[10]" becomes "Name|Ort", while "Name[20" stays as it is. Each round shortens
      // the text, so the loop ends.
      const qsizetype close = header.indexOf(u']', open);
      if (close < 0) break;
      header = header.left(open) + header.mid(close + 1);
    }
  }
  // While the sort order is being changed under this hold, the view takes the new heads but is
  // told not to refresh.
  const bool aktualisieren = !holds().keineAktualisierung_bei_wechslesortierung;
  // The active view takes the heads; the detailed table builds its columns
  // from them.
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl(); list && getBrowTyp() == eBrowTypDBliste)
    list->SetHeaderFooterPrim(header, AFooter, true, query().FDFelder, false, aktualisieren);
  else if (TvqBrowDBGridCtrl* grid = BrowDBGridCtrl(); grid && getBrowTyp() == eBrowTypDBGrid)
    grid->SetHeaderFooterPrim(header, AFooter, true, query().FDFelder, false, aktualisieren);
  else
    texts().lwHeader = header;
}

// ---- Resizing

void TvqBrowPanel::Resized() {
  // The children are aligned first, so that the resizing works with their new sizes.
  AlignControls(nullptr);
  Resize();
}

void TvqBrowPanel::Resize() {
  // A reference to the pointer itself: the timer created below is thereby stored in resizing() and
  // found again by the next call.
  TTimer*& timer = resizing().TimerResize;
  // A forced resize takes place at once. A timer still running is stopped, as it would repeat the
  // same work a moment later.
  if (resizing().resizeerzwingen) {
    if (timer) timer->SetEnabled(false);
    ResizePrim(false);
    return;
  }
  if (!timer) {
    timer = new TTimer(this);
    timer->SetEnabled(false);
    timer->SetInterval(100);
    timer->OnTimer = [this](TObject*) { ResizePrim(true); };
  }
  // Switching off and on starts the 100 ms afresh. Events at 0, 50 and 90 ms thus lead to a single
  // resize at about 190 ms.
  timer->SetEnabled(false);
  timer->SetEnabled(true);
}

// The timer is created only by the first delayed resize; before that the answer is false.
bool TBrowResizing::TimerResizeEnabled() const { return TimerResize && TimerResize->Enabled(); }

// Does the actual resizing of the footer and the active view; vonTimer only changes the trace
// text.
void TvqBrowPanel::ResizePrim(bool vonTimer) {
  // The timer would otherwise fire again every 100 ms. It is stopped before the guards, so that a
  // call that returns early ends it too.
  if (resizing().TimerResize) resizing().TimerResize->SetEnabled(false);
  if (resizing().keinresize || !PBrowser || !PBrowser->UsedDriver) return;
  qy::traceLine(QStringLiteral("TvqBrow.ResizePrim ") + (vonTimer ? QStringLiteral("vonTimer") : QStringLiteral("Direkt")) +
                QStringLiteral(" in (") + Name() + u')');
  {
    // The inner block limits the lock's life: it is released before the closing trace line, and
    // also if an exception leaves the block.
    const TBrowWindowLock lock(this, QStringLiteral("TvqBrow.ResizePrim tvqBrow"));
    // For the DBliste view the footer is not arranged from here; that view gets only its own
    // ResizeBrow call. A control of a kind that is not active is left alone even if it exists.
    if (getBrowTyp() != eBrowTypDBliste) AnpassungPanels();
    if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl(); list && getBrowTyp() == eBrowTypDBliste) list->ResizeBrow();
    if (TvqBrowStringGridCtrl* grid = BrowStringGridCtrl(); grid && getBrowTyp() == eBrowTypStringgrid)
      grid->ResizeBrow();
    // Comes last, so the handler meets the finished sizes, but still inside the lock, so its own
    // changes are covered by it.
    if (OnResize) OnResize(this);
  }
  qy::traceLine(QStringLiteral("TvqBrow.ResizePrim out (") + Name() + u')');
}

// ---- Maximising

void TvqBrowPanel::BrowMaxKlick(TObject*) {
  // The button has already changed its state when the click arrives, so it is read rather than
  // toggled. The list and search bar follow before the window hears of it through OnDoBrowMax.
  browmax = footer().btnFooterbrowmax->Down();
  followMaximised();
  if (events().OnDoBrowMax) events().OnDoBrowMax(this);
}

// Maximises from the program rather than by a click: the button has to be pressed in here, and
// OnDoBrowMax is not raised.
void TvqBrowPanel::Setbrowmax() {
  footer().btnFooterbrowmax->SetDown(true);
  browmax = true;
  followMaximised();
}

void TvqBrowPanel::followMaximised() {
  // The list control is set up again for the new size except in the Lang layout. Both steps read
  // state that the callers must have set first, so browmax is assigned before each call.
  if (brLayout != ebrLayoutLang)
    if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) list->Reinit_();
  // The search bar above the list keeps only its input row while the list
  // is maximised.
  if (auto* bar = dynamic_cast<TvqSuchPanel*>(ExternSuchpanel.get())) bar->AnpassungMaxMin();
}
