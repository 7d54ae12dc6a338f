# Two commands do everything: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
TESTDIR := build/test
FUZZDIR := build/fuzz
FUZZ_SECONDS ?= 3
FUZZ_TARGETS := store_decoder_fuzz input_script_fuzz command_line_fuzz translation_table_fuzz \
  first_start_date_fuzz saved_date_fuzz notifications_file_fuzz window_file_fuzz web_query_fuzz \
  click_target_fuzz replay_file_fuzz
ARGS ?=

.PHONY: run test bench format bootstrap bootstrap-run release build-test clean package install web serve-web \
	fuzz build-fuzz

# What the tests, benchmarks, fuzzers and web build need; `run` installs only what playing needs.
bootstrap:
	@bash scripts/bootstrap.sh test

bootstrap-run:
	@bash scripts/bootstrap.sh run

# The game alone (no tests, no benchmarks): what playing, installing and packaging need.
release: bootstrap-run
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPOGWARD_SANITIZE=OFF \
	  -DPOGWARD_TESTS=OFF -DPOGWARD_BENCH=OFF > /dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

# Installs, builds and plays, one line per step (the full output in build/run.log): in a window
# when there is a display, otherwise the headless demo.
run:
	@JOBS=$(JOBS) bash scripts/run.sh $(ARGS)

build-test: bootstrap
	@cmake -S . -B $(TESTDIR) -DCMAKE_BUILD_TYPE=Debug -DPOGWARD_SANITIZE=ON > /dev/null
	@cmake --build $(TESTDIR) -j $(JOBS)

test: build-test build-fuzz web
	@cd $(TESTDIR) && ctest --output-on-failure -j $(JOBS)
	@bash scripts/fuzz.sh $(FUZZDIR) $(FUZZ_SECONDS)

# libFuzzer targets, built with clang in their own folder; FUZZ_SECONDS=N runs each longer.
build-fuzz: bootstrap
	@cmake -S . -B $(FUZZDIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DPOGWARD_SANITIZE=ON -DPOGWARD_FUZZ=ON -DPOGWARD_TESTS=OFF -DPOGWARD_BENCH=OFF > /dev/null
	@cmake --build $(FUZZDIR) -j $(JOBS) --target $(FUZZ_TARGETS)

fuzz: build-fuzz
	@bash scripts/fuzz.sh $(FUZZDIR) $(FUZZ_SECONDS)

# The web page (build/web/) from the same sources, with Debian's Emscripten; `make serve-web`
# serves it to phones on the same network (PORT, default 8080), its files precompressed.
WEB := build/web
WEBBUILD := build/web-cmake
PORT ?= 8080
web: bootstrap
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(WEBBUILD) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEBBUILD) -j $(JOBS)

serve-web: web
	@echo "serving $(WEB) on port $(PORT): open http://<this machine's address>:$(PORT)/ on the phone"
	@node web/serve.mjs $(WEB) $(PORT) 0.0.0.0

bench: bootstrap
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DPOGWARD_SANITIZE=OFF \
	  -DPOGWARD_TESTS=OFF -DPOGWARD_BENCH=ON > /dev/null
	@cmake --build $(RELEASE) -j $(JOBS)
	@for b in $(RELEASE)/bench/*_bench; do echo "== $$b"; $$b; done

# A .deb of the release build (build/release/pogward_<version>_<arch>.deb).
package: release
	@cd $(RELEASE) && cpack -G DEB

# Installs the release build under PREFIX (default /usr/local).
PREFIX ?= /usr/local
install: release
	@cmake --install $(RELEASE) --prefix $(PREFIX)

format:
	@find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
