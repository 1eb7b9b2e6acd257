/* CMotifProfile: the user's profile, the file "profile" in the directory
** "/.HarvelinCalendar/" under the home directory, read and written through
** the profile file routines. One object for the whole program, made by
** CreateProfile and Create at start-up.
**
** Read errors other than a missing section or key throw 1003 (module
** "CMotifProfile", label 20); write errors likewise (label 30). A read-only
** store keeps written values in its cache but never writes the file.
*/
#ifndef CMOTIFPROFILE_H
#define CMOTIFPROFILE_H

#include "VRX_Profile.h"

class CMotifProfile : public VRX_Profile {
public:
  explicit CMotifProfile(const char *path);

  /* The store over "<home>/.HarvelinCalendar/profile"; the caller calls Create. */
  static CMotifProfile *CreateProfile();

  const char *GetPath() const override { return mPath; }
  /* Makes the directory, the cache directory and the file (mode 0600), and
  ** decides the read-only flag; unusable directories or files end the
  ** application through its hook after an alert. */
  void Create() override;
  void GetSectionList(VRX_List &list) override;
  /* Removes the section from the file. The file is rewritten into a new file
  ** beside it and renamed over the old one, so a failure leaves it whole. */
  void DeleteSection(const char *section) override;

  bool IsReadOnly() const { return mReadOnly; }

protected:
  void DoGetStr(const char *key, char *buffer, unsigned long size, const char *def) override;
  void DoPutStr(const char *key, const char *value) override;

private:
  bool mReadOnly;   // decided by Create
};

#endif
