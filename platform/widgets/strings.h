#pragma once
// The texts a list control keeps (Items of a combo box, list box or radio
// group, Lines of a memo): every change goes to the control at once.
// Positions are 0-based. Text joins the lines with CR LF, as the program's
// files do; SetText splits at CR LF, CR or LF.
//
//   combo->Items()->Add("20m");
//   if (list->Items()->IndexOf("CW") < 0) ...

#include <QString>
#include <QStringList>

class TStrings {
 public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  virtual QString Strings(int index) const = 0;
  virtual void SetStrings(int index, const QString& text) = 0;
  virtual void Insert(int index, const QString& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  QString operator[](int index) const { return Strings(index); }
  // Appends (a sorted list puts it in its place); the new position.
  virtual int Add(const QString& text);
  // The first position of text (letter case ignored), -1 when missing.
  int IndexOf(const QString& text) const;
  void Move(int from, int to);

  QString Text() const;
  void SetText(const QString& text);
  QStringList toStringList() const;
  // Replaces the texts by list.
  void Assign(const QStringList& list);
  void AddStrings(const QStringList& list);
};
