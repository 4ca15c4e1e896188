#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine, only when something is missing.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libxml2-dev libjsoncpp-dev libgtest-dev libgmock-dev
          libbenchmark-dev pkg-config openjdk-17-jdk-headless python3 libcurl4-openssl-dev libcpp-httplib-dev
          libzip-dev libssl-dev openssl)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
