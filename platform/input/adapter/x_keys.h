#pragma once
// What a key of the X keyboard types, read as the toolkit reads it: its
// key, the modifiers held and its text, from the keyboard's core mapping.
// The adapter reads the keys it takes from the connection ahead of the
// toolkit with it (the rest the toolkit reads itself).

#include <QString>
#include <QVector>
#include <Qt>

struct xcb_connection_t;

namespace qy {

struct XKey {
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  QString text;
  quint32 keysym = 0;
};

class XKeys {
 public:
  // Reads the mapping of the keys from first on, count of them (all when
  // count is 0).
  void read(xcb_connection_t* connection, quint8 first = 0, quint8 count = 0);
  XKey translate(quint8 keycode, quint16 state) const;
  // The modifiers of a state of the keyboard and the buttons.
  static Qt::KeyboardModifiers modifiersOf(quint16 state);

 private:
  quint8 min_ = 8;
  quint8 perKeycode_ = 0;
  QVector<quint32> symbols_;
};

}  // namespace qy
