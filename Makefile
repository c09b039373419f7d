# The two everyday commands: `make run` and `make test`. Both first install
# whatever Debian packages are missing.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: deps build run test unit e2e sanitize bench install clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quorveldraw

test: build
	ctest --test-dir $(BUILD) --output-on-failure
	$(MAKE) sanitize

# The unit tests once more under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, then the real program built the same way through a
# minute of random input under Xvfb.
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQD_SANITIZE=ON -DQD_TESTS_ONLY=OFF -DQD_BENCHMARKS=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target quorvel_tests quorveldraw
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -L 'unit|storm'

bench: build
	$(BUILD)/bench/quorvel_bench

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)

# A Debian package of the program: $(BUILD)/package/quorveldraw_*.deb.
.PHONY: package
package: build
	cmake --build $(BUILD) --target package
