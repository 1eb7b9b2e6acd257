/* CAddrBookListBox: the Motif tree of an address book. */
#include "CAddrBookListBox.h"

#include <memory>

#include "CAddrBookTreeHooks.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_AddrBookFolder.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookView.h"

namespace {
Pixel Colour(U16 id)
{
  CApplication *app = CApplication::GetApp();
  return app && app->GetColorTable() ? app->GetColorTable()->CColorToPixel(id) : 0;
}
}  // namespace

CAddrBookListBox::CAddrBookListBox(Widget parent)
    : CFolderListBox(FLB_TREE, FLB_ALL_COLUMNS, FLB_HEADING_SHOWN, 1), mView(nullptr), mDropSiteDecided(0),
      mDropSite(0)
{
  mGrid = XtVaCreateManagedWidget("AddBookTree", xmlTreeWidgetClass, parent, XmNcolumns, 3, XmNconnectingLineColor,
                                  Colour(14), XmNplusMinusColor, Colour(14), XmNautoSelect, False, XmNallowDrop,
                                  False, XmNallowDragSelected, False, XmNselectionPolicy, XmSELECT_MULTIPLE_ROW,
                                  XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                  XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumnRangeStart, 0, XmNcolumnRangeEnd, 2, XmNcellAlignment,
                XmALIGNMENT_LEFT, nullptr);
  TreeInitialization();
  CAddrBookTreeHooks::Get()->RegisterDragSource(mGrid, *this);
}

namespace {
CAddrBookTreeHooks sNoHooks;
CAddrBookTreeHooks *sHooks = &sNoHooks;
}  // namespace

CAddrBookTreeHooks *CAddrBookTreeHooks::Get() { return sHooks; }

void CAddrBookTreeHooks::Set(CAddrBookTreeHooks *hooks) { sHooks = hooks ? hooks : &sNoHooks; }

CAddrBookListBox::~CAddrBookListBox() { DeleteTree(); }

// ---- nodes ----

VRX_AddrBookFolder *CAddrBookListBox::CreateRootFolder(VRX_Database &db, VRX_AddrBookView &view)
{
  if (!mDropSiteDecided) {
    mDropSite = view.GetABFrame().IsWritable();
    mDropSiteDecided = 1;
    if (mDropSite) CAddrBookTreeHooks::Get()->RegisterDropSite(mGrid, *this);
  }
  mView = &view;
  return new VRX_AddrBookFolder(db, view, *this, VRX_AddrBookFolderSortFct, FOLDER_TYPE_NODE);
}

VRX_ABGroupFolder *CAddrBookListBox::AddGroupFolder(VRX_Database &db, VRX_AddrBookView &view,
                                                    const VRX_ABGroupDef &def)
{
  auto *folder = new VRX_ABGroupFolder(db, view, *this, def, VRX_AddrBookFolderSortFct);
  mRoot->AddChildLast(folder);
  return folder;
}

VRX_ABEntryFolder *CAddrBookListBox::AddEntryFolder(VRX_Database &db, VRX_AddrBookView &view,
                                                    VRX_AddrBookFolder &parent, VRX_ABSubRec *rec)
{
  auto *folder = new VRX_ABEntryFolder(db, view, *this, rec, 1);
  parent.AddChildLast(folder);
  return folder;
}

VRX_ABEntryFolder *CAddrBookListBox::InsertEntryFolder(VRX_Database &db, VRX_AddrBookView &view,
                                                       VRX_AddrBookFolder &parent, VRX_ABSubRec *rec)
{
  auto *folder = new VRX_ABEntryFolder(db, view, *this, rec, 1);
  parent.AddChild(folder);
  return folder;
}

VRX_ABBlankFolder *CAddrBookListBox::AddBlankFolder(VRX_Database &db, VRX_AddrBookView &view)
{
  auto *folder = new VRX_ABBlankFolder(db, view, *this);
  mRoot->AddChildLast(folder);
  return folder;
}

VRX_AddrBookFolder *CAddrBookListBox::GetFolderByIndex(U16 row)
{
  return row < CountFolders() ? static_cast<VRX_AddrBookFolder *>(GetFolder(row)) : nullptr;
}

VRX_AddrBookFolder *CAddrBookListBox::GetSelectedFolder() { return static_cast<VRX_AddrBookFolder *>(GetCurrentFolder()); }

VRX_ABEntryFolder *CAddrBookListBox::GetSelectedEntry()
{
  VRX_AddrBookFolder *f = GetSelectedFolder();
  return f && f->GetFolderType() == VRX_AddrBookFolder::kEntry ? static_cast<VRX_ABEntryFolder *>(f) : nullptr;
}

VRX_AddrBookFolder **CAddrBookListBox::GetSelectedABFolders(U16 &count)
{
  std::unique_ptr<VRX_Folder *[]> all(GetSelectedFolders(count));
  if (!all || count == 0) {
    count = 0;
    return nullptr;
  }
  auto **out = new VRX_AddrBookFolder *[count];
  U16 n = 0;
  for (U16 i = 0; i < count; i++)
    if (all[i]) out[n++] = static_cast<VRX_AddrBookFolder *>(all[i]);
  count = n;
  if (n == 0) {
    delete[] out;
    return nullptr;
  }
  return out;
}

VRX_ABEntryFolder **CAddrBookListBox::GetSelectedEntries(U16 &count)
{
  U16 all = 0;
  std::unique_ptr<VRX_AddrBookFolder *[]> folders(GetSelectedABFolders(all));
  count = 0;
  if (!folders) return nullptr;
  auto **out = new VRX_ABEntryFolder *[all];
  for (U16 i = 0; i < all; i++)
    if (folders[i]->GetFolderType() == VRX_AddrBookFolder::kEntry)
      out[count++] = static_cast<VRX_ABEntryFolder *>(folders[i]);
  if (count == 0) {
    delete[] out;
    return nullptr;
  }
  return out;
}

// ---- columns ----

void CAddrBookListBox::InitializeColumns(U32 width)
{
  const VRX_ADBOOK_PREFS &prefs = VRX_AdBookPrefs::Get();
  U16 n = prefs.mColumnCount == 0 ? 1 : prefs.mColumnCount;
  if (n > VRX_ADBOOK_PREFS::kMaxColumns) n = VRX_ADBOOK_PREFS::kMaxColumns;
  SetColumnsMinimumWidth(75 * n);
  VRX_FolderListBox::SetColumnsWidth(width);
  static const OVIAPI_AddressBook none = OVIAPI_AddressBook();
  const OVIAPI_AddressBook &book = mFrame ? mFrame->GetBookRecord() : none;
  VRX_ADBOOK_PREFS::VRX_ABRec_Column *kinds = nullptr;
  VRX_AdBookPrefs::GetColumnTypes(kinds);
  std::unique_ptr<VRX_ADBOOK_PREFS::VRX_ABRec_Column[]> owned(kinds);
  for (U16 i = 0; i < n; i++) {
    VRX_String title;
    VRX_AdBookPrefs::FormatColumnTitle(title, i < prefs.mColumnCount ? kinds[i] : prefs.mColumns[i], book);
    U16 percent = (U16)((100 * (i + 1)) / n - (100 * i) / n);
    SetColumn(i, title, percent, FLB_LEFT);
  }
  SelectColumn(0);
}

int CAddrBookListBox::IsIgnoringDefaultPixmaps(VRX_Folder *folder)
{
  return static_cast<VRX_AddrBookFolder *>(folder)->GetFolderType() != VRX_AddrBookFolder::kGroup;
}

// ---- selection and command states ----

int CAddrBookListBox::IsMultipleSelection()
{
  U16 count = 0;
  std::unique_ptr<VRX_AddrBookFolder *[]> folders(GetSelectedABFolders(count));
  if (count >= 2) return 1;
  return count == 1 && folders[0]->GetFolderType() == VRX_AddrBookFolder::kGroup;
}

/* Letter folders count only through their own test, which asks for the
** modify right. */
int CAddrBookListBox::SomeSelectedCan(FOLDER_COMMAND command)
{
  U16 count = 0;
  std::unique_ptr<VRX_AddrBookFolder *[]> folders(GetSelectedABFolders(count));
  for (U16 i = 0; i < count; i++)
    if (folders[i]->CanProcessCommand(command)) return 1;
  return 0;
}

int CAddrBookListBox::CanBookmark() { return SomeSelectedCan(FOLDER_CMD_BOOKMARK); }
int CAddrBookListBox::CanRemoveBookmark() { return SomeSelectedCan(FOLDER_CMD_UNBOOKMARK); }
int CAddrBookListBox::CanDuplicate() { return SomeSelectedCan(FOLDER_CMD_DUPLICATE); }

int CAddrBookListBox::CanGoToNextBookmark()
{
  U16 count = 0;
  std::unique_ptr<U16[]> rows(GetSelectedIndex(count));
  return count == 1;
}

int CAddrBookListBox::CanOpen()
{
  U16 count = 0;
  std::unique_ptr<VRX_ABEntryFolder *[]> entries(GetSelectedEntries(count));
  return count == 1;
}

int CAddrBookListBox::BlankSelected(U16 &count)
{
  std::unique_ptr<VRX_AddrBookFolder *[]> folders(GetSelectedABFolders(count));
  for (U16 i = 0; i < count; i++)
    if (folders[i]->GetFolderType() == VRX_AddrBookFolder::kBlank) return 1;
  return 0;
}

int CAddrBookListBox::CanCopy()
{
  U16 count = 0;
  return !BlankSelected(count);
}

int CAddrBookListBox::CanCut()
{
  U16 count = 0;
  if (!mFrame || !mFrame->IsWritable()) return 0;
  return !BlankSelected(count);
}

// ---- mouse ----

void CAddrBookListBox::OnDoubleClickFolder(VRX_Folder *folder)
{
  const int formHolds = mView && mView->mEntryOnForm;
  if (folder->CanProcessCommand(FOLDER_CMD_EDIT) && formHolds) {
    folder->ProcessCommand(FOLDER_CMD_SELECT);
    folder->ProcessCommand(FOLDER_CMD_EDIT);
  } else if (folder->CanProcessCommand(FOLDER_CMD_VIEW) && formHolds) {
    folder->ProcessCommand(FOLDER_CMD_SELECT);
    folder->ProcessCommand(FOLDER_CMD_VIEW);
  } else if (folder->IsExpandable()) {
    if (folder->IsExpanded())
      folder->Colapse();
    else
      folder->Expand();
  }
}

void CAddrBookListBox::OnDoubleClickNone()
{
  if (mFrame && mFrame->IsWritable()) BroadcastMessage(kMsgNewEntry, this);
}

void CAddrBookListBox::OnSelectColumn(int column)
{
  SelectColumn(column);
  BroadcastMessage(kMsgColumn, (void *)(long)column);
}

void CAddrBookListBox::OnSelectFolderIcon(VRX_Folder *folder)
{
  if (folder->CanProcessCommand(FOLDER_CMD_BOOKMARK))
    folder->ProcessCommand(FOLDER_CMD_BOOKMARK);
  else if (folder->CanProcessCommand(FOLDER_CMD_UNBOOKMARK))
    folder->ProcessCommand(FOLDER_CMD_UNBOOKMARK);
}

void CAddrBookListBox::ExpandAllFolders()
{
  if (!mRoot) return;
  for (VRX_Folder *c = mRoot->GetFirstChild(); c; c = c->GetNextSibling())
    if (c->IsExpandable() && !c->IsExpanded()) c->Expand();
}

void CAddrBookListBox::CollapseAllFolders()
{
  if (!mRoot) return;
  for (VRX_Folder *c = mRoot->GetFirstChild(); c; c = c->GetNextSibling())
    if (c->IsExpandable() && c->IsExpanded()) c->Colapse();
}

void CAddrBookListBox::CmdPrint()
{
  if (mView) CAddrBookTreeHooks::Get()->PrintEntries(*this, *mView);
}

VRX_AddrBookFolder *CAddrBookListBox::GetDropFolder(int x, int y)
{
  unsigned char rowType = 0, columnType = 0;
  int row = -1, column = -1;
  if (!mGrid || XmLGridXYToRowColumn(mGrid, x, y, &rowType, &row, &columnType, &column) < 0) return nullptr;
  if (rowType != XmCONTENT || row < 0) return nullptr;
  VRX_AddrBookFolder *folder = GetFolderByIndex((U16)row);
  return folder ? folder->GetABParent() : nullptr;
}
