# Every target that builds first installs what is missing, so `make run` and `make test`
# each work on a fresh Debian 12 machine.
BUILD_DIR   ?= build
BENCH_DIR   ?= build-release
ASAN_DIR    ?= build-asan
TSAN_DIR    ?= build-tsan
FUZZ_DIR    ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= book archive link page checker
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)
# The instrumented builds use clang; its sanitizer and fuzzer runtimes come with libclang-rt.
CLANG_CMAKE = -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

.PHONY: all deps deps-sanitizers configure build run test test-asan test-tsan fuzz bench package package-repro \
        package-upgrade screenshot format clean

all: build

deps:
	@scripts/setup-deps.sh

deps-sanitizers: deps
	@scripts/setup-deps.sh sanitizers

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/run.sh $(BUILD_DIR)/bin/qivanto-student

test: build
	scripts/test.sh $(BUILD_DIR)

# The whole suite with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps-sanitizers
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CLANG_CMAKE) -DQS_SANITIZE=address,undefined
	cmake --build $(ASAN_DIR) -j $(JOBS)
	scripts/test-asan.sh $(ASAN_DIR)

# The suites that read the library on several threads, with ThreadSanitizer.
TSAN_SUITES = catalogue_archive catalogue_bookfile catalogue_booktree catalogue_textsearch catalogue_treeview \
              app_window app_lifecycle
test-tsan: deps-sanitizers
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CLANG_CMAKE) -DQS_SANITIZE=thread
	cmake --build $(TSAN_DIR) -j $(JOBS) --target $(TSAN_SUITES)
	scripts/test-tsan.sh $(TSAN_DIR)

# Each fuzz target for FUZZ_SECONDS: make fuzz FUZZ_SECONDS=600 FUZZ_TARGETS="book page"
fuzz: deps-sanitizers
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CLANG_CMAKE) -DQS_SANITIZE=address,undefined -DQS_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS)
	scripts/bench.sh $(BENCH_DIR)
	@mkdir -p $(BUILD_DIR)/bench && cp $(BENCH_DIR)/bench/results.json $(BUILD_DIR)/bench/results.json
	@echo "results: $(BUILD_DIR)/bench/results.json"

# The package's times are those of the last commit (SOURCE_DATE_EPOCH, read by cpack and by
# Qt's resource compiler), so that the same commit gives the same .deb.
COMMIT_TIME := $(shell git log -1 --format=%ct 2>/dev/null)
ifneq ($(COMMIT_TIME),)
package: export SOURCE_DATE_EPOCH ?= $(COMMIT_TIME)
endif
package: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS)
	cd $(BENCH_DIR) && cpack -G DEB

# Two clean clones of the current commit, `make package` in each, and the two .deb compared.
package-repro: deps
	scripts/package-repro.sh

# Installs an earlier build of the package, then this one over it, removes and purges it, and
# checks that nothing of it is left (root only; it changes the machine's installed packages).
package-upgrade: package
	scripts/package-upgrade.sh $$(ls -t $(BENCH_DIR)/qivanto-student_*.deb | head -n 1)

screenshot: build
	SCREENSHOT_ROW=3 scripts/screenshot.sh $(BUILD_DIR)/bin/qivanto-student docs/screenshot.png

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
