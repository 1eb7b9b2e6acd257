/* Kill test of the local store.
**
** A child process works on a local store through the server API, one call
** at a time (events with instances, attendances and a comment, rewritten
** and deleted; address-book entries created, rewritten and deleted). Before
** each call it tells the parent what it is about to do, and after each
** success that the call returned, through a pipe. The parent kills the
** child with SIGKILL at a random point, then validates the store (which
** plays back a journal left by the kill), opens it, reads every
** acknowledged record back whole and checks that the call in flight is
** either wholly there or wholly absent. Then the next child goes on.
**
**   hv_local_killtest [--kills N] [--seed S] [--sync] [--no-journal] [--dir D]
**
** --sync turns durability on; --no-journal has the child write without the
** journal, to show the faults the test finds then (it fails).
** Exit code 0 when every check held; the figures go to standard output. */
#include "serverapi.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "apiagenda.h"
#include "ovicmp.h"
#include "lsjournal.h"
#include "lstcreate.h"
#include "lstcodes.h"
#include "lstvalid.h"

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr U16 kNode = 7;
constexpr U16 kOwner = 300;
constexpr U16 kPeople[] = {301, 302};

enum Op : U32 { kNone, kEventCreate, kEventWrite, kEventDelete, kEntryCreate, kEntryWrite, kEntryDelete };
const char *const kOpNames[] = {"", "event create", "event rewrite", "event delete", "entry create", "entry rewrite",
                                "entry delete"};

/* One message of the child, written whole (well below PIPE_BUF). */
struct Msg {
  U32 done;            /* 0 about to call, 1 returned 0, 2 failed */
  U32 op;
  U32 tag;             /* the record's own number, in its title or name */
  U32 version;         /* the version the call writes */
  U32 instances;       /* event create: instances asked for, then stored */
  U32 attendances;     /* event create: attendances stored */
  U32 code;            /* failed: the call's result */
  OVIAPI_xEvendId event;
  OVIAPI_xFHId entry;
};

struct Event {
  OVIAPI_xEvendId id;
  U32 tag, version, instances, attendances;
};
struct Entry {
  OVIAPI_xFHId id;
  U32 tag, version;
};

struct Model {
  std::map<U32, Event> events;    /* by tag */
  std::map<U32, Entry> entries;   /* by tag */
  U32 nextTag = 1;
};

struct Figures {
  U32 kills = 0, inFlight = 0, landed = 0, undone = 0, recovered = 0;
  U32 acknowledged = 0, readBack = 0, lost = 0, halfDone = 0, refusedOpen = 0, rebuilds = 0, cuts = 0;
  U32 byOp[7] = {0};
};

std::string gData, gIndex;
bool gNoJournal = false;   /* the child writes without the journal: shows what the test catches */
OVIAPI_xAddressBookId gBook;
int gFailures = 0;

void fail(const char *what, U32 tag, U32 code = 0)
{
  if (gFailures++ < 20) fprintf(stderr, "killtest: %s (record %u, code 0x%X)\n", what, tag, code);
}

std::string title_of(U32 tag, U32 version) { return "ev " + std::to_string(tag) + " v" + std::to_string(version); }
std::string last_of(U32 tag) { return "k" + std::to_string(tag); }
std::string first_of(U32 version) { return "v" + std::to_string(version); }

U32 count_of(HLIST list)
{
  U32 n = 0;
  if (list) MV_ListGetElemNum(list, &n);
  return n;
}

void destroy(HLIST *list)
{
  if (*list) MV_ListDestroy(list);
  *list = nullptr;
}

BaseAccess *open_session()
{
  BaseAccess *ba = nullptr;
  ERRCODE rc = ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, gData.c_str(), gIndex.c_str());
  if (rc) return nullptr;
  ba->CurrentItemId = kOwner;
  ba->CurrentNodeId = kNode;
  return ba;
}

/* A call that returned 0, into the model. */
void apply(Model &model, const Msg &m)
{
  switch (m.op) {
  case kEventCreate: model.events[m.tag] = {m.event, m.tag, 1, m.instances, m.attendances}; break;
  case kEventWrite: model.events[m.tag].version = m.version; break;
  case kEventDelete: model.events.erase(m.tag); break;
  case kEntryCreate: model.entries[m.tag] = {m.entry, m.tag, 1}; break;
  case kEntryWrite: model.entries[m.tag].version = m.version; break;
  default: model.entries.erase(m.tag); break;
  }
}

/* ---- the child ---- */

void say(int fd, const Msg &m)
{
  while (write(fd, &m, sizeof m) < 0 && errno == EINTR) {
  }
}

ERRCODE event_read(BaseAccess *ba, const OVIAPI_xEvendId &id, OVIAPI_Event *ev, U32 *instances, U32 *attendances)
{
  HLIST inst = nullptr, att = nullptr;
  ERRCODE rc = EventGetById(ba, &id, ev, &inst, &att);
  if (instances) *instances = count_of(inst);
  if (attendances) *attendances = count_of(att);
  destroy(&inst);
  destroy(&att);
  return rc;
}

ERRCODE event_create(BaseAccess *ba, Msg *m, std::mt19937 &rng)
{
  HLIST people = nullptr, times = nullptr;
  MV_ListCreate(&people, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr);
  TimeAndMiscListCreate(&times);
  U32 invited = 1 + rng() % 2;
  for (U32 k = 0; k < invited; k++) {
    OVIAPI_xItemId who = {kPeople[k], kNode};
    MV_ListAddLast(people, &who, nullptr);
  }
  for (U32 k = 0; k < m->instances; k++) {
    OVIAPI_TimeAndMisc t = {1440 * (200 + m->tag % 300) + 90 * k, 60, 0};
    MV_ListAddLast(times, &t, nullptr);
  }
  OVIAPI_Event ev;
  EventSetNull(ba, &ev);
  strcpy(ev.EventTitle, title_of(m->tag, 1).c_str());
  memset(&m->event, 0, sizeof m->event);
  std::string comment = "comment of " + std::to_string(m->tag);
  ERRCODE rc = EventCreate(ba, 0, 0, &ev, people, times, comment.c_str(), nullptr, &m->event, nullptr);
  destroy(&people);
  destroy(&times);
  if (!rc) rc = event_read(ba, m->event, &ev, &m->instances, &m->attendances);
  return rc;
}

ERRCODE event_write(BaseAccess *ba, const Msg &m)
{
  OVIAPI_Event ev;
  ERRCODE rc = event_read(ba, m.event, &ev, nullptr, nullptr);
  if (rc) return rc;
  strcpy(ev.EventTitle, title_of(m.tag, m.version).c_str());
  return EventWrite(ba, 0, &ev);
}

ERRCODE entry_write(BaseAccess *ba, Msg *m, bool create)
{
  OVIAPI_AddressBookEntry e;
  if (create) {
    ABEntrySetNull(0, 0, &e);
    e.xABId = gBook;
    strcpy(e.LastName, last_of(m->tag).c_str());
  } else {
    ERRCODE rc = ABEntryGetById(ba, 0, 0, &m->entry, &e);
    if (rc) return rc;
  }
  strcpy(e.FirstName, first_of(m->version).c_str());
  if (!create) return ABEntryUpdate(ba, 0, &e, nullptr);
  memset(&m->entry, 0, sizeof m->entry);
  return ABEntryCreate(ba, 0, &e, nullptr, &m->entry);
}

template <typename M>
U32 pick_tag(const M &map, std::mt19937 &rng)
{
  auto it = map.begin();
  std::advance(it, rng() % map.size());
  return it->first;
}

[[noreturn]] void child(int fd, Model model, U32 seed)
{
  std::mt19937 rng(seed);
  BaseAccess *ba = open_session();
  if (ba && gNoJournal) LsJournalEnable(ba, 0);
  if (!ba) {
    Msg m = {};
    m.done = 2;
    say(fd, m);
    _exit(2);
  }
  for (;;) {
    Msg m = {};
    U32 r = rng() % 100;
    const bool fewEvents = model.events.size() < 8, manyEvents = model.events.size() > 60;
    const bool fewEntries = model.entries.size() < 8, manyEntries = model.entries.size() > 60;
    if (r < 30) m.op = manyEvents ? kEventDelete : kEventCreate;
    else if (r < 45) m.op = fewEvents ? kEventCreate : kEventWrite;
    else if (r < 58) m.op = fewEvents ? kEventCreate : kEventDelete;
    else if (r < 78) m.op = manyEntries ? kEntryDelete : kEntryCreate;
    else if (r < 90) m.op = fewEntries ? kEntryCreate : kEntryWrite;
    else m.op = fewEntries ? kEntryCreate : kEntryDelete;
    if (m.op == kEventCreate || m.op == kEntryCreate) {
      m.tag = model.nextTag++;
      m.version = 1;
      m.instances = 1 + rng() % 4;
    } else if (m.op == kEventWrite || m.op == kEventDelete) {
      const Event &e = model.events[pick_tag(model.events, rng)];
      m.tag = e.tag;
      m.event = e.id;
      m.version = e.version + (m.op == kEventWrite);
    } else {
      const Entry &e = model.entries[pick_tag(model.entries, rng)];
      m.tag = e.tag;
      m.entry = e.id;
      m.version = e.version + (m.op == kEntryWrite);
    }
    say(fd, m);
    ERRCODE rc = 0;
    switch (m.op) {
    case kEventCreate: rc = event_create(ba, &m, rng); break;
    case kEventWrite: rc = event_write(ba, m); break;
    case kEventDelete: rc = EventDeleteById(ba, 0, &m.event, nullptr, nullptr); break;
    case kEntryCreate: rc = entry_write(ba, &m, true); break;
    case kEntryWrite: rc = entry_write(ba, &m, false); break;
    default: rc = ABEntryDeleteById(ba, 0, &m.entry); break;
    }
    m.done = rc ? 2 : 1;
    m.code = rc;
    say(fd, m);
    if (rc) _exit(3);
    apply(model, m);
  }
}

/* ---- the parent's checks ---- */

/* 1 when the event reads back whole as the model has it, 0 when it is
** absent altogether (the event and every instance), -1 otherwise. */
int event_state(BaseAccess *ba, const Event &want, U32 *version)
{
  OVIAPI_Event ev;
  U32 instances = 0, attendances = 0;
  ERRCODE rc = event_read(ba, want.id, &ev, &instances, &attendances);
  if (rc) {
    for (U16 i = 1; i <= want.instances; i++) {
      OVIAPI_xInstanceId inst = {want.id, i};
      OVIAPI_Event e2;
      OVIAPI_EventInstance in;
      if (EvInstGetById(ba, &inst, &e2, &in, nullptr) == 0) return -1;
    }
    return 0;
  }
  if (instances != want.instances || attendances != want.attendances) return -1;
  for (U32 v = want.version; v <= want.version + 1; v++)
    if (title_of(want.tag, v) == ev.EventTitle) {
      *version = v;
      OVIAPI_xInstanceId first = {want.id, 1};
      char comment[64] = "";
      U32 len = 0;
      if (EvInstCommentGet(ba, 0, &first, comment, sizeof comment, &len, nullptr) != 0) return -1;
      return "comment of " + std::to_string(want.tag) == comment ? 1 : -1;
    }
  return -1;
}

int entry_find(BaseAccess *ba, U32 tag, OVIAPI_xFHId *id);

/* As event_state for an entry: wholly absent is no entry by its id and
** none of its name in the book. */
int entry_state(BaseAccess *ba, const Entry &want, U32 *version)
{
  OVIAPI_AddressBookEntry e;
  ERRCODE rc = ABEntryGetById(ba, 0, 0, &want.id, &e);
  OVIAPI_xFHId other;
  if (rc) return rc == LST_E_ABENTRYABSENT && entry_find(ba, want.tag, &other) == 0 ? 0 : -1;
  if (last_of(want.tag) != e.LastName) return -1;
  for (U32 v = want.version; v <= want.version + 1; v++)
    if (first_of(v) == e.FirstName) {
      *version = v;
      return 1;
    }
  return -1;
}

/* The owner's events in the store, by tag (titles "ev <tag> v<n>"). */
std::map<U32, OVIAPI_Event> events_listed(BaseAccess *ba, bool *ok)
{
  std::map<U32, OVIAPI_Event> out;
  OVIAPI_xItemId me = {kOwner, kNode};
  U32 set = 0, count = 0;
  *ok = EventSelectForOwner(ba, 0, 0, 0, &me, &set, &count) == 0;
  if (!*ok) return out;
  for (U32 step = 1;; step = 2) {
    HLIST events = nullptr;
    U8 end = 0;
    ERRCODE rc = EventEnum(ba, step, 0, set, 50, &events, nullptr, nullptr, &end);
    if (rc) {
      *ok = count == 0;
      destroy(&events);
      break;
    }
    OVIAPI_xEvendId id;
    OVIAPI_Event ev;
    for (ERRCODE lr = MV_ListGetFirst(events, &id, &ev); lr == 0; lr = MV_ListGetNext(events, &id, &ev)) {
      unsigned tag = 0, v = 0;
      if (sscanf(ev.EventTitle, "ev %u v%u", &tag, &v) == 2) out[tag] = ev;
    }
    destroy(&events);
    if (end) break;
  }
  SetDeleteById(ba, 0, set);
  if (out.size() != count) *ok = false;
  return out;
}

/* The entry named after tag, found by a select: 1 found whole (its id in
** *id), 0 none, -1 more than one or unreadable. */
int entry_find(BaseAccess *ba, U32 tag, OVIAPI_xFHId *id)
{
  std::string cond = "LASTNAME == \"" + last_of(tag) + "\"";
  OVIAPI_xFHId last;
  U32 set = 0, count = 0;
  U8 limit = 0;
  if (ABEntrySelect(ba, 0, gBook, 0, cond.c_str(), nullptr, 0, 0, nullptr, &last, &set, &count, &limit) != 0) return -1;
  int state = count == 0 ? 0 : count == 1 ? 1 : -1;
  if (state == 1) {
    HLIST list = nullptr;
    U8 more = 0;
    if (ABEntryEnum(ba, 1, 0, set, 5, &list, &more) != 0 || count_of(list) != 1) state = -1;
    OVIAPI_AddressBookEntry e;
    if (state == 1 && MV_ListGetFirst(list, id, &e) != 0) state = -1;
    if (state == 1 && first_of(1) != e.FirstName) state = -1;
    destroy(&list);
  }
  SetDeleteById(ba, 0, set);
  return state;
}

/* Every record of the model reads back whole at its version; the one that
** the rewrite or delete in flight (ops write, remove) touched is at either
** version, or wholly gone; a delete that landed leaves the model. */
template <typename R, typename State>
void check_kept(BaseAccess *ba, std::map<U32, R> &records, State state_of, const Msg &flight, U32 write, U32 remove,
                const char *what, Figures &f)
{
  std::string half = std::string("the call in flight is half done on this ") + what;
  std::string lost = std::string("an acknowledged ") + what + " is lost or damaged";
  for (auto it = records.begin(); it != records.end();) {
    R &r = it->second;
    U32 v = 0;
    int state = state_of(ba, r, &v);
    bool flying = (flight.op == write || flight.op == remove) && flight.tag == r.tag;
    f.acknowledged++;
    if (state == 1 && (v == r.version || (flying && flight.op == write))) {
      f.readBack++;
      if (flying && v != r.version) f.landed++, r.version = v;
      else if (flying) f.undone++;
    } else if (state == 0 && flying && flight.op == remove) {
      f.readBack++;   /* the delete in flight landed whole */
      f.landed++;
      it = records.erase(it);
      continue;
    } else if (state == -1 && flying) {
      f.halfDone++, fail(half.c_str(), r.tag);
    } else {
      f.lost++, fail(lost.c_str(), r.tag);
    }
    ++it;
  }
}

/* Checks the store against the model after a kill; the call in flight (op
** kNone: none) is resolved into the model. */
void check(Model &model, const Msg &flight, Figures &f)
{
  LsRepairStats before, after;
  LsRepairStatsGet(&before);
  LsJournalStats jb, ja;
  LsJournalStatsGet(&jb);
  if (getenv("HV_KILL_KEEP")) {
    /* the files as the kill left them, for a look at a failure */
    std::error_code ec;
    for (const std::string &p : {gData, gIndex, gData + LS_JOURNAL_SUFFIX})
      std::filesystem::copy_file(p, p + ".killed", std::filesystem::copy_options::overwrite_existing, ec);
  }
  ERRCODE rc = LST_Validate(gData.c_str(), gIndex.c_str(), 0);
  LsRepairStatsGet(&after);
  LsJournalStatsGet(&ja);
  f.recovered += ja.recoveries - jb.recoveries;
  f.rebuilds += after.indexRebuilds - before.indexRebuilds;
  f.cuts += after.tailsCut - before.tailsCut;
  if (rc) {
    f.refusedOpen++;
    fail("the store does not validate", 0, rc);
  }
  if (after.indexRebuilds != before.indexRebuilds || after.tailsCut != before.tailsCut)
    fail("validation had to repair the store", 0);
  BaseAccess *ba = open_session();
  if (!ba) {
    f.refusedOpen++;
    fail("the store does not open", 0);
    return;
  }
  check_kept(ba, model.events, event_state, flight, kEventWrite, kEventDelete, "event", f);
  bool ok = false;
  std::map<U32, OVIAPI_Event> listed = events_listed(ba, &ok);
  if (!ok) fail("the owner's events cannot be listed", 0);
  if (flight.op == kEventCreate) {
    auto it = listed.find(flight.tag);
    if (it != listed.end()) {
      Event e = {it->second.xEventId, flight.tag, 1, flight.instances, 0};
      OVIAPI_Event ev;
      U32 n = 0, att = 0, v = 0;
      event_read(ba, e.id, &ev, &n, &att);
      e.attendances = att;
      /* each instance has its attendances: as many on each */
      if (n != flight.instances || att % n || event_state(ba, e, &v) != 1) {
        f.halfDone++;
        fail("the event created in flight is half made", flight.tag);
      } else {
        f.landed++;
        model.events[flight.tag] = e;
      }
    } else {
      f.undone++;
    }
  }
  for (auto &it : listed)
    if (!model.events.count(it.first)) fail("an event the model does not have is listed", it.first);
  if (listed.size() != model.events.size()) fail("the number of events listed is wrong", (U32)listed.size());

  check_kept(ba, model.entries, entry_state, flight, kEntryWrite, kEntryDelete, "entry", f);
  if (flight.op == kEntryCreate) {
    OVIAPI_xFHId id;
    int state = entry_find(ba, flight.tag, &id);
    if (state == 1) f.landed++, model.entries[flight.tag] = {id, flight.tag, 1};
    else if (state == 0) f.undone++;
    else f.halfDone++, fail("the entry created in flight is half made", flight.tag);
  }
  DisconnectFromLst(&ba);
}

ERRCODE make_store()
{
  unlink((gData + LS_JOURNAL_SUFFIX).c_str());
  ERRCODE rc = LST_Create(gData.c_str(), gIndex.c_str());
  if (rc) return rc;
  BaseAccess *ba = open_session();
  if (!ba) return 1;
  OVIAPI_xItemId owner = {kOwner, kNode};
  rc = LST_OwnerSet(ba, &owner, "calhost");
  for (U16 id : {kOwner, kPeople[0], kPeople[1]}) {
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = {id, kNode};
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, "Person");
    if (!rc) rc = LST_ItemAddOrUpdate(ba, 0, &it);
  }
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  strcpy(b.Name, "Kills");
  memset(&gBook, 0, sizeof gBook);
  if (!rc) rc = AddressBookCreate(ba, 0, &gBook, &b);
  if (!rc) rc = LST_FileStampValid(ba);
  ERRCODE cr = DisconnectFromLst(&ba);
  return rc ? rc : cr;
}

/* The checks take an event and an entry created and deleted (tag 0) as
** wholly absent, so that a delete in flight that landed is told apart. */
bool checks_see_deletes(std::mt19937 &rng)
{
  BaseAccess *ba = open_session();
  if (!ba) return false;
  Msg m = {};
  m.instances = 2;
  m.version = 1;
  Entry en = {};
  en.version = 1;
  bool ok = event_create(ba, &m, rng) == 0 && entry_write(ba, &m, true) == 0;
  Event ev = {m.event, 0, 1, m.instances, m.attendances};
  en.id = m.entry;
  U32 v = 0;
  ok = ok && event_state(ba, ev, &v) == 1 && entry_state(ba, en, &v) == 1;
  ok = ok && EventDeleteById(ba, 0, &ev.id, nullptr, nullptr) == 0 && ABEntryDeleteById(ba, 0, &en.id) == 0;
  ok = ok && event_state(ba, ev, &v) == 0 && entry_state(ba, en, &v) == 0;
  DisconnectFromLst(&ba);
  return ok;
}

}  // namespace

int main(int argc, char **argv)
{
  U32 kills = 50, seed = 1;
  bool sync = false;
  std::string dir;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--kills" && i + 1 < argc) kills = (U32)strtoul(argv[++i], nullptr, 10);
    else if (a == "--seed" && i + 1 < argc) seed = (U32)strtoul(argv[++i], nullptr, 10);
    else if (a == "--dir" && i + 1 < argc) dir = argv[++i];
    else if (a == "--sync") sync = true;
    else if (a == "--no-journal") gNoJournal = true;
    else {
      fprintf(stderr, "usage: %s [--kills N] [--seed S] [--sync] [--no-journal] [--dir D]\n", argv[0]);
      return 2;
    }
  }
  char tmpl[] = "/tmp/hvkillXXXXXX";
  if (dir.empty()) {
    if (!mkdtemp(tmpl)) return 2;
    dir = tmpl;
  }
  gData = dir + "/OfflineData";
  gIndex = dir + "/OfflineIndex";
  LsJournalSyncDefaultSet(sync ? 1 : 0);
  ERRCODE rc = make_store();
  if (rc) {
    fprintf(stderr, "killtest: the store cannot be made (0x%X)\n", rc);
    return 1;
  }
  std::mt19937 rng(seed);
  if (!checks_see_deletes(rng)) {
    fprintf(stderr, "killtest: the checks do not see a deleted record as absent\n");
    return 1;
  }
  Model model;
  Figures f;
  for (U32 round = 0; round < kills && gFailures == 0; round++) {
    int p[2];
    if (pipe(p) != 0) return 2;
    U32 childSeed = rng();
    pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
      close(p[0]);
      child(p[1], model, childSeed);
    }
    close(p[1]);
    /* kill after a random number of messages and a random while more (up
    ** to a few calls' time), so that kills land all over the calls */
    U32 wait = 1 + rng() % 24, micros = rng() % 4000;
    std::vector<Msg> got;
    Msg m;
    bool dead = false;
    while (got.size() < wait) {
      ssize_t n = read(p[0], &m, sizeof m);
      if (n < 0 && errno == EINTR) continue;
      if (n != (ssize_t)sizeof m) {
        dead = true;
        break;
      }
      got.push_back(m);
    }
    struct timespec t0, t;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    do clock_gettime(CLOCK_MONOTONIC, &t);
    while ((t.tv_sec - t0.tv_sec) * 1000000L + (t.tv_nsec - t0.tv_nsec) / 1000 < (long)micros);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    for (;;) {
      ssize_t n = read(p[0], &m, sizeof m);
      if (n < 0 && errno == EINTR) continue;
      if (n != (ssize_t)sizeof m) break;
      got.push_back(m);
    }
    close(p[0]);
    if (dead && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      fail("the child ended before it was killed", 0, WIFEXITED(status) ? WEXITSTATUS(status) : 0);
    }
    f.kills++;
    Msg flight = {};
    for (const Msg &x : got) {
      if (x.done == 2) fail(kOpNames[x.op], x.tag, x.code);
      if (x.done == 0) {
        flight = x;
        continue;
      }
      flight = Msg{};
      apply(model, x);
      if (x.op == kEventCreate || x.op == kEntryCreate) model.nextTag = x.tag + 1;
    }
    if (flight.op == kEventCreate || flight.op == kEntryCreate) model.nextTag = flight.tag + 1;
    if (flight.op) {
      f.inFlight++;
      f.byOp[flight.op]++;
    }
    check(model, flight, f);
  }
  printf("killtest: %u kills (%s), %u with a call in flight (", f.kills, sync ? "durability on" : "durability off",
         f.inFlight);
  for (U32 op = 1; op <= kEntryDelete; op++) printf("%s%s %u", op > 1 ? ", " : "", kOpNames[op], f.byOp[op]);
  printf(")\n");
  printf("killtest: calls in flight found whole %u, wholly absent %u, half done %u; journals played back %u\n",
         f.landed, f.undone, f.halfDone, f.recovered);
  printf("killtest: acknowledged records checked %u, read back whole %u, lost or unreadable %u\n", f.acknowledged,
         f.readBack, f.lost);
  printf("killtest: stores refused %u, index rebuilds %u, torn cells cut %u; %zu events and %zu entries at the end\n",
         f.refusedOpen, f.rebuilds, f.cuts, model.events.size(), model.entries.size());
  if (gFailures) {
    printf("killtest: FAILED (%d faults; the store is kept in %s)\n", gFailures, dir.c_str());
    return 1;
  }
  std::error_code ec;
  if (dir == tmpl) std::filesystem::remove_all(dir, ec);
  printf("killtest: passed\n");
  return 0;
}
