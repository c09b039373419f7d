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

# The checks run the generator, the package tools and the validators with a
# home and XDG folders of their own, removed at the end: whatever they cache
# or remember stays out of the user's home.
QD_PRIVATE=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-packaging.XXXXXX")
trap 'rm -rf "$QD_PRIVATE"' EXIT
export HOME=$QD_PRIVATE/home XDG_DATA_HOME=$QD_PRIVATE/home/.local/share
export XDG_CONFIG_HOME=$QD_PRIVATE/home/.config XDG_CACHE_HOME=$QD_PRIVATE/home/.cache
export XDG_STATE_HOME=$QD_PRIVATE/home/.local/state XDG_RUNTIME_DIR=$QD_PRIVATE/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 0700 "$XDG_RUNTIME_DIR"
