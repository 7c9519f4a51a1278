#pragma once
// ToProjecte (one instance, oProjecte): the current log project and label
// project, the number of the current project, the 100 default log field
// definitions every project falls back on, and the list of stored logs.
// The two project objects are created on first use and owned here; they
// are freed unstored when oProjecte is destroyed, before the databases
// close.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "settings/projects/project.h"

class ToProjecte {
 public:
  ToProjecte();  // fills the default definitions
  ~ToProjecte();
  ToProjecte(const ToProjecte&) = delete;
  ToProjecte& operator=(const ToProjecte&) = delete;

  // The current log / label project, created and put on the first record
  // in key order on first use. The caller must not free it.
  TdbProject* getAktProject();
  TdbProject* getAktLabel();
  // Makes project Nr current (0: the current record stays); with
  // altspeichern the current record is stored first. False when Nr was not
  // found; GlobAktProject takes Nr in every case.
  bool setAktProject(int Nr, bool altspeichern);
  // Makes the label of that group and name current; false (and an empty
  // record) when there is none.
  bool setAktLabel(const QString& Gruppe, const QString& Name);
  void reloadAktProject(int Nr);
  // Store and free the current project / label object.
  void closeAktProject();
  void closeAktLabel();
  void ReopenAktLabel();
  // Forgets the current project object without storing or freeing it.
  void AktProjectNil();
  // Frees both project objects without storing them.
  void EntferneTreiber();

  // Writes default definitions into LBFelder (100 entries): nr 0 writes
  // 1..56, nr 1..56 that one; 48..50 are the award-status fields for
  // eProjectAuswertung and reserved entries for every other kind.
  void InitProjectQY3(std::uint8_t nr, TLBFeld* LBFelder, enumProject eProj);
  // The name of the log project whose import file name occurs in
  // importdatei; importdatei itself when there is none.
  QString GetQYLogName(const QString& importdatei);
  // The stored log projects as "Name  (ImportDatei)" in the order of key
  // sort (0: the setting lbwahlSortierung, else key 1) and the position of
  // the current one (0 when it is not listed).
  void getListeLogs(QStringList& Liste, int& Listeindex, std::uint8_t sort);
  // Shortens the import file names of the suite's own logs in such a list.
  static void verkuerzeListeLogs(QStringList& Liste);

  int GlobAktProject = 0;
  TLBFeld QY3LBFelder[100];
  // The project object handed to a legacy conversion while it runs.
  TdbBase* IsamProject = nullptr;

 private:
  static std::unique_ptr<TdbProject> newObject(enumProject kind);

  std::unique_ptr<TdbProject> aktProject_;
  std::unique_ptr<TdbProject> aktLabel_;
};

// Created by the settings layer; nullptr outside it.
extern ToProjecte* oProjecte;
