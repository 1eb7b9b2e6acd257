/* Sign-in to a drawn agenda: from OK in the sign-in dialog to the week
** view of the user's agenda window drawn, against the server API's own
** fetch of that week's entries, in turns in each iteration.
**
** The node: calserver in this process on a Unix-domain socket, its user
** "alice" (item 300 of node 12) with the server's interactive password
** hash, and 10,000 meetings of hers over two years (one a little more
** than every two hours of the year before this week and the year after,
** between 08:00 and 18:00 UTC), made in the set-up through the server API
** (EventCreate on a session of hers).
**
** Signed in: the sign-in dialog itself (CSignIn::Display, the name and the
** server remembered in the profile as at every start after the first), the
** password typed into its field and its OK activated from a time-out of
** the dialog's loop; the clock starts at OK and runs on through the
** address books joined to the same session. Then what the program does
** after the dialog: the preferences read from the server, the nodes and
** the time zones, the user's item, and the week window that the restore
** of the windows opens (the agenda's own command hooks), until its time
** grid has handled its expose and a round trip finds nothing more to do.
** Not made: the reminder and new-entries frames and the refresh timers.
** The window is closed and the database signed out after each turn.
**
** The baseline, next in each iteration: a session of hers signed in once,
** selecting her attendances in the days the window shows (its frame's
** first to last day, AttendSelectByReminders as the item cache asks) and
** enumerating them in pages of 75 (AttendEnum) until the last, the set
** deleted. Last, the server's own sign-in of her on a new session
** (SchedBaseOpenForItem alone), to tell the password hash's share.
**
** Counters: the seconds of the sign-in (the dialog's OK until it
** returned), of the steps after it up to the window made, of the drawing
** until the grid was drawn, of the baseline and of the server's sign-in;
** the entries placed in the week and fetched by the baseline. Needs an X
** display; real time, medians of three repetitions of five iterations.
** With HV_BENCH_STEPS set the steps after the dialog are timed on stderr;
** with HV_SCREENSHOT_DIR set the first week drawn is written there as
** bench_signin_agenda.ppm. */
#include "benchview.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <Xm/PushB.h>
#include <Xm/Text.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "CAgendaCommands.h"
#include "CAgendaView.h"
#include "CClipboard.h"
#include "CDayWeekFrames.h"
#include "CMenu.h"
#include "CMotifProfile.h"
#include "CSignIn.h"
#include "CWindow.h"
#include "VRX_ABStoreLink.h"
#include "VRX_AgendaView.h"
#include "VRX_CalPrefs.h"
#include "VRX_DateAndTime.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_GenPrefs.h"
#include "VRX_IntrayPrefs.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_SchedPrefs.h"
#include "VRX_ScheduleColumn.h"
#include "VRX_StringMotif.h"
#include "apiagenda.h"
#include "apisession.h"
#include "calserver.h"
#include "morvane/errlog.h"
#include "serverapi.h"

namespace {

using namespace hvbench;

const int kEntries = 10000;
const OVIAPI_xItemId kUser = {300, 12};
const char kPassword[] = "wonder";
const U32 kDay = 1440;
const time_t k1991 = 662688000;   /* 1 January 1991 00:00 UTC */

double Now()
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

double ThreadCpu()
{
    struct timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

/* Monday 00:00 UTC of this week, in the server's minutes. */
U32 ThisMonday()
{
    const U32 days = (U32)((time(nullptr) - k1991) / 86400);
    return (days - (days + 1) % 7) * kDay;   /* 1 January 1991 was a Tuesday */
}

/* Meeting i of the two years: 10,000 spread evenly over 730 days, in
** twenty half-hour slots from 08:00. */
U32 StartOf(int i, U32 monday)
{
    const U32 first = monday - 365 * kDay;
    const U32 day = (U32)((long long)i * 730 / kEntries);
    return first + day * kDay + 480 + (U32)(i % 20) * 30;
}

/* A session of the user on the node, or null. */
BaseAccess *OpenSession(const std::string &profile)
{
    BaseAccess *ba = nullptr;
    U16 node = kUser.NodeId;
    OVIAPI_xItemId id = kUser;
    if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, profile.c_str(), "MVSCHED", nullptr) != 0)
        return nullptr;
    if (SchedBaseOpenForItem(ba, &id, kPassword, 0) != 0) {
        SchedBaseClose(&ba);
        return nullptr;
    }
    return ba;
}

bool AddMeeting(BaseAccess *ba, int i, U32 start)
{
    OVIAPI_Event ev;
    EventSetNull(ba, &ev);
    snprintf(ev.EventTitle, sizeof ev.EventTitle, "Meeting %d", i);
    HLIST people = nullptr, times = nullptr;
    ItemListCreate(&people);
    TimePlaceListCreate(&times);
    OVIAPI_TimePlace tp;
    memset(&tp, 0, sizeof tp);
    tp.StartTime = start;
    tp.Duration = 30;
    MV_ListAddLast(people, &kUser, nullptr);
    MV_ListAddLast(times, &tp, nullptr);
    OVIAPI_xEvendId id;
    memset(&id, 0, sizeof id);
    const ERRCODE rc = EventCreate(ba, 0, 0, &ev, people, times, nullptr, nullptr, &id, nullptr);
    MV_ListDestroy(&people);
    MV_ListDestroy(&times);
    return rc == 0;
}

/* The seeded node served from a thread, its meetings made through the API. */
struct Node {
    std::string dir, host, profile;
    CalServer *srv = nullptr;
    std::thread loop;
    U32 monday = ThisMonday();
    bool running = false;

    Node()
    {
        ErrLogSetDeviceFiles("/dev/null", "/dev/null");
        char tmpl[] = "/tmp/hvbenchsaXXXXXX";
        dir = mkdtemp(tmpl);
        std::ofstream(dir + "/seed.ini") << "[node]\nid = 12\nname = bench\n"
                                            "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n"
                                            "given = Alice\n";
        const std::string node = dir + "/node";
        char name[256] = {0};
        gethostname(name, sizeof name - 1);
        host = name;
        if (CalServerInit(node.c_str(), (dir + "/seed.ini").c_str()) != 0 || CalServerOpen(&srv, node.c_str()) != 0 ||
            CalServerListenUnix(srv, (dir + "/cal.sck").c_str()) != 0)
            return;
        profile = dir + "/profile";
        std::ofstream(profile) << "[MVSCHED]\nerrlog = FALSE\nhost = " << host << "\ntmp_dir = " << dir
                               << "\nsocketfile = cal.sck\ntr_timeout = 60\nUserName = alice\nHostServer = "
                               << host << ", 12\nHostCount = 2\nHost1 = " << host << ", 12\nHost2 = Off-line\n";
        loop = std::thread([this] { CalServerRun(srv); });
        BaseAccess *ba = OpenSession(profile);
        bool filled = ba != nullptr;

        for (int i = 0; filled && i < kEntries; i++)
            filled = AddMeeting(ba, i, StartOf(i, monday));
        if (ba)
            SchedBaseClose(&ba);
        running = filled;

    }
    ~Node()
    {
        if (srv)
            CalServerStop(srv);
        if (loop.joinable())
            loop.join();
        if (srv)
            CalServerClose(&srv);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

/* The server's own sign-in of the user on a new session (the connection
** not counted): seconds, or -1. */
double PasswordCheck(const std::string &profile)
{
    BaseAccess *ba = nullptr;
    U16 node = kUser.NodeId;
    OVIAPI_xItemId id = kUser;
    if (SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &node, profile.c_str(), "MVSCHED", nullptr) != 0)
        return -1;
    const double t = Now();
    const ERRCODE rc = SchedBaseOpenForItem(ba, &id, kPassword, 0);
    const double took = Now() - t;
    SchedBaseClose(&ba);
    return rc == 0 ? took : -1;
}

/* The user's attendances of the week through the server API: the count
** fetched, or -1. */
int FetchWeek(BaseAccess *ba, U32 from, U32 to)
{
    HLIST items = nullptr;
    ItemListCreate(&items);
    OVIAPI_Item record;
    memset(&record, 0, sizeof record);
    record.ItemKey = kUser;
    MV_ListAddLast(items, &kUser, &record);
    U32 set = 0, count = 0;
    ERRCODE rc = AttendSelectByReminders(ba, 0, 0, 0, 0, from, to, 0, 0, items, &set, &count);
    MV_ListDestroy(&items);
    int fetched = 0;
    for (U32 step = 1, page = 75; rc == 0;) {
        HLIST ev = nullptr, in = nullptr, at = nullptr;
        U8 last = 0;
        rc = AttendEnum(ba, step, 0, set, page, &ev, &in, &at, &last);
        if (rc == 78394) {
            page = ApiEnumBatchRetry(ba, page);
            rc = 0;
            continue;
        }
        U32 n = 0;
        if (at)
            MV_ListGetElemNum(at, &n);
        fetched += (int)n;
        for (HLIST *l : {&ev, &in, &at})
            if (*l)
                MV_ListDestroy(l);
        if (last)
            break;
        step = 2;
    }
    if (set)
        SetDeleteById(ba, 0, set);
    return rc == 0 ? fetched : -1;
}

/* Alerts counted; the user's profile for the windows. */
struct Alerts : QuietHooks {
    VRX_ProfileBase *profile = nullptr;
    VRX_ProfileBase *GetUserProfile() override { return profile; }
};

struct SignInEnv : Toolkit {
    std::unique_ptr<Node> node;
    Alerts alerts;
    std::unique_ptr<CMotifProfile> profile;
    std::unique_ptr<BenchDatabase> db;
    CAgendaCommandHooks hooks;
    BaseAccess *baseline = nullptr;
    CAgendaWindow *window = nullptr;
    bool typed = false;
    double okAt = 0;
    bool ok = false;

    SignInEnv()
    {
        if (!Open(&alerts))
            return;
        node.reset(new Node);
        if (!node->running)
            return;
        profile.reset(new CMotifProfile(node->profile.c_str()));
        alerts.profile = profile.get();
        db.reset(new BenchDatabase(profile.get(), "", ""));
        VRX_SetApplicationShell(appShell);
        CClipboard::AddAppActions(context);
        CMenu::SetHooks(&hooks);
        CAgendaCommands::Install();
        baseline = OpenSession(node->profile);
        ok = baseline != nullptr;
    }

    ~SignInEnv() override
    {
        CloseWindow();
        SignOut();
        if (baseline)
            SchedBaseClose(&baseline);
        CMenu::SetHooks(nullptr);
        db.reset();
        node.reset();
    }

    /* Types the password into the shown dialog and activates its OK. */
    static void PressOK(XtPointer client, XtIntervalId *)
    {
        SignInEnv *env = static_cast<SignInEnv *>(client);
        Widget shell = XtNameToWidget(env->appShell, "CSignIn");
        Widget password = shell ? XtNameToWidget(shell, "*edit_password") : nullptr;
        Widget okButton = shell ? XtNameToWidget(shell, "*btn_ok") : nullptr;
        if (!shell || !password || !okButton || !XtIsRealized(shell)) {
            XtAppAddTimeOut(env->context, 5, PressOK, env);
            return;
        }
        XmTextSetString(password, const_cast<char *>(kPassword));
        env->typed = true;
        env->okAt = Now();
        XmPushButtonCallbackStruct cb;
        memset(&cb, 0, sizeof cb);
        cb.reason = XmCR_ACTIVATE;
        XtCallCallbacks(okButton, XmNactivateCallback, &cb);
    }

    /* The dialog's OK to its return: seconds, or -1 when not signed in. */
    double SignIn()
    {
        typed = false;
        XtAppAddTimeOut(context, 0, PressOK, this);
        int changed = 0;
        const int signedIn = CSignIn::Display(appShell, changed);
        if (signedIn == 1)
            VRX_ABStoreLink::Connect(*db);   // on line nothing here: the program's books need the off-line subsystem
        const double took = Now() - okAt;
        return signedIn == 1 && typed && db->GetState() == 3 ? took : -1;
    }

    /* What start-up does after the dialog, up to the week window made. */
    __attribute__((noinline)) bool OpenWeek()
    {
        const bool tell = getenv("HV_BENCH_STEPS") != nullptr;
        double t = Now(), c = ThreadCpu();
        auto step = [&](const char *what) {
            const double n = Now(), nc = ThreadCpu();
            if (tell)
                fprintf(stderr, "%s %.2f ms (processor %.2f ms)\n", what, (n - t) * 1e3, (nc - c) * 1e3);
            t = n;
            c = nc;
        };
        try {
            VRX_GenPrefs::Read(*db);
            VRX_OfflinePrefs::Read(*db);
            VRX_IntrayPrefs::Read(*db);
            VRX_CalPrefs::Read(*db);
            VRX_DefaultEntryPrefs::Read(*db);
            VRX_SchedPrefs::Read(*db);
            step("preferences");
            db->BuildRemoteNodeRecordList();
            step("nodes");
            db->BuildTimeZones();
            step("zones");
            OVIAPI_Item item;
            memset(&item, 0, sizeof item);
            db->GetItemById(db->GetCurrentItemIdx(), item);
            step("item");
            CWindowRequest request = {VRD_VIEW_WEEK, kUser, VRD_WORK_AS_SELF, 0, 1, {0, 0, 900, 700}, -1, -1, nullptr};
            window = static_cast<CAgendaWindow *>(hooks.NewWindow(request));
            step("window");
        } catch (...) {
            window = nullptr;
        }
        return window != nullptr && window->GetWeekFrame() != nullptr;
    }

    Widget GridArea()
    {
        CAgendaView *view = window && window->GetWeekFrame() ? window->GetWeekFrame()->View() : nullptr;
        return view ? view->GetDrawingArea() : nullptr;
    }

    /* Events handled until the grid is on the screen and a round trip
    ** brings nothing more; false when it is not within 20 s. */
    __attribute__((noinline)) bool Drawn()
    {
        Widget area = GridArea();
        const double until = Now() + 20;
        while (area && Now() < until) {
            XSync(display, False);
            bool any = false;
            while (XtAppPending(context)) {
                XtAppProcessEvent(context, XtIMAll);
                any = true;
            }
            XWindowAttributes at;
            if (!any && XtIsRealized(area) && XGetWindowAttributes(display, XtWindow(area), &at) &&
                at.map_state == IsViewable)
                return true;
        }
        return false;
    }

    /* The entries placed in the week's columns. */
    int Placed()
    {
        CAgendaView *view = window && window->GetWeekFrame() ? window->GetWeekFrame()->View() : nullptr;
        VRX_AgendaView *v = view ? view->GetCCLView() : nullptr;
        int n = 0;
        for (U16 i = 0; v && i < v->GetSchedColumnCount(); i++)
            n += (int)v->GetSchedColumn(i)->GetMasterList().size();
        return n;
    }

    void CloseWindow()
    {
        if (window)
            window->DoClose();
        window = nullptr;
        Pump();
    }

    void SignOut()
    {
        try {
            if (db && db->GetState() != 0) {
                db->HostDisconnectAB();
                db->HostDisconnect();
            }
        } catch (...) {
        }
    }

    void Screenshot(const char *path)
    {
        Widget shell = window ? window->GetShell() : nullptr;
        if (shell)
            WritePpm(display, XtWindow(shell), path);
    }
};

void BM_SignInToWeekInTurns(benchmark::State &state)
{
    SignInEnv *env = OnDisplay<SignInEnv>();
    if (!env) {
        state.SkipWithError("no X display or no server");
        return;
    }
    double signIn = 0, steps = 0, drawing = 0, fetch = 0, check = 0;
    int placed = 0, fetched = 0;
    bool shot = false;
    for (auto _ : state) {
        const double s = env->SignIn();
        const double t0 = Now();
        const bool opened = s >= 0 && env->OpenWeek();
        const double t1 = Now();
        const bool drawn = opened && env->Drawn();
        const double t2 = Now();
        placed = env->Placed();
        /* the days the window shows, as its frame asks the cache for them */
        U32 from = 0, to = 0;
        if (drawn) {
            const VRX_AgendaFrame &frame = *env->window->GetCurrentFrame();
            from = LocalToUTC(LocalDayIdToLocalTime((U16)(frame.GetFirstDay() - 1)));
            to = LocalToUTC(LocalDayIdToLocalTime(frame.GetLastDay()) - 1);
        }
        const double f0 = Now();
        fetched = drawn ? FetchWeek(env->baseline, from, to) : -1;
        const double f1 = Now();
        const double c = PasswordCheck(env->node->profile);
        if (drawn && !shot && getenv("HV_SCREENSHOT_DIR")) {
            env->Screenshot((std::string(getenv("HV_SCREENSHOT_DIR")) + "/bench_signin_agenda.ppm").c_str());
            shot = true;
        }
        env->CloseWindow();
        env->SignOut();
        if (!drawn || fetched < 0 || c < 0) {
            state.SkipWithError(!drawn ? "the week window was not drawn" : "the week or the password not checked");
            return;
        }
        check += c;
        fetch += f1 - f0;
        signIn += s;
        steps += t1 - t0;
        drawing += t2 - t1;
    }
    const double n = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["signin_s"] = signIn / n;
    state.counters["open_s"] = steps / n;
    state.counters["draw_s"] = drawing / n;
    state.counters["fetch_s"] = fetch / n;
    state.counters["check_s"] = check / n;
    state.counters["placed"] = placed;
    state.counters["fetched"] = fetched;
}

BENCHMARK(BM_SignInToWeekInTurns)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void Summarise(const Results &res)
{
    const char *b = "BM_SignInToWeekInTurns";
    const double signIn = res.Counter(b, "signin_s"), open = res.Counter(b, "open_s"), draw = res.Counter(b, "draw_s"),
                 fetch = res.Counter(b, "fetch_s");
    if (fetch <= 0 || signIn <= 0) {
        Line("sign-in to the week view: not run (no X display or no server)");
        return;
    }
    const double whole = signIn + open + draw;
    Line("sign-in to the drawn week of %d entries over two years (%d in the week): %.1f ms (OK %.1f, start-up "
         "steps and window %.1f, drawing %.1f), the API's fetch of the week %.2f ms: ratio %.1f (target <= 3: %s)",
         kEntries, (int)res.Counter(b, "placed"), whole * 1e3, signIn * 1e3, open * 1e3, draw * 1e3, fetch * 1e3,
         whole / fetch, Verdict(whole <= 3 * fetch));
    const double check = res.Counter(b, "check_s");
    Line("of it the server's own sign-in (its interactive password hash) %.1f ms; without the dialog's OK: %.1f "
         "ms, ratio %.1f to the fetch",
         check * 1e3, (open + draw) * 1e3, (open + draw) / fetch);
}

Summary summary("bench_signin_agenda", Summarise);

}  // namespace
