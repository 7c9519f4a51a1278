/*
 * Opens the table objects that the contest checks share for the life of one open log, and releases
 * them with it.
 */
#include "contest/log/cont_log_alle.h"

#include "contest/log/base_call_rows.h"
#include "contest/log/member_list.h"
#include "contest/tables/db_contest.h"
#include "refdata/callbook/call_lookup.h"
#include "refdata/prefix/db_prefix.h"

// Members are initialised in declaration order, so basisCalls must stay declared after
// dbcontestLogintern, whose object it refers to.
TContLogAlle::TContLogAlle(enumContest QSOTyp, int LogNummer)
    : dbCallCBintern(std::make_unique<TdbCall>(eCallCB, eTreiberSQLite)),
      dbCallHGintern(std::make_unique<TdbCall>(eCallHG, eTreiberSQLite)),
      dbprefixintern(std::make_unique<TdbPrefix>(ePrefix, eTreiberSQLite)),
      dbPrefixEigintern(std::make_unique<TdbPrefix>(ePrefixEig, eTreiberSQLite)),
      dbPrefixSpezialintern(std::make_unique<TdbPrefix>(ePrefixSpecial, eTreiberSQLite)),
      dbPrefixCtyintern(std::make_unique<TdbPrefix>(ePrefixCty, eTreiberSQLite)),
      dbcontestLogintern(std::make_unique<TdbContest>(QSOTyp, LogNummer, eTreiberSQLite)),
      basisCalls(std::make_unique<qy::BaseCallRows>(*dbcontestLogintern)) {}

// Defined here because the unique_ptr members need their complete types, which the header only
// forward-declares.
TContLogAlle::~TContLogAlle() = default;
