#pragma once
// TdbProjectBase, the record object of the project tables. One object
// serves one kind of project record (enumProject): a log project, an award
// evaluation, a label layout or a note. It opens its kind's table through
// oDatProject when it has no pair yet, keeps the record of its kind as read
// (iRec...) and as edited (neuRec...), and reads and writes single fields
// of the edited copy through some 740 accessors. Change and Add store the
// edited copy.
//
// The accessor rule: an accessor serves the kinds whose record holds its
// field; an award evaluation answers a setting that belongs to its log with
// the current log project's value (oProjecte), and ignores the setter;
// every other kind reads 0, false, the empty text or character 0 and its
// setter changes nothing. Flags read true for any non-zero byte and are
// written as 255; texts are cut to their field without notice. Most
// accessors follow from one table (project_fields.inc); the ones below it
// do more.
//
// The project record holds the passwords of online services; they pass
// through webdbpasswort and lotwtqslpw in the clear, and nothing here
// traces or shows them.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "settings/projects/field_access.h"
#include "settings/projects/project_record.h"
#include "settings/projects/project_tables.h"
#include "settings/projects/side_records.h"
#include "storage/table/dbbase.h"

namespace qy::project {
// The two copies of each kind's record and the working list of field
// definitions, kept on the heap (some 400 kB).
struct RecordCopies {
  TRecProject iRecProject, neuRecProject;
  TAuswertung iRecAuswertung, neuRecAuswertung;
  TRecLabel iRecLabel, neuRecLabel;
  TRecLabelNotiz iRecNotiz, neuRecNotiz;
  TLBFelderQY3_100 LBFelderIntern;
};
}  // namespace qy::project

class TdbProjectBase : public TdbBase {
 public:
  // Opens the kind's table (Nr numbers a temporary label table) unless a
  // pair is there already; mitopendb tells whether it did.
  TdbProjectBase(enumProject Typ, int Nr, enumTreiberTyp TreiberTyp);
  ~TdbProjectBase() override;

  TdbTreiber* getDB() override;
  // Copies the driver's current record into the read copy of the kind, and
  // with updateNeuRec into the edited copy too.
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
  QString getHauptKeyStr() override;
  std::uint8_t getHauptKeyNr() override { return 1; }

  // Writes the edited copy over the current record / as a new record; the
  // read copy then equals it and Add hands back the new record number in
  // autore. Kind 1 is read only. A block length outside the record's block
  // (0 to 40000 for a project, 0 to 60000 for a label or note) fails
  // without writing.
  virtual bool Change(enumDBChangeTyp Fast);
  virtual bool Add();
  // Empties the driver's work record and both copies of the kind's record.
  virtual void Clear();
  enumProject GetTyp() const { return Typ; }

  // ---- The accessor table ----
#define QY_FIELD(get, set, conv, p, e, l) \
  ::qy::project::conv::Value get();        \
  void set(::qy::project::conv::Value v);
#define QY_GETTER(get, conv, p, e, l) ::qy::project::conv::Value get();
#define QY_BAND_FIELD(get, set, p, e, band, unused) \
  bool get();                                       \
  void set(bool v);
#include "settings/projects/project_fields.inc"
#undef QY_FIELD
#undef QY_GETTER
#undef QY_BAND_FIELD

  // ---- Identity, descriptor and log defaults ----
  int autore();  // every kind
  // The log descriptor of a project (kinds 0, 1, 11), evaluation or label;
  // null for notes. getLL_ gives a zero-filled descriptor where there is
  // none.
  TLLogbuch* getLLP();
  TLLogbuch getLL_();
  void setLL(const TLLogbuch& LL);
  // The log defaults of a project (kinds 0, 1, 11), those of the current
  // project for an evaluation; null otherwise. getLogVorgabe_ gives a
  // zero-filled record where there are none.
  TLogVorgabe* getLogVorgabeP();
  TLogBuchY2000* getLogVorgabePL();
  TLogVorgabe getLogVorgabe_();
  virtual void setLogVorgabe(const TLogVorgabe& LV);

  // ---- Lists and split fields of the statistics and export settings ----
  // Element index 1..30 of the single-mode lists; empty outside.
  QString getStabEinzelModi(int index);
  void setStabEinzelModi(int index, const QString& s);
  QString getStatalleEinzelModi(int index);
  void setStatalleEinzelModi(int index, const QString& s);
  // Up to 60 characters, split over two fields in a project.
  QString exportnachadresse();
  void setExportnachAdresse(const QString& s);

  // ---- Log field definitions ----
  int LBFeldMin() const;
  int LBFeldMax() const;
  // Definition index of the kind (see project_base.cpp); null where there
  // is none. An empty definition 1..50 of a project is first filled with
  // its default in the edited copy.
  TLBFeld* getLBFeldP(int index, bool EGB);
  TLBFeld getLBFeld(int index, bool EGB);  // zero-filled where there is none
  // The 100 definitions of the kind; null for kinds without definitions.
  TLBFeld* getLBFelderP(bool EGB);
  std::array<TLBFeld, 100> getLBFelder(bool EGB);  // zero-filled where there are none
  // Definitions 1..60 of the record last read into aLBFelder (projects).
  void PackLBFelder(TLBFeld* aLBFelder);
  // Definitions 1..60 of felder into the edited record (projects, evaluations).
  void setLBFelder(const TLBFeld* felder);
  // The first definition whose Wert equals GlobCNr; -1 when none.
  int GlobCNr2LBFeldNr(int GlobCNr, bool EGB);

  // ---- Web services ----
  int webdbletztdatum(enumExternWebdb e);
  void setwebdbletztdatum(enumExternWebdb e, int i);
  QString webdbexportnicht_(enumExternWebdb e);
  void setwebdbexportnicht_(enumExternWebdb e, const QString& s);
  QString webdbcall(enumExternWebdb e);
  void setwebdbcall(enumExternWebdb e, const QString& s);
  QString webdbpasswort(enumExternWebdb e);
  void setwebdbpasswort(enumExternWebdb e, const QString& s);
  QString webdbspezial(enumExternWebdb e);
  void setwebdbspezial(enumExternWebdb e, const QString& s);
  QString webdbqsosince(enumExternWebdb e);
  void setwebdbqsosince(enumExternWebdb e, const QString& s);
  QChar webdbexportsent(enumExternWebdb e);
  void setwebdbexportsent(enumExternWebdb e, QChar c);
  enumWebdbauto webdbauto(enumExternWebdb e);
  void setwebdbauto(enumExternWebdb e, enumWebdbauto a);
  bool webdbprogrammende(enumExternWebdb e, std::uint8_t wo);
  void setwebdbProgrammende(enumExternWebdb e, std::uint8_t wo, bool b);
  std::uint8_t webdbprogrammendeWann(enumExternWebdb e, std::uint8_t wo);
  void setwebdbProgrammendeWann(enumExternWebdb e, std::uint8_t wo, int b);

  // ---- Label printer, block and evaluation column values ----
  QString drucker();
  void setdrucker(const QString& s);
  QByteArray getLBB();  // the 60000 bytes; zero-filled for kinds without one
  void setLBB(const TLabelBlock& LBB);
  void clearLBB();
  bool setVorauswahlSpalte_(int index, int wert);
  bool setAuswahlSpalte(int index, int wert);
  bool setEingereichtSpalte(int index, int wert);
  bool setBestaetigtSpalte(int index, int wert);
  bool setGesperrtSpalte(int index, int wert);

  // ---- Log-entry window ----
  enumLEFenster LEAnzeigeUnten1(enumLELayoutMode lbmode);
  enumLEFenster LEAnzeigeUnten2(enumLELayoutMode lbmode);
  enumLEFenster LEAnzeigeUnten3(enumLELayoutMode lbmode);
  enumLEFenster LEAnzeigerechts1(enumLELayoutMode lbmode);
  enumLEFenster LEAnzeigerechts2(enumLELayoutMode lbmode);
  void setLEAnzeigeUnten1(enumLEFenster fenster, enumLELayoutMode lbmode);
  void setLEAnzeigeUnten2(enumLEFenster fenster, enumLELayoutMode lbmode);
  void setLEAnzeigeUnten3(enumLEFenster fenster, enumLELayoutMode lbmode);
  void setLEAnzeigerechts1(enumLEFenster fenster, enumLELayoutMode lbmode);
  void setLEAnzeigerechts2(enumLEFenster fenster, enumLELayoutMode lbmode);
  bool splittervh_unten(enumLELayoutMode lbmode);
  void setSplittervh_unten(bool b, enumLELayoutMode lbmode);
  bool LEEingabeunten(enumLELayoutMode lbmode);
  void setLEEingabeunten(bool b, enumLELayoutMode lbmode);
  // True for kinds other than projects, and when the own call sign is the
  // one of the setting ToSetups::LEFensterEngCall.
  bool LEFenstereng(enumLELayoutMode lbmode);
  void setLEFenstereng(bool b, enumLELayoutMode lbmode);
  std::uint8_t externauto(enumLELayoutMode lbmode);
  void setexternauto(std::uint8_t b, enumLELayoutMode lbmode);
  std::uint8_t externclusternichtschliessen(enumLELayoutMode lbmode);
  void setexternclusternichtschliessen(std::uint8_t b, enumLELayoutMode lbmode);
  enumLELayoutMode aktlbmode();
  void setaktlbmode(enumLELayoutMode b);
  static enumLEFenster Byte2LEFenster(std::uint8_t b);
  static std::uint8_t LEFenster2byte(enumLEFenster f);
  // Splitter positions of the standard layout, by the window's code.
  std::uint16_t getSplitterrechts1(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getSplitterrechtsv1(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getSplitterrechts2(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getSplitterrechtsv2(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getsplitterunten1(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getsplitterunten2(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getsplitterunten3(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getsplitteruntenv1(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getsplitteruntenv2(enumLEFenster fenster, enumLELayoutMode lbmode);
  std::uint16_t getsplitteruntenv3(enumLEFenster fenster, enumLELayoutMode lbmode);
  void setsplitterrechts1(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitterrechtsv1(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitterrechts2(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitterrechtsv2(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitterunten1(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitterunten2(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitterunten3(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitteruntenv1(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitteruntenv2(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  void setsplitteruntenv3(enumLEFenster fenster, int wert, enumLELayoutMode lbmode);
  std::uint16_t getsplitterobenunten_(enumLELayoutMode lbmode);
  void setsplitterobenunten_(int wert, enumLELayoutMode lbmode);
  int LEScaleI();
  void setLEScaleI(int i);

  // ---- External ADIF log, notes, checks ----
  QString ExternADIFStationCall(std::uint8_t Nr);
  void setExternADIFStationCall(std::uint8_t Nr, const QString& s);
  QString SNotiz();
  void setSNotiz(const QString& s);  // at most 60000 characters are kept
  bool AutoCheck() { return false; }
  void setAutoCheck(bool) {}

  const enumProject Typ;
  // The object opened its table itself and closes it when destroyed.
  bool mitopendb = false;

 private:
  std::unique_ptr<qy::project::RecordCopies> copies_;

 public:
  TRecProject& iRecProject;
  TRecProject& neuRecProject;
  TAuswertung& iRecAuswertung;
  TAuswertung& neuRecAuswertung;
  TRecLabel& iRecLabel;
  TRecLabel& neuRecLabel;
  TRecLabelNotiz& iRecNotiz;
  TRecLabelNotiz& neuRecNotiz;
  // Working list of 100 definitions filled by getLBFelderP.
  TLBFeld* const LBFelderIntern;

  // Kind groups of the accessor rule.
  bool isProject() const { return Typ == eProjectProject || Typ == eProjectProjectTemp; }
  bool isLabel() const { return Typ >= eProjectLabel && Typ <= eProjectLabelTemp; }
  bool isNote() const { return Typ >= eProjectLabelNotiz && Typ <= eProjectAuswertungNotiz; }

 protected:
  // The edited and read copies of the kind's record, their size, the length
  // a write stores and whether that length fits the record's block; no
  // copies for a kind without a record.
  struct Written {
    void* edited = nullptr;
    void* read = nullptr;
    std::size_t size = 0;
    int length = 0;
    bool valid = false;
  };
  Written written();

 private:
  // The record number of the record LBFelderIntern was packed from.
  std::int32_t packedFrom_ = 0;
};
