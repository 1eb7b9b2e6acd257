#include "VRX_PrintingJobCombinedDaily.h"

#include <string.h>

#include "PR_PageDays.h"
#include "PR_PageOptions.h"
#include "VRX_AgendaList.h"
#include "VRX_PrintHooks.h"
#include "VRX_PrintingContext.h"

std::string PR_FitColumnName(VRX_PrintingArea *area, const char *name)
{
  std::string n = name ? name : "";
  if (n.size() > 149)
    n.resize(149);
  while (n.size() >= 2 && area->GetStringLength(n.c_str(), (unsigned)n.size()) >= 951)
    n.pop_back();
  return n;
}

VRX_PrintingJobCombinedDaily::VRX_PrintingJobCombinedDaily(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mGrids(cache), mSharedData(cache)
{
}

VRX_PrintingJobCombinedDaily::~VRX_PrintingJobCombinedDaily() { DeleteGrids(); }

void VRX_PrintingJobCombinedDaily::DeleteGrids()
{
  for (auto &pair : mGrids.mItems)
    delete pair.second;
  mGrids.mItems.clear();
}

VRX_PrintingJobCombinedDaily &VRX_PrintingJobCombinedDaily::operator=(const VRX_PrintingJobCombinedDaily &other)
{
  DeleteGrids();
  mGrids = other.mGrids;
  mUsers = other.mUsers;
  memcpy(mWeekOptions, other.mWeekOptions, sizeof mWeekOptions);
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobCombinedDaily::CreateCopy()
{
  VRX_PrintingJobCombinedDaily *copy = new VRX_PrintingJobCombinedDaily(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobCombinedDaily::SetUsers(const std::vector<OVIAPI_xItemId> &users)
{
  mUsers = users;
  return 0;
}

int VRX_PrintingJobCombinedDaily::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  VRX_AgendaList list(mSharedData);
  VRX_TextFormat format;
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  memcpy(mWeekOptions, PR_RunOptions(ctx).mWeekOptions, sizeof mWeekOptions);
  if (rc == 0)
    rc = (int)list.Initialize();
  DeleteGrids();
  if (rc == 0)
    rc = mGrids.Create();
  if (rc == 0 && !mUsers.empty())
    rc = (int)list.LoadDays(3, mUsers, mDayId, mDayId);
  VRX_Agenda *agenda = nullptr;
  for (ERRCODE r = rc == 0 ? list.GetFirst(&agenda) : kAgendaEndOfList; rc == 0 && r == 0;
       r = list.GetNext(&agenda)) {
    VRX_OneDayEventList *events = nullptr;
    ERRCODE d = agenda->GetFirstDay(&events, nullptr, nullptr);
    if (d != 0 && d != kAgendaEndOfList) {
      rc = (int)d;
      break;
    }
    VRX_DayGridJob *grid = new VRX_DayGridJob(mSharedData);
    rc = grid->PrepareGridForPrinting(ctx, events, nullptr, mWeekOptions[0], mWeekOptions[1], &format);
    OVIAPI_xItemId owner;
    agenda->GetOwnerId(&owner);
    mGrids.mItems.push_back({owner, grid});
  }
  return rc;
}

int VRX_PrintingJobCombinedDaily::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  int rc = VRX_PrintingJob::Print(ctx, area);
  if (rc == 0)
    rc = area->SetBottomMargin(2);
  SetIsDoneFlag(1);
  const U16 users = (U16)mGrids.mItems.size();
  if (rc != 0 || users == 0)
    return rc;
  rc = mGrids.mItems.front().second->PrintTimes(ctx, area, PR_SIZE_SMALL);
  if (rc == 0)
    rc = area->SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, PR_SIZE_SMALL);
  if (rc != 0)
    return rc;
  const long sw = area->GetStringLength("Oscar Pendlewright", 18);
  const U16 columns = PR_CombinedColumns(users, sw);
  const long cw = 1000 / (columns ? columns : 1);
  VRX_PrintHooks &hooks = VRX_PrintHooks::Get();
  for (U16 c = 0; rc == 0 && c < columns && !mGrids.mItems.empty(); c++) {
    auto pair = mGrids.mItems.front();
    VRX_PrintingArea column(area, c * cw, 0, cw, 1000);
    VRX_String name;
    hooks.FormatItemNameForPrintout(pair.first, ctx->GetDatabase(), name);
    column.SetFont(PR_FONT_HEADLINE, PR_STYLE_BOLD, PR_SIZE_SMALL);
    std::string title = PR_FitColumnName(&column, name.GetText());
    rc = pair.second->PrintGrid(ctx, &column, title.c_str(), PR_SIZE_SMALL, PR_SIZE_SMALL, mWeekOptions[7] ? 1 : 0);
    delete pair.second;
    mGrids.mItems.erase(mGrids.mItems.begin());
  }
  if (rc == 0 && !mGrids.mItems.empty())
    SetIsDoneFlag(0);
  return rc;
}
