/*
 * Lays out up to three groups of buttons in the parent's width and folds buttons of the right
 * group into a menu. A layout starts in Update, which sets the re-entry guard, runs arrange and
 * ends in finish even when arrange throws. arrange looks the groups up anew, measures them and
 * picks the arrangement. With a fold level above 0, foldByFlags runs before the right group is
 * measured, and foldByRows follows when the groups do not fit on one row.
 */
#include "controls/panels/vqseitenschalterpanel.h"

#include <algorithm>

#include "controls/buttons/vqbitbtn.h"
#include "controls/control_look.h"
#include "controls/panels/vqpaintflowpanel.h"
#include "foundation/forms/vqform.h"
#include "foundation/screen/screenoop.h"
#include "platform/widgets/menus.h"

namespace {
const QString kLockLabel = QStringLiteral("TvqSeitenschalterPanel.update");

// The caption of a folded button's menu item.
QString menuCaption(const QString& caption) {
  // Both marks go without a space in their place: "&Neue|Seite" becomes "NeueSeite".
  QString text = caption;
  text.remove(u'&');
  text.remove(u'|');
  return text;
}
}  // namespace

TvqSeitenschalterPanel::TvqSeitenschalterPanel(TComponent* AOwner) : TvqPaintPanel(AOwner) {
  SetShowCaption(false);
}

void TvqSeitenschalterPanel::Init(TvqForm* form, int stufe, bool anpassen, TControl* upper, TControl* lower) {
  ownerform = form;
  ShowWeitereStufe = stufe;
  parentanpassen = anpassen;
  bevel1 = upper;
  bevel2 = lower;
  SetBorderStyle(bsNone);
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetParentColor(true);
  SetAlign(alTop);
  SetAutoSize(true);
  // The parent follows the bar's height: a bar that wraps to a further row
  // is not cut by it.
  if (parentanpassen && Parent()) Parent()->SetAutoSize(true);
  // Set last, so that a resize during the setup above does not start a layout.
  initialised_ = true;
}

void TvqSeitenschalterPanel::Resized() {
  TvqPaintPanel::Resized();
  if (initialised_) Update();
}

QList<TvqPaintFlowPanel*> TvqSeitenschalterPanel::groups() const {
  QList<TvqPaintFlowPanel*> found;
  for (TControl* control : controls())
    if (auto* group = dynamic_cast<TvqPaintFlowPanel*>(control)) found << group;
  return found;
}

void TvqSeitenschalterPanel::Update() {
  if (inflowpanelresize) return;
  inflowpanelresize = true;
  // Remembers whether the lock was taken, since finish may release it only then.
  const bool locked = oScreenSS && oScreenSS->Lockwindow(this, kLockLabel);
  try {
    arrange();
  } catch (...) {
    // Without this the guard would stay set after an exception and later updates would return at
    // once.
    finish(locked);
    throw;
  }
  finish(locked);
  TvqPaintPanel::Update();
}

int TvqSeitenschalterPanel::kleinsteBreite() const {
  const auto width = [](const TvqPaintFlowPanel* group) { return group ? group->getMaxWidth() : 0; };
  // Left 200, middle 100 and a widest wichtig button of 80 give 380, each figure with its own
  // margin included.
  return width(fpuntenlinks) + width(fpuntenmitte) + (fpuntenrechts ? fpuntenrechts->getWichtigBreite() : 0);
}

void TvqSeitenschalterPanel::findGroups() {
  fpuntenlinks = fpuntenmitte = fpuntenrechts = nullptr;
  for (TvqPaintFlowPanel* group : groups()) {
    // An empty group counts as absent; of two groups with the same tag the later one wins.
    if (group->ControlCount() == 0) continue;
    if (group->Tag() == 1) fpuntenlinks = group;
    if (group->Tag() == 2) fpuntenmitte = group;
    if (group->Tag() == 3) fpuntenrechts = group;
  }
  // The button moves along when another right group is found.
  if (btnWeitere && fpuntenrechts) btnWeitere->SetParent(fpuntenrechts);
}

void TvqSeitenschalterPanel::arrange() {
  findGroups();
  TvqPaintFlowPanel *left = fpuntenlinks, *middle = fpuntenmitte, *right = fpuntenrechts;
  // The rows the right group may take: levels 0, 1 and 2 give 1, level 3 gives 2.
  const int r = ShowWeitereStufe > 1 ? ShowWeitereStufe - 1 : 1;
  const int margin = ownerform ? ownerform->Wert2ScreenX(20, eFontFaktorWidth) : 20;
  const auto measure = [margin](TvqPaintFlowPanel* group) {
    if (!group) return 0;
    group->sicherheitsabstand = margin;
    group->AnpassungBtns();
    return group->getMaxWidth();
  };
  const int L = measure(left), M = measure(middle);
  // Folding comes before measuring, so that R counts just the buttons still shown.
  if (right && ShowWeitereStufe > 0) foldByFlags();
  const int R = measure(right);
  const int W = Parent() ? Parent()->ClientWidth() : Width();
  // A squeezed group never gets a negative width.
  const auto setWidth = [](TvqPaintFlowPanel* group, int width) {
    if (group) group->SetWidthOrMargins(std::max(0, width), 0);
  };
  const auto needsMoreRows = [r](TvqPaintFlowPanel* group) { return group->AnzahlZeilen() > r; };

  // With L = 200, M = 100, R = 250 and W = 600, the left group starts at 0, the middle one at 201
  // and the right one at 350.
  if (W >= L + M + R) {
    if (left) left->SetBounds(0, 0, L, left->Height());
    if (middle) middle->SetBounds(L + 1, 0, M, middle->Height());
    if (right) {
      right->SetBounds(W - R, 0, right->Width(), right->Height());
      // Shrinking keeps the right edge, so the group has to stand at W - R first.
      right->SetWidthOrMargins(R, 2);
    }
    equaliseHeights();
  } else if (right) {
    // The right group gets the rest, and its rows are counted at that width. For W = 500, L = 200
    // and M = 150 that is 150; if it wraps too far, a middle group halved to 80 raises it to 220,
    // and if that is still too narrow, a left group halved to 110 raises it to 310.
    setWidth(right, W - (L + M));
    const int m = needsMoreRows(right) && middle ? middle->getHalbeBreite() : M;
    setWidth(middle, m);
    setWidth(right, W - (L + m));
    const int l = needsMoreRows(right) && left ? left->getHalbeBreite() : L;
    setWidth(left, l);
    setWidth(right, W - (l + m));
    if (left) left->SetLeft(0);
    if (middle) middle->SetLeft(l + 1);
    // Uses the width the group really has now, so that it ends at W.
    right->SetLeft(W - right->Width());
    if (ShowWeitereStufe < 1)
      equaliseHeights();
    else
      foldByRows();
  } else if (middle) {
    // Without a right group the middle one takes the rest, and just the left one can narrow for
    // it.
    setWidth(middle, W - L);
    const int l = needsMoreRows(middle) && left ? left->getHalbeBreite() : L;
    if (left) left->SetBounds(0, 0, l, left->Height());
    setWidth(middle, W - l);
    middle->SetLeft(l + 1);
    equaliseHeights();
  } else if (left) {
    left->SetBounds(0, 0, W, left->Height());
    equaliseHeights();
  }
}

// ---- Folding

void TvqSeitenschalterPanel::newMenu(TComponent* owner) {
  // An existing menu is emptied and kept, so the owner matters on the first call alone. When
  // foldByRows follows foldByFlags, it starts the list afresh.
  if (menueweitere)
    menueweitere->Items()->Clear();
  else
    menueweitere = new TPopupMenu(owner);
  menueweitere->SetOwnerDraw(true);
  menueweitere->SetAutoHotkeys(maAutomatic);
}

void TvqSeitenschalterPanel::fold(TvqBitBtn* button) {
  button->Hide();
  // This mark tells a folded button from one hidden for another reason; showRightButtons brings
  // back only the former.
  button->unsichtbar = true;
  auto* item = new TMenuItem(menueweitere.get());
  item->SetCaption(menuCaption(button->Caption()));
  item->OnClick = button->OnClick;
  TvqForm* form = ownerform;
  // The handlers hold the form, not this panel, so the form must still exist when the menu is
  // drawn.
  item->OnMeasureItem = [form](TObject* sender, TCanvas* canvas, int& width, int& height) {
    qy::Hook<qy::ControlLook>::get().measureMenuItem(sender, canvas, width, height, form);
  };
  item->OnDrawItem = [form](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
    qy::Hook<qy::ControlLook>::get().drawMenuItem(sender, canvas, rect, selected, form);
  };
  menueweitere->Items()->Add(item);
}

template <class Folds>
TvqBitBtn* TvqSeitenschalterPanel::showRightButtons(Folds folds) {
  TvqBitBtn* last = nullptr;
  for (TControl* control : fpuntenrechts->controls()) {
    auto* button = dynamic_cast<TvqBitBtn*>(control);
    // The "mehr ..." button lies in this group too and is shown here like the others, so
    // showMoreButtonByMenu has to run afterwards to settle its visibility.
    if (!button || !(button->Visible() || button->unsichtbar)) continue;
    button->unsichtbar = false;
    button->Show();
    last = button;
    // The button is shown again before the decision, so each pass decides anew and earlier folding
    // leaves no trace.
    if (folds(button)) fold(button);
  }
  return last;
}

void TvqSeitenschalterPanel::showMoreButtonByMenu() {
  if (!btnWeitere) return;
  btnWeitere->SetvqMenue(menueweitere);
  // Its width counts the room of the arrow the menu brings.
  btnWeitere->SetvqautoWidth(btnWeitere->vqautoWidth());
  const bool items = menueweitere->Items()->Count() > 0;
  btnWeitere->SetVisible(items);
  // Marked as folded while hidden, so that the next pass finds it again.
  btnWeitere->unsichtbar = !items;
}

void TvqSeitenschalterPanel::foldByFlags() {
  newMenu(ownerform ? static_cast<TComponent*>(ownerform.get()) : this);
  const int stufe = ShowWeitereStufe;
  // Above level 1 nothing folds here, but buttons folded earlier come back, so the group is
  // measured in full.
  TvqBitBtn* last = showRightButtons([stufe](TvqBitBtn* button) { return stufe == 1 && button->unwichtig; });
  if (last) ErstelleBtnWeitere(last, fpuntenrechts);
  showMoreButtonByMenu();
}

void TvqSeitenschalterPanel::foldByRows() {
  // The row count reads the controls' tops, so they must be laid out first.
  fpuntenrechts->Realign();
  const int rows = fpuntenrechts->AnzahlZeilen();
  newMenu(this);
  const int stufe = ShowWeitereStufe;
  showRightButtons([stufe, rows](TvqBitBtn* button) {
    // At level 2 one row stays as it is, while two rows fold what is not wichtig.
    return (stufe == 1 && button->unwichtig) || (rows >= stufe && !button->wichtig);
  });
  showMoreButtonByMenu();
  // The important buttons never fold: where they do not fit on one row,
  // they wrap to further rows.
  fpuntenrechts->SetWidthOrMargins(fpuntenrechts->Width(), 2);
  equaliseHeights();
}

void TvqSeitenschalterPanel::ErstelleBtnWeitere(TvqBitBtn* abtn, TvqPaintFlowPanel* tpf) {
  // A later call changes nothing, even with another template button or group.
  if (btnWeitere) return;
  auto* button = new TvqBitBtn(ownerform ? static_cast<TComponent*>(ownerform.get()) : Owner());
  button->SetVisible(false);
  button->unsichtbar = true;
  button->SetParent(tpf);
  button->SetvqKind(bkZusatz);
  button->SetvqKindQy5(bkZusatz);
  button->SetLayout(abtn->Layout());
  button->SetHeight(abtn->Height());
  button->Font()->Assign(*abtn->Font());
  button->SetMargin(abtn->Margin());
  button->SetSpacing(abtn->Spacing());
  button->zeigehauptuntergrund_startseiten = abtn->zeigehauptuntergrund_startseiten;
  // It stands for the buttons it folds, also in the order of the Tab key.
  button->SetTabStop(abtn->TabStop());
  button->SetCaption(QStringLiteral("mehr ..."));
  // Keeps foldByRows from folding the button into its own menu.
  button->wichtig = true;
  button->SetvqautoWidth(ownerform ? ownerform->Wert2ScreenX(16, eFontFaktorWidth) : 16);
  qy::Hook<qy::ControlLook>::get().restyleButton(button, ownerform);
  btnWeitere = button;
}

// ---- Heights and the end of a layout

void TvqSeitenschalterPanel::equaliseHeights() {
  // Groups needing 30 and 60 both end at 60, as does the bar.
  const int height = getAutoheight();
  SetHeight(height);
  for (TvqPaintFlowPanel* group : groups()) group->SetHeight(height);
}

int TvqSeitenschalterPanel::getAutoheight() {
  int height = 0;
  for (TvqPaintFlowPanel* group : groups()) {
    // The height is reset first, or a group stretched by an earlier layout would report that
    // height instead of its rows.
    group->SetAutoHeight();
    height = std::max(height, group->Height());
  }
  return height;
}

void TvqSeitenschalterPanel::finish(bool locked) {
  if (fpuntenrechts) fpuntenrechts->Realign();
  Realign();
  if (bevel1 && bevel1->Visible()) bevel1->SetTop(0);
  if (bevel2 && bevel2->Visible()) {
    // A bar 60 high under a separator of 2 puts the lower separator at 62.
    bevel2->SetTop(Height() + (bevel1 ? bevel1->Height() : 0));
    TWinControl* parent = Parent();
    // The lower separator may lie in the parent or one level above it.
    for (TWinControl* container : {parent, parent ? parent->Parent() : nullptr}) {
      if (!container || bevel2->Parent() != container) continue;
      // A separator that already ends at the container's lower edge needs no new sizing.
      if (bevel2->Top() + bevel2->Height() == container->ClientHeight()) continue;
      container->SetAutoSize(false);
      container->SetAutoSize(true);
      bevel2->SetTop(1000);
    }
  }
  // Containers sized to their content follow the bar's new height.
  for (TWinControl* container = Parent(); container && container->AutoSize(); container = container->Parent())
    container->SetAutoSize(true);
  // The containers may have changed size above, so the groups and then the parent's children are
  // aligned again.
  Realign();
  if (TWinControl* parent = Parent()) parent->Realign();
  if (locked) oScreenSS->Unlockwindow(this, kLockLabel);
  // Released last, because the resizing above would otherwise start another layout.
  inflowpanelresize = false;
}
