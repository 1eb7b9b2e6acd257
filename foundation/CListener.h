/* CListener and CBroadcaster: numbered messages from an object that has
** something to say to the objects registered with it.
**
** A broadcaster holds plain pointers to its listeners, each once, in the order
** of registration, and calls them from the last registered to the first. Each
** listener keeps its own list of the broadcasters it is registered with; the
** destructor of either side detaches it from the other. Neither side owns the
** other.
*/
#ifndef CLISTENER_H
#define CLISTENER_H

#include "VRX_TArray.h"

typedef S32 mID;   // message number; the meaning belongs to the sender

class CBroadcaster;

class CListener {
public:
  CListener();
  CListener(const CListener &other);           // listens, registered nowhere
  CListener &operator=(const CListener &) { return *this; }
  virtual ~CListener();                        // detaches from every broadcaster

  virtual void ListenToMessage(mID message, void *param) = 0;

  void AddBroadcaster(CBroadcaster *broadcaster);      // records it once
  void RemoveBroadcaster(CBroadcaster *broadcaster);   // forgets it
  bool HasBroadcaster(CBroadcaster *broadcaster) const;

  bool IsListening() const { return mListening != 0; }
  void StartListening() { mListening = 1; }
  void StopListening() { mListening = 0; }

private:
  S32 mListening;                              // messages arrive only while non-zero
  VRX_TArray<CBroadcaster *> mBroadcasters;    // registered with these
};

class CBroadcaster : public VRX_TArray<CListener *> {
public:
  CBroadcaster();
  CBroadcaster(const CBroadcaster &other);     // no listeners; the enabled flag copied
  CBroadcaster &operator=(const CBroadcaster &) = delete;
  virtual ~CBroadcaster();                     // tells each listener, last first

  void AddListener(CListener *listener);
  void RemoveListener(CListener *listener);
  bool HasListener(CListener *listener) const;
  void BroadcastMessage(mID message, void *param);

  bool IsBroadcasting() const { return mEnabled != 0; }
  void StartBroadcasting() { mEnabled = 1; }
  void StopBroadcasting() { mEnabled = 0; }

private:
  S32 mEnabled;                                // messages are sent only while non-zero
};

#endif
