#pragma once
// The one entry through which every subsystem asks the operator a yes/no
// question or shows a hint, an attention message or an error. Each call
// runs one dialog through the installed presenter and returns its answer.

#include <QString>

class ToMessages {
 public:
  ToMessages();

  // Stock headings for vqAchtung.
  QString caEingabe;   // "Eingabedaten unvollständig!"
  QString caUngueltig; // "Ungültige Daten!"

  // True only for Yes.
  bool vqJaNeinFrage(const QString& caption, const QString& ueberschrift, const QString& frage,
                     bool vorgabe);
  // The modal result: 6 Yes, 7 No, 2 Cancel (also for Escape and closing).
  int vqJaNeinAbbruchFrage(const QString& caption, const QString& ueberschrift,
                           const QString& frage, bool vorgabe);
  // The platform's standard yes/no message box with its top left corner at
  // screen position x, y; true only for Yes, which is the default button.
  bool vqJaNeinFragePos(const QString& S, int x, int y);
  // Whether the box "Meldung nicht mehr anzeigen" was ticked.
  bool vqHinweis(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                 bool check);
  bool vqWeiter(const QString& caption, const QString& ueberschrift, const QString& hinweis,
                bool check);
  void vqFertig(const QString& ueberschrift, const QString& hinweis);
  void vqAchtung(const QString& ueberschrift, const QString& hinweis);
  void vqFehler(const QString& fehler);
  void vqFehlerInfo(const QString& fehler, const QString& titelinfo, const QString& infoort);
  // Nothing to release.
  void EntfernePreloads() {}
};

extern ToMessages* oMessages;
