/* VRX_ABPagePersonal: the logic of the Personal tab of an address-book
** entry: nickname, spouse, personal notes (stream kind 3) and four dates
** (birthday, anniversary, Date 1, Date 2), each of which can be linked to
** a daily note in the user's calendar.
**
** Add makes the note on the date's next occurrence from today (29
** February becomes 28 February in a year without it) and links it;
** filling the page looks the links up and drops those whose note was
** deleted (code 78362); editing a linked date marks it in
** mChangedLinkedEvents, and Find (or the host on save) moves the note.
*/
#ifndef VRX_ABPAGEPERSONAL_H
#define VRX_ABPAGEPERSONAL_H

#include "VRX_ABPageBase.h"
#include "VRX_ViewingContext.h"

class VRX_DateControl;
class VRX_Event;

class VRX_ABPagePersonal : public VRX_ABPageBase {
public:
  static constexpr unsigned char kLinkedEvent_None = 0;
  static constexpr unsigned char kLinkedEvent_Birthday = 1;
  static constexpr unsigned char kLinkedEvent_Anniversary = 2;
  static constexpr unsigned char kLinkedEvent_Custom1 = 4;
  static constexpr unsigned char kLinkedEvent_Custom2 = 8;
  enum { kBirthday = 0, kAnniversary = 1, kCustom1 = 2, kCustom2 = 3 };

  VRX_ABPagePersonal();
  ~VRX_ABPagePersonal() override;
  int GetData(OVIAPI_AddressBookEntry &entry) override = 0;
  void SetData(OVIAPI_AddressBookEntry &entry) override;
  virtual void GetEntryName(VRX_String &last, VRX_String &first) = 0;
  virtual void DoFindEvent(VRX_Event *event, VRD_WORK_MODE mode) = 0;

  void SetPersonalNotes(OVIAPI_AddressBookEntry &entry);
  int HaveNotesChanged() const;
  int CreateEvent(OVIAPI_xEvInstAttId &link, VRX_String &text, unsigned long format, MV_DATE date);
  void FindEvent(OVIAPI_xEvInstAttId link);

  void OnBirthdayFind(VRX_DateControl *control) { OnFind(kBirthday, control); }
  void OnAnniversaryFind(VRX_DateControl *control) { OnFind(kAnniversary, control); }
  void OnCustom1Find(VRX_DateControl *control) { OnFind(kCustom1, control); }
  void OnCustom2Find(VRX_DateControl *control) { OnFind(kCustom2, control); }
  int OnBirthdayCreate(VRX_DateControl *control);
  int OnAnniversaryCreate(VRX_DateControl *control);
  int OnCustom1Create(VRX_DateControl *control, VRX_String &text);
  int OnCustom2Create(VRX_DateControl *control, VRX_String &text);
  void OnBirthdayDateChanged() { OnDateChanged(kBirthday); }
  void OnAnniversaryDateChanged() { OnDateChanged(kAnniversary); }
  void OnCustom1DateChanged() { OnDateChanged(kCustom1); }
  void OnCustom2DateChanged() { OnDateChanged(kCustom2); }
  void EventDeleted(OVIAPI_xEvendId event);

  /* The date's parts in a record, by kBirthday...kCustom2. */
  static OVIAPI_Date &DateOf(OVIAPI_AddressBookEntry &entry, int which);
  static OVIAPI_xEvInstAttId &LinkOf(OVIAPI_AddressBookEntry &entry, int which);
  static unsigned char BitOf(int which) { return (unsigned char)(1u << which); }
  static const char *DateField(int which);
  static const char *LinkField(int which);
  /* Today's local date; 1 when known. */
  virtual int GetToday(MV_DATE &today);
  int EventExists(int which) const { return mEventExists[which]; }
  void SetEventExists(int which, int exists) { mEventExists[which] = exists; }

  VRX_String mPersonalNotes;
  S32 mNotesChanged;
  S32 &mBirthdayEventExists, &mAnniversaryEventExists, &mCustom1EventExists, &mCustom2EventExists;
  unsigned char mChangedLinkedEvents;

protected:
  void OnFind(int which, VRX_DateControl *control);
  int OnCreate(int which, VRX_DateControl *control, VRX_String &text, unsigned long format);
  void OnDateChanged(int which);
  /* Shows a failure caught from the data layer under the label. */
  static void Report(long thrown, int label);

  S32 mEventExists[4];
};

#endif
