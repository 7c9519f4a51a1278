// The prefix list in the list window: picking an entity by keys and
// clicks, its rows, heads and calculated columns, its search and its
// delete command, and the list on a host panel.

#include <QRegularExpression>
#include <QScreen>
#include <QSet>

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "controls/panels/vqpanel.h"
#include "dialogs/lists/daten_liste_form.h"
#include "dialogs/lists/daten_prefix_brow_ctrl.h"
#include "dialogs/lists/daten_prefix_fkt.h"
#include "dialogs/lists/daten_prefix_liste_ctrl.h"
#include "foundation/paths/data_folder.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/search/such_regel_manager.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/screen.h"
#include "platform/widgets/speed_button.h"
#include "refdata/prefix/call_analyser.h"
#include "tests/dialogs/prefix_window_fixture.h"
#include "tests/fixtures/browser/drawn_rows.h"
#include "tests/fixtures/windows/text_contrast.h"

namespace qy::test {
namespace {

// Types the text into the search field of a list window once the list is
// laid out; the field.
TvqEdit* typeSearch(TDatenListeForm* f, const QString& text) {
  processEventsUntil([&] { return !f->Brow->resizing().TimerResizeEnabled(); });
  auto* entry = find<TvqEdit>(f, u"esuche"_s);
  focus(entry);
  typeText(entry, text);
  return entry;
}

class PrefixList : public PrefixWindowTest {
 protected:
  // A list built but not shown, as the pick builds it.
  TDatenPrefixListeCtrl& built(bool klein = false) {
    ctrl = std::make_unique<TDatenPrefixListeCtrl>(Application, true, QString(), 14, false, nullptr, klein);
    ctrl->ErstelleForm(false, nullptr);
    return *ctrl;
  }
  TDatenPrefixBrowCtrl& brow() { return static_cast<TDatenPrefixBrowCtrl&>(*ctrl->BrowCtrl); }
  TvqBrowPanel* panel() { return ctrl->DatenListeForm->Brow; }
  QString row(const QString& prefix) {
    TdbPrefix p(ePrefix, eTreiberSQLite);
    EXPECT_TRUE(p.FindePrefixPrim(prefix)) << prefix.toStdString();
    return brow().rowText(p);
  }
  // Puts the list on the record of the prefix.
  void standOn(const QString& prefix) {
    panel()->SetAndUpdateBrowser(refOfPrefix(prefix), eBrowRefExakt, true, QString());
    ASSERT_EQ(panel()->GetCurrentDatRef(), refOfPrefix(prefix));
  }
  std::unique_ptr<TDatenPrefixListeCtrl> ctrl;
};

TEST_F(PrefixList, APickIsCancelledOrTakenByKeysAndClicks) {
  QString prefix = u"x"_s, dxcc = u"x"_s;
  whenFormShows<TDatenListeForm>([](TDatenListeForm* f) {
    EXPECT_EQ(f->Caption(), u"Präfix"_s);
    EXPECT_FALSE(f->panelCaptions->Visible());
    EXPECT_TRUE(f->btnEndeqy4->Visible());
    EXPECT_FALSE(f->btnSucheqy4->Visible());
    EXPECT_FALSE(f->MenuItemSuche->Visible());
    EXPECT_EQ(f->ClientWidth(), 506);
    EXPECT_EQ(f->Brow->GetCurrentKeyNr(), 14);
    EXPECT_EQ(f->Brow->menus().tsSortList, (QStringList{u"DXCC"_s, u"Land"_s}));
    processEventsUntil([&] { return !f->Brow->resizing().TimerResizeEnabled(); });
    EXPECT_FALSE(saveScreen(f, u"prefix_list_pick"_s).isEmpty());
    // The footer's buttons, the paging arrows shown, all lie inside the
    // window.
    const QRect window(QPoint(0, 0), widgetOf(f)->size());
    for (TControl* c : find<TWinControl>(f, u"pFooterpanelButtons"_s)->controls()) {
      if (c->Visible()) {
        EXPECT_TRUE(window.contains(placeIn(f, c))) << c->Name().toStdString();
      }
    }
    EXPECT_TRUE(f->Brow->footer().btnFooternachrechts->Visible());
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(pickPrefixDXCC(prefix, dxcc));
  EXPECT_TRUE(prefix.isEmpty());
  EXPECT_TRUE(dxcc.isEmpty());

  // Sorted by DXCC from the main records on: the take-over button takes
  // the record the list stands on.
  whenFormShows<TDatenListeForm>([this](TDatenListeForm* f) {
    f->Brow->SetAndUpdateBrowser(refOfPrefix(u"KH6"_s), eBrowRefExakt, true, QString());
    click(f->btnEndeqy4);
  });
  ASSERT_TRUE(pickPrefixDXCC(prefix, dxcc));
  EXPECT_EQ(prefix, u"KH6"_s);
  EXPECT_EQ(dxcc, u"KH6"_s);

  // A double click on a row closes the list through the posted message.
  whenFormShows<TDatenListeForm>([this](TDatenListeForm* f) {
    f->Brow->SetAndUpdateBrowser(refOfPrefix(u"F"_s), eBrowRefExakt, true, QString());
    TWinControl* grid = f->Brow->GetDBControl();
    ASSERT_NE(grid, nullptr);
    doubleClick(grid, QPoint(20, 8));
    EXPECT_EQ(f->ModalResult(), mrNone);  // not before the list finished its click
    processEventsUntil([&] { return f->ModalResult() != mrNone; });
  });
  ASSERT_TRUE(pickPrefixDXCC(prefix, dxcc));
  EXPECT_FALSE(prefix.isEmpty());
  TdbPrefix picked(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(picked.FindePrefixPrim(prefix));
  EXPECT_EQ(picked.DXCC(), dxcc);
}

// The pick opens on the entity the contact has; its sort menu offers both
// orders.
TEST_F(PrefixList, APickStartsOnTheContactsEntity) {
  QString prefix, dxcc;
  whenFormShows<TDatenListeForm>([this](TDatenListeForm* f) {
    EXPECT_EQ(f->Brow->GetCurrentDatRef(), refOfPrefix(u"KH6"_s));
    ASSERT_NE(f->Brow->menus().SortlistMenu, nullptr);
    QStringList captions;
    for (int i = 0; i < f->Brow->menus().SortlistMenu->Items()->Count(); ++i)
      captions << f->Brow->menus().SortlistMenu->Items()->Items(i)->Caption();
    EXPECT_EQ(captions, (QStringList{u"DXCC"_s, u"Land"_s}));
    // The search bar's "nur" box shows from the start, named after the
    // order the list opened in, and follows a change of order.
    auto* nur = find<TCheckBox>(f, u"CheckBoxNur"_s);
    ASSERT_NE(nur, nullptr);
    processEventsUntil([&] { return widgetOf(nur)->isVisible(); });
    EXPECT_TRUE(widgetOf(nur)->isVisible());
    EXPECT_EQ(nur->Caption(), u"nur DXCC"_s);
    processEventsUntil([&] { return !f->Brow->resizing().TimerResizeEnabled(); });  // the footer settles after the search row grew
    saveScreen(f, u"prefix_list_start_entity"_s);
    click(nur);
    EXPECT_TRUE(nur->Checked());
    EXPECT_EQ(find<TvqEdit>(f, u"esuche"_s)->TextHint(), u"Suchbegriff   (DXCC)"_s);
    click(f->Brow->btnFooterSortListNeu);
    EXPECT_TRUE(chooseMenuItem(f->Brow->menus().SortlistMenu->Items()->Items(1)));
    processEventsUntil([&] { return nur->Caption() == u"nur Land"_s; });
    EXPECT_EQ(nur->Caption(), u"nur Land"_s);
    EXPECT_TRUE(widgetOf(nur)->isVisible());
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(pickPrefixDXCC(prefix, dxcc, u"KH6"_s));
}

// A search typed into the list's search bar filters the rows and the list
// paints them: after a pause of typing, and at once on Enter, which leaves
// the list open. Enter in the list then takes the record.
TEST_F(PrefixList, ASearchFiltersAndPaintsTheList) {
  QString prefix, dxcc;
  whenFormShows<TDatenListeForm>([](TDatenListeForm* f) {
    TvqEdit* entry = typeSearch(f, u"VK"_s);
    processEventsUntil([&] { return f->Brow->GetFilterCount() == 2; });  // after the pause of typing
    EXPECT_EQ(f->Brow->GetFilterCount(), 2);
    // Painting the list does not rename the "nur" box after another order.
    auto* nur = find<TLabel>(f, u"lnur"_s);
    ASSERT_NE(nur, nullptr);
    EXPECT_NE(nur->Caption(), u"nur Land"_s);
    EXPECT_FALSE(saveScreen(f, u"prefix_list_search_paused"_s).isEmpty());

    entry->SelectAll();
    typeText(entry, u"VK9"_s);
    pressKey(entry, Qt::Key_Return);
    processEventsUntil([&] { return f->Brow->GetFilterCount() == 1; });
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_EQ(f->Brow->GetFilterCount(), 1);
    EXPECT_FALSE(saveScreen(f, u"prefix_list_search_enter"_s).isEmpty());
    // The earlier searches below the row show whole and read on it.
    EXPECT_EQ(textsCutOrCovered(f), QStringList());
    const QImage bild = grab(f);
    for (const QString& name : {u"lfrueher0"_s, u"lfrueher1"_s}) {
      auto* label = find<TLabel>(f, name);
      ASSERT_NE(label, nullptr);
      EXPECT_GE(textContrast(bild, placeIn(f, label)), 4.5) << name.toStdString();
    }
    TWinControl* grid = f->Brow->GetDBControl();
    focus(grid);
    pressKey(grid, Qt::Key_Return);
  });
  ASSERT_TRUE(pickPrefixDXCC(prefix, dxcc, u"KH6"_s));
  EXPECT_EQ(prefix, u"VK9X"_s);
}

// The list window opens with the focus in the list: the first Down key
// moves to the next entity.
TEST_F(PrefixList, TheFirstDownKeyMovesInTheList) {
  QString prefix, dxcc;
  whenFormShows<TDatenListeForm>([this](TDatenListeForm* f) {
    TWinControl* data = f->Brow->GetDBControl();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(processEventsUntil([&] { return data->Focused(); }));
    const int before = f->Brow->GetCurrentDatRef();
    EXPECT_EQ(before, refOfPrefix(u"KH6"_s));
    pressKey(f, Qt::Key_Down);
    EXPECT_NE(f->Brow->GetCurrentDatRef(), before);
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(pickPrefixDXCC(prefix, dxcc, u"KH6"_s));
}

// The sort menu of a filtered list, as the screen shows it: each entry
// drawn in a menu that lies on the screen; the new order keeps the hits
// and the screen shows them all.
TEST_F(PrefixList, TheSortMenuShowsItsEntriesAndTheHitsStay) {
  QString prefix, dxcc;
  whenFormShows<TDatenListeForm>([](TDatenListeForm* f) {
    pressKey(typeSearch(f, u"VK"_s), Qt::Key_Return);
    ASSERT_TRUE(processEventsUntil([&] { return f->Brow->GetFilterCount() == 2; }));

    click(f->Brow->btnFooterSortListNeu);
    TMenuItem* items = f->Brow->menus().SortlistMenu->Items();
    QWidget* menu = menuShowing(items->Items(0));
    ASSERT_NE(menu, nullptr);
    const QRect room = menu->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(menu->frameGeometry())) << "the menu leaves the screen";
    for (int i = 0; i < items->Count(); ++i) {
      // A drawn entry shows its caption on its background: more than one
      // colour on the screen where it stands.
      const QImage shown = grabShownItem(items->Items(i));
      QSet<QRgb> colours;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
      EXPECT_GT(colours.size(), 1) << items->Items(i)->Caption().toStdString() << " is not drawn";
    }
    savePicture(menu->grab().toImage(), u"prefix_list_sort_menu"_s);
    EXPECT_TRUE(chooseMenuItem(items->Items(1)));

    processEventsUntil([&] { return f->Brow->GetCurrentKeyNr() == 7; });
    EXPECT_EQ(f->Brow->GetFilterCount(), 2);
    EXPECT_EQ(drawnRows(f->Brow->BrowDBListeCtrl()).size(), 2);
    EXPECT_TRUE(showsAsPainted(f->Brow->GetDBControl())) << "the screen shows an earlier picture";
    EXPECT_FALSE(saveScreen(f, u"prefix_list_sorted_hits"_s).isEmpty());
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(pickPrefixDXCC(prefix, dxcc, u"KH6"_s));
}

TEST_F(PrefixList, NothingIsTakenFromAnEmptyList) {
  TdbPrefix all(ePrefix, eTreiberSQLite);
  all.LeereTabelle(true);
  ASSERT_EQ(all.RecordCount(), 0);
  QString prefix, dxcc;
  whenFormShows<TDatenListeForm>([](TDatenListeForm* f) {
    click(f->btnEndeqy4);
    pressKey(f, Qt::Key_Return);
    processEventsFor(30);  // time to (wrongly) take a record
    EXPECT_EQ(f->ModalResult(), mrNone);
    pressKey(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(pickPrefixDXCC(prefix, dxcc));
}

TEST_F(PrefixList, TheSmallListTracesUnderItsOwnAbbreviation) {
  built(true);
  EXPECT_EQ(ctrl->ListeKuerzel, u"liPrefk"_s);
  whenFormShows<TDatenListeForm>([](TDatenListeForm* f) { pressKey(f, Qt::Key_Escape); });
  ctrl->DestroyForm();
  trace.lines.clear();
  EXPECT_FALSE(ctrl->Execute());
  for (int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14})
    EXPECT_TRUE(trace.lines.contains(u"DLCtrl liPrefk %1"_s.arg(step))) << step;
}

TEST_F(PrefixList, RowsOfTheViewsAndKeys) {
  addPrefix({u"Prefix=9Z"_s, u"VonChar=A"_s, u"DXCC=9A"_s, u"Country=Croatia"_s, u"WAZ=15"_s, u"ITU=28"_s,
             u"Continent=EU"_s, u"Loc=JN75"_s, u"ADIFNr=497"_s, u"InOff=1"_s, u"Sel=H"_s});
  auto animation = oSetups->getAnimation();
  animation.Flaggenlist = false;
  oSetups->setAnimation(animation);
  built();
  const QString de = oPrefix->PrefixDeutsch(u"Fed. Rep. of Germany"_s);
  const QString hr = oPrefix->PrefixDeutsch(u"Croatia"_s);
  struct Case {
    enumbrLayoutInhalt view;
    int key;
    const char16_t* prefix;
    QString expected;  // a pattern of the whole row
  };
  const QString hd = u";\\s*\\d+,\\d;\\s*\\d+"_s;  // heading and distance
  const Case cases[] = {
      {ebrLayoutLang, 14, u"DL", u"DL;Fed\\. Rep\\. of Germany;"_s + QRegularExpression::escape(de) + u";14;28;EU;JO51 "_s + hd},
      {ebrLayoutLang, 7, u"DL", u"Fed\\. Rep\\. of Germany;"_s + QRegularExpression::escape(de) + u";DL;14;28;EU;JO51 "_s + hd},
      {ebrLayoutKurz, 14, u"DL", u"DL\\[8\\] "_s + QRegularExpression::escape(de)},
      {ebrLayoutKurz, 7, u"DL", QRegularExpression::escape(de)},
      // Unofficial: the entity in parentheses, not in thumbnails; a range
      // shows where it starts.
      {ebrLayoutKurz, 14, u"9Z", u"\\(9A\\)\\[8\\] "_s + QRegularExpression::escape(hr)},
      {ebrLayoutIcons, 14, u"9Z", u"9A; Z \\[7\\]9A\\[7\\] 497\\[0\\]"_s + QRegularExpression::escape(hr) + u"\\[15\\]9A\\[7\\]"_s},
      {ebrLayoutIcons, 7, u"DR", u"DA; R \\[7\\]DL\\[7\\] 230\\[0\\]"_s + QRegularExpression::escape(de) +
                                     u"\\[15\\]Fed\\. Rep\\. of Germany\\[15\\]"_s},
      // Another prefix's entity, and no locator: no heading or distance.
      {ebrLayoutLang, 14, u"AM", u"EA;wie EA;;;; ;;"_s},
  };
  for (const Case& c : cases) {
    panel()->brLayout = c.view;
    panel()->SetKeyNr(c.key, false);
    const QString text = row(QString::fromUtf16(c.prefix));
    EXPECT_TRUE(QRegularExpression(u"^"_s + c.expected + u"$"_s).match(text).hasMatch())
        << c.view << " " << c.key << ": " << text.toStdString();
  }
  // An own locator that cannot be worked out gives neither.
  oSetups->getEigDaten()->EigLoc = u"XX"_s;
  panel()->brLayout = ebrLayoutLang;
  panel()->SetKeyNr(14, false);
  EXPECT_TRUE(row(u"DL"_s).endsWith(u";EU;JO51 ;;"_s)) << row(u"DL"_s).toStdString();
  oSetups->getEigDaten()->EigLoc = u"JO62QM"_s;

  TdbPrefix range(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(range.FindePrefixPrim(u"9Z"_s));
  EXPECT_EQ(brow().DoBrowGetCalcField(u"bis"_s, range), u"A-Z"_s);
  TdbPrefix noLocator(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(noLocator.FindePrefixPrim(u"AM"_s));
  EXPECT_EQ(brow().DoBrowGetCalcField(u"Richtung"_s, noLocator), QString());
  EXPECT_EQ(brow().DoBrowGetCalcField(u"Entfernung"_s, noLocator), QString());

  // Flags in lists: the ADIF number first, and a mark for an entity that
  // ended.
  animation.Flaggenlist = true;
  oSetups->setAnimation(animation);
  panel()->brLayout = ebrLayoutLang;
  panel()->SetKeyNr(14, false);
  EXPECT_TRUE(row(u"DL"_s).startsWith(u" 230;DL;"_s));
  EXPECT_TRUE(row(u"Y2"_s).startsWith(u"-229;Y2;"_s));
}

TEST_F(PrefixList, AnEndedEntityIsCrossedInTheFlagColumn) {
  auto animation = oSetups->getAnimation();
  animation.Flaggenlist = true;
  oSetups->setAnimation(animation);
  // For a screen reader the list offers its detailed table.
  oSetups->getLayout()->Blinde = true;
  built();
  TDatenListeForm* f = ctrl->DatenListeForm;
  f->SetBounds(100, 100, 700, 400);
  showForm(f);
  ASSERT_EQ(panel()->brLayout, ebrLayoutLang);
  panel()->ResetBrow(1, 7, u"A"_s, QString(), true, true, eBrowRefErste);
  const auto redPixels = [this] {
    processEventsUntil([this] { return !panel()->resizing().TimerResizeEnabled(); });
    const QImage picture = grabClient(panel()->View(eBrowTypDBGrid)->control());
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) red += picture.pixel(x, y) == qRgb(255, 0, 0);
    return red;
  };
  // Sorted by country, the German Democratic Republic shows among the first.
  EXPECT_GT(redPixels(), 4);
  brow().DoBrowSetHeaderFooter();
  EXPECT_TRUE(
      panel()->query().FDHeader.startsWith(u" .;Land                 ;Land, deutsch       ;DXCC;CQ ;IT ;Co ;Loc    ;"
                                           u"Richtung;Entfernung   "_s))
      << panel()->query().FDHeader.toStdString();
  EXPECT_FALSE(saveScreen(f, u"prefix_list_flags"_s).isEmpty());
  TdbPrefix ended(ePrefix, eTreiberSQLite);
  ASSERT_TRUE(ended.FindePrefixPrim(u"Y2"_s));
  ASSERT_TRUE(ended.Loesche());
  panel()->SetAndUpdateBrowser(-1, eBrowRefErste, true, QString());
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(PrefixList, AFailingListIsReportedAndTakesNothing) {
  struct Failing : TDatenPrefixListeCtrl {
    using TDatenPrefixListeCtrl::TDatenPrefixListeCtrl;
    void ErstelleBrowCtrl() override { throw std::runtime_error("Liste nicht lesbar"); }
  } failing(Application, true, QString(), 14, false, nullptr, false);
  EXPECT_FALSE(failing.Execute());
  EXPECT_EQ(failing.DatenListeForm, nullptr);
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages.last().text, u"Liste nicht lesbar"_s);
}

TEST_F(PrefixList, HeadsAndTheListLayout) {
  addPrefix({u"Prefix=9Z"_s, u"VonChar=A"_s, u"DXCC=9A"_s, u"Country=Croatia"_s, u"Sel=H"_s, u"Loc=JN75"_s});
  built();
  panel()->brLayout = ebrLayoutKurz;
  panel()->SetKeyNr(14, false);
  brow().DoBrowSetHeaderFooter();
  EXPECT_EQ(panel()->layouts().brLayoutUeberschriftKurz, u"DXCC[8] / Name"_s);
  panel()->SetKeyNr(7, false);
  brow().DoBrowSetHeaderFooter();
  EXPECT_EQ(panel()->layouts().brLayoutUeberschriftKurz, u"Land"_s);
  EXPECT_EQ(panel()->query().FDFelder, u".:ADIFNr;CQ:WAZ;IT:ITU;Co:Continent;Land:Country;QSL-Büro:QSLBureau;"_s);

  // The list layout writes the range as "from bis to".
  showForm(ctrl->DatenListeForm);
  panel()->ChangebrLayout(ebrLayoutListe1, 0, 0, false);
  panel()->SetKeyNr(14, false);
  standOn(u"9Z"_s);
  TvqBrowDBListeCtrl* view = panel()->BrowDBListeCtrl();
  ASSERT_NE(view, nullptr);
  // What the painted cells hold.
  const auto written = [view] {
    QStringList texts;
    for (const TZellenArrayCtrl& cell : view->arrZellen) texts << cell.text;
    return texts.join(u'|');
  };
  processEventsUntil([&] { return written().contains(u"9A bis 9Z"_s); });
  EXPECT_TRUE(panel()->layouts().brLayoutListe1Ueberschrift.contains(u"DXCC"_s));
  EXPECT_TRUE(written().contains(u"9A bis 9Z"_s)) << written().toStdString();
  // A country name that runs past the list's right edge can be read: the
  // footer offers to page to the right as soon as such rows are painted,
  // before the list is laid out anew, and paged far enough the name ends
  // inside the list.
  TSpeedButton* right = panel()->footer().btnFooternachrechts;
  panel()->resizing().keinresize = true;
  processEventsUntil([&] { return right->Visible() && right->Enabled(); });
  EXPECT_TRUE(right->Visible() && right->Enabled());
  panel()->resizing().keinresize = false;
  EXPECT_FALSE(saveScreen(ctrl->DatenListeForm, u"prefix_list_layout"_s).isEmpty());
  const QRegularExpression congo(uR"(Dem\. Rep\. of the Congo[^{]*\{(-?\d+),(\d+)\})"_s);
  const auto congoEnd = [&] {
    const QRegularExpressionMatch m = congo.match(written());
    // The cells are noted where they stand unpaged.
    return m.hasMatch() ? m.captured(1).toInt() + m.captured(2).toInt() + view->paging().linksstart : -1;
  };
  ASSERT_GT(congoEnd(), view->DBControl->Width());
  for (int i = 0; i < 10 && right->Enabled(); ++i) {
    click(right);
    processEventsFor(20);
    grab(view->DBControl);
  }
  EXPECT_GT(congoEnd(), 0);
  EXPECT_LE(congoEnd(), view->DBControl->Width());
}

// Laid out, the pick list offers to page to its long names whether its
// rows and heads have painted yet or not (on a busy machine they paint
// after the layout), and the names' column has a head of its own.
TEST_F(PrefixList, ThePagingArrowsComeWithTheLayoutNotWithTheFirstPaint) {
  built();
  TDatenListeForm* f = ctrl->DatenListeForm;
  ASSERT_EQ(panel()->brLayout, ebrLayoutListe1);
  QWidget* rows = widgetOf(panel()->GetDBControl());
  QWidget* heads = widgetOf(panel()->DBListeHeaderPanel);
  rows->setUpdatesEnabled(false);
  heads->setUpdatesEnabled(false);
  showForm(f);
  processEventsUntil([&] { return !panel()->resizing().TimerResizeEnabled(); });
  TSpeedButton* right = panel()->footer().btnFooternachrechts;
  EXPECT_TRUE(right->Visible() && right->Enabled());
  EXPECT_TRUE(panel()->layouts().brLayoutListe1Ueberschrift.contains(u";Land,"_s))
      << panel()->layouts().brLayoutListe1Ueberschrift.toStdString();
  rows->setUpdatesEnabled(true);
  heads->setUpdatesEnabled(true);
  // Painted, the list keeps its arrows as they are.
  EXPECT_TRUE(showsAsPainted(panel()->GetDBControl()));
  processEventsFor(50);
  EXPECT_TRUE(right->Visible() && right->Enabled());
  EXPECT_FALSE(saveScreen(f, u"prefix_list_laid_out"_s).isEmpty());
}

TEST_F(PrefixList, SearchThroughTheRuleManager) {
  built();
  struct Case {
    int key;
    const char16_t* text;
    const char16_t* column;
    int rows;
  };
  // Key 14 from the main records on: DXCC or prefix beginning with "VK";
  // key 7: "Russia" anywhere in the name.
  for (const Case& c : {Case{14, u"VK", u"DXCC", 2}, Case{7, u"Russia", u"Country", 2}}) {
    panel()->SetKeyNr(c.key, false);
    TvqSuchRegelManager mgr(nullptr, true);
    mgr.SetSuchbegriff(QString::fromUtf16(c.text));
    brow().SucheMitRegelManager(&mgr, true);
    EXPECT_TRUE(panel()->query().GetFDFilter().text.contains(QString::fromUtf16(c.column))) << c.key;
    EXPECT_EQ(panel()->GetFilterCount(), c.rows) << c.key << " " << panel()->query().GetFDFilter().text.toStdString();
  }
  TvqSuchRegelManager empty(nullptr, true);
  brow().SucheMitRegelManager(&empty, true);
  EXPECT_TRUE(panel()->query().GetFDFilter().isEmpty());
}

TEST_F(PrefixList, DeleteAsksAndNewOrChangeDoNothing) {
  built();
  TDatenListeForm* f = ctrl->DatenListeForm;
  standOn(u"KH6"_s);
  presenter.scriptResult(7);  // No
  f->btnLoeschenClick(nullptr);
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].caption, u"Löschen"_s);
  EXPECT_EQ(presenter.messages[0].ueberschrift, u"Sicherheitsabfrage"_s);
  EXPECT_EQ(presenter.messages[0].text, u"KH6: Präfix löschen?"_s);
  EXPECT_NE(refOfPrefix(u"KH6"_s), 0);
  presenter.scriptResult(6);  // Yes
  f->btnLoeschenClick(nullptr);
  EXPECT_EQ(refOfPrefix(u"KH6"_s), 0);

  presenter.scriptResult(7);
  EXPECT_FALSE(oDatenPrefixFkt->Loeschen(QStringList{QString::number(refOfPrefix(u"F"_s)),
                                                       QString::number(refOfPrefix(u"G"_s))}));
  EXPECT_EQ(presenter.messages.last().text, u"alle selektierten Einträge löschen?"_s);
  EXPECT_NE(refOfPrefix(u"G"_s), 0);
  EXPECT_FALSE(oDatenPrefixFkt->Loeschen(QStringList{}));

  const int messages = int(presenter.messages.size());
  standOn(u"F"_s);
  f->btnNeuClick(nullptr);
  f->btnAendernClick(nullptr);
  EXPECT_EQ(int(presenter.messages.size()), messages);
  EXPECT_NE(refOfPrefix(u"F"_s), 0);
}

TEST_F(PrefixList, PanelModeOnAHostPanel) {
  TvqForm* host = createForm<TvqForm>(Application);
  host->SetBounds(50, 50, 900, 700);
  auto* hostPanel = build<TvqPanel>(host, u"pHost"_s, host, {20, 20, 300, 200});
  showForm(host);
  ctrl = std::make_unique<TDatenPrefixListeCtrl>(host, true, QString(), 14, false, hostPanel, true);
  ctrl->ErstelleUndShowForm(false, [](TObject*) {});
  TDatenListeForm* f = ctrl->DatenListeForm;
  EXPECT_EQ(f->pForm->Parent(), hostPanel);
  EXPECT_TRUE(f->prandr->Visible());
  EXPECT_TRUE(f->prandu->Visible());
  processEventsUntil([&] { return !f->Brow->resizing().TimerResizeEnabled(); });
  EXPECT_FALSE(saveScreen(host, u"prefix_list_panel"_s).isEmpty());

  // Dragging the right edge widens the host by the mouse offset; the
  // bottom left corner moves its left edge and its height. (One move each,
  // at the points the pointer reaches over the edge where it was pressed.)
  const auto dragEdge = [](TControl* edge, QPoint from, QPoint to) {
    edge->OnMouseDown(edge, mbLeft, ssLeft, from.x(), from.y());
    edge->OnMouseMove(edge, ssLeft, to.x(), to.y());
    edge->OnMouseUp(edge, mbLeft, 0, to.x(), to.y());
  };
  const int width = hostPanel->Width();
  dragEdge(f->prandr, QPoint(2, 20), QPoint(42, 20));
  EXPECT_EQ(hostPanel->Width(), width + 40);
  const QRect before(hostPanel->Left(), hostPanel->Top(), hostPanel->Width(), hostPanel->Height());
  dragEdge(f->prandul, QPoint(2, 2), QPoint(-8, 12));
  EXPECT_EQ(hostPanel->Left(), before.left() - 10);
  EXPECT_EQ(hostPanel->Width(), before.width() + 10);
  EXPECT_EQ(hostPanel->Height(), before.height() + 10);
  EXPECT_EQ(f->Width(), hostPanel->Width());

  // Cancel closes the host panel, not the list.
  click(f->btnabbruchqy4);
  processEventsUntil([&] { return !hostPanel->Visible(); });
  EXPECT_FALSE(hostPanel->Visible());
  EXPECT_EQ(f->ModalResult(), mrNone);

  const QString expected = u"%1;%2;%3;%4"_s.arg(f->Left()).arg(f->Top()).arg(f->Width()).arg(f->Height());
  ctrl.reset();
  QString stored;
  ASSERT_TRUE(oStrings->LeseRegistryString(u"QY"_s, u"6"_s, u"ListeliPrefk"_s, stored));
  EXPECT_EQ(stored, expected);
  host->Free();
}

TEST_F(PrefixList, OnlyTheMakersStationsExportTheTable) {
  EXPECT_FALSE(oDatenPrefixFkt->ExportAlle());
  EXPECT_FALSE(QFile::exists(dataFolder() + u"/RI6VUVAVI.DUR"_s));
  ASSERT_TRUE(oStrings->SchreibeRegistryString(u"QY"_s, u"6"_s, u"Herstellerrufzeichen"_s, u"DK0XX;DL1ABC"_s, 0));
  ASSERT_TRUE(oDatenPrefixFkt->ExportAlle());
  QFile file(dataFolder() + u"/RI6VUVAVI.DUR"_s);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("KH6;KH6;"));
  EXPECT_EQ(messageTexts().last(), u"Export beendet"_s);
}

}  // namespace
}  // namespace qy::test
