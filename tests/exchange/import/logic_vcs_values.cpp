/* Our own .vcs read back: events and tasks of demo's agenda whose title,
** location and description take every length up to their field's size,
** with blanks, line breaks and bytes above 127, exported to a file and
** imported into Bob's agenda, come back the same. */
#include <gtest/gtest.h>

#include <ctype.h>

#include <map>
#include <string>

#include "exchange/import/files_fixture.h"
#include "support/value_texts.h"

namespace logic_vcs_values_tests {

using namespace importtest;

/* What a round trip keeps of an entry. */
struct Texts {
  std::string title, location, description;
  bool operator==(const Texts &o) const
  {
    return title == o.title && location == o.location && description == o.description;
  }
};

void PrintTo(const Texts &t, std::ostream *out)
{
  *out << "{" << ::testing::PrintToString(t.title) << ", " << ::testing::PrintToString(t.location) << ", "
       << ::testing::PrintToString(t.description) << "}";
}

/* A title of n characters, its length first so that each is its own; no
** blank at its end (the reader drops blanks at either end of a value). */
std::string Title(size_t n, const char *kind, int shape)
{
  std::string s = (std::to_string(n) + kind + hvtest::ValueText(n, shape & 1, shape & 2)).substr(0, n);
  if (s.back() == ' ') s.back() = 'z';
  return s;
}

/* A text of n characters of the shape (0 to 3): letters, blanks, bytes
** above 127, a line break inside or at the end. */
std::string Shaped(size_t n, int shape, bool breaks)
{
  std::string s = hvtest::ValueText(n, shape & 1, shape & 2);
  if (breaks && n > 2) s[n / 2] = '\n';
  if (breaks && shape == 3) s.back() = '\n', s[n - 2] = 'x';
  return s;
}

struct VcsValuesTest : FilesTest {
  std::map<std::string, Texts> events, tasks;   // by title

  void WriteEvent(const Texts &t, U32 day)
  {
    const OVIAPI_xEvendId id = MakeEvent(day * 1440 + 600, t.title,
                                         t.description.empty() ? nullptr : t.description.c_str(), {exporttest::kDemo});
    VRX_Database &db = *node.db;
    HLIST insts = nullptr;
    db.LorR_EventGetById(id, nullptr, &insts, nullptr);
    OVIAPI_xInstanceId inst;
    OVIAPI_EventInstance rec;
    ASSERT_EQ(MV_ListGetFirst(insts, &inst, &rec), 0u);
    MV_ListDestroy(&insts);
    strcpy(rec.Location, t.location.c_str());
    db.EvInstWrite(0, rec);
    events[t.title] = t;
  }
  void WriteTask(const Texts &t, U32 day)
  {
    MakeTask(day * 1440 + 600, day * 1440 + 1000, t.title, t.description.empty() ? nullptr : t.description.c_str());
    tasks[t.title] = t;
  }
  /* The agenda's events in the days written, by title; the import names
  ** the file's attendees after the description, left out here. */
  std::map<std::string, Texts> EventsOf(const OVIAPI_xItemId &who)
  {
    std::map<std::string, Texts> out;
    EachOccurrence(node, who, kFirstDay, kFirstDay + 400, [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                                               const OVIAPI_EventAttendance &) {
      if (!isdigit(static_cast<unsigned char>(ev.EventTitle[0]))) return;   // not written here
      VRX_String comment;
      node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
      const std::string description = comment.GetText();
      out[ev.EventTitle] = {ev.EventTitle, in.Location,
                            description.substr(0, description.find("\n\nThe attendees of this event are:\n"))};
    });
    return out;
  }
  /* The tasks written here (their titles start with their length). */
  std::map<std::string, Texts> TasksOf(const OVIAPI_xItemId &who)
  {
    std::map<std::string, Texts> out;
    for (auto &t : importtest::TasksOf(node, who)) {
      if (!isdigit(static_cast<unsigned char>(t.second.Description[0]))) continue;
      VRX_String comment;
      node.db->TaskCommentGetAndRetry(&t.first, comment);
      out[t.second.Description] = {t.second.Description, "", comment.GetText()};
    }
    return out;
  }
};

TEST_F(VcsValuesTest, EveryLengthUpToItsFieldComesBackTheSame)
{
  // titles 1 to 64 (each its own: a number first), locations 1 to 32,
  // descriptions up to 300 with line breaks; task titles up to 128
  U32 day = kFirstDay;
  for (size_t n = 1; n <= 64; n++) {
    const int shape = static_cast<int>(n % 4);
    ASSERT_NO_FATAL_FAILURE(WriteEvent({Title(n, "e", shape), Shaped((n - 1) % 32 + 1, shape, false), Shaped(n * 5, shape, true)}, day++));
  }
  for (size_t n = 1; n <= 128; n++) {
    const int shape = static_cast<int>(n % 4);
    ASSERT_NO_FATAL_FAILURE(WriteTask({Title(n, "t", shape), "", Shaped(n * 2, shape, true)}, day++));
  }
  ASSERT_EQ(EventsOf(exporttest::kDemo), events);
  ASSERT_EQ(TasksOf(exporttest::kDemo), tasks);

  const std::string file = dir.File("values.vcs");
  ASSERT_EQ(ExportAgenda(file, exporttest::kDemo, kFirstDay * 1440, (kFirstDay + 400) * 1440, 1, 1), 0u);
  node.SignIn(302, "bob");
  ASSERT_EQ(ImportFile(file, exporttest::kBob), 1);
  EXPECT_TRUE(prompts.errors.empty()) << prompts.errors[0];
  EXPECT_EQ(EventsOf(exporttest::kBob), events);
  EXPECT_EQ(TasksOf(exporttest::kBob), tasks);
}

}  // namespace logic_vcs_values_tests
