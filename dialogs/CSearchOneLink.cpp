#include "CSearchOneLink.h"

namespace {
CSearchOneLink *sLink = nullptr;
}

CSearchOneLink::~CSearchOneLink() {}

void CSearchOneLink::Install(CSearchOneLink *link) { sLink = link; }

bool CSearchOneLink::IsInstalled() { return sLink != nullptr; }

int CSearchOneLink::Display(Widget parent, OVIAPI_xItemId &item, int mode, int single, int kinds)
{
  return sLink != nullptr ? sLink->DisplaySearch(parent, item, mode, single, kinds) : 0;
}
