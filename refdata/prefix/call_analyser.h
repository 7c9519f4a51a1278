#pragma once
// ToPrefix, the call-sign analyser (oPrefix), with the process-wide state of
// the prefix lookup: the built-in records of German calls, which a prefix
// table object fills when it loads its prefix cache (main-table records
// whose Prefix and DXCC are both "DL", "DLDM" or "DMY2").

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "foundation/strings/word_test_kinds.h"
#include "refdata/entities/adif_entities.h"
#include "refdata/prefix/prefix_records.h"

class ToPrefix {
 public:
  TPrefix PrefixDL{};
  TPrefix PrefixDLDM{};
  TPrefix PrefixDMY2{};

  // ---- Entities as a whole (refdata/entities/) ----

  // The ADIF entity table, copied when the analyser is created.
  qy::AdifEntityTable AdifNr = qy::adifEntityTable();
  // The ADIF number of an entity prefix (compared trimmed); 0 when none,
  // and for an empty or blank text.
  int DXCC2ADIFNr(const QString& dxcc) const;
  // The table entry (five characters) of the whole number in Nr, or of b;
  // empty for a text that is no whole number and for numbers outside
  // 1..522.
  QString ADIFNr2DXCC(const QString& Nr) const;
  QString ADIFNrInt2DXCC(int b) const;

  // The German form of an English entity name: the German name of a name in
  // the table (compared in upper case), else the name with every known name
  // or word inside it that stands between blanks, brackets, "-", "." or ":"
  // replaced by its German name.
  QString PrefixDeutsch(const QString& PrefName) const;

  // The entities whose records match a search word (in upper case) in their
  // entity, prefix, selection or English or German name, also through the
  // German spellings and adjectives of the name table. The entries, sorted
  // and joined by blanks: "DXCC;;" of each main or deleted entity with
  // nurhauptdxcc, else "DXCC;Prefix;sel" of each record.
  QString FindeSuchwortInCountrynamen(const QString& suchwort, bool nurhauptdxcc);

  // A display list of entities, lines "key;name;mark" (mark "(-)" for a
  // deleted entity): DXCC entities with dxcc_wae (with or without the
  // deleted ones), else WAE entities. mitLand and mitDelKennung have no
  // effect. The DXCC lists are kept after the first call, sorted.
  void getPrefixListe(QStringList& ts, bool mitDel, bool dxcc_wae, bool mitLand,
                      bool mitDelKennung);
  // Positions prefindex in the sorted list on the line of the entity name
  // (its key); true when that line begins with the key and ";".
  bool FindeInPrefixListe(const QString& name, const QStringList& tsprefixe, int& prefindex,
                          bool mitDel);
  // Makes the records (FK/C, FK/C), (GM, GM/SH) and (GM, GM/SC) of the main
  // prefix table main records.
  void KorrekturPrefixDateiQY();

  // "DXCC;Prefix;sel;COUNTRY;GERMAN NAME" of each main-table record from
  // the name "0" on in name order; built on first use, kept for the run.
  std::unique_ptr<QStringList> TSDXCCCountry;
  // Sorted copies of the DXCC lists of getPrefixListe; empty until built.
  QStringList PrefixListeMitDel;
  QStringList PrefixListeOhneDel;
};

// Created by the reference-data layer; nullptr outside it.
extern ToPrefix* oPrefix;
