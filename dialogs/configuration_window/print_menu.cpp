// The output menu of the configuration window: its entries follow the
// outputs the contest accepts, and each one hands its kind to the output
// jobs.

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/contest_keys.h"
#include "contest/tables/db_contest.h"
#include "controls/buttons/vqbitbtn.h"
#include "dialogs/configuration/contest_module_access.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration/output_job.h"
#include "dialogs/configuration_window/configuration_window.h"
#include "foundation/messages/vqmessage.h"
#include "layout/vqlayout.h"
#include "platform/widgets/menus.h"

namespace out = qy::outputItem;

// Makes one entry, owned by the window, and appends it to the popup, so the order of calls is the
// order in the menu. The popup must exist already. A click runs DruckeContest with the given kind
// and a null band; callers that need more replace OnClick afterwards.
TMenuItem* ConfigurationWindow::menuItem(const char* name, const QString& caption, enumDruckContest kind) {
  auto* item = new TMenuItem(this);
  item->SetName(QString::fromLatin1(name));
  item->SetCaption(caption);
  item->OnClick = [this, kind](TObject*) { DruckeContest(kind, QChar()); };
  // Whether a layout exists is tested when the menu is measured or drawn, not when the entry is
  // built; without one the handler leaves everything as it is.
  item->OnMeasureItem = [this](TObject* sender, TCanvas* canvas, int& width, int& height) {
    if (oLayout) oLayout->menuItems().GlobPopupMeasureItem(sender, canvas, width, height, this);
  };
  item->OnDrawItem = [this](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
    if (oLayout) oLayout->menuItems().GlobPopupDrawItem(sender, canvas, rect, selected, this);
  };
  druckwagpopup->Items()->Add(item);
  return item;
}

void ConfigurationWindow::buildMenu() {
  druckwagpopup = new TPopupMenu(this);
  druckwagpopup->SetName(QStringLiteral("druckwagpopup"));
  // Without owner drawing the popup would not call the measure and draw handlers that menuItem
  // sets.
  druckwagpopup->SetOwnerDraw(true);
  // A caption of "-" makes the entry a separator. It takes no click, so its kind is left empty.
  const auto line = [this](const char* name) { return menuItem(name, QStringLiteral("-"), {}); };
  DruckCabrillo = menuItem("DruckCabrillo", QStringLiteral("Cabrillo-Datei (empfohlen)"), eDruckContest_Cabrillo);
  DruckSTF = menuItem("DruckSTF", QStringLiteral("STF-Datei (empfohlen)"), eDruckContest_STF);
  DruckEDI = menuItem("DruckEDI", QStringLiteral("EDI-Datei (empfohlen)"), eDruckContest_EDI);
  // Replaces the plain handler, because a mixed log needs one run for each band.
  DruckEDI->OnClick = [this](TObject*) { DruckEDIClick(); };
  line("N0");
  ELogGesamtdatei1 = menuItem("ELogGesamtdatei1", QStringLiteral("E-Log Gesamtdatei"), eDruckContest_EGesamt);
  DruckELogDeckblatt = menuItem("DruckELogDeckblatt", QStringLiteral("E-Log Deckblatt"), eDruckContest_ELogDeckblatt);
  DruckELogListe = menuItem("DruckELogListe", QStringLiteral("E-Log QSO-Liste"), eDruckContest_EListe);
  DruckEBandliste = menuItem("DruckEBandliste", QStringLiteral("E-Log Band-Liste"), eDruckContest_EBandliste);
  DruckEMultiliste =
      menuItem("DruckEMultiliste", QStringLiteral("E-Log Multi-Checkliste"), eDruckContest_EMultiListe);
  // Kept as a member, unlike the other two separators, because a VHF log hides the E-Log entries
  // between N0 and N1; if N1 stayed visible, two lines would follow each other.
  N1 = line("N1");
  DruckADIF = menuItem("DruckADIF", QStringLiteral("ADIF- Exportdatei der QSO-Liste"), eDruckContest_ADIF);
  DruckADIF->OnClick = [this](TObject*) { DruckADIFClick(); };
  DruckCSV = menuItem("DruckCSV", QStringLiteral("CSV- Exportdatei der QSO-Liste"), eDruckContest_CSV);
  // The kind is chosen at the click, so it follows the log type valid then and not the one at the
  // time the menu was built.
  DruckCSV->OnClick = [this](TObject*) {
    DruckeContest(typ() == 48 ? eDruckContest_CSV_UKW : eDruckContest_CSV, QChar());
  };
  line("N2");
  DruckPapierDeckblatt = menuItem("DruckPapierDeckblatt", QStringLiteral("Papierlog - Deckblatt drucken"),
                                  eDruckContest_PapierDeckblatt);
  DruckPapierListe =
      menuItem("DruckPapierListe", QStringLiteral("Papierlog - QSO-Liste drucken"), eDruckContest_PapierListe);
  DruckPapierBandliste = menuItem("DruckPapierBandliste", QStringLiteral("Papierlog - Band-Liste drucken"),
                                  eDruckContest_PapierBandliste);
  DruckPapierMultiListe = menuItem("DruckPapierMultiListe", QStringLiteral("Papierlog - Multi-Checkliste drucken"),
                                   eDruckContest_PapierMultiListe);
}

// Runs the accept step as for an output, with the checks on, then sets the entries from the
// contest's rules and opens the menu. This happens at each opening, so the entries follow the
// rules in force at that moment.
void ConfigurationWindow::ZeigeDruckMenue() {
  const bool accepted = acceptStep(true, true, false);
  if (!accepted && !menueTrotzFehler) return;
  const TContestRec& rec = rules();
  // Type 48 is treated as the VHF log, here as well as in the CSV and EDI handlers.
  const bool ukw = typ() == 48;
  const auto has = [&rec](std::uint8_t item) { return rec.Drucken.contains(item); };
  // Entry, whether the contest accepts it, whether a VHF log offers it.
  const struct {
    TMenuItem* item;
    bool enabled;
    bool vhf;
  } entries[] = {
      {DruckCabrillo, has(out::cabrilloFile), false},
      {DruckSTF, has(out::stfFile), false},
      {DruckEDI, has(out::ediFile) || ukw, true},
      {ELogGesamtdatei1, has(out::eLogCoverSheet) || has(out::eLogQsoList), false},
      {DruckELogDeckblatt, has(out::eLogCoverSheet), false},
      {DruckELogListe, has(out::eLogQsoList), false},
      {DruckEBandliste, has(out::eLogBandList), false},
      {DruckEMultiliste, has(out::eLogMultiplierList), false},
      {N1, true, false},
      {DruckADIF, has(out::adifFile) || ukw, true},
      {DruckCSV, true, true},
      {DruckPapierDeckblatt, has(out::paperCoverSheet), false},
      {DruckPapierListe, has(out::paperQsoList) || ukw, true},
      {DruckPapierBandliste, has(out::paperBandList), false},
      {DruckPapierMultiListe, has(out::paperMultiplierList), false},
  };
  // A contest outside VHF shows all entries and greys out those it does not accept. A VHF log
  // shows only the entries marked for it, and these are enabled whatever Drucken contains, through
  // the "|| ukw" or the constant true in the table.
  for (const auto& e : entries) {
    e.item->SetVisible(!ukw || e.vhf);
    e.item->SetEnabled(e.enabled);
  }
  // The captions depend on Enabled(), so they can be set only after the loop. A disabled entry
  // loses its "(empfohlen)"; the Cabrillo entry does so only with kurzCabrillo set.
  DruckCabrillo->SetCaption(DruckCabrillo->Enabled() || !kurzCabrillo ? QStringLiteral("Cabrillo-Datei (empfohlen)")
                                                                      : QStringLiteral("Cabrillo-Datei"));
  DruckSTF->SetCaption(DruckSTF->Enabled() ? QStringLiteral("STF-Datei (empfohlen)")
                                           : QStringLiteral("STF-Datei"));
  DruckEDI->SetCaption(DruckEDI->Enabled() ? QStringLiteral("EDI-Datei (empfohlen)")
                                           : QStringLiteral("EDI-Datei"));
  // The menu opens at the button's upper right corner, converted because Popup expects screen
  // coordinates.
  const QPoint at = btnDruck->ClientToScreen(QPoint(btnDruck->Width(), 0));
  druckwagpopup->Popup(at.x(), at.y());
}

void ConfigurationWindow::DruckADIFClick() {
  // The hint only informs: the export follows whatever the operator does.
  oMessages->vqWeiter(QStringLiteral("Contest"), QStringLiteral("Exportdatei"),
                      QStringLiteral("Achtung: Bitte die Ausschreibung beachten, ob ADIF-Dateien erwünscht "
                                     "sind und akzeptiert werden."),
                      false);
  DruckeContest(eDruckContest_ADIF, QChar());
}

// Writes a single EDI file, or one per band if the log is of type 48 and its additional header
// record has ukwmitbandnr set.
void ConfigurationWindow::DruckEDIClick() {
  TdbContest& kopf = kopfTab();
  auto* access = qy::Hook<qy::ContestModuleAccess>::installed();
  // The type is tested first, so the additional header record is read only for a VHF log.
  if (typ() != 48 || !access->aktdbContestKopfZus().getRecKopfZus().ukwmitbandnr) {
    DruckeContest(eDruckContest_EDI, QChar());
    return;
  }
  // A mixed log: one file per band, in the order of the bands' contacts.
  QList<QChar> bands;
  {
    // A table object of its own walks the contacts, so the header table keeps its position. The
    // block ends its life before the output jobs start.
    TdbContest qso(kopf.GetQSOTyp(), kopf.getRecKopf().Nummer);
    QChar previous;
    for (bool found = qso.Erste(11, eDBLimitAll); found; found = qso.Naechste(true, true)) {
      const QChar band = qso.clBandcode();
      // Only neighbouring repeats are dropped: A, A, B gives A and B. A band gets just one file as
      // long as the walk delivers its contacts together. A log without contacts leaves the list
      // empty and writes nothing.
      if (band != previous) bands.append(band);
      previous = band;
    }
  }
  // Each call handles its own exceptions, so after an error in one band the next ones still run.
  for (QChar band : bands) DruckeContest(eDruckContest_EDI, band);
}

// The common end of all output entries. A null ukwband means that no single band is asked for.
// Exceptions derived from std::exception, from the job or from the handling of the form around it,
// end here as an error message.
void ConfigurationWindow::DruckeContest(enumDruckContest wasdrucken, QChar ukwband) {
  auto* access = qy::Hook<qy::ContestModuleAccess>::installed();
  // Every file carries what the form shows; the stored log and own station
  // change only when the operator takes the changes.
  try {
    Ctrl->runWithFormShown([&] {
      qy::Hook<qy::OutputJobs>::get().run(
          {wasdrucken, ukwband, &rules(), &kopfTab(), &access->aktdbContestKopfZus(), this});
    });
  } catch (const std::exception& e) {
    oMessages->vqFehler(QString::fromStdString(e.what()));
  }
}
