#include "VRX_ABDateColumns.h"

#include <stdio.h>

#include "VRX_ABRec.h"
#include "VRX_InputRecordFStream.h"

void VRX_ABDateColumns::Find(const VRX_String &file, char delimiter, const VRX_TransferABSettings &settings)
{
  mOrder.clear();
  const U16 columns = settings.fieldIds ? (settings.columns < kABImportColumns ? settings.columns : kABImportColumns) : 0;
  // by column: whether some date can be read only day first, only month first
  std::vector<char> dateColumn(columns, 0), dayFirst(columns, 0), monthFirst(columns, 0);
  bool any = false;
  for (U16 i = 0; i < columns; i++) {
    const U16 row = VRX_ABRec::FieldIdToArrayIndex(settings.fieldIds[i]);
    dateColumn[i] = row >= 1 && row <= VRX_ABRec::GetNumABFields() && VRX_ABRec::GetFieldKind(row) == kABKindDate;
    any = any || dateColumn[i];
  }
  if (!any) return;
  VRX_InputRecordFStream reader(file, delimiter);
  reader.PassLeadingEmptyLines();
  VRX_String record;
  for (int ok = reader.ReadFirstRecord(record); ok; ok = reader.ReadNextRecord(record)) {
    if (settings.headerLine && reader.GetCurrentRecord() == 1) continue;
    char **fields = nullptr;
    const U16 count = reader.ParseRecord(record, fields);
    for (U16 i = 0; i < count && i < columns; i++) {
      if (!dateColumn[i] || fields[i] == nullptr) continue;
      const int order = VRX_ABRec::DateOrderOf(fields[i]);
      if (order == 1) dayFirst[i] = 1;
      if (order == 0) monthFirst[i] = 1;
    }
    VRX_InputRecordFStream::FreeFields(fields);
  }
  mOrder.assign(columns, -1);
  for (U16 i = 0; i < columns; i++)
    if (dayFirst[i] != monthFirst[i]) mOrder[i] = dayFirst[i] ? 1 : 0;
}

void VRX_ABDateColumns::Apply(char **fields, U16 count) const
{
  if (fields == nullptr) return;
  for (U16 i = 0; i < count && i < mOrder.size(); i++) {
    OVIAPI_Date d;
    if (mOrder[i] < 0 || fields[i] == nullptr || !VRX_ABRec::ReadDateText(fields[i], d, mOrder[i])) continue;
    char text[16];
    VRX_ABRec::WriteDateText(d, text, sizeof text, 2);
    delete[] fields[i];
    fields[i] = new char[sizeof text];
    snprintf(fields[i], sizeof text, "%s", text);
  }
}
