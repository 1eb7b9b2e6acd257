#include "CImportVCalendar.h"

#include "CImportVCalDialog.h"
#include "VRX_Database.h"

CImportVCalendar::CImportVCalendar(Widget parent, const VRX_String &path, VRX_XItemMap &agendas, int review,
                                   int events, int tasks, U32 from, U32 to)
    : VRX_ImportVCalendar(*VRX_Database::sDB, path, agendas, events, tasks, from, to), mParent(parent),
      mReview(review)
{
}

CImportVCalendar::CImportVCalendar(Widget parent, std::istream &stream, VRX_XItemMap &agendas, int review,
                                   int events, int tasks, U32 from, U32 to)
    : VRX_ImportVCalendar(*VRX_Database::sDB, stream, agendas, events, tasks, from, to), mParent(parent),
      mReview(review)
{
}

CImportVCalendar::CImportVCalendar(Widget parent, const VRX_String &path, VRX_XItemMap &agendas,
                                   VRX_TransferCalSettings &settings, int review)
    : VRX_ImportVCalendar(*VRX_Database::sDB, path, agendas, settings), mParent(parent), mReview(review)
{
}

CImportVCalendar::~CImportVCalendar() {}

int CImportVCalendar::FilterEntries()
{
  if (!mReview) return 1;
  if (mEventCount + mTaskCount < 2) return 1;
  return CImportVCalDialog::Display(mParent, this);
}
