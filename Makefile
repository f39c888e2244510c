# make run   - install what is missing, build, run the main program
# make test  - install what is missing, build, run every test
# make bench - Release build of the benchmarks, then run them
# make fuzz  - clang build of the libFuzzer targets, each run for a bounded time
#              (FUZZ_SECONDS a target, FUZZ_JOBS at once, FUZZ_TIMEOUT an input)
# make sanitize - Debug build with address/undefined sanitizers, then the tests
#                 (SANITIZE_PROGRAMS="test_platform ..." for only some programs)
# make sanitize-thread - the same with the thread sanitizer, over the programs
#                 whose code runs on threads of its own (TSAN_PROGRAMS)

BUILD ?= build
# Optimised without debug information: a third less compile time than
# RelWithDebInfo. BUILD_TYPE=RelWithDebInfo make test for a debuggable build.
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
export QT_QPA_PLATFORM ?= offscreen

.PHONY: deps configure build run test bench fuzz sanitize sanitize-thread clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The window goes to the user's display: the offscreen default above is for
# the tests only (a platform the caller set stays).
run: build
	@$(if $(filter environment command line,$(origin QT_QPA_PLATFORM)),,env -u QT_QPA_PLATFORM) $(BUILD)/bin/Quillmark5

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=ON >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@bench/run-all build-bench

# Only the fuzz targets are built: the test programs are for the gcc build.
FUZZ_TARGETS := $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))

fuzz: deps
	@CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	@tests/fuzz/run-all build-fuzz

sanitize: deps
	@JOBS=$(JOBS) scripts/sanitize-test build-asan

# The print path's threads: the PDF writer's, the record appender's helper,
# the data source's reader.
TSAN_PROGRAMS ?= test_platform test_engine_print test_app_datasource test_app_merge_printing
sanitize-thread: deps
	@JOBS=$(JOBS) SANITIZER=thread SANITIZE_PROGRAMS="$(TSAN_PROGRAMS)" scripts/sanitize-test build-tsan

clean:
	rm -rf $(BUILD) build-bench build-fuzz build-asan build-tsan
