# make run   - install what is missing, build, start the board
# make test  - install what is missing, build, run every test
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DSABBURA_WERROR=ON
endif

.PHONY: all deps build run test bench sanitize clean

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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
