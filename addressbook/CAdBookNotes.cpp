// The data layer's records first: Xlib defines Status as a macro.
#include "oviabook.h"

#include "CAdBookNotes.h"

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <stdio.h>
#include <string.h>

#include "CABEntryParts.h"
#include "CScrolledText.h"
#include "CTextField.h"

using namespace CABEntryParts;

namespace {

char *UserField(OVIAPI_AddressBookEntry &e, int i)
{
  char *fields[] = {e.User1, e.User2, e.User3, e.User4};
  return fields[i];
}

}  // namespace

CAdBookNotes::CAdBookNotes(const char *name) : BxUIComponent(name), mNotesText(nullptr)
{
  for (int i = 0; i < 4; i++) {
    mUser[i] = nullptr;
    mUserLabel[i] = nullptr;
  }
}

CAdBookNotes::~CAdBookNotes()
{
  delete mNotesText;
  for (CTextField *&f : mUser) {
    delete f;
    f = nullptr;
  }
}

void CAdBookNotes::create(Widget parent)
{
  // Its children stand at fractions of it: the page takes the size its tab
  // stack gives it, never one its children ask for (a form that grows to
  // what they ask gives up settling their edges).
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNfractionBase, 100, XmNresizePolicy, XmRESIZE_NONE,
                        nullptr);
  installDestroyHandler();
  Widget notesLabel = Label(_w, "s_notes", "Notes:");
  Place(notesLabel, 2, 8, 2, 50);
  mNotesText = new CScrolledText("edit_notes_scrolledText");
  mNotesText->create(_w);
  mNotesText->manage();
  Place(mNotesText->baseWidget(), 9, 52, 2, 98);
  mNotesText->AddListener(this);

  Widget form = nullptr;
  Widget frame = Frame(_w, "frame_userInfo", nullptr, nullptr, "form_userInfo", form);
  Place(frame, 55, 98, 2, 98);
  XtVaSetValues(form, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  Widget rows = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, form, XmNpacking, XmPACK_COLUMN,
                                        XmNnumColumns, 4, XmNorientation, XmHORIZONTAL, XmNisAligned, True,
                                        XmNentryAlignment, XmALIGNMENT_END, XmNadjustLast, False, nullptr);
  Place(rows, 2, 98, 2, 98);
  for (int i = 0; i < 4; i++) {
    char name[32];
    snprintf(name, sizeof name, "s_userInfo%d", i + 1);
    mUserLabel[i] = Label(rows, name, ShownCaption(i).GetText());
    snprintf(name, sizeof name, "edit_userInfo%d", i + 1);
    mUser[i] = Field(rows, name, 64, this);
  }
}

void CAdBookNotes::SetData(OVIAPI_AddressBookEntry &entry)
{
  StopListening();
  VRX_ABPageNotes::SetData(entry);
  for (int i = 0; i < 4; i++) {
    char text[33];
    memset(text, 0, sizeof text);
    strncpy(text, UserField(entry, i), 32);
    mUser[i]->SetString(text);
    SetLabel(mUserLabel[i], ShownCaption(i).GetText());
  }
  // Shown with LF line ends; the page keeps that form until the next GetData.
  mNotesText->SetString(mNotes);
  mModified = 0;
  StartListening();
}

int CAdBookNotes::GetData(OVIAPI_AddressBookEntry &entry)
{
  for (int i = 0; i < 4; i++) {
    VRX_String text;
    mUser[i]->GetString(text);
    char *out = UserField(entry, i);
    memset(out, 0, 33);
    strncpy(out, text.GetText(), 32);
  }
  mNotesText->GetString(mNotes);
  return 1;
}

void CAdBookNotes::ListenToMessage(mID message, void *param)
{
  if (message != 27) return;
  for (int i = 0; i < 4; i++) {
    if (param == mUser[i]) {
      static const char *const names[] = {"USER#1", "USER#2", "USER#3", "USER#4"};
      FieldChanged(names[i]);
    }
  }
  if (param == mNotesText) mNotesChanged = 1;
  mModified = 1;
}

void CAdBookNotes::CheckMode()
{
  const int modifiable = mMode != VRX_AddrBookEntryBook::kViewEntry;
  for (CTextField *f : mUser) f->SetModifiable(modifiable);
  mNotesText->SetModifiable(modifiable);
}
