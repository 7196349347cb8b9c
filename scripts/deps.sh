# Installs the Debian packages the editor needs, only those that are missing.
# Sourced by scripts/run and scripts/test.
zv_install_deps() {
  # fonts-dejavu-core: DejaVu Sans Mono is the data font wherever Consolas is missing, whatever
  # fontconfig takes as "monospace" (Noto Sans Mono on many desktops).
  local packages=(cmake ninja-build g++ pkg-config qt6-base-dev libhidapi-dev
                  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core)
  if [ "$#" -gt 0 ]; then packages+=("$@"); fi
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
