/* The whole transport: descriptors, the transaction protocol (both sides),
** typed item lists and the client connection. */
#ifndef HV_TRANSPORT_TRANSPORT_H
#define HV_TRANSPORT_TRANSPORT_H

#include "netpak.h"
#include "netwrk.h"
#include "socket.h"
#include "struct.h"
#include "trndesc.h"
#include "trnsig.h"
#include "trnsys.h"
#include "trnutl.h"

#endif
