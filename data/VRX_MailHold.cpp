#include "VRX_MailHold.h"

#include "VRX_Database.h"

VRX_MailHold::VRX_MailHold(VRX_Database &db) : mDb(db), mOuter(db.mMailHold), mStanding(true)
{
  db.mMailHold = this;
}

VRX_MailHold::~VRX_MailHold()
{
  if (mStanding)
    mDb.mMailHold = mOuter;
  Drop();
}

ERRCODE VRX_MailHold::Keep(HLIST recipients, const char *text)
{
  HLIST copy = nullptr;
  const ERRCODE rc = MV_ListCopy(&copy, recipients);
  if (rc != MV_OK) {
    if (copy)
      MV_ListDestroy(&copy);
    return rc;
  }
  mKept.push_back(Message{copy, text ? text : ""});
  return MV_OK;
}

void VRX_MailHold::Release()
{
  if (!mStanding)
    return;
  mStanding = false;
  mDb.mMailHold = mOuter;   // an outer hold keeps them for its own action
  for (Message &m : mKept) {
    U32 result = 0;
    mDb.MailMessagePost(m.recipients, m.text.c_str(), &result);
  }
  Drop();
}

void VRX_MailHold::Drop()
{
  for (Message &m : mKept)
    MV_ListDestroy(&m.recipients);
  mKept.clear();
}
