/* The export framework: VRX_ExportBase fixes the order of an export
** (participants, their events, their tasks) and offers one hook per step;
** VRX_ExportASCII owns the output, a file per participant that it asks the
** user for, or a stream the caller hands in.
**
** Status of a run, an open and a close: 0 success, 1 the user cancelled the
** file selection, 2 the output failed, 3 nothing was exported.
**
** A file is written under a temporary name beside it and takes its name
** only when its participant's output is complete, so a failed or empty run
** never destroys a file the user chose to replace. */
#ifndef VRX_EXPORTBASE_H
#define VRX_EXPORTBASE_H

#include <ostream>

#include "VRX_IdMaps.h"
#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Event;
class VRX_Task;
class VRX_ABRec;

class VRX_ExportBase {
public:
  enum EStatus { eOk = 0, eNoFile = 1, eFailed = 2, eNothing = 3 };

  explicit VRX_ExportBase(VRX_Database &db);
  virtual ~VRX_ExportBase();

  virtual U32 OutputEventsAndOrTasks(unsigned long start, unsigned long end, VRX_XItemSet &participants,
                                     int events, int tasks);
  virtual U32 OutputOneEvent(VRX_Event *event);
  virtual U32 OutputOneTask(VRX_Task *task);
  virtual U32 OutputAddressBook(unsigned long how);
  virtual void DeleteOutputFile();
  virtual U32 OpenConnection(OVIAPI_xItemId &participant);
  virtual U32 OpenConnection();
  virtual U32 CloseConnection();
  virtual U32 OutputEventsAndTasksForItemMap(VRX_XItemSet &participants, unsigned short firstDay,
                                             unsigned short lastDay, int events, int tasks);
  virtual U32 OutputEventsAndTasksForItem(const OVIAPI_xItemId &participant, unsigned short firstDay,
                                          unsigned short lastDay, int events, int tasks);
  virtual void GetEventsForItem(const OVIAPI_xItemId &participant, unsigned short firstDay, unsigned short lastDay,
                                VRX_XEventMap &map);
  virtual void GetTasksForItem(const OVIAPI_xItemId &participant, unsigned short firstDay, unsigned short lastDay,
                               VRX_XTaskMap &map);
  virtual int PutInitialData() { return 1; }
  virtual int PutTerminatingData() { return 1; }
  virtual int PutInitialItemData(const OVIAPI_xItemId &) { return 1; }
  virtual int PutTerminatingItemData(const OVIAPI_xItemId &) { return 1; }
  virtual int PutInitialEventData(const OVIAPI_xItemId &) { return 1; }
  virtual int PutTerminatingEventData(const OVIAPI_xItemId &) { return 1; }
  virtual int PutEventData(const OVIAPI_xItemId &, VRX_Event *) { return 1; }
  virtual int PutInitialTaskData(const OVIAPI_xItemId &) { return 1; }
  virtual int PutTerminatingTaskData(const OVIAPI_xItemId &) { return 1; }
  virtual int PutTaskData(const OVIAPI_xItemId &, VRX_Task *) { return 1; }
  virtual int PutAddressBookRecord(VRX_ABRec &) { return 0; }
  /* 1 with the chosen path in fileName, 0 when the user cancelled. */
  virtual int ReturnExportFileName(VRX_String &path, VRX_String &suggested, VRX_String &fileName);
  virtual void LoadPathFromProfile();

  // ---- text helpers of the text writers ----
  void ReturnTimeStr(unsigned long time, VRX_String &out);
  void ReturnTimeSpanStr(unsigned long start, unsigned long end, VRX_String &out);
  void ReturnDateString(unsigned long time, VRX_String &out);
  void ReturnTitleStr(const char *title, const char *fallback, VRX_String &out);
  void ReturnImportanceString(unsigned short level, VRX_String &out);
  void ReturnSecurityString(unsigned long level, VRX_String &out);

  const VRX_String &GetOutputFile() const { return mOutputFile; }
  const VRX_String &GetExtension() const { return mExtension; }
  unsigned short FirstDay() const { return mFirstDay; }
  unsigned short LastDay() const { return mLastDay; }

protected:
  VRX_Database &mDatabase;
  U32 mStart = 0;
  U32 mEnd = 0;
  U16 mFirstDay = 0;
  U16 mLastDay = 0;
  VRX_String mExtension;
  VRX_String mExportPath;
  VRX_String mOutputFile;
  /* Set by the run before a close whose participant exported nothing: the
  ** close then drops what it wrote. */
  int mDiscardOutput = 0;
};

class VRX_ExportASCII : public VRX_ExportBase {
public:
  explicit VRX_ExportASCII(VRX_Database &db);
  VRX_ExportASCII(VRX_Database &db, std::ostream &stream);
  ~VRX_ExportASCII() override;

  U32 OpenConnection(OVIAPI_xItemId &participant) override;
  U32 OpenConnection() override;
  U32 CloseConnection() override;
  void DeleteOutputFile() override;
  virtual std::ios::openmode GetOpenMode();

protected:
  U32 OpenFile(const VRX_String &suggested);

  std::ostream *mStream = nullptr;
  int mOwnFile = 1;
  VRX_String mTempFile;   // where the open file is written until its close
  int mCompleted = 0;     // the last close gave the output file its bytes
};

/* Finds a field's entry in the field menus of the address-book pages. */
class CExportMenuUtils {
public:
  /* The address of the entry in its parent's child list of the button
  ** below menu whose user data is value, or null. */
  static struct _WidgetRec **RecurseMenuTree(struct _WidgetRec *menu, unsigned long value);
};

#endif
