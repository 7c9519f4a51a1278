#include "mainwindow/windows/wagprogs.h"

#include <QUrl>
#include <algorithm>
#include <array>

#include "foundation/forms/winskal.h"
#include "foundation/web_access.h"
#include "platform/widgets/application.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/graphics.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/speed_button.h"
#include "platform/widgets/timer.h"
#include "settings/setups.h"

using namespace Qt::StringLiterals;

namespace {

// The maker's addresses, all from the program's web server.
struct MakerAddresses {
  QString family;  // the program family's pages
  QString label;   // the label program's pages
  QString atlas;   // the atlas program's pages
  QString mail;
  QString anschrift;
};

MakerAddresses makerAddresses() {
  const QString base = oSetups->DomainHTTPS(true, false);
  QString host = QUrl(base).host();
  if (host.startsWith(u"www."_s)) host = host.mid(4);
  return {base + u"/indexw.htm"_s, base + u"/label/indexw.htm"_s, base + u"/atlas/indexw.htm"_s,
          u"info@"_s + (host.isEmpty() ? u"quillory.de"_s : host),
          u"Postfach 1 01 · 12345 Musterstadt · Tel. 01234 5678 · Fax 01234 5679"_s};
}

void open(const QString& address) { qy::Hook<qy::WebAccess>::get().Go2Internet(address); }

// One of the family's programs: its name and what it does.
struct Program {
  QString name;
  QString does;
};

const std::array<Program, 3> familie = {{
    {u"Quillory Logbuch und Contest"_s, u"Logbuch, Contest-Logs, QSL-Verwaltung und Diplome"_s},
    {u"Quillory Label"_s, u"QSL-Karten und Etiketten gestalten und drucken"_s},
    {u"Quillory Atlas"_s, u"Karten, Locator, Entfernungen und Richtungen"_s},
}};

// A picture of our own: the family's name over a band of colours, and
// each of the family's programs named with what it does, its name's top
// at tops[i].
QImage programsPicture(int width, int height, const QString& titel, TColor oben, TColor unten,
                       const std::array<int, 3>& tops, int left) {
  TBitmap b(width, height);
  TCanvas* c = b.Canvas();
  for (int y = 0; y < height; y += 4) {
    const double t = double(y) / height;
    const auto mix = [t, oben, unten](int shift) {
      const int a = int((oben >> shift) & 0xFF);
      const int z = int((unten >> shift) & 0xFF);
      return int(a + (z - a) * t);
    };
    c->Brush()->SetColor(RGB(mix(0), mix(8), mix(16)));
    c->FillRect(QRect(0, y, width, 4));
  }
  c->Brush()->SetStyle(bsClear);
  c->Font()->SetName(u"Arial"_s);
  c->Font()->SetHeight(-28);
  c->Font()->SetStyle(fsBold);
  c->Font()->SetColor(clNavy);
  c->TextOut(24, 20, titel);
  for (std::size_t i = 0; i < familie.size(); ++i) {
    c->Font()->SetHeight(-18);
    c->Font()->SetStyle(fsBold);
    c->TextOut(left, tops[i], familie[i].name);
    c->Font()->SetHeight(-13);
    c->Font()->SetStyle(0);
    c->TextOut(left, tops[i] + 26, familie[i].does);
  }
  return b.image();
}

TSpeedButton* linkButton(TComponent* owner, const QString& name, TWinControl* parent, const QRect& bounds,
                         const QString& caption, int height, bool underline) {
  auto* b = qy::build<TSpeedButton>(owner, name, parent, bounds, caption);
  b->SetFlat(true);
  b->SetTransparent(true);
  b->Font()->SetName(u"Arial"_s);
  b->Font()->SetHeight(height);
  if (underline) {
    b->Font()->SetColor(clBlue);
    b->Font()->SetStyle(fsUnderline);
  }
  b->SetCursor(crHandPoint);
  // A caption wider than the place given widens the button to the right.
  TBitmap mass(1, 1);
  mass.Canvas()->Font()->SetName(u"Arial"_s);
  mass.Canvas()->Font()->SetHeight(height);
  b->SetWidth(std::max(bounds.width(), mass.Canvas()->TextWidth(caption) + 8));
  return b;
}

// The scaling of both windows when they are made; whether the form was
// scaled.
bool skaliere(TvqForm* f) {
  f->SetScaled(oWinskal->Skal10(f, false));
  return oWinskal->ScaleForm(f, true, nullptr);
}

// What both windows share: their caption, a dialog border, the place
// in the middle of the screen; and the name, colour and client area given.
void frame(TvqForm* f, const QString& name, TColor color, int width, int height) {
  f->SetName(name);
  f->SetCaption(u"weitere AFU-Programme von Kelmar"_s);
  f->SetBorderStyle(bsDialog);
  f->SetPosition(poScreenCenter);
  f->SetColor(color);
  f->SetClientWidth(width);
  f->SetClientHeight(height);
}

// A window of the kind made, shown by the suite's modal showing and freed.
template <class F>
void showModalOnce() {
  qy::runModal(qy::createForm<F>(Application), [](F& f) {
    f.ShowTransparentModal();
    return 0;
  });
}

// The display text of an address: without its scheme and page.
QString shown(const QString& address) { return QUrl(address).host() + QUrl(address).path().section(u'/', 0, -2); }

}  // namespace

Twagprogramme::Twagprogramme(TComponent* AOwner) : TvqForm(AOwner) {
  using qy::build;
  const MakerAddresses a = makerAddresses();
  frame(this, u"wagprogramme"_s, RGB(159, 168, 207), 800, 618);
  Image1 = build<TImage>(this, u"Image1"_s, this, {0, 0, 800, 600});
  // Each program is named above its link.
  Image1->SetPicture(programsPicture(800, 600, u"Programme für Funkamateure"_s, RGB(230, 234, 248),
                                     RGB(159, 168, 207), {140 - 52, 288 - 52, 439 - 52}, 374));
  SpeedButton1 = linkButton(this, u"SpeedButton1"_s, this, {374, 140, 150, 25}, shown(a.family), -12, true);
  SpeedButton3 = linkButton(this, u"SpeedButton3"_s, this, {374, 288, 150, 25}, shown(a.label), -12, true);
  SpeedButton2 = linkButton(this, u"SpeedButton2"_s, this, {374, 439, 150, 25}, shown(a.atlas), -12, true);
  Label1 = build<TLabel>(this, u"Label1"_s, this, {144, 604, 521, 0}, a.anschrift);
  Label1->SetAutoSize(false);
  Label1->SetWidth(521);
  Label1->SetHeight(14);
  SpeedButton4 = linkButton(this, u"SpeedButton4"_s, this, {10, 601, 111, 17}, a.mail, -11, true);

  SpeedButton1->OnClick = [a](TObject*) { open(a.family); };
  SpeedButton3->OnClick = [a](TObject*) { open(a.label); };
  SpeedButton2->OnClick = [a](TObject*) { open(a.atlas); };
  SpeedButton4->OnClick = [a](TObject*) { open(u"mailto:"_s + a.mail); };
  // The timer runs from the start, and anew each time the window becomes
  // the active one.
  Timer = new TTimer(this);
  Timer->SetName(u"Timer"_s);
  Timer->SetInterval(1000);
  Timer->OnTimer = [this](TObject* s) { TimerTimer(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnCreate = [this](TObject*) { formskaliert = skaliere(this); };
}

void Twagprogramme::FormActivate(TObject*) { Timer->SetEnabled(true); }

void Twagprogramme::TimerTimer(TObject*) {
  Timer->SetEnabled(false);
  showModalOnce<Twagprogramme2>();
}

Twagprogramme2::Twagprogramme2(TComponent* AOwner) : TvqForm(AOwner) {
  using qy::build;
  const MakerAddresses a = makerAddresses();
  frame(this, u"wagprogramme2"_s, clWhite, 978, 570);
  SetBorderIcons(biSystemMenu);
  Image1 = build<TImage>(this, u"Image1"_s, this, {0, 0, 978, 543});
  Image1->SetPicture(programsPicture(978, 543, u"Quillory  -  Logbuch, Contest, Label, Atlas"_s, clWhite,
                                     RGB(200, 214, 240), {140, 250, 360}, 300));
  Label4 = build<TLabel>(this, u"Label4"_s, this, {8, 551, 0, 0}, u"Alle Info's unter: "_s);
  Label4->Font()->SetName(u"Arial"_s);
  Label4->Font()->SetHeight(-12);
  Label4->Font()->SetStyle(fsBold);
  Label4->Font()->SetColor(clRed);
  SpeedButton1 = linkButton(this, u"SpeedButton1"_s, this, {112, 544, 141, 24}, shown(a.family), -13, false);
  Label1 = build<TLabel>(this, u"Label1"_s, this, {256, 552, 497, 0}, a.anschrift);
  Label1->SetAutoSize(false);
  Label1->SetWidth(497);
  Label1->SetHeight(14);
  Label1->Font()->SetColor(clNavy);
  SpeedButton4 = linkButton(this, u"SpeedButton4"_s, this, {774, 546, 111, 24}, a.mail, -13, false);
  SpeedButton1->OnClick = [a](TObject*) { open(a.family); };
  SpeedButton4->OnClick = [a](TObject*) { open(u"mailto:"_s + a.mail); };
  OnCreate = [this](TObject*) { formskaliert = skaliere(this); };
}

namespace qy {

void ProgramsWindows::showPrograms() const { showModalOnce<Twagprogramme>(); }

}  // namespace qy
