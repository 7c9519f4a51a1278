/*
 * Fills the settings records with their defaults and answers the questions that need more than a
 * plain field read: usable folders, fonts, e-mail QSL marks, call lists and the web server
 * address. The constructor runs the resets, so the defaults stand before InitSetupAllg loads
 * anything over them. Getters adjust their results on the way out and leave the records as they
 * were. For contest calls and the server address, a value set in memory comes before the registry.
 */
#include "settings/setups.h"

#include <QRegularExpression>

#include "foundation/services/window_services.h"
#include "foundation/strings/vqstrings.h"
#include "platform/hook.h"
#include "settings/list_panel_controls.h"
#include "settings/records/setup_tables.h"
#include "settings/setting_paths.h"
#include "settings/setup_load_store.h"

ToSetups* oSetups = nullptr;

namespace {
// The colour forms that the settings take from outside are the values
// themselves in this program, so the defaults are written as they are.
constexpr std::int32_t kStatWorked = 0x0220BCFF;
constexpr std::int32_t kStatConfirmed = 0x021DCD1D;
constexpr std::int32_t kBrowserBackground = 0x00E9E9E9;
constexpr std::int32_t kQslKindColour = 0x0220BCFF;

// The default own station: the locator and the centre of its subsquare.
const char* const kDefaultLocator = "JO31JK";
// Both follow from the locator: J and O give 0° E and 50° N, 3 and 1 add 6° and 1°, the last J and
// K add 45' and 25'. Half a subsquare, 2'30" by 1'15", then leads to the centre at 6°47'30" E,
// 51°26'15" N. Change all three defaults together.
constexpr double kDefaultLatitude = 51.0 + 26.0 / 60 + 15.0 / 3600;
constexpr double kDefaultLongitude = 6.0 + 47.0 / 60 + 30.0 / 3600;
}  // namespace

ToSetups::ToSetups()
    : FarbeStatEmpfang_gc(kStatWorked),
      FarbeStatBestaetigt_gc(kStatConfirmed),
      _GlobDOKDXCC(QStringLiteral("DL")),
      globBrowColorqy5_gc(kBrowserBackground) {
  ResetSetupAllg();
}

// SetupAllg, the contest call lists and the loose values such as GlobCall_ also keep what they
// hold; the contest record is reset through ResetAllgContest alone.
void ToSetups::ResetSetupAllg() {
  ResetLayout();
  ResetAllgExtern();
  ResetAllgDirs();
  ResetAllgQSL();
  ResetAllgWeitere();
  ResetAllgZusatzfelder();
  ResetAllgEigDaten();
  ResetAllgAnimation();
}

void ToSetups::ResetLayout() {
  Layout = ToSetupLayout{};
  Layout.ZeigeOrvoLex = true;
  Layout.FontName_ = QStringLiteral("Arial");
  Layout.FontSize = 9;
  resetLayoutFarben();
}

// Leaves the font and the switches of the layout alone. ResetLayout calls it last, because
// assigning the empty record would wipe the colours again.
void ToSetups::resetLayoutFarben() {
  Layout.UeberschriftColorKlassisch_gc = 0x0000FFFF;
  Layout.HGColorEingFenster_gc = 0x02F7D2C0;
  Layout.SchriftColor = 0x00FFFFFF;
  Layout.Hintergrund_gc = 0x02CF9F7F;
  Layout.MenueColor_gc = 0x02A66C50;
  Layout.EingCaptionPanelColor_gc = 0x0055BFFF;
  Layout.EingPanelColor_gc = 0x00FFFFFF;
  Layout.EingSchriftColor_gc = 0;
  Layout.SchalterColor_gc = 0x00AADFFF;
  Layout.ListenColor1 = 0x00EFFFFF;
  Layout.Listencolor2 = 0x00FFFFFF;
  Layout.ListenSchriftColor = 0;
}

void ToSetups::ResetAllgExtern() {
  Extern = ToSetupExtern{};
  // The new record already holds a fresh callbook part; the separate method lets a caller reset
  // that part and keep the web settings.
  ResetAllgExternCallbook();
  Extern.Web.asynchron = true;
}

void ToSetups::ResetAllgExternCallbook() { Extern.Callbook = ToSetupExternCallBook{}; }

void ToSetups::ResetAllgDirs() { Dirs = ToSetupDirs{}; }

void ToSetups::ResetAllgWeitere() {
  Weitere = ToSetupWeitere{};
  Weitere.GrossKlein = 4;
  Weitere.AnzNachkomma = 4;
  Weitere.FrageEnde = true;
  Weitere.ZahlRechts = true;
  Weitere.MonthKalender = true;
  Weitere.ImportArt = 3;
  Weitere.DOK = QStringLiteral("DOK");
  Weitere.DOKLang = QStringLiteral("DOK/Gebiet1");
  Weitere.LDK = QStringLiteral("LDK");
  Weitere.LDKLang = QStringLiteral("LDK/Gebiet2");
}

void ToSetups::ResetAllgContest() { Contest = ToSetupContest{}; }

void ToSetups::ResetAllgZusatzfelder() {
  Zusatzfelder = ToSetupZusatzfelder{};
  for (int i = 1; i <= 10; ++i) {
    Zusatzfelder.M[i].Name = QStringLiteral("M%1").arg(i);
    Zusatzfelder.L[i].Name = QStringLiteral("L%1").arg(i);
    // Fields 1 to 6 start visible and 7 to 10 hidden, the same for M and L.
    Zusatzfelder.M[i].vis = Zusatzfelder.L[i].vis = i <= 6;
  }
}

// Fills kinds 1 to 3 of the five that emailMark looks through; kinds 4 and 5 stay as the cleared
// record has them.
void ToSetups::ResetAllgQSL() {
  QSL = ToSetupQSL{};
  struct Kind {
    const char* name;
    char bestaetigt, versenden, gesendet, empfangen;
  };
  static constexpr Kind kKinds[] = {
      {"Papier", 'J', 'J', 'S', 'Y'}, {"LotW", 'L', 0, 'L', 'Y'}, {"EQSL", 'E', 0, 'E', 0}};
  for (int k = 1; k <= 3; ++k) {
    // The record counts from 1, the table from 0: k = 2 takes the LotW row, with L as confirmed
    // and sent mark, Y as received mark and character 0 as to-be-sent mark.
    const Kind& kind = kKinds[k - 1];
    QSL.QSLart[k] = QString::fromLatin1(kind.name);
    QSL.QSLbestaetigt[k] = QChar::fromLatin1(kind.bestaetigt);
    QSL.QSLversenden[k] = QChar::fromLatin1(kind.versenden);
    QSL.QSLgesendet[k] = QChar::fromLatin1(kind.gesendet);
    QSL.QSLempfangen[k] = QChar::fromLatin1(kind.empfangen);
    QSL.QSLfarbe_gc[k] = kQslKindColour;
  }
  QSL.BestaetigtZeichen = QStringLiteral("JjYyV");
  QSL.LastQSLsentExport = 'S';
  QSL.QSLsentAutoQSL = 'A';
  QSL.LastQSLsentDruck = 'S';
}

void ToSetups::ResetAllgEigDaten() {
  EigDaten = ToSetupEigDaten{};
  EigDaten.EigLoc = QString::fromLatin1(kDefaultLocator);
  EigDaten.eigBreite = kDefaultLatitude;
  EigDaten.eigLaenge = kDefaultLongitude;
}

void ToSetups::ResetAllgAnimation() {
  Animation = ToSetupAnimation{};
  Animation.AnimPos = true;
  Animation.AnimFlagge = true;
  Animation.CWSpeed = 1;
  Animation.StartMusik = true;
  Animation.Flaggenlist = true;
  Animation.HauptfensterWegbeiLE = true;
  Animation.GlobusZeigen = true;
  Animation.LEListesofortaktualisieren = true;
  Animation.SatGrayline = true;
  Animation.MitSchatten = true;
}

void ToSetups::InitSetupAllg(bool erzwingen, enumSetup was) {
  if (was == eSetupQy && (!SetupAllg.initialisiert || erzwingen)) LadeSetup();
}

TWinControl* ToSetups::ControlweicheFuerQY7(TWinControl* brow) const {
  return brow ? qy::Hook<qy::ListPanelControls>::get().dataControl(brow) : nullptr;
}

ToSetupDirs ToSetups::getDirs() const {
  ToSetupDirs dirs = Dirs;
  // The pointers lead into the local copy, so Dirs keeps each folder as it was set. A folder field
  // added to the record has to be listed here too, or callers get it unconverted.
  for (QString* dir : {&dirs.DirDaten,      &dirs.DirEinstellungen,  &dirs.DirLogbuch,
                       &dirs.DirStatistik,  &dirs.DirBackup,         &dirs.DirHilfe,
                       &dirs.DirContest,    &dirs.DirExport,         &dirs.DirDiplom,
                       &dirs.DirWAV,        &dirs.DirTemp,           &dirs.DirEMailQSL,
                       &dirs.DirUpdate,     &dirs.DirImport,         &dirs.DirBildertauschQSL,
                       &dirs.DirEQSLKarten, &dirs.DirBildertauschOP, &dirs.DirEtc,
                       &dirs.DirLotW,       &dirs.AutobackupPfad})
    *dir = qy::settingDirectory(*dir);
  return dirs;
}

QString ToSetups::DirDaten() const { return qy::settingDirectory(Dirs.DirDaten); }

QString ToSetups::DirTemp() const { return qy::settingDirectory(Dirs.DirTemp); }

// Trimming comes first, so blanks at the ends do not reach the file name: " AB/P " gives "AB/P",
// or "AB_P" with unterstrich. GlobCall_ itself stays untrimmed.
QString ToSetups::GetGlobCall(bool, bool unterstrich, TdbProject*) const {
  const QString call = oStrings->trim(GlobCall_);
  return unterstrich ? oStrings->Konvert2Filename(call) : call;
}

namespace {
// The mark of the last QSL kind named "EMAIL" in any letter case.
QChar emailMark(const ToSetupQSL& qsl, const qy::OneBasedArray<QChar, 5>& marks) {
  QChar mark(0);
  // Runs to the end without a break so that the last match counts: if kinds 2 and 4 both carry the
  // name, the mark of 4 is returned.
  for (int k = 1; k <= 5; ++k)
    if (oStrings->AnsiUpperCase(qsl.QSLart[k]) == QStringLiteral("EMAIL")) mark = marks[k];
  return mark;
}
}  // namespace

QChar ToSetups::QSLversendenEMail() const { return emailMark(QSL, QSL.QSLversenden); }

QChar ToSetups::QSLgesendetEMail() const { return emailMark(QSL, QSL.QSLgesendet); }

QString ToSetups::FuncGrossKlein(const QString& s) const {
  return FuncGrossKleinPrim(s, Weitere.GrossKlein);
}

QString ToSetups::FuncGrossKleinPrim(const QString& s, std::uint8_t) const { return s; }

std::int32_t ToSetups::HintergrundColor_gc(bool) const { return Layout.Hintergrund_gc; }

// Empty parts are dropped but blanks stay: "A; B;;C" gives "A", " B" and "C".
// LeseCallEinstellungen trims the parts itself.
QStringList qy::registryCallList(const QString& name) {
  QString stored;
  if (!oStrings->LeseRegistryString(QStringLiteral("QY"), QStringLiteral("6"), name, stored))
    return QStringList();
  static const QRegularExpression separators(QStringLiteral("[;,]"));
  return stored.split(separators, Qt::SkipEmptyParts);
}

QStringList ToSetups::contestCallList(char16_t contesttyp) const {
  const auto it = contestCallLists_.find(contesttyp);
  // A list set through setContestCallList wins even when it is empty; the registry is then not
  // asked.
  if (it != contestCallLists_.end()) return it->second;
  // The code enters the value name as a decimal number: type u'A' reads "Contestcalls65".
  return qy::registryCallList(QStringLiteral("Contestcalls") + QString::number(contesttyp));
}

void ToSetups::LeseCallEinstellungen() {
  const QStringList narrow = qy::registryCallList(QStringLiteral("LogfensterSchmalCall"));
  LEFensterEngCall = narrow.isEmpty() ? QString() : narrow.first().trimmed();
  // Cleared first so that a repeated read replaces the list instead of adding to it.
  callsWithSuffixEdit.clear();
  for (const QString& call : qy::registryCallList(QStringLiteral("CallsMitSuffixfeld")))
    callsWithSuffixEdit.append(call.trimmed());
}

void ToSetups::setContestCallList(char16_t contesttyp, const QStringList& calls) {
  contestCallLists_[contesttyp] = calls;
}

QString ToSetups::DomainHTTPS(bool, bool) const {
  QString address = webServer_.trimmed();
  if (address.isEmpty() &&
      !oStrings->LeseRegistryString(QStringLiteral("QY"), QStringLiteral("6"), QStringLiteral("Webserver"),
                                    address))
    address = QStringLiteral("https://www.quillory.de");
  // A registry text has not been trimmed yet, and a blank at its end would hide the slashes from
  // the loop below: "host// " becomes "host".
  address = address.trimmed();
  while (address.endsWith(u'/')) address.chop(1);
  return address;
}

namespace {
// The interface fonts of the screen service.
const qy::WindowServices& screenFonts() { return qy::Hook<qy::WindowServices>::get(); }
}  // namespace

QString ToSetups::GetFontName() const {
  const QString name = Layout.FontName_.isEmpty() ? GetFontNameUI() : Layout.FontName_;
  // High contrast takes the semibold interface font for the plain fonts,
  // even when it is not installed (the name is then empty).
  if (Layout.Kontrast &&
      (name == QStringLiteral("Arial") || screenFonts().isFontUI(name) || name == QStringLiteral("Verdana")))
    return screenFonts().fontSemibold();
  return name;
}

QString ToSetups::GetFontNameUI() const { return screenFonts().fontUI7(); }

// Falls back to the layout font as stored, without the interface font and high contrast steps of
// GetFontName, so the result is empty when that field is empty too.
QString ToSetups::GetFontNameSemiBold() const {
  const QString name = screenFonts().fontSemibold();
  return name.isEmpty() ? Layout.FontName_ : name;
}

QString ToSetups::GetFontNameLight() const {
  const QString name = screenFonts().fontLight();
  return name.isEmpty() ? Layout.FontName_ : name;
}
