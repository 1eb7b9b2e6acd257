/* VRX_ProfilePlace: where the download writes the server settings it
** fetched (the parameter file), when the directory it was given cannot
** take it.
**
**   D the file's directory, H the home directory
**   D there and writable                  the file as given
**   D there, not writable; or D missing
**     and its parent not writable         "No write permission to
**                                         directory:" D; with D not H
**                                         "Download file to directory:" H
**                                         is added and the error shown
**                                         (none when D is H); then H
**   D missing, parent writable, the
**     preference CreateDir set            D made, the file as given
**   else                                  asked "Directory D does not
**                                         exist. Do you want to create
**                                         it ?": Yes: D made; No: with D
**                                         not H "Download file to
**                                         directory:" H shown; then H
** Taking H: the file becomes H/"OfflineParameters" and H the off-line
** directory of the preferences. A D that cannot be made is taken as not
** writable. */
#ifndef VRX_PROFILEPLACE_H
#define VRX_PROFILEPLACE_H

#include "VRX_String.h"

class VRX_ProfilePlace {
public:
  virtual ~VRX_ProfilePlace();

  /* fileName in and out. */
  void Choose(VRX_String &fileName);

protected:
  virtual bool Exists(const VRX_String &directory) = 0;
  virtual bool Writable(const VRX_String &directory) = 0;
  virtual bool MakeDirectory(const VRX_String &directory) = 0;
  virtual VRX_String HomeDirectory() = 0;
  virtual bool CreateDirPreferred() = 0;
  /* Both titled "Unable to create profile file". */
  virtual void ShowError(const VRX_String &text) = 0;
  virtual bool AskYes(const VRX_String &text) = 0;
  virtual void SetOfflineDirectory(const VRX_String &directory) = 0;

private:
  void TakeHome(VRX_String &fileName, const VRX_String &home);
};

#endif
