#include "VRX_PrintingContext.h"

#include "VRX_DeviceContext.h"
#include "VRX_Except.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingArea.h"
#include "VRX_PrintingJob.h"
#include "VRX_SharedData.h"
#include "morvane/mvdate.h"
#include "oviapi2.h"

VRX_PrintingContext::VRX_PrintingContext(VRX_Database &db, VRX_SharedData &cache) : mDatabase(db), mSharedData(cache) {}

VRX_PrintingContext::~VRX_PrintingContext()
{
  for (JobEntry &e : mJobs)
    delete e.job;
  for (auto &sheet : mSheetCopies)
    for (JobEntry &e : sheet.second)
      delete e.job;
}

int VRX_PrintingContext::Initialize(VRX_DeviceContext *device, const VRX_PrintRequest *request,
                                    const VRX_PrintLayout *layout)
{
  mDevice = device;
  mOptions = *layout;
  mPagesToPrint = *request;
  PR_SheetMetric m = mOptions.sheetMetric;
  int rc = device->InitializeCoordinateSystem(&m);
  if (rc != 0)
    return rc;
  if (m[4] < 1 || m[5] < 1)
    return kBadSheetMetric;
  mPageCoordinates.clear();
  long pw = (m[2] - m[9] - m[8]) / m[4];
  long ph = (m[3] - m[6] - m[7]) / m[5];
  for (long r = 0; r < m[5]; r++)
    for (long c = 0; c < m[4]; c++) {
      PageRect p;
      p.left = m[9] + c * pw + m[13];
      p.top = m[6] + r * ph + m[10];
      p.right = m[9] + c * pw + pw - m[12];
      p.bottom = m[6] + r * ph + ph - m[11];
      p.insetLeft = m[13];
      p.insetTop = m[10];
      p.insetRight = m[12];
      p.insetBottom = m[11];
      mPageCoordinates.push_back(p);
    }
  long a = (pw - m[12] - m[13]) / 100, b = (ph - m[10] - m[11]) / 100;
  PR_SIZE pageSize = a * b >= 5501 ? PR_SIZE_LARGE : a * b < 3001 ? PR_SIZE_SMALL : PR_SIZE_MEDIUM;
  return device->InitializeResources(pageSize, mOptions.bodyTypeface, mOptions.bodyFontSize,
                                     mOptions.headlineTypeface, mOptions.headlineFontSize);
}

std::vector<VRX_PrintingContext::JobEntry> &VRX_PrintingContext::CurrentList()
{
  auto it = mSheetCopies.find(mCurrentSheet);
  return it != mSheetCopies.end() ? it->second : mJobs;
}

int VRX_PrintingContext::GetFirstPrintingJob(unsigned short *kind, VRX_PrintingJob **job)
{
  mWalkList = &CurrentList();
  mWalkPos = 0;
  if (mWalkList->empty())
    return kEndOfList;
  if (kind)
    *kind = (*mWalkList)[0].kind;
  if (job)
    *job = (*mWalkList)[0].job;
  return 0;
}

int VRX_PrintingContext::GetNextPrintingJob(unsigned short *kind, VRX_PrintingJob **job)
{
  if (!mWalkList)
    return GetFirstPrintingJob(kind, job);
  if (mWalkPos + 1 >= mWalkList->size()) {
    mWalkPos = mWalkList->size();
    return kEndOfList;
  }
  mWalkPos++;
  if (kind)
    *kind = (*mWalkList)[mWalkPos].kind;
  if (job)
    *job = (*mWalkList)[mWalkPos].job;
  return 0;
}

int VRX_PrintingContext::AddPrintingJobFirst(unsigned short kind, VRX_PrintingJob *job)
{
  mJobs.insert(mJobs.begin(), JobEntry{kind, job});
  mWalkList = nullptr;
  return 0;
}

int VRX_PrintingContext::AddPrintingJobLast(unsigned short kind, VRX_PrintingJob *job)
{
  mJobs.push_back(JobEntry{kind, job});
  mWalkList = nullptr;
  return 0;
}

int VRX_PrintingContext::DeleteCurrentPrintingJob()
{
  if (!mWalkList || mWalkPos >= mWalkList->size())
    return kEndOfList;
  mWalkList->erase(mWalkList->begin() + (long)mWalkPos);
  // the next GetNext returns the element after the deleted one
  if (mWalkPos == 0)
    mWalkList = nullptr;
  else
    mWalkPos--;
  return 0;
}

int VRX_PrintingContext::SavePrintingJobListCopy(const std::vector<JobEntry> &copies)
{
  auto it = mSheetCopies.find(mCurrentSheet);
  if (it != mSheetCopies.end()) {
    if (mWalkList == &it->second)
      mWalkList = nullptr;
    for (JobEntry &e : it->second)
      delete e.job;
    mSheetCopies.erase(it);
  }
  mSheetCopies[mCurrentSheet] = copies;
  return 0;
}

int VRX_PrintingContext::IsLastPrintingJob(int *last, unsigned short sheet) const
{
  *last = mJobs.empty() && mSheetCopies.count((unsigned short)(sheet + 1)) == 0;
  return 0;
}

int VRX_PrintingContext::GetFirstPageCoordinate(PageRect *page)
{
  mPageWalk = 0;
  return GetNextPageCoordinate(page);
}

int VRX_PrintingContext::GetNextPageCoordinate(PageRect *page)
{
  if (mPageWalk >= mPageCoordinates.size())
    return 1;
  *page = mPageCoordinates[mPageWalk++];
  return 0;
}

int VRX_PrintingContext::GetPageCoordinatesCount(unsigned short *count) const
{
  *count = (unsigned short)mPageCoordinates.size();
  return 0;
}

/* ---- the driver ---------------------------------------------------------- */

namespace {

/* Job kind numbers and the string ids of their page kinds. */
enum : unsigned short {
  kDaily = 1, kWeekly = 2, kMonthly = 3, kDayList = 4, kTaskList = 5, kGroupDayList = 7, kGroupDaily = 8,
  kMeeting = 9, kTask = 10, kGroups = 11, kIntray = 14, kSearch = 16, kCalendar = 18, kAddrBook = 20,
  kABEntries = 21, kMultiWeek = 22
};

int AddJob(VRX_PrintingContext *ctx, unsigned short kind, int pageKind, const OVIAPI_xItemId *item,
           unsigned short day, const std::vector<OVIAPI_xItemId> *users, const VRX_PrintRequest *source)
{
  VRX_PrintJobFactory *factory = VRX_PrintJobFactory::Get();
  VRX_PrintingJob *job = factory ? factory->CreateForPage(kind, pageKind, ctx->GetSharedData()) : nullptr;
  if (!job)
    return 0;   // no job class for this kind yet
  int rc = 0;
  if (users)
    rc = job->SetUsers(*users);
  if (rc == 0 && source)
    rc = job->SetSource(*source);
  if (rc == 0)
    rc = job->Set(pageKind, item, day);
  if (rc != 0) {
    delete job;
    return rc;
  }
  return ctx->AddPrintingJobLast(kind, job);
}

ERRCODE DateOfIndex(long index, MV_DATE *date)
{
  ERRCODE rc = MV_DateSet(date, 1, 0, 1991);
  if (rc == 0)
    rc = MV_DateOffsetFar(date, (S32)index);
  return rc;
}

int AgendaJobs(VRX_PrintingContext *ctx, const VRX_PrintRequest &req, const VRX_PrintLayout &layout,
               const OVIAPI_xItemId &user)
{
  const S32 *f = req.pageFlags;
  int rc = 0;
  if (f[PR_FLAG_DAILY] || f[PR_FLAG_WEEKLY] || f[PR_FLAG_MONTHLY] || f[PR_FLAG_MULTIWEEK]) {
    MV_DATE first;
    U16 day = 0, dow = 0, id = 0;
    rc = DateOfIndex(req.dayFrom, &first);
    if (rc == 0)
      rc = MV_DateGet(&first, &day, nullptr, nullptr);
    if (rc == 0)
      rc = MV_DateGetDayOfWeek(&first, &dow);
    if (rc == 0 && f[PR_FLAG_MONTHLY] && day != 1) {
      MV_DATE d = first;
      for (U16 dd = day; rc == 0 && dd != 1; rc = MV_DateGet(&d, &dd, nullptr, nullptr))
        rc = MV_DateYesterday(&d);
      if (rc == 0)
        rc = MV_DateGetDayId(&d, &id);
      if (rc == 0)
        rc = AddJob(ctx, kMonthly, 21003, &user, id, nullptr, nullptr);
    }
    int back = ((int)dow - req.firstDayOfWeek + 7) % 7;   // days since the week began
    for (int pass = 0; rc == 0 && pass < 2 && back != 0; pass++) {
      bool wanted = pass == 0 ? f[PR_FLAG_MULTIWEEK] : f[PR_FLAG_WEEKLY];
      if (!wanted)
        continue;
      MV_DATE d = first;
      rc = MV_DateOffset(&d, (S16)-back);
      if (rc == 0)
        rc = MV_DateGetDayId(&d, &id);
      if (rc == 0)
        rc = pass == 0 ? AddJob(ctx, kMultiWeek, 22830, &user, id, nullptr, nullptr)
                       : AddJob(ctx, kWeekly, 21002, &user, id, nullptr, nullptr);
    }
    long span = 7L * (layout.weeksPerMultiWeekPage ? layout.weeksPerMultiWeekPage : 1);
    for (long d = req.dayFrom; rc == 0 && d <= req.dayTo; d++) {
      MV_DATE date;
      rc = DateOfIndex(d, &date);
      if (rc == 0)
        rc = MV_DateGet(&date, &day, nullptr, nullptr);
      if (rc == 0)
        rc = MV_DateGetDayOfWeek(&date, &dow);
      unsigned short number = (unsigned short)(d + 1);
      if (rc == 0 && f[PR_FLAG_MONTHLY] && day == 1)
        rc = AddJob(ctx, kMonthly, 21003, &user, number, nullptr, nullptr);
      if (rc == 0 && f[PR_FLAG_MULTIWEEK] && (d - req.dayFrom) % span == 0)
        rc = AddJob(ctx, kMultiWeek, 22830, &user, number, nullptr, nullptr);
      if (rc == 0 && f[PR_FLAG_WEEKLY] && dow == req.firstDayOfWeek)
        rc = AddJob(ctx, kWeekly, 21002, &user, number, nullptr, nullptr);
      if (rc == 0 && f[PR_FLAG_DAILY])
        rc = AddJob(ctx, kDaily, 21001, &user, number, nullptr, nullptr);
    }
  }
  if (rc == 0 && f[PR_FLAG_DAYLIST])
    rc = AddJob(ctx, kDayList, 21004, &user, (unsigned short)(req.dayFrom + 1), nullptr, nullptr);
  return rc;
}

/* The job kind of a single printout's page kind; 0 for none. */
unsigned short ItemJobKind(int pageKind)
{
  switch (pageKind) {
  case 21012: return kMeeting;
  case 21011: return kTask;
  case 21007: return kTaskList;
  case 21010: case 21009: case 22840: return kGroups;
  case 21014: return kIntray;
  case 21140: return kSearch;
  case 22700: return kAddrBook;
  case 22717: return kABEntries;
  default: return 0;
  }
}

int BeginJobs(VRX_PrintingContext *ctx, const VRX_PrintRequest &req, const VRX_PrintLayout &layout)
{
  int rc = 0;
  std::vector<OVIAPI_xItemId> users;
  if (req.mode == 1 || req.mode == 2) {
    if (!req.users.empty()) {
      users = req.users;
    } else {
      OVIAPI_xItemId viewed;
      ItemIdxSetNull(&viewed);
      rc = ctx->GetSharedData().GetViewingContext(&viewed, nullptr, nullptr);
      if (rc != 0)
        return rc;
      users.push_back(viewed);
    }
    for (const OVIAPI_xItemId &user : users)
      if (rc == 0)
        rc = AgendaJobs(ctx, req, layout, user);
    if (rc == 0 && req.pageFlags[PR_FLAG_CALENDAR])
      rc = AddJob(ctx, kCalendar, 21013, nullptr, req.dayFrom, nullptr, nullptr);
  }
  if (req.mode == 2) {
    long d = req.dayFrom;
    for (; rc == 0 && d <= req.dayTo; d++)
      if (req.pageFlags[PR_FLAG_GROUPDAILY])
        rc = AddJob(ctx, kGroupDaily, 21005, nullptr, (unsigned short)(d + 1), &users, nullptr);
    if (rc == 0 && req.pageFlags[PR_FLAG_GROUPDAYLIST])
      rc = AddJob(ctx, kGroupDayList, 21006, nullptr, (unsigned short)(req.dayTo + 1), &users, nullptr);
  }
  if (req.mode != 1 && req.mode != 2) {
    OVIAPI_xItemId item;
    ItemIdxSetNull(&item);
    VRX_SharedData &cache = ctx->GetSharedData();
    if (cache.IsViewingContextSet())
      cache.GetCurrentWorkingxItemId(&item, nullptr);
    unsigned short kind = ItemJobKind(req.pageKind);
    if (kind)
      rc = AddJob(ctx, kind, req.pageKind, &item, 0, nullptr, &req);
  }
  return rc;
}

}   // namespace

int VRX_OnBeginPrinting(VRX_PrintingContext *ctx, VRX_DeviceContext *device, const VRX_PrintRequest *request,
                        const VRX_PrintLayout *layout)
{
  // a box left open by an earlier run must not reach this one
  VRX_PrintingArea::ResetBoxState();
  int rc = device->OpenDevice();
  if (rc == 0)
    rc = ctx->Initialize(device, request, layout);
  if (rc == 0) {
    VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
    if (device->IsPreviewing())
      hooks.BusyCursorPulse();
    else
      hooks.BusyCursorVisible(0);
    const VRX_PrintRequest *req = nullptr;
    const VRX_PrintLayout *lay = nullptr;
    ctx->GetPagesToPrint(req);
    ctx->GetOptions(lay);
    rc = BeginJobs(ctx, *req, *lay);
  }
  if (rc != 0)
    ctx->SetContinuePrintingFlag(0);
  return rc;
}

int VRX_OnPrint(VRX_PrintingContext *ctx, unsigned short sheet)
{
  int rc = 0;
  ctx->SetCurrentSheetNumber(sheet);
  unsigned short previous = ctx->GetPreviousSheetNumber();
  if (previous < sheet) {
    for (unsigned s = previous + 1u; rc == 0 && s <= sheet; s++) {
      ctx->SetCurrentSheetNumber((unsigned short)s);
      rc = VRX_PrintOneSheet(ctx, (unsigned short)s);
    }
  } else {
    rc = VRX_PrintOneSheet(ctx, sheet);
  }
  if (rc != 0)
    ctx->SetContinuePrintingFlag(0);
  return rc;
}

int VRX_PrintOneSheet(VRX_PrintingContext *ctx, unsigned short sheet)
{
  typedef VRX_PrintingContext::JobEntry JobEntry;
  VRX_DeviceContext *device = ctx->GetDeviceContext();
  VRX_PrintingArea sheetArea(device);
  VRX_PrintingArea pageArea;
  const VRX_PrintLayout *layout = nullptr;
  ctx->GetOptions(layout);
  const int separator = layout->sheetMetric[0];
  unsigned short k = 0;
  ctx->GetPageCoordinatesCount(&k);
  const bool previewing = device->IsPreviewing() != 0;

  unsigned short kind = 0;
  VRX_PrintingJob *job = nullptr;
  int rc = 0;
  int seen = 0;
  for (int r = ctx->GetFirstPrintingJob(&kind, &job); r == 0 && seen < k;
       r = ctx->GetNextPrintingJob(&kind, &job), seen++)
    if (!job->IsPreparedForPrinting() && (rc = job->PrepareForPrinting(ctx)) != 0)
      break;
  if (rc != 0) {
    ctx->SetContinuePrintingFlag(0);
    return rc;
  }

  std::vector<JobEntry> snapshot;
  if (previewing)
    for (int r = ctx->GetFirstPrintingJob(&kind, &job); r == 0; r = ctx->GetNextPrintingJob(&kind, &job))
      if (job->IsPreparedForPrinting())
        snapshot.push_back(JobEntry{kind, static_cast<VRX_PrintingJob *>(job->CreateCopy())});

  rc = device->PrepareSheet();
  VRX_PrintingContext::PageRect page;
  if (rc == 0)
    rc = ctx->GetFirstPrintingJob(&kind, &job);
  if (rc == 0)
    rc = ctx->GetFirstPageCoordinate(&page);
  for (unsigned short p = 0; rc == 0;) {
    p++;
    if (separator) {
      VRX_PrintingArea lines(&sheetArea, 0, 0, 1000, 1000);
      lines.SetPen(PR_SIZE_SMALL);
      lines.SetPen(PR_PEN_DASHED);
      long x = lines.RelativeX(page.right + page.insetRight);
      long y = lines.RelativeY(page.bottom + page.insetBottom);
      lines.DrawLine(x, 0, 0, 1000);
      lines.DrawLine(0, y, 1000, 0);
      lines.SetPen(PR_PEN_SOLID);
    }
    long left = sheetArea.RelativeX(page.left), top = sheetArea.RelativeY(page.top);
    pageArea.Set(&sheetArea, left, top, sheetArea.RelativeX(page.right) - left, sheetArea.RelativeY(page.bottom) - top);
    if (job->IsPreparedForPrinting()) {
      job->SetPageNumber((unsigned short)(k * (sheet - 1) + p));
      rc = job->Print(ctx, &pageArea);
    } else {
      VRX_Except::UnexpectedError("VRX_Printloop", 500);
      rc = VRX_PrintingContext::kUnpreparedJob;
    }
    if (rc == 0 && job->IsDone()) {
      delete job;
      ctx->DeleteCurrentPrintingJob();
    }
    if (rc == 0)
      rc = ctx->GetFirstPrintingJob(&kind, &job);
    if (rc == 0)
      rc = ctx->GetNextPageCoordinate(&page);
  }
  if (rc == 1 || rc == VRX_PrintingContext::kEndOfList)
    rc = 0;

  if (previewing && rc == 0)
    ctx->SavePrintingJobListCopy(snapshot);
  else
    for (JobEntry &e : snapshot)
      delete e.job;

  int last = 0;
  if (rc == 0)
    ctx->IsLastPrintingJob(&last, sheet);
  ctx->SetContinuePrintingFlag(rc == 0 && !last ? 1 : 0);
  if (rc == 0)
    rc = device->DrawOnSheet();
  if (rc == 0)
    ctx->SetPreviousSheetNumber();
  else
    ctx->SetContinuePrintingFlag(0);
  return rc;
}

int VRX_OnEndPrinting(VRX_PrintingContext *ctx)
{
  VRX_DeviceContext *device = ctx->GetDeviceContext();
  if (!device)
    return 0;
  int rc = device->CloseDevice();
  if (device->IsPreviewing())
    VRX_PrintHooks::Get().BusyCursorPulse();
  else
    VRX_PrintHooks::Get().BusyCursorVisible(1);
  return rc;
}
