/* VrxManager: the agenda view's drawing surface.  A drawing area that
 * keeps exactly the size its creator gives it, never moves or resizes its
 * children and grants every geometry request a child makes. */
#ifndef VRX_MANAGER_H
#define VRX_MANAGER_H

#include <X11/Intrinsic.h>

#ifdef __cplusplus
extern "C" {
#endif

extern WidgetClass vrxManagerWidgetClass;

#ifdef __cplusplus
}
#endif

#endif
