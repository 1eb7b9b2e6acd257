#include "PR_AgendaPageJobs.h"

#include "VRX_PrintingJobCombinedDaily.h"
#include "VRX_PrintingJobDaily.h"
#include "VRX_PrintingJobDayList.h"
#include "VRX_PrintingJobMonthly.h"
#include "VRX_PrintingJobMultiWeek.h"
#include "VRX_PrintingJobWeekly.h"

VRX_PrintingJob *PR_CreateAgendaPageJob(U16 kind, VRX_SharedData &cache)
{
  switch (kind) {
  case 1: return new VRX_PrintingJobDaily(cache);
  case 2: return new VRX_PrintingJobWeekly(cache);
  case 3: return new VRX_PrintingJobMonthly(cache);
  case 4: return new VRX_PrintingJobDayList(cache);
  case 7: return new VRX_PrintingJobCombinedDayList(cache);
  case 8: return new VRX_PrintingJobCombinedDaily(cache);
  case 18: return new VRX_PrintingJobCalendar(cache);
  case 22: return new VRX_PrintingJobMultiWeek(cache);
  default: return nullptr;
  }
}

VRX_PrintingJob *PR_AgendaPageJobs::Create(U16 kind, VRX_SharedData &cache)
{
  VRX_PrintingJob *job = PR_CreateAgendaPageJob(kind, cache);
  if (!job && mNext && mNext != this)
    job = mNext->Create(kind, cache);
  return job;
}

void InstallAgendaPageJobs()
{
  static PR_AgendaPageJobs *sJobs = nullptr;
  if (sJobs)
    return;
  static PR_AgendaPageJobs jobs(VRX_PrintJobFactory::Get());
  sJobs = &jobs;
  VRX_PrintJobFactory::Install(sJobs);
}
