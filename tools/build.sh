# Shared by run.sh, test.sh and .ci/run, which source it from the top of the repository.

build_dir=${FURROW_BUILD_DIR:-build}
jobs=${FURROW_JOBS:-$(nproc)}

install_packages() {
    local wanted package missing=() as_root=()
    mapfile -t wanted < <(grep -v -e '^#' -e '^$' packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. If the build fails, install your system's versions of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
        echo "That failed. As root, run: apt-get install ${missing[*]}" >&2
        return 1
    fi
}

# build FOLDER TARGET [CMAKE OPTION...]
# CMake remembers options, so the flavour is put back unless it is asked for again.
build() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING -DFURROW_FLAVOUR=PC \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$jobs"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$1" --parallel "$jobs" --output-on-failure --no-tests=error "${@:2}"
}
