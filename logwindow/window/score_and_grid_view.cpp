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
#include "platform/widgets/timer.h"

using namespace Qt::StringLiterals;

void TContestLogStd::connectEvaluation() {
  GridMulties->OnDrawCell = [this](TObject*, int ACol, int ARow, QRect Rect, TGridDrawState) {
    GridMultiesDrawCell(ACol, ARow, Rect);
  };
  for (const QString& name : {u"btnBanda1"_s, u"btnBanda2"_s, u"btnBandb1"_s, u"btnBandb2"_s, u"leBand2"_s})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(name)))
      c->OnClick = [this](TObject*) { imModell([this] { model_->btnBanda1Click(); }); };
  for (const QString& name : {u"btnModea1"_s, u"btnModea2"_s, u"btnModeb1"_s, u"btnModeb2"_s, u"leMode2"_s})
    if (auto* c = dynamic_cast<TControl*>(FindComponent(name)))
      c->OnClick = [this](TObject*) { imModell([this] { model_->btnModea1Click(); }); };
  listband->OnClick = [this](TObject*) { model_->selectListItem(Control::listband, listband->ItemIndex()); };
  listmode->OnClick = [this](TObject*) { model_->selectListItem(Control::listmode, listmode->ItemIndex()); };
  listband->OnDblClick = [this](TObject*) { imModell([this] { model_->listbandDblClick(); }); };
  listmode->OnDblClick = [this](TObject*) { imModell([this] { model_->listmodeDblClick(); }); };
  const auto taste = [this](TListBox* liste, Control name, std::function<void()> nimm) {
    liste->OnKeyDown = [this, liste, name, nimm](TObject*, TKeyCode& Key, TShiftState) {
      if (Key == VK_ESCAPE) {
        Key = 0;
        imModell([&] { model_->listSchliessen(name); });
      } else if (Key == VK_RETURN) {
        Key = 0;
        model_->selectListItem(name, liste->ItemIndex());
        imModell(nimm);
      }
    };
  };
  taste(listband, Control::listband, [this] { model_->listbandDblClick(); });
  taste(listmode, Control::listmode, [this] { model_->listmodeDblClick(); });
}

void TContestLogStd::showEvaluation() {
  listband->SetItemIndex(model_->bandModeLists().listbandIndex);
  listmode->SetItemIndex(model_->bandModeLists().listmodeIndex);
  // An open list lies over its label: the band list at the band's, the
  // mode list at the mode's left, at the mode's top while it is short.
  const auto* lband = dynamic_cast<TControl*>(FindComponent(u"lband"_s));
  const auto* lMode = dynamic_cast<TControl*>(FindComponent(u"lMode"_s));
  const auto lege = [this](TListBox* liste, int left, int top) {
    if (!liste->Visible()) return;
    liste->SetLeft(left);
    liste->SetTop(top);
    const int hoehe = Wert2ScreenHeight(5, false) + liste->ItemHeight() * liste->Count();
    liste->SetHeight(std::min(hoehe, panelEingabe->ClientHeight() - top));
  };
  lege(listband, lband->Left(), lband->Top());
  lege(listmode, lMode->Left(), listmode->Count() < 3 ? lMode->Top() : lband->Top());
  // Colours of the score labels.
  for (std::size_t i = 0; i < qy::controlCount; ++i) {
    const qy::ControlState& s = model_->controls()[i];
    auto* l = dynamic_cast<TLabel*>(bound_[i]);
    if (!l || (s.fontColor < 0 && !s.opaque)) continue;
    if (s.fontColor >= 0) l->Font()->SetColor(s.fontColor);
    l->SetTransparent(!s.opaque);
    if (s.opaque) l->SetColor(s.background);
  }
  // The band table's height follows its visible rows; the totals below.
  const int tabelle = 20 + model_->c(Control::GridPanelBandauswertung).tag;
  struct Summe {
    const char16_t* name;
    int abstand;
  };
  for (const Summe& s : {Summe{u"lCaptionTotal", 0}, Summe{u"ltotalqsob", 18}, Summe{u"ltotalmultib", 36},
                         Summe{u"ltotalpunkteb", 54}, Summe{u"ltotalb", 76}, Summe{u"Label13_", 76}})
    dynamic_cast<TControl*>(FindComponent(QString::fromUtf16(s.name)))
        ->SetTop(Wert2ScreenHeight(tabelle + s.abstand, false));
  panelrechtsauswertung->SetHeight(Wert2ScreenHeight(tabelle + 100, false));
  // The call timer starts again with every change of the call.
  if (const int lauf = model_->c(Control::TimerCallChange).tag; lauf != callTimerVersion_) {
    callTimerVersion_ = lauf;
    auto* timer = dynamic_cast<TTimer*>(FindComponent(u"TimerCallChange"_s));
    timer->SetEnabled(false);
    timer->SetEnabled(model_->c(Control::TimerCallChange).enabled);
  }
  // The grid's cells follow the merged list when it changed.
  const int stand = model_->c(Control::GridMulties).tag;
  if (stand == gridVersion_) return;
  gridVersion_ = stand;
  const int spalten = GridMulties->ColCount();
  const int zellen = spalten * GridMulties->RowCount();
  for (int h = 1; h <= 1000; ++h) {
    const TMultiItem& item = model_->multipliers().allMulties[h];
    if (h - 1 < zellen) GridMulties->SetCells((h - 1) % spalten, (h - 1) / spalten, item.s.isEmpty() ? u"."_s : item.s);
  }
  GridMulties->Invalidate();
}

void TContestLogStd::GridMultiesDrawCell(int col, int row, const QRect& rect) {
  const qy::MultiCellLook look =
      model_->GridMultiesZelle(col, row, GridMulties->ColCount(), model_->c(Control::checkboxmulti).checked);
  TCanvas* canvas = GridMulties->Canvas();
  const TColor grund = look.background >= 0 ? look.background : GridMulties->Color();
  canvas->Brush()->SetColor(grund);
  canvas->FillRect(rect);
  canvas->Font()->SetColor(look.fontColor >= 0 ? look.fontColor
                                               : oGrafik->GetColorSchwarzWeiss_gc(GridMulties->Color(), 0));
  TFontStyles stil = 0;
  if (look.bold) stil |= fsBold;
  if (look.underline) stil |= fsUnderline;
  canvas->Font()->SetStyle(stil);
  canvas->TextRect(rect, rect.left(), rect.top(), look.text);
}

void TContestLogStd::connectEntryKeys() {
  for (const Control name : model_->tabOrder()) {
    auto* e = dynamic_cast<TvqEdit*>(bound(name));
    if (!e) continue;
    // A field with exit handling of its own (the date and time fields
    // complete what was typed and give their caption its look back) keeps
    // it, before the entry sees the field's text.
    e->OnExit = [this, name, eigen = e->OnExit](TObject* s) {
      if (eigen) eigen(s);
      imModell([&] { model_->eCallExit(name); });
    };
    e->OnKeyDown = [this, name](TObject* s, TKeyCode& Key, TShiftState) {
      model_->eCallKeyDown(name);
      if (Key != VK_RETURN) return;
      Key = 0;
      model_->GetLastCommand = 1;
      qy::eCallKeyDownPrim(s, this, GetAktivForm(), panelEingabe, nullptr,
                           dynamic_cast<TvqEdit*>(FindComponent(u"emode"_s)));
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
    bool genommen = false;
    imModell([&] { genommen = model_->FormKeyDown(qtKey, (Shift & ssAlt) != 0, Key >= 97 && Key <= 99); });
    if (genommen) Key = 0;
  };
  dynamic_cast<TTimer*>(FindComponent(u"TimerCallChange"_s))->OnTimer = [this](TObject*) {
    // The timer follows the model once a step is over; a notice shown
    // within the step runs timers while the model has settled the call
    // already (the call field was left): that tick is dropped.
    if (!model_->c(Control::TimerCallChange).enabled) return;
    imModell([this] { model_->TimerCallChangeTimer(); });
  };
}
