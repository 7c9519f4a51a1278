// The window side of the multiplier grid, the score panel and the band and
// mode lists: the grid's cells drawn from the model's merged list, the
// right evaluation's band table, and the lists wired to the model.

#include "controls/edits/vqedit.h"
#include "controls/vqgrafik.h"
#include "logwindow/window/contest_log_std.h"
#include "logwindow/window/entry_window_helpers.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/list_box.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/timer.h"

using namespace Qt::StringLiterals;

void TContestLogStd::connectEvaluation() {
  GridMulties->OnDrawCell = [this](TObject*, int ACol, int ARow, QRect Rect, TGridDrawState) {
    GridMultiesDrawCell(ACol, ARow, Rect);
  };
  for (const QString& name : {u"btnBanda1"_s, u"btnBanda2"_s, u"btnBandb1"_s, u"btnBandb2"_s, u"leBand2"_s})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(name)))
      c->OnClick = [this](TObject*) { inModel([this] { model_->bandModeChoice().btnBanda1Click(); }); };
  for (const QString& name : {u"btnModea1"_s, u"btnModea2"_s, u"btnModeb1"_s, u"btnModeb2"_s, u"leMode2"_s})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(name)))
      c->OnClick = [this](TObject*) { inModel([this] { model_->bandModeChoice().btnModea1Click(); }); };
  listband->OnClick = [this](TObject*) {
    model_->bandModeChoice().selectListItem(Control::listband, listband->ItemIndex());
  };
  listmode->OnClick = [this](TObject*) {
    model_->bandModeChoice().selectListItem(Control::listmode, listmode->ItemIndex());
  };
  listband->OnDblClick = [this](TObject*) { inModel([this] { model_->bandModeChoice().listbandDblClick(); }); };
  listmode->OnDblClick = [this](TObject*) { inModel([this] { model_->bandModeChoice().listmodeDblClick(); }); };
  const auto onListKey = [this](TListBox* list, Control name, std::function<void()> take) {
    list->OnKeyDown = [this, list, name, take](TObject*, TKeyCode& Key, TShiftState) {
      if (Key == VK_ESCAPE) {
        Key = 0;
        inModel([&] { model_->bandModeChoice().listSchliessen(name); });
      } else if (Key == VK_RETURN) {
        Key = 0;
        model_->bandModeChoice().selectListItem(name, list->ItemIndex());
        inModel(take);
      }
    };
  };
  onListKey(listband, Control::listband, [this] { model_->bandModeChoice().listbandDblClick(); });
  onListKey(listmode, Control::listmode, [this] { model_->bandModeChoice().listmodeDblClick(); });
}

void TContestLogStd::showEvaluation() {
  listband->SetItemIndex(model_->bandModeChoice().lists().listbandIndex);
  listmode->SetItemIndex(model_->bandModeChoice().lists().listmodeIndex);
  // An open list lies over its label: the band list at the band's, the
  // mode list at the mode's left, at the mode's top while it is short.
  const auto* lband = dynamic_cast<TControl*>(FindComponent(u"lband"_s));
  const auto* lMode = dynamic_cast<TControl*>(FindComponent(u"lMode"_s));
  const auto placeOver = [this](TListBox* list, int left, int top) {
    if (!list->Visible()) return;
    list->SetLeft(left);
    list->SetTop(top);
    const int height = Wert2ScreenHeight(5, false) + list->ItemHeight() * list->Count();
    list->SetHeight(std::min(height, panelEingabe->ClientHeight() - top));
  };
  placeOver(listband, lband->Left(), lband->Top());
  placeOver(listmode, lMode->Left(), listmode->Count() < 3 ? lMode->Top() : lband->Top());
  // Colours of the score labels.
  for (std::size_t i = 0; i < qy::controlCount; ++i) {
    const qy::ControlState& s = model_->controls()[i];
    auto* l = dynamic_cast<TLabel*>(bound_[static_cast<Control>(i)]);
    if (!l || (s.fontColor < 0 && !s.opaque)) continue;
    if (s.fontColor >= 0) l->Font()->SetColor(s.fontColor);
    l->SetTransparent(!s.opaque);
    if (s.opaque) l->SetColor(s.background);
  }
  // The band table's height follows its visible rows; the totals below.
  const int table = 20 + model_->c(Control::GridPanelBandauswertung).tag;
  struct Total {
    const char16_t* name;
    int offset;
  };
  for (const Total& s : {Total{u"lCaptionTotal", 0}, Total{u"ltotalqsob", 18}, Total{u"ltotalmultib", 36},
                         Total{u"ltotalpunkteb", 54}, Total{u"ltotalb", 76}, Total{u"Label13_", 76}})
    dynamic_cast<TControl*>(FindComponent(QString::fromUtf16(s.name)))
        ->SetTop(Wert2ScreenHeight(table + s.offset, false));
  panelrechtsauswertung->SetHeight(Wert2ScreenHeight(table + 100, false));
  // "Punkte" follows the score, however many digits it has.
  auto* score = dynamic_cast<TControl*>(FindComponent(u"ltotalb"_s));
  auto* scoreWord = dynamic_cast<TControl*>(FindComponent(u"Label13_"_s));
  scoreWord->SetLeft(std::max(Wert2ScreenWidth(80, false), score->Left() + score->Width() + Wert2ScreenWidth(4, false)));
  // The call timer starts again with every change of the call.
  if (const int run = model_->c(Control::TimerCallChange).tag; run != callTimerVersion_) {
    callTimerVersion_ = run;
    auto* timer = dynamic_cast<TTimer*>(FindComponent(u"TimerCallChange"_s));
    timer->SetEnabled(false);
    timer->SetEnabled(model_->c(Control::TimerCallChange).enabled);
  }
  // The grid's cells follow the merged list when it changed.
  const int version = model_->c(Control::GridMulties).tag;
  if (version == gridVersion_) return;
  gridVersion_ = version;
  const int cols = GridMulties->ColCount();
  const int cells = cols * GridMulties->RowCount();
  for (int h = 1; h <= 1000; ++h) {
    const TMultiItem& item = model_->multipliers().allMulties[h];
    if (h - 1 < cells) GridMulties->SetCells((h - 1) % cols, (h - 1) / cols, item.s.isEmpty() ? u"."_s : item.s);
  }
  GridMulties->Invalidate();
}

void TContestLogStd::GridMultiesDrawCell(int col, int row, const QRect& rect) {
  const qy::MultiCellLook look =
      model_->GridMultiesZelle(col, row, GridMulties->ColCount(), model_->c(Control::checkboxmulti).checked);
  TCanvas* canvas = GridMulties->Canvas();
  // A marked value's white stands on the shade of its colour nearest to it
  // on which it reads.
  const TColor background =
      look.background >= 0 ? qy::readableBackground(look.background, look.fontColor) : GridMulties->Color();
  canvas->Brush()->SetColor(background);
  canvas->FillRect(rect);
  canvas->Font()->SetColor(look.fontColor >= 0 ? look.fontColor
                                               : oGrafik->GetColorSchwarzWeiss_gc(GridMulties->Color(), 0));
  TFontStyles style = 0;
  if (look.bold) style |= fsBold;
  if (look.underline) style |= fsUnderline;
  canvas->Font()->SetStyle(style);
  canvas->TextRect(rect, rect.left(), rect.top(), look.text);
}

void TContestLogStd::moveOnFrom(TObject* field) {
  qy::eCallKeyDownPrim(field, this, GetAktivForm(), panelEingabe, nullptr,
                       dynamic_cast<TvqEdit*>(FindComponent(u"emode"_s)));
}

void TContestLogStd::connectEntryKeys() {
  for (const Control name : model_->focus().tabOrder()) {
    auto* e = dynamic_cast<TvqEdit*>(bound_[name]);
    if (!e) continue;
    // A field with exit handling of its own (the date and time fields
    // complete what was typed and give their caption its look back) keeps
    // it, before the entry sees the field's text.
    e->OnExit = [this, name, own = e->OnExit](TObject* s) {
      if (own) own(s);
      inModel([&] { model_->eCallExit(name); });
    };
    e->OnKeyDown = [this, name](TObject* s, TKeyCode& Key, TShiftState) {
      bool moveOn = true;
      selectingAfterNotice([&] { moveOn = model_->eCallKeyDown(name, Key == VK_RETURN); });
      if (Key != VK_RETURN) return;
      Key = 0;
      if (moveOn) moveOnFrom(s);
    };
  }
  SetKeyPreview(true);
  OnKeyDown = [this](TObject*, TKeyCode& Key, TShiftState Shift) {
    const int qtKey = Key == VK_ESCAPE ? Qt::Key_Escape
                      : Key >= 112 && Key <= 123 ? Qt::Key_F1 + (Key - 112)
                      : Key >= 97 && Key <= 99   ? Qt::Key_1 + (Key - 97)
                      : Key == 'Q'               ? Qt::Key_Q
                                                 : 0;
    if (qtKey == 0) return;
    bool taken = false;
    inModel([&] { taken = model_->FormKeyDown(qtKey, (Shift & ssAlt) != 0, Key >= 97 && Key <= 99); });
    if (taken) Key = 0;
  };
  dynamic_cast<TTimer*>(FindComponent(u"TimerCallChange"_s))->OnTimer = [this](TObject*) {
    // The timer follows the model once a step is over; a notice shown
    // within the step runs timers while the model has settled the call
    // already (the call field was left): that tick is dropped.
    if (!model_->c(Control::TimerCallChange).enabled) return;
    inModel([this] { model_->TimerCallChangeTimer(); });
  };
}
