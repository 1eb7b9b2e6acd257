#include "VRX_ImportBook.h"

#include <cstdio>
#include <memory>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_ImportAB.h"
#include "VRX_ImportABPage.h"
#include "VRX_ImportBase.h"
#include "VRX_ImportCalendarPage.h"
#include "VRX_ImportPrompts.h"
#include "VRX_TicTac.h"

namespace {

/* What the import brought in, and what of the file it left out, on the
** status line; nothing when the file gave no entry (its alert said why). */
void TellDone(const VRX_ImportBase &engine)
{
  const unsigned added = engine.GetAdded(), left = engine.GetLeftOut();
  if (added == 0 && left == 0) return;
  char text[96];
  const char *entries = added == 1 ? "entry" : "entries";
  if (left == 0)
    snprintf(text, sizeof(text), "Import finished: %u %s added.", added, entries);
  else if (added == 0)
    snprintf(text, sizeof(text), "Import finished: no entries added, %u left out.", left);
  else
    snprintf(text, sizeof(text), "Import finished: %u %s added, %u left out.", added, entries, left);
  VRX_ImportPrompts::Get().Done(VRX_String(text));
}

}  // namespace

VRX_Import_Book::VRX_Import_Book(VRX_Database &db) : mTargets(1), mDatabase(db) {}

VRX_Import_Book::~VRX_Import_Book() {}

void VRX_Import_Book::SetPageData(VRX_ImportPageBase *page)
{
  if (page) page->PrepareToDisplay();
}

void VRX_Import_Book::GetPageData(VRX_ImportPageBase *page)
{
  if (page) page->PrepareToHide();
}

int VRX_Import_Book::OKToProceedForEachPage()
{
  // the calendar page is not asked
  VRX_ImportABPage *ab = nullptr;
  if (mTransfer && mTransfer->addressBookData && ReturnABPage(ab) && ab) return ab->OKToProceed();
  return 1;
}

void VRX_Import_Book::UpdateOKButton()
{
  int ok = 1;
  VRX_ImportCalendarPage *cal = nullptr;
  if (ReturnCalPage(cal) && cal) ok = ok && cal->GetOKStatus();
  VRX_ImportABPage *ab = nullptr;
  if (ReturnABPage(ab) && ab) ok = ok && ab->GetOKStatus();
  if (ok)
    EnableOKButton();
  else
    DisableOKButton();
}

int VRX_Import_Book::ReturnImportBase(VRX_TransferCalSettings &cal, VRX_TransferABSettings &ab,
                                      const VRX_String &path, VRX_ImportBase *&engine)
{
  engine = nullptr;
  if (mTransfer == nullptr) return 0;
  if (mTransfer->kind == kTransferVCalendar) return ReturnVCalImportObject(cal, path, engine);
  if (IsDelimitedAddressBook(mTransfer->kind)) {
    VRX_ImportAB *import = new VRX_ImportAB(mDatabase, path, AddressBookDelimiter(mTransfer->kind), ab);
    VRX_ImportABPage *page = nullptr;
    if (ReturnABPage(page) && page) import->SetImportLimit(page->GetImportLimit());
    engine = import;
  }
  return 0;
}

int VRX_Import_Book::GetCalSettings(VRX_ImportCalendarPage *page, VRX_TransferCalSettings &s)
{
  s = *page->GetOutput();
  U32 from = 0, to = 0;
  if (!TransferPeriod(s, s.relativeRange ? GetTodayStartTime() : 0, from, to)) {
    HandleError(eInvalidRange);
    return 0;
  }
  s.from = from;
  s.to = to;
  return 1;
}

int VRX_Import_Book::GetABSettings(VRX_ImportABPage *page, VRX_TransferABSettings &settings)
{
  if (page == nullptr) {
    HandleError(eNoAddressBook);
    return 0;
  }
  settings = *page->GetOutput();
  try {
    OVIAPI_AddressBook book;
    mDatabase.AddressBookGetById(0, settings.book, book);
  } catch (int) {
    HandleError(eNoAddressBook);
    return 0;
  }
  for (U16 i = 0; i < settings.columns; i++)
    if (settings.fieldIds && settings.fieldIds[i] != 0) return 1;
  HandleError(eNoFields);
  return 0;
}

int VRX_Import_Book::OnOK()
{
  VRX_TicTac busy;
  busy.StartNow();
  int failed = 1;
  if (mTransfer == nullptr) return 0;
  try {
    if (!OKToProceedForEachPage()) return 0;
    VRX_TransferCalSettings cal = {};
    VRX_TransferABSettings ab = {};
    VRX_ImportCalendarPage *calPage = nullptr;
    failed = 0;
    if (mTransfer->calendarData) {
      if (!ReturnCalPage(calPage) || calPage == nullptr) return 0;
      failed = !GetCalSettings(calPage, cal);
    }
    if (!failed && mTransfer->addressBookData) {
      VRX_ImportABPage *abPage = nullptr;
      ReturnABPage(abPage);
      failed = !GetABSettings(abPage, ab);
    }
    if (!failed) {
      VRX_ImportBase *made = nullptr;
      const int code = ReturnImportBase(cal, ab, mTransfer->path, made);
      std::unique_ptr<VRX_ImportBase> engine(made);
      if (code != 0) HandleError(code);
      failed = engine ? !engine->InputEntries() : 1;
      if (!failed) TellDone(*engine);
      // saved whether the import succeeded or not
      if (mTransfer->calendarData && calPage) calPage->SaveSettingsToProfile(*calPage->GetOutput());
      VRX_ImportABPage *abPage = nullptr;
      if (mTransfer->addressBookData && ReturnABPage(abPage) && abPage) abPage->SaveSettingsToProfile();
    }
  } catch (int) {
    failed = 1;
  }
  return failed ? 0 : 1;
}
