#include "VRX_ExportBook.h"

#include <memory>

#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_ExportBase.h"
#include "VRX_ExportABPage.h"
#include "VRX_ExportCalendarPage.h"
#include "VRX_ExportPrompts.h"
#include "VRX_ExportWriters.h"

namespace {

const char kModule[] = "VRX_ExportBook";
const U16 kNothingToExport = 22843;
const char kNotAvailable[] = "Files of this kind cannot be written by this version of the program.";

VRX_ExportWriters *sWriters = nullptr;

/* The file written named on the status line: the dialog closes on it. */
void TellDone(VRX_ExportPrompts &prompts, const VRX_ExportBase &writer)
{
  VRX_String message("Export finished: ");
  message += writer.GetOutputFile();
  message += " written.";
  prompts.Done(message);
}

}  // namespace

VRX_ExportWriters *VRX_ExportWriters::Get() { return sWriters; }
void VRX_ExportWriters::Set(VRX_ExportWriters *writers) { sWriters = writers; }

VRX_ExportBook::VRX_ExportBook(VRX_Database &db) : mDatabase(db)
{
  ERRCODE rc = GetTodayDate(mFromDate);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 1, rc);
  mToDate = mFromDate;
}

VRX_ExportBook::~VRX_ExportBook() {}

int VRX_ExportBook::ReturnExportBase(VRX_TransferCalSettings *cal, VRX_TransferABSettings *ab,
                                     VRX_ExportBase *&writer)
{
  writer = nullptr;
  if (mTransfer == nullptr) return 0;
  if (mTransfer->kind == kTransferVCalendar) return ReturnVCalExportObject(writer);
  switch (mTransfer->kind) {
    case kTransferCommaAgenda: case kTransferTabAgenda: case kTransferCommaAddressBook: case kTransferTabAddressBook:
    case kTransferActivityByDate: case kTransferActivityByPerson:
      if (VRX_ExportWriters *writers = VRX_ExportWriters::Get())
        writer = writers->NewWriter(mTransfer->kind, mDatabase, cal, ab);
      break;
    default:
      break;
  }
  return 0;
}

void VRX_ExportBook::UpdateOKButton()
{
  int ready = 1;
  VRX_ExportCalendarPage *cal = nullptr;
  if (ReturnCalPage(cal) && cal) ready = ready && cal->GetOKStatus();
  VRX_ExportABPage *ab = nullptr;
  if (ReturnABPage(ab) && ab && ab->IsInitialised()) ready = ready && ab->GetOKStatus();
  if (ready)
    EnableOKButton();
  else
    DisableOKButton();
}

int VRX_ExportBook::OnOk()
{
  if (mTransfer == nullptr) return 0;
  VRX_ExportPrompts &prompts = VRX_ExportPrompts::Get();
  bool error = false;
  VRX_TransferCalSettings settings = {};
  VRX_ExportCalendarPage *page = nullptr;
  U32 start = 0, end = 0;
  if (mTransfer->calendarData) {
    if (!ReturnCalPage(page) || page == nullptr) return 0;
    settings = *page->GetOutput();
    if (!TransferPeriod(settings, settings.relativeRange ? GetTodayStartTime() : 0, start, end)) {
      HandleError(eInvalidRange);
      error = true;
    }
  }
  VRX_ExportABPage *abPage = nullptr;
  VRX_TransferABSettings abSettings = {};
  if (mTransfer->addressBookData) {
    if (!ReturnABPage(abPage) || abPage == nullptr) {
      prompts.Alert(0, VRX_String(kNotAvailable));
      return 0;
    }
    abPage->GetOutput(abSettings);
  }
  if (error) return 0;

  if (mTransfer->addressBookData) {
    VRX_ExportBase *made = nullptr;
    const int code = ReturnExportBase(nullptr, &abSettings, made);
    std::unique_ptr<VRX_ExportBase> writer(made);
    if (code != 0) {
      HandleError(static_cast<EError>(code));
      return 0;
    }
    if (!writer) {
      prompts.Alert(0, VRX_String(kNotAvailable));
      return 0;
    }
    const U32 status = writer->OutputAddressBook(0);
    if (status != 0) {
      writer->DeleteOutputFile();
      return 0;
    }
    abPage->SaveSettingsToProfile();
    TellDone(prompts, *writer);
  }

  if (mTransfer->calendarData) {
    VRX_ExportBase *made = nullptr;
    const int code = ReturnExportBase(&settings, nullptr, made);
    std::unique_ptr<VRX_ExportBase> writer(made);
    if (code != 0) {
      HandleError(static_cast<EError>(code));
      error = true;
    }
    if (!writer) {
      // the writers of this kind are not part of this version
      if (!error) prompts.Alert(0, VRX_String(kNotAvailable));
      return 0;
    }
    U32 status = 0;
    if (!error) {
      status = writer->OutputEventsAndOrTasks(start, end, *settings.agendas, settings.events, settings.tasks);
      if (status != 0) error = true;
    }
    if (!error) {
      page->SaveSettingsToProfile();
      TellDone(prompts, *writer);
    } else {
      if (status == VRX_ExportBase::eNothing) prompts.Alert(2, VRX_String().Load(kNothingToExport));
      writer->DeleteOutputFile();
    }
  }
  return error ? 0 : 1;
}
