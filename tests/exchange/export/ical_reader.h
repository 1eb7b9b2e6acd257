/* A vCalendar file read with libical's vCalendar reader (libicalvcal), a
** reader none of this program's code shares: its events with their times
** (UTC seconds), priorities and attendees, its to-dos. */
#ifndef HV_TESTS_EXCHANGE_EXPORT_ICAL_READER_H
#define HV_TESTS_EXCHANGE_EXPORT_ICAL_READER_H

#include <string>
#include <vector>

namespace icaltest {

struct ReadEvent {
  std::string summary;
  long long start = 0;   // seconds since 1970, UTC
  long long end = 0;
  int priority = -1;   // -1: no PRIORITY read
  std::vector<std::string> attendees;   // the values, as read
};

struct ReadCalendar {
  bool ok = false;
  std::string error;   // the reader's complaint, if any
  std::vector<ReadEvent> events;
  int todos = 0;
  std::vector<std::string> todoSummaries;
  std::vector<ReadEvent> todoEntries;   // summary, DTSTART and priority of each to-do
};

ReadCalendar ReadVcs(const std::string &text);

}  // namespace icaltest

#endif
