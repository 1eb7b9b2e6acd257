/* VRX_TicTac: the busy-cursor guard of long operations.
**
** Guards live on the stack only and form a stack of their own through
** mPrevious and sTopTicTac. Only the outermost guard (mPrevious null) changes
** the cursor, through CApplication::SetBusyCursor / SetDefaultCursor, and
** only while sVisible is non-zero and the application object exists; a
** guard made while another lives only links itself in.
**
** A guard built with 0 stops itself (default cursor) when its scope ends,
** so an exception leaving the scope restores the cursor too; one built with
** any other value leaves the cursor as it is.
*/
#ifndef VRX_TICTAC_H
#define VRX_TICTAC_H

#include <cstddef>

#include "morvane/defs.h"

class VRX_TicTac {
public:
  explicit VRX_TicTac(int noAutoStop = 0);
  ~VRX_TicTac();
  VRX_TicTac(const VRX_TicTac &) = delete;
  VRX_TicTac &operator=(const VRX_TicTac &) = delete;

  void Start() { SetBusyCursor(1); }
  void StartNow() { SetBusyCursor(1); }
  void Next() {}   // the progress tick of long loops
  void Stop() { SetBusyCursor(0); }
  void SetBusyCursor(int busy);

  /* 0 while printing: no guard changes the cursor. */
  static void Visible(int visible) { sVisible = visible; }
  static int IsVisible() { return sVisible; }
  /* Forgets every guard; once at the start of the application's Run. */
  static void Initialise() { sTopTicTac = nullptr; }
  static VRX_TicTac *Top() { return sTopTicTac; }

  /* Guards are never made on the heap: both forms answer null. */
  static void *operator new(std::size_t) noexcept { return nullptr; }
  static void *operator new[](std::size_t) noexcept { return nullptr; }
  static void operator delete(void *) noexcept {}
  static void operator delete[](void *) noexcept {}

private:
  VRX_TicTac *mPrevious;   // innermost guard when this one was made; null: outermost
  S32 mAutoStop;           // 1: the destructor calls Stop

  static VRX_TicTac *sTopTicTac;   // innermost live guard
  static int sVisible;             // 1: cursor changes allowed
};

#endif
