/*
 * Drives the text edit with what can be attached to it: the choice list and its button, the link
 * and document buttons, the hint inside an empty field, and the caption highlighted while the edit
 * has the focus. Each test starts from a form with one such edit and a plain second edit to move
 * the focus to. Steps inside a test build on each other, as lists, fonts and focus carry over
 * between checks. Trace lines and opened addresses are collected in lists, so that they can be
 * compared as text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/forms/vqform.h"
#include "foundation/forms/zevlinie.h"
#include "foundation/program_hooks.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/static_text.h"
#include "tests/controls/controls_fixture.h"
#include "tests/fixtures/recording_opener.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {
namespace {

// Keeps the trace lines.
struct TraceLines : TraceMonitor {
  TraceLines() : scope(this) {}
  void SchreibeZeile(const QString& s) override { lines << s; }
  QStringList lines;
  // Declared after lines, so it is built after the list and destroyed before it: the list exists
  // for as long as the scope does.
  Hook<TraceMonitor>::Scope scope;
};

// Frees the form alone, since the edits are created with the form as their owner. The name eCall
// matters too: it appears in the trace lines that the caption test compares.
class EditDecorations : public ControlsFixture {
 protected:
  EditDecorations() {
    form->SetBounds(100, 100, 420, 240);
    showForm(form);
    edit->SetName(QStringLiteral("eCall"));
    edit->SetParent(form);
    edit->SetBounds(120, 20, 200, 23);
    other->SetParent(form);
    other->SetBounds(120, 80, 200, 23);
  }
  ~EditDecorations() override { form->Free(); }

  // Must stay the first member: the initialisers of edit and other already use it as their owner.
  TvqForm* form = createForm<TvqForm>(Application);
  TvqEdit* edit = new TvqEdit(form);
  TEdit* other = new TEdit(form);
};

TEST_F(EditDecorations, ChoiceListKeepsTheLatestValuesFirst) {
  // The second A moves the existing entry to the front instead of adding another: A, then B A,
  // then A B.
  for (const char* value : {"A", "B", "A"}) edit->AddAuswahl(QString::fromLatin1(value));
  EXPECT_EQ(edit->AuswahlEintraege(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_EQ(edit->auswahlbox->ItemIndex(), 0);
  ASSERT_NE(edit->btnauswahlbox, nullptr);
  EXPECT_TRUE(edit->btnauswahlbox->Visible());

  // By click: the button opens the list, the chosen entry becomes the text;
  // leaving hides the list and brings the button back.
  QStringList keys;
  // The sender is compared so that only keys typed into the list are collected, not those typed
  // into the edit itself.
  edit->OnKeyPress = [&](TObject* sender, QChar& key) {
    if (sender == edit->auswahlbox) keys << key;
  };
  focus(edit);
  click(edit->btnauswahlbox);
  EXPECT_TRUE(edit->auswahlbox->Visible());
  EXPECT_FALSE(edit->btnauswahlbox->Visible());
  // Keys typed into the open list reach the edit's handler, and its text.
  typeText(edit->auswahlbox, QStringLiteral("C"));
  EXPECT_EQ(keys, QStringList{QStringLiteral("C")});
  EXPECT_EQ(edit->Text(), edit->auswahlbox->Text());
  // The list still reads A, B, so index 1 is B. Had the typed C joined it at the front, index 1
  // would be A.
  chooseItem(edit->auswahlbox, 1);
  EXPECT_EQ(edit->Text(), QStringLiteral("B"));
  focus(other);
  EXPECT_FALSE(edit->auswahlbox->Visible());
  EXPECT_TRUE(edit->btnauswahlbox->Visible());

  // The list holds at most 20 entries and drops the oldest. After 21 new values it runs from 21
  // down to 2, so 1 has gone as well as A and B.
  for (int i = 1; i <= 21; ++i) edit->AddAuswahl(QString::number(i));
  EXPECT_EQ(edit->AuswahlEintraege().size(), 20);
  EXPECT_EQ(edit->AuswahlEintraege().first(), QStringLiteral("21"));
  EXPECT_FALSE(edit->AuswahlEintraege().contains(QStringLiteral("A")));

  // An empty value without LeerErlaubt removes list and button.
  edit->SetValue(QString());
  EXPECT_EQ(edit->auswahlbox, nullptr);
  EXPECT_EQ(edit->btnauswahlbox, nullptr);

  edit->AddAuswahl(QStringLiteral("only"));
  // The button may be missing or merely hidden; the check accepts both, so it tests the pointer
  // before asking for visibility.
  EXPECT_FALSE(edit->btnauswahlbox && edit->btnauswahlbox->Visible());  // one entry: no button
  edit->SetValue(QStringLiteral("second"));  // a value put in joins the list
  EXPECT_EQ(edit->AuswahlEintraege(), QStringList({QStringLiteral("second"), QStringLiteral("only")}));
  EXPECT_EQ(edit->auswahlbox->Text(), QStringLiteral("second"));
  EXPECT_TRUE(edit->btnauswahlbox->Visible());
}

TEST_F(EditDecorations, ChoiceListsFromTextsAndFiles) {
  // Pieces are added from left to right, each at the front, so the list comes out in the reverse
  // order of the text.
  edit->LoadAuswahlListe_(QStringLiteral("a;b;c"));
  EXPECT_EQ(edit->AuswahlEintraege(), QStringList({QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
  QString saved = QStringLiteral("unchanged");
  edit->SaveAuswahlListe(false, saved);
  EXPECT_EQ(saved, QStringLiteral("unchanged"));
  edit->SaveAuswahlListe(true, saved);
  // The text is written in list order, latest first. Loading it again with LoadAuswahlListe_ would
  // therefore turn the order round, whereas the file below keeps it.
  EXPECT_EQ(saved, QStringLiteral("c;b;a"));

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("auswahl.txt"));
  edit->SaveAuswahl(file);
  auto* loaded = new TvqEdit(form);
  loaded->SetParent(form);
  loaded->LoadAuswahl(file, 8, false);
  EXPECT_EQ(loaded->AuswahlEintraege(), edit->AuswahlEintraege());
  // Loading from a file leaves LeerErlaubt on, so empty entries count in this edit from then on.
  EXPECT_TRUE(loaded->LeerErlaubt);
  EXPECT_EQ(loaded->auswahlbox->DropDownCount(), 8);

  // The list is emptied first, as loading adds to what is there and the old entries would stay
  // behind the new ones.
  edit->ClearAuswahl();
  edit->LoadAuswahlListe_(QStringLiteral("a;;b"));
  EXPECT_EQ(edit->AuswahlEintraege(), QStringList({QStringLiteral("b"), QStringLiteral("a")}));

  // With LeerErlaubt empty pieces count, a last empty remainder does not.
  edit->ClearAuswahl();
  edit->LeerErlaubt = true;
  edit->LoadAuswahlListe_(QStringLiteral("x;;y;"));
  // Added in turn are x, the empty piece and y, which gives three entries; counting the remainder
  // after the last semicolon would put a fourth at the front.
  EXPECT_EQ(edit->AuswahlEintraege(), QStringList({QStringLiteral("y"), QString(), QStringLiteral("x")}));

  auto* blank = new TvqEdit(form);
  blank->LeerErlaubt = true;
  blank->AddAuswahl(QStringLiteral(" "));
  const QString none = dir.filePath(QStringLiteral("leer.txt"));
  // A list whose sole entry is a blank writes no file, so a reader has to expect that there may be
  // none.
  blank->SaveAuswahl(none);
  EXPECT_FALSE(QFile::exists(none));
}

TEST_F(EditDecorations, ButtonsAndTheLabelHint) {
  edit->ShowBtnExecute(true, false, nullptr, ecNormal);
  edit->ShowBtnDoc(true);
  ASSERT_NE(edit->btndoc, nullptr);
  EXPECT_EQ(edit->btndoc->Width(), 19);
  EXPECT_EQ(edit->btnexecute->Width(), 18);
  // The link button keeps 3 pixels from the right edge: 200 - 18 - 3 = 179. The document button,
  // 19 wide, then starts at 160.
  EXPECT_EQ(edit->btnexecute->Left(), 200 - 18 - 3);
  EXPECT_EQ(edit->btndoc->Left() + edit->btndoc->Width(), edit->btnexecute->Left());  // left of the link
  EXPECT_EQ(edit->btnexecute->vqKindQy5(), bkKWeblink);
  edit->ShowBtnDoc(false);
  EXPECT_EQ(edit->btndoc, nullptr);

  // The edit's font is set before the hint is made, as the hint's size is checked against it: 9
  // beside the edit's 10.
  edit->Font()->SetSize(10);
  edit->showLabelHint(true, QStringLiteral("&Rufzeichen"), form);
  TStaticText* hint = edit->labelhint_;
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Caption(), QStringLiteral("Rufzeichen"));
  EXPECT_EQ(hint->Font()->Color(), clGray);
  EXPECT_EQ(hint->Font()->Size(), 9);
  EXPECT_EQ(hint->Left(), (edit->Width() - hint->Width()) / 2);
  EXPECT_EQ(hint->Top(), (edit->Height() - hint->Height()) / 2);
  EXPECT_TRUE(hint->Visible());
  typeText(edit, QStringLiteral("DL"));
  EXPECT_FALSE(hint->Visible());
  edit->SetText(QString());
  edit->SetEnabled(false);
  // The change handler is called directly after the enabled state is switched. The hint needs both
  // an empty text and an enabled edit, so here it stays hidden although the text is empty.
  edit->eonchange(edit);
  EXPECT_FALSE(hint->Visible());
  edit->SetEnabled(true);
  edit->eonchange(edit);
  EXPECT_TRUE(hint->Visible());
}

TEST_F(EditDecorations, APictureOfEveryDecoration) {
  // Sets a captioned edit at the given height. Label and edit belong to the form, so the returned
  // pointer must not be used once the form is freed.
  const auto placed = [this](int top, const QString& caption) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(16, top + 4, 100, 15);
    label->SetCaption(caption);
    auto* e = new TvqEdit(form);
    e->SetParent(form);
    e->SetBounds(120, top, 200, 23);
    label->SetFocusControl(e);
    return e;
  };
  // Two entries are needed, because a list of one shows no button and the picture would lack it.
  edit->LoadAuswahlListe_(QStringLiteral("DL1ABC;DK2XYZ"));
  edit->SetValue(QStringLiteral("DK2XYZ"));
  TvqEdit* links = placed(110, QStringLiteral("Webseite"));
  links->SetValue(QStringLiteral("www.example.org"));
  links->ShowBtnExecute(true, false, nullptr, ecNormal);
  links->ShowBtnDoc(true);
  TvqEdit* fetch = placed(140, QStringLiteral("Locator"));
  fetch->ShowBtnExecute(true, true, nullptr, ecUpperCase);
  TvqEdit* hinted = placed(170, QStringLiteral("Bemerkung"));
  hinted->showLabelHint(true, QStringLiteral("&Bemerkung"), form);
  const QImage picture = grab(form);
  EXPECT_FALSE(savePicture(picture, QStringLiteral("controls_edit_decorations")).isEmpty());
  // Each button shows its glyph: not one face colour inside.
  for (TvqBitBtn* button : {edit->btnauswahlbox, links->btndoc, links->btnexecute, fetch->btnexecute}) {
    ASSERT_NE(button, nullptr);
    const QImage face = grab(button);
    // Two pixels on each side are skipped so that the frame adds no colours. More than two must
    // remain, so a plain face with one further colour would not pass.
    QSet<QRgb> colours;
    for (int y = 2; y < face.height() - 2; ++y)
      for (int x = 2; x < face.width() - 2; ++x) colours.insert(face.pixel(x, y));
    EXPECT_GT(colours.size(), 2) << qPrintable(button->Name());
  }
}

TEST_F(EditDecorations, TheLinkButtonOpensWebAndMailAddressesOnly) {
  RecordingOpener opener;
  TraceLines trace;
  edit->MitNull = true;
  edit->ShowBtnExecute(true, false, nullptr, ecNormal);
  const struct {
    const char* text;
    const char* opened;
  } cases[] = {
      {"www.example.org", "http://www.example.org"},
      {"WWW.ex0mple.org", "http://www.ex0mple.org"},  // slashed zeros open as zeros
      {"op@example.org", "mailto:op@example.org"},
      {"MailTo:op@example.org", "mailto:op@example.org"},
      {"https://example.org/a", "https://example.org/a"},
      {"javascript:alert(1)", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    // Cleared for each row, so that an address opened by the row before cannot satisfy or spoil
    // this one.
    opener.opened.clear();
    edit->SetValue(QString::fromUtf8(c.text));
    click(edit->btnexecute);
    EXPECT_EQ(opener.opened, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList()) << c.text;
  }
  EXPECT_TRUE(trace.lines.contains(QStringLiteral("TvqEdit.open refused: javascript:alert(1)")));

  int fetched = 0;
  auto* fetch = new TvqEdit(form);
  fetch->SetParent(form);
  // With the second flag set, a click calls the given handler, and the last argument becomes the
  // letter case of the edit itself.
  fetch->ShowBtnExecute(true, true, [&](TObject*) { ++fetched; }, ecUpperCase);
  click(fetch->btnexecute);
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(fetch->CharCase(), ecUpperCase);
  EXPECT_EQ(fetch->btnexecute->NumGlyphs(), 2);
}

TEST_F(EditDecorations, EnteringHighlightsTheCaptionAndLeavingRestoresIt) {
  auto* caption = new TLabel(form);
  caption->SetParent(form);
  caption->SetBounds(16, 24, 100, 18);  // room for the larger bold caption
  caption->SetAutoSize(false);
  caption->SetCaption(QStringLiteral("Rufzeichen"));
  caption->Font()->SetName(QStringLiteral("Arial"));
  caption->Font()->SetSize(9);
  caption->Font()->SetColor(clBlack);
  caption->SetFocusControl(edit);
  edit->InitEnterExit();
  // Created after the set-up, so that it holds just the lines of entering and leaving; the list is
  // compared whole, and one extra line would fail the test.
  TraceLines trace;

  focus(edit);
  EXPECT_TRUE(caption->Font()->Style() & fsBold);
  EXPECT_EQ(caption->Font()->Color(), TColor(0x02D56A00));
  EXPECT_EQ(caption->Font()->Name(), Hook<SettingsAccess>::get().GetFontNameSemiBold());
  EXPECT_EQ(caption->Font()->Size(), 10);
  // The expected shift is taken from real fonts, as heights depend on the screen's resolution.
  // They are negative: at 96 dots per inch sizes 9 and 10 give -12 and -13, which moves the
  // caption from 24 to 22.
  TFont nine;
  nine.SetSize(9);
  TFont ten;
  ten.SetSize(10);
  EXPECT_EQ(caption->Top(), 24 + 2 * (ten.Height() - nine.Height()));  // up by twice the height change
  // While seFont is set, a style may paint the text in its own colour, so it has to be off for the
  // highlight to show.
  EXPECT_FALSE(caption->StyleElements() & seFont);
  EXPECT_FALSE(saveScreen(form, QStringLiteral("controls_edit_caption")).isEmpty());
  // Whatever entering changed must come back here: position, size, font name, colour, bold and the
  // style elements.
  focus(other);
  EXPECT_EQ(caption->Top(), 24);
  EXPECT_EQ(caption->Font()->Size(), 9);
  EXPECT_EQ(caption->Font()->Name(), QStringLiteral("Arial"));
  EXPECT_EQ(caption->Font()->Color(), clBlack);
  EXPECT_FALSE(caption->Font()->Style() & fsBold);
  EXPECT_EQ(caption->StyleElements(), kAllStyleElements);
  EXPECT_EQ(trace.lines, QStringList({QStringLiteral("TvqEdit.eonenter in eCall"), QStringLiteral("TvqEdit.eonenter out eCall"),
                                      QStringLiteral("TvqEdit.eonexit in eCall"), QStringLiteral("TvqEdit.eonexit out eCall")}));

  // Found by the line that joins it to the edit; a read-only edit
  // highlights nothing and writes no "out" line.
  caption->SetFocusControl(nullptr);
  auto* line = new TZevLinie(form);
  line->SetParent(form);
  line->SetOwnerLeft(caption);
  line->SetOwnerRight(edit);
  focus(edit);
  EXPECT_TRUE(caption->Font()->Style() & fsBold);
  focus(other);
  // Set while the focus is elsewhere, so that the next focus call really enters the edit again,
  // now read-only.
  edit->SetReadOnly(true);
  trace.lines.clear();
  focus(edit);
  EXPECT_FALSE(caption->Font()->Style() & fsBold);
  EXPECT_EQ(trace.lines, QStringList{QStringLiteral("TvqEdit.eonenter in eCall")});
}

}  // namespace
}  // namespace qy::test
