/* CPrintEngine: the two entry points of the printing engine that the print
** dialogs call, installed by the program at start-up (the engine lives in
** a library of its own). Without one, the dialogs cannot preview, and
** printing says so instead of writing anything. */
#ifndef CPRINTENGINE_H
#define CPRINTENGINE_H

#include <X11/Intrinsic.h>

class CFile;
class CPrinterConfig;
class VRX_PagesToPrint;
class VRX_PrintingOptions;

class CPrintEngine {
public:
  virtual ~CPrintEngine() {}
  /* CPrintStatus::Display: the progress dialog, run modally: writes the
  ** PostScript of the pages into the open file and, for the printer
  ** destination, runs the configuration's print command on it. */
  virtual void PrintStatus(Widget parent, VRX_PrintingOptions *layout, VRX_PagesToPrint *pages,
                           CPrinterConfig *config, CFile *file) = 0;
  /* false: no preview window, the dialogs' Preview stays insensitive. */
  virtual bool CanPreview() const { return true; }
  /* CPrintPreview::Display: the preview window for a sheet of the size
  ** (thousandths of an inch), run modally. */
  virtual void PrintPreview(Widget parent, VRX_PrintingOptions *layout, VRX_PagesToPrint *pages, long width,
                            long height, int landscape) = 0;

  /* Installs the engine (null: none); the caller keeps it. */
  static void Install(CPrintEngine *engine);
  /* The installed engine, or null. */
  static CPrintEngine *Get();
};

#endif
