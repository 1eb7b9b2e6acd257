# Fuzzing of every reader of outside bytes (libFuzzer, clang).
#   make fuzz         each target FUZZ_SECONDS (60) over its corpus
#   make fuzz-short   each target FUZZ_SHORT_SECONDS (10): keeps them building and passing
#   make fuzz-seeds   rewrites fuzz/corpus/<target>/ from the seed writer
# New inputs go to build/fuzz/corpus/<target>/, crashes to build/fuzz/artifacts/.
FUZZ_PACKAGES := clang libclang-rt-14-dev llvm

FUZZ_DIR           ?= build/fuzz
FUZZ_SECONDS       ?= 60
FUZZ_SHORT_SECONDS ?= 10
FUZZ_TIMEOUT       ?= 10
FUZZ_FLAGS         ?=
FUZZ_JOBS          ?= $(shell nproc)

.PHONY: fuzz fuzz-short fuzz-build fuzz-deps fuzz-seeds

# The packages are installed with the build's own (the top Makefile's deps).
PACKAGES += $(FUZZ_PACKAGES)
fuzz-deps: deps

fuzz-build: fuzz-deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE= \
	   -DCMAKE_C_FLAGS="-O1 -g" -DCMAKE_CXX_FLAGS="-O1 -g" \
	   -DHV_FUZZ=ON -DHV_SANITIZE=ON -DHV_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(FUZZ_JOBS) --target hv_fuzz_all

# $(1): seconds per target.
define fuzz_run
	@failed=""; \
	mkdir -p $(FUZZ_DIR)/artifacts; \
	for t in $$(cat $(FUZZ_DIR)/fuzz/targets.txt); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t; \
	  dict=""; [ -f fuzz/dict/$$t.dict ] && dict="-dict=fuzz/dict/$$t.dict"; \
	  echo "fuzz: $$t, $(1) s"; \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  $(FUZZ_DIR)/fuzz/$$t -max_total_time=$(1) -timeout=$(FUZZ_TIMEOUT) -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t- $$dict $(FUZZ_FLAGS) \
	    $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t > $(FUZZ_DIR)/$$t.log 2>&1; \
	  rc=$$?; \
	  grep -E '^stat::number_of_executed_units|^#[0-9]+[[:space:]]+DONE' $(FUZZ_DIR)/$$t.log | tail -2; \
	  if [ $$rc -ne 0 ]; then failed="$$failed $$t"; tail -60 $(FUZZ_DIR)/$$t.log; fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: faults in$$failed (logs in $(FUZZ_DIR), inputs in $(FUZZ_DIR)/artifacts)"; exit 1; fi; \
	echo "fuzz: every target ran clean"
endef

fuzz: fuzz-build
	$(call fuzz_run,$(FUZZ_SECONDS))

fuzz-short: fuzz-build
	$(call fuzz_run,$(FUZZ_SHORT_SECONDS))

fuzz-seeds: fuzz-deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DHV_FUZZ=ON -DHV_SANITIZE=ON -DHV_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(FUZZ_JOBS) --target fuzz_seeds
	@ASAN_OPTIONS=detect_leaks=0 $(FUZZ_DIR)/fuzz/fuzz_seeds fuzz/corpus
