/* The items table of the vCalendar viewer: the rows of the stream's
** events and to-dos in the item grid, their selection, the details of a
** single selected item, and the drag of the selected items as vCalendar
** text under "VCAL" and STRING. */
#ifndef CEVENTSTABLEVIEW_H
#define CEVENTSTABLEVIEW_H

#include <X11/Intrinsic.h>

#include "vcaldef.h"

/* One listed item, in row order. */
struct celldata {
  vcal_param *param;  /* owned */
  void *node;         /* vEventPTree or vTodoPTree of the parse tree */
  int selected;
  celldata *next;
};
typedef celldata cellData;

#define PLUGIN_ICON_COUNT 6
/* Row texts longer than this are cut to 48 characters and "...". */
#define PLUGIN_ROW_TEXT_MAX 50

class CEventsTableView {
public:
  CEventsTableView() {}
  /* Frees the row records, their items and the icons. */
  ~CEventsTableView();
  CEventsTableView(const CEventsTableView &) = delete;
  CEventsTableView &operator=(const CEventsTableView &) = delete;

  /* The two grids of a newly built widget tree; null, null when it went. */
  void SetGrids(Widget titleGrid, Widget itemGrid);
  Widget ItemGrid() const { return mGrid; }
  Widget TitleGrid() const { return mTitleGrid; }

  void Initialize();
  void InitEventViewCallbacks();
  void SetURL(char *url) { mURL = url; }
  void GetTableVCalData(char **text, long *length);
  void GetTableTextData(char **text, long *length);
  void SelectAllRows();
  void UnselectAllCells();
  void Freeze(int frozen);
  void RefillTheTable();
  void InitializeDrag();
  void RegisterDragSource();
  celldata *GetNthRowData(int n);
  int AddToTable(celldata *row);
  void SetRowIcon(int row, int index);
  void SetRowText(int row, const char *text);
  void RowSelect(int row);
  void RowDeselect(int row);

  /* Takes the record. */
  void AddDataRow(int type, vcal_param *param, void *node);
  void SetVCalParams(rootPTree *tree, int hasVersion, char *version);
  int HaveRowSelection();
  bool HaveAllRowsSelected();
  int NumRows();

  static void StartDragCallback(Widget w, XEvent *event, String *params, Cardinal *count);
  static void RowSelectCallback(Widget w, XtPointer client, XtPointer call);
  static void RowDeselectCallback(Widget w, XtPointer client, XtPointer call);
  static Boolean VCalConvertProc(Widget dc, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                                 unsigned long *length, int *format, unsigned long *maxLength, XtPointer client,
                                 XtRequestId *request);

  /* The text a row shows for a title. */
  static void RowText(const char *title, char *out, size_t size);

private:
  class CMotifPluginView *View();
  int IconFor(const celldata *row) const;

  Widget mTitleGrid = nullptr;
  Widget mGrid = nullptr;
  Pixmap mIcons[PLUGIN_ICON_COUNT] = {};
  Pixmap mMasks[PLUGIN_ICON_COUNT] = {};
  Display *mIconDisplay = nullptr;
  bool mHaveIcons = false;
  char *mURL = nullptr;
  rootPTree *mTree = nullptr;
  int mHasVersion = 0;
  char *mVersion = nullptr;
  celldata *mFirst = nullptr;
  celldata *mLast = nullptr;
};

/* Frees a decoded record with everything it holds. */
void FreeDecodedItem(vcal_param *param);

#endif
