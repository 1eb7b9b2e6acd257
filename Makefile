# Harvelin Calendar: the two commands.
#   make run   installs what is missing, builds, starts hvcal
#   make test  installs what is missing, builds with the sanitizers and
#              optimised, runs every test in both builds
#   make memcheck  the optimised build's GUI test programs under valgrind
#
# The Debian packages the build and the tests need, in one place.
PACKAGES := cmake ninja-build g++ lld ccache pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev \
            libmotif-dev libxt-dev libxmu-dev libxpm-dev libx11-dev libxtst-dev libxfixes-dev \
            libsodium-dev xvfb xauth x11-utils \
            xfonts-base xfonts-75dpi xfonts-100dpi \
            valgrind \
            enscript ghostscript
# libical's vCalendar reader reads the exports back in the tests.
PACKAGES += libical-dev
# Python's csv module reads the delimited exports back in the tests.
PACKAGES += python3
# python3-vobject reads the vCalendar and vCard exports back in the tests.
PACKAGES += python3-vobject
# twm, a window manager that puts each window into a frame of its own: the
# tests of where windows open under a window manager.
PACKAGES += twm
# libfaketime moves the tests' clock for make test-at and make test-dates.
PACKAGES += faketime
# xclip reads what hvcal copies as another program does, in the tests.
PACKAGES += xclip
# The system's zone database: the zone names (TZID) on imported times.
PACKAGES += tzdata
# The date library's tz part reads that database for those zone names.
PACKAGES += libhowardhinnant-date-dev

JOBS     ?= $(shell nproc)
# make run: the demo node and the home directory (its programs: REL_DIR)
RUN_DIR  := build/run
TEST_DIR := build/test
REL_DIR  := build/rel

export CCACHE_DIR ?= $(HOME)/.cache/ccache
# Paths below the checkout are hashed relative to it, so every clone of the
# repository shares the compiler cache.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# Room for both trees (sanitizer and optimised) of several clones.
export CCACHE_MAXSIZE ?= 10G
# The optimised tree's test programs share a precompiled header, which the
# cache takes only so.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime
# The cache takes the headers a source includes from the compiler's own
# dependency file, not from a run of the preprocessor before each compile
# it does not have (a tenth of a compile, paid on every miss of a cold run).
export CCACHE_DEPEND ?= 1

.DEFAULT_GOAL := build-run

# make bench and make fuzz, and the packages they need.
include bench/bench.mk
include fuzz/fuzz.mk

.PHONY: run test test-suites test-at test-dates test-weeks memcheck docs deps build-run build-test build-rel clean

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	  else \
	    echo "missing packages; run: sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

# hvcal and calserver of the optimised tree (build/rel, REL_CMAKE below): the
# programs make test built and tested, so after make test nothing is built
# again; on a fresh checkout only those two and the libraries they link.
build-run: deps
	@cmake -S . -B $(REL_DIR) -G Ninja $(REL_CMAKE) >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS) --target hvcal calserver

# make run: the demo node of platform/calserver/demo.ini, seeded into
# build/run/demo the first time and again after demo.ini changed, served by calserver on a Unix socket while hvcal runs with
# its own home directory build/run/home (the profile there names the server).
# Without a DISPLAY hvcal runs on an Xvfb display of its own.
RUN_SOCK_DIR = /tmp/hvcal-run-$(shell id -u)

run: build-run
	@demo="$(CURDIR)/$(RUN_DIR)/demo"; home="$(CURDIR)/$(RUN_DIR)/home"; sockdir="$(RUN_SOCK_DIR)"; \
	server="$(REL_DIR)/platform/calserver/calserver"; \
	mkdir -p -m 700 "$$sockdir" "$$home/.HarvelinCalendar" || exit 1; \
	if [ -f "$$demo/node" ] && [ platform/calserver/demo.ini -nt "$$demo/node" ]; then \
	  echo "the demo node's seed changed: seeding it again"; rm -rf "$$demo"; \
	fi; \
	if [ ! -f "$$demo/node" ]; then \
	  echo "seeding the demo node in $$demo"; \
	  "$$server" --init "$$demo" --seed platform/calserver/demo.ini || exit 1; \
	fi; \
	profile="$$home/.HarvelinCalendar/profile"; \
	if [ ! -f "$$profile" ]; then \
	  printf '[MVSCHED]\nhost = %s\ntmp_dir = %s\nsocketfile = calserver.sck\nHostServer = %s\nHostCount = 2\nHost1 = %s\nHost2 = Off-line\n' \
	    "$$(hostname)" "$$sockdir" "$$(hostname)" "$$(hostname)" > "$$profile"; \
	  chmod 600 "$$profile"; \
	fi; \
	rm -f "$$sockdir/calserver.sck"; \
	"$$server" --store "$$demo" --unix "$$sockdir/calserver.sck" & cs=$$!; xvfb=""; \
	trap 'kill $$cs $$xvfb 2>/dev/null; wait 2>/dev/null' EXIT; trap 'exit 130' INT TERM; \
	tries=0; while [ ! -S "$$sockdir/calserver.sck" ]; do \
	  tries=$$((tries + 1)); \
	  if [ $$tries -gt 50 ] || ! kill -0 $$cs 2>/dev/null; then echo "calserver did not start"; exit 1; fi; \
	  sleep 0.1; \
	done; \
	if [ -z "$$DISPLAY" ]; then \
	  ready=$$(mktemp); \
	  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$$ready" </dev/null >/dev/null 2>&1 & xvfb=$$!; \
	  tries=0; while [ ! -s "$$ready" ] && [ $$tries -lt 100 ]; do tries=$$((tries + 1)); sleep 0.1; done; \
	  DISPLAY=":$$(head -n 1 "$$ready")"; export DISPLAY; rm -f "$$ready"; \
	  echo "no DISPLAY: hvcal runs on the virtual display $$DISPLAY (see it with:"; \
	  echo "  DISPLAY=$$DISPLAY import -window root shot.png); Ctrl-C ends it"; \
	fi; \
	echo "calserver serves the demo node on $$sockdir/calserver.sck (users demo, alice, bob)"; \
	HOME="$$home" "$(REL_DIR)/hvcal/hvcal"; rc=$$?; \
	echo "hvcal ended with code $$rc"; exit $$rc

# The sanitizer tree is clang's: ASan and UBSan over every test program, and
# the fuzz targets built in the same tree (the libraries they read through get
# libFuzzer's coverage), so make test and make fuzz compile the libraries once.
# Line tables are the debugging information the sanitizers' reports use.
# The test programs share one precompiled header (cmake/hv_test_pch.cmake).
TEST_CMAKE := -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
              -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
              -DHV_SANITIZE=ON -DHV_FUZZ=ON -DHV_TEST_PCH=ON

build-test: deps
	@cmake -S . -B $(TEST_DIR) -G Ninja $(TEST_CMAKE) >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)

# The optimised build of make run with the tests (and the same compiler
# cache); its timeouts ten times longer for the runs under valgrind. The
# libraries and hvcal are optimised as make run builds them, with line tables
# (what memcheck's reports use) instead of full debugging information; the
# test programs' own sources are compiled without optimisation, with one
# precompiled header of GoogleTest and the standard library.
REL_CMAKE := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_SANITIZE=OFF -DHV_TESTS=ON \
             -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
             -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
             -DHV_TEST_CODE_FLAGS="-O0;-g0" -DHV_TEST_PCH=ON -DHV_TEST_TIMEOUT_SCALE=10

build-rel: deps
	@cmake -S . -B $(REL_DIR) -G Ninja $(REL_CMAKE) >/dev/null
	@cmake --build $(REL_DIR) -j $(JOBS)

# valgrind's memcheck over the optimised build's GUI test programs: those
# named in MEMCHECK_PROGRAMS ("all": every one) run under it, the others
# as they are. An invalid read or write fails the test; tests/valgrind.supp
# names what is left alone inside the X libraries.
# Twelve frames an allocation (valgrind's default): every allocation records
# its stack, and the suppressions name at most four.
# Superblocks end at a branch instead of chasing through it: a tenth less of
# memcheck's time (mostly translating code each new process runs), the same
# checks.
MEMCHECK := valgrind --tool=memcheck --error-exitcode=1 --num-callers=12 --vex-guest-chase=no \
            --suppressions=$(CURDIR)/tests/valgrind.supp
MEMCHECK_PROGRAMS ?= all
# The programs make test runs under memcheck (all of them take longer than
# CI's time; these about 32 minutes of test processes on two cores,
# docs/TESTING.md).
CI_MEMCHECK_PROGRAMS ?= hv_dialogs_tests hv_controls_tests hv_app_tests hv_dnd_tests hv_dnd_tree_tests
# Twice as many tests at a time as processors: the GUI tests and the ones
# that drive hvcal spend much of their time waiting on the X server, hvcal
# and calserver, which the other tests' work fills.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
REL_CTEST = ctest --test-dir $(REL_DIR) --output-on-failure -j $(TEST_JOBS) --timeout 3000

memcheck: build-rel
	@HV_MEMCHECK="$(MEMCHECK)" HV_MEMCHECK_PROGRAMS="$(MEMCHECK_PROGRAMS)" $(REL_CTEST) -L gui

# The short fuzz pass first (a fixed number of inputs per target with a fixed
# seed over the repository's corpus, so every machine runs the same inputs),
# then every test of the sanitizer build and every test of the optimised one
# (CI_MEMCHECK_PROGRAMS, when set, under memcheck), the two suites side by
# side: the end-to-end programs mostly wait on hvcal and the X server, and
# the other suite's tests use the processors meanwhile. Each suite's output
# goes to its tree's ctest.log and is printed when both have ended; GUI tests
# run on the Xvfb display their CTest fixture starts (one for each tree).
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1$(SAN_EXTRA_ASAN) \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0
SAN_CTEST = ctest --test-dir $(TEST_DIR) --output-on-failure -j $(TEST_JOBS) --timeout 300

test: build-test build-rel
	@$(MAKE) --no-print-directory fuzz-short
	@$(MAKE) --no-print-directory test-suites

# Both suites on the trees as they are built.
test-suites:
	@echo "the sanitizer build's tests and, beside them, the optimised build's$(if $(CI_MEMCHECK_PROGRAMS), ($(CI_MEMCHECK_PROGRAMS) under memcheck))"; \
	( $(SAN_ENV) $(SAN_CTEST) > $(TEST_DIR)/ctest.log 2>&1 ) & san=$$!; \
	( $(if $(CI_MEMCHECK_PROGRAMS),HV_MEMCHECK="$(MEMCHECK)" HV_MEMCHECK_PROGRAMS="$(CI_MEMCHECK_PROGRAMS)") \
	  $(REL_CTEST) > $(REL_DIR)/ctest.log 2>&1 ) & rel=$$!; \
	rc=0; wait $$san || rc=1; sanrc=$$rc; wait $$rel || rc=1; \
	echo "== the sanitizer build's tests ($(TEST_DIR)/ctest.log)"; cat $(TEST_DIR)/ctest.log; \
	echo "== the optimised build's tests ($(REL_DIR)/ctest.log)"; cat $(REL_DIR)/ctest.log; \
	[ $$sanrc = 0 ] || echo "the sanitizer build's tests failed (above)"; \
	exit $$rc

# make test-at DATE='2027-12-31 23:40' [TZ=Europe/Berlin]: both suites with
# the clock of every test process (hvcal, calserver and Xvfb among them) moved
# to DATE, in TZ when given, by libfaketime. The clock is moved by one offset
# from the real time, so all processes agree and the time goes on from DATE;
# the monotonic clock, which timed waits use, is left alone. ASan's allocator
# does not give memory back to the system on a timer there: it reads the
# clock holding its lock, and libfaketime's first clock call allocates (its
# look-up of the real functions), so the process would wait on that lock.
# All the processes share a lock of libfaketime's, which one killed while it
# holds it leaves taken: tests/dates/faketime_watchdog.py gives it back.
FAKETIME_LIB := /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1

test-at: build-test build-rel
	@[ -n "$(DATE)" ] || { echo "usage: make test-at DATE='YYYY-MM-DD HH:MM' [TZ=Zone/City]"; exit 2; }
	@[ -f $(FAKETIME_LIB) ] || { echo "$(FAKETIME_LIB) is missing: apt-get install faketime"; exit 1; }
	@$(if $(TZ),TZ='$(TZ)'; export TZ;) \
	target=$$(date -d '$(DATE)' +%s) || exit 2; \
	off=$$(( target - $$(date +%s) )); \
	echo "== the tests at $$(date -d @$$target '+%a %Y-%m-%d %H:%M %Z')$(if $(TZ), ($(TZ)))"; \
	python3 tests/dates/faketime_watchdog.py $$$$ & dog=$$!; \
	FAKETIME="$$( [ $$off -ge 0 ] && echo "+$$off" || echo "$$off" )" FAKETIME_DONT_FAKE_MONOTONIC=1 \
	LD_PRELOAD=$(FAKETIME_LIB) \
	  $(MAKE) --no-print-directory test-suites SAN_EXTRA_ASAN=:allocator_release_to_os_interval_ms=-1; \
	rc=$$?; kill $$dog 2>/dev/null; exit $$rc

# make test-dates: make test-at at each date of tests/dates/dates.txt, a summary at
# the end (build/dates.log), a log a line (its day, time and zone in the name:
# a day may stand in the table more than once); fails when any date failed.
test-dates: build-test build-rel
	@rm -f build/dates.log; rc=0; \
	while read -r day time zone; do \
	  case "$$day" in ''|'#'*) continue ;; esac; \
	  log="build/dates-$$day-$$(printf '%s' "$$time$${zone:+-$$zone}" | tr ':/+' '._p').log"; \
	  if $(MAKE) --no-print-directory test-at DATE="$$day $$time" $${zone:+TZ=$$zone} \
	       > "$$log" 2>&1; then r=passed; else r=FAILED; rc=1; fi; \
	  echo "$$day $$time $${zone:-$${TZ:-local}}: $$r ($$log)" | tee -a build/dates.log; \
	done < tests/dates/dates.txt; \
	exit $$rc

# make test-weeks: the programs whose tests read fixed dates beside a node
# seeded relative to today (WEEKS_TESTS), at noon of every Wednesday of 2027
# and 2028, WEEKS_JOBS dates at a time, each date its own ctest with its own
# libfaketime offset (tests/dates/test_weeks.sh); the summary in
# build/weeks.log, a log a date in build/weeks/. WEEKS_TREE=$(TEST_DIR) runs
# them in the sanitizer tree (built before).
WEEKS_TESTS ?= ^hv_(import|export|dnd|addressbook|offline)_logic_tests|^hv_print_(pages|listpages)_tests
WEEKS_FIRST ?= 2027-01-01
WEEKS_LAST  ?= 2028-12-31
WEEKS_TIME  ?= 12:00
WEEKS_JOBS  ?= 4
WEEKS_CTEST_JOBS ?= 4
WEEKS_TREE  ?= $(REL_DIR)

WEEKS_SAN  = $(filter $(TEST_DIR),$(WEEKS_TREE))

test-weeks: $(if $(WEEKS_SAN),build-test,build-rel)
	@FAKETIME_LIB=$(FAKETIME_LIB) WEEKS_TESTS='$(WEEKS_TESTS)' WEEKS_FIRST='$(WEEKS_FIRST)' \
	WEEKS_LAST='$(WEEKS_LAST)' WEEKS_TIME='$(WEEKS_TIME)' WEEKS_JOBS=$(WEEKS_JOBS) \
	WEEKS_CTEST_JOBS=$(WEEKS_CTEST_JOBS) WEEKS_TREE=$(WEEKS_TREE) \
	WEEKS_TIMEOUT=$(if $(WEEKS_SAN),300,3000) \
	WEEKS_ENV='$(if $(WEEKS_SAN),$(SAN_ENV) ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:allocator_release_to_os_interval_ms=-1)' \
	  bash tests/dates/test_weeks.sh

# make docs: the end-to-end tests run again, their screenshots written to
# docs/ (the pictures the README shows), the plug-in's drop into alice's
# week among them.
docs: build-test
	@mkdir -p docs
	@HV_TEST_CHEAP_HASH=1 HV_SCREENSHOT_DIR=$(CURDIR)/docs $(TEST_DIR)/tests/e2e/hv_e2e_tests
	@HV_TEST_CHEAP_HASH=1 HV_SCREENSHOT_DIR=$(CURDIR)/docs $(TEST_DIR)/tests/plugin/hv_plugin_office_tests

clean:
	rm -rf build
