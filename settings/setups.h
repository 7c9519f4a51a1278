#pragma once
// The process-wide settings object: the suite's general settings in ten
// in-memory records and a few loose values. At creation every record except
// the contest record holds its defaults; the settings load copies the stored
// records in and the store copies them back. In between, this object is the
// one source of truth: code that changes a setting changes it here.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

#include "settings/setup_parts.h"

class TdbProject;
class TWinControl;
enum enumSetup : std::uint8_t;

class ToSetups {
 public:
  ToSetups();

  // Record access. Pointer getters hand out the record inside this object
  // (valid while it lives); copy getters return a copy; setters replace the
  // whole record.
  PoSetupLayout getLayout() { return &Layout; }
  void setLayout(const ToSetupLayout& layout) { Layout = layout; }
  PoSetupExtern getExtern() { return &Extern; }
  void setExtern(const ToSetupExtern& ext) { Extern = ext; }
  // The directory record with every folder made usable (see
  // settingDirectory): an empty or relative folder lies in the data folder.
  ToSetupDirs getDirs() const;
  void setDirs(const ToSetupDirs& dirs) { Dirs = dirs; }
  PoSetupWeitere getWeitere() { return &Weitere; }
  void setWeitere(const ToSetupWeitere& weitere) { Weitere = weitere; }
  PoSetupContest getContest() { return &Contest; }
  void setContest(const ToSetupContest& contest) { Contest = contest; }
  ToSetupZusatzfelder getZusatzfelder() const { return Zusatzfelder; }
  PoSetupZusatzfelder getZusatzfelderP() { return &Zusatzfelder; }
  void setZusatzfelder(const ToSetupZusatzfelder& felder) { Zusatzfelder = felder; }
  PoSetupQSL getQSL() { return &QSL; }
  void setQSL(const ToSetupQSL& qsl) { QSL = qsl; }
  PoSetupEigDaten getEigDaten() { return &EigDaten; }
  void setEigDaten(const ToSetupEigDaten& daten) { EigDaten = daten; }
  ToSetupAnimation getAnimation() const { return Animation; }
  void setAnimation(const ToSetupAnimation& animation) { Animation = animation; }
  ToSetupAllg getSetupAllg() const { return SetupAllg; }
  // Loads the stored settings (LadeSetup) for the main settings table
  // eSetupQy, unless they count as loaded already and erzwingen is not set;
  // nothing ever marks them loaded, so every call for eSetupQy loads.
  void InitSetupAllg(bool erzwingen, enumSetup was);

  // Resets: each clears its record, then sets the defaults.
  void ResetSetupAllg();  // every record but the contest record
  void ResetLayout();
  void resetLayoutFarben();  // sets the default colours only
  void ResetAllgExtern();
  void ResetAllgExternCallbook();
  void ResetAllgDirs();
  void ResetAllgWeitere();
  void ResetAllgContest();
  void ResetAllgZusatzfelder();
  void ResetAllgQSL();
  void ResetAllgEigDaten();
  void ResetAllgAnimation();

  // The data and temporary folders, made usable as in getDirs.
  QString DirDaten() const;
  QString DirTemp() const;

  // The own call sign without leading and trailing blanks; with unterstrich
  // every "/", "\" and ":" becomes "_" so that it can be part of a file
  // name. lang and dbProject do not change the result.
  QString GetGlobCall(bool lang, bool unterstrich, TdbProject* dbProject = nullptr) const;

  // The case rule is carried in the settings, but entered texts are not
  // converted: both return s unchanged.
  QString FuncGrossKlein(const QString& s) const;
  QString FuncGrossKleinPrim(const QString& s, std::uint8_t wie) const;

  std::int32_t HintergrundColor_gc(bool hauptseite) const;

  // The call signs that count as call multipliers (multiplier kind 10) of a
  // contest, one list per contest type code: the list set for this run,
  // else the registry value "Contestcalls" + the code's number under the
  // suite's key (calls separated by ";" or ","), else empty.
  QStringList contestCallList(char16_t contesttyp) const;
  void setContestCallList(char16_t contesttyp, const QStringList& calls);

  // The to-be-sent and the sent mark of the QSL kind named "EMAIL" (any
  // letter case; a later kind wins); character 0 when no kind is so named.
  QChar QSLversendenEMail() const;
  QChar QSLgesendetEMail() const;

  // Base address of the suite's web server (its pages and the update
  // files), without a trailing "/": the address set for this run, else the
  // registry value "Webserver" under the suite's key, else the maker's
  // server "https://www.quillory.de". Neither argument changes it.
  QString DomainHTTPS(bool https, bool onlinelog) const;
  void setDomainHTTPS(const QString& address) { webServer_ = address; }

  // The data control (grid or list) of the list panel brow, which a list
  // window works on; nullptr for anything else.
  TWinControl* ControlweicheFuerQY7(TWinControl* brow) const;

  int GetFontsize() const { return Layout.FontSize; }
  // The program font: the layout font, else the interface font; with high
  // contrast the semibold interface font replaces Arial, Verdana and the
  // interface fonts.
  QString GetFontName() const;
  // The newer interface font of the screen service.
  QString GetFontNameUI() const;
  // The semibold and the light interface font; the layout font when the
  // screen service has none.
  QString GetFontNameSemiBold() const;
  QString GetFontNameLight() const;
  bool GetFontBold() const { return false; }
  double getFontSkalFaktor() const { return 1.0; }

  // Statistics colours of worked and confirmed entries.
  std::int32_t FarbeStatEmpfang_gc = 0;
  std::int32_t FarbeStatBestaetigt_gc = 0;
  // The own call sign as stored (untrimmed, at most 17 characters stored).
  QString GlobCall_;
  // DXCC prefix of the own call; decides the labels of the district fields.
  QString _GlobDOKDXCC;
  std::int32_t globBrowColorqy5_gc = 0;  // a browser background of the new layout
  bool keinflackern = false;             // flicker suppression for forms
  // The own call sign for which the log-entry window always takes its
  // narrow form; empty: none.
  QString LEFensterEngCall;
  // The own call signs for which the contest configuration offers an edit
  // for a call suffix ("/P", "/M", ...) beside the call; empty: none.
  QStringList callsWithSuffixEdit;
  // Reads the two call settings above from the registry values
  // "LogfensterSchmalCall" and "CallsMitSuffixfeld" (calls separated by ";"
  // or ",") under the suite's key; absent values leave them empty.
  void LeseCallEinstellungen();

 private:
  ToSetupLayout Layout;
  ToSetupExtern Extern;
  ToSetupDirs Dirs;
  ToSetupWeitere Weitere;
  ToSetupContest Contest;
  ToSetupZusatzfelder Zusatzfelder;
  ToSetupQSL QSL;
  ToSetupEigDaten EigDaten;
  ToSetupAnimation Animation;
  ToSetupAllg SetupAllg;
  std::map<char16_t, QStringList> contestCallLists_;
  QString webServer_;
};

// Created by the settings layer; nullptr outside it.
extern ToSetups* oSetups;

namespace qy {
// A list of call signs kept in one registry value under the suite's key,
// separated by ";" or ","; empty when the value is absent.
QStringList registryCallList(const QString& name);
}  // namespace qy
