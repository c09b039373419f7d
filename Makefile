# The everyday commands: `make run`, `make check` and `make test`. `run` and
# `test` first install whatever Debian packages are missing.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# A second build of an unchanged file costs nothing where ccache is installed.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: deps configure build run check unit test e2e sanitize bench install clean package

deps:
	@bash scripts/install-deps.sh

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: nothing of the tests, benchmarks or tools is built first.
run: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target quorveldraw
	$(BUILD)/quorveldraw

# The unit tests alone, for the inner loop (well under a minute once built).
check unit: configure
	cmake --build $(BUILD) -j $(JOBS) --target quorvel_tests
	ctest --test-dir $(BUILD) -L unit --output-on-failure

# Everything: the build, every test side by side, then the unit tests and a
# minute of random input on the sanitizer build; a summary with the time of
# each stage at the end.
test: deps
	@BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) JOBS=$(JOBS) LAUNCHER="$(LAUNCHER)" bash scripts/run-tests.sh all

e2e: build
	ctest --test-dir $(BUILD) -L e2e -j $(JOBS) --output-on-failure

# The unit tests once more under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, then the real program built the same way through a
# minute of random input under Xvfb.
sanitize: deps
	@BUILD=$(BUILD) ASAN_BUILD=$(ASAN_BUILD) JOBS=$(JOBS) LAUNCHER="$(LAUNCHER)" bash scripts/run-tests.sh sanitize

bench: build
	$(BUILD)/bench/quorvel_bench

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

# A Debian package of the program: $(BUILD)/package/quorveldraw_*.deb.
package: build
	cmake --build $(BUILD) --target package
