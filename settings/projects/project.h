#pragma once
// TdbProject, the project record object the rest of the program creates:
// TdbProjectBase with a flush mode for every write, a caller tag on the
// writing operations, the remembered list positions of the log windows,
// searches by number and by label name, the notes of evaluations and
// labels, copying between objects, the set-up of a new project, the column
// numbers of the log descriptor and the repair pass of the label tables.
// The log field catalogue and the field lists (field_catalogue.cpp,
// field_lists.cpp) are further operations of this class.

#include <QString>
#include <array>
#include <cstdint>

#include "settings/projects/field_options.h"
#include "settings/projects/project_base.h"

class TdbProject : public TdbProjectBase {
 public:
  TdbProject(enumProject Typ, int Nr, enumDBFlushMode flush, enumTreiberTyp TreiberTyp);

  enumDBFlushMode getFlush() const { return flush; }
  void setFlush(enumDBFlushMode e) { flush = e; }

  // Writes with the object's flush mode, which is put back afterwards;
  // false without a driver. vonwo names the caller.
  using TdbProjectBase::Add;
  using TdbProjectBase::Change;
  bool Add(const QString& vonwo);
  bool Change(enumDBChangeTyp Fast, const QString& vonwo);
  bool Loesche() override;
  // Both also reset the nine remembered item indexes (Naechste only when it
  // moved).
  void Clear() override;
  bool Naechste(bool mitFindeIntern, bool mitFuelleRec) override;

  // The remembered item indexes of the log windows.
#define QY_ITEM_INDEX(get, set, n) \
  int get() const { return itemIndexes_[n]; } \
  void set(int i) { itemIndexes_[n] = i; }
  QY_ITEM_INDEX(getLogitemindex, setLogitemindex, 0)
  QY_ITEM_INDEX(getLogVorauswahlitemindex, setLogVorauswahlitemindex, 1)
  QY_ITEM_INDEX(getLogAuswahlitemindex, setLogAuswahlitemindex, 2)
  QY_ITEM_INDEX(getLogEingereichtitemindex, setLogEingereichtitemindex, 3)
  QY_ITEM_INDEX(getLogBestaetigtitemindex, setLogBestaetigtitemindex, 4)
  QY_ITEM_INDEX(getLogGesperrtitemindex, setLogGesperrtitemindex, 5)
  QY_ITEM_INDEX(getLog2itemindex, setLog2itemindex, 6)
  QY_ITEM_INDEX(getQsoitemindex, setQsoitemindex, 7)
  QY_ITEM_INDEX(getQso2itemindex, setQso2itemindex, 8)
#undef QY_ITEM_INDEX
  void SaveLogIndexe() { savedItemIndexes_ = itemIndexes_; }
  void ResetLogIndexe() { itemIndexes_ = savedItemIndexes_; }

  // Positions on the record numbered i (projects, evaluations, notes).
  bool FindeNr(int i);
  // Positions on a label record (label kinds).
  bool FindeGruppeName(const QString& Gruppe, const QString& Name, int lfdNummer);
  bool FindeName(const QString&) { return false; }

  // The note of an evaluation, label or label template; empty without one.
  QString getNotiz();
  // Writes the note, creating it (and setting RefNotiz) when there is none;
  // with speichern this record is stored too. The note's record number; 0
  // for kinds without notes.
  int setNotiz(const QString& s, bool speichern);

  // Copies d's edited record (both projects or both labels) and adds it,
  // writes it over the current record or only copies it; false when the
  // kinds do not match.
  bool copyFrom_(TdbBase* d, enumDBcopyWie wie, const QString& vonwo);
  // The edited label record (label kinds; others leave trec untouched).
  void getRecLabel(TRecLabel& trec);
  void setRecLabel(const TRecLabel& trec);

  enumLEFelderLayout GetLEFelderLayout();
  void SetLEFelderLayout(enumLEFelderLayout e);

  // Resets the field definitions of a project or evaluation to the defaults.
  void InitProjectQY3();
  // The settings of a new project.
  void InitProjectVonNull();
  // The index counts and column numbers of the descriptor by its program.
  void setIndexe_und_Feldnummern();
  // Repair pass Durchgang over every record of the object's label kind.
  void Korrektur(std::uint8_t Durchgang);

  // ---- The log field catalogue (field_catalogue.cpp) ----
  // Every global column number 1..87 of a log: its caption, ADIF name or
  // SQL column (options e), its rank in grouped lists, its display format
  // and its column in the project's log. For an imported log (a file type
  // other than 9 and 5) the names come from the file's column descriptors:
  // they are outside input, and whoever puts them into SQL checks them as
  // identifiers first.
  QString GlobCNr2Feldname(int GlobCNr, bool dazivezi, const enumsetProjectFeldOptions& e,
                           bool EGB, bool GlobCUmsetzungBeiADIF);
  QString GlobCNr2Feldrang(int GlobCNr, bool dazivezi);
  QString getFormatString(int index);
  int GlobCNr2Feldindex(int GlobCNr);

  // ---- Sort lists, searchable fields and list columns (field_lists.cpp) ----
  void getSortItems(QStringList& ts, QStringList* tsi, bool LC, const enumsetProjectFeldOptions& e,
                    bool EGB);
  int SortlistIndex2GlobCNr_(int sortlistindex, const enumsetProjectFeldOptions& e, bool LC,
                             bool EGB);
  int GlobCNr2SortListIndex(int GlobCNr, bool LC, bool EGB);
  int SortlistIndex2KeyNr(int sortlistindex, bool LC, bool EGB);
  int GlobCNr2KeyNr_(int GlobCNr, enumLbWas eLbWas, bool LC);
  int GlobCNr2KeyNr_neu(int GlobCNr, bool EGB);
  int Key2SortlistIndex(int key, bool LC, const QStringList& ts, bool EGB);
  int KeyNr2GlobCNr(int key);
  int GlobCNr2Internindex(int Globcnr);
  int getKeyLen(int GlobCNr, bool EGB);
  QString getSortStringmin(int index);
  void getMatchItems(QStringList& ts, bool LC, const enumsetProjectFeldOptions& e, bool EGB,
                     bool nurSQLFelder);
  int Matchliste2GlobCNr(int matchfeldnr, bool EGB, bool nurSQLFelder);
  void getMatchItemsFromIndex(QStringList& ts, enumLbWas eLbWas, bool LC,
                              const enumsetProjectFeldOptions& e);
  // The number in brackets of the chosen entry (file type 9); the item
  // index for other logs. A bracket text that is no number throws
  // qy::ConversionError.
  int GetGruppenFeldItemIndex(const qy::ChoiceBox& F);
  void SetGruppenFeldItemIndex(qy::ChoiceBox& F, int index);
  QString GetGruppenFeldCaption(const qy::ChoiceBox& F, int index);
  QString GetGruppenFeldCaption(const QStringList& F, int index);
  bool IstSQLFeld(int index);
  int SpaltenNr2GlobCNr(int index, enumLbWas eLbWas);
  void LoescheSpalten(enumLbWas eLbWas);

 private:
  enumDBFlushMode flush;
  std::array<int, 9> itemIndexes_{};
  std::array<int, 9> savedItemIndexes_{};
};
