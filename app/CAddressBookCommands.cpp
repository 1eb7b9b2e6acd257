/* The address-book commands. */
#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_SharedData.h"

#include "CAddressBookCommands.h"

#include "CAlert.h"
#include "CMenu.h"
#include "VRX_Except.h"
#include "VRX_TicTac.h"

namespace {

const unsigned short kBlankTitle = 1131;
const unsigned short kAskCreate = 22720;
const unsigned short kNoneToDelete = 22721;
const unsigned short kNoneDefined = 22722;
const unsigned short kAskDelete = 4748;
const U32 kSysopGrantType = 7;
const U32 kSysopBooksBit = 0x20;
const U32 kSelectionSize = 100;

CAddressBookUi *sUi = nullptr;
CAddressBookStore *sStore = nullptr;

CAddressBookStore &Store()
{
  static CAddressBookStore sDefault;
  return sStore ? *sStore : sDefault;
}

VRX_Database *Database() { return VRX_Database::sDB; }

/* The signed-in user as himself, no view, for one command. */
class CommandContext {
public:
  CommandContext() : mContext(Database() ? new VRX_AutoContext(*Database(), VRD_WORK_AS_SELF, VRD_VIEW_NONE) : nullptr)
  {
  }
  ~CommandContext() { delete mContext; }

private:
  VRX_AutoContext *mContext;
};

/* The store's selection of a kind: its property bits (own 1, public 2,
** the system operator's public 32); 0 would select every book. */
U32 StoreKind(U32 kind)
{
  switch (kind) {
    case CAddressBookStore::kOwnBooks: return 1;
    case CAddressBookStore::kOpenableBooks: return 1 | 2;
    default: return 32;
  }
}

U32 Select(VRX_Database &db, U16 node, U32 kind, VRX_XAddressBookMap &books)
{
  VRX_ABAutoSet set(db.GetABSession());
  VRX_String pattern("*");
  U32 count = 0;
  int more = 0;
  db.AddressBookSelect(0, node, pattern, StoreKind(kind), 0, kSelectionSize, set, count, more);
  if (count == 0) return 0;
  int end = 0;
  db.EnumerateAddressBooks(set, 1, books, end, count);
  return count;
}

int Handler(MENU_COMMAND command, Widget w, Widget shell)
{
  OVIAPI_xAddressBookId id;
  switch (command) {
    case NEWADDRESSBOOK: CAddressBookCommands::CreateAddressBook(shell, id); break;
    case EDITADDRESSBOOK: CAddressBookCommands::EditAddressBook(shell); break;
    case OPENADDRESSBOOK: CAddressBookCommands::OpenAddressBook(shell); break;
    case DELETEADDRESSBOOK: CAddressBookCommands::DeleteAddressBook(shell); break;
    default: CAddressBookCommands::ForwardEntryCommand(command, w); break;
  }
  return 0;
}

const MENU_COMMAND kCommands[] = {NEWADDRESSBOOK,     EDITADDRESSBOOK,    OPENADDRESSBOOK, DELETEADDRESSBOOK,
                                  NEWADDRESSBOOKENTRY, ABCOLUMNS,         ABSORT,          ABFOLDERS,
                                  ABOPENALLFOLDERS,    ABCLOSEALLFOLDERS, SETFILTER,       REMOVEFILTER,
                                  ABGOTONEXTBOOKMARK};

}  // namespace

CAddressBookWindowOps::~CAddressBookWindowOps() {}
CAddressBookUi::~CAddressBookUi() {}
CAddressBookStore::~CAddressBookStore() {}

U32 CAddressBookStore::Gather(int kind, int withSysop, VRX_XAddressBookMap &books)
{
  VRX_Database *db = Database();
  if (db == nullptr) return 0;
  const OVIAPI_xItemId user = db->GetCurrentItemId();
  U32 count = Select(*db, user.NodeId, static_cast<U32>(kind), books);
  if (!withSysop || db->GetSharedData() == nullptr) return count;
  OVIAPI_xItemId sysop = db->GetSysopIdx();
  OVIAPI_ItemSecurity grant = {};
  if (db->GetSharedData()->GetSecurity(sysop, user, kSysopGrantType, grant) != MV_OK) return count;
  if ((grant.Field1 & kSysopBooksBit) == 0) return count;
  VRX_XAddressBookMap theirs;
  U32 more = Select(*db, sysop.NodeId, kSysopBooks, theirs);
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook book;
  for (bool go = theirs.GetFirst(id, book); go; go = theirs.GetNext(id, book))
    if (!books.Contains(id)) books.Add(id, book);
  return count + more;
}

void CAddressBookStore::GetById(const OVIAPI_xAddressBookId &id, OVIAPI_AddressBook &book)
{
  if (VRX_Database *db = Database()) db->AddressBookGetById(0, id, book);
}

void CAddressBookStore::DeleteById(OVIAPI_xAddressBookId &id)
{
  if (VRX_Database *db = Database()) db->AddressBookDeleteById(0, id);
}

void CAddressBookStore::Forget(const OVIAPI_xAddressBookId &id)
{
  VRX_Database *db = Database();
  if (db == nullptr || db->GetSharedData() == nullptr) return;
  // The book is gone from the store: reading it again (Refresh) can only
  // fail and would report a successful delete as an error, so the cached
  // copy, if any, is marked deleted directly.
  VRX_SharedData *cache = db->GetSharedData();
  VRX_AddressBook *cached = nullptr;
  if (cache->Get(cached, id) == MV_OK && cached != nullptr)
    cache->AddrBookOpCodeUpdate(cached, 1, 0x2);
  cache->RefreshViews(static_cast<VRX_DataView *>(nullptr), 1);
}

void CAddressBookCommands::Install(CAddressBookUi *ui, CAddressBookStore *store)
{
  sUi = ui;
  sStore = store;
  for (MENU_COMMAND c : kCommands) CMenu::SetCommandHandler(c, ui ? Handler : nullptr);
}

void CAddressBookCommands::CreateAddressBook(Widget shell, OVIAPI_xAddressBookId &id)
{
  if (sUi == nullptr) return;
  CommandContext context;
  AddressBookIdxSetNull(&id);
  if (!sUi->EditProperties(shell, id)) return;
  if (!sUi->CanOpenWindows()) return;
  if (CMenu::MaxOpenWindows(0)) return;
  if (sUi->OpenWindow(id) == nullptr) throw 1000;
}

void CAddressBookCommands::EditAddressBook(Widget shell)
{
  if (sUi == nullptr) return;
  CommandContext context;
  VRX_XAddressBookMap books;
  if (Store().Gather(CAddressBookStore::kOwnBooks, 1, books) == 0) {
    CAlert::DisplayInformation(shell, kNoneDefined, kBlankTitle);
    return;
  }
  OVIAPI_xAddressBookId chosen;
  if (sUi->ChooseAddressBook(shell, CAddressBookUi::kChooseInfo, books, chosen)) sUi->EditProperties(shell, chosen);
}

void CAddressBookCommands::OpenAddressBook(Widget shell)
{
  if (sUi == nullptr) return;
  if (CMenu::MaxOpenWindows(1)) return;
  CommandContext context;
  VRX_XAddressBookMap books;
  if (Store().Gather(CAddressBookStore::kOpenableBooks, 1, books) == 0) {
    VRX_String question, second;
    question.Load(kNoneDefined);
    question += "\n";
    question += second.Load(kAskCreate);
    if (CAlert::AskQuestion(shell, question, kBlankTitle, CAlert::kYes, 0) == 0) {
      OVIAPI_xAddressBookId id;
      CreateAddressBook(shell, id);
    }
    return;
  }
  OVIAPI_xAddressBookId chosen;
  if (!sUi->ChooseAddressBook(shell, CAddressBookUi::kChooseOpen, books, chosen)) return;
  if (sUi->OpenWindow(chosen) == nullptr) throw 1000;
}

void CAddressBookCommands::DeleteAddressBook(Widget shell)
{
  if (sUi == nullptr) return;
  CommandContext context;
  VRX_XAddressBookMap books;
  if (Store().Gather(CAddressBookStore::kOwnBooks, 0, books) == 0) {
    CAlert::DisplayInformation(shell, kNoneToDelete, kBlankTitle);
    return;
  }
  OVIAPI_xAddressBookId chosen;
  if (!sUi->ChooseAddressBook(shell, CAddressBookUi::kChooseDelete, books, chosen)) return;
  OVIAPI_AddressBook book = {};
  Store().GetById(chosen, book);
  VRX_String question;
  question.Format(kAskDelete, book.Name);
  if (CAlert::AskQuestion(shell, question, kBlankTitle, CAlert::kYes, 0) != 0) return;
  VRX_TicTac busy;
  // The server first: a failure throws here and leaves the windows open.
  Store().DeleteById(chosen);
  CMenu::Windows().BroadcastMessage(kMsgCloseBook, &chosen);
  Store().Forget(chosen);
}

int CAddressBookCommands::CanOpenWindows() { return sUi && sUi->CanOpenWindows() ? 1 : 0; }

void CAddressBookCommands::ForwardEntryCommand(MENU_COMMAND command, Widget w)
{
  CAddressBookWindowOps *window = sUi ? sUi->FindWindow(w) : nullptr;
  if (window == nullptr) return;
  switch (command) {
    case NEWADDRESSBOOKENTRY: window->CreateAddressBookEntry(); break;
    case ABCOLUMNS: case ABSORT: case ABFOLDERS: window->EditABSettings(command); break;
    case ABOPENALLFOLDERS: window->ExpandAllFolders(); break;
    case ABCLOSEALLFOLDERS: window->CollapseAllFolders(); break;
    case SETFILTER: window->SetAddressBookFilter(); break;
    case REMOVEFILTER: window->RemoveAddressBookFilter(); break;
    case ABGOTONEXTBOOKMARK: window->GotoNextBookmark(); break;
    default: break;
  }
}
