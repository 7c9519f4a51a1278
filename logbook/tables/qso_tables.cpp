/*
 * Describes the log-book tables to the storage drivers. qsoTableDefinition gathers name, record
 * size, group, columns, keys and the two callbacks for a table kind. For the main tables
 * prepareKeyCount must run first: it stores the key count and file type in the project's log
 * descriptor, from which mainTableColumns and mainTableKeys then read. The position of an entry in
 * a key list is its key number, so the lists must keep step with the key texts in
 * qso_isam_keys.cpp.
 */
#include <QDir>
#include <QSet>

#include "foundation/strings/vqstrings.h"
#include "logbook/tables/dat_qso.h"
#include "logbook/tables/qso_columns.h"
#include "settings/projects/current_projects.h"
#include "settings/projects/project.h"
#include "settings/setups.h"
#include "storage/database/sql_names.h"

namespace qy::logbook {
namespace {

// The order of the tests matters. eQSOLQy3_2 stays with the project passed in whatever its type, a
// label project borrows the number of the current project, and an evaluation project points to its
// log's project for eQSOLQY3 alone; its working lists keep its own number.
int projectNumber(enumQSO kind, TdbProject* p) {
  if (kind == eQSOLQy3_2) return p->autore();
  if (p->GetTyp() == eProjectLabel && oProjecte) return oProjecte->getAktProject()->autore();
  if (kind == eQSOLQY3 && p->GetTyp() == eProjectAuswertung) return p->RefLBProject();
  return p->autore();
}

QString numbered(const QString& name, int number) {
  return name + oStrings->NullStr(std::int32_t(number), 5);
}

// The bare name of a file: without its folders (either separator) and its
// extension.
QString bareFileName(const QString& path) {
  // Without a separator both searches give -1, so the name starts at 0. The dot is looked for
  // after the folders are cut, so a dot in a folder name does no harm, and only the last extension
  // goes: a\b.c\log.old.dat becomes log.old.
  QString name = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

// The SQL name of a global column; empty when the project has none or it
// is no plain name.
QString col(TdbProject* p, int n) {
  const QString name = p->GlobCNr2Feldname(n, true, sqlNames, true, true).trimmed();
  return isSqlName(name) ? name : QString();
}

// Puts each sort-list entry into the key column list of the log
// descriptor; places already used keep their column, so that a key added
// for a search stays where it was. Answers the key count: the main key and
// one per used place.
int recountKeys(TdbProject* p, std::uint8_t (&list)[52]) {
  QStringList names;
  p->getSortItems(names, nullptr, false, sqlNames, false);
  for (int i = 1; i <= names.size() && i <= 52; ++i) {
    if (names[i - 1].isEmpty()) continue;
    // Meeting the number before a 0 means the entry already has a key; meeting a 0 first means it
    // takes that place. With a list of 3,0,0 and three entries, 1 and 2 fill the free places and 3
    // is found, giving 3,1,2 and a count of 4. Once all 52 places are taken, further entries get
    // no key.
    for (std::uint8_t& place : list) {
      if (place == i) break;
      if (place == 0) {
        place = std::uint8_t(i);
        break;
      }
    }
  }
  int count = 1;
  for (std::uint8_t place : list)
    if (place != 0) ++count;
  return count;
}

// Key columns that the table has; the main key's column stands in for a
// key left without any, so that the numbers of the keys after it stay.
QString keyColumns(const QStringList& wanted, const QSet<QString>& available) {
  // The wanted order is kept, since it is the sort order of the key. The available names must be
  // in lower case, as columnNames delivers them.
  QStringList present;
  for (const QString& c : wanted)
    if (!c.isEmpty() && available.contains(c.toLower())) present << c;
  return present.isEmpty() ? QStringLiteral("autore") : present.join(u',');
}

// Takes the name in front of the first colon, so amDatum:longint:KEY gives amdatum. The record
// number is always added, because keyColumns falls back to it.
QSet<QString> columnNames(const QStringList& columns) {
  QSet<QString> names;
  for (const QString& spec : columns) names.insert(spec.section(u':', 0, 0).toLower());
  names.insert(QStringLiteral("autore"));
  return names;
}

}  // namespace

// The two log kinds share the prefix LB6 and so name the same table whenever projectNumber gives
// them the same number. The working lists have prefixes of their own and cannot collide with it or
// with each other.
QString qsoTableName(enumQSO kind, TdbProject* p) {
  switch (kind) {
    case eQSOLQY3:
    case eQSOLQy3_2:
      return numbered(QStringLiteral("LB6"), projectNumber(kind, p));
    case eQSOQQY3:
      return numbered(QStringLiteral("QSO"), projectNumber(kind, p));
    case eQSOQQy3_2:
      return numbered(QStringLiteral("QO2"), projectNumber(kind, p));
    case eQSOLY2000:
      return bareFileName(p->ImportDatei());
    case eQSOQY2000:
      return QStringLiteral("HQSO20000001");
    case eQSOLDXAW:
    case eQSOLUndo:
    case eQSOQSLviaQy2:
    case eQSOLogNotiz:
      return ToDatQSO::GetDatName(kind);
    default:
      return {};
  }
}

// The answer is empty without setups and for eQSOQY2000. Working lists, award and undo tables fall
// to the temporary folder through the default.
QString qsoTableFolder(enumQSO kind) {
  if (!oSetups) return {};
  const ToSetupDirs dirs = oSetups->getDirs();
  switch (kind) {
    case eQSOLQY3:
    case eQSOLQy3_2:
    case eQSOLogNotiz:
      return dirs.DirLogbuch;
    case eQSOLY2000:
    case eQSOQSLviaQy2:
      return dirs.DirImport;
    case eQSOQY2000:
      return {};
    default:
      return dirs.DirTemp;
  }
}

// Works on a copy of the log descriptor, so nothing takes effect before setLL at the end. The file
// type is remembered up front, and the later tests go by that old value even after type 0 has been
// turned into 6. Type 9 gets a fixed 36 keys, and type 5 keeps its stored count.
void prepareKeyCount(TdbProject* p, enumQSO kind) {
  TLLogbuch LL = p->getLL_();
  const int typ = LL.DateiTyp;
  const bool recount = typ != 9 && typ != 5 && typ != 6;
  if (kind == eQSOLQY3 || kind == eQSOLQy3_2) {
    if (LL.LBIndexe == 0) LL.LBIndexe = 1;
    if (typ == 9) LL.LBIndexe = 36;
    // Type 0 is treated as type 6 from here on, with 50 numbered columns that mainTableColumns
    // names Fe1 to Fe50.
    if (kind == eQSOLQY3 && (typ == 0 || typ == 6)) {
      LL.LBIndexe = 50;
      LL.DateiTyp = 6;
    } else if (kind == eQSOLQY3 && recount) {
      LL.LBIndexe = recountKeys(p, LL._LBSchluessel);
    }
  } else {
    // A count above 100 is taken as unset, just like 0, and starts again with the main key alone.
    if (LL.QSOIndexe == 0 || LL.QSOIndexe > 100) LL.QSOIndexe = 1;
    if (typ == 9) LL.QSOIndexe = 36;
    if (typ == 0 || typ == 6) {
      LL.LBIndexe = 50;
      LL.DateiTyp = 6;
    } else if (recount) {
      LL.QSOIndexe = recountKeys(p, LL._QSOSchluessel);
    }
  }
  p->setLL(LL);
}

QStringList mainTableColumns(TdbProject* p) {
  const TLLogbuch LL = p->getLL_();
  QStringList columns;
  if (LL.DateiTyp == 6) {
    for (int i = 1; i <= LL.LBIndexe; ++i)
      columns << QStringLiteral("Fe") + QString::number(i) + QStringLiteral(":string:KEY");
  } else {
    // Names are compared in lower case because SQL column names ignore case, so two spellings of
    // one name would clash when the table is created. The set starts with autore because that
    // column is appended below in any case.
    QSet<QString> seen{QStringLiteral("autore")};
    const auto add = [&](const QString& typed) {
      const QString name = typed.trimmed();
      if (!isSqlName(name) || seen.contains(name.toLower())) return;
      seen.insert(name.toLower());
      columns << name + QStringLiteral(":string:KEY");
    };
    QStringList names;
    p->getSortItems(names, nullptr, false, sqlNames, false);
    for (const QString& name : names) add(name);
    // Columns 12, 15, 16 and 44 are parts of the keys in mainTableKeys. They are added even when
    // the sort list lacks them, since keyColumns would otherwise drop them from those keys.
    if (LL.DateiTyp == 9)
      for (int n : {44, 12, 19, 18, 16, 13, 29, 15, 14}) add(col(p, n));
  }
  columns << QStringLiteral("autore:longint:KEY") << QStringLiteral("Rec:BLOB:");
  return columns;
}

// Needs the descriptor as prepareKeyCount left it. Entries may be added only in key-number order,
// because drivers and key texts refer to a key by its position.
QList<TRecKey> mainTableKeys(enumQSO kind, TdbProject* p, enumTreiberTyp TreiberTyp) {
  const TLLogbuch LL = p->getLL_();
  const bool log = kind == eQSOLQY3 || kind == eQSOLQy3_2;
  const int count = log ? LL.LBIndexe : LL.QSOIndexe;
  const QSet<QString> available = columnNames(mainTableColumns(p));
  QList<TRecKey> keys;
  if (LL.DateiTyp != 9) {
    keys.append({5, false, QStringLiteral("autore AUTOKEY")});
    // Type 6 has one key per Fe column under the SQL drivers, while ISAM gets the record number
    // alone.
    if (LL.DateiTyp == 6) {
      if (TreiberTyp != eTreiberIsam)
        for (int i = 1; i <= count; ++i) keys.append({20, true, QStringLiteral("Fe") + QString::number(i)});
      return keys;
    }
    const std::uint8_t* list = log ? LL._LBSchluessel : LL._QSOSchluessel;
    // Key k belongs to list place k - 2. An empty place still gets an entry of width 1 on autore,
    // so the keys behind it keep their numbers. The width rule is the one in foreignKeyText and
    // must change together with it.
    for (int k = 2; k <= count && k <= 53; ++k) {
      const int field = list[k - 2];
      const DBFeld* column = field >= 1 && field <= 52 ? &LL.DBBlock[field - 1] : nullptr;
      const QString name = column ? qy::shortText(column->s).trimmed() : QString();
      const int width = std::clamp<int>(column ? column->anz : 1, 1, 36);
      keys.append({std::uint8_t(width), true, keyColumns({name}, available)});
    }
    return keys;
  }
  const auto cols = [&](std::initializer_list<int> numbers) {
    QStringList names;
    for (int n : numbers) names << col(p, n);
    return keyColumns(names, available);
  };
  // The first four keys are fixed, which is why keyDefinition counts on from 4. The width 15 of
  // the last one is 8 for column 7, one each for mark, band and mode, and 4 for the date.
  keys.append({5, false, log ? QStringLiteral("autore AUTOKEY") : QStringLiteral("autore")});
  keys.append({13, true, cols({3, 12, 15, 16, 1})});
  keys.append({13, true, cols({3, 12, 16, 15, 1})});
  keys.append({15, true, cols({7, 12, 15, 16, 1})});
  for (int d = 1; d <= 55 && keys.size() < count; ++d) {
    // The SQL drivers leave these three definitions out, so keys after them can have lower numbers
    // there than under ISAM. ISAM must keep them because keyDefinition counts them.
    if (TreiberTyp != eTreiberIsam && d >= 48 && d <= 50) continue;
    const TLBFeld* feld = p->getLBFeldP(d, false);
    if (!feld || feld->keylen == 0) continue;
    // Date and time take 4 characters each. The two pure time orders are therefore 8 wide, and a
    // field key adds 8 to its own length: a length of 14 gives 22. The sum must fit in eight bits.
    if (feld->Wert == 1)
      keys.append({8, true, cols({1, 44})});
    else if (feld->Wert == 83)
      keys.append({8, true, cols({83, 44})});
    else
      keys.append({std::uint8_t(feld->keylen + 8), true, cols({feld->Wert, 1, 44})});
  }
  return keys;
}

namespace {

// The award tables' keys: the record number, then two orders of the
// award columns.
QList<TRecKey> awardKeys(TdbProject* p) {
  const auto adif = [p](int n) {
    const QString name = p->GlobCNr2Feldname(n, true, {eProjectFeldADIF}, true, true).trimmed();
    return isSqlName(name) ? name : QString();
  };
  // These names repeat the columns that qsoTableDefinition gives the award tables and must change
  // with them; an ADIF name that is not among them drops out of the key.
  const QSet<QString> available =
      columnNames({QStringLiteral("QSLc"), QStringLiteral("QSO_DATE"), QStringLiteral("DXCC_PFX"),
                   QStringLiteral("DOK"), QStringLiteral("MODEc"), QStringLiteral("BC")});
  return {{5, false, QStringLiteral("autore")},
          {13, true,
           keyColumns({adif(3), QStringLiteral("QSLc"), adif(15), QStringLiteral("MODEc"), adif(1)},
                      available)},
          {13, true,
           keyColumns({adif(3), QStringLiteral("QSLc"), QStringLiteral("MODEc"), adif(15), adif(1)},
                      available)}};
}

// The older tables' keys: date and time, and for ISAM the further keys of
// the older program's files.
QList<TRecKey> olderKeys(enumQSO kind, enumTreiberTyp TreiberTyp) {
  QList<TRecKey> keys{{8, true, QStringLiteral("amDatum,amUTCf")}};
  if (TreiberTyp != eTreiberIsam) return keys;
  // These are the widths of keys 2 to 16 in olderKeyText, in that order; key 3, for example, is 8
  // + 1 + 1 + 4 + 4 = 18. The column text stays empty because the entries are made for ISAM only,
  // where the key text comes from the callback.
  for (int width : {22, 18, 16, 1, 16, 4, 8, 8, 4, 4, 13, 13, 18, 15, 8})
    keys.append({std::uint8_t(width), width != 22, QString()});
  // Keys 17 to 19: the first is 6 + 4 + 4 + 14 = 28, the other two hold a call of 14 with date and
  // time.
  if (kind == eQSOQY2000)
    for (int width : {28, 22, 22}) keys.append({std::uint8_t(width), width == 28, QString()});
  return keys;
}

// The key list of the kind for the driver type (the main tables' key count
// prepared).
QList<TRecKey> qsoKeys(enumQSO kind, TdbProject* p, enumTreiberTyp TreiberTyp) {
  switch (kind) {
    case eQSOLQY3:
    case eQSOLQy3_2:
    case eQSOQQY3:
    case eQSOQQy3_2:
      return mainTableKeys(kind, p, TreiberTyp);
    case eQSOLDXAW:
    case eQSOLUndo:
      return awardKeys(p);
    case eQSOLY2000:
    case eQSOQY2000:
      return olderKeys(kind, TreiberTyp);
    case eQSOQSLviaQy2:
      return {{22, false, QStringLiteral("qvCall,qvDatum,qvZeit")}};
    case eQSOLogNotiz:
      return {{27, false, QStringLiteral("lnLogB,lnDate,lnTime")},
              {22, false, QStringLiteral("lnCall,lnDate,lnTime")}};
    default:
      return {};
  }
}

}  // namespace

// The caller owns the result, and a kind without a table gives nullptr. The project must not be
// null for the main, award and eQSOLY2000 tables, which read it.
std::unique_ptr<TableDefinition> qsoTableDefinition(enumQSO kind, TdbProject* p,
                                                    enumTreiberTyp TreiberTyp) {
  auto def = std::make_unique<TableDefinition>();
  def->name = qsoTableName(kind, p);
  // The sizes are preset for the main, award and undo tables, which store TLogbuchHl with a
  // variable part. The other kinds set their own record size and a variable size of 0.
  def->sizeRec = sizeof(TLogbuchHl);
  def->sizeVarRec = LBHeadBytes;
  def->group = eTreiberTabUserTempMem;
  def->konvert = eTreiberKonvertNo;
  def->keyFunc = qsoKeyBuilder(kind);
  def->zuordnen = qsoColumnFiller(kind);
  switch (kind) {
    case eQSOLQY3:
    case eQSOLQy3_2:
    case eQSOQQY3:
    case eQSOQQy3_2:
      // The working lists live in the temporary folder, which may not exist yet.
      if (kind == eQSOQQY3 || kind == eQSOQQy3_2) QDir().mkpath(qsoTableFolder(kind));
      prepareKeyCount(p, kind);
      def->columns = mainTableColumns(p);
      if (kind == eQSOLQY3 || kind == eQSOLQy3_2) {
        def->group = eTreiberTabUserLogbuch;
        // The type must be read after prepareKeyCount, which turns type 0 into 6; asked earlier, a
        // log of type 0 would miss its conversion.
        if (kind == eQSOLQY3 && p->getLL_().DateiTyp == 6) def->konvert = eTreiberKonvertStd;
      }
      break;
    case eQSOLDXAW:
    case eQSOLUndo:
      def->columns = {QStringLiteral("QSLc:string[1]:KEY"), QStringLiteral("QSO_DATE:string:KEY"),
                      QStringLiteral("DXCC_PFX:string:KEY"), QStringLiteral("DOK:string:KEY"),
                      QStringLiteral("MODEc:string[1]:KEY"), QStringLiteral("BC:string:KEY"),
                      QStringLiteral("autore:longint:KEY"), QStringLiteral("QSL_RCVD:string"),
                      QStringLiteral("MODE:string"),        QStringLiteral("Rec:BLOB:")};
      break;
    case eQSOLY2000:
    case eQSOQY2000:
      def->sizeRec = sizeof(TLogBuchY2000);
      def->sizeVarRec = 0;
      def->columns = {QStringLiteral("amDatum:longint:KEY"), QStringLiteral("amUTCf:longint:KEY"),
                      QStringLiteral("Rec:BLOB:")};
      if (kind == eQSOLY2000) {
        def->group = eTreiberTabUserImport;
        def->konvert = eTreiberKonvertStd;
      }
      break;
    case eQSOQSLviaQy2:
      def->sizeRec = sizeof(TQSLvia);
      def->sizeVarRec = 0;
      def->group = eTreiberTabUserImport;
      def->konvert = eTreiberKonvertStd;
      def->columns = {QStringLiteral("qvCall:string:KEY"), QStringLiteral("qvDatum:longint:KEY"),
                      QStringLiteral("qvZeit:longint:KEY"), QStringLiteral("Rec:BLOB:")};
      break;
    case eQSOLogNotiz:
      def->sizeRec = sizeof(TLogNotiz);
      def->sizeVarRec = 0;
      def->group = eTreiberTabUserLogbuch;
      def->columns = {QStringLiteral("lnCall:string:KEY"), QStringLiteral("lnDate:longint:KEY"),
                      QStringLiteral("lnTime:longint:KEY"), QStringLiteral("lnLogB:string:KEY"),
                      QStringLiteral("Rec:BLOB:")};
      break;
    default:
      return nullptr;
  }
  // Built after the switch because the main tables' keys depend on the prepared count. Where a
  // conversion is set, a second list is built for ISAM, since the lists differ by driver.
  def->keys = qsoKeys(kind, p, TreiberTyp);
  // An old ISAM file is read with the keys it was written with.
  if (TreiberTyp != eTreiberIsam && def->konvert != eTreiberKonvertNo)
    def->isamKeys = qsoKeys(kind, p, eTreiberIsam);
  return def;
}

}  // namespace qy::logbook
