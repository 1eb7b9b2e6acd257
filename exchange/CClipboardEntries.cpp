/* The clipboard's entry items: events and tasks as "VCAL", address-book
** entries as "VCARD", all in the one format "STRING"; and their paste. */
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Task.h"
#include "VRX_IdMaps.h"

#include "CClipboard.h"

#include <Xm/CutPaste.h>

#include <algorithm>
#include <functional>
#include <string>
#include <Xm/Xm.h>

#include "CAgendaObject.h"
#include "CAgendaWindow.h"
#include "CClipboardQuery.h"
#include "CMenu.h"
#include "CImportVCalendar.h"
#include "VRX_CardExchange.h"
#include "VRX_ExportVCalendar.h"
#include "oviabook.h"

Widget CClipboard::sAppWindow = nullptr;
Display *CClipboard::sDisplay = nullptr;
Window CClipboard::sWindow = 0;
std::ostringstream *CClipboard::sStream = nullptr;

namespace {
const U32 kAllFrom = 44940, kAllTo = 24674700;
char kString[] = "STRING";

int WhileLocked(const std::function<int()> &call) { return CClipboardQuery::WhileLocked(call); }

/* The windows' Copy and Cut of entries. */
class EntryClipboard : public CAgendaClipboard {
public:
  void CopyEvents(VRX_TArray<VRX_Event *> &events) override { CClipboard::Copy(&events); }
  void CopyEvent(VRX_Event *event) override { CClipboard::Copy(event); }
  void CopyTasks(VRX_TArray<VRX_Task *> &tasks) override { CClipboard::Copy(&tasks); }
  void CopyABEntries(VRX_TArray<OVIAPI_xFHId> &entries) override { CClipboard::Copy(&entries); }
  int CanPasteEntries() override { return CClipboard::HasFormat(CLIP_VCAL) ? 1 : 0; }
  void PasteEntries(Widget parent, VRX_XItemMap &agendas) override { CClipboard::Paste(parent, agendas); }
  void PasteABEntries(OVIAPI_xAddressBookId *book) override { CClipboard::Paste(book); }
};

/* The agenda windows' Paste follows what was copied. */
void UpdatePasteCommands()
{
  for (CAgendaWindow *window : CAgendaWindow::GetAgendaWindows())
    if (window && !window->GetTextTarget())
      CMenu::SetCommandStatus(window, PASTE, window->CanPaste());
}
EntryClipboard sEntryClipboard;

VRX_Database &Db()
{
  if (!VRX_Database::sDB) throw 1000;
  return *VRX_Database::sDB;
}

void NewStream(std::ostringstream *&stream)
{
  delete stream;
  stream = new std::ostringstream(std::ios::out | std::ios::binary);
}
}  // namespace

void CClipboard::Install() { CAgendaObject::SetClipboard(&sEntryClipboard); }

void CClipboard::Initialise(Widget w)
{
  sAppWindow = w;
  sDisplay = w ? XtDisplay(w) : nullptr;
  sWindow = w && XtIsRealized(w) ? XtWindow(w) : 0;
}

void CClipboard::Terminate()
{
  delete sStream;
  sStream = nullptr;
}

// ---- writing ----

void CClipboard::WriteEventToStream(VRX_Event *event, std::ostream &out)
{
  CExportVCalendar writer(Db(), out);
  writer.OutputOneEvent(event);
}

void CClipboard::WriteTaskToStream(VRX_Task *task, std::ostream &out)
{
  CExportVCalendar writer(Db(), out);
  writer.OutputOneTask(task);
}

void CClipboard::WriteABEntryToStream(const OVIAPI_AddressBookEntry &entry, std::ostream &out)
{
  VRX_CardExchange::Get().WriteEntry(Db(), entry, out);
}

void CClipboard::Copy(VRX_Event *event)
{
  NewStream(sStream);
  if (!event) return;
  WriteEventToStream(event, *sStream);
  StartCopy(1);
}

void CClipboard::Copy(VRX_TArray<VRX_Event *> *events)
{
  NewStream(sStream);
  if (!events || events->GetSize() == 0) return;
  for (U32 i = 0; i < events->GetSize(); i++) WriteEventToStream((*events)[i], *sStream);
  StartCopy(1);
}

void CClipboard::Copy(VRX_TArray<VRX_Task *> *tasks)
{
  NewStream(sStream);
  if (!tasks || tasks->GetSize() == 0) return;
  for (U32 i = 0; i < tasks->GetSize(); i++) WriteTaskToStream((*tasks)[i], *sStream);
  StartCopy(1);
}

void CClipboard::Copy(VRX_TArray<OVIAPI_xFHId> *entries)
{
  NewStream(sStream);
  if (!entries || entries->GetSize() == 0) return;
  for (U32 i = 0; i < entries->GetSize(); i++) {
    OVIAPI_AddressBookEntry entry = {};
    Db().ABEntryGetById((*entries)[i], entry);
    WriteABEntryToStream(entry, *sStream);
  }
  StartCopy(0);
}

void CClipboard::StartCopy(int vcal)
{
  if (!sStream) return;
  if (!sDisplay || !sWindow) {
    // Nowhere to copy to before the owner window exists.
    Terminate();
    return;
  }
  XmString label = XmStringCreateLocalized(const_cast<char *>(vcal ? "VCAL" : "VCARD"));
  long itemId = 0;
  const int started = WhileLocked(
      [&] { return XmClipboardStartCopy(sDisplay, sWindow, label, CurrentTime, sAppWindow, nullptr, &itemId); });
  XmStringFree(label);
  if (started != ClipboardSuccess) {
    // Locked longer than the wait: the clipboard stays as it was.
    Terminate();
    return;
  }
  const std::string data = sStream->str();
  WhileLocked([&] {
    return XmClipboardCopy(sDisplay, sWindow, itemId, kString, const_cast<char *>(data.data()),
                           (unsigned long)data.size(), 1, nullptr);
  });
  Terminate();
  WhileLocked([&] { return XmClipboardEndCopy(sDisplay, sWindow, itemId); });
  UpdatePasteCommands();
}

// ---- reading ----

void CClipboard::GetClipboard(char *&buffer, unsigned long &length)
{
  buffer = nullptr;
  length = 0;
  std::string text;
  if (!sDisplay || !sWindow || !CClipboardQuery::ReadText(sDisplay, sWindow, text)) return;
  buffer = XtMalloc((Cardinal)(text.size() + 1));
  length = text.size() + 1;
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = '\0';
}

bool CClipboard::HasFormat(cliptypes kind)
{
  if (!sDisplay || !sWindow) return false;
  if (kind == CLIP_TEXT) return CClipboardQuery::HasText(sDisplay, sWindow);
  if (kind != CLIP_VCAL && kind != CLIP_VCARD) return false;
  // Asked for a menu or a window: the short waits.
  std::string text;
  if (!CClipboardQuery::ReadText(sDisplay, sWindow, text, CClipboardQuery::kForStatus) || text.empty())
    return false;
  text += '\0';
  return VRX_ClipText::IsKind(&text[0], text.size(), kind);
}

void CClipboard::Paste(Widget parent, VRX_XItemMap &agendas)
{
  if (agendas.GetSize() == 0) return;
  char *text = nullptr;
  unsigned long length = 0;
  GetClipboard(text, length);
  if (!text) return;
  std::istringstream in(std::string(text, length), std::ios::in | std::ios::binary);
  XtFree(text);
  CImportVCalendar import(parent, in, agendas, 1, 1, 1, kAllFrom, kAllTo);
  import.InputEntries();
}

void CClipboard::Paste(OVIAPI_xAddressBookId *book)
{
  if (!book) return;
  char *text = nullptr;
  unsigned long length = 0;
  GetClipboard(text, length);
  if (!text) return;
  try {
    VRX_CardExchange::Get().Import(Db(), *book, text, length);
  } catch (...) {
    XtFree(text);
    throw;
  }
  XtFree(text);
}
