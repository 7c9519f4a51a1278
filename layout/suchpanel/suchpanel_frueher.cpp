// The search bar's earlier searches (the line of labels under the row and
// the menu behind "..."), the "nur" check box and the info panel.
//
// The earlier searches are kept as a list of texts for the bar's life, so
// that a search holding a comma ("DL, OE") stays one search.

#include "controls/edits/vqedit.h"
#include "controls/vqgrafik.h"
#include "foundation/forms/vqform.h"
#include "foundation/strings/vqstrings.h"
#include "layout/suchpanel/vqsuchpanel.h"
#include "layout/vqlayout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "settings/setups.h"


// ---- Earlier searches

void TvqSuchPanel::createEarlierSearches() {
  for (int i = 0; i <= anzfrueher; ++i) {
    if (lfrueher[i]) continue;
    auto* label = new TLabel(this);
    label->SetName(QStringLiteral("lfrueher%1").arg(i));
    label->SetParent(this);
    label->SetAutoSize(true);
    label->SetWordWrap(false);
    label->SetShowAccelChar(false);
    lfrueher[i] = label;
  }
  for (int i = 1; i <= anzfrueher; ++i) {
    lfrueher[i]->SetCursor(crHandPoint);
    lfrueher[i]->Font()->SetStyle(fsUnderline);
    lfrueher[i]->OnClick = [this](TObject* sender) { chooseEarlierSearch(static_cast<TLabel*>(sender)->Caption()); };
  }
  lfrueher[0]->Font()->SetStyle(0);
  lfrueher[0]->SetCaption(QString());

  if (!lfrueher[11]) {
    auto* more = new TLabel(this);
    more->SetName(QStringLiteral("lfrueher11"));
    lfrueher[11] = more;
  }
  TLabel* more = lfrueher[11];
  more->SetCaption(QStringLiteral("    ..."));
  more->SetParent(this);
  more->SetAutoSize(true);
  more->SetWordWrap(false);
  more->SetCursor(crHandPoint);
  more->SetHint(QStringLiteral("mehr vergangene Suchanfragen"));
  more->SetShowHint(true);
  more->OnClick = [this, more](TObject*) {
    const QPoint corner = more->ClientToScreen(QPoint(0, more->Height()));
    popupfrueher->Popup(corner.x(), corner.y());
  };

  if (!TimerlFrueher) {
    TimerlFrueher = new TTimer(this);
    TimerlFrueher->SetName(QStringLiteral("TimerlFrueher"));
    TimerlFrueher->SetEnabled(false);
    TimerlFrueher->SetInterval(5000);
    TimerlFrueher->OnTimer = [this](TObject* sender) { DoOnTimerFrueher(sender); };
  }
}

void TvqSuchPanel::DoOnTimerFrueher(TObject*) {
  if (TimerlFrueher) TimerlFrueher->SetEnabled(false);
  AktualisiereFrueher();
}

void TvqSuchPanel::chooseEarlierSearch(const QString& s) {
  esuche->SetText(s);
  DoSuche();
}

void TvqSuchPanel::AktualisiereFrueher() {
  if (anzfrueher == 0) return;
  const QString text = esuche->Text();
  if (!text.isEmpty()) {
    frueher_.removeOne(text);
    // A search within the results ("davon") is no search of its own.
    if (!oStrings->AnsiUpperCase(text).contains(QStringLiteral("DAVON"))) frueher_.prepend(text);
    while (frueher_.size() > anzfrueher) frueher_.removeLast();
  }

  TvqForm* f = skalForm();
  const bool plain = !oLayout->UseThemes();
  // The earlier searches read on the panel's own colour, which is what
  // shows under them: the pattern painter paints none there. They are
  // links in the colour that reads there, also on a mid-tone bar.
  const TColor ground = Color();
  const auto styleLabel = [&](TLabel* label) {
    if (!plain) return;
    label->Font()->SetColor(oGrafik->betterOfBlackAndWhite(ground));
    label->SetStyleName(QStringLiteral("Windows"));
  };
  for (TLabel* label : lfrueher) {
    if (!label) continue;
    label->SetCaption(QString());
    if (f) label->Font()->SetSize(f->RemFontX(1.0, label));
  }
  styleLabel(lfrueher[0]);

  popupfrueher->Items()->Clear();
  int j = 1;
  bool shown = false;
  for (int i = 1; i <= anzfrueher && i <= frueher_.size(); ++i) {
    const QString entry = frueher_[i - 1];
    auto* item = new TMenuItem(popupfrueher);
    item->SetCaption(entry);
    item->OnClick = [this, entry](TObject*) { chooseEarlierSearch(entry); };
    item->OnMeasureItem = [this](TObject* sender, TCanvas* canvas, int& width, int& height) {
      oLayout->menuItems().GlobPopupMeasureItem(sender, canvas, width, height, skalForm());
    };
    item->OnDrawItem = [this](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
      oLayout->menuItems().GlobPopupDrawItem(sender, canvas, rect, selected, skalForm());
    };
    popupfrueher->Items()->Add(item);
    // Long searches (three blanks or more) are listed in the menu only.
    if (j <= anzfrueher && lfrueher[j] && entry.count(u' ') <= 2) {
      lfrueher[j]->SetCaption(entry);
      styleLabel(lfrueher[j]);
      shown = shown || !entry.trimmed().isEmpty();
      ++j;
    }
  }
  if (shown) {
    lfrueher[0]->SetCaption(QStringLiteral("Letzte Suche:  "));
    lfrueher[11]->SetCaption(QStringLiteral("..."));
    lfrueher[11]->Font()->SetStyle(fsBold);
    styleLabel(lfrueher[11]);
  } else {
    lfrueher[0]->SetCaption(QString());
  }
  OnSuchpanelResize();
}

// ---- The "nur" check box

void TvqSuchPanel::OnCheckBoxNurClick(TObject*) {
  if (CheckBoxNur->Checked()) {
    const QString caption = CheckBoxNur->Caption();
    const qsizetype blank = caption.indexOf(u' ');
    esuche->SetTextHint(QStringLiteral("Suchbegriff   (") + (blank < 0 ? QString() : caption.mid(blank + 1)) + u')');
  } else {
    setTextHint(etexthint);
  }
  if (!esuche->Text().isEmpty()) DoOnBtnSuchePrim();
}

// ---- The info panel

void TvqSuchPanel::OnbtninfoClick(TObject*) {
  TPanel* info = pinfo.get();
  if (!info) return;
  if (info->Visible() || infotext.isEmpty()) {
    info->Hide();
    return;
  }
  info->SetParent(Parent());
  TvqForm* f = skalForm();
  if (f) linfoText->Font()->SetSize(f->RemFontX(1.0, linfoText));
  linfoText->SetMargins(QMargins(wx(20), wy(10), wx(20), wy(10)));
  if (f) btninfoschliessen->Font()->SetSize(f->RemFontX(1.0, btninfoschliessen));

  const int width = paneleingabe->Width();
  info->SetWidth(width);
  linfoText->SetWidth(width - linfoText->Margins().left() - linfoText->Margins().right());
  linfoText->SetCaption(
      QStringLiteral("Gebe hier einen Suchbegriff ein, der der aktuellen Sortierung entspricht. Ist die Liste "
                     "z.B. nach Datum sortiert, kann hier also ein Datum eingetragen werden."));
  info->SetHeight(linfoText->Margins().top() + linfoText->Height() + linfoText->Margins().bottom());

  // Under the row's right end.
  const QPoint corner = paneleingabe->ClientToScreen(QPoint(paneleingabe->Width(), paneleingabe->Height()));
  const QPoint at = info->Parent() ? info->Parent()->ScreenToClient(corner) : corner;
  info->SetBounds(at.x() - info->Width(), at.y(), info->Width(), info->Height());
  info->Show();
  info->BringToFront();
}

void TvqSuchPanel::placeInfoCloseButton() {
  if (TPanel* info = pinfo.get())
    btninfoschliessen->SetBounds(info->Width() - btninfoschliessen->Width(), 0, btninfoschliessen->Width(),
                                 btninfoschliessen->Height());
}
