#include "CToolbar.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/SeparatoG.h>

#include <cstdio>

#include "CApplication.h"
#include "CIconTable.h"
#include "CUtils.h"
#include "CWindow.h"
#include "Xow.h"
#include "XowUtil.h"

namespace {

CIconTable *AppIconTable()
{
  CApplication *app = CApplication::GetApp();
  return app ? app->GetIconTable() : nullptr;
}

}  // namespace

// ---- components ----

CToolbarComponent::CToolbarComponent(Widget parent, const ToolbarComponentSpec *row, ToolbarType type,
                                     ToolbarDisplayType display)
    : BxUIComponent(row->name),
      mRecord(new CommandCallbackRecord{this, row->command}),
      mKind(row->kind),
      mType(type),
      mDisplay(display),
      mCommand(row->command),
      mParent(parent),
      mWidget(nullptr),
      mIconTable(AppIconTable()),
      mActivate(row->activate)
{
  for (int i = 0; i < 8; i++) mIcons[i] = row->icons[i];
  switch (mKind) {
    case ToolbarComponentSpec::kLabel: CreateLabel(); break;
    case ToolbarComponentSpec::kPush: CreateButton(XowBUTTON_RAISE); break;
    case ToolbarComponentSpec::kToggle: CreateButton(XowBUTTON_TOGGLE); break;
    case ToolbarComponentSpec::kSeparator: CreateSeparator(); break;
    default: break;
  }
  if (mWidget) XtVaSetValues(mWidget, XmNemulateMotif, True, nullptr);
}

CToolbarComponent::~CToolbarComponent() { delete mRecord; }

void CToolbarComponent::CreateButton(unsigned char buttonType)
{
  unsigned char layout = XowBUTTON_LABEL_ONLY;
  Arg args[8];
  Cardinal n = 0;
  XtSetArg(args[n], XmNbackground, XowBackground(mParent)); n++;
  XtSetArg(args[n], const_cast<String>(XmNbuttonType), buttonType); n++;
  XtSetArg(args[n], const_cast<String>(XmNusePreferredWidth), True); n++;
  if (mDisplay == kIconsAndLabels) {
    layout = XowBUTTON_LABEL_ON_BOTTOM;
  } else if (mDisplay == kIconsOnly && mIcons[0] != 0) {
    // A row without icons shows its label even in an icons-only bar.
    layout = XowBUTTON_PIXMAP_ONLY;
    XtSetArg(args[n], XmNmarginLeft, 6); n++;
    XtSetArg(args[n], XmNmarginTop, 6); n++;
  }
  XtSetArg(args[n], const_cast<String>(XmNbuttonLayout), layout); n++;
  mWidget = XowCreateButton(mParent, const_cast<char *>(name()), args, n);
  _w = mWidget;
  installDestroyHandler();
  XtManageChild(mWidget);
  SetPixmaps(0, false);
  // A press ends the tip: the dialog the click opens grabs the pointer, so
  // the button's leave, which ends it otherwise, comes only after that.
  XtAddCallback(mWidget, XmNarmCallback, CMenu::TooltipClearCallback, mRecord);
  if (mActivate) XtAddCallback(mWidget, XmNactivateCallback, mActivate, mRecord);
  XtAddCallback(mWidget, XmNraiseCallback, CMenu::UpdateStatusTextCallback, mRecord);
  XtAddCallback(mWidget, XmNraiseCallback, CMenu::TooltipStartCallback, mRecord);
  XtAddCallback(mWidget, XmNlowerCallback, CMenu::ClearStatusTextCallback, mRecord);
  XtAddCallback(mWidget, XmNlowerCallback, CMenu::TooltipClearCallback, mRecord);
  XtAddCallback(mWidget, XmNhelpCallback, CMenu::ContextHelpCallback, mRecord);
}

void CToolbarComponent::CreateLabel()
{
  Arg args[1];
  XtSetArg(args[0], XmNbackground, XowBackground(mParent));
  mWidget = XowCreateLabel(mParent, const_cast<char *>(name()), args, 1);
  _w = mWidget;
  installDestroyHandler();
  XtManageChild(mWidget);
  if (mActivate) XtAddCallback(mWidget, XmNactivateCallback, mActivate, mRecord);
}

void CToolbarComponent::CreateSeparator()
{
  mWidget = XtVaCreateWidget(name(), xmSeparatorGadgetClass, mParent, XmNbackground, XowBackground(mParent),
                             XmNshadowThickness, 0, XmNwidth, 20, nullptr);
  _w = mWidget;
  installDestroyHandler();
  XtManageChild(mWidget);
}

void CToolbarComponent::SetPixmaps(int first, bool withInsensitive)
{
  if (!mWidget || !mIconTable) return;
  Pixel background = XowBackground(mWidget);
  static const char *const kResources[4] = {XmNpixmap, XmNarmedPixmap, XmNraisedPixmap, XmNinsensitivePixmap};
  for (int i = 0; i < (withInsensitive ? 4 : 3); i++) {
    int id = mIcons[first + i];
    if (id == 0) continue;
    Pixmap p = mIconTable->IconNameToOpaquePixmap(static_cast<U16>(id), background);
    XtVaSetValues(mWidget, kResources[i], p, nullptr);
    CUtils::FreePixmapWithWidget(mWidget, p);
  }
}

void CToolbarComponent::SetMode(CommandMode mode)
{
  if (mode != kCommandModeFirst && mode != kCommandModeSecond) {
    std::fprintf(stderr, "CToolbarComponent: setting mode for component :%s: to UNKNOWN\n", name());
    return;
  }
  SetPixmaps(mode == kCommandModeFirst ? 0 : 4, true);
}

void CToolbarComponent::SetState(char state)
{
  if (!mWidget) return;
  if (mKind == ToolbarComponentSpec::kToggle)
    XtVaSetValues(mWidget, XmNarmed, state ? True : False, nullptr);
  else if (mKind == ToolbarComponentSpec::kPush)
    XtVaSetValues(mWidget, XmNset, state ? True : False, nullptr);
}

// ---- the tool bar ----

CToolbar::CToolbar(const char *name, Widget parent, const ToolbarComponentSpec *table, int count,
                   ToolbarType type, ToolbarDisplayType display, char frameFlag)
    : BxUIComponent(name),
      mType(type),
      mTable(table),
      mDisplay(display),
      mCount(count > 0 ? count : 0),
      mFrameFlag(frameFlag),
      mIconTable(AppIconTable()),
      mComponents(new CToolbarComponent *[mCount > 0 ? mCount : 1]()),
      mToolbar(nullptr),
      mFrame(nullptr),
      mForm(nullptr)
{
  create(parent);
}

CToolbar::~CToolbar()
{
  for (int i = 0; i < mCount; i++) delete mComponents[i];
  delete[] mComponents;
}

void CToolbar::SetupCallbacks() {}

void CToolbar::create(Widget parent)
{
  mFrame = XtVaCreateWidget("toolBarFrame", xmFrameWidgetClass, parent, XmNshadowThickness, mFrameFlag ? 1 : 0,
                            XmNshadowType, XmSHADOW_OUT, XmNuserData, static_cast<XtPointer>(this), nullptr);
  _w = mFrame;
  mForm = XtVaCreateManagedWidget("toolBarForm", xmFormWidgetClass, mFrame, nullptr);
  static const unsigned char kLayouts[3] = {XowBUTTON_PIXMAP_ONLY, XowBUTTON_LABEL_ONLY,
                                            XowBUTTON_LABEL_ON_BOTTOM};
  Arg args[16];
  Cardinal n = 0;
  XtSetArg(args[n], XmNorientation, XmHORIZONTAL); n++;
  XtSetArg(args[n], const_cast<String>(XmNusePreferredHeight), True); n++;
  XtSetArg(args[n], const_cast<String>(XmNusePreferredWidth), True); n++;
  XtSetArg(args[n], XmNspacing, 0); n++;
  XtSetArg(args[n], XmNshadowThickness, 0); n++;
  XtSetArg(args[n], XmNmarginLeft, 0); n++;
  XtSetArg(args[n], XmNmarginRight, 0); n++;
  XtSetArg(args[n], XmNmarginTop, 0); n++;
  XtSetArg(args[n], XmNmarginBottom, 0); n++;
  XtSetArg(args[n], const_cast<String>(XmNseparatorThickness), 20); n++;
  XtSetArg(args[n], XmNtopAttachment, XmATTACH_FORM); n++;
  XtSetArg(args[n], XmNbottomAttachment, XmATTACH_FORM); n++;
  XtSetArg(args[n], XmNleftAttachment, XmATTACH_FORM); n++;
  XtSetArg(args[n], XmNrightAttachment, XmATTACH_FORM); n++;
  mToolbar = XowCreateToolBar(mForm, const_cast<char *>(name()), args, n);
  XtManageChild(mToolbar);
  XtVaSetValues(mToolbar, XmNbuttonLayout, kLayouts[mDisplay >= 0 && mDisplay <= 2 ? mDisplay : 0], nullptr);
  installDestroyHandler();
  CreateButtons();
  Initialise();
}

void CToolbar::CreateButtons()
{
  for (int i = 0; i < mCount && mTable && mTable[i].name; i++) {
    const ToolbarComponentSpec &row = mTable[i];
    if (!row.right) {
      mComponents[i] = new CToolbarComponent(mToolbar, &row, mType, mDisplay);
      continue;
    }
    Widget right = XtVaCreateManagedWidget("rightWidgetForm", xmFormWidgetClass, mForm, XmNtopAttachment,
                                           XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM,
                                           XmNrightAttachment, XmATTACH_FORM, nullptr);
    mComponents[i] = new CToolbarComponent(right, &row, mType, mDisplay);
    if (Widget w = mComponents[i]->GetWidget())
      XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment,
                    XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
    XtVaSetValues(mToolbar, XmNrightAttachment, XmATTACH_WIDGET, XmNrightWidget, right, nullptr);
  }
}

CToolbarComponent *CToolbar::GetComponent(MENU_COMMAND command)
{
  for (int i = 0; i < mCount; i++)
    if (mComponents[i] && mComponents[i]->HasCommand(command)) return mComponents[i];
  return nullptr;
}

Widget CToolbar::GetWidget(MENU_COMMAND command)
{
  CToolbarComponent *c = GetComponent(command);
  return c ? c->GetWidget() : nullptr;
}

void CToolbar::ListenToMessage(mID message, void *param)
{
  CommandStateRecord *record = static_cast<CommandStateRecord *>(param);
  if (record == nullptr || GetWidget(record->command) == nullptr) return;
  Widget w = Concerned(*record);
  if (w == nullptr) return;
  switch (message) {
    case CMenu::kMsgSetLabel:
      if ((record->targetMask & CMenu::kTargetToolbars) && record->label) CUtils::SetLabelStringIfRequired(w, *record->label);
      break;
    case CMenu::kMsgSetState:
      GetComponent(record->command)->SetState(record->toggleState);
      break;
    case CMenu::kMsgSetVisibility:
      if (!(record->targetMask & CMenu::kTargetToolbars)) break;
      if (record->visible && !XtIsManaged(w)) XtManageChild(w);
      if (!record->visible && XtIsManaged(w)) XtUnmanageChild(w);
      break;
    case CMenu::kMsgSetMode:
      GetComponent(record->command)->SetMode(record->mode);
      break;
    default:
      CBaseMenu::ListenToMessage(message, param);
      break;
  }
}
