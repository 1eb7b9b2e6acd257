/* VRX_Database: attachments of instances and tasks, the per-attendee
** reminder, item formatting and the session's smallest page request. */
#include "VRX_Database.h"

#include "VRX_LocalOrRemote.h"
#include "apievent.h"
#include "apiinst.h"
#include "apitask.h"
#include "oviapi38.h"
#include "oviapi9.h"

void VRX_Database::FormatItem(const OVIAPI_Item &item, const char *format, char *buffer, U32 size)
{
  Check(520, ItemFormat(mSession, buffer, size, format, &item));
}

void VRX_Database::MinimumRequestValueGet(U32 *value) { Check(599, ::MinimumRequestValueGet(mSession, value)); }

void VRX_Database::EvInstAttReminderForItemSet(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item,
                                               const U8 &type, const U32 &length)
{
  Check(603, ::EvInstAttReminderForItemSet(mSession, &instance, &item, &type, &length));
}

void VRX_Database::EvInstAttachReplace(U32 mode, const OVIAPI_xInstanceId *id, const OVIAPI_File *file,
                                       const char *path, U32 *streamId, VRX_TRANSMIT_PROGRESS progress)
{
  Check(606, ::EvInstAttachReplace(mSession, mode, id, file, path, streamId, progress));
}

void VRX_Database::LorR_EvInstAttachGet(U32 flags, const OVIAPI_xInstanceId *id, OVIAPI_File *file, U32 *size,
                                        const char *path, int openFlags, int *systemError,
                                        OVI_STREAM_PROGRESS progress)
{
  Check(708, ::LorR_EvInstAttachGet(mSession, flags, id, file, size, path, openFlags, systemError, progress));
}

void VRX_Database::TaskAttachReplace(U32 mode, const OVIAPI_xTaskId *id, const OVIAPI_File *description,
                                     const char *path, U32 *streamId, VRX_TRANSMIT_PROGRESS progress)
{
  Check(801, ::TaskAttachReplace(mSession, mode, id, description, path, streamId, progress));
}

void VRX_Database::TaskAttachGet(U32 mode, const OVIAPI_xTaskId *id, OVIAPI_File *description, U32 *size,
                                 const char *path, int openFlags, int *systemError, OVI_STREAM_PROGRESS progress)
{
  Check(803, ::TaskAttachGet(mSession, mode, id, description, size, path, openFlags, systemError, progress));
}
