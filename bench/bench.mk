# Benchmarks: `make bench` builds the Google Benchmark programs of bench/ in
# Release, runs every one of them and prints the ratios they measured.
# Included by the top-level Makefile after PACKAGES, JOBS and `deps`.
#
#   make bench                      every program, short runs
#   make bench BENCH_ARGS=...       other Google Benchmark options
#
# The whole output goes to build/bench/last-run.txt; the summary lines of
# all programs ("<program>: ...") are printed again at the end. Without
# DISPLAY an Xvfb of its own is started for the programs that draw, and
# stopped at the end.

# Debian packages the benchmarks need beyond the build's: SQLite is the
# local store's baseline. They are installed with the others so that the
# normal build (and CI) compiles every benchmark.
BENCH_PACKAGES := libsqlite3-dev libbenchmark-dev
PACKAGES += $(BENCH_PACKAGES)

BENCH_DIR  := build/bench
BENCH_ARGS ?= --benchmark_min_time=0.2

.PHONY: bench

bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DHV_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target hv_benchmarks
	@list=$(BENCH_DIR)/bench/programs.txt; log=$(BENCH_DIR)/last-run.txt; out=$(BENCH_DIR)/one-run.txt; \
	 status=0; : > $$log; xvfb=; \
	 if [ -z "$$DISPLAY" ] && command -v Xvfb >/dev/null 2>&1; then \
	   shown=$(BENCH_DIR)/xvfb-display; : > $$shown; \
	   Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>$$shown >/dev/null 2>&1 & xvfb=$$!; \
	   for i in $$(seq 50); do [ -s $$shown ] && break; sleep 0.1; done; \
	   [ -s $$shown ] && export DISPLAY=:$$(cat $$shown) && echo "== Xvfb on $$DISPLAY for the views' benchmarks"; \
	 fi; \
	 for p in $$(cat $$list); do \
	   echo "== $$(basename $$p)" | tee -a $$log; \
	   $$p --benchmark_color=false $(BENCH_ARGS) > $$out 2>&1; rc=$$?; \
	   cat $$out; cat $$out >> $$log; \
	   [ $$rc = 0 ] || { echo "$$(basename $$p) failed ($$rc)" | tee -a $$log; status=1; }; \
	 done; \
	 rm -f $$out; \
	 [ -z "$$xvfb" ] || kill $$xvfb; \
	 echo; echo "== summary (full output in $$log)"; \
	 grep -E '^bench_[a-z_]+: ' $$log || true; \
	 exit $$status
