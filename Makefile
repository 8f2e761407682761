# Every target that builds first installs what is missing, so `make run` and `make test`
# each work on a fresh Debian 12 machine.
BUILD_DIR   ?= build
BENCH_DIR   ?= build-release
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench package screenshot format clean

all: build

deps:
	@scripts/setup-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	scripts/run.sh $(BUILD_DIR)/bin/qivanto-student

test: build
	scripts/test.sh $(BUILD_DIR)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS)
	scripts/bench.sh $(BENCH_DIR)
	@mkdir -p $(BUILD_DIR)/bench && cp $(BENCH_DIR)/bench/results.json $(BUILD_DIR)/bench/results.json
	@echo "results: $(BUILD_DIR)/bench/results.json"

package: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR) -j $(JOBS)
	cd $(BENCH_DIR) && cpack -G DEB

screenshot: build
	SCREENSHOT_ROW=3 scripts/screenshot.sh $(BUILD_DIR)/bin/qivanto-student docs/screenshot.png

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
