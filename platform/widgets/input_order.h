#pragma once
// The order of the keys and clicks the operator gave, while some of them
// are held. Each input carries the serial it got as it reached the
// program and keeps that place: held inputs go on in it, and one given
// later waits behind them. Keys go back through the window system, which
// delivers them later; a click goes on at once, so it waits until every
// key handed back before it has arrived.
//
// The rule knows nothing of the window system or the toolkit: an input is
// any type with the members `serial` (a quint32) and `click` (true, or
// a pointer that is set, for a click).
//
//   order.hold(key);                  // held in its place
//   for (auto& k : order.next()) ...  // hand on: keys up to a click, or it
//   order.arrived(serial);            // a key handed back has come in

#include <utility>

#include <QList>
#include <QtGlobal>

namespace qy {

// Comparison of serials (and of the window system's times) that survives
// their wrap.
inline bool typedBefore(quint32 serial, quint32 than) { return qint32(serial - than) < 0; }

// Puts the input among those held in the order given.
template <typename Input>
void insertInOrder(QList<Input>& inputs, Input in) {
  qsizetype at = inputs.size();
  while (at > 0 && typedBefore(in.serial, inputs[at - 1].serial)) --at;
  inputs.insert(at, std::move(in));
}

template <typename Input>
class InputOrder {
 public:
  void hold(Input in) { insertInOrder(held_, std::move(in)); }

  bool isEmpty() const { return held_.isEmpty(); }

  // The inputs held, to be held elsewhere (a form shown over the window
  // they were for holds them further); the keys on their way stay so.
  QList<Input> takeHeld() { return std::exchange(held_, {}); }

  // Whether an input given before the serial is held or on its way: the
  // one with the serial must wait behind it.
  bool waitsBehind(quint32 serial) const {
    return (!held_.isEmpty() && typedBefore(held_.first().serial, serial)) || keyOnTheWayBefore(serial);
  }

  // What goes on now, in the order given: the held keys up to the next
  // click (at most `keys` of them), which are on their way from then on;
  // else that click, once the keys handed back before it have arrived;
  // else nothing.
  QList<Input> next(qsizetype keys = -1) {
    QList<Input> out;
    if (held_.isEmpty()) return out;
    if (held_.first().click) {
      if (!keyOnTheWayBefore(held_.first().serial)) out.append(held_.takeFirst());
      return out;
    }
    while (!held_.isEmpty() && !held_.first().click && out.size() != keys) {
      onTheWay_.append(held_.first().serial);
      out.append(held_.takeFirst());
    }
    return out;
  }

  // A key handed back has come in. Those handed back before it that did
  // not come in never will (their window went meanwhile).
  void arrived(quint32 serial) { onTheWay_.remove(0, onTheWay_.indexOf(serial) + 1); }

  // Whether a held click may go on now.
  bool clickDue() const { return !held_.isEmpty() && held_.first().click && !keyOnTheWayBefore(held_.first().serial); }

  // Nothing of the program takes the keys: the held inputs are dropped.
  void drop() { held_.clear(); }

 private:
  bool keyOnTheWayBefore(quint32 serial) const {
    for (const quint32 sent : onTheWay_)
      if (typedBefore(sent, serial)) return true;
    return false;
  }

  // In the order given.
  QList<Input> held_;
  // The keys handed back and not come in yet, in the order handed back.
  QList<quint32> onTheWay_;
};

}  // namespace qy
