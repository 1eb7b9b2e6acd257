/* Xow widget library: public names.
 *
 * Class pointers, creation functions, resource names, representation-type
 * values and callback reasons of the Xow family (primitive and manager
 * bases, label, button, cascade, tab, tool bar, tool box).  The creation
 * functions are XtCreateWidget on the class pointer and so return
 * unmanaged widgets.
 */
#ifndef XOW_H
#define XOW_H

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Class pointers ---- */
extern WidgetClass xowPrimitiveWidgetClass;
extern WidgetClass xowLabelWidgetClass;
extern WidgetClass xowButtonWidgetClass;
extern WidgetClass xowCascadeWidgetClass;
extern WidgetClass xowTabWidgetClass;
extern WidgetClass xowManagerWidgetClass;
extern WidgetClass xowToolBarWidgetClass;
extern WidgetClass xowToolBoxWidgetClass;

/* ---- Creation (unmanaged widgets) ---- */
Widget XowCreateLabel(Widget parent, String name, ArgList args, Cardinal num_args);
Widget XowCreateButton(Widget parent, String name, ArgList args, Cardinal num_args);
Widget XowCreateToolBar(Widget parent, String name, ArgList args, Cardinal num_args);
Widget XowCreateToolBox(Widget parent, String name, ArgList args, Cardinal num_args);

/* ---- Callback reasons of the library (Motif's own are XmCR_*) ---- */
enum {
    XowCR_BUTTON3_DOWN    = 1047,
    XowCR_BUTTON3_UP      = 1048,
    XowCR_CHANGE_MANAGED  = 1049,
    XowCR_ENTER           = 1052,
    XowCR_LEAVE           = 1055,
    XowCR_LOWER           = 1056,
    XowCR_POPDOWN         = 1057,
    XowCR_POPUP           = 1059,
    XowCR_RAISE           = 1060,
    XowCR_COLLAPSE        = 1066,
    XowCR_EXPAND          = 1070,
    XowCR_NEW_ITEM        = 1071,
    XowCR_SNAP            = 1072,
    XowCR_SWAP            = 1073
};

/* ---- Representation-type values ---- */
enum { XowBOX_NONE, XowBOX_PLAIN, XowBOX_SHADOW };
enum {
    XowBUTTON_LABEL_ONLY, XowBUTTON_LABEL_ON_BOTTOM, XowBUTTON_LABEL_ON_LEFT,
    XowBUTTON_LABEL_ON_RIGHT, XowBUTTON_LABEL_ON_TOP, XowBUTTON_PIXMAP_ONLY
};
enum { XowBUFFER_SHARED, XowBUFFER_NONE, XowBUFFER_PRIVATE };
enum { XowBUTTON_NONE, XowBUTTON_PUSH, XowBUTTON_RAISE, XowBUTTON_TOGGLE };
enum { XowACCENT_BOX, XowACCENT_NONE, XowACCENT_UNDERLINE };
enum { XowRULES_DATE, XowRULES_OPTION, XowRULES_TEXT };
enum {
    XowLOCATION_EAST, XowLOCATION_NORTH, XowLOCATION_NORTH_EAST, XowLOCATION_NORTH_WEST,
    XowLOCATION_SOUTH, XowLOCATION_SOUTH_EAST, XowLOCATION_SOUTH_WEST, XowLOCATION_WEST
};

/* Representation type names as registered; "ButtonType" is kept in the
 * library's own registry (Motif uses the name for its own button types),
 * so resources of that type are declared with XowRButtonTypeResource. */
#define XowRBoxType       "BoxType"
#define XowRButtonLayout  "ButtonLayout"
#define XowRBufferType    "BufferType"
#define XowRButtonType    "ButtonType"
#define XowRAccentType    "AccentType"
#define XowRRulesType     "RulesType"
#define XowRLocationType  "LocationType"
#define XowRButtonTypeResource "XowButtonType"

/* ---- Callback data ---- */
typedef struct {
    int      reason;
    XEvent  *event;
    Boolean  armed;     /* the button's state when called */
    Boolean  raised;
} XowButtonCallbackStruct;

/* Call data of the tool box's new-item, collapse, expand and snap callbacks. */
typedef struct {
    int      reason;
    XEvent  *event;     /* NULL */
    Widget   item;
    Widget   tab;
    int      index;
} XowToolBoxCallbackStruct;

/* Call data of the tool box's swap callbacks. */
typedef struct {
    int      reason;
    XEvent  *event;     /* the motion event during a drag, else NULL */
    Widget   item;
    Widget   swapped;
    int      from_index;
    int      to_index;
} XowToolBoxSwapCallbackStruct;

/* Label shortening procedure: returns a new compound string, freed by the label. */
typedef XmString (*XowTruncateProc)(char *text, XmStringCharSet tag,
                                    XmFontList font_list, Dimension max_width);

/* ---- Resource names the library adds to Motif's ---- */
#ifndef XmNenterCallback
#define XmNenterCallback          "enterCallback"
#endif
#ifndef XmNleaveCallback
#define XmNleaveCallback          "leaveCallback"
#endif
#ifndef XmNcursor
#define XmNcursor                 "cursor"
#endif
#define XmNcursorOn               "cursorOn"
#define XmNbufferType             "bufferType"
#define XmNpretendSensitive       "pretendSensitive"
#define XmNusePreferredHeight     "usePreferredHeight"
#define XmNusePreferredWidth      "usePreferredWidth"
#define XmNinstancePointer        "instancePointer"
#define XmNpointerInside          "pointerInside"
#define XmNpreferredHeight        "preferredHeight"
#define XmNpreferredWidth         "preferredWidth"
#define XmNnumPopupChildren       "numPopupChildren"
#define XmNpopupChildren          "popupChildren"
#define XmNlabelAlignment         "labelAlignment"
#define XmNlabelDirection         "labelDirection"
#define XmNtruncateLabel          "truncateLabel"
#define XmNtruncateProc           "truncateProc"
#define XmNlowerCallback          "lowerCallback"
#define XmNraiseCallback          "raiseCallback"
#define XmNbutton3DownCallback    "button3DownCallback"
#define XmNbutton3UpCallback      "button3UpCallback"
#define XmNraiseForeground        "raiseForeground"
#define XmNraiseBackground        "raiseBackground"
#define XmNarmedPixmap            "armedPixmap"
#define XmNraisedPixmap           "raisedPixmap"
#define XmNarmBackground          "armBackground"
#define XmNinsensitivePixmap      "insensitivePixmap"
#ifndef XmNpixmap
#define XmNpixmap                 "pixmap"
#endif
#define XmNarmedPixmapMask        "armedPixmapMask"
#define XmNraisedPixmapMask       "raisedPixmapMask"
#define XmNinsensitivePixmapMask  "insensitivePixmapMask"
#define XmNpixmapMask             "pixmapMask"
#define XmNfillOnRaise            "fillOnRaise"
#define XmNraised                 "raised"
#define XmNraiseBorderThickness   "raiseBorderThickness"
#define XmNarmOffset              "armOffset"
#define XmNarmed                  "armed"
#define XmNdeterminate            "determinate"
#define XmNbuttonLayout           "buttonLayout"
#define XmNemulateMotif           "emulateMotif"
#ifndef XmNpopdownCallback
#define XmNpopdownCallback        "popdownCallback"
#endif
#ifndef XmNpopupCallback
#define XmNpopupCallback          "popupCallback"
#endif
#define XmNdropping               "dropping"
#define XmNpoppedUp               "poppedUp"
#define XmNtorn                   "torn"
#define XmNtornShellTitle         "tornShellTitle"
#define XmNtearOffEnabled         "tearOffEnabled"
#define XmNcascadeArrowDirection  "cascadeArrowDirection"
#define XmNcascadeArrowLocation   "cascadeArrowLocation"
#define XmNcascadeArrowHeight     "cascadeArrowHeight"
#define XmNcascadeArrowWidth      "cascadeArrowWidth"
#define XmNdrawCascadeArrow       "drawCascadeArrow"
#define XmNbottomPixmap           "bottomPixmap"
#define XmNhorizontalPixmap       "horizontalPixmap"
#define XmNleftPixmap             "leftPixmap"
#define XmNrightPixmap            "rightPixmap"
#define XmNtopPixmap              "topPixmap"
#define XmNverticalPixmap         "verticalPixmap"
#define XmNbottomRaisedPixmap     "bottomRaisedPixmap"
#define XmNhorizontalRaisedPixmap "horizontalRaisedPixmap"
#define XmNleftRaisedPixmap       "leftRaisedPixmap"
#define XmNrightRaisedPixmap      "rightRaisedPixmap"
#define XmNtopRaisedPixmap        "topRaisedPixmap"
#define XmNverticalRaisedPixmap   "verticalRaisedPixmap"
/* managers */
#define XmNlayoutCallback         "layoutCallback"
#define XmNchangeManagedCallback  "changeManagedCallback"
#define XmNbusy                   "busy"
#define XmNbusyCursor             "busyCursor"
#define XmNbusyCursorOn           "busyCursorOn"
#define XmNignoreConfigure        "ignoreConfigure"
#define XmNforceHeight            "forceHeight"
#define XmNforceWidth             "forceWidth"
#define XmNmaxChildHeight         "maxChildHeight"
#define XmNmaxChildWidth          "maxChildWidth"
#define XmNprivateComponent       "privateComponent"
#define XmNseparatorHeight        "separatorHeight"
#define XmNseparatorThickness     "separatorThickness"
#define XmNseparatorWidth         "separatorWidth"
#define XmNchildUsePreferredHeight "childUsePreferredHeight"
#define XmNchildUsePreferredWidth "childUsePreferredWidth"
#define XmNcollapseCallback       "collapseCallback"
#define XmNexpandCallback         "expandCallback"
#define XmNdragAllowCallback      "dragAllowCallback"
#define XmNdragEndCallback        "dragEndCallback"
#define XmNnewItemCallback        "newItemCallback"
#define XmNswapCallback           "swapCallback"
#define XmNsnapCallback           "snapCallback"
#define XmNswapThreshold          "swapThreshold"
#define XmNdragThreshold          "dragThreshold"
#define XowNtabExpandedWidth       "TabExpandedWidth"
#define XowNcollapsedHeight        "CollapsedHeight"
#define XowNtabOffset              "TabOffset"
#define XmNtabs                   "tabs"
#define XmNitemStates             "itemStates"
#define XmNdragDescendants        "dragDescendants"
#define XmNnumDragDescendants     "numDragDescendants"
#define XmNdragCursor             "dragCursor"
#define XmNdragButton             "dragButton"

/* ---- Tool box ---- */
Boolean  XowToolBoxIsNeeded(Widget w);
int      XowToolBoxIndexOfItem(Widget w, Widget item);
int      XowToolBoxIndexOfTab(Widget w, Widget tab);
Widget   XowToolBoxItemOfIndex(Widget w, int index);
Boolean  XowToolBoxStateOfItem(Widget w, Widget item);
Boolean *XowToolBoxGetItemStates(Widget w);          /* XtFree the copy */
void     XowToolBoxToggleItemState(Widget w, Widget item);
void     XowToolBoxSetItemState(Widget w, Widget item, Boolean state);
void     XowToolBoxSetItemPosition(Widget w, Widget item, int position);
void     XowToolBoxAddDragDescendant(Widget w, Widget descendant);
void     XowToolBoxRemoveDragDescendant(Widget w, Widget descendant);
void     XowToolBoxAddLayoutSupport(Widget form, Widget tool_box);
void     XowToolBoxFormDoLayout(Widget form);

/* ---- Representation types (registered by both bases' class initialize) ---- */
void XowRegisterRepresentationTypes(void);
void XowRegisterBoxType(void);
void XowRegisterButtonLayout(void);
void XowRegisterBufferType(void);
void XowRegisterButtonType(void);
void XowRegisterAccentType(void);
void XowRegisterRulesType(void);
void XowRegisterLocationType(void);
/* Checks the byte at address against the named type; an invalid value is
 * reported (with the widget), replaced by default and False returned. */
Boolean XowRepTypeCheck(Widget w, String rep_type_name, unsigned char *address,
                        unsigned char default_value);

#ifdef __cplusplus
}
#endif

#endif
