/* The printing engine as the print dialogs reach it (CPrintEngine): the
** model's objects copied into the engine's records, then the print status
** dialog. There is no preview window yet, so the engine offers none. */
#include "VRX_Database.h"

#include "CPrintEngine.h"
#include "CPrintStatus.h"
#include "PR_PrintSources.h"

namespace {

struct StatusEngine : CPrintEngine {
  bool CanPreview() const override { return false; }
  void PrintStatus(Widget parent, VRX_PrintingOptions *layout, VRX_PagesToPrint *pages, CPrinterConfig *config,
                   CFile *file) override
  {
    if (!layout || !pages || !config || !file) return;
    VRX_PrintLayout printLayout;
    VRX_PrintRequest request;
    VRX_PrinterSetup setup;
    PR_FillPrintLayout(*layout, printLayout);
    PR_FillPrintRequest(*pages, request);
    PR_FillPrinterSetup(*config, setup);
    CPrintStatus::Display(parent, &printLayout, &request, &setup, file);
  }
  void PrintPreview(Widget, VRX_PrintingOptions *, VRX_PagesToPrint *, long, long, int) override {}
};
StatusEngine sStatusEngine;

}  // namespace

void InstallPrintEngine() { CPrintEngine::Install(&sStatusEngine); }
