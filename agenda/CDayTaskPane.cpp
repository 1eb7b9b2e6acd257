#include "CDayTaskPane.h"

namespace {
CDayTaskPaneHook *sHook = nullptr;
}

CDayTaskPane::~CDayTaskPane() {}
CDayTaskPaneHook::~CDayTaskPaneHook() {}

void SetDayTaskPaneHook(CDayTaskPaneHook *hook) { sHook = hook; }
CDayTaskPaneHook *GetDayTaskPaneHook() { return sHook; }
