/*
 * Keeps the fixed facts of each job kind in one table and looks a row up by using the kind's
 * numeric value as the index. TAlleRout::InitDatei reads target, title and extension from the row,
 * and printerFontSize reads the font size. The table is constant, so the returned pointer stays
 * valid for the whole program run.
 */
#include "output/engine/output_jobs.h"

#include <array>

namespace qy {
namespace {

// Rows must stand in the order of enumDruckContest, since nothing but the position ties a row to
// its kind. A row too few still compiles: the last ones are then zeros with null text pointers.
constexpr std::array<OutputJob, 18> kJobs{{
    {ePrinterContest_Papier, 9, u"", u""},                                // PapierDeckblatt
    {ePrinterContest_Papier, 9, u"", u""},                                // PapierDuplikatListe
    {ePrinterContest_Papier, 10, u"", u""},                               // PapierMultiListe
    {ePrinterContest_Papier, 8, u"", u""},                                // PapierBandliste
    {ePrinterContest_Papier, 8, u"", u""},                                // PapierListe
    {ePrinterContest_Papier, 9, u"", u""},                                // PapierKomplett
    {ePrinterContest_ELog, 9, u"E-Log - Deckblattdatei", u"SUM"},         // ELogDeckblatt
    {ePrinterContest_ELog, 9, u"E-Log - Liste", u"ALL"},                  // EListe
    {ePrinterContest_STF, 9, u"STF - Datei", u"STF"},                     // STF
    {ePrinterContest_ADIF, 9, u"ADIF - Datei", u"ADI"},                   // ADIF
    {ePrinterContest_Cabrillo, 9, u"Cabrillo - Datei", u"CBR"},           // Cabrillo
    {ePrinterContest_ELog, 9, u"E-Log - Bandliste", u"BND"},              // EBandliste
    {ePrinterContest_ELog, 9, u"E-Log - Gesamtdatei", u"TXT"},            // EGesamt
    {ePrinterContest_CSV, 9, u"CSV - Datei", u"CSV"},                     // CSV
    {ePrinterContest_ELog, 9, u"E-Log - Multicheckliste", u"MUL"},        // EMultiListe
    {ePrinterContest_EDI, 9, u"EDI - Datei", u"EDI"},                     // EDI
    {ePrinterContest_ELog, 9, u"", u""},                                  // EGesamtFunkertag: no file
    {ePrinterContest_CSV_UKW, 9, u"CSV - Datei", u"CSV"},                 // CSV_UKW
}};

}  // namespace

// The cast makes a negative value huge, so one comparison covers both ends: 17 gives the last row,
// 18 gives nullptr.
const OutputJob* outputJob(enumDruckContest job) {
  return std::size_t(job) < kJobs.size() ? &kJobs[std::size_t(job)] : nullptr;
}

}  // namespace qy
