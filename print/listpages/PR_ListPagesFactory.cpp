#include "PR_ListPagesFactory.h"

#include "VRX_PrintingJobABEntries.h"
#include "VRX_PrintingJobAddrBook.h"
#include "VRX_PrintingJobEvent.h"
#include "VRX_PrintingJobGroup.h"
#include "VRX_PrintingJobIntray.h"
#include "VRX_PrintingJobSearchResult.h"
#include "VRX_PrintingJobSelectGroups.h"
#include "VRX_PrintingJobTask.h"
#include "VRX_PrintingJobTaskList.h"

namespace {
// the driver's job kind numbers
enum : U16 { kTaskList = 5, kMeeting = 9, kTask = 10, kGroups = 11, kIntray = 14, kSearch = 16, kAddrBook = 20,
             kABEntries = 21 };
}

VRX_PrintingJob *PR_ListPagesFactory::Create(U16 kind, VRX_SharedData &cache)
{
  return CreateForPage(kind, kind == kGroups ? 21010 : 0, cache);
}

VRX_PrintingJob *PR_ListPagesFactory::CreateForPage(U16 kind, int pageKind, VRX_SharedData &cache)
{
  switch (kind) {
  case kTaskList: return new VRX_PrintingJobTaskList(cache);
  case kMeeting: return new VRX_PrintingJobEvent(cache);
  case kTask: return new VRX_PrintingJobTask(cache);
  case kGroups:
    if (pageKind == 22840)
      return new VRX_PrintingJobSelectGroups(cache);
    return new VRX_PrintingJobGroup(cache);
  case kIntray: return new VRX_PrintingJobIntray(cache);
  case kSearch: return new VRX_PrintingJobSearchResult(cache);
  case kAddrBook: return new VRX_PrintingJobAddrBook(cache);
  case kABEntries: return new VRX_PrintingJobABEntries(cache);
  default: return mNext ? mNext->CreateForPage(kind, pageKind, cache) : nullptr;
  }
}

void PR_ListPagesFactory::Install()
{
  static PR_ListPagesFactory factory;
  VRX_PrintJobFactory *now = VRX_PrintJobFactory::Get();
  if (now == &factory)
    return;
  factory.mNext = now;
  VRX_PrintJobFactory::Install(&factory);
}
