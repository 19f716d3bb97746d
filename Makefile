# SPDX-License-Identifier: GPL-3.0-or-later
# Quick start: `make run` starts the program, `make test` runs every test.
# Both install missing Debian packages first and build in build/: `make run` only
# what building and running the program needs, and only the program; `make test`
# also the test tools, and everything.

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = parse_integer read_float write_float value_table
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
JOBS ?= $(shell nproc)

CMAKE_CONFIGURE = cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DKURVATO_WERROR=$(WERROR)

.PHONY: all deps program-deps build program run test test-sanitize fuzz soak clean

all: build

program-deps:
	@tools/install-deps debian-packages

deps:
	@tools/install-deps debian-packages debian-test-packages

build: deps
	$(CMAKE_CONFIGURE) -DBUILD_TESTING=ON -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The same build folder without the tests' targets: switching back and forth keeps
# the program's objects, which are built alike either way.
program: program-deps
	$(CMAKE_CONFIGURE) -DBUILD_TESTING=OFF -S . -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kurvato

run: program
	$(BUILD_DIR)/src/kurvato

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-sanitize: deps
	$(CMAKE_CONFIGURE) -DBUILD_TESTING=ON -DKURVATO_SANITIZE=ON -S . -B $(SANITIZE_DIR)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, growing a scratch copy of its seed corpus.
fuzz: deps
	CXX=clang++ $(CMAKE_CONFIGURE) -DKURVATO_FUZZ=ON -S . -B $(FUZZ_DIR)
	cmake --build $(FUZZ_DIR) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_DIR)/corpus/$$t && cp -n fuzz/corpus/$$t/* $(FUZZ_DIR)/corpus/$$t/; \
	    echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_DIR)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        $(FUZZ_DIR)/corpus/$$t || exit 1; \
	done

# The window soak for SOAK_EVENTS inputs from SOAK_SEED (a new seed each run unless given).
SOAK_EVENTS ?= 100000
SOAK_SEED ?= $(shell date +%s)
soak: build
	SOAK_EVENTS=$(SOAK_EVENTS) SOAK_SEED=$(SOAK_SEED) QT_QPA_PLATFORM=offscreen \
	    $(BUILD_DIR)/tests/soak/soak_test

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
