#pragma once
// TBrowQuery: what a list window sets on its panel's SQL query: the filter
// with its values bound, the row limit, the grouping, and the header and
// field list the detailed table builds its columns from. The panel owns it
// and hands it out through query(); the SQL views read it.

#include <QString>

#include "storage/database/sql_query.h"

class TBrowQuery {
 public:
  void SetFDFilter(const qy::SqlFragment& Filter, bool NoCase) {
    FDFilter = Filter;
    FilterNoCase = NoCase;
  }
  const qy::SqlFragment& GetFDFilter() const { return FDFilter; }
  void SetFDLimit(int alimit) { FDLimit = alimit; }
  int GetFDLimit() const { return FDLimit; }
  void SetFDGroupBy(const QString& agroupby) { FDGroupBy = agroupby; }
  QString GetFDGroupBy() const { return FDGroupBy; }

  QString FDHeader;
  QString FDFelder;

 private:
  qy::SqlFragment FDFilter;
  bool FilterNoCase = false;
  int FDLimit = 0;
  QString FDGroupBy;
};
