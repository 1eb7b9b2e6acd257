/* The server's records, also after an X header of an earlier source of the
** same unit: Xlib's Status macro would break the request record's field of
** that name. Include it before the server's headers. */
#ifndef HV_TESTS_E2E_SERVER_RECORDS_H
#define HV_TESTS_E2E_SERVER_RECORDS_H

#pragma push_macro("Status")
#undef Status
#include "ovirecs.h"
#pragma pop_macro("Status")

#endif
