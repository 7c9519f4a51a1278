#include "storage/table/dbtreiber.h"

bool TdbTreiber::trErste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz) {
  return SqLiteTreiber &&
         SqLiteTreiber->Erste(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache, SQLZusatz);
}

bool TdbTreiber::trLetzte(int index, enumDBLimitTyp dbLimit) {
  return SqLiteTreiber &&
         SqLiteTreiber->Letzte(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache);
}

bool TdbTreiber::trFinde(int index, const QString& was, enumDBLimitTyp dbLimit,
                         const qy::SqlFragment& SQLZusatz) {
  return SqLiteTreiber &&
         SqLiteTreiber->Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
}

bool TdbTreiber::trFinde(int index, const qy::KeyParts& was, enumDBLimitTyp dbLimit,
                         const qy::SqlFragment& SQLZusatz) {
  return SqLiteTreiber &&
         SqLiteTreiber->Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
}

bool TdbTreiber::trSearch(int index, const QString& was, enumDBLimitTyp dbLimit, enumDBSearch,
                          const qy::SqlFragment& SQLZusatz) {
  return SqLiteTreiber && SqLiteTreiber->Search(index, was, dbLimit == eDBLimit1,
                                                dbLimit == eDBLimitAllErzwingen, SQLZusatz);
}

bool TdbTreiber::trSearch(int index, const qy::KeyParts& was, enumDBLimitTyp dbLimit, enumDBSearch,
                          const qy::SqlFragment& SQLZusatz) {
  return SqLiteTreiber && SqLiteTreiber->Search(index, was, dbLimit == eDBLimit1,
                                                dbLimit == eDBLimitAllErzwingen, SQLZusatz);
}

bool TdbTreiber::trGroupBy(int index, const qy::SqlFragment& SQLZusatz,
                           const QString& GroupByZusatz) {
  if (!SqLiteTreiber) return false;
  SqLiteTreiber->setGroupBy(true, GroupByZusatz);
  return SqLiteTreiber->Erste(index, false, false, SQLZusatz);
}

bool TdbTreiber::trNaechste(int index) { return SqLiteTreiber && SqLiteTreiber->Naechste(index); }

bool TdbTreiber::trVorige(int index) { return SqLiteTreiber && SqLiteTreiber->Vorige(index); }

bool TdbTreiber::trFindByRef(int Ref) { return SqLiteTreiber && SqLiteTreiber->getrecbyrefnr(Ref); }

bool TdbTreiber::trNextKey(int Keynr, int& Ref, QString& KS) {
  return SqLiteTreiber && SqLiteTreiber->NextKey(Keynr, Ref, KS);
}

bool TdbTreiber::trPrevKey(int Keynr, int& Ref, QString& KS) {
  return SqLiteTreiber && SqLiteTreiber->PrevKey(Keynr, Ref, KS);
}

bool TdbTreiber::trFindKeyAndRef(int Keynr, int& Ref, QString& KS, int NFSD) {
  return SqLiteTreiber && SqLiteTreiber->FindKeyAndRef(Keynr, Ref, KS, NFSD);
}

bool TdbTreiber::trChange(enumDBChangeTyp Fast, int worklen) {
  return SqLiteTreiber && SqLiteTreiber->Change(worklen, Fast == eDBChangeFastChecked);
}

bool TdbTreiber::trAdd(enumDBAddTyp, int worklen) {
  return SqLiteTreiber && SqLiteTreiber->Add(worklen, false);
}

void TdbTreiber::trClear() {
  if (SqLiteTreiber) SqLiteTreiber->Clear();
}

bool TdbTreiber::trLoesche(bool naechste, int index, const qy::SqlFragment& SQLZusatz) {
  if (!SqLiteTreiber) return false;
  return SQLZusatz.isEmpty() ? SqLiteTreiber->Loesche(naechste, index)
                             : SqLiteTreiber->LoescheSQL(SQLZusatz);
}

bool TdbTreiber::trLeereTabelle(bool loeschen) {
  return SqLiteTreiber && SqLiteTreiber->Leeretabelle(loeschen);
}

bool TdbTreiber::trStartCache(bool schluesselsicher) {
  return SqLiteTreiber && SqLiteTreiber->StartCache(schluesselsicher);
}

bool TdbTreiber::trEndcache(bool) { return SqLiteTreiber && SqLiteTreiber->EndCache(); }

void* TdbTreiber::trGetPRec(bool erzwingen) {
  return SqLiteTreiber ? SqLiteTreiber->getPRec(erzwingen) : IsamRec;
}

int TdbTreiber::trZaehle(int, const qy::SqlFragment& sqlzusatz, const QString& distinct) {
  return SqLiteTreiber ? SqLiteTreiber->zaehle(sqlzusatz, distinct) : 0;
}

int TdbTreiber::trUsedRecs() {
  return SqLiteTreiber ? SqLiteTreiber->zaehle({}, QStringLiteral("*")) : 0;
}

int TdbTreiber::trRecordCount() { return SqLiteTreiber ? SqLiteTreiber->RecordCount() : 0; }

int TdbTreiber::trGetWorkRefNr() { return SqLiteTreiber ? SqLiteTreiber->GetWorkRefNr() : 0; }

int TdbTreiber::trUsedKeys(int keynr) { return SqLiteTreiber ? SqLiteTreiber->UsedKeys(keynr) : 0; }

QString TdbTreiber::trBuildkeywithnumber(int KeyNr) {
  return SqLiteTreiber ? SqLiteTreiber->BuildKeyWithNumber(KeyNr) : QString();
}

bool TdbTreiber::trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const {
  switch (TreiberTyp) {
    case eTreiberIsam:
      return IsamTreiber != nullptr;
    case eTreiberSQLite:
      return SqLiteTreiber != nullptr;
    case eTreiberStr:
      break;
  }
  return false;
}

void TdbTreiber::trSetCacheLimit(int i) {
  if (SqLiteTreiber) SqLiteTreiber->setCacheLimit(i, 0);
}

void TdbTreiber::trUnterdrueckeSQLMonitor(bool b) {
  if (SqLiteTreiber) SqLiteTreiber->suppressSqlMonitor(b);
}

bool TdbTreiber::trFeldVorhanden(const qy::SqlQuery* DataSet, const QString& Feldname) {
  return SqLiteTreiber && SqLiteTreiber->FeldVorhanden(DataSet, Feldname);
}

void TdbTreiber::trLinkTable(qy::SqlQuery* DataSet) {
  if (SqLiteTreiber) SqLiteTreiber->LinkTable(DataSet);
}

void TdbTreiber::trUnLinkTable() {
  if (SqLiteTreiber) SqLiteTreiber->UnLinkTable();
}

bool TdbTreiber::trResetDatenbank() { return SqLiteTreiber && SqLiteTreiber->ResetDatenbank(); }

bool TdbTreiber::trErstelleIndexe() {
  return SqLiteTreiber && SqLiteTreiber->ResetIndexeFuerTabelle(QString(), QString(), QString());
}

bool TdbTreiber::trLoescheIndexe() {
  return SqLiteTreiber && SqLiteTreiber->LoescheIndexeVonTabelle(QString(), QString(), QString());
}
