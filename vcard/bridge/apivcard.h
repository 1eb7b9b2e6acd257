/* Fills the vCard bridge's table of address-book calls from the server
** API's entry calls. Call once at start-up, after which vCard import and
** export reach entries through whatever session they are handed. */
#ifndef APIVCARD_H
#define APIVCARD_H

#include "vcabsvc.h"

/* The table this library installs. */
const VCARD_ABServices *ApiVcardServices(void);
void ApiVcardServicesInstall(void);

#endif
