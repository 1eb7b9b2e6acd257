/* The page jobs of this folder for the print driver: meeting, task, task
** list, in-tray, search result, the group kinds and the address-book
** kinds. Kinds it does not build go to the factory installed before it. */
#ifndef PR_LISTPAGESFACTORY_H
#define PR_LISTPAGESFACTORY_H

#include "VRX_PrintHooks.h"

class PR_ListPagesFactory : public VRX_PrintJobFactory {
public:
  /* next: asked for every other kind (may be null). */
  explicit PR_ListPagesFactory(VRX_PrintJobFactory *next = nullptr) : mNext(next) {}
  VRX_PrintingJob *Create(U16 kind, VRX_SharedData &cache) override;
  VRX_PrintingJob *CreateForPage(U16 kind, int pageKind, VRX_SharedData &cache) override;

  /* Installs one process-wide factory in front of the one installed now. */
  static void Install();

private:
  VRX_PrintJobFactory *mNext;
};

#endif
