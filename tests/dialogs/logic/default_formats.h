/* The default date, time and name formats for a test's lifetime; the
** process's formats and name cache as they were afterwards. */
#ifndef HV_TESTS_DIALOGS_LOGIC_DEFAULT_FORMATS_H
#define HV_TESTS_DIALOGS_LOGIC_DEFAULT_FORMATS_H

#include "VRX_GenPrefs.h"

struct DefaultFormats {
  VRX_GEN_PREFS saved = *VRX_GenPrefs::Get();
  DefaultFormats()
  {
    VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
    VRX_GenPrefs::FlushItemNameCache();
  }
  ~DefaultFormats()
  {
    *VRX_GenPrefs::Get() = saved;
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
    VRX_GenPrefs::FlushItemNameCache();
  }
};

#endif
