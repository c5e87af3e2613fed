# Each target does all set-up on a fresh Debian 12 machine, then does its job.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: setup configure build test soak monkey play bench asan fuzz web web-play web-test web-bench clean

setup:
	./scripts/setup

configure: setup
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The whole-map crowd check that does not hold on every map yet (not part of `make test`);
# SEED=n places the crowd with another seed.
soak: build
	$(if $(SEED),SPAWNFIELD_SOAK_SEED=$(SEED)) \
	  $(BUILD_DIR)/tests/scenarios/test_scenarios --gtest_also_run_disabled_tests \
	  --gtest_filter='*WholeMapSoak.DISABLED_*'

# The seeded random player's long run: 100,000 events over every scene (not part of `make test`).
monkey: build
	ctest --preset monkey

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

# The browser build (build/web/site): emscripten and the libraries it needs, built once into
# build/web-deps by scripts/setup-web.
WEB_ENV = eval "$$(./scripts/setup-web --env)"

web: setup
	./scripts/setup-web
	$(WEB_ENV) && cmake --preset web && cmake --build --preset web -j $(JOBS)

# Serves the browser build on 127.0.0.1 (WEB_PORT, default 8080) until stopped.
web-play: web
	./tools/web/run serve build/web/site

# The browser build in headless Chromium: loading screen, menu and a map played by touch.
web-test: web
	./tools/web/run smoke build/web/site build/web/smoke

# Sizes of the browser build and a frame of the physics and navigation demos, wasm beside
# native (the default build), into build/web/bench/figures.json.
web-bench: web build
	./tools/web/run bench build/web/site $(BUILD_DIR)/src/app/spawnfield build/web/bench

clean:
	rm -rf build
