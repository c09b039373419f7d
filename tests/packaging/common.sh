# Shared by the packaging checks.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Skips the whole check (status 77) when a tool it runs is not installed.
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

# The project's version, as the build configured it.
project_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}
