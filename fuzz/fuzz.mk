# Fuzzing of every reader of outside bytes (libFuzzer, clang).
#   make fuzz         each target FUZZ_SECONDS (60) over its corpus and the
#                     inputs earlier runs found, with a random seed unless
#                     FUZZ_FLAGS gives one: for finding new faults
#   make fuzz-short   each target the number of inputs fuzz/short_runs.txt
#                     gives it, with seed 1, over fuzz/corpus/<target>/ alone:
#                     the same inputs on every machine (make test's pass)
#   make fuzz-seeds   rewrites fuzz/corpus/<target>/ from the seed writer
# The targets are built in the sanitizer tree of make test (build/test).
# make fuzz's new inputs go to build/test/corpus/<target>/, crashes to
# build/test/artifacts/; make fuzz-short's logs and crashes to
# build/test/fuzz-short/ (fuzz/fuzz_one.sh).
FUZZ_PACKAGES := clang libclang-rt-14-dev llvm

FUZZ_DIR           ?= $(TEST_DIR)
FUZZ_SECONDS       ?= 60
FUZZ_TIMEOUT       ?= 10
FUZZ_FLAGS         ?=
FUZZ_JOBS          ?= $(shell nproc)

.PHONY: fuzz fuzz-short fuzz-build fuzz-deps fuzz-seeds

# The packages are installed with the build's own (the top Makefile's deps).
PACKAGES += $(FUZZ_PACKAGES)
fuzz-deps: deps

fuzz-build: fuzz-deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja $(TEST_CMAKE) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target hv_fuzz_all

# $(1): seconds per target, or "short"; $(2): the directory of the logs;
# $(3): more libFuzzer flags. FUZZ_JOBS targets run at once
# (fuzz/fuzz_one.sh), each with the same flags, so what one runs does not
# depend on the others.
define fuzz_run
	@targets=$$(cat $(FUZZ_DIR)/fuzz/targets.txt); \
	echo "fuzz: $$(echo $$targets | wc -w) targets, $(if $(filter short,$(1)),the inputs of fuzz/short_runs.txt,$(1) s) each, $(FUZZ_JOBS) at a time"; \
	echo $$targets | tr ' ' '\n' | \
	  xargs -P $(FUZZ_JOBS) -n 1 sh fuzz/fuzz_one.sh $(FUZZ_DIR) $(1) $(FUZZ_TIMEOUT) "$(3)"; \
	failed=""; \
	for t in $$targets; do \
	  echo "fuzz: $$t $$(grep -E '^stat::number_of_executed_units' $(2)/$$t.log | tail -1)"; \
	  if [ -f $(2)/$$t.failed ]; then failed="$$failed $$t"; tail -60 $(2)/$$t.log; fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: faults in$$failed (logs in $(2), inputs in $(2)/artifacts)"; exit 1; fi; \
	echo "fuzz: every target ran clean"
endef

fuzz: fuzz-build
	$(call fuzz_run,$(FUZZ_SECONDS),$(FUZZ_DIR),$(FUZZ_FLAGS))

# No FUZZ_FLAGS: nothing changes what the short pass runs.
fuzz-short: fuzz-build
	$(call fuzz_run,short,$(FUZZ_DIR)/fuzz-short,)

fuzz-seeds: fuzz-deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja $(TEST_CMAKE) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_seeds
	@ASAN_OPTIONS=detect_leaks=0 $(FUZZ_DIR)/fuzz/fuzz_seeds fuzz/corpus
