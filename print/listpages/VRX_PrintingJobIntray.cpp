#include "VRX_PrintingJobIntray.h"

#include <string>

#include "PR_PlainTextPage.h"
#include "VRX_Folder.h"
#include "VRX_FolderListBox.h"
#include "VRX_PrintSources.h"

namespace {

const U16 kStrRepeating = 21138;
const U16 kStrClosed = 21139;

std::string Text(U16 id)
{
  VRX_String s;
  s.Load(id);
  return s.GetText() ? s.GetText() : "";
}

/* The word standing for a row symbol; 0 for none. */
U16 SymbolWord(U32 symbol)
{
  switch (symbol) {
  case CFT_DAILY_NOTE: return VRX_TextJob::kStrNote;
  case CFT_HOLIDAY: return VRX_TextJob::kStrHoliday;
  case CFT_DAY_EVENT: return VRX_TextJob::kStrDayEvent;
  case CFT_REPEAT_ENTRY: case CFT_REPEAT_DAY_EVENT: case CFT_REPEAT_DAILY_NOTE: return kStrRepeating;
  default: return 0;
  }
}

}  // namespace

VRX_PrintingJobIntray::VRX_PrintingJobIntray(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mSharedData(cache)
{
}

VRX_PrintingJobIntray &VRX_PrintingJobIntray::operator=(const VRX_PrintingJobIntray &other)
{
  if (this == &other)
    return *this;
  mTree = other.mTree;
  mTextJob = other.mTextJob;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobIntray::CreateCopy()
{
  VRX_PrintingJobIntray *copy = new VRX_PrintingJobIntray(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobIntray::SetSource(const VRX_PrintRequest &request)
{
  mTree = static_cast<VRX_FolderListBox *>(const_cast<void *>(request.object));
  return 0;
}

int VRX_PrintingJobIntray::Set(int pageKind, OVIAPI_xItemId *item, VRX_FolderListBox *tree)
{
  mTree = tree;
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

int VRX_PrintingJobIntray::AppendRow(VRX_Folder *row)
{
  VRX_FormatedText &text = mTextJob.mText;
  const int depth = row->GetDepth();
  text.FirstIndent();
  for (int d = 1; d < depth; d++)
    text.NextIndent();
  // the row is a formatted text of its own: read a copy of its words
  VRX_FormatedText words = *row;
  words.MoveAppendedWordsToReadList();
  int refused = 0, unanswered = 0;
  int rc = 0;
  cft_word w;
  for (S32 r = words.GetFirstWord(&w); rc == 0 && r == 0; r = words.GetNextWord(&w)) {
    if (w.style == 3) {
      refused |= w.symbol == CFT_REPLY_DECLINED;
      unanswered |= w.symbol == CFT_REPLY_UNANSWERED;
      if (U16 id = SymbolWord(w.symbol))
        rc = text.Append(VRX_TextJob::kStyleItalic, (Text(id) + ": ").c_str());
      continue;
    }
    w.level = 0;
    rc = text.Append(&w);
  }
  if (rc == 0 && !row->IsExpanded() && depth < 3)
    rc = text.Append((" (" + Text(kStrClosed) + ")").c_str());
  if (rc == 0 && (refused || unanswered)) {
    rc = text.Append(VRX_TextJob::kStyleItalic, " (");
    if (rc == 0)
      rc = text.Append((Text(refused ? VRX_TextJob::kStrNotAttending : VRX_TextJob::kStrUnconfirmed) + ")").c_str());
  }
  if (rc == 0)
    rc = text.Append("\n");
  return rc;
}

int VRX_PrintingJobIntray::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  if (rc == 0)
    rc = mTextJob.mText.Create("AAA", "AAA", "AAA", "AAA", "AAA", "AAA", "HHHHHHHH", "HHHHHHHH");
  const U16 rows = mTree ? mTree->CountFolders() : 0;
  for (U16 i = 0; rc == 0 && i < rows; i++)
    if (VRX_Folder *row = mTree->GetFolder(i))
      rc = AppendRow(row);
  return rc;
}

int VRX_PrintingJobIntray::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintPlainTextPage(*this, mTextJob, ctx, area);
}
