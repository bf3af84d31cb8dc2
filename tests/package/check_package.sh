#!/bin/sh
# Builds the Debian package from a configured and built tree and checks what it holds (the
# programs, the data, the operating guide and the reference material, the desktop entry, ...).
# Usage: check_package.sh BUILD_DIR
set -eu
build="$1"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/dorvo_*.deb)
contents=$(dpkg-deb -c "$deb")
status=0
for path in ./usr/bin/dorvo ./usr/bin/dorvo-cli ./usr/share/dorvo/SourceDb/Dorvo.qzd \
    ./usr/share/dorvo/samples/山河建設.qzd ./usr/share/applications/dorvo.desktop \
    ./usr/share/icons/hicolor/scalable/apps/dorvo.svg ./usr/share/man/man1/dorvo-cli.1 \
    ./usr/share/dorvo/Doc/取り説.pdf ./usr/share/dorvo/Doc/関連資料.pdf; do
    if ! printf '%s\n' "$contents" | grep -q " $path\$"; then
        echo "missing from the package: $path" >&2
        status=1
    fi
done
if printf '%s\n' "$contents" | grep -Eq '/(tests?|bench)/|_test|dorvo-refbuild'; then
    echo "the package holds build or test files" >&2
    status=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
    *-dev*) echo "the package depends on a development package: $depends" >&2; status=1 ;;
esac
case "$depends" in
    *libqt6widgets6*) ;;
    *) echo "the package does not depend on the Qt runtime: $depends" >&2; status=1 ;;
esac
exit $status
