#pragma once
// TContLogAlle, the contest log object of one open contest log. The log
// window's list controller creates it when a log is opened and frees it
// when the log is closed. It bundles the rule work that needs the log's
// data: duplicate checks, exchange text split and join, serial numbers and
// the member lists of certain contests, and (added by their own files) the
// call, DOK and multiplier checks and the point helpers.
//
// The object opens its table objects once and keeps them: the call book and
// call list, the four prefix tables, and a second table object on the
// log's QSO table. Every search of the checks runs on that second object,
// so the window's own table object never moves.
//
// Each group of operations is defined in a file named after it; a new
// group adds its section below and its own .cpp file.

#include <QChar>
#include <QList>
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "contest/multipliers/multi_arrays.h"
#include "contest/points/berechne_punkte_func.h"
#include "contest/records/contest_rec.h"
#include "contest/records/count_mode.h"
#include "contest/records/enum_contest.h"

struct TContestKopf;
class TdbCall;
class TdbContest;
class TdbPrefix;

namespace qy {
class MemberList;
class ProgressWindow;
class BaseCallRows;
namespace multipliers {
class HeldRows;
}
}  // namespace qy

class TContLogAlle {
 public:
  // Opens the table objects for the QSO table of kind QSOTyp of log
  // LogNummer (cont_log_alle.cpp).
  TContLogAlle(enumContest QSOTyp, int LogNummer);
  // This log object resolves the calls of its contacts as other does, on
  // the entities other resolved already (a view of the same log).
  void shareEntitiesWith(const TContLogAlle& other) { entitiesToday_ = other.entitiesToday_; }
  // The log's contacts by base call, as the duplicate checks read them.
  qy::BaseCallRows& baseCallRows() { return *basisCalls; }
  ~TContLogAlle();
  TContLogAlle(const TContLogAlle&) = delete;
  TContLogAlle& operator=(const TContLogAlle&) = delete;

  // ---- Multipliers (contest/multipliers/multiplier_*.cpp) ----
  // The contact is the current record of dbContestQSO, the contest type
  // that of the current header of dbContestKopf.

  // Whether aMulti counts as a multiplier of kind Multi for the contact:
  // the kind is enabled, the value allowed, the contact's continent,
  // country and received keyword fit. altMulti is a value that does not
  // count again; with MitZaehlen the value must be the contact's own extra
  // multiplier; Modi holds the mode codes in which the DOK was worked.
  bool TestMulti(std::uint8_t Multi, const QString& aMulti, const QString& altMulti,
                 PContestRec contestRec, const QString& Modi, bool MitZaehlen,
                 TdbContest* dbContestKopf, TdbContest* dbContestQSO);
  // With SuchMulti: 1 when a contact of the log carries that value on band
  // aband (per band and mode: in the mode of code Suchmode), else 0.
  // Without: the multipliers of the kind on band aband, each worth
  // ZusatzMultiPunkte + 1. With mitZaehlen qso receives the contacts of the
  // band (kind 2 only) and multi1..multi3 grow for the kind's columns; with
  // mitMulties the values are listed in Multies (at most 1000 a kind).
  // dbContestQSO's position moves; FortschrittWinCtrl may be null. The
  // kind counts as it is tested (qy::testMode), or as zaehlweise says
  // where given (the log's counts, qy::countedMode).
  std::int32_t _prim_Zaehle_Multi_auf_Band(std::uint8_t multi, QChar aband, std::int32_t& qso,
                                           std::int16_t& multi1, std::int16_t& multi2,
                                           std::int16_t& multi3, bool mitZaehlen,
                                           bool mitMulties, PContestRec contestRec,
                                           TMultiesArray& Multies, const QString& SuchMulti,
                                           const QString& Suchmode, TdbContest* dbContestKopf,
                                           TdbContest* dbContestQSO,
                                           qy::ProgressWindow* FortschrittWinCtrl,
                                           std::optional<qy::CountMode> zaehlweise = std::nullopt);
  // The part of the count above (without SuchMulti) that the contacts of
  // value wert on band aband make (on every band where the kind counts once
  // over all bands): the value's worth when it counts, else 0,
  // multi1..multi3 grown as above; the contact of row ohneRef (when > 0)
  // passed over as if it were not in the log.
  std::int32_t _prim_Zaehle_Wert_auf_Band(std::uint8_t multi, QChar aband, const QString& wert, int ohneRef,
                                          std::int16_t& multi1, std::int16_t& multi2, std::int16_t& multi3,
                                          bool mitZaehlen, PContestRec contestRec, const QString& Suchmode,
                                          TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                                          std::optional<qy::CountMode> zaehlweise = std::nullopt);
  // The change stamps of the prefix tables the log object resolves calls
  // with (the prefixes, the operator's own choices, the special calls, the
  // country file), added up: a verdict that resolved a call holds while
  // they stand.
  quint64 prefixStamps();
  // The state of the same tables as a text that changes when any of them
  // changes, for this program or another: the rows of each, its highest
  // row, and the operator's own choices themselves.
  QString prefixTablesState();
  // wert as the value list of kind multi keeps it (cut or filled to the
  // kind's width, at most 8 characters).
  static QString MultiListenWert(std::uint8_t multi, const QString& wert);
  // What a new multiplier of kind multi carried by the current record of
  // dbContest is worth beyond 1: 0 normally, -1 when it is cancelled.
  std::int32_t ZusatzMultiPunkte(std::uint8_t multi, TdbContest* dbContest,
                                 TdbContest* dbContestKopf, PContestRec contestrec);
  // Whether the caption of multiplier column Nr (1 to 3) names kind multi.
  static bool CheckMultiNamen(std::uint8_t multi, std::uint8_t Nr, PContestRec contestRec);
  // Whether s may count as DOK, district or call multiplier.
  bool DOKMultiErlaubt(const QString& s, PContestRec contestrec, TdbContest* dbContestKopf);
  static bool DistriktMultiErlaubt(const QString& s, PContestRec contestrec,
                                   TdbContest* dbContestKopf);
  static bool CallMultiErlaubt(const QString& s, PContestRec contestrec,
                               TdbContest* dbContestKopf);
  // The contest's keyword (KennwortInRSTrMulti) in the contact's received
  // exchange.
  static bool TestKennwortInRSTr(PContestRec contestRec, TdbContest* dbContestQSO);
  static bool KennwortInRSTr_LeerOderErfuellt(PContestRec contestRec, TdbContest* dbContestQSO);
  static bool KennwortInRSTr_DaUndNichtErfuellt(PContestRec contestRec,
                                                TdbContest* dbContestQSO);
  // The three numbers one by one, for a caller that keeps some of them.
  std::int32_t naechsteLfdNummer();
  std::int32_t naechsteNummerAufBand(QChar aktband);
  std::int32_t naechsteNummerAufMode(const QString& aktmode);
  // The entity of call as the multiplier tests resolve it (entityToday).
  QString stationEntity(const QString& call) { return entityToday(call); }
  // The fixed value lists of some contests (multiplier_values.cpp).
  static bool IstUSStaat(const QString& s);
  static bool IstVEProvinz(const QString& s);
  static bool IstXEStaat(const QString& s);
  static bool IstITUZone(const QString& s);          // 1 to 75
  static bool IstCQZone(const QString& s);           // 1 to 40
  static bool IstITUZoneOderHQ(const QString& s);    // a zone, or a society's short name
  static bool IstEUKennung(const QString& s);        // EU country code and number

  // ---- Point recount (contest/multipliers/point_recount.cpp) ----
  // Gives every contact of the log its points again with f, writing only
  // the records whose points change, and totals points and contacts per
  // band slot. wagqso receives the number of contacts + 1, wagstartband
  // the band of the last one.
  void _prim_Zaehle_und_Punkte_alle(QChar& wagstartband, PContestRec contestRec, QChar contesttyp,
                                    TArrLongint255& arrPunkte, TArrLongint255& arrQSO,
                                    std::int32_t& wagqso, TdbContest* dbContestQSO,
                                    TdbContest* dbContestKopf, const TBerechnePunkteFunc& f);

  // ---- Member lists (member_lists.cpp) ----
  // List Nr (1 or 2) is read from the file Name of the contest folder on
  // first use and afterwards kept, whatever file name later calls give.

  // True when the list was created now (also when the file is missing);
  // false when it existed already.
  bool LadeMitgliederliste(const QString& Name, int Nr);
  // Index (from 0) of the first line whose first column is the base call
  // of Call; -1 when there is none.
  int SucheInMitgliederliste(const QString& Name, const QString& Call, int Nr);
  // Column n (2 and above) of line index of list Nr; empty for n = 1.
  QString MitgliederlistenSpalte(int n, int index, int Nr);
  // Adds the base call of Call with Wert in column Spalte to list Nr when
  // the station is not in it yet. Only in memory: the file is not written.
  void open_und_add_zu_Datei(const QString& Wert, const QString& Name, const QString& Call,
                             int Spalte, std::uint8_t Nr);

  // ---- Duplicate rules (duplicate_checks.cpp) ----
  // Each check serves some kinds of contestRec->Callbegrenzung and answers
  // "nothing found" (0 or true) for all others. When it finds an earlier
  // contact it beeps, puts the contact's short description into
  // meldungkurz, shows the attention dialog where the rule asks for it and
  // answers the rule's result: 1 refuse, 2 keep and mark quietly, 3 keep
  // and mark; the Boolean checks answer false to refuse. dbContestQSO is
  // the window's table object, read only for the current contact's
  // duplicate mark and record number.

  std::uint8_t _prim_Check_CallBandMode_nvorhanden(const QString& Call, QChar aktBand,
                                                   const QString& aktMode, PContestRec contestRec,
                                                   TdbContest* dbContestQSO, QString& meldungkurz);
  std::uint8_t _prim_Check_CallBand_nvorhanden(const QString& Call, QChar aktBand,
                                               PContestRec contestRec, TdbContest* dbContestQSO,
                                               QChar typ, QString& meldungkurz);
  std::uint8_t _prim_Check_CallTag_nvorhanden(const QString& Call, std::int32_t datum,
                                              PContestRec contestRec, TdbContest* dbContestQSO,
                                              QChar typ, QString& meldungkurz);
  bool _prim_Check_CallModeCWSSBDigi_nvorhanden(const QString& Call, const QString& aMode,
                                                PContestRec contestRec, TdbContest* dbContestQSO,
                                                QString& Meldungkurz);
  bool _prim_Check_CallSpecial_VFDBTage_nvorhanden(const QString& Call, QChar aktband,
                                                   std::int32_t datum, PContestRec contestRec,
                                                   TdbContest* dbContestQSO, QChar typ,
                                                   QString& meldungkurz);
  std::uint8_t _prim_Check_CallDoppelt_nvorhanden(const QString& Call, PContestRec contestRec,
                                                  TdbContest* dbContestQSO, QString& meldungkurz);

  // ---- Exchange text (exchange_text.cpp) ----
  // An exchange text is a 3-character report followed by up to three parts
  // separated by "/".

  static void ZerlegeRST(const QString& s, QString& s1, QString& s2, QString& s3, QString& s4);
  static QString ErstelleRST(const QString& s1, const QString& s2, const QString& s3,
                             const QString& s4);

  // ---- Serial numbers (serial_numbers.cpp) ----
  // The next running number (with MitMaxNr; maxnr is left alone without),
  // the next number on band aktband and the next in mode aktmode; 1 where
  // the log has none yet.
  void _prim_get_Maxnummern(bool MitMaxNr, QChar aktband, const QString& aktmode,
                            std::int32_t& maxnr, std::int32_t& NrAufBand, std::int32_t& NrAufMode,
                            TdbContest* dbContestQSO);

  // ---- Call, DOK, district and member checks (contest/checks/) ----
  // dbContestKopf is the log's header table object; its current header's
  // type code selects the contest's rules. dbContestQSO stands on the
  // contact being typed or edited.

  // 0 acceptable, 1 empty or too short, 2 malformed (of the base call).
  std::uint8_t Callok(const QString& s);
  bool IstDLCall(const QString& s, TdbContest* dbContestKopf);
  // dxcc among the EU member states (with max: and their overseas parts).
  bool IstEuropaeischeUnion(const QString& dxcc, bool max);
  bool DOKok(const QString& s, TdbContest* dbContestKopf);
  bool DOKokalle(const QString& s, TdbContest* dbContestKopf);
  bool dokokholyland(const QString& s);
  // One upper-case letter or empty.
  QString GetDistriktBuchstabe(const QString& s, const TContestRec& Contestrec);
  // Distance in km from the own locator to Loc; 0 when it cannot be told.
  std::int32_t GetContEntf(const QString& Loc, TdbContest* dbContestKopf);
  // Name and QTH of the base call from the call book, else the call list.
  void GetNameQTH(const QString& call, QString& wagcallname, QString& wagcallqth);
  // The confirmed US state abbreviation of s (a code or a state name);
  // empty when s is none.
  QString USStaatok(const QString& s);
  // Country data of the contact from the prefix lookup (DXCC or WAE
  // entity, prefix, continent, WAE mark) as the multiplier kinds of
  // contestrec ask, then its points from f; false (and no points) when the
  // call (of more than 2 characters) has no entity. A contact whose DXCC
  // is fixed keeps it and answers true.
  bool GetWerteStd(TdbContest* dbContestQSO, TdbContest* dbContestKopf, const TContestRec& contestrec,
                   const TBerechnePunkteFunc& f);
  // Fills the received exchange of the contact from the call tables and
  // the member lists; aLoc receives the locator found (unless manuellloc
  // is set). A lookup that finds nothing leaves its field as it was.
  void TrageDOKEin(PContestRec ContestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO, QString& aLoc,
                   const QString& manuellloc, bool enamemanuell, bool eqthmanuell);

  // ---- Entry-window helpers without controls (entry_helpers.cpp) ----
  // The log window hands these its records and texts; what touches its
  // controls lies beside the window (logwindow/).

  // What the clock tick of the entry set: the flags tell which of date and
  // time it set, the texts are for the date edit and label ("dd.mm.yyyy"),
  // the time edit ("hh:mm") and the time label ("hh:mm:ss").
  struct EingabeUhr {
    bool datum = false;
    bool zeit = false;
    QString datumText;
    QString zeitEdit;
    QString zeitLabel;
  };
  // With the header's DatumAuto the contact gets today's UTC date, with its
  // ZeitAuto or zeitauto the current UTC time; date and time come from one
  // reading of the clock.
  static EingabeUhr alleZeitTimer(TdbContest& dbContestKopf, TdbContest& dbContestQSO, bool zeitauto);
  // The QSL-sent toggle: "J", "S" or "Y" in either case becomes "N",
  // anything else "Y"; answers the label text that goes with the new flag.
  static QString lQSLsClick(QChar& aktqsls);
  // The caption of the log list in entry mode (en) without, in list mode
  // with the hint " (ESC: zurück zur Eingabe)" at its end.
  static QString listenCaption(const QString& caption, bool en);
  // The widths (design units) of the log list's columns after the fixed
  // ones into the header's KopfSpalten_, the first 20 at most, and the
  // header stored (or its edited copy cleared when it has no Nummer).
  // Nothing while the list shows a layout of its own or a zoom adjustment
  // is pending.
  static void speicherLogSpalten(const QList<int>& breiten, bool sonderLayout, bool zoomVorgemerkt,
                                 TdbContest& dbContestKopf);
  // The stored width of column i (1 to 20) of the header; 0 when none is
  // stored or i lies outside.
  static int gespeicherteLogSpalte(const TContestKopf& kopf, int i);
  // Opens the log's note file in the notes editor (file name: the header's
  // Name of letters A-Z and a-z, digits, blanks, "+", "-" and "_", with
  // ".TXT"). Without a call in the current contact the QSO table goes to
  // its last contact first, and the answer is true. The header table stays
  // on its header.
  static bool btnNotizClick(TdbContest& dbContestKopf, TdbContest& dbContestQSO);

  // Where the correction window stood when it was last closed; a width of
  // 0 until it was shown once.
  struct FensterPosition {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
  };
  FensterPosition korrekturPosition() const { return {poskorrx, poskorry, poskorrwidth, poskorrheight}; }
  void merkeKorrekturPosition(const FensterPosition& p);

  // Set by the prefix lookup when the DXCC choice was shown for the
  // current call.
  bool warprefmenue = false;
  // The duplicate checks judge stored contacts (a recount): they neither
  // beep nor show a dialog.
  bool leise = false;

 private:
  // Puts wert into the received exchange field of kind (see
  // exchange_fill.cpp), with alsCall2 also as Call2.
  void SetzeWertInRST(const TContestRec& ContestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                      const QString& wert, std::int32_t kind, bool alsCall2);

  // The member list of number Nr (1 or 2); null for any other number.
  std::unique_ptr<qy::MemberList>* mitgliederliste(int Nr);
  // The entity of call resolved for today, without the choice dialog, on
  // the log object's own prefix tables; empty when the call is not found.
  QString entityToday(const QString& call);
  // The entities resolved, by call, on the day and at the prefix tables'
  // change stamps (prefixStamps) of at.
  struct EntitiesToday {
    QHash<QString, QString> byCall;
    std::pair<std::int32_t, quint64> at{};
  };
  std::shared_ptr<EntitiesToday> entitiesToday_ = std::make_shared<EntitiesToday>();
  // prefixTablesState, at the prefix tables' change stamps of its first.
  std::pair<quint64, QString> prefixTablesState_;

  // Where the correction window stood when it was last closed; width 0
  // until it was shown once.
  std::int32_t poskorrx = 0;
  std::int32_t poskorry = 0;
  std::int32_t poskorrwidth = 0;
  std::int32_t poskorrheight = 0;
  std::unique_ptr<qy::MemberList> tsqcwa1;  // member list 1, null until used
  std::unique_ptr<qy::MemberList> tsqcwa2;  // member list 2, null until used
  QString prefixmenuecall;  // the call of the last prefix lookup
  std::unique_ptr<TdbCall> dbCallCBintern;
  std::unique_ptr<TdbCall> dbCallHGintern;
  std::unique_ptr<TdbPrefix> dbprefixintern;
  std::unique_ptr<TdbPrefix> dbPrefixEigintern;
  std::unique_ptr<TdbPrefix> dbPrefixSpezialintern;
  std::unique_ptr<TdbPrefix> dbPrefixCtyintern;
  // The second table object on the log's QSO table.
  std::unique_ptr<TdbContest> dbcontestLogintern;
  // The log's rows by base call, for the checks that compare base calls.
  std::unique_ptr<qy::BaseCallRows> basisCalls;

  // ---- Multipliers ----
  // The rules of kind Multi alone (TestMulti without keyword and foreign
  // stations), shared with the counting walk.
  bool kindAccepts(std::uint8_t Multi, const QString& aMulti, const QString& altMulti,
                   PContestRec contestRec, const QString& Modi, bool MitZaehlen,
                   TdbContest* dbContestKopf, TdbContest* dbContestQSO);
  struct MultiplierWalk;
  // The rows the counts walk in memory while set (held_rows.h).
  qy::multipliers::HeldRows* heldRows_ = nullptr;
  friend class qy::multipliers::HeldRows;
  // s, trimmed, is a member number (column 3) of "dsw.csv" (list 1).
  bool MitgliedsnummerInListe(const QString& s);
};
