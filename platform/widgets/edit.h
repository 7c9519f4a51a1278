#pragma once
// A single-line edit. Text changes, typed or set by the program, fire
// OnChange after the text changed. CharCase turns typed and set text to
// capitals or small letters; MaxLength (0: none) limits typing. Enter and
// Escape go on to the form's buttons (dialog keys). The builder's caption
// is the edit's text.

#include "platform/widgets/control.h"

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);

  QString Text() const;
  void SetText(const QString& text);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // The grey text shown while the edit is empty.
  QString TextHint() const;
  void SetTextHint(const QString& hint);
  // Inner margins left and right of the text, in pixels.
  void SetMargins(int left, int right);

  // The selection: start (0-based) and length; setting the start clears
  // the length.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  QString SelText() const;
  void SelectAll();
  // Whether the edit selects its whole text when the focus comes to it from
  // the keyboard (Tab, Enter moving on) or from the program, so that typing
  // replaces what it holds; a mouse click places the caret instead. On by
  // default.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool on) { autoSelect_ = on; }

  TNotifyEvent OnChange;

 protected:
  // Fires OnChange.
  virtual void Change();
  void KeyPress(QChar& key) override;
  // Selects the text as AutoSelect asks before OnEnter.
  void DoEnter() override;
  void CaptionChanged() override;
  void ColorChanged() override;

 private:
  QString cased(const QString& text) const;

  int maxLength_ = 0;
  TEditCharCase charCase_ = ecNormal;
  TAlignment alignment_ = taLeftJustify;
  TBorderStyle borderStyle_ = bsSingle;
  bool autoSelect_ = true;
};
