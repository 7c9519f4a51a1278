/*
 * Builds and runs a list panel that shows one table through one of three views: a string grid for
 * ISAM tables, otherwise a data grid or a list, depending on the layout. The constructor makes
 * head, footer and views; InitBrowser then binds table, key number and key range and creates the
 * TKBrowser engine, without which the position and range calls do nothing or answer empty. The
 * kind of view is derived afresh from driver type and layout, so both must be settled before a
 * view is shown or filled. Positioning turns a record reference into an index key and hands both
 * to the active view. Row text, filtering and clicks go out through the handlers in events(),
 * which may be unset.
 */
#include "browser/panel/vqbrow_panel.h"

#include <cmath>

#include "foundation/errors.h"

#include "browser/grids/brow_dbgrid.h"
#include "browser/grids/vqbrow_dbgrid.h"
#include "browser/grids/vqbrow_strgrid.h"
#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/brow_window_lock.h"
#include "controls/edits/vqedit.h"
#include "controls/pictures/pictures.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/strings/vqstrings.h"
#include "layout/vqlayout.h"
#include "settings/list_colours.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/image_list.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "storage/table/dbbase.h"

namespace {

void panelTrace(const QString& line) { qy::traceLine(line); }

}  // namespace

// sorting_ and footer_ receive the panel while none of its widgets exist yet, so their
// constructors must not reach for buttons, labels or views.
TvqBrowPanel::TvqBrowPanel(TComponent* AOwner) : TvqBrow(AOwner), sorting_(*this), footer_(*this) {
  panelTrace(QStringLiteral("TvqBrow.create in ") + Name());
  // GridColWidths divides by this factor when it works out widths for storing, so it starts at the
  // neutral 1.
  FScale = 1;
  // Every slot gets an empty view first, so View(typ) can be dereferenced without a null test even
  // for a kind that never gets a real view.
  for (auto& v : views_) v = std::make_unique<TvqBrowView>();
  Browinternselect = std::make_unique<TvqBrowSelect>(this);
  // An owner that is not a windowed control leaves the panel without a parent here; it then has to
  // be given one elsewhere before it can show.
  if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);

  // The image list is owned by the panel. Pictures are added in the order of the names, so the
  // order fixes the image index: in the first list below SUCH is 0 and AKTUALISIEREN is 3.
  // Reordering the names changes the picture behind each index.
  const auto pictures = [this](int width, int height, std::initializer_list<const char*> names) {
    auto* list = new TImageList(this);
    list->SetSize(width, height);
    for (const char* name : names) {
      TBitmap bitmap;
      bitmap.Assign(qy::resourceBitmap(QString::fromLatin1(name)));
      list->AddMasked(bitmap, clDefault);
    }
    return list;
  };
  footer().ImageList = pictures(32, 16, {"SUCH", "SORT", "LOESCH", "AKTUALISIEREN"});
  footer().ImageListHR = pictures(10, 10, {"BTNENDH", "BTNSEITEH", "BTNEINSH", "BTNEINSR", "BTNSEITER", "BTNENDR"});

  HeadPanel = qy::build<TvqMousePanel>(this, QStringLiteral("HeadPanel"), this, QRect(), alTop);
  HeadPanel->SetVisible(false);
  HeadPanel->SetBevelOuter(bvNone);
  CaptionPanel = qy::build<TvqPaintPanel>(this, QStringLiteral("CaptionPanel"), HeadPanel,
                                          QRect(0, 0, 0, 15), alTop);
  HeadPanel->SetHeight(CaptionPanel->Height());
  Closebutton = qy::build<TSpeedButton>(this, QStringLiteral("Closebutton"), CaptionPanel,
                                        QRect(0, 1, 14, 14));
  Closebutton->SetAnchors(akTop | akRight);
  Closebutton->SetHint(QStringLiteral("Schließen der Liste"));
  Closebutton->SetGlyph(qy::resourceBitmap(QStringLiteral("BTNCLOSE")));
  Closebutton->SetVisible(false);
  // The handler is looked up at the click, not here, so the owner may assign OnBrowCloseBtnKlick
  // after the panel was built or replace it later.
  Closebutton->OnClick = [this](TObject* s) {
    if (events().OnBrowCloseBtnKlick) events().OnBrowCloseBtnKlick(s);
  };

  FooterPanel = qy::build<TvqPaintPanel>(this, QStringLiteral("FooterPanel"), this, QRect(), alBottom);
  FooterPanel->SetBevelOuter(bvNone);
  // A missing layout object counts as themes being off.
  if (!(oLayout && oLayout->UseThemes())) FooterPanel->SetStyleName(QStringLiteral("Windows"));
  SortLabel = qy::build<TLabel>(this, QStringLiteral("SortLabel"), FooterPanel, QRect(2, 5, 0, 0),
                                QStringLiteral("Sortierung:"));
  // This button strip has to exist before the first footerButton call, which uses it as the
  // parent.
  footer().pFooterpanelButtons =
      qy::build<TvqPaintPanel>(this, QStringLiteral("pFooterpanelButtons"), FooterPanel, QRect(), alRight);
  footer().pFooterpanelButtons->SetBevelOuter(bvNone);
  footer().pFooterpanelButtons->SetParentColor(true);
  footer().pFooterpanelButtons->SetAutoSize(true);

  footer().btnFooterbrowmax =
      footerButton(QStringLiteral("btnFooterbrowmax"), QStringLiteral("Liste maximieren und wieder normal darstellen"));
  // A non-zero group index together with AllowAllUp makes this a toggle: it stays down after one
  // click and comes up again with the next.
  footer().btnFooterbrowmax->SetGroupIndex(1992);
  footer().btnFooterbrowmax->SetAllowAllUp(true);
  footer().btnFooterbrowmax->OnClick = [this](TObject* s) { BrowMaxKlick(s); };
  footer().btnFooterbrLayoutListe = footerButton(QStringLiteral("btnFooterbrLayoutListe"), QString());
  footer().btnFooterbrLayoutDetails = footerButton(QStringLiteral("btnFooterbrLayoutDetails"),
                                                   QStringLiteral("Ansicht als Tabelle mit änderbaren Spaltenbreiten"));
  footer().btnFooterbrLayoutKurz = footerButton(QStringLiteral("btnFooterbrLayoutKurz"),
                                                QStringLiteral("Ansicht als Liste mit verkürzter Darstellung"));
  footer().btnFooterbrLayoutIcons =
      footerButton(QStringLiteral("btnFooterbrLayoutIcons"), QStringLiteral("Ansicht als Miniaturbilder"));
  footer().btnFooternachlinks =
      footerButton(QStringLiteral("btnFooternachlinks"), QStringLiteral("Inhalt links anzeigen"));
  footer().btnFooternachrechts =
      footerButton(QStringLiteral("btnFooternachrechts"), QStringLiteral("rechts mehr anzeigen"));
  footer().btnFooternachoben =
      footerButton(QStringLiteral("btnFooternachoben"), QStringLiteral("zum ersten Datensatz"));
  footer().btnFooternachunten =
      footerButton(QStringLiteral("btnFooternachunten"), QStringLiteral("zum letzten Datensatz"));
  footer().btnFooterbrowweitere =
      footerButton(QStringLiteral("btnFooterbrowweitere"), QStringLiteral("Ansichtseinstellungen"));
  footer().btnFooterbrowweitere->SetCaption(QStringLiteral("▼"));
  // The menu must exist before moreItem is called, since each item is both owned by it and added
  // to it. The order of the calls is the order of the entries.
  footer().menbrowweitere = new TPopupMenu(this);
  footer().menbrowweitere->SetName(QStringLiteral("menbrowweitere"));
  footer().menbrowweitere->SetOwnerDraw(true);
  moreItem(QStringLiteral("zu erstem Datensatz springen"))->OnClick = [this](TObject* s) {
    commands().ErsterDatensatzKlick(s);
  };
  moreItem(QStringLiteral("zu letztem Datensatz springen"))->OnClick = [this](TObject* s) {
    commands().LetzterDatensatzKlick(s);
  };
  moreItem(QStringLiteral("-"));
  footer().menbrLayoutKurz = moreItem(QStringLiteral("Ansicht: kurze Liste"));
  footer().menbrLayoutDetails = moreItem(QStringLiteral("Ansicht: Tabelle"));
  footer().menbrLayoutListe = moreItem(QStringLiteral("Ansicht: Liste"));
  footer().menbrLayoutIcons = moreItem(QStringLiteral("Ansicht: Miniaturbilder"));
  // The four view entries start hidden and share one handler, as do the four layout buttons below;
  // AnsichtChange gets the sender to tell them apart.
  for (TMenuItem* item :
       {footer().menbrLayoutKurz, footer().menbrLayoutDetails, footer().menbrLayoutListe, footer().menbrLayoutIcons}) {
    item->SetVisible(false);
    item->OnClick = [this](TObject* s) { AnsichtChange(s); };
  }
  footer().btnFooternachoben->OnClick = [this](TObject* s) { commands().ErsterDatensatzKlick(s); };
  footer().btnFooternachlinks->OnClick = [this](TObject* s) { ListeNachLinksClick(s); };
  footer().btnFooternachrechts->OnClick = [this](TObject* s) { ListeNachRechtsClick(s); };
  footer().btnFooternachunten->OnClick = [this](TObject* s) { commands().LetzterDatensatzKlick(s); };
  for (TSpeedButton* b : {footer().btnFooterbrLayoutListe, footer().btnFooterbrLayoutDetails,
                          footer().btnFooterbrLayoutKurz, footer().btnFooterbrLayoutIcons})
    b->OnClick = [this](TObject* s) { AnsichtChange(s); };
  footer().btnFooterbrowweitere->OnClick = [this](TObject*) {
    // The point is the lower left corner of the button in screen coordinates, so with a button 20
    // pixels high the menu opens 20 pixels below its top edge.
    const QPoint at = footer().btnFooterbrowweitere->ClientToScreen(QPoint(0, footer().btnFooterbrowweitere->Height()));
    footer().menbrowweitere->Popup(at.x(), at.y());
  };

  footer().eFooterSuchFeld =
      qy::build<TvqEdit>(this, QStringLiteral("eFooterSuchFeld"), FooterPanel, QRect(0, 2, 80, 0));
  footer().eFooterSuchFeld->SetVisible(false);
  footer().eFooterSuchFeld->OnChange = [this](TObject* s) { footer().SuchfeldChange(s); };
  footer().eFooterSuchFeld->OnEnter = [this](TObject* s) { footer().SuchfeldEnter(s); };
  footer().eFooterSuchFeld->OnExit = [this](TObject* s) { footer().SuchfeldExit(s); };
  footer().eFooterSuchFeld->OnKeyDown = [this](TObject* s, TKeyCode& key, TShiftState shift) {
    footer().SuchfeldKeyDown(s, key, shift);
  };
  footer().Closebutton2 =
      qy::build<TSpeedButton>(this, QStringLiteral("footer().Closebutton2"), FooterPanel, QRect(0, 1, 60, 15));
  footer().Closebutton2->SetHint(QStringLiteral("Schließen der Liste"));
  footer().Closebutton2->SetGlyph(qy::resourceBitmap(QStringLiteral("BTNCLOSE2")));
  footer().Closebutton2->SetVisible(false);
  // Copies the handler, so Closebutton->OnClick must already be set at this point. A later change
  // to the handler of Closebutton does not reach this button.
  footer().Closebutton2->OnClick = Closebutton->OnClick;

  GridUntergrund = qy::build<TvqPaintPanel>(this, QStringLiteral("GridUntergrund"), this, QRect(), alClient);
  GridUntergrund->SetBevelOuter(bvNone);
  GridUntergrund->SetParentColor(true);
  // The real views replace the empty ones put in at the start. The loop below wires their
  // controls, so it has to come after these three calls.
  SetView(eBrowTypDBliste, std::make_unique<TvqBrowDBListeCtrl>(this));
  SetView(eBrowTypDBGrid, std::make_unique<TvqBrowDBGridCtrl>(this));
  SetView(eBrowTypStringgrid, std::make_unique<TvqBrowStringGridCtrl>(this));
  // Keys, the wheel and double clicks of every view reach the panel, which
  // hands them to the active view.
  for (enumBrowTyp typ : {eBrowTypDBliste, eBrowTypDBGrid, eBrowTypStringgrid}) {
    // A view may have no control and is then skipped. The wiring happens once, here: a view put in
    // later through SetView gets none of these handlers from this loop.
    TWinControl* grid = View(typ)->control();
    if (!grid) continue;
    grid->OnKeyDown = [this](TObject* s, TKeyCode& key, TShiftState shift) {
      commands().BrowGridOnKeyDown(s, key, shift);
    };
    grid->OnKeyUp = [this](TObject* s, TKeyCode& key, TShiftState shift) { commands().BrowGridOnKeyUp(s, key, shift); };
    grid->OnMouseWheel = [this](TObject* s, TShiftState shift, int delta, QPoint at, bool& handled) {
      commands().BrowMouseWheel(s, shift, delta, at, handled);
    };
    grid->OnDblClick = [this](TObject*) {
      // iAktueller reads the current record first, so a double click on an empty list or an
      // unreadable row is not passed on.
      if (events().OnBrowDoppelKlick && iAktueller()) events().OnBrowDoppelKlick();
    };
  }

  // One and a half label heights plus 4 pixels, with the fraction cut off: a label 13 high gives
  // int(19.5) + 4 = 23. SortLabel must therefore have been built already.
  footerpanelheight = int(SortLabel->Height() * 1.5) + 4;
  footerpanelobrand = 0;
  FooterPanel->SetHeight(footerpanelheight);
  SetParentFont(true);
  panelTrace(QStringLiteral("TvqBrow.create out"));
}

// The column layout is stored in the body, while the views held in views_ still exist; members are
// destroyed only after the body has ended. Storing comes before the data is released by
// Entf_brDats.
TvqBrowPanel::~TvqBrowPanel() {
  columnLayout().speicher_in_registry();
  Entf_brDats();
}

// The button starts hidden, so whoever wants it in the footer has to show it. The name is the
// component name and the hint may be empty.
TSpeedButton* TvqBrowPanel::footerButton(const QString& name, const QString& hint) {
  auto* b = qy::build<TSpeedButton>(this, name, footer().pFooterpanelButtons, QRect(0, 0, 22, 0), alLeft);
  b->SetCursor(crHandPoint);
  b->SetFlat(true);
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetVisible(false);
  return b;
}

TMenuItem* TvqBrowPanel::moreItem(const QString& caption) {
  auto* item = new TMenuItem(footer().menbrowweitere);
  item->SetCaption(caption);
  footer().menbrowweitere->Items()->Add(item);
  return item;
}

// Takes ownership and destroys the view that was in the slot, so pointers to the old view or to a
// control it owned must not be kept. A null view becomes an empty one, which keeps the slots
// dereferenceable.
void TvqBrowPanel::SetView(enumBrowTyp typ, std::unique_ptr<TvqBrowView> view) {
  views_[std::size_t(typ)] = view ? std::move(view) : std::make_unique<TvqBrowView>();
}

// ---- Which view

enumBrowTyp TvqBrowPanel::getBrowTyp() {
  // The driver type decides before the layout: an ISAM table gets the string grid even when
  // brLayout is ebrLayoutLang. With another driver that layout selects the data grid, and every
  // other layout the list.
  if (BrowTreiberTyp == eTreiberIsam) return eBrowTypStringgrid;
  if (brLayout == ebrLayoutLang) return eBrowTypDBGrid;
  return eBrowTypDBliste;
}

TWinControl* TvqBrowPanel::GetDBControl() { return ActiveView()->control(); }

void TvqBrowPanel::Reinit() { ActiveView()->Reinit(); }

// An existing engine is not enough: during initBrowserSteps it is created before the view has been
// set up by Reinit, and lwFInitDone stays false for that time. Calls guarded by this answer empty
// or 0 until then.
bool TvqBrowPanel::CanCallLowBrowser() const { return PBrowser && lwFInitDone; }

// Null when the slot holds another kind of view, such as the empty one, so callers have to test
// the result. The two getters below behave the same way.
TvqBrowDBListeCtrl* TvqBrowPanel::BrowDBListeCtrl() const {
  return dynamic_cast<TvqBrowDBListeCtrl*>(View(eBrowTypDBliste));
}

TvqBrowDBGridCtrl* TvqBrowPanel::BrowDBGridCtrl() const {
  return dynamic_cast<TvqBrowDBGridCtrl*>(View(eBrowTypDBGrid));
}

TvqBrowStringGridCtrl* TvqBrowPanel::BrowStringGridCtrl() const {
  return dynamic_cast<TvqBrowStringGridCtrl*>(View(eBrowTypStringgrid));
}

// Does nothing, and does not notify the owner, when the marks are not kept by the panel itself.
void TvqBrowPanel::internselect_LoescheAlleMarker() {
  if (!Browinternselect->marksInternally()) return;
  Browinternselect->LoescheAlleMarker();
  if (events().OnInternselect) events().OnInternselect();
}

// A handler of the owner takes precedence: with OnAddSelectRow set, the internal marks are left
// untouched even if internal marking is on.
void TvqBrowPanel::AddSelectRow_Current(int mode) {
  if (events().OnAddSelectRow)
    events().OnAddSelectRow(mode);
  else if (Browinternselect->marksInternally())
    Browinternselect->AddSelectRow_Current(mode);
}

// The count is kept by the list view and is answered for the data grid as well; the string grid
// has none and gives 0.
int TvqBrowPanel::GetFilterCount() {
  TvqBrowDBListeCtrl* list = BrowDBListeCtrl();
  return getBrowTyp() != eBrowTypStringgrid && list ? list->FilterCount : 0;
}

// Only the active view's control shows; the list's header follows the list.
void TvqBrowPanel::showActiveView() {
  // The loop steps through the enum by value, so the three kinds must stay consecutive with the
  // string grid first and the list last. Views without a control are passed over.
  const enumBrowTyp active = getBrowTyp();
  for (int t = eBrowTypStringgrid; t <= eBrowTypDBliste; ++t)
    if (TWinControl* c = View(enumBrowTyp(t))->control()) c->SetVisible(t == active);
  if (DBListeHeaderPanel) DBListeHeaderPanel->SetVisible(active == eBrowTypDBliste);
}

// ---- Binding

// Keeps the layout when the view menu (else the view list) offers it, else
// takes the first entry's.
void TvqBrowPanel::testLayout() {
  // The entries are copied one for one, so a position in this list is also the item index in the
  // menu. The comparison is by text: a caption must equal LayoutEntry(brLayout) exactly to count
  // as offered.
  QStringList entries;
  if (menus().AnsichtMenu) {
    for (int i = 0; i < menus().AnsichtMenu->Items()->Count(); ++i)
      entries.append(menus().AnsichtMenu->Items()->Items(i)->Caption());
  } else {
    entries = menus().tsAnsicht;
  }
  // Nothing on offer leaves brLayout as it is, and entries.front() below can rely on at least one
  // entry.
  if (entries.isEmpty()) return;
  const int at = entries.indexOf(LayoutEntry(brLayout));
  if (at >= 0) {
    if (menus().AnsichtMenu) menus().AnsichtMenu->Items()->Items(at)->SetChecked(true);
    menus().tsansichtindex = at;
  } else {
    brLayout = layoutOfEntry(entries.front());
    if (menus().AnsichtMenu) menus().AnsichtMenu->Items()->Items(0)->SetChecked(true);
    menus().tsansichtindex = 0;
  }
}

// Runs the binding in a fixed order and notes in step how far it got, for the message of
// InitBrowser. An exception leaves step at the stage that failed.
void TvqBrowPanel::initBrowserSteps(int browID, TdbBase* idbFeld, int iStKey,
                                    const TKeyStr& iLowKey_, const TKeyStr& iHighkey_,
                                    bool reinitfields, bool KeinTestbrlayout, QString& step) {
  BrowID = browID;
  columnLayout().lese_aus_registry();
  // Passing no table keeps the one bound before, which allows a new key or range on the same
  // table. The driver type is taken over before testLayout and showActiveView, since the choice of
  // view depends on it.
  if (idbFeld) {
    BrowTreiberTyp = idbFeld->getTreiberTyp();
    dbFeld = idbFeld;
  } else if (dbFeld) {
    BrowTreiberTyp = dbFeld->getTreiberTyp();
  }
  // testLayout may change brLayout and with it the kind of view, so it has to run before
  // showActiveView.
  if (!KeinTestbrlayout) testLayout();
  showActiveView();

  step = QStringLiteral("FNr 1");
  if (!Init_brDats()) {
    Entf_brDats();
    throw qy::ConversionError(QStringLiteral("Fehler beim Öffnen der Datenbanken!"));
  }
  step = QStringLiteral("FNr 2");
  // With no table given now or earlier the driver stays null, and the step ends in the exception
  // below.
  TdbTreiber* driver = dbFeld ? dbFeld->getDB() : nullptr;
  if (!driver) {
    Entf_brDats();
    throw qy::ConversionError(QStringLiteral("ungültiger Treiber"));
  }
  step = QStringLiteral("FNr 4");
  try {
    // Cleared before the old engine goes, so CanCallLowBrowser refuses calls while it is being
    // replaced. If anything below throws, the flag stays false and the panel counts as not
    // initialised.
    lwFInitDone = false;
    PBrowser.reset();
    // One element per row and 250 rows, within the engine's limit of 255. Status saving and
    // variable records are switched off.
    PBrowser = std::make_unique<TKBrowser>(driver, 1, 250, std::uint16_t(iStKey), iLowKey_,
                                           iHighkey_, false, false);
    // Both SQL views get their data source, not just the active one, because a change of brLayout
    // alone can switch between them.
    if (BrowTreiberTyp == eTreiberSQLite) {
      View(eBrowTypDBGrid)->InitDataSource(reinitfields);
      View(eBrowTypDBliste)->InitDataSource(reinitfields);
    }
  } catch (...) {
    Entf_brDats();
    throw;
  }
  step = QStringLiteral("FNr 5");
  // The view is set up while lwFInitDone is still false: a SetLowHighKey call made from within
  // Reinit would be ignored, and GetCurrentDatRef would give 0.
  Reinit();
  lwFInitDone = true;
  step = QStringLiteral("FNr 7");
  CloseFrage = false;
  step = QStringLiteral("FNr 11");
  // With StartOhneAktualisierung set, the argument is false. InitBrowser clears that hold on
  // success and on failure, so it applies to a single initialisation.
  Wechsle_Sortierung(!holds().StartOhneAktualisierung);
  step = QStringLiteral("FNr 12");
  InitSortList();
  step = QStringLiteral("FNr 13");
  InitAnsicht();
  step = QStringLiteral("FNr 14");
  footer().eFooterSuchFeld->SetText(QString());
  step = QStringLiteral("FNr 15");
  SetSortlistItemIndex(-1);
  step = QStringLiteral("FNr 16");
  // The list colours of the settings on the SQL views' controls.
  const TColor cell = oLayout ? oLayout->ColorSwitch_gc(TColor(globListenColor2), QStringLiteral("Grid"),
                                                       QStringLiteral("Zelle"))
                              : TColor(globListenColor2);
  for (enumBrowTyp t : {eBrowTypDBGrid, eBrowTypDBliste}) {
    if (TWinControl* c = View(t)->control()) {
      c->SetColor(cell);
      c->Font()->SetColor(TColor(globListenSchriftColor));
    }
  }
  GridSetFontSettingsX(nullptr, 0, TFontStyles{});
}

// Never returns false: a failure leaves by exception. The switches for search, maximising and
// moving are stored before the steps start, so they keep their new values even after a failure.
bool TvqBrowPanel::InitBrowser(int browID, TdbBase* idbFeld, int iStKey, bool /*iVarRec*/,
                               const TKeyStr& iLowKey_, const TKeyStr& iHighkey_, bool aMitSuche,
                               TvqForm* SkalForm, bool reinitfields, bool aMitMax,
                               bool aMitHochrunter, bool KeinTestbrlayout) {
  panelTrace(QStringLiteral("TvqBrow.InitBrowser in"));
  MitSuche = aMitSuche;
  MitMax = aMitMax;
  MitHochrunter = aMitHochrunter;
  // Without a form, the one set earlier stays in force.
  if (SkalForm) SetSkalForm(SkalForm);
  inInitBrowser = true;
  QString step;
  try {
    initBrowserSteps(browID, idbFeld, iStKey, iLowKey_, iHighkey_, reinitfields, KeinTestbrlayout,
                     step);
  } catch (...) {
    // Both flags are reset here as well as on the normal way out; otherwise a failed start would
    // leave the panel marked as initialising and the next start without an update.
    inInitBrowser = false;
    holds().StartOhneAktualisierung = false;
    // The text of the first exception is replaced and just the step survives: a null driver is
    // reported as "Fehler beim Erstellen der Liste! (FNr 2)". A failure before the first step
    // gives empty brackets.
    throw qy::ConversionError(QStringLiteral("Fehler beim Erstellen der Liste! (") + step + u')');
  }
  inInitBrowser = false;
  holds().StartOhneAktualisierung = false;
  panelTrace(QStringLiteral("TvqBrow.InitBrowser out"));
  return true;
}

// ---- Position and range

void TvqBrowPanel::SetAndUpdateBrowser(int NewRef, enumBrowRefMode RefMode, bool updateerzwingen,
                                       const QString& aSuchmarkierung) {
  if (!PBrowser) return;
  panelTrace(QStringLiteral("TvqBrow.SetAndUpdateBrowser in"));
  // Replaces the previous search mark at each call, so an empty string removes it.
  texts().Suchmarkierung = oStrings->AnsiUpperCase(aSuchmarkierung);
  {
    // The lock lives until the end of this block and so covers positioning, the view's update and
    // the Resize in SetAndUpdateBrowserEx.
    const TBrowWindowLock lock(this, QStringLiteral("TvqBrow.SetAndUpdateBrowser (") + Name() + u')');
    if (TdbTreiber* driver = PBrowser->UsedDriver) {
      QString key;
      // A reference above 0 is turned into its key in the current index, cut to the 50 characters
      // the engine keeps. With 0 the key stays empty, and an exact position is given up for
      // eBrowRefNone if no current record can be read. A negative reference goes on as 0 with an
      // empty key and an unchanged mode.
      if (NewRef > 0) {
        driver->trFindByRef(NewRef);
        key = driver->trBuildkeywithnumber(PBrowser->KeyNr).left(TKBrowser::KeyLength);
      } else if (NewRef == 0 && RefMode == eBrowRefExakt) {
        int ref = 0;
        if (!GetRef(ref)) RefMode = eBrowRefNone;
      }
      SetAndUpdateBrowserEx(key, std::max(NewRef, 0), RefMode, updateerzwingen);
    }
  }
  panelTrace(QStringLiteral("TvqBrow.SetAndUpdateBrowser out"));
}

void TvqBrowPanel::SetAndUpdateBrowserEx(const QString& NewKeyStr, int NewRef,
                                         enumBrowRefMode RefMode, bool updateerzwingen) {
  // The string grid is always positioned exactly and without a forced update, whatever the caller
  // passed; the SQL views get both arguments. Resize follows in each case.
  switch (getBrowTyp()) {
    case eBrowTypStringgrid:
      ActiveView()->SetAndUpdateBrowserEx(NewKeyStr, NewRef, eBrowRefExakt, false);
      break;
    case eBrowTypDBGrid:
    case eBrowTypDBliste:
      ActiveView()->SetAndUpdateBrowserEx(NewKeyStr, NewRef, RefMode, updateerzwingen);
      break;
    case eBrowTypListView:
      break;
  }
  Resize();
}

bool TvqBrowPanel::RefreshBrow(bool UpdateFallsFehlgeschlagen) {
  UpdateBrowserScreen();
  // While data access is held, nothing is repositioned and the result is true, so callers do not
  // take the hold for a lost position.
  if (holds().Datenzugriff_gesperrt) return true;
  // Read before refresh_Position, because the fallback needs the record that was current before
  // the attempt.
  const int ref = GetCurrentDatRef();
  const bool ok = getBrowTyp() == eBrowTypStringgrid || ActiveView()->refresh_Position(true);
  // The forced rebuild also clears the search mark, as it passes an empty one. The result stays
  // false even if the rebuild finds the record again.
  if (!ok && UpdateFallsFehlgeschlagen) SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
  return ok;
}

// Asks when CloseFrage is set and a message object exists; otherwise closing is allowed at once.
// CloseFrage is used up by the call whatever the answer, so it must be set again for another
// question.
void TvqBrowPanel::CloseBrow(TObject* /*Sender*/, bool& CanClose) {
  CanClose = true;
  if (CloseFrage && oMessages)
    CanClose = oMessages->vqJaNeinFrage(QStringLiteral("Beenden"), QString(),
                                        QStringLiteral("Modul \"") + Caption() +
                                            QStringLiteral("\" beenden"),
                                        true);
  CloseFrage = false;
}

// Changes the bounds of the engine and nothing else: rows already on screen stay until a page is
// built anew. Before initialisation the call is ignored and the keys are not remembered.
void TvqBrowPanel::SetLowHighKey(const TKeyStr& ALowKey_, const TKeyStr& AHighKey_) {
  if (!CanCallLowBrowser()) return;
  PBrowser->LowKey_ = ALowKey_;
  PBrowser->HighKey_ = AHighKey_;
}

QString TvqBrowPanel::GetCurrentKeyStr() const {
  return CanCallLowBrowser() ? PBrowser->GetCurrentKeyStr() : QString();
}

int TvqBrowPanel::GetCurrentDatRef() {
  if (!CanCallLowBrowser()) return 0;
  if (getBrowTyp() == eBrowTypStringgrid) return PBrowser->GetCurrentDatRef_();
  return ActiveView()->GetCurrentDatRef();
}

int TvqBrowPanel::GetCurrentRec() { return ActiveView()->GetCurrentRec(); }

// Reads the current record rather than just testing for one, so it moves data on each call. For
// drivers other than SQLite an empty table is ruled out first and nothing is read.
bool TvqBrowPanel::iAktueller() {
  if (!PBrowser || !PBrowser->UsedDriver) return false;
  if (BrowTreiberTyp != eTreiberSQLite && PBrowser->UsedDriver->trUsedRecs() <= 0) return false;
  return GetCurrentRec() == 0;
}

bool TvqBrowPanel::GetRef(int& refnr) {
  // Set first, so the caller finds 0 whenever the result is false.
  refnr = 0;
  if (!iAktueller()) return false;
  // For the string grid the reference comes from the driver's work record, so the successful read
  // in iAktueller has to come before it.
  refnr = getBrowTyp() == eBrowTypStringgrid ? PBrowser->UsedDriver->trGetWorkRefNr()
                                             : GetCurrentDatRef();
  return true;
}

// Without an engine the request is dropped. It is stored in the engine, so InitBrowser loses it
// when it creates a new one.
void TvqBrowPanel::SperreNachUebernahme() {
  if (PBrowser) PBrowser->SperreNachUebernahme = true;
}

// ---- What printing asks

namespace {

QStringList headerColumns(const QString& header) {
  QStringList titles;
  for (const QString& t : header.split(u';')) titles << t.trimmed();
  // Splitting an empty string yields one empty part, not none, so an empty header is answered with
  // an empty list. "Name; Ort" gives "Name" and "Ort".
  return header.isEmpty() ? QStringList() : titles;
}

}  // namespace

// The data grid's columns once it built them from its header.
TBrowDBGrid* TvqBrowPanel::printedGrid() {
  auto* grid = dynamic_cast<TBrowDBGrid*>(BrowDBGrid);
  return getBrowTyp() == eBrowTypDBGrid && grid && grid->ColumnCount() > 0 ? grid : nullptr;
}

int TvqBrowPanel::GridColCount() {
  if (getBrowTyp() == eBrowTypStringgrid) return TvqBrow::GridColCount();
  // Index 0 is an extra column in front, and the real ones run from 1: three columns or three
  // header titles give 4. Without any title the count is 0, not 1.
  if (TBrowDBGrid* grid = printedGrid()) return grid->ColumnCount() + 1;
  const int n = int(headerColumns(texts().lwHeader).size());
  return n > 0 ? n + 1 : 0;
}

int TvqBrowPanel::GridColWidths(int index, bool fuerSpeichern, bool formskaliert) {
  if (getBrowTyp() == eBrowTypStringgrid) {
    const int width = TvqBrow::GridColWidths(index, fuerSpeichern, formskaliert);
    // The string grid's width is brought back to an unscaled value for storing: 151 at a factor of
    // 2 gives 75.5 and is stored as 76. A factor of 0 counts as 1, which avoids the division by
    // zero.
    return fuerSpeichern ? int(std::nearbyint(width / (FScale == 0 ? 1.0 : FScale))) : width;
  }
  // The SQL list keeps no column widths of its own to store.
  if (fuerSpeichern && getBrowTyp() == eBrowTypDBliste) return 0;
  // Column 0 and anything past the last column have width 0. For the others the first source that
  // applies wins: the built grid, the owner's handler, an active list heading with a positive
  // width, then 100.
  if (index <= 0 || index >= GridColCount()) return 0;
  if (TBrowDBGrid* grid = printedGrid()) return grid->Columns(index - 1)->Width();
  if (events().OnBrowColWidths) return events().OnBrowColWidths(index);
  if (TvqBrowDBListeCtrl* list = BrowDBListeCtrl()) {
    const TdbListeUeberschrift& u = list->header().Ueberschriften[std::size_t(index - 1)];
    if (u.aktiv && u.width > 0) return u.width;
  }
  return 100;
}

QString TvqBrowPanel::GridColTitle(int index) {
  if (getBrowTyp() == eBrowTypStringgrid) return TvqBrow::GridColTitle(index);
  if (TBrowDBGrid* grid = printedGrid()) return index >= 1 && index <= grid->ColumnCount() ? grid->Columns(index - 1)->Title.Caption : QString();
  // value() gives an empty string past the last title, so no upper bound is tested here.
  return index >= 1 ? headerColumns(texts().lwHeader).value(index - 1) : QString();
}

int TvqBrowPanel::GridFontSize() {
  if (getBrowTyp() == eBrowTypStringgrid) return TvqBrow::GridFontSize();
  TWinControl* c = GetDBControl();
  return c ? c->Font()->Size() : Font()->Size();
}

enumBrowDataSet TvqBrowPanel::GetDataSet() {
  return getBrowTyp() == eBrowTypStringgrid ? eBrowDataSetNone : eBrowDataSetQuery;
}

// ---- Rows

void TvqBrowPanel::BuildRow(RowRec& RR) { BrowBuildRow(RR); }

int TvqBrowPanel::BrowBuildRow(RowRec& RR) {
  // A row that could not be read gets the fixed text and never reaches the owner's handler, which
  // therefore sees rows with status 0 only.
  if (RR.Status != 0) {
    RR.Row = TKBrowser::nichtLesbar();
    return 1;
  }
  if (events().OnBuildRow)
    events().OnBuildRow(RR);
  else
    RR.Row.clear();
  return 0;
}

// The result is 0 in every case, so a handler can drop a row through UseIt but cannot end the
// engine's step with an error class. Without a handler UseIt keeps the value it came with.
int TvqBrowPanel::BrowPerformFilter(RowRec& RR, bool& UseIt) {
  if (events().OnPerformFilter) events().OnPerformFilter(RR, UseIt);
  return 0;
}

// Drops the owner's handlers in one go, and the sort handler separately because it is kept with
// the menus. Afterwards rows build with empty text and the filter lets them pass; the calls here
// test a handler before using it.
void TvqBrowPanel::LoeseRueckrufe() {
  events_ = TBrowEvents();
  menus().OnSortList2Key = nullptr;
}
