#pragma once
// The small vocabulary shared by every class of the window layer: the root
// object, the enumerations of controls and forms, modal results, key codes,
// shift states and the types of event handlers.
//
// The window layer gives the program's windows the classes and names they are
// written against (TForm, TPanel, TLabel, ...), implemented on Qt Widgets.
// Properties are a getter named like the property and a setter with "Set"
// in front: Width() / SetWidth(w).

#include <QChar>
#include <QPoint>
#include <cstdint>
#include <functional>

// Root of every class whose objects are passed as "Sender" to event handlers.
class TObject {
 public:
  virtual ~TObject() = default;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Anchors are a set of edges: combine with "|", test with "&".
enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = unsigned;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The border of controls: bsNone or bsSingle.
using TBorderStyle = TFormBorderStyle;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TFormStyle { fsNormal, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// Modal results of forms and buttons.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrClose = 8;

// Shift state of key and mouse events: combine with "|", test with "&".
// The mouse buttons held down, and ssDouble for the second press of a
// double click.
enum TShiftStateFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Mouse pointers of controls: the toolkit's numbers.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNo = -18;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

// Key codes of key-down handlers: the virtual key numbers of the other
// toolkit ('A'..'Z' and '0'..'9' are their characters). See keys.h.
using TKeyCode = std::uint16_t;
constexpr TKeyCode VK_BACK = 8;
constexpr TKeyCode VK_TAB = 9;
constexpr TKeyCode VK_RETURN = 13;
constexpr TKeyCode VK_SHIFT = 16;
constexpr TKeyCode VK_CONTROL = 17;
constexpr TKeyCode VK_MENU = 18;
constexpr TKeyCode VK_PAUSE = 19;
constexpr TKeyCode VK_ESCAPE = 27;
constexpr TKeyCode VK_SPACE = 32;
constexpr TKeyCode VK_PRIOR = 33;
constexpr TKeyCode VK_NEXT = 34;
constexpr TKeyCode VK_END = 35;
constexpr TKeyCode VK_HOME = 36;
constexpr TKeyCode VK_LEFT = 37;
constexpr TKeyCode VK_UP = 38;
constexpr TKeyCode VK_RIGHT = 39;
constexpr TKeyCode VK_DOWN = 40;
constexpr TKeyCode VK_INSERT = 45;
constexpr TKeyCode VK_DELETE = 46;
constexpr TKeyCode VK_F1 = 112;  // VK_F1 + n - 1 is function key n (up to 24)

// Event handlers. A handler may be empty; the control then does nothing.
// X and Y of mouse events are the control's client pixels.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, TKeyCode& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// WheelDelta is 120 per notch, positive away from the user; Handled stops
// the control's own scrolling.
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            QPoint MousePos, bool& Handled)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

namespace qy {
// a * b / c rounded to the nearest integer, halves away from zero, without
// overflow of the product: the scaling arithmetic of control bounds.
int mulDiv(int a, int b, int c);
}  // namespace qy
