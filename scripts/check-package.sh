#!/usr/bin/env bash
# Checks the Debian package that `cpack -G DEB` made in BUILD_DIR: its file
# list (programs, menu entry, icons, file type, AppStream data, docs), its
# dependencies, the menu entry and AppStream data against their validators,
# the icons' sizes, and that the packaged programs run and print the version
# of the build without a display.
#   scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: scripts/check-package.sh BUILD_DIR}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^#define RZN_VERSION "\(.*\)"$/\1/p' "$build/generated/rzn_version.h")
deb="$build/rzn460_${version}_$(dpkg --print-architecture).deb"
failures=0
fail() { echo "check-package: $*" >&2; failures=$((failures + 1)); }

[ -n "$version" ] || { echo "check-package: no version in $build/generated/rzn_version.h" >&2; exit 1; }
[ -f "$deb" ] || { echo "check-package: $deb is missing (run cpack -G DEB in $build)" >&2; exit 1; }

expected=(
    usr/bin/rzn460-config
    usr/bin/rzn460-cli
    usr/bin/rzn460-sim
    # the helper that writes the PDF of `rzn460-cli report --pdf`
    usr/libexec/rzn460/rzn460-report-pdf
    usr/share/applications/rzn460-config.desktop
    usr/share/mime/packages/rzn460-config.xml
    usr/share/metainfo/example.rzn460.configurator.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/rzn460-config.svg
    usr/share/icons/hicolor/scalable/mimetypes/application-x-rzn460-configuration.svg
    usr/share/doc/rzn460/README.md
)
sizes=(16 22 24 32 48 64 128 256)
for s in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${s}x${s}/apps/rzn460-config.png")
done
[ -f "$source_dir/lng/en/lng.txt" ] && expected+=(usr/share/doc/rzn460/lng/en/lng.txt)
expected+=(usr/share/doc/rzn460/lng/en/lng.qm)
for rules in "$source_dir"/packaging/udev/*.rules; do
    [ -f "$rules" ] && expected+=("usr/share/doc/rzn460/examples/$(basename "$rules")")
done

listing=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||')
for f in "${expected[@]}"; do
    grep -qxF "$f" <<<"$listing" || fail "not in the package: /$f"
done
# Examples only: the package installs no active udev rule.
grep -q '^etc/\|^lib/udev\|^usr/lib/udev' <<<"$listing" && fail "the package installs system rules"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6widgets6 libqt6serialport6 qt6-qpa-plugins; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q 'qt6-translations-l10n' <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "Recommends lacks qt6-translations-l10n"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/rzn460-config.desktop" ||
    fail "desktop-file-validate failed"
appstreamcli validate --no-net "$tree/usr/share/metainfo/example.rzn460.configurator.metainfo.xml" ||
    fail "appstreamcli validate failed"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for s in "${sizes[@]}"; do
    png="$tree/usr/share/icons/hicolor/${s}x${s}/apps/rzn460-config.png"
    [ -f "$png" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w x $h" = "$s x $s" ] || fail "${s}x${s} icon is ${w}x${h}"
done

# The packaged (stripped) programs run, without a display, and say the version.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
for p in rzn460-config rzn460-sim rzn460-cli; do
    exe="$tree/usr/bin/$p"
    nodisplay "$exe" --help >/dev/null 2>&1 || { fail "$p --help failed"; continue; }
    out=$(nodisplay "$exe" --version 2>&1 | head -n 3) || true
    [ "$out" = "$p $version" ] || fail "$p --version says '$out', not '$p $version'"
done

if [ "$failures" -ne 0 ]; then
    echo "check-package: $failures problem(s) in $deb" >&2
    exit 1
fi
echo "check-package: $deb is complete ($(wc -l <<<"$listing") entries, version $version)"
