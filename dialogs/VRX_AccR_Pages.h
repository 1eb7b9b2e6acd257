/* The logic of the four pages of the access-rights dialog; each owns the
** arithmetic of its mask, its Motif page supplies the widget accessors.
**
** DESIGNATE (a set bit withholds a right)
**   0x1            no designate meaning, never changed here
**   0x2            all rights on servers before "A.02.53"
**   0x4 0x8 0x10   times of normal, personal, confidential entries
**   0x20 0x40 0x80 viewing and replying, same order
**   0x100 0x200 0x400 0x800  modifying normal, personal, confidential, public
**   0x1000 0x2000 0x4000     first task level (with the two below)
**   0x8000 0x10000 0x20000   viewing normal, personal, confidential tasks
**   0x40000 0x80000 0x100000 0x200000  modifying normal, personal,
**                  confidential, public tasks
**   above 0x200000 never changed here
** VIEWING (a set bit grants): two bits a class, times then details: normal
**   0x1 0x2, confidential 0x4 0x8, personal 0x10 0x20, level 4 0x40 0x80.
** TASKS: 0x1 withholds normal tasks, 0x2 grants personal, 0x4 confidential;
**   every other bit is kept as loaded.
** SCHEDULING: 0x1 withholds inviting the user; other bits kept.
*/
#ifndef VRX_ACCR_PAGES_H
#define VRX_ACCR_PAGES_H

#include "VRX_AccR_Book.h"

class VRX_AccR_DesigPage : public VRX_AccR_PageBase {
public:
  enum ERow { eNormal = 0, eConfidential = 1, ePersonal = 2 };
  enum EChoice { eCanModify = 0, eCanView = 1, eSeeTimes = 2, eSeeNothing = 3 };

  explicit VRX_AccR_DesigPage(VRX_Database &db) : VRX_AccR_PageBase(db) {}
  ~VRX_AccR_DesigPage() override;
  int GetPageData() override;
  void SetPageData() override;

  /* Shows mRights and the flags. */
  virtual void SetData() = 0;
  virtual int GetData() = 0;
  virtual int GetNormalEntryRights() = 0;
  virtual int GetConfidEntryRights() = 0;
  virtual int GetPersonEntryRights() = 0;
  virtual int GetPublicEntryRights() = 0;
  virtual int GetNormalTaskValue() = 0;
  virtual int GetConfidTaskValue() = 0;
  virtual int GetPersonTaskValue() = 0;
  virtual int GetPublicTaskValue() = 0;
  virtual int GetDefaultRightsValue() = 0;

  void InitPage(VRX_AccR_Book *book) { InitPageBase(book, VRX_AccR_Book::eDesignate); }
  void OnDefaultRights();
  void OnFullRights();
  void OnNoRights();
  void OnNormalEntries();
  void OnConfidEntries();
  void OnPersonEntries();
  void OnPublicEntries();
  void OnNormalTasks();
  void OnConfidTasks();
  void OnPersonTasks();
  void OnPublicTasks();

  /* The mask after choosing choice in the row; a choice outside 0 to 3
  ** changes nothing. */
  static unsigned long ApplyRowChoice(unsigned long mask, int row, int choice);
  /* The choice the mask gives the row: the times bit decides first. */
  static int RowChoice(unsigned long mask, int row);
  /* Some right to modify entries: a row at Can Modify or public entries. */
  static bool HasModifyRight(unsigned long mask);
  static unsigned long FullRights(unsigned long mask);
  static unsigned long NoRights(unsigned long mask);
  /* The task toggle of the class (0 normal, 1 confidential, 2 personal, 3
  ** public) turned on or off. */
  static unsigned long ApplyTask(unsigned long mask, int taskClass, int on);
  static bool TaskOn(unsigned long mask, int taskClass);

  void SetMask(unsigned long mask) { mRights = mask; }
};

class VRX_AccR_ViewPage : public VRX_AccR_PageBase {
public:
  enum ERow { eNormal = 0, eConfidential = 1, ePersonal = 2 };
  enum EChoice { eDetails = 1, eTimesOnly = 2, eNone = 3 };

  explicit VRX_AccR_ViewPage(VRX_Database &db) : VRX_AccR_PageBase(db) {}
  ~VRX_AccR_ViewPage() override;
  int GetPageData() override;
  void SetPageData() override;

  virtual int GetData() = 0;
  virtual void SetData() = 0;
  virtual int GetNormalEntryRights() = 0;
  virtual int GetConfidEntryRights() = 0;
  virtual int GetPersonEntryRights() = 0;
  virtual int GetDefaultRightsValue() = 0;

  void InitPage(VRX_AccR_Book *book) { InitPageBase(book, VRX_AccR_Book::eViewing); }
  void OnDefaultRights();
  void OnFullRights();
  void OnNoRights();
  void OnNormalEntries();
  void OnConfidEntries();
  void OnPersonEntries();

  static unsigned long ApplyRowChoice(unsigned long mask, int row, int choice);
  /* The details bit decides first. */
  static int RowChoice(unsigned long mask, int row);

  void SetMask(unsigned long mask) { mRights = mask; }
};

class VRX_AccR_TasksPage : public VRX_AccR_PageBase {
public:
  explicit VRX_AccR_TasksPage(VRX_Database &db) : VRX_AccR_PageBase(db) {}
  ~VRX_AccR_TasksPage() override;
  int GetPageData() override;
  void SetPageData() override;

  /* Reads the toggles into the mask (handed to the book unless the
  ** defaults are used); always 1. */
  virtual int GetData();
  virtual void SetData() = 0;
  virtual int GetNormalTask() = 0;
  virtual int GetConfidTask() = 0;
  virtual int GetPersonalTask() = 0;
  virtual int GetDefaultRightsValue() = 0;

  void InitPage(VRX_AccR_Book *book) { InitPageBase(book, VRX_AccR_Book::eTasks); }
  void OnDefaultRights();
  void OnFullRights();
  void OnNoRights();

  /* The mask of the three toggles over the bits the page does not own. */
  static unsigned long Compose(unsigned long mask, int normal, int confidential, int personal);

  void SetMask(unsigned long mask) { mRights = mask; }
};

class VRX_AccR_SchedPage : public VRX_AccR_PageBase {
public:
  explicit VRX_AccR_SchedPage(VRX_Database &db) : VRX_AccR_PageBase(db) {}
  ~VRX_AccR_SchedPage() override;
  int GetPageData() override;
  void SetPageData() override;

  virtual int GetData() { return 1; }
  virtual void SetData() = 0;
  virtual int GetCanInvite() = 0;
  virtual int GetDefaultRightsValue() = 0;

  void InitPage(VRX_AccR_Book *book) { InitPageBase(book, VRX_AccR_Book::eScheduling); }
  void OnDefaultRights();
  void OnCanInvite();

  void SetMask(unsigned long mask) { mRights = mask; }
};

#endif
