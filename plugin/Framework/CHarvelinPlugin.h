/* One plug-in instance; the object is kept in the instance's pdata, and
** the NPP_ calls reach it from there. */
#ifndef CHARVELINPLUGIN_H
#define CHARVELINPLUGIN_H

#include "CHarvelinMemObject.h"

class CPluginView;
class CPluginArguments;
class CPellorine;
class CHarvelinStream;

class CHarvelinPlugin : public CHarvelinMemObject {
public:
  /* Takes the arguments (none when they could not be made). */
  CHarvelinPlugin(NPP instance, unsigned short mode, CPluginArguments *arguments);
  virtual ~CHarvelinPlugin();

  virtual NPError SaveData(NPSavedData **) { return NPERR_NO_ERROR; }
  virtual NPError SetWindow(NPWindow *window);
  virtual void Print(NPPrint *print);
  virtual unsigned char Handle_Event(void *) { return 0; }
  virtual CHarvelinStream *CreateStream(char *type, NPStream *stream, unsigned char seekable, unsigned short stype);
  virtual CPluginView *CreatePluginView();
  virtual unsigned char PrintFull(NPFullPrint &) { return 0; }
  virtual void PrintEmbeded(NPEmbedPrint &) {}

  CPluginView *View() const { return mView; }
  CPluginArguments *Arguments() const { return mArguments; }
  unsigned short Mode() const { return mMode; }

protected:
  CPluginView *mView = nullptr;
  unsigned short mMode;
  CPluginArguments *mArguments;
  CPellorine *mBrowser;
};

/* The hooks of the concrete plug-in. */
CHarvelinPlugin *CreateHarvelinPlugin(NPP instance, unsigned short mode, CPluginArguments *arguments,
                                      NPSavedData *saved);
NPError InitializeHarvelinPlugin();
void ShutdownHarvelinPlugin();
jref InitializeJavaClass();

#endif
