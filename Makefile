# Entry points: `make run` builds the program in release mode and starts it,
# `make test` builds with sanitizers (warnings are errors) and runs every test,
# `make bench` builds the benchmarks in release mode and prints them side by side with
# their Python peers (`make bench-all` runs every benchmark program in full).
SHELL := /bin/bash
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan
BENCH_DIR := build/bench

.PHONY: run test bench bench-all deps build-release build-test build-bench

deps:
	@./tools/install-deps.sh debian-packages.txt

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DQUILLET_BUILD_TESTS=OFF -DQUILLET_BENCHMARKS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	cd $(CURDIR) && $(RELEASE_DIR)/src/app/quillet

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLET_SANITIZE=ON \
		-DQUILLET_BUILD_TESTS=ON -DQUILLET_BENCHMARKS=OFF -DQUILLET_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build-bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DQUILLET_BUILD_TESTS=OFF -DQUILLET_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)

# One table: each heavy path against its Python peer (bench/peers), cold first calls
# apart from warm medians over alternating rounds, peak memory and the targets.
# ROUNDS sets the rounds, ROWS picks rows by part of their name (comma-separated),
# e.g. `make bench ROWS=xml ROUNDS=3`.
ROUNDS ?= 7
ROWS ?=
bench: build-bench
	@/usr/bin/python3 bench/benchtable.py $(BENCH_DIR) --rounds $(ROUNDS) --rows "$(ROWS)"

# Every benchmark program in full.
bench-all: build-bench
	@set -e; for program in $$(find $(BENCH_DIR)/bench -type f -name 'bench_*' -perm -u+x | sort); do \
		echo "== $$program"; \
		QT_QPA_PLATFORM=offscreen $$program; \
	done
