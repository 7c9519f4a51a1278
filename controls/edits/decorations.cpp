// The decorations of the typed edit: choice list and choice button,
// document, link and fetch buttons, the label hint, and the caption that
// is highlighted while the edit has the focus.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <cmath>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "controls/pictures/pictures.h"
#include "foundation/file_service/filebaseoop.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/winskal.h"
#include "foundation/forms/zevlinie.h"
#include "foundation/program_hooks.h"
#include "foundation/screen/screenoop.h"
#include "foundation/settings_access.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"
#include "platform/desktop/desktop_handoff.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/static_text.h"

namespace {

// The limit AddAuswahl keeps to. LoadAuswahl fills the list directly and does not cut a longer
// file down to it.
constexpr int kMostChoices = 20;
// Palette-relative blue: the highlight of a caption.
constexpr TColor kCaptionHighlight = 0x02D56A00;

// Without oWinskal the design value is used unscaled.
int scaledWidth(int value) {
  return oWinskal ? oWinskal->Wert2ScreenX(value, nullptr, false, eFontFaktorWidth, nullptr) : value;
}

// The font of a caption control.
TFont* captionFont(TControl* caption) { return caption ? caption->Font() : nullptr; }

}  // namespace

// ---- Events the decorations take over

void TvqEdit::takeOverEvents() {
  // OnResize is replaced at each call, while OnClick and OnChange are taken only when they are
  // still free, so handlers set by the host stay. Runs again for every decoration that is created,
  // so it has to stay repeatable.
  OnResize = [this](TObject*) { layoutDecorations(); };
  InitEnterExit();
  if (!OnClick) OnClick = [this](TObject* sender) { eonclick(sender); };
  if (!OnChange) OnChange = [this](TObject* sender) { eonchange(sender); };
}

// Builds the common part of the three buttons. The edit is both owner and parent, and the bounds
// are provisional: the button stays at the left edge until layoutDecorations places it, so whoever
// creates a button has to run that afterwards. cells is the number of pictures side by side in the
// glyph.
TvqBitBtn* TvqEdit::decorationButton(const QString& name, const char* glyph, int cells, int width) {
  auto* button = new TvqBitBtn(this);
  button->SetName(name);
  button->SetParent(this);
  TBitmap bitmap;
  bitmap.Assign(qy::resourceBitmap(QString::fromLatin1(glyph)));
  button->SetGlyph(bitmap);
  button->SetNumGlyphs(cells);
  button->SetLayout(blGlyphLeft);
  button->SetMargin(-1);
  button->SetCaption(QString());
  button->SetCursor(crHandPoint);
  button->SetTabStop(false);
  button->SetBounds(0, 0, scaledWidth(width), Height());
  return button;
}

// ---- Choice list

void TvqEdit::createChoiceList() {
  // The list lies over the edit, shifted by two pixels up and left, and stays hidden until the
  // choice button is clicked.
  auswahlbox = new TComboBox(this);
  auswahlbox->SetName(QStringLiteral("auswahlbox"));
  auswahlbox->SetParent(this);
  auswahlbox->SetBounds(-2, -2, Width(), Height() - 2);
  auswahlbox->Font()->Assign(*Font());
  auswahlbox->SetColor(Color());
  // AddAuswahl keeps the latest entry in front, which a sorted list would not allow.
  auswahlbox->SetSorted(false);
  auswahlbox->Hide();
  // Keys typed into the list reach the edit's own handlers.
  auswahlbox->OnKeyPress = [this](TObject* sender, QChar& key) {
    // The handler is looked up when the key arrives, so one that is set after the list was created
    // is reached too.
    if (OnKeyPress) OnKeyPress(sender, key);
  };
  auswahlbox->OnKeyDown = [this](TObject* sender, TKeyCode& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(sender, key, shift);
  };
  auswahlbox->OnChange = [this](TObject*) { SetText(auswahlbox->Text()); };
  takeOverEvents();
}

QStringList TvqEdit::AuswahlEintraege() const {
  QStringList entries;
  if (!auswahlbox) return entries;
  for (int i = 0; i < auswahlbox->Items()->Count(); ++i) entries << auswahlbox->Items()->Strings(i);
  return entries;
}

// Needs auswahlbox to exist. The button appears from two entries on, since a single one offers no
// choice, and is created the first time it is needed.
void TvqEdit::updateChoiceButton() {
  if (auswahlbox->Items()->Count() > 1) {
    if (!btnauswahlbox) {
      btnauswahlbox = decorationButton(QStringLiteral("btnauswahlbox"), "VQBAUSWAHL", 1, 18);
      btnauswahlbox->SetvqKindQy5(bkKAuswahl);
      btnauswahlbox->SetEnabled(Enabled());
      // The button makes way for the opened list; eonexit hides the list and brings the button
      // back.
      btnauswahlbox->OnClick = [this](TObject*) {
        auswahlbox->Show();
        auswahlbox->SetDroppedDown(true);
        btnauswahlbox->Hide();
      };
    }
    btnauswahlbox->Show();
    auswahlbox->SetItemIndex(0);
  } else if (btnauswahlbox) {
    btnauswahlbox->Hide();
  }
  layoutDecorations();
}

void TvqEdit::AddAuswahl(const QString& s) {
  // Blank text, including mere spaces, enters the list only where LeerErlaubt is set.
  if (s.trimmed().isEmpty() && !LeerErlaubt) return;
  if (!auswahlbox) createChoiceList();
  TStrings* items = auswahlbox->Items();
  for (int i = 0; i < items->Count(); ++i) {
    // The comparison is exact, so entries that differ in case are separate. A known entry moves to
    // the front: adding C to A, B, C gives C, A, B. The count stays the same, so the choice button
    // needs no update.
    if (items->Strings(i) != s) continue;
    items->Delete(i);
    items->Insert(0, s);
    auswahlbox->SetText(s);
    auswahlbox->SetItemIndex(0);
    return;
  }
  items->Insert(0, s);
  // New entries go in front, so the last one is the entry unused for longest: a 21st entry pushes
  // it out.
  if (items->Count() > kMostChoices) items->Delete(items->Count() - 1);
  updateChoiceButton();
}

void TvqEdit::ClearAuswahl() {
  // The button goes first because its click handler uses the list. Both pointers are cleared,
  // since the other methods take null as "not there" and AddAuswahl then builds the parts anew.
  if (btnauswahlbox) btnauswahlbox->Free();
  btnauswahlbox = nullptr;
  if (auswahlbox) auswahlbox->Free();
  auswahlbox = nullptr;
  Repaint();
}

void TvqEdit::LoadAuswahl(const QString& s, int dropdowncount, bool sorted) {
  QFile file(s);
  if (file.exists() && file.open(QIODevice::ReadOnly)) {
    // LeerErlaubt has to be set before the call below, or AddAuswahl would reject the empty text
    // and create no list. The empty entry is a mere placeholder, cleared before the lines go in;
    // LeerErlaubt stays set afterwards.
    LeerErlaubt = true;
    AddAuswahl(QString());
    QStringList lines = qy::cp1252::decode(file.readAll()).split(u'\n');
    for (QString& line : lines)
      if (line.endsWith(u'\r')) line.chop(1);
    // A final line break leaves an empty last piece: "A", "B" and a closing break split into
    // three, of which two are entries.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    auswahlbox->Items()->Clear();
    for (const QString& line : lines) auswahlbox->Items()->Add(line);
  }
  // Without a readable file there may still be a list from earlier calls; it gets the sorting and
  // the drop-down count as well.
  if (!auswahlbox) return;
  auswahlbox->SetSorted(sorted);
  auswahlbox->SetDropDownCount(dropdowncount);
  updateChoiceButton();
}

void TvqEdit::SaveAuswahl(const QString& s) {
  const QStringList entries = AuswahlEintraege();
  // With nothing worth keeping, no file is written and an existing one stays as it is.
  if (entries.isEmpty() || (entries.size() == 1 && entries.first().trimmed().isEmpty())) return;
  QSaveFile file(s);
  if (!file.open(QIODevice::WriteOnly)) return;
  // Every entry ends in a line break, the last one too, which matches the empty last line that
  // LoadAuswahl drops.
  file.write(qy::cp1252::encode(entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  file.commit();  // a failed write leaves the file as it was
}

void TvqEdit::LoadAuswahlListe_(const QString& s) {
  // Splitting gives at least one piece even for an empty s, so last() below is valid; that one
  // empty piece is then removed and nothing is added.
  QStringList pieces = s.split(u';');
  // The remainder after the last ";" counts only when it is not empty.
  if (pieces.last().isEmpty()) pieces.removeLast();
  // An empty piece between two semicolons counts only with LeerErlaubt: "a;;b" gives three entries
  // with it and two without.
  for (const QString& piece : pieces)
    if (!piece.isEmpty() || LeerErlaubt) AddAuswahl(piece);
}

void TvqEdit::SaveAuswahlListe(bool autoSave, QString& s) {
  // Without autoSave the caller's text stays untouched.
  if (autoSave) s = AuswahlEintraege().join(u';');
}

// ---- Document, link and fetch buttons

void TvqEdit::hideLinkWhileTyping() {
  // Takes OnKeyDown only if it is free. The handler tests btnexecute at each key, so it also
  // serves a link button that is created later; eonexit shows the button again.
  if (!OnKeyDown)
    OnKeyDown = [this](TObject*, TKeyCode&, TShiftState) {
      if (btnexecute) btnexecute->Hide();
    };
}

// Shared by the document button and the link or fetch button. button is a reference to the member
// itself, so creating and freeing show in the edit at once. make runs only when the button is
// missing; showing one that is already visible ends without repaint or layout.
void TvqEdit::showButton(TvqBitBtn*& button, bool vis, const std::function<TvqBitBtn*()>& make) {
  bool changed = false;
  if (vis) {
    if (!button) {
      button = make();
      takeOverEvents();
      hideLinkWhileTyping();
      changed = true;
    }
    changed = changed || !button->Visible();
    button->Show();
  } else if (button) {
    button->Free();
    // Must be null before layoutDecorations below, which would otherwise use the freed button.
    button = nullptr;
    changed = true;
  }
  if (!changed) return;
  Repaint();
  layoutDecorations();
}

void TvqEdit::ShowBtnDoc(bool vis) {
  showButton(btndoc, vis, [this] {
    TvqBitBtn* button = decorationButton(QStringLiteral("btndoc"), "VQBDOC3", 1, 19);
    button->SetvqKindQy5(bkKDocAuswahl);
    button->SetLayout(blGlyphTop);
    button->SetHint(QStringLiteral("Dokument suchen"));
    button->SetShowHint(true);
    button->OnClick = [this](TObject*) {
      QString dir, name;
      const QString chosen = oFileBaseSS->HoleDateinameDlg(QString(), QString(), QString(), QString(), dir, name);
      // An empty result of the dialog leaves the text as it was.
      if (!chosen.isEmpty()) SetText(chosen);
    };
    return button;
  });
}

void TvqEdit::ShowBtnExecute(bool vis, bool executeextern, TNotifyEvent onexecute, TEditCharCase acharcase) {
  // The character case and the choice between fetch and link button take effect only when the
  // button is created. To change them on an existing button, hide it with vis false first, which
  // frees it.
  showButton(btnexecute, vis, [&] {
    TvqBitBtn* button = nullptr;
    if (executeextern) {
      button = decorationButton(QStringLiteral("btnexecute"), "VQBHOLE", 2, 18);
      button->SetvqKindQy5(bkKUebernahme);
      // onexecute can be moved out because make runs at most once per call.
      button->OnClick = std::move(onexecute);
    } else {
      button = decorationButton(QStringLiteral("btnexecute"), "VQBLINK", 1, 18);
      button->SetvqKindQy5(bkKWeblink);
      button->SetHint(QStringLiteral("Dokument oder Webseite öffnen"));
      button->SetShowHint(true);
      button->OnClick = [this](TObject*) { openLink(); };
    }
    SetCharCase(acharcase);
    return button;
  });
}

void TvqEdit::openLink() {
  if (Text().isEmpty()) return;
  QString target = oStrings->EntferneStrichNull(Text());
  // The capitals serve the comparisons alone; target keeps its own case for the path or address
  // that is opened.
  const QString capitals = target.toUpper();
  if (capitals.startsWith(QLatin1StringView("WWW."))) target.prepend(QStringLiteral("http://"));
  if (target.contains(u'@') && !capitals.contains(QLatin1StringView("MAILTO"))) target.prepend(QStringLiteral("mailto:"));
  // Only web and mail addresses and existing files reach the desktop; the
  // current directory is not touched.
  const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath())
                                              : QUrl(target, QUrl::StrictMode);
  // A refused target leaves a trace line and no message to the user.
  if (!qy::openWithDesktop(url)) qy::traceLine(QStringLiteral("TvqEdit.open refused: ") + target);
}

// ---- Inner layout

void TvqEdit::layoutDecorations() {
  // Runs after every change of size or of the set of decorations, and skips those that do not
  // exist.
  const int w = Width(), h = Height();
  const int smallFont = static_cast<int>(std::nearbyint(0.8 * Font()->Size()));
  if (auswahlbox) auswahlbox->SetBounds(-2, -2, w, h - 2);
  if (btnauswahlbox) {
    btnauswahlbox->Font()->SetSize(smallFont);
    const int width = scaledWidth(18);
    btnauswahlbox->SetBounds(w - width - 3, 0, width, h - 3);
  }
  if (btnexecute) {
    btnexecute->Font()->SetSize(smallFont);
    const int width = scaledWidth(18);
    btnexecute->SetBounds(w - width - 3, 0, width, h - 2);
  }
  if (btndoc) {
    const int width = scaledWidth(19);
    // btnexecute is sized above, so its width is current here. Unscaled in an edit 200 wide, it
    // starts at 200 - 18 - 3 = 179, and this button at 200 - 3 - 19 - 18 = 160, ending exactly
    // where the other begins.
    btndoc->SetBounds(w - 3 - width - (btnexecute ? btnexecute->Width() : 0), 0, width, h - 2);
  }
  if (labelhint_) labelhint_->SetBounds((w - labelhint_->Width()) / 2, (h - labelhint_->Height()) / 2,
                                        labelhint_->Width(), labelhint_->Height());
}

// ---- Label hint

void TvqEdit::showLabelHint(bool v, const QString& caption, TvqForm* labelhintform) {
  // Hiding keeps the control for the next call; the cleared flag stops eonchange and eonexit from
  // showing it again.
  if (!v) {
    if (labelhint_) labelhint_->Hide();
    labelhintvisible = false;
    return;
  }
  if (!labelhint_) {
    labelhint_ = new TStaticText(this);
    labelhint_->SetName(QStringLiteral("labelhint_"));
    labelhint_->SetParent(this);
    labelhint_->SetParentColor(false);
    labelhint_->SetTransparent(false);
    labelhint_->SetCursor(crIBeam);
    labelhint_->SetStyleName(QString());
    labelhint_->SetStyleElements(0);
    // The hint covers part of the edit and catches the click meant for it, so it hides itself and
    // hands the focus to the edit through the scaling form.
    labelhint_->OnClick = [this](TObject*) {
      labelhint_->Hide();
      if (labelhintform_)
        if (TvqForm* form = labelhintform_->GetSkalForm()) form->SetActiveControl(this);
    };
  }
  labelhint_->Font()->SetSize(Font()->Size() - 1);
  labelhint_->Font()->SetColor(clGray);
  labelhint_->SetColor(Color());
  // The caption may come from a label with an accelerator mark, which would show up here as a
  // plain "&".
  labelhint_->SetCaption(QString(caption).remove(u'&'));
  // The hint stands in for missing text, so it is visible only while the edit is empty and
  // enabled.
  labelhint_->SetVisible(Text().isEmpty() && Enabled());
  labelhintform_ = labelhintform;
  labelhintvisible = true;
  // Comes last, as centring uses the size of the hint with its new font and caption.
  layoutDecorations();
}

void TvqEdit::AktualisiereLabelHint() {
  // For a host that has changed the font, colour or text of the edit: position, visibility, font
  // size and colour of the hint are brought up to date.
  if (!labelhint_) return;
  layoutDecorations();
  eonchange(this);
  labelhint_->Font()->SetSize(Font()->Size() - 1);
  labelhint_->SetColor(Color());
}

void TvqEdit::repaintButtons() {
  for (TvqBitBtn* button : {btnauswahlbox, btndoc, btnexecute})
    if (button) button->Repaint();
}

void TvqEdit::eonchange(TObject*) {
  repaintButtons();
  if (!labelhint_) return;
  labelhint_->SetVisible(Text().isEmpty() && labelhintvisible && Enabled());
  SetHint(labelhint_->Caption());
  // Once text covers the place of the hint, its wording moves to the tooltip.
  SetShowHint(!Text().isEmpty() && labelhintvisible);
}

void TvqEdit::eonclick(TObject*) { repaintButtons(); }

// ---- Entering and leaving: the caption

void TvqEdit::findCaption() {
  // A caption found earlier is kept as long as it still names this edit as its focus control. One
  // found through a line need not do so and is then searched for again at each entry.
  if (FocusLabel && FocusLabel->FocusControl() == this) return;
  if (FocusStaticText && FocusStaticText->FocusControl() == this) return;
  FocusLabel.reset();
  FocusStaticText.reset();
  if (!Parent()) return;
  // Direct siblings that name the edit as their focus control come first; the lines are tried only
  // when none does.
  const QList<TControl*> siblings = Parent()->controls();
  for (TControl* c : siblings) {
    if (auto* label = dynamic_cast<TLabel*>(c); label && label->FocusControl() == this) {
      FocusLabel.reset(label);
      return;
    }
    if (auto* text = dynamic_cast<TStaticText*>(c); text && text->FocusControl() == this) {
      FocusStaticText.reset(text);
      return;
    }
  }
  // A line that joins the edit with a caption.
  for (TControl* c : siblings) {
    auto* line = dynamic_cast<TZevLinie*>(c);
    if (!line) continue;
    // The edit may be at either end of the line; the control at the other end is the candidate,
    // and null if the line belongs to other controls.
    TControl* other = line->OwnerLeft() == this ? line->OwnerRight() : line->OwnerRight() == this ? line->OwnerLeft() : nullptr;
    if (auto* label = dynamic_cast<TLabel*>(other)) {
      FocusLabel.reset(label);
      return;
    }
    if (auto* text = dynamic_cast<TStaticText*>(other)) {
      FocusStaticText.reset(text);
      return;
    }
  }
}

void TvqEdit::highlightCaption() {
  TControl* caption = FocusLabel ? static_cast<TControl*>(FocusLabel.get()) : FocusStaticText.get();
  TFont* font = captionFont(caption);
  if (!font) return;
  // Everything restoreCaption needs is taken before the first change below, including the parent
  // font flag, which the next statement clears.
  saved_ = SavedLook{font->Color(), caption->ParentFont(), caption->StyleElements(), (font->Style() & fsBold) != 0,
                     FocusStaticText && FocusStaticText->Transparent(), font->Name(), font->Size()};
  caption->SetParentFont(false);
  const qy::LayoutAccess& layout = qy::Hook<qy::LayoutAccess>::get();
  if (FocusStaticText) {
    // The static text becomes opaque and takes the colour of the panel or form it stands on, so
    // its background does not stand out.
    FocusStaticText->SetTransparent(false);
    if (auto* panel = dynamic_cast<TPanel*>(FocusStaticText->Parent()))
      FocusStaticText->SetColor(layout.ColorSwitch_gc(panel->Color(), QStringLiteral("Panel"), QStringLiteral("Hintergrund")));
    else if (auto* form = dynamic_cast<TForm*>(FocusStaticText->Parent()))
      FocusStaticText->SetColor(form->Color());
  }
  font->SetColor(layout.ColorSwitch_gc(kCaptionHighlight, QStringLiteral("Menu"), QStringLiteral("Highlight")));
  font->SetStyle(font->Style() | fsBold);
  font->SetName(qy::Hook<qy::SettingsAccess>::get().GetFontNameSemiBold());
  // Decided by the name saved before, since the font already carries the semi-bold name here. If
  // the height goes from -11 to -12, the caption moves up by 2 * 1 = 2 pixels.
  if (saved_.fontName == QLatin1StringView("Arial")) {
    const int height = font->Height();
    font->SetSize(saved_.fontSize + 1);
    // The height is negative for point sizes: the caption moves up.
    caption->SetTop(caption->Top() + 2 * (font->Height() - height));
  } else if (oScreenSS && oScreenSS->IstFontUI(saved_.fontName)) {
    font->SetSize(saved_.fontSize + 1);
  }
  // Without seFont the style leaves the highlight colour of a label alone; a static text gives up
  // all style elements, as its background may be set here too.
  caption->SetStyleElements(FocusLabel ? saved_.styleElements & ~TStyleElements(seFont) : 0);
  caption->Repaint();
}

// Relies on the look that highlightCaption saved on entry.
void TvqEdit::restoreCaption() {
  TControl* caption = FocusLabel ? static_cast<TControl*>(FocusLabel.get()) : FocusStaticText.get();
  TFont* font = captionFont(caption);
  if (!font) return;
  // Measured before the size goes back, for the move further down: from -12 to -11 gives +2, which
  // undoes the shift made on entry.
  const int height = font->Height();
  font->SetColor(saved_.colour);
  font->SetName(saved_.fontName);
  font->SetSize(saved_.fontSize);
  // Bold is taken away only if the caption did not have it before the highlight.
  if (!saved_.bold) font->SetStyle(font->Style() & ~TFontStyles(fsBold));
  const int restoredHeight = font->Height();
  caption->SetParentFont(saved_.parentFont);
  if (FocusStaticText) FocusStaticText->SetTransparent(saved_.transparent);
  caption->SetStyleElements(saved_.styleElements);
  if (saved_.fontName == QLatin1StringView("Arial")) caption->SetTop(caption->Top() + 2 * (restoredHeight - height));
  caption->Repaint();
}

void TvqEdit::eonenter(TObject*) {
  qy::traceLine(QStringLiteral("TvqEdit.eonenter in ") + Name());
  repaintButtons();
  if (labelhint_) {
    // The hint would be in the way of typing, so while the edit has the focus its wording is
    // offered as the tooltip.
    labelhint_->Hide();
    SetHint(labelhint_->Caption());
    SetShowHint(labelhintvisible);
  }
  // A read-only edit does not highlight its caption; eonexit makes the same test before restoring.
  if (ReadOnly()) return;
  findCaption();
  highlightCaption();
  qy::traceLine(QStringLiteral("TvqEdit.eonenter out ") + Name());
}

void TvqEdit::eonexit(TObject*) {
  qy::traceLine(QStringLiteral("TvqEdit.eonexit in ") + Name());
  // Reverses the click on the choice button, which had swapped the button for the list.
  if (auswahlbox) auswahlbox->Hide();
  if (btnauswahlbox) btnauswahlbox->Show();
  for (TvqBitBtn* button : {btnauswahlbox, btndoc})
    if (button) button->Repaint();
  if (btnexecute) {
    // Typing may have hidden the link button; leaving the edit brings it back.
    btnexecute->Show();
    btnexecute->Repaint();
  }
  if (labelhint_) {
    labelhint_->SetVisible(Text().isEmpty() && labelhintvisible);
    SetHint(labelhint_->Caption());
    SetShowHint(!Text().isEmpty() && labelhintvisible);
  }
  if (ReadOnly()) return;
  restoreCaption();
  qy::traceLine(QStringLiteral("TvqEdit.eonexit out ") + Name());
}
