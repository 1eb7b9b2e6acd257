#include "CPrintEngine.h"

namespace {
CPrintEngine *sEngine = nullptr;
}

void CPrintEngine::Install(CPrintEngine *engine) { sEngine = engine; }
CPrintEngine *CPrintEngine::Get() { return sEngine; }
