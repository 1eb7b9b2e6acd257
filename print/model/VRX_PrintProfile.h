/* The user's profile as the printing model reaches it: the data layer's,
** with a section set for the time of one object's life. */
#ifndef VRX_PRINTPROFILE_H
#define VRX_PRINTPROFILE_H

#include "VRX_Profile.h"

/* The data layer's user profile, or null when there is none. */
VRX_Profile *VRX_PrintProfile();

/* Sets the profile's current section while it lives, then the one before. */
class VRX_PrintSection {
public:
  VRX_PrintSection(VRX_Profile *profile, const char *section) : mProfile(profile), mSaved(nullptr)
  {
    if (mProfile) {
      mSaved = mProfile->mSection;
      mProfile->mSection = section;
    }
  }
  ~VRX_PrintSection()
  {
    if (mProfile) mProfile->mSection = mSaved;
  }
  VRX_PrintSection(const VRX_PrintSection &) = delete;
  VRX_PrintSection &operator=(const VRX_PrintSection &) = delete;

private:
  VRX_Profile *mProfile;
  const char *mSaved;
};

#endif
