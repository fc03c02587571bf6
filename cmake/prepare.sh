# Shared by play.sh and test.sh: installs the missing Debian packages and builds.

BUILD_PACKAGES=(
  clang-19 cmake ninja-build ccache mold pkg-config
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglu1-mesa-dev libbox2d-dev libglm-dev libstb-dev
  libfreetype-dev libfontconfig-dev libunibreak-dev fonts-lxgw-wenkai fonts-wqy-microhei libyaml-cpp-dev libpugixml-dev
  nlohmann-json3-dev libcli11-dev libfmt-dev libgtest-dev libgmock-dev
  libvorbis-dev vorbis-tools abcmidi fluidsynth musescore-general-soundfont-small sox
)

install_missing() {
  local missing=() package
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION]...
build() {
  [ -e "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja "${@:3}"
  cmake --build "$1" --target "$2"
}
