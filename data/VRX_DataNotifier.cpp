#include "VRX_DataNotifier.h"

namespace {
VRX_DataNotifier *sNotifier = nullptr;
}

VRX_DataNotifier::~VRX_DataNotifier() = default;

void VRX_SetDataNotifier(VRX_DataNotifier *notifier)
{
  sNotifier = notifier;
}

VRX_DataNotifier *VRX_GetDataNotifier()
{
  return sNotifier;
}
