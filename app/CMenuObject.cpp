#include "CMenuObject.h"

#include <Xm/CascadeB.h>
#include <Xm/CascadeBG.h>
#include <Xm/LabelG.h>
#include <Xm/PushB.h>
#include <Xm/PushBG.h>
#include <Xm/RowColumn.h>
#include <Xm/SeparatoG.h>
#include <Xm/ToggleB.h>
#include <Xm/ToggleBG.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "CMenuMnemonics.h"
#include "CUtils.h"

namespace {

bool IsCascade(Widget w) { return XmIsCascadeButton(w) || XmIsCascadeButtonGadget(w); }
bool IsItem(Widget w)
{
  return IsCascade(w) || XmIsPushButton(w) || XmIsPushButtonGadget(w) || XmIsToggleButton(w) ||
         XmIsToggleButtonGadget(w);
}

/* The mnemonics the resources name, by item, for as long as the item lives. */
std::map<Widget, char> &Named()
{
  static std::map<Widget, char> named;
  return named;
}

void NamedItemDestroyed(Widget w, XtPointer, XtPointer) { Named().erase(w); }

void KeepNamedMnemonic(Widget w)
{
  KeySym sym = NoSymbol;
  XtVaGetValues(w, XmNmnemonic, &sym, nullptr);
  if (sym == NoSymbol || sym > 0x7f) return;
  Named()[w] = static_cast<char>(sym);
  XtAddCallback(w, XtNdestroyCallback, NamedItemDestroyed, nullptr);
}

std::string LabelOf(Widget w)
{
  VRX_String text;
  CUtils::GetLabelString(w, text);
  return std::string(text.GetText(), text.GetSize());
}

/* Every item shown in the pane gets a letter of its own (the named ones
** kept), none of the excluded. */
void AssignMnemonics(Widget pane, const std::string &excluded)
{
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(pane, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  std::vector<Widget> shown;
  std::vector<CMenuMnemonics::Item> items;
  for (Cardinal i = 0; i < count; i++) {
    if (!XtIsManaged(children[i]) || !IsItem(children[i])) continue;
    shown.push_back(children[i]);
    auto named = Named().find(children[i]);
    items.push_back({LabelOf(children[i]), named != Named().end() ? named->second : '\0'});
  }
  const std::vector<char> letters = CMenuMnemonics::Choose(items, excluded);
  for (size_t i = 0; i < shown.size(); i++) {
    const KeySym want = letters[i] ? static_cast<KeySym>(static_cast<unsigned char>(letters[i])) : NoSymbol;
    KeySym now = NoSymbol;
    XtVaGetValues(shown[i], XmNmnemonic, &now, nullptr);
    if (now != want) XtVaSetValues(shown[i], XmNmnemonic, want, nullptr);
  }
}

/* A pulldown about to show: its items' letters follow what it shows now
** (items hidden or shown, labels changed, windows listed). */
void PulldownMapped(Widget pane, XtPointer, XtPointer) { AssignMnemonics(pane, std::string()); }

/* The letters of the Alt+letter keys that the items' accelerator texts
** give: a menu-bar title's mnemonic would take the same key. */
std::string AltLetters(const std::vector<Widget> &items)
{
  std::string letters;
  for (Widget w : items) {
    XmString text = nullptr;
    XtVaGetValues(w, XmNacceleratorText, &text, nullptr);
    if (text == nullptr) continue;
    VRX_String shown;
    shown = text;
    XmStringFree(text);
    const std::string s(shown.GetText(), shown.GetSize());
    if (s.size() == 5 && s.compare(0, 4, "Alt+") == 0) letters += s[4];
  }
  return letters;
}

}  // namespace

CMenuObject::CMenuObject(Widget menuBar, const MenuSpec *table)
    : BxUIComponent(table && table[0].name ? table[0].name : "menu"),
      mMenuBar(menuBar),
      mTable(table),
      mRecordPosition(0)
{
  if (mTable == nullptr || mMenuBar == nullptr) return;
  mWidgets.reserve(kMaxCommands);
  mCommandMap.assign(CMenu::kCommandCount, -1);
  CreateWidgets();
}

CMenuObject::~CMenuObject() {}

void CMenuObject::SetupCallbacks() {}

CommandCallbackRecord *CMenuObject::NextRecord(MENU_COMMAND command)
{
  if (mRecordPosition >= kMaxItems) return nullptr;
  CommandCallbackRecord &record = mRecords[mRecordPosition];
  record.owner = this;
  record.command = command;
  return &record;
}

void CMenuObject::CreateWidgets()
{
  mRecords.assign(kMaxItems, CommandCallbackRecord{nullptr, NOCOMMAND});
  std::vector<Widget> created;
  for (const MenuSpec *row = mTable; row->name != nullptr; row++) {
    Widget w = CreateMenuItem(*row, nullptr, mMenuBar);
    if (w == nullptr) continue;
    created.push_back(w);
    if (std::strcmp(row->name, "Help") == 0 && IsCascade(w)) XtVaSetValues(mMenuBar, XmNmenuHelpWidget, w, nullptr);
  }
  if (!created.empty()) XtManageChildren(created.data(), static_cast<Cardinal>(created.size()));
  AssignMnemonics(mMenuBar, AltLetters(mWidgets));
}

Widget CMenuObject::CreatePulldown(const char *name, const MenuSpec *table, Widget parent, XtCallbackProc callback)
{
  Visual *visual = nullptr;
  Colormap colormap = 0;
  int depth = 0;
  XtVaGetValues(mMenuBar, XmNvisual, &visual, XmNcolormap, &colormap, XmNdepth, &depth, nullptr);
  Arg args[3];
  Cardinal n = 0;
  if (visual) {
    XtSetArg(args[n], XmNvisual, visual); n++;
  }
  XtSetArg(args[n], XmNcolormap, colormap); n++;
  XtSetArg(args[n], XmNdepth, depth); n++;
  Widget pulldown = XmCreatePulldownMenu(parent, const_cast<char *>("pulldown"), args, n);
  XtAddCallback(pulldown, XmNmapCallback, PulldownMapped, nullptr);
  Widget cascade = XtVaCreateWidget(name, xmCascadeButtonWidgetClass, parent, XmNsubMenuId, pulldown, nullptr);
  if (callback != nullptr && table != nullptr) {
    if (CommandCallbackRecord *record = NextRecord(table[0].command))
      XtAddCallback(cascade, XmNcascadingCallback, callback, record);
  }
  std::vector<Widget> created;
  for (const MenuSpec *row = table; row && row->name != nullptr; row++)
    if (Widget w = CreateMenuItem(*row, cascade, pulldown)) created.push_back(w);
  if (!created.empty()) XtManageChildren(created.data(), static_cast<Cardinal>(created.size()));
  return cascade;
}

Widget CMenuObject::CreateMenuItem(const MenuSpec &row, Widget, Widget parent)
{
  if (mRecordPosition >= kMaxItems) {
    std::fprintf(stderr, "menu item %s not built: more than %d items in one CMenuObject\n", row.name, kMaxItems);
    return nullptr;
  }
  Widget w = nullptr;
  switch (row.kind) {
    case MenuSpec::kLabel:
      w = XtVaCreateWidget(row.name, xmLabelGadgetClass, parent, nullptr);
      break;
    case MenuSpec::kSeparator:
      w = XtVaCreateWidget(row.name, xmSeparatorGadgetClass, parent, nullptr);
      break;
    case MenuSpec::kPush:
      w = XtVaCreateWidget(row.name, xmPushButtonWidgetClass, parent, nullptr);
      XtAddCallback(w, XmNactivateCallback, CMenu::ProcessCommandCallback, NextRecord(row.command));
      break;
    case MenuSpec::kOneOfMany:
    case MenuSpec::kNOfMany:
      w = XtVaCreateWidget(row.name, xmToggleButtonWidgetClass, parent, XmNindicatorType,
                           row.kind == MenuSpec::kOneOfMany ? XmONE_OF_MANY : XmN_OF_MANY, nullptr);
      XtAddCallback(w, XmNvalueChangedCallback, CMenu::ProcessCommandCallback, NextRecord(row.command));
      break;
    case MenuSpec::kCascade:
      w = CreatePulldown(row.name, row.submenu, parent, row.cascading);
      break;
    default:
      return nullptr;
  }
  XtVaSetValues(w, XmNuserData, const_cast<MenuSpec *>(&row), nullptr);
  if (IsItem(w)) KeepNamedMnemonic(w);
  if (row.command > NOCOMMAND && row.command < COMMANDNOTFOUND) {
    if (mCommandMap[row.command] >= 0)
      std::fputs("tried to insert same menu command more than once into the same CMenuObject\n", stderr);
    else if (static_cast<int>(mWidgets.size()) < kMaxCommands)
      mCommandMap[row.command] = static_cast<int>(mWidgets.size());
    mWidgets.push_back(w);
    // A command this program cannot run starts insensitive.
    if (!CMenu::IsCommandAvailable(row.command)) XtSetSensitive(w, False);
  }
  mRecordPosition++;
  return w;
}

Widget CMenuObject::GetWidget(MENU_COMMAND command)
{
  if (command <= NOCOMMAND || command >= COMMANDNOTFOUND || mCommandMap.empty()) return nullptr;
  int index = mCommandMap[command];
  return index >= 0 ? mWidgets[static_cast<size_t>(index)] : nullptr;
}

Widget CMenuObject::GetWidget(const char *name) { return name ? FindCascadeByName(mMenuBar, name) : nullptr; }

Widget CMenuObject::FindCascadeByName(Widget w, const char *name)
{
  if (w == nullptr || !XtIsComposite(w)) return nullptr;
  WidgetList children = nullptr;
  Cardinal count = 0;
  XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, nullptr);
  for (Cardinal i = 0; i < count; i++) {
    XtPointer data = nullptr;
    XtVaGetValues(children[i], XmNuserData, &data, nullptr);
    if (data == nullptr) continue;
    const MenuSpec *row = static_cast<const MenuSpec *>(data);
    Widget pulldown = nullptr;
    if (IsCascade(children[i])) XtVaGetValues(children[i], XmNsubMenuId, &pulldown, nullptr);
    if (row->name && std::strcmp(row->name, name) == 0) return pulldown;
    if (pulldown)
      if (Widget found = FindCascadeByName(pulldown, name)) return found;
  }
  return nullptr;
}

void CMenuObject::ListenToMessage(mID message, void *param)
{
  CommandStateRecord *record = static_cast<CommandStateRecord *>(param);
  if (record == nullptr) return;
  if (message != CMenu::kMsgSetLabel && message != CMenu::kMsgSetState && message != CMenu::kMsgSetVisibility) {
    CBaseMenu::ListenToMessage(message, param);
    return;
  }
  Widget w = Concerned(*record);
  if (w == nullptr) return;
  if (message == CMenu::kMsgSetLabel) {
    if ((record->targetMask & CMenu::kTargetMenuBars) && record->label) CUtils::SetLabelStringIfRequired(w, *record->label);
  } else if (message == CMenu::kMsgSetState) {
    if (XmIsToggleButton(w)) XmToggleButtonSetState(w, record->toggleState ? True : False, False);
  } else if (record->targetMask & CMenu::kTargetMenuBars) {
    if (record->visible && !XtIsManaged(w)) XtManageChild(w);
    if (!record->visible && XtIsManaged(w)) XtUnmanageChild(w);
  }
}
