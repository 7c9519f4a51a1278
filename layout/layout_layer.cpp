#include "layout/layout_layer.h"

#include "layout/vqlayout.h"

namespace qy {
namespace {

void startLayout() {
  oLayout = new ToLayout;
  Hook<LayoutAccess>::install(oLayout);
}

void stopLayout() {
  Hook<LayoutAccess>::install(nullptr);
  delete oLayout;
  oLayout = nullptr;
}

}  // namespace

const services::ServiceLayer layoutLayer{"layout", &startLayout, &stopLayout};
}  // namespace qy
