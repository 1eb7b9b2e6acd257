/* CListener: the listener's own list of broadcasters. */
#include "CListener.h"

CListener::CListener() : mListening(1) {}

CListener::CListener(const CListener &other) : mListening(other.mListening) {}

CListener::~CListener() {
  // Take one broadcaster off the own list at a time: RemoveListener calls
  // back RemoveBroadcaster, which then finds nothing left to forget.
  while (mBroadcasters.GetSize() > 0) {
    CBroadcaster *b = mBroadcasters[mBroadcasters.GetSize() - 1];
    mBroadcasters.RemoveAt(mBroadcasters.GetSize() - 1);
    b->RemoveListener(this);
  }
}

void CListener::AddBroadcaster(CBroadcaster *broadcaster) {
  if (!HasBroadcaster(broadcaster)) mBroadcasters.Add(broadcaster);
}

void CListener::RemoveBroadcaster(CBroadcaster *broadcaster) {
  for (U32 i = mBroadcasters.GetSize(); i > 0; i--)
    if (mBroadcasters[i - 1] == broadcaster) mBroadcasters.RemoveAt(i - 1);
}

bool CListener::HasBroadcaster(CBroadcaster *broadcaster) const {
  for (U32 i = 0; i < mBroadcasters.GetSize(); i++)
    if (mBroadcasters[i] == broadcaster) return true;
  return false;
}
