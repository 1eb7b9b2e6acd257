/* Times of day over the date routines. */
#include "morvane/mvtime.h"

namespace {

void resetToOrigin(MV_TIME *pTime)
{
  MV_DateSet(&pTime->Date, 1, 0, 1991);
  pTime->Date.InfoFlags2 = 0;
  pTime->Seconds = 0;
}

} // namespace

ERRCODE MV_TimeSet(MV_TIME *pTime, const MV_DATE *pDate, U16 hour, U16 minute, U16 second)
{
  ERRCODE rc = MV_OK;
  if (hour >= 24) rc = MV_TIME_ERR_HOUR;
  else if (minute >= 60) rc = MV_TIME_ERR_MINUTE;
  else if (second >= 60) rc = MV_TIME_ERR_SECOND;
  if (rc != MV_OK) {
    if (pTime) resetToOrigin(pTime);
    return rc;
  }
  if (!pTime || !pDate) return MV_DATE_ERR_NO_RECORD;
  MV_DateCopy(&pTime->Date, pDate);
  pTime->Seconds = static_cast<U32>(hour) * 3600u + minute * 60u + second;
  return MV_OK;
}

ERRCODE MV_TimeGet(const MV_TIME *pTime, MV_DATE *pDate, U16 *pHour, U16 *pMinute, U16 *pSecond)
{
  if (!pTime) return MV_OK;
  if (pDate) MV_DateCopy(pDate, &pTime->Date);
  if (pHour) *pHour = static_cast<U16>(pTime->Seconds / 3600u);
  if (pMinute) *pMinute = static_cast<U16>((pTime->Seconds / 60u) % 60u);
  if (pSecond) *pSecond = static_cast<U16>(pTime->Seconds % 60u);
  return MV_OK;
}

ERRCODE MV_TimeGetTimeId(MV_TIME *pTime, MV_TIMEID *pId)
{
  if (pId) *pId = 0;
  if (!pTime) return MV_DATE_ERR_NO_RECORD;
  U16 day = 0;
  ERRCODE rc = MV_DateGetDayId(&pTime->Date, &day);
  if (rc != MV_OK) return rc;
  if (pId) *pId = (static_cast<U32>(day) - 1u) * 86400u + pTime->Seconds;
  return MV_OK;
}

ERRCODE MV_TimeSetFromTimeId(MV_TIME *pTime, MV_TIMEID id)
{
  if (!pTime) return MV_DATE_ERR_NO_RECORD;
  MV_DATE d;
  ERRCODE rc = MV_DateSet(&d, 1, 0, 1991);
  d.InfoFlags2 = 0;
  /* up to 49710 days: a 32-bit move, not a 16-bit one that would turn
  ** ids past 32767 days into dates before 1991 */
  if (rc == MV_OK) rc = MV_DateOffsetFar(&d, static_cast<S32>(id / 86400u));
  if (rc != MV_OK) return rc;
  MV_DateCopy(&pTime->Date, &d);
  pTime->Seconds = id % 86400u;
  return MV_OK;
}

ERRCODE MV_TimeOffset(MV_TIME *pTime, U32 seconds)
{
  MV_TIMEID id = 0;
  ERRCODE rc = MV_TimeGetTimeId(pTime, &id);
  if (rc != MV_OK) return rc;
  return MV_TimeSetFromTimeId(pTime, id + seconds);
}

MV_DATE *MV_TimeGetDatePtr(MV_TIME *pTime)
{
  return pTime ? &pTime->Date : nullptr;
}
