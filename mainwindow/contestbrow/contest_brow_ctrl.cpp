#include "mainwindow/contestbrow/contest_brow_ctrl.h"

#include <QUrl>
#include <algorithm>
#include <span>

#include "browser/data/brow_dataset.h"
#include "browser/list/vqbrow_dbliste.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "contest/records/contest_kopf.h"
#include "contest/rules/contest_fkt.h"
#include "contest/rules/module_titles.h"
#include "contest/tables/db_contest.h"
#include "foundation/dates/vqdates.h"
#include "foundation/forms/vqform.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/records/record_types.h"
#include "foundation/trace/language.h"
#include "mainwindow/contestbrow/contest_module.h"
#include "refdata/prefix/db_prefix.h"
#include "settings/db_setup.h"
#include "settings/projects/current_projects.h"
#include "settings/setup_load_store.h"
#include "settings/setups.h"
#include "logbook/search/such_regel_manager.h"
#include "storage/database/error_report.h"
#include "storage/database/sql_conditions.h"
#include "storage/table/dbfkt.h"

using namespace Qt::StringLiterals;

namespace {

// The browser id and start key of the contest list.
constexpr int kContestBrowId = 48;
constexpr int kKeyNummer = 3;

QString datumOderLeer(std::int32_t datum) {
  return datum > 0 ? oDates->DateToDateString(datum, DefaultDatePicture) : QString();
}

// A date of the string grid's row: "dd.mm.yyyy" and three blanks, or 13
// blanks without a date.
QString zeilenDatum(std::int32_t datum) {
  return datum > 0 ? datumOderLeer(datum) + u"   "_s : QString(13, u' ');
}

// A column of the owner-drawn list: its head, its share of the row in per
// cent, its widest width in design units (with 100 per cent: in pixels)
// and the keys it sorts by.
struct ListSpalte {
  QStringView kopf;
  int prozent, breite;
  QStringView keys;
};
// The margin before the first column.
constexpr ListSpalte kRand{u" ", 4, 50, u""};
// Sorted by number, the list names each log's contest too.
constexpr ListSpalte kNachNummer[] = {{u"Contest-Log", 50, 300, u"1"},
                                      {u"Datum (von)", 25, 120, u"2-3"},
                                      {u"Datum (bis)", 25, 120, u""},
                                      {u"Name des Contestes", 50, 1000, u""}};
constexpr ListSpalte kSonst[] = {
    {u"Contest-Log", 50, 500, u"1"}, {u"Datum (von)", 25, 150, u"2"}, {u"Datum (bis)", 100, 1000, u""}};

std::span<const ListSpalte> spalten(bool nachNummer) {
  if (nachNummer) return kNachNummer;
  return kSonst;
}

// Where the last column begins in a row: after the margin and the other
// columns, each its share of the row, at most its own width.
int letzteSpalteLinks(TvqBrowDBListeCtrl* v, std::span<const ListSpalte> alle) {
  int left = v->GetTextLinks(kRand.prozent, kRand.breite);
  for (const ListSpalte& s : alle.first(alle.size() - 1)) left += v->GetTextLinks(s.prozent, s.breite);
  return left;
}

// The last column's width from left on: to the row's right edge in view,
// and room for its head at least.
int letzteSpalteBreite(TvqBrowDBListeCtrl* v, std::span<const ListSpalte> alle, int left) {
  const int bisZumRand = v->DBControl->PanelWidth() - v->paging().linksstart - left;
  return std::max(bisZumRand, v->KopfBreite(alle.back().kopf.toString()));
}

}  // namespace

TContestBrowCtrl* TContestBrowCtrl::Init(TvqBrowPanel* Brow, QChar welcher, TvqForm* form, TvqForm* SkalForm) {
  const qy::HeldDatabaseErrors held;
  return new TContestBrowCtrl(Brow, welcher, form, SkalForm);
}

TContestBrowCtrl::TContestBrowCtrl(TvqBrowPanel* Brow, QChar welcher, TvqForm* form, TvqForm* aSkalForm)
    : TDatenBrowCtrl(Brow, false, nullptr, aSkalForm, ebrLayoutLang), contesttyp(welcher), Form(form) {
  ladeEinstellungenUndProjekt();
  pruefePraefixe();

  try {
    bindeListe();
  } catch (...) {
    // A list that cannot be built on the header table (a damaged database,
    // a full disk): the panel keeps no handler of this half-made
    // controller, and the header tables go with it.
    loeseListeUndTabellen();
    throw;
  }
}

TContestBrowCtrl::~TContestBrowCtrl() {
  try {
    loeseListeUndTabellen();
    SpeichereSetup(false);
    QString offen;
    oDBFkt->Schliesse_Datenbanken(offen);
  } catch (...) {
    // The program ends; nothing is left to tell.
  }
}

void TContestBrowCtrl::bindeListe() {
  qy::ContestModule& m = modul();
  int NewRef = 0;
  if (m.aktdbContestKopf) {
    NewRef = m.aktdbContestKopf->getWorkRefNr();
  } else {
    m.aktdbContestKopf = std::make_unique<TdbContest>(eContestKopf, 0);
    m.aktdbContestKopf->Clear();
  }
  if (!m.aktdbContestKopfZus) {
    m.aktdbContestKopfZus = std::make_unique<TdbContest>(eContestKopfZus, 0);
    m.aktdbContestKopfZus->Clear();
  }
  oContestFkt->InitContestRec(m.AktContestRec, *m.aktdbContestKopf, contesttyp, false, 1);
  dbContestbuildrow = std::make_unique<TdbContest>(eContestKopf, 0);
  browdbFeld = m.aktdbContestKopf.get();

  brow->events().OnBuildRow = [this](RowRec& RR) { DoBrowBuildRow(RR); };
  brow->events().OnSetHeaderFooter = [this] { DoBrowSetHeaderFooter(); };
  brow->events().OnInitSortList = [this] { DoBrowInitSortList(); };
  brow->menus().OnSortList2Key = [this](int i, TKeyStr& L, TKeyStr& H) { return DoBrowSortList2Key(i, L, H); };
  brow->events().OnCalcFields = [this](TBrowDataSet* ds) { DoBrowCalcFieldsBrow(ds); };
  bindPanel(false);

  if (contesttyp.unicode() > 1) {
    const QString typ(contesttyp);
    brow->query().SetFDFilter(
        u"((Typ>="_s + oStrings->QuotedStr(typ) + u") AND (Typ<"_s + oStrings->QuotedStr(typ + u"zzzzz"_s) + u"))"_s,
        false);
  }
  InitSuche(u"Contest,Name,Datum"_s, kContestBrowId, QString(), 5, 15);
  // A screen reader reads the long table instead of the painted rows.
  if (oSetups->getLayout()->Blinde)
    brow->InitAnsichtDirekt((1u << ebrLayoutListe1) | (1u << ebrLayoutLang), ebrLayoutLang);
  else
    brow->InitAnsichtDirekt(1u << ebrLayoutListe1, ebrLayoutListe1);
  brow->SetAndUpdateBrowser(NewRef, NewRef > 0 ? eBrowRefExakt : eBrowRefLetzte, true, QString());
}

void TContestBrowCtrl::loeseListeUndTabellen() {
  // The panel lets go of the header table before it is freed.
  if (brow) {
    if (TvqBrowDBListeCtrl* view = brow->BrowDBListeCtrl()) view->GetDataSet()->Close();
    brow->holds().Datenzugriff_gesperrt = true;
    brow->PBrowser.reset();
    brow->dbFeld = nullptr;
    brow->LoeseRueckrufe();
  }
  dbContestbuildrow.reset();
  qy::ContestModule& m = modul();
  m.aktdbContestKopf.reset();
  m.aktdbContestKopfZus.reset();
}

qy::ContestModule& TContestBrowCtrl::modul() const { return *qy::Hook<qy::ContestModule>::installed(); }

void TContestBrowCtrl::bindPanel(bool MitMax) {
  brow->InitBrowser(kContestBrowId, modul().aktdbContestKopf.get(), kKeyNummer, false, TKeyStr{}, TKeyStr{}, false,
                    SkalForm, false, MitMax, true, false);
}

void TContestBrowCtrl::ladeEinstellungenUndProjekt() {
  TdbSetup setup(eSetupQy, eTreiberSQLite);
  if (!setup.Erste(0, eDBLimitAll)) {
    setup.Clear();
    setup.Add();
  }
  TSetupQy rec = setup.getRecQY();
  if (rec.ProjectNr > 0) oProjecte->GlobAktProject = rec.ProjectNr;
  TdbProject* project = oProjecte->getAktProject();
  if (!project->FindeNr(oProjecte->GlobAktProject)) oProjecte->GlobAktProject = -1;
  if (oProjecte->GlobAktProject == -1 && !project->Erste(0, eDBLimit1)) project->Clear();
  oProjecte->setAktProject(project->autore(), false);
  rec.ProjectNr = oProjecte->GlobAktProject;
  setup.setRec(rec);
  setup.Change(eDBChangeStd);
  LadeSetup();
}

void TContestBrowCtrl::pruefePraefixe() {
  TdbPrefix prefixe(ePrefix, eTreiberSQLite);
  if (prefixe.Erste(0, eDBLimit1)) return;
  const QString host = QUrl(oSetups->DomainHTTPS(true, false)).host();
  oMessages->vqFehler(u"Achtung: Die Präfixdatei konnte nicht gefunden werden bzw. ist leer."_s + u' ' +
                      u"Ohne diese Datei kann das Programm nicht korrekt arbeiten! Sie können diese Datei "
                      u"vom Quillory-Server "_s +
                      host + u" herunterladen."_s);
}

void TContestBrowCtrl::ResetContestTyp(QChar c) {
  const QChar alt = contesttyp;
  contesttyp = c;
  qy::ContestModule& m = modul();
  oContestFkt->InitContestRec(m.AktContestRec, *m.aktdbContestKopf, contesttyp, false, 1);
  if (c == alt) return;
  bindPanel(true);
  brow->SetAndUpdateBrowser(m.aktdbContestKopf->getWorkRefNr(), eBrowRefLetzte, true, QString());
}

int TContestBrowCtrl::DoBrowSortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) {
  // Every key begins with the contest type, so the type bounds the range;
  // the list of all contests (type 1) has no bounds.
  LKey = contesttyp.unicode() > 1 ? oStrings->Str2KeyStr(QString(contesttyp)) : TKeyStr{};
  HKey = LKey;
  return i + 1;
}

bool TContestBrowCtrl::sortiertNachNummer() const { return brow->GetCurrentKeyNr() == kKeyNummer; }

bool TContestBrowCtrl::leseZeile(int ref) {
  if (!dbContestbuildrow) dbContestbuildrow = std::make_unique<TdbContest>(eContestKopf, 0);
  // Read anew also when the row is the one read last: reloadRef keeps
  // that record as it was, and a log changed meanwhile (its configuration
  // confirmed) would be drawn with its old values.
  return ref > 0 && dbContestbuildrow->FindByRef(ref);
}

void TContestBrowCtrl::OnDrawDBListeUeberschrift() {
  const std::span<const ListSpalte> alle = spalten(sortiertNachNummer());
  const auto eintrag = [](const ListSpalte& s) {
    QString e = s.kopf.toString() + u',' + QString::number(s.prozent) + u',' + QString::number(s.breite);
    if (!s.keys.isEmpty()) e += u',' + s.keys.toString();
    return e + u';';
  };
  QString heads = eintrag(kRand);
  for (const ListSpalte& s : alle) heads += eintrag(s);
  brow->layouts().brLayoutListe1Ueberschrift = heads;
  // The columns keep their widths where the list is narrower than they
  // are; the list then pages sideways to those beyond its right edge.
  TvqBrowDBListeCtrl* v = brow->BrowDBListeCtrl();
  if (!v || !v->DBControl) return;
  v->paging().breiteSpalten = true;
  const int left = letzteSpalteLinks(v, alle);
  v->paging().Alltextwidth = left + letzteSpalteBreite(v, alle, left);
}

void TContestBrowCtrl::OnDrawDBListePanel(TDBCtrlGrid* /*grid*/, int index) {
  TvqBrowDBListeCtrl* v = brow ? brow->BrowDBListeCtrl() : nullptr;
  if (!v) return;
  int aref = 0;
  if (!v->PaintPanelBeginnen(index, aref)) return;
  if (!leseZeile(aref)) return;
  const TContestKopf k = dbContestbuildrow->getRecKopf();
  const int key = brow->GetCurrentKeyNr();
  QStringList texte{qy::shortText(k.Name), datumOderLeer(k.DatumVon), datumOderLeer(k.DatumBis)};
  if (key == kKeyNummer) {
    QString caption, img, imgqy7;
    oContestFkt->GetListeCaptionLinksImg(QChar(char16_t(static_cast<unsigned char>(k.typ))), caption, img, imgqy7,
                                         false);
    texte << caption;
  }
  const bool fett[] = {key == 1, key == kKeyNummer || key == 2, false, false};
  const std::span<const ListSpalte> alle = spalten(key == kKeyNummer);
  int left = v->GetTextLinks(kRand.prozent, kRand.breite);
  for (std::size_t i = 0; i + 1 < alle.size(); ++i)
    v->DoText(texte[qsizetype(i)], left, alle[i].prozent, alle[i].breite, fett[i], true, 0, false, false);
  // The last column reaches to the row's right edge in view, and holds its
  // head at least.
  v->DoText(texte.last(), left, 100, letzteSpalteBreite(v, alle, left), false, true, 0, false, false);
}

void TContestBrowCtrl::SucheMitRegelManager(TvqSuchRegelManager* mgr, bool) {
  // The list's own filter (the contest type) stays under the search; it is
  // taken anew when someone else changed it since the last search.
  if (brow->query().GetFDFilter() != suchFilter_) ohneSuche_ = brow->query().GetFDFilter();
  qy::SqlFragment filter;
  std::int32_t limit = 0;
  const QString text = mgr->GetSuchbegriff().trimmed();
  // The names searched for are marked; a search that only chooses rows
  // ("letzte 2 Logs") marks nothing in them.
  QStringList names;
  if (!text.isEmpty()) {
    mgr->ResetFelder();
    // The name of the log, wherever the typed text stands in it.
    mgr->AddFeld(0, u"Name"_s, eMatchEnthaelt, eStrString, false, QString(), false);
    filter = mgr->execute(u"Contest,Conteste,Log,Logs"_s, limit, brow->query().GetFDFilter().text);
    names = mgr->searchedValues(u"Name"_s);
  }
  suchFilter_ = qy::bothConditions(ohneSuche_, filter);
  brow->query().SetFDFilter(suchFilter_, true);
  brow->query().SetFDLimit(limit);
  brow->SetAndUpdateBrowser(-1, eBrowRefNone, true, names.join(u' '));
  if (DoNachBtnSuche) DoNachBtnSuche(nullptr);
}

QString TContestBrowCtrl::DoBrowGetCalcField(const QString& Fieldname, const TContestKopf& kopf) {
  return datumOderLeer(Fieldname == u"DatumBis"_s ? kopf.DatumBis : kopf.DatumVon);
}

void TContestBrowCtrl::DoBrowCalcFieldsBrow(TBrowDataSet* DataSet) {
  try {
    if (!leseZeile(DataSet->FieldText(u"hrowID"_s).toInt())) return;
    const TContestKopf k = dbContestbuildrow->getRecKopf();
    for (const QString& feld : {u"Datum (bis)"_s, u"Date (to)"_s, u"Datum (von)"_s, u"Date (from)"_s})
      if (DataSet->HasField(feld))
        DataSet->SetCalcValue(feld, DoBrowGetCalcField(feld.contains(u"bis"_s) || feld.contains(u"to"_s)
                                                           ? u"DatumBis"_s
                                                           : u"DatumVon"_s,
                                                       k));
  } catch (const std::exception& e) {
    oMessages->vqFehler(u"QYKK "_s + QString::fromUtf8(e.what()));
  }
}

void TContestBrowCtrl::DoBrowBuildRow(RowRec& RR) {
  if (!leseZeile(RR.Ref)) return;
  const TContestKopf k = dbContestbuildrow->getRecKopf();
  const QString name = qy::shortText(k.Name) + u' ';
  const QString von = zeilenDatum(k.DatumVon);
  const QString bis = zeilenDatum(k.DatumBis);
  switch (brow->GetCurrentKeyNr()) {
    case 2:
      RR.Row = u' ' + von + u';' + name + u';' + bis;
      break;
    case kKeyNummer:
      RR.Row = u' ' + QStringLiteral("%1 ").arg(k.Nummer, 6) + u';' + von + u';' + name + u';' + bis;
      break;
    default:
      RR.Row = u' ' + name + u';' + von + u';' + bis;
      break;
  }
}

void TContestBrowCtrl::DoBrowSetHeaderFooter() {
  if (!brow->PBrowser || !brow->PBrowser->UsedDriver) return;
  const QString name = TextDeutschEnglisch(u" Name"_s, u" Name"_s).leftJustified(26);
  const QString von = TextDeutschEnglisch(u"Datum (von)"_s, u"Date (from)"_s).leftJustified(13);
  const QString bis = TextDeutschEnglisch(u"Datum (bis)"_s, u" Date (to) "_s).leftJustified(13);
  QString heads, footer;
  switch (brow->GetCurrentKeyNr()) {
    case 2:
      heads = von + u';' + name + u';' + bis;
      footer = TextDeutschEnglisch(u"Datum"_s, u"Date"_s);
      break;
    case kKeyNummer:
      heads = TextDeutschEnglisch(u"Nr     "_s, u"No     "_s) + u';' + von + u';' + name + u';' + bis;
      footer = TextDeutschEnglisch(u"interne Nummer"_s, u"internal number"_s);
      break;
    default:
      heads = name + u';' + von + u';' + bis;
      footer = u"Name"_s;
      break;
  }
  brow->SetHeaderFooter((u' ' + heads + QString(200, u' ')).left(255), footer);
}

int TContestBrowCtrl::Neu(bool mitMeldung) {
  qy::traceLine(u"TContestBrowCtrl.Neu in"_s);
  // The list of all contests (type 1) names no contest: a new log from it
  // is one of the module's own contest, with that contest's categories
  // and exchange.
  const QChar typ = contesttyp.unicode() < 2 ? QChar(qy::buildContestTyp) : contesttyp;
  if (mitMeldung) {
    const QString portal = oSetups->DomainHTTPS(true, false);
    oMessages->vqHinweis(
        u"Contest"_s, TextDeutschEnglisch(u"Versionsprüfung"_s, u"Version"_s),
        TextDeutschEnglisch(u"Bitte überprüfen Sie vor dem Contest bei "_s + portal +
                                u", ob das Programm in der aktuellsten Version vorliegt."_s + u"\r\n\r\n"_s +
                                u"Aktuell installiert: "_s + (Form ? Form->Caption() : QString()),
                            u"Please inform yourself right in time before the contest if there is a newer version "
                            u"of this software at the Internet portal at "_s +
                                portal + u"."_s),
        false);
    if (typ.unicode() == 3)
      oMessages->vqHinweis(u"WAEDC"_s, u"WAEDC-Contest"_s, u"In dieser Contestfunktion wird QTC nicht unterstützt."_s,
                           false);
  }
  const int ref = modul().ZeigeKonfigurationsfensterConteste(typ, 0, false);
  qy::traceLine(u"TContestBrowCtrl.Neu out"_s);
  return ref;
}

bool TContestBrowCtrl::Aendern(int aref) {
  qy::traceLine(u"TContestBrowCtrl.Aendern in (aref:%1)"_s.arg(aref));
  qy::ContestModule& m = modul();
  oContestFkt->TestKopfZus(aref, *m.aktdbContestKopf, *m.aktdbContestKopfZus);
  const QChar typ(char16_t(static_cast<unsigned char>(m.aktdbContestKopf->getRecKopf().typ)));
  oContestFkt->InitContestRec(m.AktContestRec, *m.aktdbContestKopf, typ, true, 1);
  const int e = m.ZeigeKonfigurationsfensterConteste(typ, 1, false);
  qy::traceLine(u"TContestBrowCtrl.Aendern out (Nr:%1)"_s.arg(m.aktKopfNummer()));
  return e > 0;
}

void TContestBrowCtrl::Start(int aref, bool neu) {
  qy::traceLine(u"TContestBrowCtrl.Start in (aref/neu:%1/%2)"_s.arg(aref).arg(neu ? u"ja"_s : u"nein"_s));
  qy::ContestModule& m = modul();
  m.aktdbContestKopf->reloadRef(aref);
  oContestFkt->TestKopfZus(aref, *m.aktdbContestKopf, *m.aktdbContestKopfZus);
  m.SetAktContest(m.aktKopfNummer(), m.AktContestRec);
  m.ZeigeContLog(Form);
  if (!m.aktdbContestKopf->reloadRef(aref)) m.aktdbContestKopf->Clear();
  if (!m.aktdbContestKopfZus->FindeNr(m.aktKopfNummer())) m.aktdbContestKopfZus->Clear();
  qy::traceLine(u"TContestBrowCtrl.Start out (Nr:%1)"_s.arg(m.aktKopfNummer()));
}

bool TContestBrowCtrl::Loesche(int aRef) {
  qy::ContestModule& m = modul();
  return oContestFkt->LoescheContest(*m.aktdbContestKopf, *m.aktdbContestKopfZus, aRef);
}
