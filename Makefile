# make run   - install what is missing, build, start the board
# make test  - install what is missing, build, run every test
# make fuzz  - build the fuzz targets with clang and run each for FUZZ_SECONDS
# make soak  - a seeded random-input run of the real program under Xvfb (SOAK_SECONDS, SOAK_SEED)
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_SECONDS ?= 300
SOAK_SEED ?=
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DSABBURA_WERROR=ON
endif

.PHONY: all deps build run test bench sanitize fuzz soak clean

all: build

deps:
	@bash scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	$(BUILD)/app/sabbura

# A desktop scenario that fails is run again (up to three times) by tests/e2e/run.sh, which
# lists every pass that needed a rerun in reruns.log; it is printed here so none goes unseen.
test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE e2e
	@rm -f $(BUILD)/tests/e2e-out/reruns.log
	cd $(BUILD) && ctest --output-on-failure -L e2e; status=$$?; \
	  if [ -s tests/e2e-out/reruns.log ]; then echo "e2e scenarios that passed only on a rerun:"; cat tests/e2e-out/reruns.log; \
	  else echo "e2e: no scenario needed a rerun"; fi; exit $$status

bench: deps build
	$(BUILD)/bench/sabbura-bench

sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSABBURA_SANITIZE=ON -DSABBURA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

# The harnesses under tests/fuzz/ with libFuzzer, AddressSanitizer and UBSan; the tree's
# corpora are the seeds and stay as they are (what a run finds goes into the build folder).
fuzz:
	@bash scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DSABBURA_FUZZ=ON -DSABBURA_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_number fuzz_formula fuzz_picture
	bash tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The sanitizer build of the program under random clicks, drags and keys; not part of test.
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DSABBURA_SANITIZE=ON -DSABBURA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target sabbura soak_ping
	bash tests/soak/soak.sh $(ASAN_BUILD) $(SOAK_SECONDS) $(SOAK_SEED)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
