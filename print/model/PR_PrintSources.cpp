#include "PR_PrintSources.h"

#include "CPrinterConfig.h"
#include "VRX_PagesToPrint.h"
#include "VRX_String.h"
#include "VRX_PrintingOptions.h"
#include "morvane/list.h"

namespace {

PR_SIZE SizeClass(U32 size) { return size <= 2 ? static_cast<PR_SIZE>(size) : PR_SIZE_MEDIUM; }

void CopyUsers(HLIST list, std::vector<OVIAPI_xItemId> &users)
{
  users.clear();
  U32 idSize = 0;
  if (!list || MV_ListGetIdSize(list, &idSize) != 0 || idSize != sizeof(OVIAPI_xItemId)) return;
  OVIAPI_xItemId id;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
    users.push_back(id);
}

}  // namespace

void PR_FillPrintRequest(const VRX_PagesToPrint &pages, VRX_PrintRequest &request)
{
  request.dayFrom = pages.mFirstDay;
  request.dayTo = pages.mLastDay;
  for (int i = 0; i < VRX_PagesToPrint::kFlagCount; i++) request.pageFlags[i] = pages.mPageFlags[i] ? 1 : 0;
  request.pageKind = static_cast<S32>(pages.mPageKind);
  request.mode = pages.mRangeKind;
  CopyUsers(pages.mGroupList, request.users);
  request.object = pages.mObject;
  request.addrBook = pages.mAddrBookId;
  request.addrBookPrefs = pages.mAddrBookPrefs;
  request.groupName = pages.mGroupName ? pages.mGroupName->GetText() : nullptr;
  request.groupAccess = pages.mGroupAccess;
  request.groupOwner = pages.mGroupId;
  request.timeFormat = pages.mUse24Hour ? 1 : 0;
  request.firstDayOfWeek = pages.mFirstDayOfWeek <= 6 ? pages.mFirstDayOfWeek : 0;
}

void PR_FillPrintLayout(const VRX_PrintingOptions &options, VRX_PrintLayout &layout)
{
  layout.layoutId = options.mId;
  VRX_PrintLayout::SetTypeface(layout.bodyTypeface, options.mBodyTypeface);
  VRX_PrintLayout::SetTypeface(layout.headlineTypeface, options.mHeadlineTypeface);
  layout.bodyFontSize = SizeClass(options.mBodyFontSize);
  layout.headlineFontSize = SizeClass(options.mHeadlineFontSize);
  layout.sheetMetric = options.mSheetMetric;
  const U32 weeks = options.mMultiWeekOptions[4];
  layout.weeksPerMultiWeekPage = static_cast<U16>(weeks < 1 ? 1 : weeks > 0xFFFF ? 0xFFFF : weeks);
  layout.options = &options;
}

void PR_FillPrinterSetup(const CPrinterConfig &config, VRX_PrinterSetup &setup)
{
  setup.command.assign(config.mCommand, strnlen(config.mCommand, sizeof config.mCommand));
  setup.toFile = config.mDestination != CPrinterConfig::kPrinter;
  long width = 0, height = 0;
  if (config.mPaper >= CPrinterConfig::kFirstPaper && config.mPaper <= CPrinterConfig::kLastPaper)
    VRX_PrintingOptions::GetPaperSize(static_cast<U16>(config.mPaper - 4229), &width, &height);
  if (width <= 0 || height <= 0) {
    width = 8500;
    height = 11000;
  }
  setup.paperWidth = width;
  setup.paperHeight = height;
}
