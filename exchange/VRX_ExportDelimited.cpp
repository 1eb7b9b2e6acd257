#include "VRX_ExportDelimited.h"

#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "oviapi2.h"

namespace {

const U16 kFirstTitle = 22331;   // "Export Item" ... "Last Writer"
const U16 kTitles = 12;
const unsigned short kViewDetails = 3;

void Name(const OVIAPI_xItemId &id, VRX_Database &db, VRX_String &out)
{
  out = "";
  if (!ItemIdxIsNull(&id)) VRX_GenPrefs::FormatItemName(id, db, out);
}

VRX_String Number(unsigned long value)
{
  VRX_String format("%1!lu!"), out;
  out.Format(&format, value);
  return out;
}

}  // namespace

bool VRX_IsUntimedClass(unsigned short eventClass) { return eventClass >= 1 && eventClass <= 4; }

VRX_ExportDelTab::~VRX_ExportDelTab() {}

void VRX_ExportDelTab::ConcatField(VRX_String &field, VRX_String &row, int last)
{
  // a tab-separated record is one line and a field holds no tab: a tab or a
  // line break inside a field (a title of two lines) becomes a blank
  field.FindAndReplaceAll("\r\n", " ");
  field.FindAndReplaceAll("\t", " ");
  field.FindAndReplaceAll("\r", " ");
  field.FindAndReplaceAll("\n", " ");
  row += field;
  if (!last) row += '\t';
}

void VRX_ExportDelTab::WriteRow(const VRX_String &row)
{
  if (mStream) *mStream << row.GetText() << std::endl;
}

void VRX_ExportDelTab::BuildHeaderRow(VRX_String &row)
{
  row = "";
  for (U16 i = 0; i < kTitles; i++) {
    VRX_String title;
    title.Load(static_cast<U16>(kFirstTitle + i));
    ConcatField(title, row, i == kTitles - 1);
  }
}

int VRX_ExportDelTab::PutInitialData()
{
  VRX_String row;
  BuildHeaderRow(row);
  WriteRow(row);
  return 1;
}

void VRX_ExportDelTab::BuildEventRow(const OVIAPI_xItemId &participant, const OVIAPI_Event &event,
                                     const OVIAPI_EventInstance &instance, VRX_String &row)
{
  row = "";
  VRX_String field;
  VRX_GenPrefs::FormatItemName(participant, mDatabase, field);
  ConcatField(field, row, 0);
  ReturnDateString(instance.StartTime, field);
  ConcatField(field, row, 0);
  const bool untimed = VRX_IsUntimedClass(event.ClassId);
  for (int i = 0; i < 3; i++) {
    if (untimed)
      field = "-";
    else if (i == 0)
      ReturnTimeStr(instance.StartTime, field);
    else if (i == 1)
      ReturnTimeStr(instance.StartTime + instance.Duration, field);
    else
      field = Number(instance.Duration);
    ConcatField(field, row, 0);
  }
  ReturnTitleStr(instance.Title, event.EventTitle, field);
  ConcatField(field, row, 0);
  ReturnImportanceString(event.ImportanceLevel, field);
  ConcatField(field, row, 0);
  ReturnSecurityString(event.Security, field);
  ConcatField(field, row, 0);
  field = Number(instance.AttendeesCount);
  ConcatField(field, row, 0);
  Name(event.xOwner, mDatabase, field);
  ConcatField(field, row, 0);
  Name(event.xCreator, mDatabase, field);
  ConcatField(field, row, 0);
  Name(event.LastWriter, mDatabase, field);
  ConcatField(field, row, 1);
}

int VRX_ExportDelTab::PutEventData(const OVIAPI_xItemId &participant, VRX_Event *event)
{
  VRX_TicTac busy;
  busy.Next();
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (event == nullptr || cache == nullptr) return 1;
  unsigned short view = 0, modify = 0;
  event->GetAccessRights(*cache, &view, &modify);
  if (view != kViewDetails) return 1;
  OVIAPI_Event record;
  OVIAPI_EventInstance instance;
  event->Get(&record, &instance, nullptr);
  VRX_String row;
  BuildEventRow(participant, record, instance, row);
  WriteRow(row);
  return 1;
}

VRX_ExportDelComma::~VRX_ExportDelComma() {}

void VRX_ExportDelComma::ConcatField(VRX_String &field, VRX_String &row, int last)
{
  field.FindAndReplaceAll("\"", "\"\"");
  row += '"';
  row += field;
  row += '"';
  if (!last) row += ',';
}
