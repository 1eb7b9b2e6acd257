/* The page jobs of the agenda page kinds for the print driver: daily (1),
** weekly (2), monthly (3), day list (4), group day list (7), group daily
** (8), calendar (18) and multi-week (22). Other kinds go to the factory
** installed before, when there is one. */
#ifndef PR_AGENDAPAGEJOBS_H
#define PR_AGENDAPAGEJOBS_H

#include "VRX_PrintHooks.h"

class PR_AgendaPageJobs : public VRX_PrintJobFactory {
public:
  explicit PR_AgendaPageJobs(VRX_PrintJobFactory *next = nullptr) : mNext(next) {}
  VRX_PrintingJob *Create(U16 kind, VRX_SharedData &cache) override;

private:
  VRX_PrintJobFactory *mNext;
};

/* A new job of an agenda kind, or null for any other kind. */
VRX_PrintingJob *PR_CreateAgendaPageJob(U16 kind, VRX_SharedData &cache);

/* Installs the agenda page jobs in front of the factory already installed. */
void InstallAgendaPageJobs();

#endif
