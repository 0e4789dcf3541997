# make run   builds and runs the game
# make test  builds and runs every test
# make bench builds and runs the benchmarks (release build)
PRESET ?= dev
ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench clean

deps:
	@bash .ci/deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/app/zarvoline $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target zv_bench
	./build/release/bench/zv_bench

clean:
	rm -rf build
