# The two commands a player or developer needs: `make run` and `make test`.
BUILD := build
JOBS := $(shell nproc)

.PHONY: run test build deps assets bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/palavras-quadrilo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

assets: build
	cmake --build $(BUILD) --target assets

bench: build
	cmake --build $(BUILD) --target benchmarks -j $(JOBS)

clean:
	rm -rf $(BUILD)
