#pragma once
// The process-wide service of the layout folder: the layout object oLayout,
// installed as the foundation's layout access (qy::LayoutAccess) and as
// the controls' look (qy::ControlLook) while it lives. It draws with the control library's helpers, so the controls
// layer runs before this one.

#include "foundation/services/service_layers.h"

namespace qy {
extern const services::ServiceLayer layoutLayer;
}
