#pragma once
// TToolsListeDruckFkt (oToolsListeDruckFkt): prints the rows of a list
// window's range (zd_von_bis.h) as a table through oPrintSS: on every page
// the page number, the list's title with the own call sign, the column
// titles and, on request, vertical lines between the columns; on the first
// page the range. Columns keep the proportions of the list's grid, scaled
// from the grid's font to the print font and from the screen to the
// printer; a column of width 0 takes no room. Only a list in its detail
// view can be printed.
//
// A progress callback hears of the start, of every skipped and every
// printed record with its row text, and of the end; it can ask to stop,
// which ends the print after the record then being printed.

#include <QString>
#include <array>
#include <functional>

class TZDVonBis;

enum enumListendruckFortschritt {
  eListendruckFInit,
  eListendruckFProgress1,  // a record was skipped
  eListendruckFProgress2,  // a record is printed
  eListendruckFEnd,
};

using PFortschrittListendruck =
    std::function<void(enumListendruckFortschritt mode, const QString& zeile, bool& abbruchangefordert)>;

class TToolsListeDruckFkt {
 public:
  // False, after a hint, when the list is not in its detail view, and when
  // the printer cannot start the job.
  bool DruckeListe(TZDVonBis* ZDVonBis, const PFortschrittListendruck& OnFortschritt, bool Liniensenkrecht);

  // The layout of the last print, in printer pixels: the width of columns
  // 1 to 52 (0: not printed) and the row step.
  static constexpr int kSpalten = 52;
  std::array<int, kSpalten + 1> Spaltenbreite{};
  int Zeilenschritt = 0;

 private:
  void Kopf(bool ersteSeite);
  void Zeile(const QString& row);
  void Linien();

  int ersteSpalte_ = 1;
  bool linien_ = false;
  QString bereich_;  // the range line of the first page
  TZDVonBis* range_ = nullptr;
};

// Created by the output folder's service layer; nullptr outside it.
extern TToolsListeDruckFkt* oToolsListeDruckFkt;
