/* VRX_ResInfoDialog: the logic of the resource information dialog: the
** nine texts of a resource's record, shown exactly as stored (no trimming,
** empty stays empty). Nothing is read from the server.
*/
#ifndef VRX_RESINFODIALOG_H
#define VRX_RESINFODIALOG_H

#include "VRX_String.h"
#include "ovirecs.h"

class VRX_Database;

class VRX_ResInfoDialog {
public:
  explicit VRX_ResInfoDialog(VRX_Database &db) : mDB(db) {}
  virtual ~VRX_ResInfoDialog();
  virtual void SetResourceName(const VRX_String &text) = 0;
  virtual void SetResourceNumber(const VRX_String &text) = 0;
  virtual void SetCapacity(const VRX_String &text) = 0;
  virtual void SetLocation(const VRX_String &text) = 0;
  virtual void SetContactLastName(const VRX_String &text) = 0;
  virtual void SetContactFirstName(const VRX_String &text) = 0;
  virtual void SetPhoneNumber(const VRX_String &text) = 0;
  virtual void SetExtension(const VRX_String &text) = 0;
  virtual void SetFaxNumber(const VRX_String &text) = 0;

  /* The nine fields from the record, in the order of the setters. */
  void InitDialog(const OVIAPI_Item &resource);

protected:
  VRX_Database &mDB;   // kept, not used
};

#endif
