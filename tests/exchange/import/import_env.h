/* What the import tests share: the prompts of the import logic answered by
** the test (files chosen, alerts recorded), the demo node with a database
** signed in on it (from the export tests), vCalendar text put together
** line by line with CR LF ends, and what the demo agenda holds afterwards,
** read through the item cache as the views read it. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_ENV_H
#define HV_TESTS_EXCHANGE_IMPORT_ENV_H

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "VRX_Event.h"
#include "VRX_ImportPrompts.h"
#include "VRX_SharedData.h"
#include "apitask.h"
#include "exchange/export/export_env.h"

namespace importtest {

using exporttest::DemoNode;
using exporttest::FileText;

/* The answers of the file dialogs, in turn; what was shown. */
struct Prompts : VRX_ImportPrompts {
  std::deque<std::string> files;   // "" chooses an empty path; none left cancels
  std::vector<std::string> starts, errors, warnings;
  Prompts() { VRX_ImportPrompts::Set(this); }
  ~Prompts() override { VRX_ImportPrompts::Set(nullptr); }
  bool ChooseFile(const VRX_String &initial, VRX_String &chosen) override
  {
    starts.push_back(initial.GetText());
    if (files.empty()) return false;
    chosen = files.front().c_str();
    files.pop_front();
    return true;
  }
  void Error(const VRX_String &message) override { errors.push_back(message.GetText()); }
  void Warn(const VRX_String &message) override { warnings.push_back(message.GetText()); }
};

/* Lines joined with CR LF, the last one ended too. */
inline std::string Vcs(std::initializer_list<const char *> lines)
{
  std::string out;
  for (const char *l : lines) out += std::string(l) + "\r\n";
  return out;
}

/* The bytes in Base64 with its "=" padding, on one line, as a picture or
** a document stands in a calendar or card file before it is folded. */
inline std::string Base64Of(const std::string &bytes)
{
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const U32 n = static_cast<U32>(static_cast<unsigned char>(bytes[i])) << 16 |
                  (i + 1 < bytes.size() ? static_cast<U32>(static_cast<unsigned char>(bytes[i + 1])) << 8 : 0) |
                  (i + 2 < bytes.size() ? static_cast<unsigned char>(bytes[i + 2]) : 0);
    text += kAlphabet[n >> 18 & 63];
    text += kAlphabet[n >> 12 & 63];
    text += i + 1 < bytes.size() ? kAlphabet[n >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return text;
}

const long long k1991 = 662688000;   // 1 January 1991 in seconds since 1970
const U32 kFirstDay = 16000;   // 21 October 2034, in days from 1991 = 1
const OVIAPI_xItemId kRoom1 = {400, 12};

/* Minutes since 1991 (UTC) of a UTC date and time. */
inline U32 Minutes(int year, int month, int day, int hour = 0, int minute = 0)
{
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return static_cast<U32>((timegm(&t) - k1991) / 60);
}

struct Occurrence {
  std::string title;
  U32 start, duration;
  U32 reminder;   // lead time in minutes; 0 without a reminder
  U16 classId = 0;   // 0 meeting, 1 and 2 holiday, 3 daily note, 4 day event
  bool operator<(const Occurrence &o) const { return start != o.start ? start < o.start : title < o.title; }
};

/* Each occurrence of the agenda in the days (day numbers from 1 January
** 1991 = 1), as the item cache gives it. */
template <typename Visit>
void EachOccurrence(DemoNode &node, const OVIAPI_xItemId &who, U16 first, U16 last, Visit visit)
{
  VRX_XEventMap map(0);
  node.db->GetSharedData()->Download(who, first, last, map, 1);
  OVIAPI_xEvInstAttId id;
  VRX_Event *e = nullptr;
  for (bool more = map.GetFirst(id, e); more; more = map.GetNext(id, e)) {
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    OVIAPI_EventAttendance at;
    e->Get(&ev, &in, &at);
    visit(ev, in, at);
  }
}

/* The occurrences of the agenda in the days whose title starts with prefix. */
inline std::vector<Occurrence> Seen(DemoNode &node, const OVIAPI_xItemId &who, const std::string &prefix,
                                    U16 first = 1, U16 last = 17000)
{
  std::vector<Occurrence> out;
  EachOccurrence(node, who, first, last, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                             const OVIAPI_EventAttendance &at) {
    const std::string title = in.Title[0] ? in.Title : ev.EventTitle;
    if (title.rfind(prefix, 0) != 0) return;
    out.push_back({title, in.StartTime, in.Duration, at.Reminder.ReminderType ? at.Reminder.ReminderLen : 0});
    out.back().classId = ev.ClassId;
  });
  std::sort(out.begin(), out.end());
  return out;
}

/* The owner's tasks on the server, with their ids. */
inline std::vector<std::pair<OVIAPI_xTaskId, OVIAPI_Task>> TasksOf(DemoNode &node, const OVIAPI_xItemId &who)
{
  std::vector<std::pair<OVIAPI_xTaskId, OVIAPI_Task>> out;
  U32 setId = 0, count = 0;
  if (TaskSelectForOwner(node.db->GetSession(), 0, 0, 0, &who, &setId, &count) != 0 || count == 0) return out;
  HLIST list = nullptr;
  U8 end = 0;
  TaskEnum(node.db->GetSession(), 1, 0, setId, count + 1, &list, &end);
  OVIAPI_xTaskId id;
  OVIAPI_Task task;
  for (ERRCODE rc = list ? MV_ListGetFirst(list, &id, &task) : 1; rc == 0; rc = MV_ListGetNext(list, &id, &task))
    out.push_back({id, task});
  if (list) MV_ListDestroy(&list);
  return out;
}

inline std::vector<std::string> Titles(const std::vector<Occurrence> &seen)
{
  std::vector<std::string> out;
  for (const Occurrence &o : seen) out.push_back(o.title);
  return out;
}

}  // namespace importtest

#endif
