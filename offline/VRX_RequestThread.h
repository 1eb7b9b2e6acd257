/* VRX_RequestThread: server requests run one after another on a thread of
** their own, so that the server answers the next one while the caller
** files the last answer or writes its store.
**
** The session is the caller's: the thread runs requests only while the
** caller lends it the connection (Lend, until Reclaim), and the caller
** makes no call on that session meanwhile. Reclaim waits for the request
** under way, so when it returns nothing is in flight and the rest of the
** program may use the session again; a cancel between two lendings waits
** for nothing.
**
** A request answers false when it failed: the thread then starts no
** further one, and the caller reads the failure from the request's own
** answer. Requests and their answers belong to the caller; the thread
** touches them only while it runs one. */
#ifndef VRX_REQUESTTHREAD_H
#define VRX_REQUESTTHREAD_H

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class VRX_RequestThread {
public:
  typedef std::function<bool()> Request;

  VRX_RequestThread() = default;
  /* Reclaims the connection and ends the thread. */
  ~VRX_RequestThread();
  VRX_RequestThread(const VRX_RequestThread &) = delete;
  VRX_RequestThread &operator=(const VRX_RequestThread &) = delete;

  /* Queues a request (the thread starts with the first); when no thread
  ** can be made it runs here at once. */
  void Add(Request request);
  void Lend();
  void Reclaim();
  /* Waits until count requests have run, or one failed; lends the
  ** connection meanwhile when it was not lent. True when count ran and
  ** none failed. */
  bool Wait(size_t count);
  /* Requests run so far (the failed one included). */
  size_t Done();
  /* Drops the requests not started and starts counting again. */
  void Clear();
  /* Requests queued and not started. */
  size_t Waiting();
  /* Each request runs in Add, on the caller's thread (as without a thread). */
  void SetInline(bool runInline) { mInline = runInline; }
  /* While held the thread starts no request, lent or not: Wait runs those
  ** it waits for on the caller's thread (tests: what is queued and not
  ** waited for stays queued). */
  void SetHeld(bool held);

  /* Lends the connection for a scope. */
  struct Lent {
    VRX_RequestThread &thread;
    explicit Lent(VRX_RequestThread &t) : thread(t) { thread.Lend(); }
    ~Lent() { thread.Reclaim(); }
    Lent(const Lent &) = delete;
    Lent &operator=(const Lent &) = delete;
  };

private:
  void Run();
  static bool Call(Request &request);

  std::mutex mLock;
  std::condition_variable mChanged;
  std::deque<Request> mQueue;   // under mLock
  size_t mDone = 0;             // under mLock
  bool mLent = false, mRunning = false, mFailed = false, mEnd = false, mHeld = false;   // under mLock
  std::thread mThread;
  bool mInline = false;   // the caller's alone
};

#endif
