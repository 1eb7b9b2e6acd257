/* The vCalendar viewer: one instance buffers its stream, parses it when the
** stream and the window are both there, and hands the events and to-dos of
** the first calendar to the items table.
**
** The buffered stream is capped at PLUGIN_STREAM_CAP bytes, a limit of this
** viewer: a longer stream, or one whose buffer cannot grow, fails with a
** message on the browser's status line and in the details pane, and nothing
** of it is parsed. An instance shows its first stream; later ones are taken
** and dropped. */
#ifndef CVCALPLUGIN_H
#define CVCALPLUGIN_H

#include <stddef.h>

#include "CHarvelinPlugin.h"
#include "vcaldef.h"

#define PLUGIN_STREAM_CAP (8L * 1024 * 1024)

class CMotifPluginView;
class CEventsTableView;
class CvCalStream;

class CvCalPlugin : public CHarvelinPlugin {
public:
  CvCalPlugin(NPP instance, unsigned short mode, CPluginArguments *arguments);
  ~CvCalPlugin() override;

  NPError SaveData(NPSavedData **) override { return NPERR_NO_ERROR; }
  NPError SetWindow(NPWindow *window) override;
  CHarvelinStream *CreateStream(char *type, NPStream *stream, unsigned char seekable, unsigned short stype) override;
  CPluginView *CreatePluginView() override;

  static NPError Initialize();
  static NPError Shutdown() { return NPERR_NO_ERROR; }

  /* Appends a block; false when the stream failed (too long, no memory). */
  bool ReadData(void *data, long length);
  ERRCODE StreamFinished(const char *url);
  ERRCODE ParsevCalData();

  /* Whether a stream was already taken: later ones are dropped. */
  bool TakeStream();

  unsigned short DisplayMode() const { return mDisplayMode; }
  CEventsTableView *Table() const { return mTable; }
  const char *VersionText() const { return mVersion; }
  rootPTree *Tree() const { return mTree; }
  bool Failed() const { return mFailure != nullptr; }
  const char *FailureText() const { return mFailure; }
  long BufferedLength() const { return mDataLength; }
  const char *BufferedData() const { return mData; }

  /* How the buffer grows (realloc); the tests make it fail. */
  static void *(*sGrowBuffer)(void *block, size_t size);

private:
  void Fail(const char *message);
  void FillTable();

  CMotifPluginView *mMotifView = nullptr;
  CEventsTableView *mTable = nullptr;
  long mDataLength = 0;
  long mCapacity = 0;
  char *mData = nullptr;
  int mStreamEnded = 0;
  unsigned short mDisplayMode;
  rootPTree *mTree = nullptr;
  MVBOOL mHasVersion = MV_FALSE;
  char mVersion[9] = {0};
  NPP mInstance;
  char *mURL = nullptr;
  const char *mFailure = nullptr;
  bool mFilled = false;
  bool mStreamTaken = false;
};

#endif
