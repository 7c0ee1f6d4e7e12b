# The two commands a player or developer needs: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc)

.PHONY: run test configure deps assets bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

# Only the game and the word file beside it: tests and benchmarks wait for `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target palavras-quadrilo word-file
	$(BUILD)/palavras-quadrilo

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

assets: configure
	cmake --build $(BUILD) --target assets

bench: configure
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)

clean:
	rm -rf $(BUILD)
