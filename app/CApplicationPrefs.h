/* The record the "preferences" sub-resources are read into, in the order of
** the resource list; CApplication copies it into its own fields. */
#ifndef CAPPLICATIONPREFS_H
#define CAPPLICATIONPREFS_H

#include <X11/Intrinsic.h>

struct CAppPreferences {
  enum { kTranslations = 12, kCount = 20 };

  Boolean useHarvelinGUI;
  Boolean lowBandwidth;
  Boolean useSmallIcons;
  Boolean useDoubleBuffering;
  Boolean useExternalStringsFile;
  Boolean debugPreferences;
  int smallIconButtonSize;
  int largeIconButtonSize;
  XtTranslations translations[kTranslations];   // agenda view first, clipboard text last

  /* Reads the resources "HarvelinCalendar.preferences.<name>" of shell. */
  void Read(Widget shell);
  /* The debug printout of the values, on standard output. */
  void Print(const char *client, const char *version) const;

  static XtResource sResources[kCount];
};

#endif
