/* VRX_TextProfile and CMotifTextProfile: the store over another ini-style
** file of a given path. Reading never throws (a missing section gives the
** default); write errors throw 1003 (module "VRX_TextProfile", label 100).
** DeleteSection does nothing. Section names and keys of at most 35
** characters, values of at most 151. */
#ifndef VRX_TEXTPROFILE_H
#define VRX_TEXTPROFILE_H

#include "VRX_Profile.h"

class VRX_TextProfile : public VRX_Profile {
public:
  explicit VRX_TextProfile(const char *path);
  ~VRX_TextProfile() override;

  void GetSectionList(VRX_List &list) override;
  void DeleteSection(const char *) override {}

protected:
  void DoGetStr(const char *key, char *buffer, unsigned long size, const char *def) override;
  void DoPutStr(const char *key, const char *value) override;

  VRX_String mFilePath;
};

class CMotifTextProfile : public VRX_TextProfile {
public:
  explicit CMotifTextProfile(const char *path) : VRX_TextProfile(path) {}

  const char *GetPath() const override { return mFilePath.GetText(); }
  /* Makes the file's directory and the file (mode 0600) when missing; a
  ** failure ends the application through its hook. */
  void Create() override;
};

#endif
