#include "contest/hints/programs_window.h"

namespace qy {

}  // namespace qy
