/* CBroadcaster: calls its listeners from the last registered to the first. */
#include "CListener.h"

CBroadcaster::CBroadcaster() : mEnabled(1) {}

CBroadcaster::CBroadcaster(const CBroadcaster &other)
    : VRX_TArray<CListener *>(), mEnabled(other.mEnabled) {}

CBroadcaster::~CBroadcaster() {
  for (U32 i = GetSize(); i > 0; i--) {
    if (i > GetSize()) continue;
    (*this)[i - 1]->RemoveBroadcaster(this);
  }
}

bool CBroadcaster::HasListener(CListener *listener) const {
  for (U32 i = 0; i < GetSize(); i++)
    if ((*this)[i] == listener) return true;
  return false;
}

void CBroadcaster::AddListener(CListener *listener) {
  if (!listener || HasListener(listener)) return;
  Add(listener);
  listener->AddBroadcaster(this);
}

void CBroadcaster::RemoveListener(CListener *listener) {
  for (U32 i = GetSize(); i > 0; i--)
    if ((*this)[i - 1] == listener) RemoveAt(i - 1);
  if (listener) listener->RemoveBroadcaster(this);
}

void CBroadcaster::BroadcastMessage(mID message, void *param) {
  if (!mEnabled) return;
  // By index from the end: a listener may remove itself or a later one.
  for (U32 i = GetSize(); i > 0; i--) {
    if (i > GetSize()) continue;
    CListener *listener = (*this)[i - 1];
    if (listener->IsListening()) listener->ListenToMessage(message, param);
  }
}
