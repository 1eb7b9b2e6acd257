#include "VRX_RequestThread.h"

VRX_RequestThread::~VRX_RequestThread()
{
  {
    std::unique_lock<std::mutex> held(mLock);
    mLent = false;
    mEnd = true;
    mChanged.wait(held, [this] { return !mRunning; });
  }
  mChanged.notify_all();
  if (mThread.joinable()) mThread.join();
}

void VRX_RequestThread::Add(Request request)
{
  std::unique_lock<std::mutex> held(mLock);
  bool here = mInline;
  if (!here && !mThread.joinable()) {
    try {
      mThread = std::thread(&VRX_RequestThread::Run, this);
    } catch (...) {
      here = true;
    }
  }
  if (!here) {
    mQueue.push_back(std::move(request));
    mChanged.notify_all();
    return;
  }
  if (mFailed) return;
  held.unlock();
  const bool ok = Call(request);
  held.lock();
  mDone++;
  if (!ok) mFailed = true;
}

void VRX_RequestThread::SetHeld(bool hold)
{
  std::lock_guard<std::mutex> held(mLock);
  mHeld = hold;
  mChanged.notify_all();
}

size_t VRX_RequestThread::Waiting()
{
  std::lock_guard<std::mutex> held(mLock);
  return mQueue.size();
}

bool VRX_RequestThread::Call(Request &request)
{
  bool ok = false;
  try {
    ok = request();
  } catch (...) {
  }
  request = nullptr;   // what it holds goes before the caller hears
  return ok;
}

void VRX_RequestThread::Lend()
{
  std::lock_guard<std::mutex> held(mLock);
  mLent = true;
  mChanged.notify_all();
}

void VRX_RequestThread::Reclaim()
{
  std::unique_lock<std::mutex> held(mLock);
  mLent = false;
  mChanged.wait(held, [this] { return !mRunning; });
}

bool VRX_RequestThread::Wait(size_t count)
{
  std::unique_lock<std::mutex> held(mLock);
  const bool lent = mLent;
  if (!lent) {
    mLent = true;
    mChanged.notify_all();
  }
  // a request not queued never runs: wait only for those there are
  mChanged.wait(held, [&] { return mFailed || mDone >= count || (!mRunning && (mHeld || mQueue.empty())); });
  while (mHeld && !mRunning && !mFailed && mDone < count && !mQueue.empty()) {
    Request request = std::move(mQueue.front());
    mQueue.pop_front();
    held.unlock();
    const bool done = Call(request);
    held.lock();
    mDone++;
    if (!done) mFailed = true;
  }
  const bool ok = !mFailed && mDone >= count;
  if (!lent) {
    mLent = false;
    mChanged.wait(held, [this] { return !mRunning; });
  }
  return ok;
}

size_t VRX_RequestThread::Done()
{
  std::lock_guard<std::mutex> held(mLock);
  return mDone;
}

void VRX_RequestThread::Clear()
{
  std::unique_lock<std::mutex> held(mLock);
  mChanged.wait(held, [this] { return !mRunning; });
  mQueue.clear();
  mDone = 0;
  mFailed = false;
}

void VRX_RequestThread::Run()
{
  std::unique_lock<std::mutex> held(mLock);
  for (;;) {
    mChanged.wait(held, [this] { return mEnd || (mLent && !mHeld && !mFailed && !mQueue.empty()); });
    if (mEnd) return;
    Request request = std::move(mQueue.front());
    mQueue.pop_front();
    mRunning = true;
    held.unlock();
    const bool ok = Call(request);
    held.lock();
    mRunning = false;
    mDone++;
    if (!ok) mFailed = true;
    mChanged.notify_all();
  }
}
