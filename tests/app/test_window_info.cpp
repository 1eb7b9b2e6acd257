/* Saved windows: the values written to "Frame Pos (Motif)" at exit and
** reading them back. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <memory>

#include "CWindow.h"
#include "VRX_Profile.h"
#include "test_window_env.h"

namespace window_info_tests {
namespace {

using namespace wintest;

/* A window that shows a calendar and so saves its state. */
class SavedWindow : public CWindow {
public:
  SavedWindow(VRD_VIEW_TYPE type, U16 item, U16 node, VRD_WORK_MODE mode) : CWindow("SavedWindow") {
    mContextViewType = type;
    mContextItemId.ItemId = item;
    mContextItemId.NodeId = node;
    mContextWorkMode = mode;
  }
  ~SavedWindow() override {
    if (deleted) *deleted = true;
  }
  void UpdateProfile(const char *section, const char *key) override {
    updates.push_back(std::string(section) + "/" + key);
  }
  std::vector<std::string> updates;
  bool *deleted = nullptr;   // set when the window is deleted
};

SavedWindow *Open(VRD_VIEW_TYPE type, U16 item, U16 node, XRectangle geometry, bool show = true) {
  SavedWindow *w = new SavedWindow(type, item, node, VRD_WORK_AS_SELF);
  w->Initialise(0, geometry);
  w->create(AppShell());
  if (show) {
    w->Show();
  } else {
    XtRealizeWidget(w->GetShell());
  }
  Flush();
  return w;
}

std::string Value(VRX_Profile &profile, const char *key) {
  char text[256];
  profile.mSection = "Frame Pos (Motif)";
  profile.GetStr(key, text, sizeof text, "");
  return text;
}

/* What the caller's variables held before a read. */
struct Outputs {
  VRD_VIEW_TYPE type = VRD_VIEW_NEW_ENTRIES;
  OVIAPI_xItemId item = {77, 88};
  VRD_WORK_MODE mode = VRD_WORK_AS_DESIGNATE;
  char iconic = 9;
  XRectangle geometry = {1, 2, 3, 4};
  int data1 = 5, data2 = 6;

  int Read(VRX_Profile &profile) {
    return CWindow::ReadWindowInfo(profile, "Frame Pos (Motif)", "Window0", type, item, mode, iconic,
                                   geometry, data1, data2);
  }
  bool Untouched() const {
    Outputs fresh;
    return type == fresh.type && item.ItemId == fresh.item.ItemId && item.NodeId == fresh.item.NodeId &&
           mode == fresh.mode && iconic == fresh.iconic && geometry.x == fresh.geometry.x &&
           geometry.y == fresh.geometry.y && geometry.width == fresh.geometry.width &&
           geometry.height == fresh.geometry.height && data1 == fresh.data1 && data2 == fresh.data2;
  }
};

TEST(WindowInfo, ThreeWindowsAreSavedUnderNumberedKeys) {
  TempProfile temp;
  RecordingHooks hooks;
  SavedWindow *day = Open(VRD_VIEW_DAY, 5, 1, {10, 20, 600, 400});
  SavedWindow *week = Open(VRD_VIEW_WEEK, 6, 2, {30, 40, 500, 300});
  SavedWindow *hidden = Open(VRD_VIEW_TASKS, 7, 1, {50, 60, 320, 200}, false);

  day->SaveState();
  week->SaveState();
  hidden->SaveState();

  std::unique_ptr<VRX_Profile> reread(temp.Reopen());
  EXPECT_EQ(Value(*reread, "Count"), "3");
  EXPECT_EQ(Value(*reread, "Window0"), "3,5,1,1,0,10,20,600,400,-1,-1");
  EXPECT_EQ(Value(*reread, "Window1"), "4,6,2,1,0,30,40,500,300,-1,-1");
  EXPECT_EQ(Value(*reread, "Window2"), "7,7,1,1,1,50,60,320,200,-1,-1");   // not viewable: iconic
  EXPECT_EQ(day->updates, std::vector<std::string>{"Frame Pos (Motif)/Window0"});
  EXPECT_EQ(hidden->updates, std::vector<std::string>{"Frame Pos (Motif)/Window2"});

  // The bytes of the file: one "key = value" line each under the section.
  std::string text = temp.FileText();
  EXPECT_NE(text.find("[Frame Pos (Motif)]"), std::string::npos) << text;
  EXPECT_NE(text.find("\nWindow1 = 4,6,2,1,0,30,40,500,300,-1,-1\n"), std::string::npos) << text;
  delete day;
  delete week;
  delete hidden;
}

/* A window that hides itself to be deleted from a time-out (a frame that
** failed when the server was lost) and is saved before that time-out runs,
** as the lost session saves every window: saved as it stood, shown. */
TEST(WindowInfo, AWindowHiddenToBeDeletedIsSavedAsItStood) {
  TempProfile temp;
  RecordingHooks hooks;
  SavedWindow *going = Open(VRD_VIEW_DAY, 5, 1, {70, 80, 600, 400});
  bool deleted = false;
  going->deleted = &deleted;
  going->DeleteLater();
  XWindowAttributes at = {};
  ASSERT_TRUE(XGetWindowAttributes(XtDisplay(going->GetShell()), XtWindow(going->GetShell()), &at));
  EXPECT_NE(at.map_state, IsViewable) << "not hidden";
  going->SaveState();

  std::unique_ptr<VRX_Profile> reread(temp.Reopen());
  EXPECT_EQ(Value(*reread, "Window0"), "3,5,1,1,0,70,80,600,400,-1,-1");
  // the time-out deletes it
  EXPECT_TRUE(RunUntil([&] { return deleted; }));
}

TEST(WindowInfo, WindowWithoutViewTypeSavesNothing) {
  TempProfile temp;
  RecordingHooks hooks;
  SavedWindow *none = Open(VRD_VIEW_NONE, 5, 1, {10, 20, 600, 400});
  temp.Profile().mSection = "Frame Pos (Motif)";
  temp.Profile().PutU16("Count", 2);
  none->SaveState();
  EXPECT_EQ(Value(temp.Profile(), "Count"), "2");
  EXPECT_EQ(Value(temp.Profile(), "Window2"), "");
  EXPECT_TRUE(none->updates.empty());
  delete none;
}

TEST(WindowInfo, SavedValueReadsBack) {
  TempProfile temp;
  temp.Profile().mSection = "Frame Pos (Motif)";
  temp.Profile().PutStr("Window0", "3,5,1,1,0,10,20,600,400,-1,-1");
  Outputs out;
  ASSERT_EQ(out.Read(temp.Profile()), 1);
  EXPECT_EQ(out.type, VRD_VIEW_DAY);
  EXPECT_EQ(out.item.ItemId, 5);
  EXPECT_EQ(out.item.NodeId, 1);
  EXPECT_EQ(out.mode, VRD_WORK_AS_SELF);
  EXPECT_EQ(out.iconic, 0);
  EXPECT_EQ(out.geometry.x, 10);
  EXPECT_EQ(out.geometry.y, 20);
  EXPECT_EQ(out.geometry.width, 600);
  EXPECT_EQ(out.geometry.height, 400);
  EXPECT_EQ(out.data1, -1);
  EXPECT_EQ(out.data2, -1);
}

TEST(WindowInfo, NegativePositionSurvivesTheUnsignedField) {
  TempProfile temp;
  RecordingHooks hooks;
  SavedWindow *w = Open(VRD_VIEW_MONTH, 9, 3, {-20, -5, 400, 300});
  w->SaveState();
  Outputs out;
  ASSERT_EQ(out.Read(temp.Profile()), 1);
  EXPECT_EQ(out.geometry.x, -20);
  EXPECT_EQ(out.geometry.y, -5);
  delete w;
}

struct RefusedCase {
  const char *name;
  const char *value;
};

class WindowInfoRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(WindowInfoRefused, FailsAndWritesNothing) {
  TempProfile temp;
  temp.Profile().mSection = "Frame Pos (Motif)";
  temp.Profile().PutStr("Window0", GetParam().value);
  Outputs out;
  EXPECT_EQ(out.Read(temp.Profile()), 0);
  EXPECT_TRUE(out.Untouched());   // the item id too
}

INSTANTIATE_TEST_SUITE_P(
    WindowInfo, WindowInfoRefused,
    ::testing::Values(RefusedCase{"ReminderViewType", "8,5,1,1,0,10,20,600,400,-1,-1"},
                      RefusedCase{"ViewTypeZero", "0,5,1,1,0,10,20,600,400,-1,-1"},
                      RefusedCase{"NewEntriesViewType", "10,5,1,1,0,10,20,600,400,-1,-1"},
                      RefusedCase{"WorkModeZero", "3,5,1,0,0,10,20,600,400,-1,-1"},
                      RefusedCase{"WorkModeThree", "3,5,1,3,0,10,20,600,400,-1,-1"},
                      RefusedCase{"TenNumbers", "3,5,1,1,0,10,20,600,400,-1"},
                      RefusedCase{"Empty", ""},
                      RefusedCase{"NotNumbers", "day,5,1,1,0,10,20,600,400,-1,-1"}),
    [](const ::testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

struct AcceptedCase {
  const char *name;
  const char *value;
  VRD_VIEW_TYPE type;
  VRD_WORK_MODE mode;
};

class WindowInfoAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(WindowInfoAccepted, TakesEveryViewTypeOfAWindow) {
  TempProfile temp;
  temp.Profile().mSection = "Frame Pos (Motif)";
  temp.Profile().PutStr("Window0", GetParam().value);
  Outputs out;
  EXPECT_EQ(out.Read(temp.Profile()), 1);
  EXPECT_EQ(out.type, GetParam().type);
  EXPECT_EQ(out.mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(
    WindowInfo, WindowInfoAccepted,
    ::testing::Values(AcceptedCase{"ViewTypeOne", "1,5,1,1,0,0,0,0,0,0,0", static_cast<VRD_VIEW_TYPE>(1),
                                   VRD_WORK_AS_SELF},
                      AcceptedCase{"Tasks", "7,5,1,2,1,0,0,0,0,3,4", VRD_VIEW_TASKS, VRD_WORK_AS_DESIGNATE},
                      AcceptedCase{"AddressBook", "9,5,1,1,0,0,0,0,0,0,0", VRD_VIEW_ADDRESS_BOOK,
                                   VRD_WORK_AS_SELF}),
    [](const ::testing::TestParamInfo<AcceptedCase> &info) { return info.param.name; });

TEST(WindowInfo, SavedWindowReopensWhereItWas) {
  TempProfile temp;
  RecordingHooks hooks;
  SavedWindow *before = Open(VRD_VIEW_WEEK, 12, 4, {70, 80, 450, 320});
  before->SaveState();
  delete before;

  Outputs out;
  ASSERT_EQ(out.Read(temp.Profile()), 1);
  SavedWindow *after = new SavedWindow(out.type, out.item.ItemId, out.item.NodeId, out.mode);
  after->Initialise(out.iconic, out.geometry);
  after->create(AppShell());
  after->Show();
  Flush();
  Position x = 0, y = 0;
  Dimension width = 0, height = 0;
  XtVaGetValues(after->GetShell(), XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, nullptr);
  EXPECT_EQ(x, 70);
  EXPECT_EQ(y, 80);
  EXPECT_EQ(width, 450);
  EXPECT_EQ(height, 320);
  EXPECT_EQ(after->GetContextViewType(), VRD_VIEW_WEEK);
  EXPECT_EQ(after->GetContextItemId().ItemId, 12);
  EXPECT_EQ(after->GetContextItemId().NodeId, 4);
  delete after;
}

}  // namespace
}  // namespace window_info_tests
