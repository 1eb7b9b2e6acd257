#include "ical_reader.h"

#include <libical/ical.h>
#include <libical/vcc.h>
// this header of the library declares no C linkage of its own
extern "C" {
#include <libical/icalvcal.h>
}

namespace icaltest {

namespace {

std::string sError;

/* The reader reports "pop on empty Object Stack" at the end of every input,
** its own well-formed samples too: that one is no fault of the text. */
void OnError(char *message)
{
  const std::string text = message ? message : "error";
  if (text.rfind("pop on empty Object Stack", 0) == 0) return;
  sError += text;
}

long long Seconds(icalproperty *p, icalproperty_kind kind)
{
  if (p == nullptr) return 0;
  struct icaltimetype t = kind == ICAL_DTSTART_PROPERTY ? icalproperty_get_dtstart(p) : icalproperty_get_dtend(p);
  return static_cast<long long>(icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone()));
}

int PriorityOf(icalcomponent *c)
{
  icalproperty *p = icalcomponent_get_first_property(c, ICAL_PRIORITY_PROPERTY);
  return p ? icalproperty_get_priority(p) : -1;
}

}  // namespace

ReadCalendar ReadVcs(const std::string &text)
{
  ReadCalendar out;
  sError.clear();
  registerMimeErrorHandler(OnError);
  VObject *object = Parse_MIME(text.c_str(), static_cast<unsigned long>(text.size()));
  if (object == nullptr || !sError.empty()) {
    out.error = sError.empty() ? "nothing read" : sError;
    if (object) cleanVObject(object);
    return out;
  }
  icalcomponent *calendar = icalvcal_convert(object);
  cleanVObject(object);
  if (calendar == nullptr) {
    out.error = "not converted";
    return out;
  }
  for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
       c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    ReadEvent e;
    if (icalproperty *s = icalcomponent_get_first_property(c, ICAL_SUMMARY_PROPERTY))
      e.summary = icalproperty_get_summary(s);
    e.start = Seconds(icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY), ICAL_DTSTART_PROPERTY);
    e.end = Seconds(icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY), ICAL_DTEND_PROPERTY);
    e.priority = PriorityOf(c);
    for (icalproperty *a = icalcomponent_get_first_property(c, ICAL_ATTENDEE_PROPERTY); a;
         a = icalcomponent_get_next_property(c, ICAL_ATTENDEE_PROPERTY))
      e.attendees.push_back(icalproperty_get_attendee(a) ? icalproperty_get_attendee(a) : "");
    out.events.push_back(e);
  }
  for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_VTODO_COMPONENT); c;
       c = icalcomponent_get_next_component(calendar, ICAL_VTODO_COMPONENT)) {
    out.todos++;
    ReadEvent t;
    if (icalproperty *s = icalcomponent_get_first_property(c, ICAL_SUMMARY_PROPERTY)) {
      out.todoSummaries.push_back(icalproperty_get_summary(s));
      t.summary = out.todoSummaries.back();
    }
    t.start = Seconds(icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY), ICAL_DTSTART_PROPERTY);
    t.priority = PriorityOf(c);
    out.todoEntries.push_back(t);
  }
  icalcomponent_free(calendar);
  out.ok = true;
  return out;
}

}  // namespace icaltest
