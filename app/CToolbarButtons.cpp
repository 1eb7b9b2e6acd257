/* The two tool-bar tables. Icon ids: mode 0 normal, armed, raised,
** insensitive; then the same for mode 1. */
#include "CToolbar.h"

#define HV_PUSH(name, command, ...) \
  {name, ToolbarComponentSpec::kPush, command, CMenu::ProcessCommandCallback, 0, {__VA_ARGS__}}
#define HV_TOGGLE(name, command, ...) \
  {name, ToolbarComponentSpec::kToggle, command, CMenu::ProcessCommandCallback, 0, {__VA_ARGS__}}

const ToolbarComponentSpec CToolbar::mainToolbarSpec[] = {
    HV_PUSH("Send", WINEVENTSEND, 109, 110, 108, 131, 131, 132, 130, 131),
    HV_PUSH("Room/Res.", WINEVENTRESOURCES, 158, 159, 157, 131, 131, 131, 131, 131),
    HV_PUSH("Attach", WINEVENTATTACH, 102, 103, 101, 131, 131, 131, 131, 131),
    HV_PUSH("Dates", TOGGLEDATESLIST, 112, 113, 111, 131, 131, 131, 131, 131),
    HV_PUSH("Intray", OPENINTRAY, 131, 132, 130, 131, 131, 131, 131, 131),
    HV_PUSH("Agenda", OPENANAGENDA, 161, 162, 160, 161, 161, 161, 161, 161),
    HV_PUSH("Task", OPENTASKS, 164, 165, 163, 164, 164, 164, 164, 164),
    HV_TOGGLE("DayView", VIEWDAY, 121, 122, 120, 121, 121, 121, 121, 121),
    HV_TOGGLE("WeekView", VIEWWEEK, 167, 168, 166, 167, 167, 167, 167, 167),
    HV_TOGGLE("MonthView", VIEWMONTH, 135, 136, 134, 135, 135, 135, 135, 135),
    HV_PUSH("NewEvent", NEWEVENT, 145, 146, 144, 145, 145, 145, 145, 145),
    HV_PUSH("NewTask", NEWTASK, 151, 152, 150, 151, 151, 151, 151, 151),
    HV_PUSH("NewDayEvent", NEWDAYEVENT, 139, 140, 138, 139, 139, 139, 139, 139),
    HV_PUSH("NewNote", NEWNOTE, 148, 149, 147, 148, 148, 148, 148, 148),
    HV_PUSH("Print", PRINT, 155, 156, 154, 155, 155, 155, 155, 155),
    HV_PUSH("Find", FINDENTRY, 178, 178, 178, 178, 178, 178, 178, 178),
    HV_PUSH("Delete", WINEVENTDELETE, 124, 125, 123, 124, 124, 124, 124, 124),
    HV_PUSH("NewMsg", WINEVENTNEWMSG, 142, 143, 141, 142, 142, 142, 142, 142),
    {nullptr, 0, NOCOMMAND, nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
};

const ToolbarComponentSpec CToolbar::agendaToolbarSpec[] = {
    HV_PUSH("FastBack", FASTBACK, 170, 171, 169, 170, 170, 170, 170, 170),
    HV_PUSH("Back", DATEBACK, 115, 116, 114, 115, 115, 115, 115, 115),
    HV_PUSH("Today", TODAY, 0, 0, 0, 0, 0, 0, 0, 0),
    HV_PUSH("Forward", FORWARD, 118, 119, 117, 118, 118, 118, 118, 118),
    HV_PUSH("FastForward", FASTFORWARD, 173, 174, 172, 118, 118, 118, 118, 118),
    HV_PUSH("Calendar", SELECTDATE, 105, 106, 104, 105, 105, 105, 105, 105),
    HV_PUSH("Grid", RESTOREGRID, 127, 128, 126, 127, 127, 127, 127, 127),
    HV_PUSH("ChangeGroup", CHANGEGROUP, 216, 216, 216, 216, 216, 216, 216, 216),
    {nullptr, 0, NOCOMMAND, nullptr, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
};
