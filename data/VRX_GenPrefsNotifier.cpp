/* The installed preference notifier. */
#include "VRX_GenPrefsNotifier.h"

namespace {
VRX_PrefsNotifier *sNotifier = nullptr;   // not owned
}

VRX_PrefsNotifier::~VRX_PrefsNotifier() {}

void VRX_SetPrefsNotifier(VRX_PrefsNotifier *notifier) { sNotifier = notifier; }

VRX_PrefsNotifier *VRX_GetPrefsNotifier() { return sNotifier; }
