// The QSL marks of a contact: the characters of its QSL-received (12) and
// QSL-sent (13) fields, read and set by the rules of the QSL settings. "N"
// is a mark of its own that a confirmed, to-be-sent or sent mark replaces.

#include "foundation/strings/vqstrings.h"
#include "logbook/fields/qso_text.h"
#include "logbook/store/db_qso.h"
#include "settings/setups.h"

namespace {

const QChar noMark(0);

// The QSL settings' marks: confirmed B, to be sent V, the five sent ones,
// and the e-mail kind's to be sent and sent.
struct Marks {
  QChar B, V, G, Vmail, Gmail;
  std::array<QChar, 5> sent;
  QString confirming;
};

Marks marks() {
  Marks m;
  if (!oSetups) return m;
  const ToSetupQSL& qsl = *oSetups->getQSL();
  m.B = qsl.QSLbestaetigt[1];
  m.V = qsl.QSLversenden[1];
  m.G = qsl.QSLgesendet[1];
  for (int i = 1; i <= 5; ++i) m.sent[std::size_t(i - 1)] = qsl.QSLgesendet[i];
  m.confirming = qsl.BestaetigtZeichen;
  m.Vmail = oSetups->QSLversendenEMail();
  m.Gmail = oSetups->QSLgesendetEMail();
  return m;
}

bool holds(const QString& t, QChar c) { return !c.isNull() && t.contains(c); }

void removeFirst(QString& t, QChar c) {
  const qsizetype at = c.isNull() ? -1 : t.indexOf(c);
  if (at >= 0) t.remove(at, 1);
}

// c in place of the first of the marks found, in their order; false when
// none is there.
bool replaceFirst(QString& t, std::initializer_list<QChar> which, QChar c) {
  for (QChar m : which) {
    const qsizetype at = m.isNull() ? -1 : t.indexOf(m);
    if (at >= 0) {
      t[at] = c;
      return true;
    }
  }
  return false;
}

bool exactly(const QString& t, const QList<QChar>& which) {
  for (QChar m : which)
    if (!m.isNull() && t == QString(m)) return true;
  return false;
}

// The answer of getQSLRS for a field text.
QChar markIn(std::uint8_t Wert, QChar check, const QString& text) {
  const QString T = oStrings->FastUpperCase(text);
  check = oStrings->UpCase(check);
  if (!check.isNull()) return T.contains(check) ? check : noMark;
  const Marks m = marks();
  if (Wert == 12) {
    for (QChar c : T)
      if (m.confirming.contains(c)) return u'J';
  } else if (Wert == 13) {
    if (holds(T, m.V)) return u'J';
    for (QChar g : m.sent)
      if (holds(T, g)) return u'J';
  }
  return noMark;
}

}  // namespace

QChar TdbQSO::getQSLRS(std::uint8_t Wert, QChar check) { return markIn(Wert, check, LbGet(Wert)); }

QChar TdbQSO::getQSLRS_Prim(std::uint8_t Wert, QChar check, const TLogbuchHl* pc) {
  if (!dbProjectFest) return noMark;
  const qy::logbook::QsoRead read{dbProjectFest, this, pc, nullptr, nullptr, eLbWas};
  return markIn(Wert, check, qy::logbook::GetQSOStrGlob(read, Wert));
}

void TdbQSO::setQSLRS(std::uint8_t Wert, QChar csetzen, QChar cloeschen, bool EMail) {
  const QChar c = csetzen.toUpper();
  const QChar d = cloeschen.toUpper();
  QString T = oStrings->FastUpperCase(LbGet(Wert));
  if (holds(T, c)) return;
  const Marks m = marks();
  const QChar N(u'N');
  const bool clearing = c.isNull() || c == u' ';
  if (Wert == 12 || (Wert == 13 && !EMail)) {
    const QList<QChar> own = Wert == 12 ? QList<QChar>{m.B} : QList<QChar>{m.V, m.G};
    const bool ownMark = !c.isNull() && (Wert == 12 ? c == m.B : (c == m.V || c == m.G));
    if (c != N && ownMark) removeFirst(T, N);
    if (clearing) {
      if (exactly(T, own) || T == QString(N)) {
        T.clear();
      } else {
        bool removed = false;
        for (QChar x : own)
          if (!removed && holds(T, x)) {
            removeFirst(T, x);
            removed = true;
          }
        if (!removed) removeFirst(T, N);
      }
    } else if (c == N || ownMark) {
      if (exactly(T, own) || T == QString(N)) {
        T = QString(c);
      } else {
        QList<QChar> order = own;
        order << N;
        bool replaced = false;
        for (QChar x : order)
          if (!replaced && replaceFirst(T, {x}, c)) replaced = true;
        if (!replaced) T.prepend(c);
      }
    } else {
      T += c;
    }
    if (!d.isNull()) removeFirst(T, d);
  } else if (Wert == 13) {
    if (clearing) {
      if (exactly(T, {m.Vmail, m.Gmail}))
        T.clear();
      else if (holds(T, m.Vmail))
        removeFirst(T, m.Vmail);
      else
        removeFirst(T, m.Gmail);
    } else if (c == m.Vmail || c == m.Gmail) {
      if (exactly(T, {m.Vmail, m.Gmail}))
        T = QString(c);
      else if (!replaceFirst(T, {m.Vmail, m.Gmail}, c))
        T.prepend(c);
    }
  }
  LbSet(Wert, T);
  (void)LbGet(Wert);
}
