# The two set-up commands: `make run` and `make test`. Each installs the
# Debian packages it needs (as root; otherwise it prints the apt-get line),
# configures and builds.
SHELL := /bin/bash
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
CLANG_BUILD ?= build-clang
TSAN_BUILD ?= build-tsan
# Warnings are errors in every build made here; WERROR=OFF for a compiler
# that warns where ours do not.
WERROR ?= ON
FUZZ_SECONDS ?= 30
# The fuzzers start from this seed, so that `make test` tries the same inputs
# in every run; FUZZ_SEED=0 lets libFuzzer pick one from the clock.
FUZZ_SEED ?= 1
DEVICE ?= tall

# The web page: Emscripten (whose JavaScript tools need acorn), the Vorbis
# decoder it compiles in, the icon renderer, and the browser its test drives.
WEB_BUILD ?= build-web
WEB_PACKAGES := emscripten node-acorn nodejs libstb-dev librsvg2-bin chromium
HOST ?= 127.0.0.1
PORT ?= 8080

PACKAGES := cmake make pkg-config g++ clang clang-format libclang-rt-14-dev \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
  libvorbis-dev libogg-dev googletest libgtest-dev libbenchmark-dev \
  fonts-dejavu-core xvfb xauth xdotool libx11-dev \
  python3 abcmidi fluidsynth musescore-general-soundfont-lossless fluid-soundfont-gm sox ffmpeg vorbis-tools \
  python3-fonttools fonts-comfortaa libstb-dev

.PHONY: run test deps deps-web web serve test-web build build-asan build-fuzz build-release build-clang test-normal test-asan \
  test-fuzz test-release test-clang bench bench-desktop sound-index clean art
.PHONY: build-tsan test-tsan

# Installs the Debian packages in $(1) that are missing: as root, or through
# sudo where it exists (it may ask for a password); otherwise prints the line
# to run.
define install_packages
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then as_root=""; \
	  elif command -v sudo >/dev/null; then as_root=sudo; \
	  else \
	    echo "Missing packages. Run as root:"; echo "  apt-get install --no-install-recommends$$missing"; \
	    echo "then the same make command again."; exit 1; \
	  fi; \
	  echo "Installing:$$missing"; \
	  { $$as_root apt-get update -qq && \
	    $$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; } || \
	  { echo "Could not install them. Run as root:"; echo "  apt-get install --no-install-recommends$$missing"; \
	    echo "then the same make command again."; exit 1; }; \
	fi
endef

# `make test` also builds and walks the web page: its packages are checked
# with the others, before anything is built.
DEPS_PACKAGES = $(PACKAGES) $(if $(filter test,$(MAKECMDGOALS)),$(WEB_PACKAGES))

deps:
	$(call install_packages,$(DEPS_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALQUEN_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVALQUEN_SANITIZE=ON -DVALQUEN_BENCH=OFF \
	  -DVALQUEN_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The generated pictures: title cards and list pictures from the catalogue,
# the rooms' backgrounds and the controls' sizes (assets/sprites/).
art: deps
	/usr/bin/python3 tools/assets/make_cards.py
	/usr/bin/python3 tools/assets/make_room_art.py
	bash tools/assets/check_sprites.sh

# Builds only the app, quietly: the build's whole output goes to a log that
# is shown only when the build fails. Without a display the app says how to
# run it on a virtual one (its exit status 1), and that is not a failure here.
run: deps
	@mkdir -p $(BUILD); log=$(BUILD)/run-build.log; \
	echo "Building the app (output in $$log) ..."; \
	{ cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALQUEN_WERROR=$(WERROR) && \
	  cmake --build $(BUILD) -j $(JOBS) --target valquen; } > $$log 2>&1 || \
	  { tail -n 40 $$log; echo "make run: the build failed; its whole output is in $$log" >&2; exit 1; }
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "Starting $(BUILD)/app/valquen --device $(DEVICE); close the window to quit."; \
	fi; \
	status=0; $(BUILD)/app/valquen --device $(DEVICE) || status=$$?; \
	if [ $$status = 1 ]; then exit 0; fi; exit $$status

# $(call ctest_logged,ENVIRONMENT,ARGUMENTS) in a build folder: ctest, its
# output kept in ctest.log there for the summary at the end of `make test`.
ctest_logged = set -o pipefail && $(1) ctest --output-on-failure -j $(JOBS) $(2) 2>&1 | tee ctest.log

test-normal: build
	cd $(BUILD) && $(call ctest_logged)

test-asan: build-asan
	cd $(ASAN_BUILD) && $(call ctest_logged,ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(abspath tests/lsan.supp) \
	  UBSAN_OPTIONS=print_stacktrace=1 VALQUEN_SANITIZED=1)

# ThreadSanitizer over the tests labelled tsan (the mixer with its device
# thread, and the app through the headless runner).
build-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALQUEN_TSAN=ON -DVALQUEN_SDL=OFF \
	  -DVALQUEN_BENCH=OFF -DVALQUEN_WERROR=$(WERROR)
	cmake --build $(TSAN_BUILD) -j $(JOBS)

test-tsan: build-tsan
	cd $(TSAN_BUILD) && $(call ctest_logged,TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  VALQUEN_SANITIZED=1,-L tsan --no-tests=error)

# Each fuzzer runs for a bounded time on a scratch copy of its seed corpus,
# so the committed corpus stays small.
build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVALQUEN_FUZZ=ON -DVALQUEN_SDL=OFF -DVALQUEN_BENCH=OFF -DVALQUEN_WERROR=$(WERROR)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target script_fuzzer sound_fuzzer sound_stb_fuzzer

# A fuzzer's own output goes to its log (fuzz-NAME.log), shown when it fails.
# The sound fuzzer runs against each decoder: libvorbisfile (sound) and the
# web page's stb_vorbis (sound_stb), from the same seed corpus.
test-fuzz: build-fuzz
	@for f in script sound sound_stb; do \
	  log=$(FUZZ_BUILD)/fuzz-$$f.log; echo "fuzzing $$f for $(FUZZ_SECONDS) s (output in $$log)"; \
	  rm -rf $(FUZZ_BUILD)/corpus-$$f && cp -r tests/fuzz/corpus/$${f%_stb} $(FUZZ_BUILD)/corpus-$$f && \
	  $(FUZZ_BUILD)/tests/fuzz/$${f}_fuzzer -max_total_time=$(FUZZ_SECONDS) -seed=$(FUZZ_SEED) -rss_limit_mb=2048 \
	    -artifact_prefix=$(FUZZ_BUILD)/$$f- $(FUZZ_BUILD)/corpus-$$f > $$log 2>&1 || \
	  { tail -n 60 $$log; echo "fuzzing $$f failed; its whole output is in $$log" >&2; exit 1; }; \
	done

# The optimised GCC build and a clang build: each compiler and build type
# warns about different things. The song checks measure the files, not the
# build: these builds share the normal build's cached measurements.
SHARED_SONG_CHECKS = -DVALQUEN_SONG_CHECK_CACHE=$(abspath $(BUILD))/song_checks

build-release: deps
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DVALQUEN_WERROR=$(WERROR) \
	  $(SHARED_SONG_CHECKS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS)

build-clang: deps
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DVALQUEN_WERROR=$(WERROR) $(SHARED_SONG_CHECKS)
	cmake --build $(CLANG_BUILD) -j $(JOBS)

test-release: build-release
	cd $(RELEASE_BUILD) && $(call ctest_logged)

test-clang: build-clang
	cd $(CLANG_BUILD) && $(call ctest_logged)

# The web page in $(WEB_BUILD)/site: the app compiled by Emscripten (in
# $(WEB_BUILD)/cmake), with the sound index and font from the native build.
# Emscripten's JavaScript tools find Debian's acorn through NODE_PATH.
WEB_NODE_PATH = $(shell dirname "$$(dpkg -L node-acorn | grep '/acorn/package.json$$' | head -1)")/..
deps-web:
	$(call install_packages,$(WEB_PACKAGES))

web: deps deps-web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALQUEN_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS) --target sound-index valquen-sim
	NODE_PATH=$(WEB_NODE_PATH) emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DVALQUEN_WERROR=$(WERROR) -DVALQUEN_WEB_OUT=$(abspath $(WEB_BUILD))/site
	NODE_PATH=$(WEB_NODE_PATH) cmake --build $(WEB_BUILD)/cmake -j $(JOBS)
	platform/web/make_site.sh $(WEB_BUILD)/site $(BUILD)/tools/sound-index \
	  $(BUILD)/assets/fonts/font0.ttf $(BUILD)/tools/valquen-sim

# HOST=0.0.0.0 lets a phone on the same network open it. serve.py's exit
# status 1 follows its own one-line reason (a port taken, no site): that line
# is the whole story, so make adds no Error line of its own to it.
serve: web
	@status=0; python3 platform/web/serve.py $(WEB_BUILD)/site --host $(HOST) --port $(PORT) || status=$$?; \
	if [ $$status = 1 ]; then exit 0; fi; exit $$status

# The page in headless Chromium on two emulated phones, against valquen-sim.
test-web: build web
	set -o pipefail && node tests/web/browser_test.js --site $(WEB_BUILD)/site \
	  --sim $(BUILD)/tools/valquen-sim --desktop $(BUILD)/app/valquen 2>&1 | tee $(WEB_BUILD)/browser-test.log

test: test-normal test-asan test-tsan test-release test-clang test-fuzz test-web
	@tools/test_summary.sh "normal=$(BUILD)/ctest.log" "ASan+UBSan=$(ASAN_BUILD)/ctest.log" \
	  "TSan=$(TSAN_BUILD)/ctest.log" "GCC Release=$(RELEASE_BUILD)/ctest.log" \
	  "clang=$(CLANG_BUILD)/ctest.log" "fuzz script=$(FUZZ_BUILD)/fuzz-script.log" \
	  "fuzz sound vorbisfile=$(FUZZ_BUILD)/fuzz-sound.log" \
	  "fuzz sound stb_vorbis=$(FUZZ_BUILD)/fuzz-sound_stb.log" "browser=$(WEB_BUILD)/browser-test.log"

bench: build
	for b in $(BUILD)/bench/*_bench; do $$b; done

# The sound index the desktop and valquen-sim start from, so that start-up
# opens no song: written again after the songs or the catalogue change, in
# the catalogue's order (a test checks it).
sound-index: build
	$(BUILD)/tools/sound-index --catalogue assets/catalogue.txt assets/sounds > assets/sounds/index.txt

# The desktop app's CPU on each screen against its floor and, playing, a
# plain player on the same song (bench/desktop_cpu.sh).
BENCH_PACKAGES := jq ffmpeg
bench-desktop: build
	$(call install_packages,$(BENCH_PACKAGES))
	bench/desktop_cpu.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(CLANG_BUILD) $(TSAN_BUILD) \
	  $(WEB_BUILD)
