// What the drag tests of the in-tray's and the task window's trees set up
// before their windows: the application shell, the date formats, the drag
// framework and the trees' drag sources and drop sites; and the names of
// the targets they read.
#ifndef HV_TESTS_EXCHANGE_DND_TREE_DRAGS_H
#define HV_TESTS_EXCHANGE_DND_TREE_DRAGS_H

#include <X11/Xlib.h>

#include <string>

#include "CDrag.h"
#include "CTreeExchange.h"
#include "VRX_GenPrefs.h"
#include "VRX_StringMotif.h"
#include "dialog_env.h"

inline void StartTreeDrags()
{
  ctltest::AppShell();
  VRX_SetApplicationShell(ctltest::AppShell());
  VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  CDrag::InitialApp(ctltest::App(), ctltest::Dpy());
  CTreeExchange::Install();
}

inline std::string AtomName(Atom atom)
{
  char *name = XGetAtomName(ctltest::Dpy(), atom);
  std::string out = name ? name : "";
  if (name) XFree(name);
  return out;
}

#endif
