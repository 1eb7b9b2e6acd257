/* The delimited agenda files: one file per participant, a header row of the
** twelve column titles, then one row per event instance the working user
** may see in detail, in start order. VRX_ExportDelTab joins the fields with
** TABs as they are; VRX_ExportDelComma quotes every field (its double quotes
** doubled) and joins them with commas. Rows end with LF. */
#ifndef VRX_EXPORTDELIMITED_H
#define VRX_EXPORTDELIMITED_H

#include "VRX_ExportBase.h"

class VRX_ExportDelTab : public VRX_ExportASCII {
public:
  explicit VRX_ExportDelTab(VRX_Database &db) : VRX_ExportASCII(db) {}
  ~VRX_ExportDelTab() override;

  int PutInitialData() override;
  int PutEventData(const OVIAPI_xItemId &participant, VRX_Event *event) override;
  /* Appends field to row by the form's rule; last: no separator after it. */
  virtual void ConcatField(VRX_String &field, VRX_String &row, int last);

  /* The header row and the data row of one instance, without the line end. */
  void BuildHeaderRow(VRX_String &row);
  void BuildEventRow(const OVIAPI_xItemId &participant, const OVIAPI_Event &event,
                     const OVIAPI_EventInstance &instance, VRX_String &row);

protected:
  void WriteRow(const VRX_String &row);
};

class VRX_ExportDelComma : public VRX_ExportDelTab {
public:
  explicit VRX_ExportDelComma(VRX_Database &db) : VRX_ExportDelTab(db) {}
  ~VRX_ExportDelComma() override;

  void ConcatField(VRX_String &field, VRX_String &row, int last) override;
};

/* Day events, daily notes and holidays have no times. */
bool VRX_IsUntimedClass(unsigned short eventClass);

#endif
