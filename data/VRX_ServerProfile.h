/* VRX_ServerProfile: a profile file of the calendar server, read through a
** session. A read that fails gives the default, as for a missing key. */
#ifndef VRX_SERVERPROFILE_H
#define VRX_SERVERPROFILE_H

#include "VRX_ProfileBase.h"
#include "apiframe.h"

class VRX_ServerProfile : public VRX_ProfileBase {
public:
  VRX_ServerProfile(const char *path, BaseAccess *session);
  const char *GetPath() const override { return mPath; }
  void GetStr(const char *key, char *buffer, unsigned long size, const char *def) override;
  using VRX_ProfileBase::GetStr;
  /* The section names of the file. */
  void GetSectionList(VRX_List &list) override;

private:
  BaseAccess *mSession;   // not owned
};

#endif
