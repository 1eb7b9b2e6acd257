/* The installed session services. */
#include "ovisess.h"

static OVIAPI_SessionServices sServices;
static bool sInstalled = false;

void OviSessionServicesSet(const OVIAPI_SessionServices *services)
{
  if (services) {
    sServices = *services;
    sInstalled = true;
  } else {
    sServices = OVIAPI_SessionServices();
    sInstalled = false;
  }
}

const OVIAPI_SessionServices *OviSessionServicesGet(void)
{
  return sInstalled ? &sServices : nullptr;
}
