# The two commands of the README: `make run` and `make test`. Both install what is missing.
BUILD ?= build
JOBS ?= $(shell nproc)
SECONDS ?= 60
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-sanitize bench fuzz clean

all: build

deps:
	@tools/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@tools/run-sample $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@tools/install-deps clang libclang-rt-14-dev
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-sanitize -G Ninja -DOMBRIX_SANITIZE=ON -DOMBRIX_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	@bench/compare $(BUILD)

fuzz: deps
	@tools/install-deps clang libclang-rt-14-dev
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja -DOMBRIX_FUZZ=ON -DOMBRIX_BENCH=OFF -DOMBRIX_UI=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	@fuzz/run $(BUILD)-fuzz $(SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz
