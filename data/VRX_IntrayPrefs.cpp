/* In-tray date windows in the user's profile. */
#include "VRX_IntrayPrefs.h"

#include <string.h>

#include "VRX_AutoContext.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_GenPrefsProfile.h"

VRX_INTRAY_PREFS VRX_IntrayPrefs::sPrefs = {};
int VRX_IntrayPrefs::sInitialised = 0;

namespace {
const char kSection[] = "INTRAYPREFS";
typedef VRX_INTRAY_PREFS R;

/* The keys in reading and writing order: a flag (BOOL) or a value or a
** period (U16). */
struct Key {
  const char *key;
  S32 R::*flag;    // BOOL keys
  U16 R::*value;   // U16 values
  S32 R::*period;  // U16 periods
  int def;
};
const Key kKeys[] = {
    {"AcceptShowCustom", &R::AcceptShowCustom, nullptr, nullptr, 1},
    {"AcceptValue", nullptr, &R::AcceptValue, nullptr, 1},
    {"AcceptPeriod", nullptr, nullptr, &R::AcceptPeriod, 2},
    {"DeclineShowCustom", &R::DeclineShowCustom, nullptr, nullptr, 1},
    {"DeclineValue", nullptr, &R::DeclineValue, nullptr, 1},
    {"DeclinePeriod", nullptr, nullptr, &R::DeclinePeriod, 2},
    {"SentShowCustom", &R::SentShowCustom, nullptr, nullptr, 1},
    {"SentFromValue", nullptr, &R::SentFromValue, nullptr, 1},
    {"SentFromPeriod", nullptr, nullptr, &R::SentFromPeriod, 2},
    {"SentToValue", nullptr, &R::SentToValue, nullptr, 1},
    {"SentToPeriod", nullptr, nullptr, &R::SentToPeriod, 2},
};

/* The busy cursor for a scope. */
class Busy {
public:
  explicit Busy(VRX_Database &db) : mDb(db) { mDb.BeginBusy(); }
  ~Busy() { mDb.EndBusy(); }
  Busy(const Busy &) = delete;
  Busy &operator=(const Busy &) = delete;

private:
  VRX_Database &mDb;
};
}  // namespace

void VRX_IntrayPrefs::CalcFormats(R &p)
{
  p.AcceptMinutes = p.AcceptShowCustom ? ToMinutes(p.AcceptValue, p.AcceptPeriod) : 0xFFFFFFFFu;
  p.DeclineMinutes = p.DeclineShowCustom ? ToMinutes(p.DeclineValue, p.DeclinePeriod) : 0xFFFFFFFFu;
  if (p.SentShowCustom) {
    p.SentFromMinutes = ToMinutes(p.SentFromValue, p.SentFromPeriod);
    p.SentToMinutes = ToMinutes(p.SentToValue, p.SentToPeriod);
  } else {
    p.SentFromMinutes = 0;
    p.SentToMinutes = 0xFFFFFFFFu;
  }
}

void VRX_IntrayPrefs::Read(VRX_Database &db)
{
  R p;
  memset(&p, 0, sizeof p);
  VRX_Profile *profile = db.GetProfile();
  if (profile) {
    vrx_prefs::Section s(*profile, kSection);
    for (const Key &k : kKeys) {
      if (k.flag)
        p.*k.flag = profile->GetBOOL(k.key, vrx_prefs::Bool(k.def)) ? 1 : 0;
      else if (k.value)
        p.*k.value = profile->GetU16(k.key, (U16)k.def);
      else
        p.*k.period = profile->GetU16(k.key, (U16)k.def);
    }
  } else {
    for (const Key &k : kKeys) {
      if (k.flag)
        p.*k.flag = k.def;
      else if (k.value)
        p.*k.value = (U16)k.def;
      else
        p.*k.period = k.def;
    }
  }
  CalcFormats(p);
  sPrefs = p;
  sInitialised = 1;
}

void VRX_IntrayPrefs::Write(VRX_Database &db, const R &p)
{
  VRX_Profile *profile = db.GetProfile();
  if (!profile)
    return;
  vrx_prefs::Section s(*profile, kSection);
  for (const Key &k : kKeys) {
    if (k.flag)
      profile->PutBOOL(k.key, vrx_prefs::Bool(p.*k.flag));
    else if (k.value)
      profile->PutU16(k.key, p.*k.value);
    else
      profile->PutU16(k.key, (U16)(p.*k.period));
  }
}

void VRX_IntrayPrefs::Update(VRX_Database &db, const R &p)
{
  Busy busy(db);
  VRX_AutoContext context(db, VRD_WORK_AS_SELF, VRD_VIEW_NONE);
  try {
    Write(db, p);
  } catch (...) {
    // Keys half written go back to the record still in force.
    try {
      Write(db, sPrefs);
    } catch (...) {
    }
    throw;
  }
  sPrefs = p;
  CalcFormats(sPrefs);
  if (VRX_PrefsNotifier *n = VRX_GetPrefsNotifier())
    n->NotifyIntrayPrefsChanged();
}
