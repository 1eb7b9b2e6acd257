/* Recurrence expansion over the date routines of either family (the 1991
** ones, or the extended range from 1901). A move of the 1991 routines past
** the last numbered day (out of range) ends the expansion like its end
** date: no later date could be stored. */
#include "morvane/cxdate.h"
#include "morvane/mvrecur.h"

namespace {

/* The routines of one family. */
struct Family {
  ERRCODE (*set)(MV_DATE *, U16, U16, U16);
  ERRCODE (*weekday)(MV_DATE *, U16 *);
  ERRCODE (*tomorrow)(MV_DATE *);
  ERRCODE (*yesterday)(MV_DATE *);
  ERRCODE (*compute)(const MV_DATE *, U16, U16, MV_DATE *);
};

const Family k1991 = {MV_DateSet, MV_DateGetDayOfWeek, MV_DateTomorrow, MV_DateYesterday, MV_DateCompute};
const Family k1901 = {MV_DateExtSet, MV_DateExtGetDayOfWeek, MV_DateExtTomorrow, MV_DateExtYesterday, MV_DateExtCompute};

const U32 kDataSize = sizeof(MV_DATE);

struct Expansion {
  const MV_RECURPARMS *rule;
  HLIST out;
  bool useExclDates;
  const Family *family;
  U16 seq;                  /* sequence number of the next date */
  U32 produced;             /* dates and skipped periods so far */
};

/* rc of a look-up: *found, or a real failure */
ERRCODE lookUp(HLIST list, const void *id, bool *found)
{
  *found = false;
  if (!list) return MV_OK;
  ERRCODE rc = MV_ListGet(list, id, nullptr);
  if (rc == MV_LIST_ENOT_FOUND) return MV_OK;
  if (rc == MV_OK) *found = true;
  return rc;
}

ERRCODE weekdayOf(const Expansion &x, const MV_DATE &d, U16 *w)
{
  MV_DATE copy = d;
  copy.InfoFlags = 0;
  return x.family->weekday(&copy, w);
}

ERRCODE isExcluded(const Expansion &x, const MV_DATE &d, bool *excluded)
{
  *excluded = false;
  if (x.rule->hExclDaysOfWeek) {
    U16 w = 0;
    ERRCODE rc = weekdayOf(x, d, &w);
    if (rc == MV_OK) rc = lookUp(x.rule->hExclDaysOfWeek, &w, excluded);
    if (rc != MV_OK || *excluded) return rc;
  }
  if (x.useExclDates) return lookUp(x.rule->hExclDateList, &d, excluded);
  return MV_OK;
}

ERRCODE produce(Expansion &x, const MV_DATE &d)
{
  ERRCODE rc = MV_ListAddLast(x.out, &x.seq, &d);
  if (rc != MV_OK) return rc;
  x.seq++;
  x.produced++;
  return MV_OK;
}

ERRCODE later(const MV_DATE &a, const MV_DATE &b, bool *isLater)
{
  S16 c = 0;
  ERRCODE rc = MV_DateCompare(&a, &b, &c);
  *isLater = c > 0;
  return rc;
}

ERRCODE selected(const Expansion &x, U16 id, bool *found)
{
  return lookUp(x.rule->StepSelList, &id, found);
}

/* Unit 2: the seven days from P, none after the end. */
ERRCODE weekly(Expansion &x, const MV_DATE &p)
{
  MV_DATE d = p;
  for (int i = 0; i < 7; i++) {
    bool past = false;
    ERRCODE rc = later(d, x.rule->DateEnd, &past);
    if (rc != MV_OK || past) return rc;
    U16 w = 0;
    bool sel = false, excl = false;
    rc = weekdayOf(x, d, &w);
    if (rc == MV_OK) rc = selected(x, w, &sel);
    if (rc == MV_OK && sel) rc = isExcluded(x, d, &excl);
    if (rc == MV_OK && sel && !excl) rc = produce(x, d);
    if (rc == MV_OK) rc = x.family->tomorrow(&d);
    if (rc == MV_DATE_ERR_OUT_OF_RANGE) return MV_OK;
    if (rc != MV_OK) return rc;
  }
  return MV_OK;
}

/* Units 3 and 4: P to the day before P plus one month, cut at the end. */
ERRCODE monthly(Expansion &x, const MV_DATE &p, bool byPosition)
{
  MV_DATE last;
  ERRCODE rc = x.family->compute(&p, 1, MV_DATE_UNIT_MONTHS, &last);
  if (rc == MV_OK) rc = x.family->yesterday(&last);
  bool cut = rc == MV_DATE_ERR_OUT_OF_RANGE;
  if (cut) rc = MV_OK;
  else if (rc == MV_OK) rc = later(last, x.rule->DateEnd, &cut);
  if (rc != MV_OK) return rc;
  if (cut) last = x.rule->DateEnd;

  MV_DATE d = p;
  for (;;) {
    bool past = false;
    rc = later(d, last, &past);
    if (rc != MV_OK || past) return rc;
    bool sel = false;
    if (!byPosition) {
      rc = selected(x, static_cast<U16>(d.dmy.Day - 1), &sel);
    } else {
      U16 w = 0, len = 0;
      rc = weekdayOf(x, d, &w);
      if (rc == MV_OK) rc = selected(x, static_cast<U16>(((d.dmy.Day - 1) / 7) * 7 + w), &sel);
      if (rc == MV_OK && !sel) rc = MV_DateGetNumDaysInMonth(d.dmy.Month, d.dmy.Year, &len);
      if (rc == MV_OK && !sel && d.dmy.Day + 7 > len) rc = selected(x, static_cast<U16>(28 + w), &sel);
    }
    bool excl = false;
    if (rc == MV_OK && sel) rc = isExcluded(x, d, &excl);
    if (rc == MV_OK && sel && !excl) rc = produce(x, d);
    if (rc == MV_OK) rc = x.family->tomorrow(&d);
    if (rc == MV_DATE_ERR_OUT_OF_RANGE) return MV_OK;
    if (rc != MV_OK) return rc;
  }
}

ERRCODE period(Expansion &x, const MV_DATE &p)
{
  switch (x.rule->StepUnit) {
  case MV_RECUR_DAILY: {
    bool excl = false;
    ERRCODE rc = isExcluded(x, p, &excl);
    if (rc == MV_OK && !excl) rc = produce(x, p);
    return rc;
  }
  case MV_RECUR_WEEKLY:
    return weekly(x, p);
  case MV_RECUR_MONTHLY_DAY:
    return monthly(x, p, false);
  case MV_RECUR_MONTHLY_POS:
    return monthly(x, p, true);
  default: {   /* yearly: no exclusions; 29 February of a common year is skipped */
    int leap = 0;
    MV_DateLeapYear(p.dmy.Year, &leap);
    if (p.dmy.Month == 1 && p.dmy.Day == 29 && !leap) {
      x.seq++;
      x.produced++;
      return MV_OK;
    }
    return produce(x, p);
  }
  }
}

/* The next period's first day; *over when it is past what can be stored. */
ERRCODE step(const Expansion &x, MV_DATE *p, bool *over)
{
  const MV_RECURPARMS *r = x.rule;
  *over = false;
  if (r->StepUnit == MV_RECUR_YEARLY) {
    // Set directly: 29 February stays, to be skipped in common years.
    const U16 year = static_cast<U16>(p->dmy.Year + r->StepSize);
    const U16 day = p->dmy.Day < 28 ? p->dmy.Day : 28;
    if (x.family->set(nullptr, day, p->dmy.Month, year) == MV_DATE_ERR_OUT_OF_RANGE) {
      *over = true;
      return MV_OK;
    }
    p->dmy.Year = year;
    p->InfoFlags = 0;
    return MV_OK;
  }
  static const U16 kUnit[] = {0, MV_DATE_UNIT_DAYS, MV_DATE_UNIT_WEEKS, MV_DATE_UNIT_MONTHS, MV_DATE_UNIT_MONTHS};
  MV_DATE next;
  ERRCODE rc = x.family->compute(p, r->StepSize, kUnit[r->StepUnit], &next);
  if (rc == MV_DATE_ERR_OUT_OF_RANGE) {
    *over = true;
    return MV_OK;
  }
  if (rc == MV_OK) *p = next;
  return rc;
}

ERRCODE checkSelection(HLIST sel)
{
  if (!sel) return MV_RECUR_ERR_NOSEL;
  U32 idSize = 0;
  if (MV_ListGetIdSize(sel, &idSize) != MV_OK) return MV_RECUR_ERR_QUERY;
  return idSize == 2 ? MV_OK : MV_RECUR_ERR_SIZE;
}

ERRCODE expand(U32 flags, const MV_RECURPARMS *rule, HLIST *phList, U32 maxCount, const Family &family)
{
  if (!phList) return MV_RECUR_ERR_NOLIST;
  bool created = false;
  ERRCODE rc = MV_OK;
  if (flags & MV_RECUR_CREATE) {
    *phList = nullptr;
    rc = MV_ListCreate(phList, sizeof(U16), kDataSize, MV_LIST_PLAIN, nullptr, nullptr);
    if (rc != MV_OK) return rc;
    created = true;
  } else if (flags & MV_RECUR_REUSE) {
    U32 size = 0;
    if (MV_ListGetDataSize(*phList, &size) != MV_OK) return MV_RECUR_ERR_QUERY;
    if (size != kDataSize) return MV_RECUR_ERR_SIZE;
    rc = MV_ListDeleteAll(*phList);
    if (rc != MV_OK) return rc;
  } else {
    return MV_RECUR_ERR_NOLIST;
  }

  if (!rule) rc = MV_RECUR_ERR_UNIT;
  else if (rule->StepUnit < MV_RECUR_DAILY || rule->StepUnit > MV_RECUR_YEARLY) rc = MV_RECUR_ERR_UNIT;
  else if (rule->StepUnit >= MV_RECUR_WEEKLY && rule->StepUnit <= MV_RECUR_MONTHLY_POS)
    rc = checkSelection(rule->StepSelList);
  /* a step of 0 never passes the end: refused rather than looping */
  if (rc == MV_OK && rule->StepSize == 0) rc = MV_RECUR_ERR_STEP;

  if (rc == MV_OK) {
    Expansion x = {rule, *phList, (flags & MV_RECUR_EXCLDATES) && rule->hExclDateList, &family, 1, 0};
    MV_DATE p = rule->DateStart;
    for (;;) {
      bool over = false;
      rc = period(x, p);
      if (rc == MV_OK) rc = step(x, &p, &over);
      if (rc != MV_OK || over) break;
      bool past = false;
      rc = later(p, rule->DateEnd, &past);
      if (rc != MV_OK || past || (maxCount && x.produced >= maxCount)) break;
    }
  }
  if (rc != MV_OK && created) MV_ListDestroy(phList);
  return rc;
}

} // namespace

ERRCODE MV_DateGenRecur(U32 flags, const MV_RECURPARMS *pRule, HLIST *phList, U32 maxCount)
{
  return expand(flags, pRule, phList, maxCount, k1991);
}

ERRCODE MV_DateExtGenRecur(U32 flags, const MV_RECURPARMS *pRule, HLIST *phList, U32 maxCount)
{
  return expand(flags, pRule, phList, maxCount, k1901);
}
