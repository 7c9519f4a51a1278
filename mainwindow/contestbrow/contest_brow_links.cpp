// The main window's left panel: the contest's title and picture and, while
// the list shows all contests, the history of the operator's logs of the
// module's contest; and the showing and hiding of the log buttons after
// the list changed.

#include <QFileInfo>

#include "browser/panel/vqbrow_panel.h"
#include "contest/rules/contest_fkt.h"
#include "contest/tables/db_contest.h"
#include "controls/bildressourcen_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/dates/vqdates.h"
#include "foundation/records/record_types.h"
#include "foundation/strings/vqstrings.h"
#include "layout/vqlayout.h"
#include "mainwindow/contestbrow/contest_brow.h"
#include "platform/widgets/busy_indicator.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/row_list.h"
#include "platform/widgets/virtual_image.h"

using namespace Qt::StringLiterals;

namespace {

// The history line of a header: start date, name (its ";" shown as ","),
// record reference.
QString historyZeile(const TContestKopf& k, int ref) {
  // A start date of 0 or less leaves the first field empty but keeps its ";", so the name stays
  // field 2 and the reference field 3 for FindeWertCSV. A ";" inside the name would shift the
  // reference, hence its replacement: "A;B" is stored as "A,B".
  const QString datum = k.DatumVon > 0 ? oDates->DateToDateString(k.DatumVon, DefaultDatePicture) : QString();
  return datum + u';' + qy::shortText(k.Name).replace(u';', u',') + u';' + QString::number(ref);
}

// The size of the picture a virtual image shows; empty without one.
QSize pictureOf(const TVirtualImage* image) {
  // Without a collection the answer is a default QSize, which Qt makes -1 by -1, not 0 by 0.
  // ZeigeContestLinks sets the collection before it shows the image.
  return image->ImageCollection() ? image->ImageCollection()->Picture(image->ImageName()).size() : QSize();
}

}  // namespace

// The images are chosen anew on each call, the title and history only when typ differs from
// lasthistorycontesttyp. With vonListe the window's caption stays as it is.
void TContestBrow::ZeigeContestLinks(QChar typ, bool vonListe) {
  // Both images are hidden first, so at most one is visible afterwards; BildBreite and BildHoehe
  // tell by visibility which picture to measure.
  lworked->SetVisible(false);
  imglinks_->SetVisible(false);
  virtimglinks->SetVisible(false);
  lcopyrightcaption.clear();

  QString caption;
  oContestFkt->InitTypCaptionTitelImg(typ, caption, lcopyrightcaption);
  if (!vonListe) SetCaption(caption);

  QString titel, bild, bildname;
  oContestFkt->GetListeCaptionLinksImg(typ, titel, bild, bildname, true);
  // The collection's picture goes before the file. The file is tried when there is no picture name
  // or no collection, and must exist; otherwise both images stay hidden.
  if (!bildname.isEmpty() && oFormBildressourcenContest) {
    virtimglinks->SetImageCollection(oFormBildressourcenContest->ImageCollection1);
    virtimglinks->SetImageName(bildname);
    virtimglinks->SetVisible(true);
  } else if (!bild.isEmpty() && QFileInfo(bild).isFile()) {
    imglinks_->SetAutoSize(Brow->GetCurrentKeyNr() != 3);
    imglinks_->Picture()->LoadFromFile(bild);
    imglinks_->SetStretch(false);
    imglinks_->SetVisible(true);
  }
  // From here the control no longer follows the picture's size: the layout sets its bounds and the
  // picture is stretched into them.
  imglinks_->SetAutoSize(false);
  imglinks_->SetStretch(true);

  lworked->SetVisible(false);
  if (lasthistorycontesttyp != typ) {
    for (TControl* c : std::initializer_list<TControl*>{panellinks, btnKopieqy4, btnAendernQy4, btnLoeschenQy4})
      c->SetVisible(true);
    lTitelContest->SetCaption(u"Contest : "_s + titel);
    // This compares the character's code, not a digit: codes 0 (a null QChar) and 1 show the
    // history, while the character "0" has code 48 and hides it.
    if (ContestTyp_.unicode() < 2) {
      for (TControl* c : std::initializer_list<TControl*>{pTitelHistory, pHistory, ActivityIndicatorHistory})
        c->SetVisible(true);
      ActivityIndicatorHistory->SetAnimate(true);
      // Until SetItemCount below, the control still has its old row count, so a repaint may ask
      // for rows that are gone; ControlListHistoryDrawItem ignores those.
      tscontrollisthistory.clear();
      lasthistorycontesttyp = typ;
      lTitelHistory->SetCaption(u"History meiner bisher erstellten Contest-Logs zum "_s + titel);
      {
        TdbContest kopf(eContestKopf, 0);
        // The headers come in the order of type and start date; the
        // history ends at the first header of another type.
        for (bool da = kopf.SearchContestTyp(QString(typ));
             da && kopf.getRecKopf().typ == static_cast<char>(typ.unicode()); da = kopf.Naechste(true, true))
          tscontrollisthistory << historyZeile(kopf.getRecKopf(), kopf.getWorkRefNr());
      }
      ActivityIndicatorHistory->SetAnimate(false);
      ActivityIndicatorHistory->SetVisible(false);
      ControlListHistory->SetItemCount(int(tscontrollisthistory.size()));
      // Repaints also when the new history has as many rows as the old one.
      ControlListHistory->Invalidate();
    } else {
      pTitelHistory->SetVisible(false);
      pHistory->SetVisible(false);
    }
    fitTitles();
  }
  oLayout->pageSwitch().UpdateSeitenschalterQY7(panelbuttonsQy4);
}

void TContestBrow::AktualisiereSchalter() {
  int ref = 0;
  // PBrowser is tested before GetRef is called, and a reference of 0 counts as no current log.
  const bool aktuell = Brow->PBrowser && Brow->GetRef(ref) && ref != 0;
  const std::initializer_list<TControl*> logteile{btnKopieqy4, btnLoeschenQy4, btnAendernQy4, panellinks};
  for (TControl* c : logteile) c->SetVisible(aktuell);
  if (!aktuell) {
    // The filter of one contest type names it just before "zzzzz".
    const QString filter = Brow->query().GetFDFilter().text;
    QChar typ;
    // Searching from position 1 makes any hit at least 1, so the character before it exists;
    // "Bzzzzz" gives type B. With any other filter typ stays the null QChar.
    const qsizetype z = filter.indexOf(u"zzzzz"_s, 1);
    if (filter.startsWith(u"((Typ>="_s) && z > 0) typ = filter.at(z - 1);
    ZeigeContestLinks(typ, true);
  }
  oLayout->pageSwitch().UpdateSeitenschalterQY7(panelbuttonsQy4);
}

// The size of the picture itself, not of the control showing it, which
// the layout sizes from it.
int TContestBrow::BildBreite() const {
  if (virtimglinks->Visible()) return pictureOf(virtimglinks).width();
  if (imglinks_->Visible()) return imglinks_->Picture()->Width();
  return 0;
}

// Tests the images in the same order as BildBreite, so that width and height belong to the same
// picture.
int TContestBrow::BildHoehe() const {
  if (virtimglinks->Visible()) return pictureOf(virtimglinks).height();
  if (imglinks_->Visible()) return imglinks_->Picture()->Height();
  return 0;
}

void TContestBrow::ControlListHistoryDrawItem(TCanvas* canvas, int index, const QRect& r, bool selected) {
  if (index >= tscontrollisthistory.size()) return;
  const QString& zeile = tscontrollisthistory[index];
  canvas->Font()->Assign(*ControlListHistory->Font());
  canvas->Font()->SetColor(clBlack);
  // Bold marks the selected row, and the current row while the list has the focus.
  canvas->Font()->SetStyle(selected || (ControlListHistory->Focused() && index == ControlListHistory->ItemIndex())
                               ? TFontStyles(fsBold)
                               : TFontStyles());
  canvas->Brush()->SetStyle(bsClear);
  const TTextFormat format(tfVerticalCenter | tfSingleLine | tfEndEllipsis | tfNoPrefix);
  // The date has a fixed column of 70 pixels and the name takes the rest: a row 300 wide leaves it
  // 230, with an ellipsis when it is longer.
  QRect datum(r.left(), r.top(), 70, r.height());
  canvas->TextRect(datum, oStrings->FindeWertCSV(1, zeile, true), format);
  QRect name(r.left() + 70, r.top(), r.width() - 70, r.height());
  canvas->TextRect(name, oStrings->FindeWertCSV(2, zeile, true), format);
}

void TContestBrow::ControlListHistoryItemClick(int index) {
  if (index < 0 || index >= tscontrollisthistory.size()) return;
  // Field 3 is the record reference that historyZeile appended; it is never drawn.
  const int ref = oStrings->FindeWertCSV(3, tscontrollisthistory[index], true).toInt();
  Brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
}

void TContestBrow::pHistoryResize(TObject*) {
  // Centres the indicator at its own size: 40 wide in a panel of 200, its left edge is at 80.
  ActivityIndicatorHistory->SetBounds((pHistory->ClientWidth() - ActivityIndicatorHistory->Width()) / 2,
                                      (pHistory->ClientHeight() - ActivityIndicatorHistory->Height()) / 2,
                                      ActivityIndicatorHistory->Width(), ActivityIndicatorHistory->Height());
}
