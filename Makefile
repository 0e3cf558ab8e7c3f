# SPDX-License-Identifier: MIT
# The two set-up commands: `make demo` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The plain suites spend most of their time waiting (on the simulated meter's
# replies, the device server, detection's pauses), so twice as many run at
# once as there are cores.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))

.PHONY: all deps build test test-plain test-package test-sanitize fuzz fuzz-smoke demo package clean

all: build

# Everything building, testing and checking the package needs.
deps:
	@tools/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G "Unix Makefiles" >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Every test, the package, then again under the sanitizers, then a short fuzz run.
test: test-plain test-package test-sanitize fuzz-smoke

# A suite run by hand skips a case whose outside program (ser2net,
# pdftotext) is missing; here, as in CI, the case fails instead.
REQUIRE_TOOLS = QUILLSPAN_REQUIRE_TOOLS=1

test-plain: build
	cd $(BUILD) && $(REQUIRE_TOOLS) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

# The .deb as Debian would judge it (lintian, pedantic: an error or a
# warning fails), then its installed copy run against the simulated meter.
test-package: package
	lintian --pedantic --fail-on error,warning $(BUILD)/quillspan_*.deb
	tools/test-installed.sh $(BUILD)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B build-asan -G "Unix Makefiles" -DQUILLSPAN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-asan -j $(JOBS)
	cd build-asan && $(REQUIRE_TOOLS) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

FUZZERS = fuzz_frame_reader fuzz_status_reply fuzz_settings_file fuzz_program_settings fuzz_cli fuzz_change_history fuzz_password_file
FUZZ_SECONDS ?= 20

# The fuzz targets (libFuzzer with ASan and UBSan, built by clang).
fuzz: deps
	@cmake -S . -B build-fuzz -G "Unix Makefiles" -DCMAKE_CXX_COMPILER=clang++ -DQUILLSPAN_FUZZ=ON \
		-DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(FUZZERS)

# Each fuzz target on its seed corpus for a short, fixed time (CI).
fuzz-smoke: fuzz
	@for f in $(FUZZERS); do \
		work=$$(mktemp -d); cp fuzz/corpus/$$f/* $$work/; \
		if ! build-fuzz/bin/$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $$work >$$work.log 2>&1; then \
			tail -n 40 $$work.log; rm -rf $$work $$work.log; exit 1; \
		fi; \
		echo "$$f: $(FUZZ_SECONDS) s, $$(grep -h -o 'number_of_executed_units: *[0-9]*' $$work.log) "; \
		rm -rf $$work $$work.log; \
	done

# Only what the demo runs: the window (with what it loads at run time:
# window definitions, translations, intro, icons) and the simulated meter.
# Without a desktop it says how to try the program instead, before any
# install or build.
DEMO_TARGETS = quillspan quillspan-simulator
demo:
	@tools/demo.sh --check
	@tools/install-deps.sh build
	@cmake -S . -B $(BUILD) -G "Unix Makefiles" >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target $(DEMO_TARGETS)
	@tools/demo.sh $(BUILD)

package: build
	rm -f $(BUILD)/quillspan_*.deb
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
