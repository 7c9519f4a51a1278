#pragma once
// The controls of the contest log window whose state the model decides on:
// an enumeration named as the window names its controls, and one table of
// those names, by which the window binds its controls to the model's state
// and a trace or a message can name a control. A control is always given
// by its enumerator, so that a misspelt control does not compile.

#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace qy {

// Every control, grouped. The score panel's rows keep each kind's seven
// controls together, so that a row's control is found by counting from the
// first (rowControl()).
#define QY_LOG_CONTROLS(X) \
  /* The windowed controls of the entry panel in the tab order of the form's design (the order of a normal log). */ \
  X(eCall) X(eRSTr1) X(eRSTr2) X(eRSTr3) X(eRSTr4) X(eFreq) X(eName) X(eQTH) X(eRSTs1) X(eRSTs2) X(eRSTs3) \
  X(eRSTs4) X(eDatumD) X(eZeitD) X(emode) X(eCall2) \
  /* Value labels of the entry panel. */ \
  X(lRSTs1) X(lRSTs2_) X(lrsts3_) X(lrsts4_) X(lRSTr1) X(lRSTr2_) X(lrstr3) X(lrstr4) X(lZeit) X(lDatum) \
  X(lMode) X(lband) X(lNummer) \
  /* Caption labels. */ \
  X(leCall) X(leCall2) X(lersts) X(lerstr) X(lRSTr2Name) X(lRSTr3Name) X(lRSTr4Name) X(lRSTs2Name_) \
  X(lrsts3Name_) X(lRSTs4Name_) X(lRSTsName) X(leFreq) X(leName) X(leQTH) X(leMode1) X(leBand1) X(leDatum) \
  X(lezeit) X(leNummer) X(lenter) X(lQSLs) X(checkboxmulti) \
  /* Call, beam, distance and country below the call. */ \
  X(lcallname) X(lqsopartner) X(lebeam) X(lbeam) X(leqrb) X(lqrb) X(leDXCCland) X(lDXCCLand) \
  /* Single-multiplier display and the entry area's score lines. */ \
  X(leinmulti) X(leinmultiname) X(imgeinmulti) X(leqso_) X(lemulti_) X(lePunkte_) \
  /* Captions of the window. */ \
  X(lContestCaption) X(lCopyright) X(lglobcall1a) X(lglobcall2a) X(lglobcall3a) X(lglobcall1b) X(lglobcall2b) \
  X(lglobcall3b) \
  /* Left evaluation: headings and multiplier labels. */ \
  X(Label11) X(Label24) X(lMultiMulti) X(lMulti1_) X(lMulti2_) X(lMulti3_) X(lMulti4_) X(lMulti5_) X(lMulti6_) \
  X(lmulti7_) X(leMulti1_) X(leMulti2_) X(leMulti3_) X(leMulti4_) X(leMulti5_) X(leMulti6_) X(leMulti7_) \
  /* Buttons. */ \
  X(btnBanda1) X(btnBanda2) X(btnBandb1) X(btnBandb2) X(btnModea1) X(btnModea2) X(btnModeb1) X(btnModeb2) \
  X(btnauswertunga) X(btnauswertungb) X(btnLDKDiplom) X(btnweitere) X(btnNameqtha) X(btnkeyinga) X(btnCAT) \
  /* The band and mode lists, panels and the multiplier grid. */ \
  X(listband) X(listmode) X(GridMulties) X(panelrechtsmulties) X(peinmulti) X(panelButtonsC) \
  /* The items of the field-choice menu. */ \
  X(menueFeldauswahlLive) X(menueFeldauswahlManuell) X(menueFeldauswahlNachtrag) \
  /* Timers. */ \
  X(timerzeit) X(TimerCallChange) X(timeranordnen) X(TimerMultiInScrollboxsichtbar) X(TimerUpdatealles) \
  X(TimerImportBeiShow) X(TimerCAT) X(TimerCATUeberwachung) X(TimerShowDXAlarm) X(TimerHintClustershape) \
  X(TimerHoldNumbers) \
  /* The score panel's captions and totals. */ \
  X(Label10) X(Label23) X(lPunkte_) X(lmulti_) X(lqso_) X(ltotalqso) X(ltotalmulti) X(ltotalpunkte) X(ltotal) \
  X(Label22) X(Label27) X(Label30_) X(Label1) X(Label2) X(lmultipunkte) X(lCaptionTotal) X(ltotalqsob) \
  X(ltotalmultib) X(ltotalpunkteb) X(Label13_) X(ltotalb) X(lrechtsauswertungueberschrift) \
  X(GridPanelBandauswertung) \
  /* The score panel's rows 1 to 7, each kind in row order. */ \
  X(lQSO1_) X(lQSO2_) X(lQSO3_) X(lQSO4_) X(lQSO5_) X(lQSO6_) X(lQSO7_) X(leQSO1_) X(leQSO2_) X(leQSO3_) \
  X(leQSO4_) X(leQSO5_) X(leQSO6_) X(leQSO7_) X(lPunkte1_) X(lPunkte2_) X(lPunkte3_) X(lPunkte4_) X(lPunkte5_) \
  X(lPunkte6_) X(lPunkte7_) X(lePunkte1_) X(lePunkte2_) X(lePunkte3_) X(lePunkte4_) X(lePunkte5_) X(lePunkte6_) \
  X(lePunkte7_) X(lqso1b) X(lqso2b) X(lqso3b) X(lqso4b) X(lqso5b) X(lqso6b) X(lqso7b) X(leQSO1b) X(leQSO2b) \
  X(leQSO3b) X(leQSO4b) X(leQSO5b) X(leQSO6b) X(leQSO7b) X(leMulti1b) X(leMulti2b) X(leMulti3b) X(leMulti4b) \
  X(leMulti5b) X(leMulti6b) X(leMulti7b) X(lePunkte1b) X(lePunkte2b) X(lePunkte3b) X(lePunkte4b) X(lePunkte5b) \
  X(lePunkte6b) X(lePunkte7b)

enum class Control : std::uint8_t {
#define QY_LOG_CONTROL_ENUMERATOR(name) name,
  QY_LOG_CONTROLS(QY_LOG_CONTROL_ENUMERATOR)
#undef QY_LOG_CONTROL_ENUMERATOR
};

// The window's name of each control, in the order of the enumeration.
inline constexpr std::array controlNames{
#define QY_LOG_CONTROL_NAME(name) QStringView(u"" #name),
    QY_LOG_CONTROLS(QY_LOG_CONTROL_NAME)
#undef QY_LOG_CONTROL_NAME
};

inline constexpr std::size_t controlCount = controlNames.size();

constexpr std::size_t controlIndex(Control k) { return static_cast<std::size_t>(k); }
constexpr QStringView controlName(Control k) { return controlNames[controlIndex(k)]; }
// The control of that name; none for a name the model does not know.
std::optional<Control> controlNamed(QStringView name);

// The control of row n (1 to 7) of the kind whose first row is first.
constexpr Control rowControl(Control first, int n) { return static_cast<Control>(controlIndex(first) + n - 1); }

}  // namespace qy
