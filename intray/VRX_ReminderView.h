/* VRX_ReminderView: the reminder frame's only view. It holds the candidate
** events (keyed by attendance, references of kind 6) and tasks (keyed by
** task, one reference each), downloads them, follows their changes and has
** the frame rebuild its alarm list. Failures are shown with module
** "VRX_ReminderView". */
#ifndef VRX_REMINDERVIEW_H
#define VRX_REMINDERVIEW_H

#include "VRX_DataView.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_ReminderFrame;
class VRX_Task;

class VRX_ReminderView : public VRX_DataView {
public:
  explicit VRX_ReminderView(VRX_ReminderFrame &frame);
  ~VRX_ReminderView() override;

  void OnDownloadReminders() override;
  void OnEventsModified(VRX_DataView *origin) override;
  void OnGlobalRefresh() override;
  void OnNewDesignate(const OVIAPI_xItemId &item) override;
  void OnPreGlobalRefresh() override;
  void OnRefreshReminders() override;
  void OnTasksModified(VRX_DataView *origin) override;

  virtual int DownLoadAlarms(int refresh);
  virtual ERRCODE DestroyPCEventList();
  virtual ERRCODE UnloadPCEventList();
  virtual ERRCODE DestroyPCTaskList();
  virtual ERRCODE UnloadPCTaskList();
  virtual ERRCODE TaskListRemoveDuplicates(OVIAPI_xTaskId *id);
  virtual void OnFinishUpdate(int changed);
  virtual int OpcodeAction(unsigned long code, VRX_Event *event);
  virtual int InPCEventList(VRX_Event *event);
  virtual ERRCODE AddToPCEventList(VRX_Event *event);
  virtual ERRCODE DeleteFromPCEventList(VRX_Event *event);
  virtual ERRCODE UpdatePCEventList(VRX_Event *event);
  virtual int OpcodeAction(unsigned long code, VRX_Task *task);
  virtual int InPCTaskList(VRX_Task *task);
  virtual ERRCODE AddToPCTaskList(VRX_Task *task);
  virtual ERRCODE DeleteFromPCTaskList(VRX_Task *task);
  virtual ERRCODE UpdatePCTaskList(VRX_Task *task);
  virtual int HasPopupReminderInRange(const OVIAPI_Reminder *reminder, U32 time);

  HLIST GetEventList() const { return mPCEventList; }
  HLIST GetTaskList() const { return mPCTaskList; }

private:
  VRX_ReminderFrame &mReminderFrame;
  HLIST mPCEventList = nullptr;
  HLIST mPCTaskList = nullptr;
};

#endif
