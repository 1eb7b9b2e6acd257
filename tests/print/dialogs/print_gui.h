/* The print dialog tests under Xvfb: a user profile behind a database
** object, a printing engine that records what it was given, and choosing
** an entry of a combo box's drop-down list by clicking. */
#ifndef HV_TESTS_PRINT_DIALOGS_PRINT_GUI_H
#define HV_TESTS_PRINT_DIALOGS_PRINT_GUI_H

// The records before the X headers, which define Status.
#include "dbtest.h"

#include <Xm/List.h>
#include <sys/stat.h>

#include "CFile.h"
#include "CPrintEngine.h"
#include "CPrinterConfig.h"
#include "VRX_PagesToPrint.h"
#include "VRX_PrintingOptions.h"
#include "entry_dialog_env.h"

namespace printgui {

using namespace entrygui;

struct RecordingEngine : CPrintEngine {
  struct Job {
    std::string path;
    bool existed = false;
    unsigned mode = 0;
    S32 layout = 0;
    U16 config = 0;
    U32 kind = 0;
    U32 columns = 0, markedOnly = 0, columnFieldsOnly = 0;
    U32 flags[VRX_PagesToPrint::kFlagCount] = {};   // the page kinds asked for
  };
  struct Preview {
    long width, height;
    int landscape;
    U32 columns = 0, markedOnly = 0, columnFieldsOnly = 0;   // the address-book options
  };
  std::vector<Job> jobs;
  std::vector<Preview> previews;
  void PrintStatus(Widget, VRX_PrintingOptions *layout, VRX_PagesToPrint *pages, CPrinterConfig *config,
                   CFile *file) override
  {
    Job j;
    j.path = file->GetFileName();
    struct stat st;
    j.existed = stat(j.path.c_str(), &st) == 0;
    j.mode = j.existed ? static_cast<unsigned>(st.st_mode & 0777) : 0;
    j.layout = layout->mId;
    j.config = config->mId;
    j.kind = pages ? pages->mPageKind : 0;
    j.columns = layout->mAddrBookColumns;
    j.markedOnly = layout->mMarkedOnly;
    j.columnFieldsOnly = layout->mColumnFieldsOnly;
    if (pages)
      for (int i = 0; i < VRX_PagesToPrint::kFlagCount; i++) j.flags[i] = pages->mPageFlags[i];
    jobs.push_back(j);
  }
  void PrintPreview(Widget, VRX_PrintingOptions *layout, VRX_PagesToPrint *, long width, long height,
                    int landscape) override
  {
    previews.push_back({width, height, landscape});
    previews.back().columns = layout->mAddrBookColumns;
    previews.back().markedOnly = layout->mMarkedOnly;
    previews.back().columnFieldsOnly = layout->mColumnFieldsOnly;
  }
};

/* A fresh profile (with the sections given) behind a database object, no
** current layout or configuration read yet, the engine installed. */
struct PrintSetup {
  TempDir dir;
  std::string path = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<TestDatabase> db;
  RecordingEngine engine;
  explicit PrintSetup(const std::string &sections = "")
  {
    std::ofstream(path) << "[MVSCHED]\nerrlog=FALSE\n" << sections;
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new TestDatabase(profile.get()));
    VRX_PrintingOptions::CurrentInited() = 0;
    CPrinterConfig::CurrentInited() = 0;
    VRX_PagesToPrint().SavePagesToPrint();   // no earlier dialog's pages
    CPrintEngine::Install(&engine);
  }
  ~PrintSetup()
  {
    CPrintEngine::Install(nullptr);
    db.reset();
    profile.reset();
  }
  std::string Text() const
  {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

inline std::string ComboText(Widget shell, const char *combo)
{
  return TextOf(Child(Child(shell, combo), "*text"));
}

/* Opens the combo box's list with its arrow and clicks the entry at the
** position (from 1); false when the list never shows. */
inline bool Choose(Widget shell, const char *combo, int position)
{
  Widget box = Child(shell, combo);
  Widget arrow = Child(box, "*arrow");
  Widget list = Child(box, "*list");
  if (!arrow || !list) return false;
  Dimension w = 0, h = 0;
  XtVaGetValues(arrow, XmNwidth, &w, XmNheight, &h, nullptr);
  ClickAt(arrow, w / 2, h / 2, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  if (!RunUntil([list] { return XtIsRealized(list) && Viewable(list); })) return false;
  Position x = 0, y = 0;
  Dimension iw = 0, ih = 0;
  if (!XmListPosToBounds(list, position, &x, &y, &iw, &ih)) return false;
  ClickAt(list, x + 5, y + ih / 2, static_cast<unsigned long>(XtGetMultiClickTime(Dpy())) + 20);
  return RunUntil([list] { return !Viewable(list); });
}

/* Clears the text field and types the text into it. */
inline void TypeInto(Widget text, const char *value)
{
  XmTextSetString(text, const_cast<char *>(""));
  Click(text);
  Type(value);
  RunUntil([text, value] { return TextOf(text) == value; });
}

}  // namespace printgui

#endif
