/* The address-book window's tree against a plain Motif XmList, both over
** the same 10,000 names of one book in an off-line store filled once.
**
** BM_BookTreeOpened: the book's frame made (the entries counted and their
** summaries read into a new item cache, the letter folders grouped) up to
** the first drawn tree. BM_BookTreeScrolled: every letter folder open, the
** tree scrolled by its scroll bar from the first row to the last, 30 rows
** (a page) at a time, each page drawn; "requests": the X requests of the
** last scroll-through.
**
** BM_ListOpened and BM_ListScrolled: an XmList filled with the same names
** in one call and drawn, then scrolled the same way by its scroll bar: the
** yardstick. The
** goal: the tree within 2 times the list's time, for each of the two.
** Needs an X display ($DISPLAY, for example an Xvfb); without one the
** benchmarks are skipped. Real time is measured. */
#include "benchmain.h"
#include "benchagenda.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CAddrBookFrame.h"
#include "CAddrBookListBox.h"
#include "CAddrBookView.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_DataView.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"
#include "VRX_TextProfile.h"
#include "lsbulk.h"
#include "lstcreate.h"
#include "lststore.h"
#include "serverapi.h"

#include <Xm/Form.h>
#include <Xm/List.h>
#include <Xm/ScrollBar.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>

namespace {

const int kEntries = 10000;
const int kPage = 30;   // rows a scroll moves

OVIAPI_xItemId Owner() { return hvbench::AgendaItem(hvbench::kAgendaOwner); }

/* The n-th name: last names over every letter, first names repeating. */
void NameOf(int n, char *last, size_t lastSize, char *first, size_t firstSize)
{
  static const char *const kFirst[] = {"Ann", "Bob", "Carol", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"};
  snprintf(last, lastSize, "%c%cson%05d", 'A' + n % 26, 'a' + (n / 26) % 26, n);
  snprintf(first, firstSize, "%s", kFirst[n % 10]);
}

/* The signed-in store with one book of kEntries entries. */
struct Book {
  hvbench::LocalAgenda store{[](BaseAccess *) { return true; }};
  hvbench::BenchDatabase *db = store.db.get();
  OVIAPI_xAddressBookId book = {0, 0};
  std::vector<std::string> names;   // "Last, First", as the tree's first column shows them
  bool ok = false;

  Book()
  {
    if (!store.ok) return;
    try {
      db->HostConnectABFromLST();
      ok = Fill();
    } catch (...) {
      ok = false;
    }
  }
  bool Fill()
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Customers");
    b.Security = 2;
    b.xOwner = Owner();
    db->AddressBookCreate(0, b, book);
    if (LsBulkBegin(db->GetSession()) != 0) return false;
    for (int n = 0; n < kEntries; n++) {
      OVIAPI_AddressBookEntry e;
      memset(&e, 0, sizeof e);
      NameOf(n, e.LastName, sizeof e.LastName, e.FirstName, sizeof e.FirstName);
      snprintf(e.BusinessInfo.Company, sizeof e.BusinessInfo.Company, "Company %d", n % 97);
      e.xABId = book;
      e.xOwnerId = Owner();
      OVIAPI_xFHId id;
      memset(&id, 0, sizeof id);
      db->ABEntryCreate(0, e, id, nullptr);
      names.push_back(std::string(e.LastName) + ", " + e.FirstName);
    }
    return LsBulkEnd(db->GetSession()) == 0;
  }
};

struct Env {
  XtAppContext context = nullptr;
  ::Display *display = nullptr;
  Widget shell = nullptr, top = nullptr;
  std::unique_ptr<CApplication> app;
  std::unique_ptr<Book> book;

  Env()
  {
    XtToolkitInitialize();
    CColorTable::RegisterPixelConverter();
    context = XtCreateApplicationContext();
    XtAppSetFallbackResources(context, CApplication::FallbackResources());
    int argc = 1;
    char name[] = "hvcal";
    char *argv[] = {name, nullptr};
    display = XtOpenDisplay(context, nullptr, "hvcal", "HarvelinCalendar", nullptr, 0, &argc, argv);
    if (!display) return;
    shell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, display,
                               XtNmappedWhenManaged, False, XtNwidth, 10, XtNheight, 10, nullptr);
    app.reset(new CApplication(shell, context, 0, nullptr));
    // the clipboard's actions, which the text fields' translations name
    static XtActionsRec clipboard[] = {{(char *)"ClipboardTextCut", NoAction},
                                       {(char *)"ClipboardTextCopy", NoAction},
                                       {(char *)"ClipboardTextPaste", NoAction}};
    XtAppAddActions(context, clipboard, XtNumber(clipboard));
    book.reset(new Book());
    if (!book->ok) {
      book.reset();
      return;
    }
    VRX_DataView::InstallDataNotifier();
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  }
  static void NoAction(Widget, XEvent *, String *, Cardinal *) {}
  /* A mapped top-level form of the window's size, a page of 30 rows high. */
  Widget NewTop()
  {
    top = XtVaCreatePopupShell("benchTop", topLevelShellWidgetClass, shell, XmNx, 0, XmNy, 0, XmNwidth, 790,
                               XmNheight, 590, nullptr);
    Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, top, XmNwidth, 790, XmNheight, 590, nullptr);
    return form;
  }
  void Show()
  {
    XtPopup(top, XtGrabNone);
    Pump();
  }
  void DropTop()
  {
    XtDestroyWidget(top);
    top = nullptr;
    Pump();
  }
  /* Every event the server has sent handled, the server caught up. */
  void Pump()
  {
    XSync(display, False);
    while (XtAppPending(context)) XtAppProcessEvent(context, XtIMAll);
    XSync(display, False);
    while (XtAppPending(context)) XtAppProcessEvent(context, XtIMAll);
  }
  /* The item cache emptied, so each opening reads the book again. */
  void ForgetBook() { book->db->GetSharedData()->GlobalRefresh(); }
};

Env &E()
{
  static Env env;
  return env;
}

bool Ready(benchmark::State &state)
{
  Env &e = E();
  if (!e.display) {
    state.SkipWithError("no X display");
    return false;
  }
  if (!e.book) {
    state.SkipWithError("the book could not be made");
    return false;
  }
  return true;
}

/* The scroll bar moved to the value as a drag moves it: its callbacks run. */
void MoveBar(Widget bar, int value)
{
  int now = 0, slider = 0, step = 0, page = 0;
  XmScrollBarGetValues(bar, &now, &slider, &step, &page);
  XmScrollBarSetValues(bar, value, slider, step, page, True);
}

/* From the first row to the last, a page of rows at a time, each drawn;
** the X requests it took. */
unsigned long ScrollThrough(Env &e, Widget bar)
{
  const unsigned long first = NextRequest(e.display);
  int minimum = 0, maximum = 0, slider = 0;
  XtVaGetValues(bar, XmNminimum, &minimum, XmNmaximum, &maximum, XmNsliderSize, &slider, nullptr);
  for (int v = minimum; v <= maximum - slider; v += kPage) {
    MoveBar(bar, v);
    e.Pump();
  }
  return NextRequest(e.display) - first;
}

CAddrBookFrame *OpenFrame(Env &e)
{
  Widget form = e.NewTop();
  CAddrBookFrame *frame = CAddrBookFrame::CreateFrame(form, *e.book->db, nullptr, e.book->book, -1);
  XtVaSetValues(frame->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  frame->manage();
  e.Show();
  return frame;
}

void CloseFrame(Env &e, CAddrBookFrame *frame)
{
  delete frame;
  e.DropTop();
}

void BM_BookTreeOpened(benchmark::State &state)
{
  if (!Ready(state)) return;
  Env &e = E();
  int rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    e.ForgetBook();
    e.Pump();
    state.ResumeTiming();
    CAddrBookFrame *frame = OpenFrame(e);
    state.PauseTiming();
    rows = frame->GetAddrBookListBox()->CountFolders();
    CloseFrame(e, frame);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_BookTreeOpened)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BookTreeScrolled(benchmark::State &state)
{
  if (!Ready(state)) return;
  Env &e = E();
  CAddrBookFrame *frame = OpenFrame(e);
  CAddrBookListBox *list = frame->GetAddrBookListBox();
  list->ExpandAllFolders();
  e.Pump();
  const int rows = list->CountFolders();
  Widget bar = nullptr;
  XtVaGetValues(list->GetGrid(), XmNverticalScrollBar, &bar, nullptr);
  unsigned long requests = 0;
  for (auto _ : state) {
    requests = ScrollThrough(e, bar);
    state.PauseTiming();
    MoveBar(bar, 0);
    e.Pump();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
  state.counters["requests"] = (double)requests;
  CloseFrame(e, frame);
}
BENCHMARK(BM_BookTreeScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();

Widget OpenList(Env &e, const std::vector<XmString> &items)
{
  Widget form = e.NewTop();
  Arg args[4];
  int n = 0;
  XtSetArg(args[n], XmNvisibleItemCount, kPage); n++;
  XtSetArg(args[n], XmNselectionPolicy, XmBROWSE_SELECT); n++;
  Widget list = XmCreateScrolledList(form, const_cast<char *>("names"), args, n);
  XtVaSetValues(XtParent(list), XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  XmListAddItemsUnselected(list, const_cast<XmString *>(items.data()), (int)items.size(), 0);
  XtManageChild(list);
  e.Show();
  return list;
}

std::vector<XmString> ListItems(Env &e)
{
  std::vector<XmString> items;
  for (const std::string &s : e.book->names) items.push_back(XmStringCreateLocalized(const_cast<char *>(s.c_str())));
  return items;
}

void FreeItems(std::vector<XmString> &items)
{
  for (XmString s : items) XmStringFree(s);
  items.clear();
}

void BM_ListOpened(benchmark::State &state)
{
  if (!Ready(state)) return;
  Env &e = E();
  for (auto _ : state) {
    // the names made into the list's strings belong to its filling
    std::vector<XmString> items = ListItems(e);
    OpenList(e, items);
    state.PauseTiming();
    FreeItems(items);
    e.DropTop();
    state.ResumeTiming();
  }
  state.counters["rows"] = (double)e.book->names.size();
}
BENCHMARK(BM_ListOpened)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListScrolled(benchmark::State &state)
{
  if (!Ready(state)) return;
  Env &e = E();
  std::vector<XmString> items = ListItems(e);
  Widget list = OpenList(e, items);
  Widget bar = nullptr;
  XtVaGetValues(XtParent(list), XmNverticalScrollBar, &bar, nullptr);
  unsigned long requests = 0;
  for (auto _ : state) {
    requests = ScrollThrough(e, bar);
    state.PauseTiming();
    MoveBar(bar, 0);
    e.Pump();
    state.ResumeTiming();
  }
  state.counters["requests"] = (double)requests;
  FreeItems(items);
  e.DropTop();
}
BENCHMARK(BM_ListScrolled)->Unit(benchmark::kMillisecond)->UseRealTime();

void Summary(const hvbench::Results &r)
{
  const double tree = r.Seconds("BM_BookTreeOpened") * 1000, list = r.Seconds("BM_ListOpened") * 1000;
  const double treeScroll = r.Seconds("BM_BookTreeScrolled") * 1000, listScroll = r.Seconds("BM_ListScrolled") * 1000;
  if (tree <= 0 || list <= 0 || treeScroll <= 0 || listScroll <= 0) {
    hvbench::Line("not run (no X display, or the book could not be made)");
    return;
  }
  hvbench::Line("a book of 10,000 entries opened to its first drawn tree in %.1f ms, an XmList of the same names "
                "in %.1f ms: %.2f times, goal at most 2: %s",
                tree, list, tree / list, hvbench::Verdict(tree <= 2 * list));
  hvbench::Line("the tree of 10,000 entries scrolled through in %.1f ms (%.0f X requests), the XmList in %.1f ms "
                "(%.0f): %.2f times, goal at most 2: %s",
                treeScroll, r.Counter("BM_BookTreeScrolled", "requests"), listScroll,
                r.Counter("BM_ListScrolled", "requests"), treeScroll / listScroll,
                hvbench::Verdict(treeScroll <= 2 * listScroll));
}

hvbench::Summary summary("bench_book_tree", Summary);

}  // namespace
