#pragma once
// TFontScaleCtrl: a memory of the design geometry of the controls below
// one container. It records once, per control, its top, height, left,
// width and (for labels, single-line edits and rich edits) font size in
// design units; it can put every control back to that state and enlarge
// every control from its current state by a factor. The contest log window
// keeps one for its entry area: each quick scaling restores the design and
// enlarges from there.
//
// A recorded line reads "-" name ";" top ";" height ";" left ";" width ";"
// font size, the font size empty for the other controls.

#include <QStringList>
#include <cstdint>
#include <optional>

#include "logwindow/model/quick_scaling.h"

class TControl;
class TObject;
class TvqForm;
class TWinControl;

class TFontScaleCtrl {
 public:
  // form: the form whose design units and screen pixels are converted.
  explicit TFontScaleCtrl(TvqForm* form) : LEContestForm(form) {}

  // The controls a restore or an enlargement leaves alone: up to five
  // skipped ones, two whose top stays, and (ausserohnename) those without
  // a name.
  struct Exclusions {
    TControl* ausser[5] = {};
    TControl* topausser1 = nullptr;
    TControl* topausser2 = nullptr;
    bool ausserohnename = false;
  };

  // Records every control below c, depth first, the inner controls of
  // single-line edits and rich edits aside.
  void NotiereEinWC(TWinControl* c);
  // Puts the controls below c back to their recorded geometry; controls
  // without a line stay as they are, their children are still visited.
  void ResetEinWC(TWinControl* c, bool MitFontSize, bool MitLeftWidth, const Exclusions& a);
  // Enlarges the controls below c from their current geometry: top and
  // height (but not an image's height) by 1 + afaktor, left and width by
  // 1 + wfaktor, font sizes by 1 + afaktor.
  void SetEinWC(TWinControl* c, double afaktor, double wfaktor, bool MitFontSize, bool MitLeftWidth,
                const Exclusions& a);

  static int getFSize(std::uint8_t vonwo, int fsize, const qy::ProjectScale* project, bool edit) {
    return qy::getFSize(vonwo, fsize, project, edit);
  }
  static double getAfaktor(int fsize) { return qy::getAfaktor(fsize); }
  // Whether c's height differs from its recorded one (no line: true).
  bool getGeaendert(const TControl* c) const;
  bool notiert() const { return tsorigpos.has_value(); }
  void reinit() { tsorigpos.reset(); }
  // Runs the quick scaling dialog for the source vonwo; true when the
  // operator confirmed it.
  bool Einstellung(std::uint8_t vonwo, const qy::ProjectScale* project);

  // The recorded line of a control, empty when it has none.
  QString zeile(const TControl* c) const;

  TvqForm* LEContestForm;

 private:
  void notiere(TWinControl* c);
  // The line's field i (1 = top ... 5 = font size) as a number, or none.
  static std::optional<int> lineField(const QString& line, int i);
  static bool skipped(const TControl* c, const Exclusions& a);

  // The recorded lines in case-insensitive order; none until the first
  // recording.
  std::optional<QStringList> tsorigpos;
};
