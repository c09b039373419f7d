#!/usr/bin/env bash
# Runs the whole test suite in stages and ends with a summary: each stage's
# time and result, and the total.
#   all:      build what the tests need; every test side by side (ctest -j),
#             while the sanitizer build compiles alongside; then the unit
#             tests and the storm on the sanitizer build.
#   sanitize: the sanitizer stages alone.
# Settings from the environment (the Makefile passes them): BUILD, ASAN_BUILD,
# JOBS, LAUNCHER (extra cmake arguments, e.g. the compiler launcher).
set -uo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
BUILD=${BUILD:-build}
ASAN_BUILD=${ASAN_BUILD:-build-asan}
JOBS=${JOBS:-$(nproc)}
read -r -a launcher <<<"${LAUNCHER:-}"

started=$(date +%s)
summary=()
failed=0

# The CPU-seconds (user and system) this shell used and its children that it
# has waited for, from `times`: "0m1.230s 0m0.450s" on each of its two lines.
# `times` runs in this shell itself, its output to a file: in a pipe or a
# $( ) it would count a fresh subshell's, nothing.
CPU_TIMES=$(mktemp "${TMPDIR:-/tmp}/quorvel-times.XXXXXX")
cpu_so_far() {
    times >"$CPU_TIMES"
    awk '{ for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); n += t[1] * 60 + t[2] } } END { printf "%.0f\n", n }' "$CPU_TIMES"
}

# Runs one stage: $1 names it, the rest is the command. Its time, the CPU it
# used (its own and that of every process it started) and its result go into
# the summary. The command runs in a subshell of its own, so that its count
# holds nothing of the sanitizer build running alongside; a stage that waits
# for that build names the file in which the build noted its own count, in
# STAGE_CPU_FILE, and runs in this shell, the only one that can wait for it.
STAGE_CPU=$(mktemp "${TMPDIR:-/tmp}/quorvel-stage-cpu.XXXXXX")
stage() {
    local name=$1 t0 cpu status
    shift
    echo
    echo "=== $name"
    t0=$(date +%s)
    if [ -n "${STAGE_CPU_FILE:-}" ]; then
        "$@"
        status=$?
        cpu=$(cat "$STAGE_CPU_FILE" 2>/dev/null || echo "?")
    else
        (
            "$@"
            status=$?
            cpu_so_far >"$STAGE_CPU"
            exit $status
        )
        status=$?
        cpu=$(cat "$STAGE_CPU" 2>/dev/null || echo "?")
        rm -f "$STAGE_CPU"
    fi
    summary+=("$(printf '%-44s %5d s %6s CPU-s  %s' "$name" $(($(date +%s) - t0)) "$cpu" "$([ $status -eq 0 ] && echo ok || echo "FAILED ($status)")")")
    [ $status -eq 0 ] || failed=1
    return $status
}

print_summary() {
    echo
    echo "=== Summary ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
    printf '%s\n' "${summary[@]}"
    # Counted here, not in a $( ), which would count a fresh subshell's.
    cpu_so_far >"$STAGE_CPU"
    printf '%-44s %5d s %6s CPU-s  %s\n' "total" $(($(date +%s) - started)) "$(cat "$STAGE_CPU")" \
        "$([ $failed -eq 0 ] && echo ok || echo FAILED)"
    rm -f "$STAGE_CPU" "$CPU_TIMES"
    # The storm's seed, to replay a run with STORM_SEED=n.
    grep -ho 'storm seed: [0-9]*' "$ASAN_BUILD/Testing/Temporary/LastTest.log" 2>/dev/null | tail -n 1
}
trap print_summary EXIT

configure_main() {
    [ -f "$BUILD/CMakeCache.txt" ] && return 0
    mkdir -p "$BUILD"
    cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >"$BUILD/configure.log" 2>&1 ||
        { cat "$BUILD/configure.log"; return 1; }
}
# Only what the sanitizer stages run: the unit tests and the program, no
# generator, packaging or benchmarks.
configure_asan() {
    [ -f "$ASAN_BUILD/CMakeCache.txt" ] && return 0
    mkdir -p "$ASAN_BUILD"
    cmake -S . -B "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=Debug -DQD_SANITIZE=ON -DQD_BENCHMARKS=OFF \
        "${launcher[@]}" >"$ASAN_BUILD/configure.log" 2>&1 || { cat "$ASAN_BUILD/configure.log"; return 1; }
}
# Everything the build folder makes, the benchmarks too: the package check
# packs the build folder, and packing first builds whatever is not built yet,
# one file at a time in the middle of the tests; here it is built alongside
# the rest, on every core.
build_main() {
    configure_main &&
        cmake --build "$BUILD" -j "$JOBS"
}
build_asan() {
    configure_asan && cmake --build "$ASAN_BUILD" -j "$JOBS" --target quorvel_tests quorveldraw
}
# The sanitizer build in the background, at a lower priority than the tests,
# its output in a log; reports on its progress now and then.
ASAN_LOG=$ASAN_BUILD/build.log
ASAN_CPU=$ASAN_BUILD/build.cpu-seconds
start_asan_build() {
    mkdir -p "$ASAN_BUILD"
    rm -f "$ASAN_CPU"
    # It notes the CPU-seconds it used itself: this shell counts a child's
    # only once it is waited for.
    (
        renice -n 10 "$BASHPID" >/dev/null && build_asan
        status=$?
        cpu_so_far >"$ASAN_CPU"
        exit $status
    ) >"$ASAN_LOG" 2>&1 &
    ASAN_PID=$!
    echo "(the sanitizer build runs alongside, at a lower priority: $ASAN_LOG)"
}
wait_asan_build() {
    local status
    while kill -0 "$ASAN_PID" 2>/dev/null; do
        echo "  sanitizer build: $(grep -o '^\[ *[0-9]*%\]' "$ASAN_LOG" | tail -n 1)"
        sleep 15
    done
    wait "$ASAN_PID"
    status=$?
    [ $status -eq 0 ] || tail -n 40 "$ASAN_LOG"
    return $status
}
run_main_tests() {
    ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure
}
run_asan_tests() {
    ctest --test-dir "$ASAN_BUILD" -j "$JOBS" --output-on-failure -L 'unit|storm'
}

case $what in
all)
    stage "build (program, unit tests, generator, benchmarks)" build_main || exit 1
    start_asan_build
    stage "tests: unit, end-to-end, packaging (-j$JOBS)" run_main_tests
    STAGE_CPU_FILE=$ASAN_CPU stage "sanitizer build (program, unit tests)" wait_asan_build || exit 1
    stage "sanitizer: unit tests and storm (-j$JOBS)" run_asan_tests
    ;;
sanitize)
    stage "sanitizer build (program, unit tests)" build_asan || exit 1
    stage "sanitizer: unit tests and storm (-j$JOBS)" run_asan_tests
    ;;
*)
    echo "usage: $0 all|sanitize" >&2
    exit 2
    ;;
esac
exit $failed
