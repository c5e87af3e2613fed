# Each target does all set-up on a fresh Debian 12 machine, then does its job.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: setup configure build test play bench asan fuzz clean

setup:
	./scripts/setup

configure: setup
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

play: build
	$(BUILD_DIR)/src/app/spawnfield

bench:
	$(MAKE) build PRESET=release
	./scripts/bench build/release

asan:
	$(MAKE) test PRESET=asan

# The file readers under libFuzzer for a bounded minute (not part of `make test`).
fuzz: setup
	./scripts/setup-fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz

clean:
	rm -rf build
