#pragma once
// The plain records a message controller hands to its form for one run.
// The hint form writes the state of its check box back into its record.

#include <QString>

struct TJaNeinFrageWinRec {
  QString caption_text;
  QString ueberschrift_text;
  QString frage_text;
  bool vorgabe = false;
};

struct THinweisWinRec {
  QString caption_text;
  QString ueberschrift_text;
  QString hinweis_text;
  bool weiter = false;
  bool check_visible = false;
  bool check_checked = false;
};

struct TAchtungWinRec {
  QString ueberschrift_text;
  QString hinweis_text;
};

struct TFehlerWinRec {
  QString hinweis_text;
};

struct TFehlerInfoWinRec {
  QString hinweis_text;
  QString btnInfo_text;
  QString Infoziel_text;
};
