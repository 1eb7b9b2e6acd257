/* Sign-ins without holding the loop: the password checked on one of a
** bounded number of worker threads, failures of a user and of a peer
** counted, the answer to each failure held for a delay that doubles with
** every further failure (and no check of that user or peer before it is
** over), every failure logged with the user and the peer.
**
** A connection's sign-in: begun by the handler (no answer yet) -> held
** until the user and the peer may try again -> checked by a worker ->
** answered at once (success) or after the failure's delay. */
#include "cscall.h"

#include <sodium.h>
#include <stdarg.h>
#include <time.h>
#include <unistd.h>

void CsLog(CalServer *srv, const char *fmt, ...)
{
    FILE *f = srv->log != nullptr ? srv->log : stderr;
    char stamp[32];
    time_t now = time(nullptr);
    struct tm tm;
    gmtime_r(&now, &tm);
    strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    va_list ap;
    va_start(ap, fmt);
    fprintf(f, "%s calserver: ", stamp);
    vfprintf(f, fmt, ap);
    fputc('\n', f);
    fflush(f);
    va_end(ap);
}

static void wipe(std::string &s)
{
    if (!s.empty()) sodium_memzero(&s[0], s.size());
    s.clear();
}

/* ---- the workers ---- */

static void verifier(CalServer *srv)
{
    CsVerifiers &v = srv->verifiers;
    std::unique_lock<std::mutex> lock(v.m);
    for (;;) {
        v.cv.wait(lock, [&] { return v.stop || !v.todo.empty(); });
        if (v.stop) return;
        CsVerifyJob job = std::move(v.todo.front());
        v.todo.pop_front();
        lock.unlock();
        job.ok = crypto_pwhash_str_verify(job.hash.c_str(), job.password.c_str(), job.password.size()) == 0;
        wipe(job.password);
        lock.lock();
        v.done.push_back(std::move(job));
        char b = 1;
        ssize_t r = write(srv->wake[1], &b, 1);
        (void)r;
    }
}

static void submit(CalServer *srv, CsConn *c)
{
    CsVerifiers &v = srv->verifiers;
    std::lock_guard<std::mutex> lock(v.m);
    if (v.threads.empty()) {
        U32 n = srv->limits.verifiers > 0 ? srv->limits.verifiers : 1;
        for (U32 i = 0; i < n; i++) v.threads.emplace_back(verifier, srv);
    }
    v.todo.push_back(CsVerifyJob{c->serial, c->signin.hash, c->signin.password, false});
    wipe(c->signin.password);
    v.cv.notify_one();
}

void CsVerifiersStop(CalServer *srv)
{
    CsVerifiers &v = srv->verifiers;
    {
        std::lock_guard<std::mutex> lock(v.m);
        v.stop = true;
    }
    v.cv.notify_all();
    for (std::thread &t : v.threads) t.join();
    v.threads.clear();
    for (CsVerifyJob &j : v.todo) wipe(j.password);
    v.todo.clear();
    v.done.clear();
}

void CsSignInCollect(CalServer *srv)
{
    std::deque<CsVerifyJob> done;
    {
        std::lock_guard<std::mutex> lock(srv->verifiers.m);
        done.swap(srv->verifiers.done);
    }
    for (const CsVerifyJob &j : done)
        for (CsConn *c : srv->conns)
            if (c->serial == j.serial && c->signin.active && c->signin.submitted) {
                c->signin.decided = true;
                c->signin.ok = j.ok;
            }
}

/* ---- counting failures ---- */

static std::string user_key(U16 item) { return "user " + std::to_string(item); }

static CsFailures &failures(CalServer *srv, const std::string &key, long long now)
{
    CsFailures &f = srv->failures[key];
    if (f.count > 0 && now - f.last > (long long)srv->limits.failForgetMs) f = CsFailures();
    return f;
}

static long long delay_for(const CalServerLimits &l, U32 count)
{
    long long d = l.failDelayMs;
    for (U32 i = 1; i < count && d < (long long)l.failDelayMaxMs; i++) d *= 2;
    return d < (long long)l.failDelayMaxMs ? d : (long long)l.failDelayMaxMs;
}

void CsSignInBegin(Call &k, U16 item, const CsUser *u, const char *password)
{
    CsSignIn &s = k.c->signin;
    s = CsSignIn();
    s.active = true;
    s.item = item;
    s.name = u != nullptr ? u->name : "item " + std::to_string(item);
    /* an unknown item is checked and refused as a wrong password is */
    s.hash = u != nullptr ? u->hash : CsDecoyHash(k.srv);
    s.password = password;
    s.refusal = OVI_E_BADPASSWORD;
    s.modifier = k.h.modifier;
}

struct Outcome {
    ERRCODE rc;
};

static bool answer_signin(Call &k, void *arg)
{
    result_only(k, ((Outcome *)arg)->rc);
    return k.keep;
}

static bool answer(CalServer *srv, CsConn *c, ERRCODE rc, long long now)
{
    Outcome o{rc};
    TrHeader h = {258u, c->signin.modifier, 0};
    c->signin = CsSignIn();
    c->holdUntil = 0;
    c->deadline = now + (c->paused > 0 ? c->paused : 1);
    return CsConnAnswer(srv, c, h, answer_signin, &o);   /* written as the socket takes it */
}

bool CsSignInStep(CalServer *srv, CsConn *c, long long now)
{
    CsSignIn &s = c->signin;
    if (!s.active) return true;
    if (c->holdUntil > now) return true;
    if (!s.submitted) {
        long long until = failures(srv, user_key(s.item), now).until;
        long long peer = failures(srv, "peer " + c->peer, now).until;
        if (peer > until) until = peer;
        if (until > now && !srv->stepping) {
            c->holdUntil = until;
            return true;
        }
        s.submitted = true;
        if (s.hash.empty()) {
            s.decided = true;
            s.ok = false;
        } else {
            submit(srv, c);
            return true;
        }
    }
    if (!s.decided) return true;
    if (s.ok) {
        srv->failures.erase(user_key(s.item));
        c->user = s.item;
        c->loginTime = c->idleSince = CsNow();
        return answer(srv, c, 0, now);
    }
    if (s.held == 0) {
        CsFailures &fu = failures(srv, user_key(s.item), now);
        CsFailures &fp = failures(srv, "peer " + c->peer, now);
        fu.count++;
        fp.count++;
        long long d = delay_for(srv->limits, fu.count > fp.count ? fu.count : fp.count);
        fu.last = fp.last = now;
        fu.until = fp.until = now + d;
        CsLog(srv, "sign-in failed: user \"%s\" from %s (failure %u of the user, %u of the peer; answered after %lld ms)",
              s.name.c_str(), c->peerText.c_str(), (unsigned)fu.count, (unsigned)fp.count, d);
        s.held = s.refusal;
        if (srv->stepping) return answer(srv, c, s.held, now);
        c->holdUntil = now + d;
        return true;
    }
    return answer(srv, c, s.held, now);
}
