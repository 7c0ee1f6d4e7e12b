# The two commands a player or developer needs: `make run` and `make test`.
BUILD := build
# The same sources built with clang under AddressSanitizer and UndefinedBehaviorSanitizer, with
# the fuzzers: every test runs in it too.
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc)

.PHONY: run test configure configure-sanitize deps test-deps assets bench fuzz clean

deps:
	@bash scripts/install-deps.sh

test-deps:
	@bash scripts/install-deps.sh test

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

configure-sanitize: test-deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DPQ_SANITIZE=ON

# Only the game and the word file beside it: tests and benchmarks wait for `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target palavras-quadrilo word-file
	$(BUILD)/palavras-quadrilo

test: test-deps configure configure-sanitize
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# Each fuzzer for PQ_FUZZ_SECONDS (60 unless configured), from its corpus in tests/fuzz/corpus.
fuzz: configure-sanitize
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target fuzz

assets: configure
	cmake --build $(BUILD) --target assets

bench: test-deps configure
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
