#pragma once
// TvqEdit: the single-line entry field of the dialogs and the log window.
// It holds a value of one kind (DataType) as its text: SetValue puts
// numbers, characters and texts in, GetValue / GetValueX take them out.
// Numbers are written through a picture mask (ToStrings::__Form) and read
// back with a decimal comma; with MitNull every zero of a text put in is
// shown slashed ("Ø") and read back as "0".
//
// The numeric overloads go by DataType, not by the variable: pass the
// variable whose type the DataType names (dtByte: std::uint8_t, dtWord:
// std::uint16_t, dtInteger and dtLongint: std::int32_t, dtReal: Real48,
// dtSingle: float, dtDouble: double, dtExtended: long double). Every
// GetValue and GetValueX answers 0; an unreadable text gives the value 0.
//
// Decorations, each made the first time it is asked for (decorations.cpp):
// a choice list of the latest 20 values with a choice button inside the
// edit's right end, a document button that picks a file, a link button
// that opens the text as a web page, mail address or file (or a fetch
// button that calls the caller's handler), a highlighted caption while the
// edit has the focus, and a grey placeholder text while it is empty.
//
// TvqCheckBox: the check box whose pixels per inch follow the font scale.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/records/record_types.h"
#include "platform/widgets/check_box.h"
#include "platform/widgets/component_ref.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/label.h"
#include "platform/widgets/static_text.h"

class TComboBox;
class TForm;
class TvqBitBtn;
class TvqForm;

enum vqeditdatatype : std::uint8_t {
  dtString,
  dtInteger,
  dtWord,
  dtByte,
  dtChar,
  dtLongint,
  dtReal,
  dtSingle,
  dtDouble,
  dtExtended,
};

class TvqEdit : public TEdit {
 public:
  explicit TvqEdit(TComponent* AOwner);

  vqeditdatatype DataType() const { return dataType_; }
  void SetDataType(vqeditdatatype type) { dataType_ = type; }
  // Every "9" is stored as "#".
  QString PictureMask() const { return pictureMask_; }
  void SetPictureMask(const QString& mask);
  // A second tag for the form's own use.
  int Tag2() const { return tag2_; }
  void SetTag2(int tag) { tag2_ = tag; }

  // ---- Values in
  // Texts: slashed zeros with MitNull; an empty text without LeerErlaubt
  // removes the choice list, else the text joins it.
  template <int N>
  void SetValue(const vqstring<N>& s) {
    SetValue(qy::shortText(s));
  }
  void SetValue(const QByteArray& s);  // Windows-1252
  void SetValue(const QString& s);
  // Characters: the text is that one character (empty for character 0).
  void SetValue(QChar c);
  void SetValue(char c);
  // Numbers, by DataType, through the picture mask (an empty mask is first
  // set to "########", "###" for dtByte, "########.##" for reals). A
  // double or extended equal to the last one written or read leaves the
  // text as the operator typed it.
  void SetValue(std::uint8_t v);
  void SetValue(std::uint16_t v);
  void SetValue(std::int32_t v);
  void SetValue(const Real48& v);
  void SetValue(long double v);
  void SetValue(double v);
  void SetValue(float v);

  // ---- Values out
  template <int N>
  std::uint16_t GetValue(vqstring<N>& s) {
    qy::setShortText(s, textOut());
    return 0;
  }
  std::uint16_t GetValue(QByteArray& s);
  std::uint16_t GetValue(QString& s);
  // The first character after blanks and character-0 positions, else 0.
  std::uint16_t GetValue(QChar& c);
  std::uint16_t GetValue(char& c);
  template <int N>
  std::uint16_t GetValueX(vqstring<N>& s) {
    return GetValue(s);
  }
  std::uint16_t GetValueX(QByteArray& s) { return GetValue(s); }
  std::uint16_t GetValueX(QString& s) { return GetValue(s); }
  std::uint16_t GetValueX(QChar& c) { return GetValue(c); }
  std::uint16_t GetValueX(char& c) { return GetValue(c); }
  // The text converted by DataType: integers (dtWord, dtByte cut to their
  // low bits), reals by the decimal-comma reading.
  std::uint16_t GetValueX(std::uint8_t& v);
  std::uint16_t GetValueX(std::uint16_t& v);
  std::uint16_t GetValueX(std::int32_t& v);
  std::uint16_t GetValueX(Real48& v);
  std::uint16_t GetValueX(long double& v);
  std::uint16_t GetValueX(double& v);
  std::uint16_t GetValueX(float& v);

  // Completes a partly typed date (dd.mm.yyyy) or time (hh:mm) in place.
  void KorrekturDatumEingabe();
  void KorrekturZeitEingabe();
  // Hooks eonenter / eonexit to the enter and exit events that have no
  // handler.
  void InitEnterExit();

  // Keeps the choice button in step.
  void SetEnabled(bool enabled) override;

  // ---- Decorations (decorations.cpp)
  // Adds s to the top of the choice list (made on first use); an entry
  // already there moves to the top; at most 20 entries.
  void AddAuswahl(const QString& s);
  // Frees the choice list and its button.
  void ClearAuswahl();
  // The lines of the file s (when it exists) become the choice list.
  void LoadAuswahl(const QString& s, int dropdowncount, bool sorted);
  // Writes the entries to the file s, one a line (not a lone blank one).
  void SaveAuswahl(const QString& s);
  // Adds the ";"-separated entries of s, the last one ending on top.
  void LoadAuswahlListe_(const QString& s);
  // The entries joined by ";", handed back in s only with autoSave.
  void SaveAuswahlListe(bool autoSave, QString& s);
  void ShowBtnDoc(bool vis);
  // The link button, or with executeextern the fetch button whose click
  // runs onexecute; a new button gives the edit the character case.
  void ShowBtnExecute(bool vis, bool executeextern, TNotifyEvent onexecute, TEditCharCase acharcase);
  // The placeholder text caption (without "&") while the edit is empty and
  // enabled; a click on it makes the edit the active control of
  // labelhintform's scaling form.
  void showLabelHint(bool v, const QString& caption, TvqForm* labelhintform);
  void AktualisiereLabelHint();
  virtual void eonenter(TObject* sender);
  virtual void eonexit(TObject* sender);
  void eonchange(TObject* sender);
  void eonclick(TObject* sender);
  // The items of the choice list, from the top (empty without a list).
  QStringList AuswahlEintraege() const;

  // ---- Public fields of the decorations
  TComboBox* auswahlbox = nullptr;
  TvqBitBtn* btnauswahlbox = nullptr;
  TvqBitBtn* btndoc = nullptr;
  TvqBitBtn* btnexecute = nullptr;
  TStaticText* labelhint_ = nullptr;
  bool labelhintvisible = false;
  bool MitNull = false;
  bool LeerErlaubt = false;
  bool OhneEditMargins = false;

 protected:
  void FontChanged() override;

 private:
  // The text as read out: at most 255 characters, "Ø" as "0" with MitNull.
  QString textOut() const;
  void setNumber(long double value);
  // The value of the text by DataType (integers cut to their width).
  long double numberByDataType();
  void updateEditMargins();
  // Decorations.
  void createChoiceList();
  void updateChoiceButton();
  void takeOverEvents();
  // A key typed into the edit hides the link button (until the edit is
  // left), unless the edit has a key handler of its own.
  void hideLinkWhileTyping();
  TvqBitBtn* decorationButton(const QString& name, const char* glyph, int cells, int width);
  // Shows button (made by make when missing) or frees it; lays out anew
  // when it was made, freed or hidden before.
  void showButton(TvqBitBtn*& button, bool vis, const std::function<TvqBitBtn*()>& make);
  void repaintButtons();
  void layoutDecorations();
  void openLink();
  void findCaption();
  void highlightCaption();
  void restoreCaption();

  vqeditdatatype dataType_ = dtString;
  QString pictureMask_;
  int tag2_ = 0;
  long double altextended_ = 0;
  double altdouble_ = 0;
  bool start_ = false;
  TvqForm* labelhintform_ = nullptr;
  // The caption highlighted while the edit has the focus, and its look
  // before.
  qy::ComponentRef<TLabel> FocusLabel;
  qy::ComponentRef<TStaticText> FocusStaticText;
  struct SavedLook {
    TColor colour = 0;
    bool parentFont = true;
    unsigned styleElements = 0;
    bool bold = false;
    bool transparent = false;
    QString fontName;
    int fontSize = 0;
  } saved_;
};

class TvqCheckBox : public TCheckBox {
 public:
  explicit TvqCheckBox(TComponent* AOwner) : TCheckBox(AOwner) {}
  // The pixels per inch the check box reports: above 96 (times the font
  // scale) 96 below 120, 144 up to 160, else 192.
  int CurrentPPI() const;
};

namespace qy {
// The decimal-comma reading of the typed edit: "-1,5" is -1.5, "1,05" is
// 1.05, "5," 5, ",5" 0.5; points before a comma are thousands marks
// ("1.234,5" is 1234.5); without a comma "." is the decimal point. Letters,
// a second comma or an empty text give 0.
double readDecimalComma(const QString& text);
}  // namespace qy
