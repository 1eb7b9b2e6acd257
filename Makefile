# Harvelin Calendar: the two commands.
#   make run   installs what is missing, builds, starts hvcal
#   make test  installs what is missing, builds with the sanitizers, runs every test
#
# The Debian packages the build and the tests need, in one place.
PACKAGES := cmake ninja-build g++ ccache pkg-config \
            libgtest-dev libgmock-dev libbenchmark-dev \
            libmotif-dev libxt-dev libxmu-dev libxpm-dev libx11-dev libxtst-dev \
            libsodium-dev xvfb xauth x11-utils

JOBS     ?= $(shell nproc)
RUN_DIR  := build/run
TEST_DIR := build/test

export CCACHE_DIR ?= $(HOME)/.cache/ccache

.DEFAULT_GOAL := build-run

# make bench and make fuzz, and the packages they need.
include bench/bench.mk
include fuzz/fuzz.mk

.PHONY: run test deps build-run build-test clean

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

build-run: deps
	@cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_TESTS=OFF >/dev/null
	@cmake --build $(RUN_DIR) -j $(JOBS)

run: build-run
	@if [ -x $(RUN_DIR)/app/hvcal ]; then \
	  exec $(RUN_DIR)/app/hvcal; \
	else \
	  echo "built; the program to start is $(RUN_DIR)/app/hvcal (not built yet)"; \
	fi

build-test: deps
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHV_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)

# The short fuzz pass first (fixed seed, so CI runs the same inputs), then
# every test; GUI tests run on the Xvfb display their CTest fixture starts.
test: build-test
	@$(MAKE) --no-print-directory fuzz-short FUZZ_FLAGS=-seed=1
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1 \
	 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	   ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS) --timeout 300

clean:
	rm -rf build
