// Compiles every stored contest record with the library, so that the size
// and offset checks of their headers run in every build.

#include "contest/records/cont_log.h"
#include "contest/records/cont_log99.h"
#include "contest/records/cont_log_var.h"
#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
