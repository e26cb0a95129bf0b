# Two entry points: `make run` builds and starts the program, `make test` builds and
# runs every test. Both install the Debian packages they need first.
# `make test` runs the tests twice: in the normal build, and in a sanitizer build
# (clang, AddressSanitizer and UndefinedBehaviorSanitizer) that stops at the first
# memory error or undefined behaviour; the tests of the layers below the window
# run once more, cross-built for Windows and run under Wine (test-windows); and
# the scenario and batch tests of the normal build run again at other hours, dates
# and time zones under faketime (test-clock). It fails if any fails.
BUILD ?= build
SANITIZE_BUILD ?= $(BUILD)-asan
FUZZ_BUILD ?= $(BUILD)-fuzz
WINDOWS_BUILD ?= $(BUILD)-windows
JOBS ?= $(shell nproc)
# `make fuzz`: the time each fuzz target runs, in seconds, and how many run at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

# The sanitizer build is compiled without optimisation: it compiles in about half
# the time of an optimised one, and the tests are quick either way.
SANITIZE_CMAKE = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DFUNDOLO_SANITIZE=ON
# Leaks of third-party libraries (fontconfig) are suppressed, ours are not.
SANITIZE_ENV = QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/hardening/lsan.supp:print_suppressions=0
FUZZ_CMAKE = -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only" -DFUNDOLO_FUZZ=ON

.PHONY: all deps build run test test-normal test-sanitize sanitize-build fuzz bench \
  screenshots clean windows-build test-windows test-clock \
  windows-deps qt-windows windows test-windows-gui

all: build

deps:
	@bash scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/app/fundolo

RUN_NORMAL_TESTS = cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
RUN_SANITIZE_TESTS = cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Every build's tests run even when one fails, so that one run shows all.
test: build sanitize-build windows-build
	@status=0; \
	echo "== the tests of the normal build ($(BUILD))"; \
	($(RUN_NORMAL_TESTS)) || status=1; \
	echo "== the tests of the sanitizer build ($(SANITIZE_BUILD))"; \
	($(RUN_SANITIZE_TESTS)) || status=1; \
	echo "== the tests of the Windows build under Wine ($(WINDOWS_BUILD))"; \
	($(RUN_WINDOWS_TESTS)) || status=1; \
	echo "== the scenario and batch tests at other hours, dates and time zones"; \
	($(RUN_CLOCK_TESTS)) || status=1; \
	exit $$status

test-normal: build
	$(RUN_NORMAL_TESTS)

# The scenario and batch tests of the normal build under faketime: 09:05:07, the
# last second of a year, Asia/Tokyo and UTC (scripts/test-clock.sh).
RUN_CLOCK_TESTS = bash scripts/test-clock.sh $(BUILD) $(JOBS)

test-clock: build
	$(RUN_CLOCK_TESTS)

sanitize-build: deps
	cmake -S . -B $(SANITIZE_BUILD) $(SANITIZE_CMAKE)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	$(RUN_SANITIZE_TESTS)

# The layers below the window and fundolo-cli cross-built for Windows (MinGW-w64)
# and tested under Wine, in a Wine prefix of the build's own; the Linux
# fundolo-cli of $(BUILD) is what the scenarios are compared with.
WINDOWS_CMAKE = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 \
  -DFUNDOLO_HOST_CLI=$(abspath $(BUILD))/src/cli/fundolo-cli
RUN_WINDOWS_TESTS = cd $(WINDOWS_BUILD) && WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine-prefix \
  sh $(CURDIR)/scripts/wine-run.sh cmd /c exit && \
  WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine-prefix ctest --output-on-failure -j $(JOBS)

windows-build: build
	cmake -S . -B $(WINDOWS_BUILD) $(WINDOWS_CMAKE)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

test-windows: windows-build
	$(RUN_WINDOWS_TESTS)

# The window and fundolo-cli for Windows, against Qt for Windows built once from
# Debian's source of qt6-base into $(QT_WINDOWS) (scripts/windows/build-qt.sh keeps
# it while its version and options stay the same), laid out in $(WINDOWS_DIST): a
# folder that runs on Windows with nothing else installed, and packed into
# $(WINDOWS_GUI_BUILD)/packages: Fundolo-VERSION-setup.exe (NSIS) and
# Fundolo-VERSION-windows.zip. Qt's build may take QT_JOBS jobs; it never runs in
# `make test`.
WINDOWS_GUI_BUILD ?= $(BUILD)-windows-gui
QT_WINDOWS ?= $(BUILD)-qt-windows
QT_JOBS ?= 6
WINDOWS_DIST ?= $(WINDOWS_GUI_BUILD)/Fundolo

windows-deps: deps
	@bash scripts/windows/deps.sh

qt-windows: windows-deps
	bash scripts/windows/build-qt.sh $(QT_WINDOWS) $(QT_JOBS)

windows: qt-windows
	$(QT_WINDOWS)/qt/bin/qt-cmake -S . -B $(WINDOWS_GUI_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DFUNDOLO_GUI=ON -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run.sh
	cmake --build $(WINDOWS_GUI_BUILD) -j $(JOBS) --target fundolo fundolo-cli
	bash scripts/windows/layout.sh $(WINDOWS_GUI_BUILD) $(QT_WINDOWS)/qt $(WINDOWS_DIST)
	bash scripts/windows/package.sh $(WINDOWS_DIST) \
	  $$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $(WINDOWS_GUI_BUILD)/CMakeCache.txt) \
	  $(WINDOWS_GUI_BUILD)/packages

# The Windows folder under Wine on Xvfb (tests/windows/package_test.sh): whole, the
# Windows fundolo-cli's report, book and listing as the Linux one's, and the
# window opening and saving a file in a Japanese and Korean folder (its screen
# goes to $(WINDOWS_GUI_BUILD)/screens); and the installer installed silently for
# the user and for all users, started, a file opened by its type, uninstalled
# (tests/windows/installer_test.sh); the window's Qt tests that hold on Windows
# (tests/windows/gui_tests.sh). Not part of `make test`, which never builds Qt.
test-windows-gui: windows build
	WINEPREFIX=$(abspath $(WINDOWS_GUI_BUILD))/wine-prefix sh tests/windows/package_test.sh \
	  $(WINDOWS_DIST) $(BUILD)/src/cli/fundolo-cli $(CURDIR) $(WINDOWS_GUI_BUILD)/screens
	sh tests/windows/installer_test.sh $(WINDOWS_GUI_BUILD)/packages/Fundolo-*-setup.exe $(CURDIR)
	cmake --build $(WINDOWS_GUI_BUILD) -j $(JOBS) --target test_app
	WINEPREFIX=$(abspath $(WINDOWS_GUI_BUILD))/wine-prefix sh tests/windows/gui_tests.sh \
	  $(WINDOWS_GUI_BUILD) $(WINDOWS_DIST) $(QT_WINDOWS)/qt $(CURDIR)

# libFuzzer on every fuzz target for FUZZ_SECONDS each (fuzz/run.sh).
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) $(FUZZ_CMAKE)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_programs
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run.sh $(FUZZ_BUILD)

# Start-up and the steps of both sheets with the real window, offscreen (bench/run.sh).
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	bash bench/run.sh $(BUILD)
	bash bench/book_bench.sh $(BUILD)

screenshots: build
	bash scripts/screenshots.sh $(BUILD) screenshots

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD) $(WINDOWS_GUI_BUILD)
