#!/bin/bash
# Fetches the sources of Xiph's Ogg and Vorbis libraries, which Vox.dll decodes with, from Debian's
# source packages (Debian's patches applied) into the scripts' cache outside the tree, once for each
# version; cmake/OggVorbis.cmake builds them. Quiet and quick when they are there.
set -eu
cache=${VX_CODEC_SOURCES:-/var/cache/vontaris/sources}
packages="libogg libvorbis"

# The .dsc file of the version that apt-get source would fetch now (empty without deb-src entries).
dsc_of() { apt-get source --print-uris -qq "$1" 2>/dev/null | grep -o "[^ ']*\.dsc" | tail -n 1; }

# Source packages are reached through a deb-src twin of each Debian entry.
add_deb_src() {
  local f=/etc/apt/sources.list.d/debian.sources line
  [ -f $f ] && sed -i '/^Types:/{/deb-src/!s/\<deb\>/deb deb-src/}' $f
  f=/etc/apt/sources.list
  if [ -f $f ]; then
    grep -E '^deb .*debian' $f | sed 's/^deb /deb-src /' | while read -r line; do
      grep -qxF "$line" $f || echo "$line" >>$f
    done
  fi
  apt-get update -qq
}

# Checked since the last change of the package lists: nothing to do.
[ -f "$cache/checked" ] && [ -z "$(find /var/lib/apt/lists -maxdepth 1 -newer "$cache/checked" -print -quit)" ] && exit 0
mkdir -p "$cache"
# Two scripts at once (two worktrees) fetch one after the other.
exec 9>"$cache/.lock"
flock 9
[ -n "$(dsc_of libogg)" ] || add_deb_src
versions=""
for p in $packages; do
  dsc=$(dsc_of $p)
  [ -n "$dsc" ] || { echo "no source package of $p (deb-src entries?)" >&2; exit 1; }
  version=${dsc%.dsc}
  versions="$versions $version"
  [ -d "$cache/$version" ] && continue
  echo "fetching the sources of $version"
  work=$(mktemp -d "$cache/.fetch.XXXXXX")
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root $p >/dev/null 2>&1) || { rm -rf "$work"; exit 1; }
  mv "$work"/$p-*/ "$cache/$version"
  rm -rf "$work"
  ln -sfn "$version" "$cache/$p"
done
# What the build configures from; rewritten only when a version changed.
echo "$versions" | cmp -s - "$cache/versions" 2>/dev/null || echo "$versions" >"$cache/versions"
touch "$cache/checked"
