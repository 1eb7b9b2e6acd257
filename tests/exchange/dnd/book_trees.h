/* The address-book trees of the drag-and-drop tests: a book's tree list in
** a shell of its own over a local store, and the fixture that installs the
** book's exchange and the drag actions. */
#ifndef HV_TESTS_EXCHANGE_DND_BOOK_TREES_H
#define HV_TESTS_EXCHANGE_DND_BOOK_TREES_H

#include "logic/ab_fixture.h"

#include "CAddrBookListBox.h"
#include "CAddrBookSite.h"
#include "CAddrBookTreeHooks.h"
#include "CDrag.h"
#include "VRX_VCardExchange.h"
#include "dialog_env.h"

#include <memory>

namespace booktrees {

using namespace ctltest;
using namespace abtest;

struct TreeView : VRX_AddrBookView {
  CAddrBookListBox *list = nullptr;
  int finished = 0;
  explicit TreeView(VRX_AddrBookFrame &frame) : VRX_AddrBookView(frame) {}
  VRX_AddrBookListBox *GetListBox() override { return list; }
  int ShowABRecDialog(OVIAPI_AddressBookEntry &, int) override { return 1; }
  int DisplayDeleteWarning() override { return 1; }
  void OnABEntryCreateByVCardFinish() override
  {
    finished++;
    VRX_AddrBookView::OnABEntryCreateByVCardFinish();
  }
};

/* A book's tree in a shell of its own at y. */
struct Shown {
  Widget form;
  std::unique_ptr<VRX_AddrBookFrame> frame;
  std::unique_ptr<TreeView> view;
  CAddrBookListBox *list;
  Shown(ABStore &st, const OVIAPI_xAddressBookId &book, const char *name, int y)
  {
    form = NewForm(name, 420, 270);
    XtVaSetValues(XtParent(form), XmNx, 0, XmNy, y, nullptr);
    frame.reset(new VRX_AddrBookFrame(st.s.db, st.s.store.owner, book));
    frame->SetWritable(1);
    view.reset(new TreeView(*frame));
    list = new CAddrBookListBox(form);
    view->list = list;
    list->Initialise(*view);
    Show(XtParent(form));
    XMoveWindow(Dpy(), XtWindow(XtParent(form)), 0, y);
    Flush();
  }
  ~Shown()
  {
    delete list;
    XtDestroyWidget(XtParent(form));
    Flush();
    view.reset();
    frame.reset();
  }
  Widget Grid() const { return list->GetGrid(); }
};

class BookDnd : public ::testing::Test {
protected:
  void SetUp() override
  {
    static bool actions = false;
    if (!actions) CDrag::InitialApp(App(), Dpy());
    actions = true;
    CAddrBookTreeHooks::Set(nullptr);
    CAddrBookExchange::Install();
    VRX_VCardExchange::Install();
  }
  void TearDown() override { CAddrBookTreeHooks::Set(nullptr); }
};

}  // namespace booktrees

#endif
