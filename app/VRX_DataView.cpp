/* The data views and the walks that bring them the notices. */
#include "VRX_DataView.h"

#include <algorithm>

#include "VRX_AutoContext.h"
#include "VRX_DataFrame.h"
#include "VRX_DataNotifier.h"
#include "VRX_Error.h"
#include "VRX_Except.h"
#include "VRX_GenPrefsNotifier.h"
#include "VRX_IdMaps.h"

std::vector<VRX_DataView *> VRX_DataView::sViews;

namespace {
/* What a walk does around each view's operation. */
enum Guards { kNone = 0, kContext = 1, kRemote = 2 };

/* The frames whose views failed with a remote-node error, last one first. */
class FramesToClose {
public:
  void Add(VRX_DataFrame &frame)
  {
    if (std::find(mFrames.begin(), mFrames.end(), &frame) == mFrames.end())
      mFrames.insert(mFrames.begin(), &frame);
  }
  /* After the walk: a frame closed by an earlier one is not closed twice. */
  void CloseAll()
  {
    for (VRX_DataFrame *f : mFrames)
      if (VRX_DataFrame::IsOpen(f))
        f->CloseFrame();
    mFrames.clear();
  }

private:
  std::vector<VRX_DataFrame *> mFrames;
};

/* Runs call on one view with the guards; a remote-node error collects the
** view's frame and is swallowed, anything else goes on to the caller. */
template <class Call>
void Tell(VRX_DataView &view, int guards, FramesToClose &closing, Call call)
{
  VRX_DataFrame &frame = view.GetFrame();
  try {
    if (guards & kContext) {
      VRX_AutoContext context(frame.GetDatabase(), frame.GetItemId(), frame.GetWorkMode(), frame.GetViewType());
      call(view);
    } else {
      call(view);
    }
  } catch (int thrown) {
    if (!(guards & kRemote) || !VRX_Error::IsRemoteServiceError(VRX_Except::GetError(thrown)))
      throw;
    closing.Add(frame);
  }
}

/* Every view still open, oldest first, that pass keeps. Views made during
** the walk are not told; the list is copied first. */
template <class Pass, class Call>
void Walk(const std::vector<VRX_DataView *> &views, int guards, Pass pass, Call call)
{
  const std::vector<VRX_DataView *> snapshot = views;
  FramesToClose closing;
  for (VRX_DataView *v : snapshot) {
    if (!VRX_DataView::IsOpen(v) || !pass(*v))
      continue;
    Tell(*v, guards, closing, call);
  }
  closing.CloseAll();
}

/* The notices of a data change, per bit in order; origin is passed on. */
int TellModified(VRX_DataView &view, unsigned long relevant, VRX_DataView *origin)
{
  if (relevant & VRD_DATA_EVENTS)
    view.OnEventsModified(origin);
  if (relevant & VRD_DATA_TASKS)
    view.OnTasksModified(origin);
  if (relevant & VRD_DATA_ENTRIES)
    view.OnABRecordsModified(origin);
  if (relevant & VRD_DATA_BOOKS)
    return view.OnAddrBookModified(origin);
  return 0;
}

/* The shared fan-out of the three change notices: relevant gives the bits
** a view is told of (0 skips it). */
template <class Relevant>
void FanOut(const std::vector<VRX_DataView *> &views, VRX_DataView *origin, Relevant relevantOf)
{
  const std::vector<VRX_DataView *> snapshot = views;
  FramesToClose closing;
  std::vector<VRX_DataView *> bookViews;   // asked to close their address-book frame
  for (VRX_DataView *v : snapshot) {
    if (!VRX_DataView::IsOpen(v))
      continue;
    const unsigned long relevant = relevantOf(*v);
    if (!relevant)
      continue;
    Tell(*v, kContext | kRemote, closing, [&](VRX_DataView &view) {
      if (TellModified(view, relevant, origin))
        bookViews.push_back(&view);
    });
  }
  closing.CloseAll();
  // Address-book frames whose book went away, each once, after the walk.
  std::vector<VRX_DataFrame *> books;
  for (VRX_DataView *v : bookViews) {
    if (!VRX_DataView::IsOpen(v))
      continue;
    VRX_DataFrame &frame = v->GetFrame();
    if (frame.GetViewType() == VRD_VIEW_ADDRESS_BOOK &&
        std::find(books.begin(), books.end(), &frame) == books.end())
      books.push_back(&frame);
  }
  for (VRX_DataFrame *f : books)
    if (VRX_DataFrame::IsOpen(f))
      f->Close();
}

/* The item cache's notices, passed on to the static notifications. */
class ViewNotifier : public VRX_DataNotifier {
public:
  void NotifyModifications(VRX_DataView *view, U32 mask) override
  {
    VRX_DataView::NotifyModifications(view, mask);
  }
  void NotifyModifications(VRX_DataFrame &frame, U32 mask) override
  {
    VRX_DataView::NotifyModifications(&frame, mask);
  }
  void NotifyPreGlobalRefresh() override { VRX_DataView::NotifyPreGlobalRefresh(); }
  void NotifyGlobalRefresh() override { VRX_DataView::NotifyGlobalRefresh(); }
  void NotifyAddressBookRefresh() override { VRX_DataView::NotifyAddressBookRefresh(); }
};

/* The preference stores' notices, passed on the same way. */
class PrefsNotifier : public VRX_PrefsNotifier {
public:
  void NotifyGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times) override
  {
    VRX_DataView::NotifyGenPrefsChanged(names, resources, shortDates, longDates, times);
  }
  void NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override { VRX_DataView::NotifyCalPrefsChanged(changed); }
  void NotifyIntrayPrefsChanged() override { VRX_DataView::NotifyIntrayPrefsChanged(); }
};

ViewNotifier sNotifier;
PrefsNotifier sPrefsNotifier;
}

// ---- life ----

VRX_DataView::VRX_DataView(VRX_DataFrame &frame)
    : mFrame(frame), mCanBook(frame.CanBook()), mCanCreateTask(frame.CanCreateTask()), mShowsEvents(0),
      mShowsTasks(0), mShowsABEntries(0), mShowsAddressBooks(0)
{
  if (!VRX_GetDataNotifier() || !VRX_GetPrefsNotifier())
    InstallDataNotifier();
  sViews.push_back(this);
}

VRX_DataView::~VRX_DataView()
{
  sViews.erase(std::remove(sViews.begin(), sViews.end(), this), sViews.end());
}

void VRX_DataView::InstallDataNotifier()
{
  VRX_SetDataNotifier(&sNotifier);
  VRX_SetPrefsNotifier(&sPrefsNotifier);
}

bool VRX_DataView::IsOpen(const VRX_DataView *view)
{
  return std::find(sViews.begin(), sViews.end(), view) != sViews.end();
}

unsigned long VRX_DataView::GetRelevantDataTypes() const
{
  unsigned long mask = 0;
  if (mShowsEvents)
    mask |= VRD_DATA_EVENTS;
  if (mShowsTasks)
    mask |= VRD_DATA_TASKS;
  if (mShowsABEntries)
    mask |= VRD_DATA_ENTRIES;
  if (mShowsAddressBooks)
    mask |= VRD_DATA_BOOKS;
  return mask;
}

// ---- the base notices: nothing ----

void VRX_DataView::OnABRecordsModified(VRX_DataView *) {}
int VRX_DataView::OnAddrBookModified(VRX_DataView *) { return 0; }
void VRX_DataView::OnAddrBookPrefsChanged() {}
void VRX_DataView::OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &) {}
void VRX_DataView::OnCloseDesignate(const OVIAPI_xItemId &) {}
void VRX_DataView::OnDownloadReminders() {}
void VRX_DataView::OnEditingEvent(const OVIAPI_xEvendId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &, int) {}
void VRX_DataView::OnEditingTask(const OVIAPI_xTaskId &, const OVIAPI_xItemId &, const OVIAPI_xItemId &, int) {}
void VRX_DataView::OnEventsModified(VRX_DataView *) {}
int VRX_DataView::OnFindEventInAgenda(VRX_Event *, VRD_WORK_MODE) { return 0; }
void VRX_DataView::OnGenPrefsChanged(int, int, int, int, int) {}
void VRX_DataView::OnGlobalRefresh() {}
void VRX_DataView::OnAddressBookRefresh() {}
void VRX_DataView::OnIntrayPrefsChanged() {}
void VRX_DataView::OnNewDesignate(const OVIAPI_xItemId &) {}
void VRX_DataView::OnPreGlobalRefresh() {}
void VRX_DataView::OnRefreshReminders() {}
void VRX_DataView::OnTasksModified(VRX_DataView *) {}
void VRX_DataView::OnShownDaysChanged() {}

// ---- data changes ----

void VRX_DataView::NotifyModifications(VRX_DataView *origin, unsigned long mask)
{
  if (!mask)
    return;
  FanOut(sViews, origin, [&](VRX_DataView &v) -> unsigned long {
    return &v == origin ? 0 : v.GetRelevantDataTypes() & mask;
  });
}

void VRX_DataView::NotifyModifications(VRX_DataFrame *origin, unsigned long mask)
{
  if (!mask)
    return;
  FanOut(sViews, nullptr, [&](VRX_DataView &v) -> unsigned long {
    return &v.GetFrame() == origin ? 0 : v.GetRelevantDataTypes() & mask;
  });
}

void VRX_DataView::NotifyFrameViews(VRX_DataFrame *frame)
{
  FanOut(sViews, nullptr, [&](VRX_DataView &v) -> unsigned long {
    return &v.GetFrame() == frame ? v.GetRelevantDataTypes() : 0;
  });
}

// ---- the other notices ----

namespace {
bool Every(VRX_DataView &) { return true; }
}

void VRX_DataView::NotifyCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed)
{
  Walk(sViews, kContext | kRemote, Every, [&](VRX_DataView &v) { v.OnCalPrefsChanged(changed); });
}

void VRX_DataView::NotifyShownDaysChanged(VRX_DataFrame *frame)
{
  // Told from inside another walk (the preferences'): an error goes on to
  // it, which closes the frame once it is over.
  Walk(sViews, kContext, [&](VRX_DataView &v) { return &v.GetFrame() == frame; },
       [](VRX_DataView &v) { v.OnShownDaysChanged(); });
}

void VRX_DataView::NotifyGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other)
{
  Walk(sViews, kContext, Every,
       [&](VRX_DataView &v) { v.OnGenPrefsChanged(names, resourceNames, shortDate, longDate, other); });
}

void VRX_DataView::NotifyIntrayPrefsChanged()
{
  Walk(sViews, kNone, Every, [](VRX_DataView &v) { v.OnIntrayPrefsChanged(); });
}

void VRX_DataView::NotifyCloseDesignate(const OVIAPI_xItemId &item)
{
  const OVIAPI_xItemId copy = item;   // the frame that passes it may be going
  Walk(sViews, kRemote, Every, [&](VRX_DataView &v) { v.OnCloseDesignate(copy); });
}

void VRX_DataView::NotifyNewDesignate(const OVIAPI_xItemId &item)
{
  Walk(sViews, kNone, Every, [&](VRX_DataView &v) { v.OnNewDesignate(item); });
}

void VRX_DataView::NotifyDownloadReminders()
{
  Walk(sViews, kRemote, Every, [](VRX_DataView &v) { v.OnDownloadReminders(); });
}

void VRX_DataView::NotifyRefreshReminders()
{
  Walk(sViews, kNone, Every, [](VRX_DataView &v) { v.OnRefreshReminders(); });
}

void VRX_DataView::NotifyPreGlobalRefresh()
{
  Walk(sViews, kContext | kRemote, Every, [](VRX_DataView &v) { v.OnPreGlobalRefresh(); });
}

void VRX_DataView::NotifyGlobalRefresh()
{
  Walk(sViews, kContext | kRemote, Every, [](VRX_DataView &v) { v.OnGlobalRefresh(); });
}

void VRX_DataView::NotifyAddressBookRefresh()
{
  Walk(sViews, kContext, Every, [](VRX_DataView &v) { v.OnAddressBookRefresh(); });
}

void VRX_DataView::NotifyEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &first,
                                      const OVIAPI_xItemId &second, int editing)
{
  if (!event)
    return;
  Walk(sViews, kNone, Every, [&](VRX_DataView &v) { v.OnEditingEvent(event, first, second, editing); });
}

int VRX_DataView::NotifyFindEventInAgenda(VRX_Event *event, VRD_WORK_MODE mode)
{
  const std::vector<VRX_DataView *> snapshot = sViews;
  for (VRX_DataView *v : snapshot) {
    if (!IsOpen(v))
      continue;
    if (int found = v->OnFindEventInAgenda(event, mode))
      return found;
  }
  return 0;
}
