#include "CvCalPlugin.h"

#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>

#include "BStream.h"
#include "CEventsTableView.h"
#include "CMotifPluginView.h"
#include "CPluginArgs.h"
#include "CvCalStream.h"
#include "MiscUtil.h"
#include "UTreeUtil.h"
#include "morvane/charset.h"
#include "vcaldecode.h"
#include "vcalgen.h"
#include "vcalptin.h"

static const char kTooLong[] = "VCal Viewer: the calendar data is larger than 8 MB and is not shown.";
static const char kNoMemory[] = "VCal Viewer: there is not enough memory for the calendar data; it is not shown.";

void *(*CvCalPlugin::sGrowBuffer)(void *, size_t) = realloc;

CvCalPlugin::CvCalPlugin(NPP instance, unsigned short mode, CPluginArguments *arguments)
    : CHarvelinPlugin(instance, mode, arguments), mDisplayMode(mode), mInstance(instance)
{
  if (arguments != nullptr && strcmp(arguments->ArgumentValueAsString("DISPLAY"), "ICON") == 0)
    mDisplayMode = NP_EMBED;
}

CvCalPlugin::~CvCalPlugin()
{
  // The view and its table go with the base part; the tree first, the rows
  // point into it.
  delete mView;
  mView = nullptr;
  mMotifView = nullptr;
  mTable = nullptr;
  if (mTree != nullptr) DestroyParseTree(&mTree);
  free(mData);
  free(mURL);
}

NPError CvCalPlugin::Initialize() { return CMotifPluginView::Initialize(); }

CHarvelinStream *CvCalPlugin::CreateStream(char *type, NPStream *stream, unsigned char seekable, unsigned short stype)
{
  return new CvCalStream(type, stream, seekable, stype, this, TakeStream());
}

bool CvCalPlugin::TakeStream()
{
  if (mStreamTaken) return false;
  mStreamTaken = true;
  return true;
}

CPluginView *CvCalPlugin::CreatePluginView()
{
  CMotifPluginView *view = new (std::nothrow) CMotifPluginView(this, static_cast<short>(mDisplayMode));
  if (view == nullptr) return nullptr;
  if (view->ReturnEventTable() == nullptr) {
    delete view;
    return nullptr;
  }
  mMotifView = view;
  mTable = view->ReturnEventTable();
  return view;
}

NPError CvCalPlugin::SetWindow(NPWindow *window)
{
  NPError result = CHarvelinPlugin::SetWindow(window);
  if (result == NPERR_NO_ERROR) FillTable();
  return result;
}

void CvCalPlugin::Fail(const char *message)
{
  if (mFailure != nullptr) return;
  mFailure = message;
  free(mData);
  mData = nullptr;
  mDataLength = mCapacity = 0;
  NPN_Status(mInstance, message);
  if (mMotifView != nullptr) mMotifView->ShowDetails(message, nullptr);
}

bool CvCalPlugin::ReadData(void *data, long length)
{
  if (mFailure != nullptr) return false;
  if (data == nullptr || length <= 0) return true;
  if (length > PLUGIN_STREAM_CAP - mDataLength) {
    Fail(kTooLong);
    return false;
  }
  if (mDataLength + length > mCapacity) {
    long capacity = mCapacity > 0 ? mCapacity : 4096;
    while (capacity < mDataLength + length) capacity *= 2;
    if (capacity > PLUGIN_STREAM_CAP) capacity = PLUGIN_STREAM_CAP;
    char *bigger = static_cast<char *>(sGrowBuffer(mData, static_cast<size_t>(capacity)));
    if (bigger == nullptr) {
      Fail(kNoMemory);
      return false;
    }
    mData = bigger;
    mCapacity = capacity;
  }
  memcpy(mData + mDataLength, data, static_cast<size_t>(length));
  mDataLength += length;
  return true;
}

ERRCODE CvCalPlugin::StreamFinished(const char *url)
{
  mStreamEnded = 1;
  free(mURL);
  mURL = url != nullptr ? strdup(url) : nullptr;
  // Without a window the table has no grid yet: the parse waits for it.
  FillTable();
  return 0;
}

ERRCODE CvCalPlugin::ParsevCalData()
{
  if (mTree != nullptr) DestroyParseTree(&mTree);
  // the stream's text without its byte-order mark, UTF-16 made UTF-8
  std::string text = MV_FileText(mData, static_cast<size_t>(mDataLength)).text;
  BStream stream(&text[0], static_cast<long>(text.size()), kStreamRead, 1024);
  char *errors = nullptr, *warnings = nullptr;
  ERRCODE rc = vCal_ParseTreeFromStreamGet(&mTree, &stream, BStream::GetCharFromStream, &errors, &warnings, nullptr,
                                           nullptr, &mHasVersion, mVersion, nullptr);
  if (!mHasVersion) {
    strcpy(mVersion, "1.0");
    mHasVersion = MV_TRUE;
  }
  free(errors);
  free(warnings);
  return rc;
}

/* Every item of the tree leaves the drag until the table lists it. */
static void ClearCorrectFlags(rootPTree *tree)
{
  if (tree == nullptr) return;
  for (vCalPTree *cal = tree->vCalPtr; cal != nullptr; cal = cal->NextVCalPtr) {
    for (vEventPTree *e = cal->vEventPtr; e != nullptr; e = e->NextvEventNode) e->IsEventCorrect = MV_FALSE;
    for (vTodoPTree *t = cal->vTodoPtr; t != nullptr; t = t->NextvTodoNode) t->IsTodoCorrect = MV_FALSE;
  }
}

static vcal_param *Decode(void *node, U16 type, int offset)
{
  vcal_param *param = static_cast<vcal_param *>(calloc(1, sizeof(vcal_param)));
  if (param == nullptr) return nullptr;
  vCal_InitializePropertyParam(param);
  const VCAL_PROPERTY_FLAGS &flags =
      type == VCAL_TYPE_EVENT ? static_cast<vEventPTree *>(node)->Pflag : static_cast<vTodoPTree *>(node)->Pflag;
  param->Pflag = flags;
  // The row shows whatever was decoded.
  ChangeFormatPTreeToOlvek(node, type, param, nullptr, static_cast<S16>(offset));
  UTreeUtil::StripQuotedPrintableParam(param);
  return param;
}

void CvCalPlugin::FillTable()
{
  if (!mStreamEnded || mFilled || mTable == nullptr || mTable->ItemGrid() == nullptr) return;
  mFilled = true;
  if (mMotifView != nullptr) mMotifView->SetURL(mURL);
  if (mFailure != nullptr) {
    if (mMotifView != nullptr) mMotifView->ShowDetails(mFailure, nullptr);
    return;
  }
  mTable->Freeze(1);
  mTable->SetURL(mURL);
  ERRCODE rc = ParsevCalData();
  if (rc != 0) {
    mTable->Freeze(0);
    return;
  }
  const int offset = CalcSystemTimeToUTCOffsetInMinutes();
  mTable->SetVCalParams(mTree, mHasVersion, mVersion);
  ClearCorrectFlags(mTree);
  for (vEventPTree *e = UTreeUtil::GetFirstEvent(mTree); e != nullptr; e = UTreeUtil::GetNextEvent(e)) {
    vcal_param *param = Decode(e, VCAL_TYPE_EVENT, offset);
    if (param != nullptr) mTable->AddDataRow(VCAL_TYPE_EVENT, param, e);
  }
  for (vTodoPTree *t = UTreeUtil::GetFirstTodo(mTree); t != nullptr; t = UTreeUtil::GetNextTodo(t)) {
    vcal_param *param = Decode(t, VCAL_TYPE_TODO, offset);
    if (param != nullptr) mTable->AddDataRow(VCAL_TYPE_TODO, param, t);
  }
  mTable->Freeze(0);
}
