#pragma once
// TdbCallBase, the record object of the callsign tables: one object works on
// one table kind (enumCall) and keeps the current record of its table as
// read (iRec...) and an edited copy (neuRec...), using only the pair of
// buffers of its kind. The getters read and the setters change the edited
// copy; Change and Add store it. Each field maps onto a tag of the tagged
// area in the call list and the call book, onto a fixed field in the older
// layouts; a kind without the field reads empty text and ignores the
// setter.
//
// The object opens its kind's table through oDatCall when it has no pair
// yet (with SQLite it always gets one of its own) and closes what it opened
// when it is destroyed. TdbCall adds the lookup and the repair step.

#include <QString>
#include <cstdint>

#include "refdata/callbook/call_records.h"
#include "storage/table/dbbase.h"

class TdbCallBase : public TdbBase {
 public:
  TdbCallBase(enumCall Typ, enumTreiberTyp TreiberTyp);
  ~TdbCallBase() override;

  TdbTreiber* getDB() override;
  // Copies the driver's current record into the current-record buffer, and
  // into the edited one with updateNeuRec (the current one is always
  // refreshed). Nothing when the driver has no record.
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
  // The call sign of the current record; for ISAM padded or cut to the key
  // width (10, 14 for eCallContLoc).
  QString getHauptKeyStr() override;
  std::uint8_t getHauptKeyNr() override { return 1; }

  // Write the edited record over the current one / as a new record; on
  // success the current record equals it. The call list and the call book
  // are stored with their used part only.
  virtual bool Change(enumDBChangeTyp Fast);
  virtual bool Add(enumDBAddTyp Fast);
  // Empties the driver's work record and both buffers of the kind.
  void Clear();
  enumCall getTyp() const { return Typ; }

  // The call sign, as stored. SetCall stores it in upper case, cut to the
  // kind's call field (14 characters, 10 in the older layouts and notes).
  QString Call() const;
  void SetCall(const QString& s);
  // The note of eCallCBNotiz: up to 282 characters, each kept as the low
  // byte of its code.
  QString Notiz() const;
  void SetNotiz(const QString& s);
  int Loc1() const { return 0; }

  // Tagged fields give their trimmed text; fixed fields of the older
  // layouts give their text as stored. GebDatum gives empty text for the
  // placeholders "01.01.1600", "00.01.1600" and "2000".
  QString Loc() const { return feld(Feld::Loc); }
  void SetLoc(const QString& s) { setFeld(Feld::Loc, s); }
  QString DIG() const { return feld(Feld::DIG); }
  void SetDIG(const QString& s) { setFeld(Feld::DIG, s); }
  QString AGCW() const { return feld(Feld::AGCW); }
  void SetAGCW(const QString& s) { setFeld(Feld::AGCW, s); }
  QString ExCall() const { return feld(Feld::ExCall); }
  void SetExCall(const QString& s) { setFeld(Feld::ExCall, s); }
  QString Kennung() const { return feld(Feld::Kennung); }
  void SetKennung(const QString& s) { setFeld(Feld::Kennung, s); }
  QString Name() const { return feld(Feld::Name); }
  void SetName(const QString& s) { setFeld(Feld::Name, s); }
  QString MF() const { return feld(Feld::MF); }
  void SetMF(const QString& s) { setFeld(Feld::MF, s); }
  QString DOK() const { return feld(Feld::DOK); }
  void SetDOK(const QString& s) { setFeld(Feld::DOK, s); }
  QString ExCall2() const { return feld(Feld::ExCall2); }
  void SetExCall2(const QString& s) { setFeld(Feld::ExCall2, s); }
  QString ExCall3() const { return feld(Feld::ExCall3); }
  void SetExCall3(const QString& s) { setFeld(Feld::ExCall3, s); }
  QString GebDatum() const { return feld(Feld::GebDatum); }
  void SetGebDatum(const QString& s) { setFeld(Feld::GebDatum, s); }
  QString EMailwww() const { return feld(Feld::EMailwww); }
  void SetEMailwww(const QString& s) { setFeld(Feld::EMailwww, s); }
  QString Mitglied() const { return feld(Feld::Mitglied); }
  void SetMitglied(const QString& s) { setFeld(Feld::Mitglied, s); }
  QString GebJahr() const { return feld(Feld::GebJahr); }
  void SetGebJahr(const QString& s) { setFeld(Feld::GebJahr, s); }
  QString M1() const { return feld(Feld::M1); }
  void SetM1(const QString& s) { setFeld(Feld::M1, s); }
  QString M2() const { return feld(Feld::M2); }
  void SetM2(const QString& s) { setFeld(Feld::M2, s); }
  QString M3() const { return feld(Feld::M3); }
  void SetM3(const QString& s) { setFeld(Feld::M3, s); }
  QString M4() const { return feld(Feld::M4); }
  void SetM4(const QString& s) { setFeld(Feld::M4, s); }
  QString M5() const { return feld(Feld::M5); }
  void SetM5(const QString& s) { setFeld(Feld::M5, s); }
  QString M6() const { return feld(Feld::M6); }
  void SetM6(const QString& s) { setFeld(Feld::M6, s); }
  QString M7() const { return feld(Feld::M7); }
  void SetM7(const QString& s) { setFeld(Feld::M7, s); }
  QString M8() const { return feld(Feld::M8); }
  void SetM8(const QString& s) { setFeld(Feld::M8, s); }
  QString M9() const { return feld(Feld::M9); }
  void SetM9(const QString& s) { setFeld(Feld::M9, s); }
  QString M10() const { return feld(Feld::M10); }
  void SetM10(const QString& s) { setFeld(Feld::M10, s); }
  QString LDK() const { return feld(Feld::LDK); }
  void SetLDK(const QString& s) { setFeld(Feld::LDK, s); }
  QString QTH() const { return feld(Feld::QTH); }
  void SetQTH(const QString& s) { setFeld(Feld::QTH, s); }
  QString QSLvia() const { return feld(Feld::QSLvia); }
  void SetQSLvia(const QString& s) { setFeld(Feld::QSLvia, s); }
  QString CallBem() const { return feld(Feld::CallBem); }
  void SetCallBem(const QString& s) { setFeld(Feld::CallBem, s); }
  QString Op1() const { return feld(Feld::Op1); }
  void SetOp1(const QString& s) { setFeld(Feld::Op1, s); }
  QString Op2() const { return feld(Feld::Op2); }
  void SetOp2(const QString& s) { setFeld(Feld::Op2, s); }
  QString Op3() const { return feld(Feld::Op3); }
  void SetOp3(const QString& s) { setFeld(Feld::Op3, s); }
  QString Op4() const { return feld(Feld::Op4); }
  void SetOp4(const QString& s) { setFeld(Feld::Op4, s); }
  QString Op5() const { return feld(Feld::Op5); }
  void SetOp5(const QString& s) { setFeld(Feld::Op5, s); }
  QString Op6() const { return feld(Feld::Op6); }
  void SetOp6(const QString& s) { setFeld(Feld::Op6, s); }
  QString Op7() const { return feld(Feld::Op7); }
  void SetOp7(const QString& s) { setFeld(Feld::Op7, s); }
  QString Op8() const { return feld(Feld::Op8); }
  void SetOp8(const QString& s) { setFeld(Feld::Op8, s); }
  QString Op9() const { return feld(Feld::Op9); }
  void SetOp9(const QString& s) { setFeld(Feld::Op9, s); }
  QString Op10() const { return feld(Feld::Op10); }
  void SetOp10(const QString& s) { setFeld(Feld::Op10, s); }
  QString USStaat() const { return feld(Feld::USStaat); }
  void SetUSStaat(const QString& s) { setFeld(Feld::USStaat, s); }
  QString USCounty() const { return feld(Feld::USCounty); }
  void SetUSCounty(const QString& s) { setFeld(Feld::USCounty, s); }
  QString IOTA() const { return feld(Feld::IOTA); }
  void SetIOTA(const QString& s) { setFeld(Feld::IOTA, s); }
  QString ITU() const { return feld(Feld::ITU); }
  void SetITU(const QString& s) { setFeld(Feld::ITU, s); }
  QString CQ() const { return feld(Feld::CQ); }
  void SetCQ(const QString& s) { setFeld(Feld::CQ, s); }
  QString DatenDatum() const { return feld(Feld::DatenDatum); }
  void SetDatenDatum(const QString& s) { setFeld(Feld::DatenDatum, s); }
  QString EMail() const { return feld(Feld::EMail); }
  void SetEMail(const QString& s) { setFeld(Feld::EMail, s); }

  const enumCall Typ;
  // The object opened its table itself and closes it when destroyed.
  bool mitopendb = false;
  TCallBuchY2000 iRecCBQy2;
  TCallbuch iRecCB;
  TCallNotiz iRecCBNotiz;
  CallQy2Dat iRecHGQy2;
  TContCallLoc iRecContLoc;
  CallQy2Dat neuRecHGQy2;
  TContCallLoc neuRecContLoc;
  CallDat iRecHG;
  TCallBuchY2000 neuRecCBQy2;
  TCallbuch neuRecCB;
  TCallNotiz neuRecCBNotiz;
  CallDat neuRecHG;

 protected:
  RecordCopies buffers();

 private:
  enum class Feld : std::uint8_t {
    Loc,
    DIG,
    AGCW,
    ExCall,
    Kennung,
    Name,
    MF,
    DOK,
    ExCall2,
    ExCall3,
    GebDatum,
    EMailwww,
    Mitglied,
    GebJahr,
    M1,
    M2,
    M3,
    M4,
    M5,
    M6,
    M7,
    M8,
    M9,
    M10,
    LDK,
    QTH,
    QSLvia,
    CallBem,
    Op1,
    Op2,
    Op3,
    Op4,
    Op5,
    Op6,
    Op7,
    Op8,
    Op9,
    Op10,
    USStaat,
    USCounty,
    IOTA,
    ITU,
    CQ,
    DatenDatum,
    EMail
  };
  const void* edited() const;

  QString feld(Feld f) const;
  void setFeld(Feld f, const QString& s);
};
