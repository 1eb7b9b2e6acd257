/* VRX_Database: the bridges to the vCalendar writer and reader on the
** calendar session, and the attendee lookup the writer calls back. */
#include "VRX_Database.h"

#include "VRX_Except.h"
#include "apicodes.h"
#include "morvane/list.h"
#include "vcalin.h"
#include "vcalout.h"

static const ERRCODE kNoMemory = MV_LIST_EELEM_ALLOC;

ERRCODE VRX_Database::ItemGetById_Callback(void *db, const OVIAPI_xItemId *id, OVIAPI_Item *item)
{
  if (!db || !id || !item) return OVI_E_NOITEM;
  // The writer is plain C-style code: a failure goes back as its code,
  // never as an exception through it nor as a success with no record.
  try {
    static_cast<VRX_Database *>(db)->GetItemById(*id, *item);
  } catch (int thrown) {
    if (thrown == 1003 && VRX_Except::sLastServiceError != 0) return (ERRCODE)VRX_Except::sLastServiceError;
    return kNoMemory;
  }
  return MV_OK;
}

void VRX_Database::vCalPutTask(VCAL_PARSETREE_HANDLE &tree, U32 flags, OVIAPI_Task &task, const char *text)
{
  Check(809, vCal_PutTaskIntoPTree(&tree, mSession, flags, task, nullptr, 0, 0, text, nullptr));
}

void VRX_Database::vCalPutInstance(VCAL_PARSETREE_HANDLE &tree, U32 flags, OVIAPI_Event &event,
                                   OVIAPI_EventInstance &instance, const char *text)
{
  VCAL_ITEM_LOOKUP lookup = {this, &VRX_Database::ItemGetById_Callback};
  Check(811, vCal_PutInstanceIntoPtreeCB(&tree, mSession, flags, &event, instance, nullptr, text, nullptr, &lookup));
}

void VRX_Database::vCalAgendaForXItemIdAddExt(VCAL_PARSETREE_HANDLE &tree, U32 flags, OVIAPI_xItemId &item,
                                              S16 option, VCAL_HLIST_STRUCT &lists, const char *text)
{
  Check(812, vCal_AgendaFromParseTreeForXItemIdAddExt(tree, mSession, item, flags, &option, text, nullptr, 0, &lists));
}
