/* Bulk loading of a local store (lsbulk.h). */
#include "lsbulk.h"

#include "baseaccess.h"
#include "lsaddjournal.h"
#include "lsdata.h"
#include "lsjournal.h"
#include "lspage.h"
#include "lstcreate.h"
#include "lstcodes.h"
#include "vrxndx.h"

#include "morvane/errlog.h"

namespace {

bool local(BaseAccess *s) { return s && s->UseLst && s->lsfh && s->nxfh; }

ERRCODE logged(ERRCODE rc, const char *text)
{
  if (rc) WriteErrLog(LST_LOG, rc, text);
  return rc;
}

}  // namespace

ERRCODE LsBulkBegin(BaseAccess *s)
{
  if (!local(s)) return LST_E_NOTLOCAL;
  if (LsBulkActive(s)) return 0;
  ls_AddJournalForget();
  ls_ItemsForget();
  ERRCODE rc = s->lsfh->Journal ? LsJournalBulkSet(s, 1) : 0;
  if (rc) return rc;
  /* without a page cache the cells go to the file at once, as before */
  if (s->lsfh->Cache && (rc = LsPageCacheBulkSet(s->lsfh, 1))) {
    if (s->lsfh->Journal) LsJournalBulkSet(s, 0);
    return logged(rc, "LsBulkBegin: page cache");
  }
  if ((rc = VRX_NdxBulkSet(s->nxfh, 1))) {
    LsPageCacheBulkSet(s->lsfh, 0);
    if (s->lsfh->Journal) LsJournalBulkSet(s, 0);
    return logged(rc, "LsBulkBegin: node cache");
  }
  return 0;
}

ERRCODE LsBulkEnd(BaseAccess *s)
{
  if (!local(s)) return LST_E_NOTLOCAL;
  if (!LsBulkActive(s)) return 0;
  ls_ItemsForget();
  /* refused inside a call before anything changes */
  ERRCODE rc = s->lsfh->Journal ? LsJournalBulkSet(s, 0) : 0;
  if (rc) return rc;
  rc = logged(LsPageCacheBulkSet(s->lsfh, 0), "LsBulkEnd: data file");
  if (!rc) rc = logged(VRX_NdxBulkSet(s->nxfh, 0), "LsBulkEnd: index file");
  /* what could not be written stays held, still without a journal */
  if (rc && s->lsfh->Journal) LsJournalBulkSet(s, 1);
  return rc;
}

int LsBulkActive(BaseAccess *s)
{
  return local(s) && (VRX_NdxBulkGet(s->nxfh) || LsPageCacheBulkGet(s->lsfh));
}
