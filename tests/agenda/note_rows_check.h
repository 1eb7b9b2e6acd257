/* What a note list answers for the rows of its entries, against its rows
** read one by one: for each row's entry, and for entries that had rows,
** the rows found must be exactly the rows holding it. */
#ifndef HV_TESTS_AGENDA_NOTE_ROWS_CHECK_H
#define HV_TESTS_AGENDA_NOTE_ROWS_CHECK_H

#include <string>
#include <vector>

#include "VRX_NoteListBox.h"
#include "oviapi2.h"

/* The instances of the event rows, in row order. */
inline std::vector<OVIAPI_xInstanceId> RowInstances(VRX_NoteListBox &list)
{
  std::vector<OVIAPI_xInstanceId> out;
  for (unsigned short i = 0; i < list.CountItems(); i++) {
    VRX_NoteListData *data = list.GetRowData(i);
    if (data && data->AsEventData())
      out.push_back(data->AsEventData()->GetInstanceId());
  }
  return out;
}

/* Empty when the list finds every entry's rows; else what it got wrong.
** known: entries to ask about besides the rows' own (gone ones). */
inline std::string RowFaults(VRX_NoteListBox &list, std::vector<OVIAPI_xInstanceId> known)
{
  std::vector<OVIAPI_xInstanceId> present = RowInstances(list);
  known.insert(known.end(), present.begin(), present.end());
  std::string out;
  for (const OVIAPI_xInstanceId &id : known) {
    std::vector<unsigned short> held;
    for (unsigned short i = 0; i < list.CountItems(); i++) {
      VRX_NoteListData *data = list.GetRowData(i);
      if (data && data->AsEventData() && EvInstIdxEqual(&data->AsEventData()->GetInstanceId(), &id))
        held.push_back(i);
    }
    if (list.RowsOf(id) != held) {
      out += " event " + std::to_string(id.xEventId.EventId) + " found at";
      for (unsigned short r : list.RowsOf(id))
        out += " " + std::to_string(r);
      out += ", held at";
      for (unsigned short r : held)
        out += " " + std::to_string(r);
    }
  }
  return out;
}

/* The index holds the rows' entries as they stand, without reading them
** again: true when the list's own operations kept it in step. */
inline bool IndexInStep(VRX_NoteListBox &list)
{
  const VRX_NoteRowIndex &index = list.GetRowIndex();
  if (!index.InStep(list.CountItems()))
    return false;
  for (unsigned short i = 0; i < list.CountItems(); i++)
    if (index.At(i) != VRX_NoteRowKey::Of(list.GetRowData(i)))
      return false;
  return true;
}

#endif
