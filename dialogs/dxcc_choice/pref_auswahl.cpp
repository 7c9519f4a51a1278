/*
 * Settles which DXCC entity of a prefix group applies to a call. ZeigePrefAuswahl first tries the
 * entity stored with the contact, then the default member if the menu is switched off, and
 * otherwise builds the dialog, which it shows only when its entries leave a real choice. walkGroup
 * is the shared reader of the group. A member's place in that walk, counted from 1, links the
 * table PA, the tags of the rows and the final pick, so these walks must use the same start and
 * limit. The result goes back to the caller in its own record.
 */
#include "dialogs/dxcc_choice/pref_auswahl.h"

#include <cmath>
#include <functional>

#include "controls/buttons/vqbitbtn.h"
#include "controls/panels/vqpanel.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/layout_access.h"
#include "foundation/forms/winskal.h"
#include "platform/widgets/builder.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/label.h"
#include "refdata/prefix/call_analyser.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/projects/current_projects.h"
#include "settings/setups.h"

namespace {

// Walks the members of the group pref in the order of the key
// "Prefix,Menue" from the mark menue on, at most limit of them, while their
// prefix is pref; visit gets each member and its place (from 1) and answers
// whether to go on.
void walkGroup(const QString& pref, const QString& menue, int limit,
               const std::function<bool(TdbPrefix&, int)>& visit) {
  // A table object of its own, so a walk does not disturb the position of a record the caller
  // holds.
  TdbPrefix member(ePrefix, eTreiberSQLite);
  int place = 1;
  // The search may land on, or run on into, another prefix; the comparison with pref ends the walk
  // there. more is tested first, so the prefix is read only from a record that was found.
  for (bool more = member.SearchPrefixMenue(pref, menue, eDBLimitAll, eDBSearchAlle);
       more && place <= limit && member.Prefix() == pref; more = member.Naechste(false, true), ++place)
    if (!visit(member, place)) return;
}

// The member as it stands at the day: moved to the entity it refers to.
std::unique_ptr<TdbPrefix> resolvedAt(const TdbPrefix& member, int day) {
  // Works on a copy, because GetPref changes the record and the walk still needs the member to
  // find the next one.
  auto resolved = std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite);
  resolved->SetRecPrefixP(member.GetRecPrefixP());
  resolved->GetPref(day);
  return resolved;
}

QString entryText(const vqstring<50>& field) { return qy::shortText(field); }
// Text beyond the 50 characters of the field is cut off.
void setEntryText(vqstring<50>& field, const QString& value) { qy::setShortText(field, value.left(50)); }

// The colour is also the only record of which row is marked: navyRow and btnEndeqy3Click read it
// back from the panels. No row may get this colour for another reason.
const TColor kRowMarked = clNavy;

}  // namespace

// Builds the fixed controls only; the entries and their rows follow in FormCreate, which relies on
// these controls. An aDatum of 0 stands for today in UTC.
TPrefAuswahl::TPrefAuswahl(const QString& aPref, const QString& aCall, const QString& aName,
                           const QString& aQTH, const QString& /*aDXCC*/, int aDatum)
    : TvqForm(Application),
      pref(aPref),
      call(aCall),
      pname(aName),
      qth(aQTH),
      datum(aDatum == 0 ? oDates->TodayUTC() : aDatum) {
  SetName(QStringLiteral("PrefAuswahl"));
  SetCaption(QStringLiteral("Auswahl DXCC"));
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  // Lets the form see keys before the focused control does, so FormKeyDown can handle Escape while
  // Edit1 has the focus.
  SetKeyPreview(true);
  Font()->SetName(QStringLiteral("Arial"));
  SetClientWidth(498);
  SetClientHeight(214);
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
  OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { FormKeyDown(s, k, sh); };

  Panel1 = qy::build<TvqPanel>(this, "Panel1", this, {0, 0, 498, 70}, alTop);
  Panel1->SetBevelOuter(bvNone);
  const auto explanation = [this](const char* name, const char* caption) {
    TLabel* l = qy::build<TLabel>(this, QString::fromLatin1(name), Panel1, {10, 8, 478, 30},
                                  QString::fromUtf8(caption));
    // The text wraps at the window's width and gives the label its height.
    l->SetWordWrap(true);
    l->SetWidth(478);
    l->SetAutoSize(true);
    return l;
  };
  ltext3 = explanation("ltext3",
                       "Für den Präfix stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf einen der unteren "
                       "Einträge wird dem Präfix ein DXCC zugeordnet.");
  ltext1 = explanation("ltext1",
                       "Für das aktuelle Rufzeichen stehen mehrere DXCC zur Auswahl. Durch Doppelklick auf einen "
                       "der unteren Einträge wird dem QSO ein DXCC zugeordnet.");
  lQSO1 = qy::build<TLabel>(this, "lQSO1", Panel1, {10, 44, 230, 18});
  lQSO2 = qy::build<TLabel>(this, "lQSO2", Panel1, {250, 44, 238, 18});
  lQSO1->Font()->SetStyle(fsBold);
  lQSO2->Font()->SetStyle(fsBold);
  ptab = qy::build<TvqPanel>(this, "ptab", this, {10, 76, 478, 20});
  ptab->SetBevelOuter(bvNone);
  // An edit of one pixel that holds the focus, so the arrow keys arrive in Edit1KeyDown; the rows
  // themselves are panels and labels.
  Edit1 = qy::build<TEdit>(this, "Edit1", this, {0, 0, 1, 1});
  Edit1->OnKeyDown = [this](TObject* s, TKeyCode& k, TShiftState sh) { Edit1KeyDown(s, k, sh); };
  Label1 = qy::build<TLabel>(this, "Label1", this, {10, 170, 220, 16}, QStringLiteral("Sie können auch die Pfeiltasten "));
  Label3 = qy::build<TLabel>(this, "Label3", this, {10, 186, 220, 16}, QStringLiteral("<hoch> und <runter> nutzen."));
  btnEndeqy4 = qy::build<TvqBitBtn>(this, "btnEndeqy4", this, {238, 172, 120, 38});
  btnEndeqy4->SetvqKind(bkUebernahme);
  // Stays disabled until markRow has marked a row, since before that there is nothing to take.
  btnEndeqy4->SetEnabled(false);
  btnEndeqy4->OnClick = [this](TObject* s) { btnEndeqy3Click(s); };
  btnabbruchqy4 = qy::build<TvqBitBtn>(this, "btnabbruchqy4", this, {368, 172, 120, 38});
  btnabbruchqy4->SetvqKind(bkCancel);
  btnabbruchqy4->SetCaption(QStringLiteral("&Abbrechen"));
  btnabbruchqy4->SetModalResult(mrCancel);
  SetActiveControl(Edit1);

  // Both explanations lie in the same place, so one is hidden. With a call the head shows call,
  // day, name and QTH; without one it is about the prefix alone.
  if (!call.isEmpty()) {
    lQSO1->SetCaption(call + QStringLiteral("  ") + oDates->DateToDateString(datum, DefaultDatePicture));
    lQSO2->SetCaption(pname + QStringLiteral("  ") + qth);
    ltext3->SetVisible(false);
  } else {
    lQSO1->SetCaption(pref);
    ltext1->SetVisible(false);
  }
}

TPrefAuswahl::~TPrefAuswahl() = default;

// The order matters: scaling and layout come first because the heights below are measured on the
// scaled controls, and PA must be filled before BaueListe makes rows from it.
void TPrefAuswahl::FormCreate(TObject*) {
  oWinskal->Skal10(this, false);
  qy::Hook<qy::LayoutAccess>::get().FormQy4(this, false, true, false, nullptr);
  ptab->SetColor(oSetups->getLayout()->HGColorEingFenster_gc);
  walkGroup(pref, QStringLiteral("1"), kPrefAuswahlMax, [this](TdbPrefix& member, int n) {
    const auto resolved = resolvedAt(member, datum);
    // PA is used from index 1, so that index, place in the group and displayed number are the
    // same.
    PrefArrayEl& e = PA[std::size_t(n)];
    e.Nr = n;
    setEntryText(e.dxcc, resolved->DXCC());
    setEntryText(e.Country, resolved->Country());
    setEntryText(e.waz, resolved->WAZ());
    setEntryText(e.itu, resolved->ITU());
    QString remark = resolved->Bemerk();
    const int bis = resolved->bis();
    // A bis of 0 means no end, and the last day itself still counts. For day 100, a bis of 90 or a
    // seit of 120 marks the member, a bis of 100 does not. ZeigePrefAuswahl searches the remark
    // for "(deleted)", so both places must use the same text.
    if ((bis > 0 && bis < datum) || (datum > 0 && datum < resolved->seit())) remark += QStringLiteral("  (deleted)");
    setEntryText(e.Bemerk, remark);
    return true;
  });
  if (!qy::Hook<qy::LayoutAccess>::get().UseThemes()) {
    Panel1->SetStyleName(QStringLiteral("Windows"));
    ptab->SetStyleName(QStringLiteral("Windows"));
  }
  // The head below the wrapped explanation, the list below the head.
  const TLabel* explanation = ltext1->Visible() ? ltext1 : ltext3;
  const int headTop = explanation->Top() + explanation->Height() + 6;
  lQSO1->SetTop(headTop);
  lQSO2->SetTop(headTop);
  Panel1->SetHeight(headTop + lQSO1->Height() + 6);
  ptab->SetTop(Panel1->Height() + 6);
  // Needs the final top of ptab, from which it works out the window's height; FormResize then
  // places buttons and hints at the new bottom edge.
  BaueListe();
  FormResize(this);
}

// Builds the head and one row per entry, and lets the window and ptab grow by one row height each
// time. It only adds, so it is meant to run once per dialog.
void TPrefAuswahl::BaueListe() {
  const auto unit = [this](int n) { return Wert2ScreenX(n, eFontFaktorHeight); };
  ptab2 = qy::build<TvqPanel>(this, "ptab2", ptab, QRect(), alClient);
  ptab2->SetBevelOuter(bvNone);
  ptab2->SetParentColor(true);
  const int column = Canvas()->TextWidth(QStringLiteral("8"));
  // A tenth more than the text height, rounded: 16 pixels give 17.6 and so 18.
  const int rowHeight = int(std::nearbyint(Canvas()->TextHeight(QStringLiteral("X")) * 1.1));
  SetClientHeight(unit(50) + ptab->Top() + btnEndeqy4->Height() + unit(20) + 8);
  // Column starts in widths of the digit 8: at 8 pixels per digit the DXCC column begins at 6 * 8
  // = 48.
  static const int columns[] = {2, 6, 14, 17, 21, 46};
  // row is the index of the panel, nr the member's place in the group. The head has nr 0, which
  // UebernehmeZeile takes as nothing to choose. Labels carry the same tag as their panel, so a
  // double click works on either.
  const auto addRow = [&](int row, int nr, const QStringList& texts) {
    auto* p = qy::build<TvqPanel>(this, QStringLiteral("panelUG%1").arg(row), ptab2,
                                  {unit(10), unit(10) + (row - 1) * rowHeight, ptab->ClientWidth() - unit(20), rowHeight});
    p->SetBevelOuter(bvNone);
    p->SetParentColor(true);
    p->SetTag(nr);
    panelUG[std::size_t(row)] = p;
    for (qsizetype i = 0; i < texts.size(); ++i) {
      auto* l = qy::build<TLabel>(this, QStringLiteral("lUG%1_%2").arg(row).arg(i), p,
                                  {columns[i] * column, 0, 0, 0}, texts[i]);
      l->SetTag(nr);
      if (nr > 0) {
        l->OnClick = [this](TObject* s) { MarkiereZeile(s); };
        l->OnDblClick = [this](TObject* s) { UebernehmeZeile(s); };
      }
    }
    p->OnClick = [this](TObject* s) { MarkiereZeile(s); };
    p->OnDblClick = [this](TObject* s) { UebernehmeZeile(s); };
    SetClientHeight(ClientHeight() + rowHeight);
    ptab->SetHeight(ptab->Height() + rowHeight);
  };
  addRow(1, 0, {QStringLiteral("Nr"), QStringLiteral("DXCC"), QStringLiteral("CQ"), QStringLiteral("ITU"),
                QStringLiteral("Land"), QStringLiteral("Bemerkung")});
  // Rows close up over entries without a DXCC: if member 2 has none, member 3 stands in row 3
  // directly below member 1. The row number therefore does not identify the member; only the tag
  // does.
  int row = 2;
  for (int n = 1; n <= kPrefAuswahlMax; ++n) {
    const PrefArrayEl& e = PA[std::size_t(n)];
    if (entryText(e.dxcc).isEmpty()) continue;
    addRow(row++, e.Nr,
           {QStringLiteral("%1").arg(e.Nr, 2), entryText(e.dxcc), entryText(e.waz), entryText(e.itu), entryText(e.Country), entryText(e.Bemerk)});
  }
}

// Keeps buttons and hints at a fixed distance from the lower edge, whatever height the rows have
// given the window.
void TPrefAuswahl::FormResize(TObject*) {
  const int bottom = ClientHeight() - Wert2ScreenX(4, eFontFaktorHeight) - btnEndeqy4->Height();
  btnEndeqy4->SetTop(bottom);
  btnabbruchqy4->SetTop(bottom);
  Label1->SetTop(bottom);
  Label3->SetTop(bottom + Label1->Height());
}

// The search starts at 2 because row 1 is the head; 0 means that no entry is marked.
int TPrefAuswahl::navyRow() const {
  for (int r = 2; r <= kPrefAuswahlMax; ++r)
    if (panelUG[std::size_t(r)] && panelUG[std::size_t(r)]->Color() == kRowMarked) return r;
  return 0;
}

// Relies on the rows being filled without gaps. The result is 1 if there is only the head. The
// limit is tested before the next panel is looked at.
int TPrefAuswahl::lastRow() const {
  int last = 1;
  while (last < kPrefAuswahlMax && panelUG[std::size_t(last + 1)]) ++last;
  return last;
}

// Touches all rows, so marking one clears the mark of the others and at most one row is marked.
void TPrefAuswahl::markRow(int row) {
  for (int r = 1; r <= kPrefAuswahlMax; ++r) {
    TvqPanel* p = panelUG[std::size_t(r)];
    if (!p) continue;
    const bool marked = r == row;
    if (marked)
      p->SetColor(kRowMarked);
    else
      p->SetParentColor(true);
    for (int i = 0; i < p->ControlCount(); ++i) p->Controls(i)->Font()->SetColor(marked ? clWhite : clBlack);
  }
  btnEndeqy4->SetEnabled(true);
  // From now on Enter takes the marked row.
  btnEndeqy4->SetDefault(true);
}

// A click can come from a row's panel or from a label on it; for a label its parent is the row.
void TPrefAuswahl::MarkiereZeile(TObject* Sender) {
  auto* control = dynamic_cast<TControl*>(Sender);
  auto* panel = dynamic_cast<TvqPanel*>(control);
  if (!panel && control) panel = dynamic_cast<TvqPanel*>(control->Parent());
  for (int r = 1; r <= kPrefAuswahlMax; ++r)
    if (panelUG[std::size_t(r)] && panelUG[std::size_t(r)] == panel) markRow(r);
}

// Reads the group again up to the member whose place equals the tag. The start mark and the limit
// are those of FormCreate, so the places agree. The member is resolved for the day and kept in
// ErgebnisPref, where the caller fetches it after the dialog closes.
void TPrefAuswahl::UebernehmeZeile(TObject* Sender) {
  MarkiereZeile(Sender);
  auto* control = dynamic_cast<TControl*>(Sender);
  const int tag = control ? control->Tag() : 0;
  if (tag == 0) return;
  walkGroup(pref, QStringLiteral("1"), kPrefAuswahlMax, [this, tag](TdbPrefix& member, int place) {
    if (place != tag) return true;
    SetModalResult(mrOk);
    ErgebnisPref = resolvedAt(member, datum);
    return false;
  });
}

// Finds the marked row by its colour and takes it just as a double click would.
void TPrefAuswahl::btnEndeqy3Click(TObject*) {
  for (int r = 1; r <= kPrefAuswahlMax; ++r)
    if (panelUG[std::size_t(r)] && panelUG[std::size_t(r)]->Color() == kRowMarked) UebernehmeZeile(panelUG[std::size_t(r)]);
}

// Moves the mark around in a circle through rows 2 to last. With last = 4, down leads from 4 to 2
// and up from 2 to 4; without a mark, down starts at 2 and up at 4. With no entries, nothing
// happens.
void TPrefAuswahl::Edit1KeyDown(TObject*, TKeyCode& Key, TShiftState) {
  const int navy = navyRow();
  const int last = lastRow();
  if (last < 2) return;
  if (Key == VK_DOWN)
    markRow(navy == 0 || navy == last ? 2 : navy + 1);
  else if (Key == VK_UP)
    markRow(navy == 0 || navy == 2 ? last : navy - 1);
}

void TPrefAuswahl::FormKeyDown(TObject*, TKeyCode& Key, TShiftState) {
  if (Key == VK_ESCAPE) SetModalResult(mrCancel);
}

namespace qy {

// On entry db holds the prefix of the group, and on success the chosen entity. When the dialog's
// entries yield no choice, or the operator cancels, db is cleared and the result is false.
bool DialogPrefixChoice::ZeigePrefAuswahl(TdbPrefix& db, const QString& aCall, const QString& aName,
                                          const QString& aQTH, const QString& aDXCC, int Datum, bool ohneDatum) {
  // Copied at once, because db is overwritten below while the group's prefix is still needed.
  const QString P = db.Prefix();
  // The entity already stored with the contact settles the group.
  if (!aDXCC.isEmpty()) {
    if (db.FindeDXCCPrefix(aDXCC, P)) return true;
    bool found = false;
    // If the direct search fails, the members are compared one by one by the DXCC they have at the
    // day. The comparison uses a copy, and the first match goes into db.
    walkGroup(P, QString(), 1000, [&](TdbPrefix& member, int) {
      TdbPrefix probe(ePrefix, eTreiberSQLite);
      probe.SetRecPrefixP(member.GetRecPrefixP());
      if (probe.GetPrefDXCC(Datum) != aDXCC) return true;
      db.SetRecPrefixP(probe.GetRecPrefixP());
      found = true;
      return false;
    });
    if (found) return true;
  }
  if (!oPrefix->GlobPrefixMenue) return takeDefaultMember(db);

  TPrefAuswahl* dialog = nullptr;
  {
    // The switch applies only while the dialog is built, which includes the lookups in FormCreate;
    // the end of the block ends it before the dialog is shown.
    ChoiceSwitch building(false);
    dialog = createForm<TPrefAuswahl>(P, aCall, aName, aQTH, aDXCC, Datum);
  }
  // The form is given back through Free instead of delete, on every way out of the function.
  const std::unique_ptr<TPrefAuswahl, void (*)(TPrefAuswahl*)> owner(dialog, [](TPrefAuswahl* f) { f->Free(); });

  // Members valid at the day count once per distinct entity, name and zones.
  int k = 0, distinct = 0, first = 0;
  QString firstKey;
  for (int n = 1; n <= kPrefAuswahlMax; ++n) {
    const PrefArrayEl& e = dialog->entries()[std::size_t(n)];
    if (entryText(e.dxcc).isEmpty()) continue;
    // k counts every listed entry, also those marked as deleted, which the next line keeps out of
    // distinct.
    ++k;
    if (entryText(e.Bemerk).contains(QStringLiteral("(deleted)"))) continue;
    const QString key = entryText(e.dxcc) + entryText(e.Country) + entryText(e.waz) + entryText(e.itu);
    if (first == 0) {
      first = e.Nr;
      firstKey = key;
      distinct = 1;
    } else if (key != firstKey) {
      // The comparison is with the first key only, so keys A, B, B give 3. That is enough, since
      // below it matters only whether the number is 0, 1 or at least 2.
      ++distinct;
    }
  }
  // If the day is not to decide, entries outside their time count as well: of three entries with
  // one valid at the day, distinct rises from 1 to 3 and the operator is asked.
  if (ohneDatum && distinct < k) distinct = k;

  TdbProject* project = oProjecte->getAktProject();
  // A stored position is used only if its x is above 0; otherwise the dialog keeps the screen
  // centre from its constructor. poDesigned is needed for Left and Top to take effect.
  if (project && project->Prefposx() > 0) {
    dialog->SetPosition(poDesigned);
    dialog->SetLeft(project->Prefposx());
    dialog->SetTop(project->PrefPosy());
  }
  bool taken = false;
  bool remember = false;
  if (distinct >= 2) {
    taken = dialog->ShowTransparentModal() == mrOk;
    if (dialog->ErgebnisPref) db.SetRecPrefixP(dialog->ErgebnisPref->GetRecPrefixP());
    // Only a choice put to the operator is remembered, not one that followed by itself.
    remember = true;
  } else if (distinct == 1) {
    // With one distinct entity nobody is asked: the first valid member is read again by its place
    // and resolved for the day.
    walkGroup(P, QStringLiteral("1"), kPrefAuswahlMax, [&](TdbPrefix& member, int place) {
      if (place != first) return true;
      db.SetRecPrefixP(resolvedAt(member, Datum)->GetRecPrefixP());
      taken = true;
      return false;
    });
  }
  // Keeps the dialog's position with the project, from where the next call reads it.
  if (project) {
    project->setPrefposx(dialog->Left());
    project->setPrefPosy(dialog->Top());
    project->Change(eDBChangeStd, QStringLiteral("PrefAuswahl"));
  }
  if (!taken) {
    // Leaves no half-decided prefix in the caller's record.
    db.Clear();
  } else if (remember && aCall.trimmed().size() > 3) {
    // The operator's choice for this call is kept as an own entry.
    TdbPrefix own(ePrefixEig, eTreiberSQLite);
    // An own entry that already exists for the call is left alone. The condition above also needs
    // more than three characters: "DL1" is not kept, "DL1A" is.
    if (!own.FindePrefixPrim(aCall)) {
      own.Clear();
      db.CopyToEig(own);
      // Set after the copy, so that the entry is filed under the call and not under the prefix of
      // the group.
      own.SetPrefix(aCall);
      own.Add(eDBAddStd);
    }
  }
  return taken;
}

}  // namespace qy
