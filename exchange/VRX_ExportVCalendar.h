/* The vCalendar writer: the entries of one participant (or the one entry of
** a clipboard copy) collected into a parse tree of the format library and
** written at the participant's close, byte by byte through the put callback
** into the output. Entries the working user may not see in detail (view
** right other than 3) are left out. */
#ifndef VRX_EXPORTVCALENDAR_H
#define VRX_EXPORTVCALENDAR_H

#include "VRX_ExportBase.h"
#include "vcaldef.h"

class VRX_ExportVCalendar : public VRX_ExportASCII {
public:
  explicit VRX_ExportVCalendar(VRX_Database &db);
  VRX_ExportVCalendar(VRX_Database &db, std::ostream &stream);
  ~VRX_ExportVCalendar() override;

  U32 OpenConnection(OVIAPI_xItemId &participant) override;
  U32 OpenConnection() override;
  U32 CloseConnection() override;
  void GetTasksForItem(const OVIAPI_xItemId &participant, unsigned short firstDay, unsigned short lastDay,
                       VRX_XTaskMap &map) override;
  int PutEventData(const OVIAPI_xItemId &participant, VRX_Event *event) override;
  int PutTaskData(const OVIAPI_xItemId &participant, VRX_Task *task) override;
  /* Writes the byte; 1, or throws 1001 when the stream failed. */
  virtual int PutChar(char c);
  virtual const char *GetProductID() = 0;

protected:
  VCAL_PARSETREE_HANDLE mTree = nullptr;   // owned
  char mVersion[8];
};

/* The put callback of the format library: 0 goes on, 95755 stops. */
extern "C" U32 VRX_ExportVCalendar_Put(void *writer, char c);

class CExportVCalendar : public VRX_ExportVCalendar {
public:
  explicit CExportVCalendar(VRX_Database &db) : VRX_ExportVCalendar(db) {}
  CExportVCalendar(VRX_Database &db, std::ostream &stream) : VRX_ExportVCalendar(db, stream) {}
  ~CExportVCalendar() override {}

  std::ios::openmode GetOpenMode() override { return std::ios::openmode(); }
  int PutChar(char c) override { return VRX_ExportVCalendar::PutChar(c); }
  const char *GetProductID() override { return "Harvelin Calendar"; }
};

#endif
