/* The printing engine as the print dialogs reach it (CPrintEngine): the
** model's objects copied into the engine's records, then the print status
** dialog or the print preview window. */
#include "VRX_Database.h"

#include "CPrintEngine.h"
#include "CPrintPreview.h"
#include "CPrintStatus.h"
#include "PR_PrintSources.h"

namespace {

struct StatusEngine : CPrintEngine {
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
  void PrintPreview(Widget parent, VRX_PrintingOptions *layout, VRX_PagesToPrint *pages, long width, long height,
                    int landscape) override
  {
    if (!layout || !pages) return;
    VRX_PrintLayout printLayout;
    VRX_PrintRequest request;
    PR_FillPrintLayout(*layout, printLayout);
    PR_FillPrintRequest(*pages, request);
    CPrintPreview::Display(parent, &printLayout, &request, width, height, landscape);
  }
};
StatusEngine sStatusEngine;

}  // namespace

void InstallPrintEngine() { CPrintEngine::Install(&sStatusEngine); }
