/* A fake event window: the date list is a vector of instance ids in the
** order of the editor's list with a set of selected ones; HandleError
** records the message and gives the scripted answer. */
#ifndef HV_TESTS_EDITOR_WINDOW_FAKE_H
#define HV_TESTS_EDITOR_WINDOW_FAKE_H

#include <algorithm>
#include <array>
#include <string>
#include <functional>
#include <map>

#include "VRX_Event_Window.h"
#include "editor_fixture.h"

inline bool SameId(const OVIAPI_xInstanceId &a, const OVIAPI_xInstanceId &b)
{
  return EvInstIdxCmp(&a, &b, sizeof a) == 0;
}

struct FakeWindow : VRX_Event_Window {
  std::vector<OVIAPI_xInstanceId> rows;
  std::vector<OVIAPI_xInstanceId> selected;
  std::vector<int> messages;
  std::map<int, int> answers;          // message -> answer (default 0)
  std::function<void()> controls;      // what GetWinData reads
  int listShown = 0, winDataShown = 0, emptyMode = -1;
  std::vector<std::pair<U16, int>> mailAsked;
  std::vector<std::string> texts;          // the rows' texts
  std::vector<std::string> told;           // the status line's sentences
  std::vector<std::array<int, 4>> icons;   // the rows' icon columns
  // The dialogs; unset ones are cancelled.
  std::function<int(HLIST, HLIST, HLIST, HLIST)> checkConflicts;
  std::function<int(HLIST, HLIST *)> suggestRooms;
  std::function<int(U32, HLIST *, U32)> repeating;
  std::function<int(HLIST, U32 &, U32, U32 &, U32 &)> suggestTime;
  struct Mail {
    OVIAPI_xInstanceId instance;
    std::string caption;
    U32 flags;
  };
  std::vector<Mail> mails;

  void DeleteAllDateRows() override
  {
    rows.clear();
    texts.clear();
    icons.clear();
  }
  U32 AddDateRow(const VRX_String &text, const OVIAPI_xInstanceId &id) override
  {
    rows.push_back(id);
    texts.push_back(text.GetText());
    icons.push_back({0, 0, 0, 0});
    return (U32)rows.size() - 1;
  }
  void SetDateRowIcon(U32 row, int column, int icon) override { icons.at(row).at(column) = icon; }
  U32 GetDateRowCount() override { return (U32)rows.size(); }
  std::vector<U32> GetSelectedDateRows() override
  {
    std::vector<U32> out;
    for (U32 i = 0; i < rows.size(); i++)
      for (auto &s : selected)
        if (SameId(rows[i], s)) out.push_back(i);
    return out;
  }
  OVIAPI_xInstanceId GetDateRowInstance(U32 row) override { return rows.at(row); }
  void DeleteDateRow(U32 row) override
  {
    OVIAPI_xInstanceId id = rows.at(row);
    rows.erase(rows.begin() + row);
    texts.erase(texts.begin() + row);
    icons.erase(icons.begin() + row);
    selected.erase(std::remove_if(selected.begin(), selected.end(), [&](auto &s) { return SameId(s, id); }),
                   selected.end());
  }
  void SelectAllEventInstance(int select) override { selected = select ? rows : std::vector<OVIAPI_xInstanceId>(); }
  void SelectEventInstance(const OVIAPI_xInstanceId &id, int select) override
  {
    if (select) selected.push_back(id);
  }
  void SwitchToTabAttendee() override {}
  void SwitchToTabAttachment() override {}
  void ShowOrHideListDate(int show) override { listShown = show; }
  void TellOnStatusLine(const VRX_String &text) override { told.push_back(text.GetText()); }
  int GetStateOfDateTable() override { return listShown; }
  int HandleError(EError e) override
  {
    messages.push_back(e);
    auto it = answers.find(e);
    return it == answers.end() ? 0 : it->second;
  }
  void GetWinData() override
  {
    if (controls) controls();
  }
  void SetWinData() override { winDataShown++; }
  void SetTimeEmptyMode(int empty) override { emptyMode = empty; }
  void DisplayAskMailToAttendees(U16 eventClass, int action) override { mailAsked.push_back({eventClass, action}); }
  void DisplayMailToAttendees(const OVIAPI_xInstanceId &id, const VRX_String &caption, U32 flags) override
  {
    mails.push_back({id, caption.GetText(), flags});
  }
  int DisplayCheckConflictsDialog(HLIST rows, HLIST att, HLIST starts, HLIST durations) override
  {
    return checkConflicts ? checkConflicts(rows, att, starts, durations) : 0;
  }
  int DisplaySuggestRoomDialog(HLIST dates, HLIST *rooms) override
  {
    return suggestRooms ? suggestRooms(dates, rooms) : 0;
  }
  int DisplayRepeatingDialog(U32 start, HLIST *dates, U32 n) override { return repeating ? repeating(start, dates, n) : 0; }
  int DisplaySuggestTimeDialog(HLIST items, U32 &date, U32 last, U32 &duration, U32 &time) override
  {
    return suggestTime ? suggestTime(items, date, last, duration, time) : 0;
  }

  /* Opens the window on the editor in the mode and selects the dates. */
  void Open(VRX_Event_Editor &ed, EEventDialogMode mode)
  {
    OVIAPI_xInstanceId opened = ed.GetInstanceId();
    SetInput(&ed, opened, kLee, kLee, kLee, mode, 1, nullptr, 0, 60);
    InitWindow();
  }
  void Select(std::vector<OVIAPI_xInstanceId> ids)
  {
    selected = ids;
    OnListDateSelectionChange();
  }
};

inline OVIAPI_EventInstance InstanceOf(VRX_Event_Editor &ed, const OVIAPI_xInstanceId &id)
{
  OVIAPI_EventInstance r;
  ed.GetEventInstanceFromListEventInstance(id, r);
  return r;
}

/* Gives the working user's attendance of the date a reminder. */
inline void GiveReminder(VRX_Event_Editor &ed, const OVIAPI_xInstanceId &id, U32 minutes)
{
  OVIAPI_EventAttendance att;
  ed.GetEventAttendFromEventInstance(Att(id, kLee), att);
  att.Reminder.ReminderType = 1;
  att.Reminder.ReminderLen = minutes;
  ed.ModifyAttendee(Att(id, kLee), att);
}

#endif
