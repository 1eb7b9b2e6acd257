/* VRX_PrintToFile: the check of the print-to-file dialog's path. An
** existing writable file is replaced only after the question 4204; a
** read-only file, or a new name in a read-only directory, gets 4205 "File
** is Read Only"; a missing directory or a directory's name gets 3588 and
** an empty field. Nothing is opened or created here. */
#ifndef VRX_PRINTTOFILE_H
#define VRX_PRINTTOFILE_H

#include "VRX_String.h"

class CFile;

class VRX_PrintToFile {
public:
  VRX_PrintToFile();
  virtual ~VRX_PrintToFile();

  /* 1 and the caller's file pointer replaced by a new CFile for the path
  ** (the caller owns it; the old one is not touched), or 0 after a message. */
  int GetOutput();

  CFile **mFile;   // the caller's; null until InitializeDialog

protected:
  /* The field's path, "./" before a bare name. */
  virtual void GetPath(VRX_String &path) = 0;
  virtual void ClearPath() = 0;
  /* 1 when the user answers Yes. */
  virtual int AskReplace(VRX_String &message, unsigned short titleId) = 0;
  virtual void ShowError(unsigned short messageId, unsigned short titleId) = 0;
};

#endif
