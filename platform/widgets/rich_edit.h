#pragma once
// Rich text on the screen: TRichEdit, a multi-line edit whose text carries
// fonts, bold and italic paragraphs, and TPageView, a read-only page area
// that shows local pages (HTML or plain text files) with back, forward and
// reload. The page area has no scripts and fetches nothing from the
// network: a link to anything but a local file goes to OnLinkClicked.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/widgets/control.h"

class QTextDocument;

class TRichEdit : public TWinControl {
 public:
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;

  // The text without formatting, lines joined with CR LF.
  QString Text() const;
  // Replaces the whole content by plain text in the control's font.
  void SetText(const QString& text);
  // The text's lines (a last empty line does not count).
  QStringList Lines() const;
  // Replaces the whole content by a copy of document.
  void SetDocument(const QTextDocument& document);
  // The content, for printing.
  const QTextDocument& Document() const;

  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SetScrollBars(TScrollStyle scrollBars);

  // The caret (0-based, a line break counts one character).
  int SelStart() const;
  void SetSelStart(int start);
  QString SelText() const;
  void SelectAll();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();

  TNotifyEvent OnChange;

 protected:
  void FontChanged() override;
  bool WantsKey(TKeyCode key) const override;
};

class TPageView : public TWinControl {
 public:
  explicit TPageView(TComponent* AOwner);
  ~TPageView() override;

  // Shows the local file; false when it is no local file that exists.
  bool Navigate(const QUrl& url);
  QUrl Source() const;
  // The text shown, without formatting.
  QString PlainText() const;
  void Back();
  void Forward();
  void Reload();

  // A clicked link that is no local file.
  std::function<void(const QUrl&)> OnLinkClicked;
};
