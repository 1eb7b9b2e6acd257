#include "CFolderListBox.h"

#include <Xm/ScrollBar.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BxClosingShell.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CIconTable.h"
#include "VRX_Except.h"

namespace {
const char kModule[] = "CFolderListBox";
const int kIconSize = 16, kIconStep = 18;

Pixel Colour(U16 id)
{
  CApplication *app = CApplication::GetApp();
  return app && app->GetColorTable() ? app->GetColorTable()->CColorToPixel(id) : 0;
}

/* Runs the node's command, reporting what it throws. */
template <class F>
void Guarded(int label, F f)
{
  try {
    f();
  } catch (int thrown) {
    if (label) CApplication::ReportCallbackException(kModule, thrown);
  }
}
}  // namespace

CFolderListBox::CFolderListBox(FLB_MODE mode, FLB_COLUMN columns, FLB_HEADING heading, int gridLines)
    : mGrid(nullptr), mSelected(nullptr), mSelectedCount(0), mDisplay(nullptr), mIconTable(nullptr),
      mSortColumn(-1), mVerticalScrollBar(nullptr), mScrollBarWidth(0), mIsTree(mode == FLB_TREE ? 1 : 0),
      mShowHeading(columns == FLB_ALL_COLUMNS && heading == FLB_HEADING_SHOWN ? 1 : 0),
      mAllColumns(columns == FLB_ALL_COLUMNS ? 1 : 0), mGridLines(gridLines), mFirstLayout(1),
      mLevelSpacing(mode == FLB_TREE ? 11 : 0), mButtonDown(0), mNoneClickTime(0),
      mNoneClickX(0), mNoneClickY(0)
{
  if (CApplication *app = CApplication::GetApp()) mIconTable = app->GetIconTable();
}

CFolderListBox::~CFolderListBox()
{
  delete[] mSelected;
  if (mGrid) {
    XtRemoveCallback(mGrid, XmNcellDrawCallback, DoCellDrawCallback, this);
    XtRemoveAllCallbacks(mGrid, XmNselectCallback);
    XtRemoveAllCallbacks(mGrid, XmNdeselectCallback);
    ForgetTexts();
    BxDestroyUnlessClosing(mGrid);
  }
}

// ---- set-up ----

void CFolderListBox::TreeInitialization()
{
  Widget text = nullptr;
  XtVaGetValues(mGrid, XmNtextWidget, &text, nullptr);
  mDisplay = XtDisplay(text ? text : mGrid);
  WidgetList kids = nullptr;
  Cardinal n = 0;
  XtVaGetValues(mGrid, XmNchildren, &kids, XmNnumChildren, &n, nullptr);
  for (Cardinal i = 0; i < n; i++)
    if (XtIsSubclass(kids[i], xmScrollBarWidgetClass)) {
      unsigned char orientation = 0;
      XtVaGetValues(kids[i], XmNorientation, &orientation, nullptr);
      if (orientation == XmVERTICAL) mVerticalScrollBar = kids[i];
    }
  if (mVerticalScrollBar) {
    Dimension w = 0;
    XtVaGetValues(mVerticalScrollBar, XmNwidth, &w, nullptr);
    mScrollBarWidth = w;
  }
  if (mShowHeading) XmLGridAddRows(mGrid, XmHEADING, -1, 1);
  // Both tags the row texts use, in the dialogs' and lists' 12-pixel
  // Helvetica, so the columns' shares of the width hold their texts.
  XmFontListEntry normal = XmFontListEntryLoad(mDisplay, (char *)"-*-helvetica-medium-r-normal--12-*-*-*-*-*-iso8859-1",
                                               XmFONT_IS_FONT, (char *)"NORMAL");
  XmFontListEntry bold = XmFontListEntryLoad(mDisplay, (char *)"-*-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1",
                                             XmFONT_IS_FONT, (char *)"BOLD");
  // Both in one table made at once: a table that Motif makes for one
  // entry and then grows reads a field it never set.
  XmRendition both[2];
  Cardinal count = 0;
  if (normal) both[count++] = normal;
  if (bold) both[count++] = bold;
  XmRenderTable fonts = count ? XmRenderTableAddRenditions(nullptr, both, count, XmMERGE_REPLACE) : nullptr;
  if (fonts) {
    XtVaSetValues(mGrid, XmNfontList, fonts, nullptr);
    XmRenderTableFree(fonts);
  }
  if (normal) XmFontListEntryFree(&normal);
  if (bold) XmFontListEntryFree(&bold);
  XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumn, 0, XmNcellAlignment, XmALIGNMENT_LEFT, nullptr);
  XtVaSetValues(mGrid, XmNselectBackground, Colour(4), XmNselectForeground, Colour(14), XmNblankBackground,
                Colour(14), XmNhorizontalSizePolicy, XmCONSTANT, XmNhighlightRowMode, True, XmNuserData, this,
                XmNlevelSpacing, (Dimension)mLevelSpacing, nullptr);
  // A frame of a pixel and the scroll bar against it: the columns' width
  // below is the grid's area.
  XtVaSetValues(mGrid, XmNshadowThickness, (Dimension)1, XmNscrollBarMargin, (Dimension)0, nullptr);
  if (mGridLines) {
    // The cells' bottom borders are the rows' lines.
    XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcolumnRangeStart, 0, XmNcolumnRangeEnd, 2, XmNcellBackground,
                  Colour(14), XmNcellForeground, Colour(4), XmNcellLeftBorderType, XmBORDER_LINE,
                  XmNcellRightBorderType, XmBORDER_NONE, XmNcellTopBorderType, XmBORDER_NONE,
                  XmNcellBottomBorderType, XmBORDER_LINE, XmNcellLeftBorderColor, Colour(1),
                  XmNcellBottomBorderColor, Colour(1), nullptr);
  } else {
    XtVaSetValues(mGrid, XmNcellDefaults, True, XmNcellBackground, Colour(14), XmNcellForeground, Colour(4),
                  XmNcellLeftBorderType, XmBORDER_NONE, XmNcellRightBorderType, XmBORDER_NONE,
                  XmNcellTopBorderType, XmBORDER_NONE, XmNcellBottomBorderType, XmBORDER_NONE, nullptr);
  }
  XtAddCallback(mGrid, XmNexpandCallback, DoExpandCallback, this);
  XtAddCallback(mGrid, XmNcollapseCallback, DoCollapseCallback, this);
  XtAddCallback(mGrid, XmNselectCallback, DoSelectCallback, this);
  XtAddCallback(mGrid, XmNdeselectCallback, DoSelectCallback, this);
  XtAddCallback(mGrid, XmNactivateCallback, DoActivateCallback, this);
  XtAddCallback(mGrid, XmNcellDrawCallback, DoCellDrawCallback, this);
  if (mVerticalScrollBar)
    XtAddEventHandler(mVerticalScrollBar, StructureNotifyMask, False, DoStructureHandler, this);
  XtAddEventHandler(mGrid, StructureNotifyMask, False, DoStructureHandler, this);
  XtAddEventHandler(mGrid, ButtonPressMask | ButtonReleaseMask, False, DoButtonHandler, this);
}

int CFolderListBox::GetColumnCount()
{
  return mGrid ? XmLGridGetColumnCount(mGrid) : 0;
}

// ---- rows ----

bool CFolderListBox::FindFolder(const VRX_Folder *folder, U16 &row)
{
  const U16 n = CountFolders();
  for (U16 r = 0; r < n; r++)
    if (GetFolder(r) == folder) {
      row = r;
      return true;
    }
  return false;
}

VRX_Folder *CFolderListBox::GetFolder(U16 row)
{
  return mGrid ? static_cast<VRX_Folder *>(XmLGridGetRowUserData(mGrid, XmCONTENT, row)) : nullptr;
}

U16 CFolderListBox::CountFolders()
{
  const int n = mGrid ? XmLGridGetRowCount(mGrid, XmCONTENT) : 0;
  return n > 0 ? (U16)n : 0;
}

bool CFolderListBox::SymbolIcon(U32 symbol, U16 &icon)
{
  static const struct {
    U32 symbol;
    U16 icon;
  } kIcons[] = {{4, 1061},  {5, 1062},  {6, 1063},  {7, 1060},  {8, 1042},  {9, 1094},  {10, 1095},
                {11, 1045}, {12, 1046}, {13, 1047}, {14, 1055}, {17, 1059}, {18, 1070}, {19, 1068},
                {20, 1044}, {21, 1043}, {22, 1048}, {23, 2136}, {24, 1153}};
  for (auto &e : kIcons)
    if (e.symbol == symbol) {
      icon = e.icon;
      return true;
    }
  return false;
}

bool CFolderListBox::FirstIcon(VRX_Folder *folder, int level, Pixmap &pixmap, Pixmap &mask)
{
  pixmap = mask = XmUNSPECIFIED_PIXMAP;
  cft_word w;
  for (S32 rc = folder->GetFirstWord(&w); rc == 0; rc = folder->GetNextWord(&w))
    if (w.level == level && w.style == 3) {
      U16 icon;
      if (!SymbolIcon(w.symbol, icon) || !mIconTable) return false;
      mIconTable->IconNameToTransPixmap(icon, pixmap, mask);
      return true;
    }
  if (level == 0 && IsIgnoringDefaultPixmaps(folder) && mIconTable) {
    mIconTable->IconNameToTransPixmap(1153, pixmap, mask);
    return true;
  }
  return false;
}

XmString CFolderListBox::GetString(VRX_Folder *folder, int level)
{
  XmString out = XmStringCreate((char *)"", (char *)"NORMAL");
  cft_word w;
  for (S32 rc = folder->GetFirstWord(&w); rc == 0; rc = folder->GetNextWord(&w)) {
    if (w.level != level || w.style == 3) continue;
    XmString word = XmStringCreate(w.text, (char *)(w.style == 2 ? "BOLD" : "NORMAL"));
    XmString joined = XmStringConcat(out, word);
    XmStringFree(out);
    XmStringFree(word);
    out = joined;
  }
  return out;
}

const CFolderListBox::DrawnText &CFolderListBox::TextToDraw(VRX_Folder *folder, XmFontList font)
{
  if (mDrawnTexts.size() > 4u * CountFolders() + 64u) ForgetTexts();
  DrawnText &t = mDrawnTexts[folder];
  // The same words as when last drawn: nothing to read again.
  if (t.text && t.stamp == folder->WordsStamp() && XmLTextIsCurrent(t.text, font)) return t;
  // What the string is made of: each word's style and text; and the icons
  // after the first of the first run of symbols.
  std::string words, joined;
  int styles = 0;   // bit 1: normal words, bit 2: bold ones
  t.icons.clear();
  bool firstSymbol = true, inRun = false, runOver = false;
  cft_word w;
  for (S32 rc = folder->GetFirstWord(&w); rc == 0; rc = folder->GetNextWord(&w)) {
    if (w.level != 0) continue;
    if (w.style == 3) {
      inRun = !runOver;
      U16 icon;
      if (inRun && !firstSymbol && SymbolIcon(w.symbol, icon)) t.icons.push_back(icon);
      firstSymbol = false;
      continue;
    }
    runOver = runOver || inRun;
    words += (char)('0' + (w.style == 2));
    words += w.text;
    words += '\0';
    joined += w.text;
    styles |= w.style == 2 ? 2 : 1;
  }
  t.stamp = folder->WordsStamp();
  if (!XmLTextIsCurrent(t.text, font) || t.words != words) {
    XmLTextFree(t.text);
    if (styles != 3) {
      // Words of one style are one segment of its tag.
      t.text = XmLTextCreateFromText(joined.c_str(), styles == 2 ? "BOLD" : "NORMAL", font);
    } else {
      XmString s = GetString(folder, 0);
      t.text = XmLTextCreate(s, font);
      XmStringFree(s);
    }
    t.words = std::move(words);
  }
  return t;
}

void CFolderListBox::ForgetText(const VRX_Folder *folder)
{
  auto it = mDrawnTexts.find(folder);
  if (it == mDrawnTexts.end()) return;
  XmLTextFree(it->second.text);
  mDrawnTexts.erase(it);
}

void CFolderListBox::ForgetTexts()
{
  for (auto &t : mDrawnTexts) XmLTextFree(t.second.text);
  mDrawnTexts.clear();
}

void CFolderListBox::InsertFolder(U16 row, VRX_Folder *folder)
{
  if (!mGrid) return;
  const U16 n = CountFolders();
  const int position = row >= n ? -1 : row;
  Pixmap pixmap, mask;
  FirstIcon(folder, 0, pixmap, mask);
  XmString empty = XmStringCreate((char *)"", (char *)"NORMAL");
  XmLTreeAddRow(mGrid, folder->GetDepth(), folder->IsExpandable() ? True : False,
                folder->IsExpanded() ? True : False, position, pixmap, mask, empty);
  XmStringFree(empty);
  const U16 at = position < 0 ? n : row;
  XmLGridSetRowUserData(mGrid, XmCONTENT, (int)at, (XtPointer)folder);
  const int columns = GetColumnCount();
  for (int c = 1; c < columns && c < kColumns; c++) SetCell(at, (U16)c);
}

void CFolderListBox::RefreshFolder(U16 row)
{
  const int columns = GetColumnCount();
  for (int c = 0; c < columns && c < kColumns; c++) SetCell(row, (U16)c);
}

void CFolderListBox::SetCell(U16 row, U16 column)
{
  VRX_Folder *folder = GetFolder(row);
  if (!folder) return;
  if (column == 0) {
    Pixmap pixmap, mask;
    FirstIcon(folder, 0, pixmap, mask);
    XtVaSetValues(mGrid, XmNrow, (int)row, XmNcolumn, 0, XmNcellPixmap, pixmap, XmNcellPixmapMask, mask, nullptr);
    XmLGridRedrawCell(mGrid, XmCONTENT, row, XmCONTENT, 0);
    return;
  }
  XmString s = GetString(folder, column);
  XtVaSetValues(mGrid, XmNrow, (int)row, XmNcolumn, (int)column, XmNcellType, XmSTRING_CELL, XmNcellString, s,
                nullptr);
  XmStringFree(s);
}

void CFolderListBox::DeleteFolder(U16 row)
{
  if (!mGrid || row >= CountFolders()) return;
  ForgetText(GetFolder(row));
  XmLGridDeselectRow(mGrid, row, False);
  XmLGridDeleteRows(mGrid, XmCONTENT, row, 1);
  if (CountFolders() == 0) BroadcastMessage(kMsgEmpty, this);
}

void CFolderListBox::DeleteFolders(U16 first, U16 last)
{
  const U16 n = CountFolders();
  if (!mGrid || n == 0 || first >= n) return;
  if (last >= n) last = (U16)(n - 1);
  if (last < first) return;
  for (U16 r = first; r <= last; r++) ForgetText(GetFolder(r));
  XmLGridDeleteRows(mGrid, XmCONTENT, first, last - first + 1);
  if (CountFolders() == 0) BroadcastMessage(kMsgEmpty, this);
}

void CFolderListBox::StopUpdates()
{
  if (mGrid) XtVaSetValues(mGrid, XmNlayoutFrozen, True, nullptr);
}

void CFolderListBox::StartUpdates()
{
  if (mGrid) XtVaSetValues(mGrid, XmNlayoutFrozen, False, nullptr);
}

void CFolderListBox::ForceUpdate()
{
  if (mGrid) XmLGridRedrawAll(mGrid);
}

void CFolderListBox::PreExpand(VRX_Folder *) { StopUpdates(); }
void CFolderListBox::PreColapse(VRX_Folder *) { StopUpdates(); }

void CFolderListBox::PostExpand(VRX_Folder *folder)
{
  U16 row;
  if (FindFolder(folder, row)) XtVaSetValues(mGrid, XmNrow, (int)row, XmNrowIsExpanded, True, nullptr);
  StartUpdates();
}

void CFolderListBox::PostColapse(VRX_Folder *folder)
{
  U16 row;
  if (FindFolder(folder, row)) XtVaSetValues(mGrid, XmNrow, (int)row, XmNrowIsExpanded, False, nullptr);
  StartUpdates();
}

// ---- selection ----

void CFolderListBox::SelectTheFolder(int select, VRX_Folder *folder, int notify)
{
  U16 row;
  if (!mGrid || !FindFolder(folder, row)) return;
  const bool was = IsBroadcasting();
  if (!notify) StopBroadcasting();
  if (select)
    XmLGridSelectRow(mGrid, row, False);
  else
    XmLGridDeselectRow(mGrid, row, False);
  if (!notify && was) StartBroadcasting();
}

int CFolderListBox::FolderIsSelected(VRX_Folder *folder)
{
  U16 row;
  return mGrid && FindFolder(folder, row) && XmLGridRowIsSelected(mGrid, row);
}

U16 *CFolderListBox::GetSelectedIndex(U16 &count)
{
  count = 0;
  if (!mGrid) return nullptr;
  const int n = XmLGridGetSelectedRowCount(mGrid);
  std::vector<int> rows(n > 0 ? n : 1);
  if (n > 0) XmLGridGetSelectedRows(mGrid, rows.data(), n);
  U16 *out = new U16[n > 0 ? n : 1];
  for (int i = 0; i < n; i++) out[i] = (U16)rows[i];
  count = (U16)(n > 0 ? n : 0);
  return out;
}

VRX_Folder **CFolderListBox::GetSelectedFolders(U16 &count)
{
  std::unique_ptr<U16[]> rows(GetSelectedIndex(count));
  if (!rows || count == 0) {
    count = 0;
    return nullptr;
  }
  VRX_Folder **out = new VRX_Folder *[count];
  U16 k = 0;
  for (U16 i = 0; i < count; i++)
    if (VRX_Folder *f = GetFolder(rows[i])) out[k++] = f;
  count = k;
  return out;
}

bool CFolderListBox::GetCurrentSelection(U16 &row)
{
  row = 0;
  const int r = mGrid ? XmLGridGetSelectedRow(mGrid) : -1;
  if (r < 0) return false;
  row = (U16)r;
  return true;
}

void CFolderListBox::SetCurrentSelection(U16 row)
{
  if (mGrid && row < CountFolders()) XmLGridSelectRow(mGrid, row, True);
}

VRX_Folder *CFolderListBox::GetCurrentFolder()
{
  U16 row;
  return GetCurrentSelection(row) ? GetFolder(row) : nullptr;
}

void CFolderListBox::SelectAll(int select)
{
  if (!mGrid) return;
  if (select)
    XmLGridSelectAllRows(mGrid, False);
  else
    XmLGridDeselectAllRows(mGrid, True);
}

void CFolderListBox::LoseFocus() { SelectAll(0); }

int CFolderListBox::SelectionCanBeDragged()
{
  U16 count = 0;
  std::unique_ptr<VRX_Folder *[]> selected(GetSelectedFolders(count));
  for (U16 i = 0; selected && i < count; i++)
    if (!selected[i]->CanBeDragged()) return 0;
  return 1;
}

void CFolderListBox::UpdateMenuForSelection()
{
  mCanDelete = mCanDuplicate = mCanOpen = mCanPrint = mCanFind = 0;
  delete[] mSelected;
  mSelected = GetSelectedFolders(mSelectedCount);
  if (mSelectedCount > 0) {
    mCanOpen = SelectionCanProcessMultipleCommand(FOLDER_CMD_VIEW);
    mCanDelete = SelectionCanProcessCommand(FOLDER_CMD_DELETE);
    mCanDuplicate = SelectionCanProcessCommand(FOLDER_CMD_DUPLICATE);
    mCanPrint = SelectionCanProcessCommand(FOLDER_CMD_PRINT);
  }
  if (mSelected) OnSelectionChanged();
  BroadcastMessage(mSelectedCount > 0 ? kMsgSelected : kMsgNoSelection, static_cast<CAgendaObject *>(this));
}

void CFolderListBox::SelectColumn(int column)
{
  if (!mGrid || !mShowHeading) return;
  if (mSortColumn >= 0)
    XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, mSortColumn, XmNcellLeftBorderType,
                  XmBORDER_LINE, XmNcellRightBorderType, XmBORDER_LINE, XmNcellTopBorderType, XmBORDER_LINE,
                  XmNcellBottomBorderType, XmBORDER_LINE, nullptr);
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, column, XmNcellLeftBorderType, XmBORDER_NONE,
                XmNcellRightBorderType, XmBORDER_NONE, XmNcellTopBorderType, XmBORDER_NONE,
                XmNcellBottomBorderType, XmBORDER_NONE, nullptr);
  mSortColumn = column;
}

// ---- columns ----

void CFolderListBox::SetColumnTitle(U16 column, const VRX_String &title)
{
  VRX_FolderListBox::SetColumnTitle(column, title);
  if (!mGrid || !mShowHeading || column >= kColumns || (int)column >= GetColumnCount()) return;
  XmString s = XmStringCreate((char *)title.GetText(), (char *)"BOLD");
  XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, (int)column, XmNcellType, XmSTRING_CELL,
                XmNcellString, s, nullptr);
  XmStringFree(s);
}

U32 CFolderListBox::WidthToHold(int column, U16 percent, const char *text)
{
  if (!mGrid || percent == 0) return 0;
  XmFontList fonts = nullptr;
  XtVaGetValues(mGrid, XmNfontList, &fonts, nullptr);
  if (!fonts) return 0;
  Dimension left = 0, right = 0;
  XtVaGetValues(mGrid, XmNcellDefaults, True, XmNcolumn, column, XmNcellMarginLeft, &left, XmNcellMarginRight,
                &right, nullptr);
  XmString s = XmStringCreate((char *)text, (char *)"NORMAL");
  const U32 needed = XmStringWidth(fonts, s) + left + right;
  XmStringFree(s);
  // The smallest total whose share is that wide (the shares' rounding).
  U32 total = needed * 100 / percent;
  while (total * percent / 100 < needed + 1) total++;
  return total + mScrollBarWidth + 2;
}

void CFolderListBox::SetColumnsWidth(U32 width)
{
  if (!mGrid) return;
  const bool shown = mVerticalScrollBar && XtIsManaged(mVerticalScrollBar) && XtIsRealized(mVerticalScrollBar) &&
                     XtWindow(mVerticalScrollBar) != 0;
  const int usable = shown ? (int)width - (mScrollBarWidth + 2) : (int)width - 2;
  const U32 w = usable > 0 ? (U32)usable : 0;
  if (mFirstLayout)
    InitializeColumns(w);
  else
    VRX_FolderListBox::SetColumnsWidth(w);
  const int columns = std::min(GetColumnCount(), (int)kColumns);
  for (int c = 0; c < columns; c++)
    XtVaSetValues(mGrid, XmNcolumn, c, XmNcolumnSizePolicy, XmCONSTANT, XmNcolumnWidth,
                  (Dimension)GetColumnWidth((U16)c), nullptr);
  if (mFirstLayout && mShowHeading)
    for (int c = 0; c < columns; c++) {
      XmString s = XmStringCreate((char *)mColumns[c].GetTitle().GetText(), (char *)"BOLD");
      XtVaSetValues(mGrid, XmNrowType, XmHEADING, XmNrow, 0, XmNcolumn, c, XmNcellType, XmSTRING_CELL,
                    XmNcellString, s, XmNcellBackground, Colour(15), nullptr);
      XmStringFree(s);
    }
  mFirstLayout = 0;
}

// ---- hit tests ----

bool CFolderListBox::ClickIsInCollapseOrExpandGraphic(int x, VRX_Folder *folder) const
{
  const int left = (2 * folder->GetDepth() - 2) * mLevelSpacing + 7;
  return x >= left && x <= left + 13;
}

bool CFolderListBox::ClickIsInIcon(int x, VRX_Folder *folder) const
{
  cft_word w;
  if (folder->GetFirstWord(&w) == 0 && w.style == 3 && w.symbol == CFT_FOLDER) return false;
  const int left = 2 * folder->GetDepth() * mLevelSpacing + 3;
  return x >= left && x <= left + 16;
}

// ---- commands ----

void CFolderListBox::CmdOpen()
{
  Guarded(1060, [this] {
    if (SelectionCanProcessCommand(FOLDER_CMD_EDIT))
      SelectionProcessCommand(FOLDER_CMD_EDIT);
    else if (SelectionCanProcessCommand(FOLDER_CMD_VIEW))
      SelectionProcessCommand(FOLDER_CMD_VIEW);
  });
}

void CFolderListBox::CmdPrint()
{
  Guarded(1000, [this] { SelectionProcessCommand(FOLDER_CMD_PRINT); });
}

void CFolderListBox::CmdDuplicate()
{
  Guarded(1070, [this] { SelectionProcessCommand(FOLDER_CMD_DUPLICATE); });
}

void CFolderListBox::CmdDelete()
{
  U16 row = 0;
  GetCurrentSelection(row);
  const U16 before = CountFolders();
  Guarded(0, [this] { SelectionProcessCommand(FOLDER_CMD_DELETE); });
  const U16 after = CountFolders();
  if (after == 0) return;
  U16 next = after != before && row > 0 ? (U16)(row - 1) : row;
  if (next >= after) next = (U16)(after - 1);
  SetCurrentSelection(next);
}

// ---- callbacks ----

void CFolderListBox::DoExpandCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<CFolderListBox *>(client)->Expanded(static_cast<XmLGridCallbackStruct *>(call), true);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::DoCollapseCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<CFolderListBox *>(client)->Expanded(static_cast<XmLGridCallbackStruct *>(call), false);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::Expanded(XmLGridCallbackStruct *cbs, bool expand)
{
  VRX_Folder *folder = cbs->row >= 0 ? GetFolder((U16)cbs->row) : nullptr;
  if (!folder) return;
  int x = -1;
  if (cbs->event && (cbs->event->type == ButtonPress || cbs->event->type == ButtonRelease)) x = cbs->event->xbutton.x;
  const bool inGraphic = x >= 0 && ClickIsInCollapseOrExpandGraphic(x, folder);
  if (expand) {
    if (inGraphic && folder->IsExpandable() && !folder->IsExpanded()) {
      try {
        folder->Expand();
      } catch (int) {
        StartUpdates();
        U16 row;
        if (FindFolder(folder, row)) DeleteFolder(row);
        throw;
      }
    } else {
      PostColapse(folder);
    }
    return;
  }
  if (inGraphic && folder->IsExpandable() && folder->IsExpanded())
    folder->Colapse();
  else
    PostColapse(folder);
}

void CFolderListBox::DoSelectCallback(Widget, XtPointer client, XtPointer call)
{
  auto *self = static_cast<CFolderListBox *>(client);
  auto *cbs = static_cast<XmLGridCallbackStruct *>(call);
  try {
    if (cbs->rowType == XmHEADING) {
      self->OnSelectColumn(cbs->column);
      return;
    }
    self->Selected(cbs, cbs->reason == XmCR_SELECT_ROW);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::Selected(XmLGridCallbackStruct *cbs, bool selected)
{
  VRX_Folder *folder = cbs->row >= 0 ? GetFolder((U16)cbs->row) : nullptr;
  if (!folder) return;
  if (selected) {
    folder->ProcessCommand(FOLDER_CMD_SELECT);
    if (!mButtonDown) UpdateMenuForSelection();
  } else {
    folder->ProcessCommand(FOLDER_CMD_DESELECT);
    if (!(mButtonDown && mSelected)) UpdateMenuForSelection();
  }
}

void CFolderListBox::DoActivateCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<CFolderListBox *>(client)->Activated(static_cast<XmLGridCallbackStruct *>(call));
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::Activated(XmLGridCallbackStruct *cbs)
{
  if (cbs->rowType != XmCONTENT || cbs->row < 0) return;
  VRX_Folder *folder = GetFolder((U16)cbs->row);
  if (!folder) return;
  if (cbs->event && cbs->event->type == ButtonPress && cbs->column == 0 &&
      ClickIsInCollapseOrExpandGraphic(cbs->event->xbutton.x, folder))
    return;
  OnDoubleClickFolder(folder);
}

void CFolderListBox::DoButtonHandler(Widget, XtPointer client, XEvent *event, Boolean *)
{
  try {
    static_cast<CFolderListBox *>(client)->Button(event);
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::Button(XEvent *event)
{
  if (event->type == ButtonRelease) {
    if (event->xbutton.button == 1) mButtonDown = 0;
    UpdateMenuForSelection();
    return;
  }
  if (event->type != ButtonPress) return;
  const unsigned button = event->xbutton.button;
  if (button != 1 && button != 3) return;
  XmProcessTraversal(mGrid, XmTRAVERSE_CURRENT);
  BroadcastMessage(kMsgButton, static_cast<CAgendaObject *>(this));
  unsigned char rowType = 0, columnType = 0;
  int row = -1, column = -1;
  const bool inCell = XmLGridXYToRowColumn(mGrid, event->xbutton.x, event->xbutton.y, &rowType, &row, &columnType,
                                           &column) >= 0;
  VRX_Folder *folder = inCell && rowType == XmCONTENT ? GetFolder((U16)row) : nullptr;
  if (button == 3) {
    if (folder && !XmLGridRowIsSelected(mGrid, row)) {
      // The menu is for the row under the pointer: it becomes the selection.
      XmLGridDeselectAllRows(mGrid, True);
      XmLGridSelectRow(mGrid, row, True);
    } else if (folder) {
      folder->ProcessCommand(FOLDER_CMD_SELECT);
      UpdateMenuForSelection();
    }
    OnContextButton(&event->xbutton);
    return;
  }
  mButtonDown = 1;
  if (folder) {
    if (ClickIsInIcon(event->xbutton.x, folder)) OnSelectFolderIcon(folder);
    return;
  }
  if (inCell) return;
  const Time t = event->xbutton.time;
  const bool twice = mNoneClickTime && t >= mNoneClickTime &&
                     t - mNoneClickTime <= (Time)XtGetMultiClickTime(XtDisplay(mGrid)) &&
                     std::abs(event->xbutton.x - mNoneClickX) < 11 && std::abs(event->xbutton.y - mNoneClickY) < 11;
  if (twice) {
    mNoneClickTime = 0;
    OnDoubleClickNone();
    return;
  }
  mNoneClickTime = t;
  mNoneClickX = event->xbutton.x;
  mNoneClickY = event->xbutton.y;
}

void CFolderListBox::DoStructureHandler(Widget w, XtPointer client, XEvent *event, Boolean *)
{
  auto *self = static_cast<CFolderListBox *>(client);
  try {
    if (w == self->mGrid && event->type == ConfigureNotify)
      self->SetColumnsWidth((U32)event->xconfigure.width);
    else if (w == self->mGrid && event->type == MapNotify && self->mFirstLayout)
      self->Resized();   // made at its final size: no ConfigureNotify comes
    else if (w == self->mVerticalScrollBar && (event->type == MapNotify || event->type == UnmapNotify))
      self->Resized();
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::Resized()
{
  Dimension w = 0;
  XtVaGetValues(mGrid, XmNwidth, &w, nullptr);
  SetColumnsWidth(w);
}

void CFolderListBox::DoCellDrawCallback(Widget, XtPointer client, XtPointer call)
{
  try {
    static_cast<CFolderListBox *>(client)->DrawCell(static_cast<XmLGridCallbackStruct *>(call));
  } catch (int thrown) {
    CApplication::ReportCallbackException(kModule, thrown);
  }
}

void CFolderListBox::DrawCell(XmLGridCallbackStruct *cbs)
{
  XmLGridDrawInfoStruct *info = cbs->drawInfo;
  if (!info || !info->cellRect) return;
  Display *d = XtDisplay(mGrid);
  Window win = XtWindow(mGrid);
  XRectangle rect = *info->cellRect;
  if (cbs->rowType == XmHEADING) {
    Pixel top = 0, bottom = 0;
    XtVaGetValues(mGrid, XmNtopShadowColor, &top, XmNbottomShadowColor, &bottom, nullptr);
    // The shadow's lines as rectangles of their pixels: the server fills those faster.
    XSetForeground(d, info->gc, top);
    XFillRectangle(d, win, info->gc, rect.x, rect.y, rect.width, 1);
    XFillRectangle(d, win, info->gc, rect.x, rect.y, 1, rect.height);
    XSetForeground(d, info->gc, bottom);
    XFillRectangle(d, win, info->gc, rect.x, rect.y + rect.height - 1, rect.width, 1);
    XFillRectangle(d, win, info->gc, rect.x + rect.width - 1, rect.y, 1, rect.height);
    const int size = rect.height - 4 - info->topMargin - info->bottomMargin;
    if (cbs->column == mSortColumn && size > 0 && size < rect.width) {
      // A down arrow in the shadow colour.
      const int ax = rect.x + rect.width - size - 2, ay = rect.y + (rect.height - size) / 2;
      XPoint p[3] = {{(short)ax, (short)ay}, {(short)(ax + size), (short)ay}, {(short)(ax + size / 2), (short)(ay + size)}};
      XFillPolygon(d, win, info->gc, p, 3, Convex, CoordModeOrigin);
    }
    return;
  }
  if (cbs->column != 0) return;
  VRX_Folder *folder = cbs->row >= 0 ? GetFolder((U16)cbs->row) : nullptr;
  if (!folder) return;
  const Pixel fg = info->drawSelected ? info->selectForeground : info->foreground;
  int shift = 2 * folder->GetDepth() * mLevelSpacing + 20;
  XRectangle area = rect;
  area.x += shift;
  area.width = (unsigned short)std::max(0, (int)rect.width - shift);
  const DrawnText &text = TextToDraw(folder, info->fontList);
  if (IsShowingIcons() && mIconTable) {
    // The first icon is the row's pixmap; the further consecutive ones follow it.
    for (U16 icon : text.icons) {
      Pixmap pixmap = 0, mask = 0;
      mIconTable->IconNameToTransPixmap(icon, pixmap, mask);
      XRectangle r = area;
      r.x += 1;
      r.width = kIconSize;
      XmLPixmapDraw(mGrid, pixmap, mask, kIconSize, kIconSize, XmALIGNMENT_LEFT, info->gc, &r, cbs->clipRect);
      XSetClipRectangles(d, info->gc, 0, 0, cbs->clipRect, 1, Unsorted);
      area.x += kIconStep;
      area.width = (unsigned short)std::max(0, (int)area.width - kIconStep);
    }
  }
  XSetForeground(d, info->gc, fg);
  XmLTextDrawCut(mGrid, text.text, XmALIGNMENT_LEFT, info->gc, &area, cbs->clipRect);
}
