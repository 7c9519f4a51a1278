#pragma once
// A multi-line edit. Lines() are its text line by line (a last empty line
// does not count); Text() joins them with CR LF. Typed and set changes fire
// OnChange. Enter starts a new line while WantReturns is on; Tab moves the
// focus unless WantTabs is on. Long lines break at the edge while WordWrap
// is on.

#include <memory>

#include "platform/widgets/control.h"
#include "platform/widgets/strings.h"

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;

  TStrings* Lines() { return lines_.get(); }
  QString Text() const;
  void SetText(const QString& text);
  void Clear() { SetText(QString()); }

  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool want) { wantReturns_ = want; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool want);

  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  QString SelText() const;
  void SelectAll();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();

  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  bool WantsKey(TKeyCode key) const override;
  void ColorChanged() override;

 private:
  std::unique_ptr<TStrings> lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
};
