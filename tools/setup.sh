# shellcheck shell=bash
# What ./run and ./test share: the Debian packages that they need, and the build. Sourced from the top of the tree.

game_packages=(
    g++ cmake ninja-build pkgconf default-jdk-headless
    python3 librsvg2-bin lame
    libsdl2-dev libsdl2-mixer-dev libpng-dev liblz4-dev libpango1.0-dev libfontconfig-dev
    libsqlite3-dev libexpat1-dev rapidjson-dev
    fonts-liberation fonts-noto-core fonts-lohit-orya xdg-utils
    xfonts-base # the message box that says why the game cannot start draws its text with them
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool appstream desktop-file-utils)
bench_packages=(tanglet) # the word game that the benchmark measures beside ours

fail() {
    echo "$0: $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        command -v sudo >/dev/null || fail "there is no sudo; install those packages as root and try again"
        sudo "$@"
    fi
}

install_missing() {
    # Elsewhere than on Debian and its kin, CMake names what is missing.
    command -v dpkg-query >/dev/null || return 0

    local package missing=()
    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq || echo "The package lists could not be updated; trying with those at hand."
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# Takes a preset and its build folder.
build() {
    [[ $2/build.ninja -nt CMakePresets.json ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1"
}

# Installs what the game needs and builds build/quillo.
set_up_game() {
    install_missing "${game_packages[@]}"
    build release build
}

build_benchmarks() {
    cmake --preset release --log-level=WARNING -DQUILLO_BENCHMARKS=ON
    build release build
}

# The same, with the benchmarks.
set_up_benchmarks() {
    install_missing "${game_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}"
    build_benchmarks
}

# The game and the benchmarks, and the tests in build-check.
set_up_tests() {
    install_missing "${game_packages[@]}" "${test_packages[@]}"
    build_benchmarks
    build check build-check
}
