/* What the preference stores share: a guard that sets the profile's
** section for a scope, and the lengths of
** the period codes. Internal to the preference stores.
*/
#ifndef VRX_GENPREFSPROFILE_H
#define VRX_GENPREFSPROFILE_H

#include "VRX_Database.h"
#include "VRX_Profile.h"

namespace vrx_prefs {

/* Sets the profile's section and puts the old one back at the end of the
** scope. */
class Section {
public:
  Section(VRX_Profile &profile, const char *section) : mProfile(profile), mOld(profile.mSection)
  {
    mProfile.mSection = section;
  }
  ~Section() { mProfile.mSection = mOld; }
  Section(const Section &) = delete;
  Section &operator=(const Section &) = delete;

private:
  VRX_Profile &mProfile;
  const char *mOld;
};

/* Minutes of a period code: 0 days 1440, 1 weeks 10080, 2 months of four
** weeks 40320, 3 years of 365 days 525600; any other code 0. */
U32 PeriodMinutes(S32 period);

inline MVBOOL Bool(S32 flag) { return flag ? MV_TRUE : MV_FALSE; }

}  // namespace vrx_prefs

#endif
