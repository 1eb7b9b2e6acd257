/* Files imported into an agenda of the demo node, demo signed in: written
** into the test's folder, then through the import's check and its engine
** with every entry taken, as after Add All. The node is seeded in July
** 2031, away from the fixed dates the tests read. */
#ifndef HV_TESTS_EXCHANGE_IMPORT_FILES_FIXTURE_H
#define HV_TESTS_EXCHANGE_IMPORT_FILES_FIXTURE_H

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "VRX_ExportVCalendar.h"
#include "VRX_ImportVCalendar.h"
#include "exchange/import/import_env.h"
#include "support/write_meeting.h"

namespace importtest {

/* The engine with every entry taken, as after Add All. */
struct Engine : VRX_ImportVCalendar {
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  int FilterEntries() override { return 1; }
};

struct FilesTest : ::testing::Test {
  // the tests read fixed weeks of the agendas: the seeded ones lie apart
  DemoNode node{exporttest::SeededApart()};
  Prompts prompts;
  TempDir dir;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
  }
  /* The engine's result; what it showed is in prompts, from this import on. */
  int ImportFile(const std::string &path, const OVIAPI_xItemId &into)
  {
    VRX_XItemMap agendas;
    OVIAPI_Item none = {};
    agendas.Add(into, none);
    prompts.errors.clear();
    prompts.warnings.clear();
    EXPECT_EQ(VRX_ImportVCalendar::CheckForPossibleVCalFile(VRX_String(path.c_str())), 1);
    Engine engine(*node.db, VRX_String(path.c_str()), agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
    return engine.InputEntries();
  }
  /* The engine on the text, as Edit > Paste runs it on the clipboard's;
  ** its result. */
  int ImportText(const std::string &text, const OVIAPI_xItemId &into)
  {
    VRX_XItemMap agendas;
    OVIAPI_Item none = {};
    agendas.Add(into, none);
    prompts.errors.clear();
    prompts.warnings.clear();
    std::istringstream in(text, std::ios::in | std::ios::binary);
    Engine engine(*node.db, in, agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
    return engine.InputEntries();
  }
  /* The agenda's entries of the range written to the file by the
  ** vCalendar export, as File > Export Data writes them; its result. */
  U32 ExportAgenda(const std::string &file, const OVIAPI_xItemId &who, U32 from, U32 to, int events = 1,
                   int tasks = 0)
  {
    exporttest::Prompts exportPrompts;
    exportPrompts.files.push_back(file);
    CExportVCalendar writer(*node.db);
    VRX_XItemSet one;
    one.Add(who);
    return writer.OutputEventsAndOrTasks(from, to, one, events, tasks);
  }
  /* demo's event of an hour at start (minutes), attended by those given,
  ** with its description (none when null). */
  OVIAPI_xEvendId MakeEvent(U32 start, const std::string &title, const char *description,
                            std::vector<OVIAPI_xItemId> attendees)
  {
    return WriteMeeting(*node.db, title.c_str(), start, 60, attendees, 0, description);
  }
  /* demo's task from start to due, with its description (none when null). */
  void MakeTask(U32 start, U32 due, const std::string &title, const char *description)
  {
    VRX_Database &db = *node.db;
    OVIAPI_Task task;
    db.TaskSetToNull(&task);
    task.Flags = 1;
    task.CompletionWeight = 1;
    task.xOwnerId = exporttest::kDemo;
    task.TimeMustStart = start;
    task.TimeDue = due;
    strcpy(task.Description, title.c_str());
    OVIAPI_xTaskId id = {};
    db.TaskCreate(&task, &id);
    if (description) db.TaskCommentReplace(&id, VRX_String(description));
  }
  /* The description of the agenda's event of that title in the days
  ** around day (its start's minutes / 1440), "<no such event>" without it. */
  std::string EventComment(const OVIAPI_xItemId &who, const std::string &title, U16 day)
  {
    std::string text = "<no such event>";
    // day numbers count 1 January 1991 as 1; a day either side for the zone
    EachOccurrence(node, who, day, static_cast<U16>(day + 2), [&](const OVIAPI_Event &ev, const OVIAPI_EventInstance &in,
                                            const OVIAPI_EventAttendance &) {
      if (title != (in.Title[0] ? in.Title : ev.EventTitle)) return;
      VRX_String comment;
      node.db->LorR_EvInstCommentGet(in.xEvInstId, comment);
      text = comment.GetText();
    });
    return text;
  }
  /* The description of the owner's task of that title. */
  std::string TaskComment(const OVIAPI_xItemId &who, const std::string &title)
  {
    for (auto &t : TasksOf(node, who))
      if (title == t.second.Description) {
        VRX_String comment;
        node.db->TaskCommentGetAndRetry(&t.first, comment);
        return comment.GetText();
      }
    return "<no such task>";
  }
  std::string Write(const char *name, const std::string &text)
  {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

}  // namespace importtest

#endif
