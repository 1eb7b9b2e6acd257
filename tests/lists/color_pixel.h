/* The pixel of a colour of the application's colour table. */
#ifndef HV_TESTS_LISTS_COLOR_PIXEL_H
#define HV_TESTS_LISTS_COLOR_PIXEL_H

#include <X11/Intrinsic.h>

#include "CApplication.h"
#include "CColorTable.h"

namespace listtest {

inline Pixel Color(unsigned short id) { return CApplication::GetApp()->GetColorTable()->CColorToPixel(id); }

}  // namespace listtest

#endif
