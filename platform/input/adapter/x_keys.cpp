/*
 * Turns an X keycode and state into the toolkit's key, modifiers and text. read() fills a flat
 * table of keysyms from the server, one block of perKeycode_ entries for each keycode from min_
 * on, and it must run before translate() can name a key. translate() picks a keysym from the block
 * by Shift and Caps Lock, then tries it as a character, as a named key and as a function key, in
 * that order.
 */
#include "platform/input/adapter/x_keys.h"

#include <xcb/xcb.h>

#include <QHash>
#include <cstdlib>

namespace qy {

namespace {

// Bits of the X state. Alt is read from Mod1 and Meta from Mod4, without asking the server how its
// modifiers are assigned.
constexpr quint16 shiftMask = 1, lockMask = 2, controlMask = 4, altMask = 8, metaMask = 64;

// The keys without a character of their own, as the toolkit names them.
struct Named {
  // The text is Latin-1, and empty for keys that type nothing; keypad makes translate add the
  // keypad modifier.
  int key;
  const char* text;
  bool keypad;
};

// Keyed by keysym and built once, at the first call. Return and Enter both type "\r" but differ in
// key and in the keypad flag.
const QHash<quint32, Named>& namedKeys() {
  static const QHash<quint32, Named> keys{
      {0xff08, {Qt::Key_Backspace, "\b", false}},
      {0xff09, {Qt::Key_Tab, "\t", false}},
      {0xfe20, {Qt::Key_Backtab, "\t", false}},
      {0xff0d, {Qt::Key_Return, "\r", false}},
      {0xff8d, {Qt::Key_Enter, "\r", true}},
      {0xff1b, {Qt::Key_Escape, "\x1b", false}},
      {0xffff, {Qt::Key_Delete, "\x7f", false}},
      {0xff63, {Qt::Key_Insert, "", false}},
      {0xff50, {Qt::Key_Home, "", false}},
      {0xff57, {Qt::Key_End, "", false}},
      {0xff51, {Qt::Key_Left, "", false}},
      {0xff52, {Qt::Key_Up, "", false}},
      {0xff53, {Qt::Key_Right, "", false}},
      {0xff54, {Qt::Key_Down, "", false}},
      {0xff55, {Qt::Key_PageUp, "", false}},
      {0xff56, {Qt::Key_PageDown, "", false}},
      {0xff13, {Qt::Key_Pause, "", false}},
      {0xff61, {Qt::Key_Print, "", false}},
      {0xff14, {Qt::Key_ScrollLock, "", false}},
      {0xff7f, {Qt::Key_NumLock, "", false}},
      {0xffe5, {Qt::Key_CapsLock, "", false}},
      {0xffe1, {Qt::Key_Shift, "", false}},
      {0xffe2, {Qt::Key_Shift, "", false}},
      {0xffe3, {Qt::Key_Control, "", false}},
      {0xffe4, {Qt::Key_Control, "", false}},
      {0xffe7, {Qt::Key_Meta, "", false}},
      {0xffe8, {Qt::Key_Meta, "", false}},
      {0xffe9, {Qt::Key_Alt, "", false}},
      {0xffea, {Qt::Key_Alt, "", false}},
      {0xffeb, {Qt::Key_Super_L, "", false}},
      {0xffec, {Qt::Key_Super_R, "", false}},
      {0xfe03, {Qt::Key_AltGr, "", false}},
      {0xff67, {Qt::Key_Menu, "", false}},
      {0xff95, {Qt::Key_Home, "", true}},
      {0xff96, {Qt::Key_Left, "", true}},
      {0xff97, {Qt::Key_Up, "", true}},
      {0xff98, {Qt::Key_Right, "", true}},
      {0xff99, {Qt::Key_Down, "", true}},
      {0xff9a, {Qt::Key_PageUp, "", true}},
      {0xff9b, {Qt::Key_PageDown, "", true}},
      {0xff9c, {Qt::Key_End, "", true}},
      {0xff9e, {Qt::Key_Insert, "", true}},
      {0xff9f, {Qt::Key_Delete, "", true}},
      {0xffaa, {Qt::Key_Asterisk, "*", true}},
      {0xffab, {Qt::Key_Plus, "+", true}},
      {0xffad, {Qt::Key_Minus, "-", true}},
      {0xffae, {Qt::Key_Period, ".", true}},
      {0xffaf, {Qt::Key_Slash, "/", true}},
  };
  return keys;
}

// The character a keysym types, or none.
char32_t characterOf(quint32 keysym) {
  // In these two ranges the keysym equals the Latin-1 code.
  if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) return keysym;
  // Other characters are their Unicode number plus 0x01000000: 0x010020ac gives U+20AC.
  if ((keysym & 0xff000000u) == 0x01000000u) return keysym & 0x00ffffffu;
  if (keysym >= 0xffb0 && keysym <= 0xffb9) return U'0' + (keysym - 0xffb0);  // the keypad's digits
  return 0;
}

}  // namespace

void XKeys::read(xcb_connection_t* connection, quint8 first, quint8 count) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  // With nothing read yet, a request for some keys is widened to all. For keycodes 8 to 255 the
  // count is 248, which still fits its 8 bits.
  if (!count || symbols_.isEmpty()) {
    first = setup->min_keycode;
    count = quint8(setup->max_keycode - setup->min_keycode + 1);
  }
  xcb_get_keyboard_mapping_reply_t* mapping =
      xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
  // A failed request leaves the table as it was.
  if (!mapping) return;
  const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
  const int length = xcb_get_keyboard_mapping_keysyms_length(mapping);
  if (symbols_.isEmpty() || mapping->keysyms_per_keycode != perKeycode_) {
    // A mapping of its own shape: read whole anew.
    min_ = setup->min_keycode;
    perKeycode_ = mapping->keysyms_per_keycode;
    symbols_.fill(0, (setup->max_keycode - min_ + 1) * perKeycode_);
  }
  // With min_ 8 and 7 symbols per keycode, keycode 38 starts at (38 - 8) * 7 = 210. The loop stops
  // at the end of the table, however long the reply is.
  const int at = (first - min_) * perKeycode_;
  for (int i = 0; i < length && at + i < symbols_.size(); ++i) symbols_[at + i] = symbols[i];
  // The symbols lie inside the reply, so it is freed only after the copy.
  free(mapping);
}

// Caps Lock is no modifier to Qt, so it is left out here and translate reads it from the state.
Qt::KeyboardModifiers XKeys::modifiersOf(quint16 state) {
  Qt::KeyboardModifiers m;
  if (state & shiftMask) m |= Qt::ShiftModifier;
  if (state & controlMask) m |= Qt::ControlModifier;
  if (state & altMask) m |= Qt::AltModifier;
  if (state & metaMask) m |= Qt::MetaModifier;
  return m;
}

XKey XKeys::translate(quint8 keycode, quint16 state) const {
  XKey k;
  k.modifiers = modifiersOf(state);
  const int at = (keycode - min_) * perKeycode_;
  // A keycode outside the table, or any before the first read, gives key 0 and no text, with the
  // modifiers alone.
  if (keycode < min_ || !perKeycode_ || at + perKeycode_ > symbols_.size()) return k;
  const quint32 lower = symbols_[at];
  quint32 upper = perKeycode_ > 1 ? symbols_[at + 1] : 0;
  const char32_t plain = characterOf(lower);
  const bool letter = plain && QChar::isLetter(plain);
  // A key with a single symbol still needs a shifted one: a letter gets its capital, anything else
  // repeats itself.
  if (!upper) upper = letter ? QChar::toUpper(plain) : lower;
  // Shift takes the second symbol; Caps Lock does so for letters.
  const bool shifted = bool(state & shiftMask) != (letter && (state & lockMask));
  // For a letter, Shift and Caps Lock together cancel out, so "a" stays "a"; Caps Lock leaves a
  // "1" as it is.
  k.keysym = shifted ? upper : lower;
  if (const char32_t c = characterOf(k.keysym)) {
    // Qt names letter keys by their capitals, so "a" and "A" give the same key and differ in text.
    k.key = int(QChar::toUpper(c));
    // Ctrl with an ASCII letter types a control character: for "c", 0x43 & 0x1f is 3. Other
    // characters keep their text under Ctrl.
    k.text = (state & controlMask) && c < 0x80 && QChar::isLetter(c) ? QString(QChar(char16_t(QChar::toUpper(c) & 0x1f)))
                                                                  : QString::fromUcs4(&c, 1);
    if (k.keysym >= 0xffb0 && k.keysym <= 0xffb9) k.modifiers |= Qt::KeypadModifier;
    return k;
  }
  if (const auto named = namedKeys().constFind(k.keysym); named != namedKeys().cend()) {
    k.key = named->key;
    k.text = QString::fromLatin1(named->text);
    if (named->keypad) k.modifiers |= Qt::KeypadModifier;
  } else if (k.keysym >= 0xffbe && k.keysym <= 0xffe0) {
    // Function keys are consecutive on both sides: 0xffc0 is 2 past 0xffbe and gives F3.
    k.key = Qt::Key_F1 + int(k.keysym - 0xffbe);
  } else {
    // The keysym is still filled in, though the key is unknown and the text empty.
    k.key = Qt::Key_unknown;
  }
  return k;
}

}  // namespace qy
