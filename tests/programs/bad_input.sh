#!/usr/bin/env bash
# Both programs meet bad input with one clear line and a failing status, never a crash.
# Usage: bad_input.sh BUILD_FOLDER
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS TEXT COMMAND...: the command exits with STATUS and says TEXT on standard error.
expect() {
  local status=$1 text=$2
  shift 2
  "$@" </dev/null >"$work/out" 2>"$work/err"
  local got=$?
  if ((got != status)) || ! grep -qF -- "$text" "$work/err"; then
    echo "FAILED: $* gave status $got (wanted $status) and said:" >&2
    sed 's/^/  /' "$work/err" >&2
    failures=$((failures + 1))
  fi
}

drive=$build/fablewick-drive
touch "$work/a-file"
expect 2 "--bogus" "$drive" --bogus
expect 2 "expected WIDTHxHEIGHT" "$drive" --size 10x10
expect 2 "--platform" "$drive" --platform windows
expect 2 "expected N[+][:full|:refused]" "$drive" --fail-write 2:slow
expect 1 "cannot keep the stored files" "$drive" --data "$work/a-file/data"
expect 1 "there is no setting named nosuch" "$drive" --data "$work/data" --set nosuch=1
expect 1 "either true or false" "$drive" --data "$work/data" --set isDebug=maybe

# A program moved away from its resources says so.
cp "$drive" "$work/fablewick-drive"
expect 1 "no resources in" "$work/fablewick-drive" --data "$work/data"

# The window needs a display, and says how to do without.
expect 1 "No display could be opened" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/fablewick" \
  --data "$work/data"

# A bad command is answered, changes nothing, and the run goes on to the end of its input.
printf 'fly away\nwait -5\ndown 1\nkey back sideways\nwait 100\n' | "$drive" --data "$work/data" >"$work/out" 2>"$work/err"
if (($? != 0)) || (($(grep -c '"error"' "$work/out") != 4)) || ! tail -n 1 "$work/out" | grep -q '"ms":100,'; then
  echo "FAILED: the driver's bad commands:" >&2
  cat "$work/out" "$work/err" >&2
  failures=$((failures + 1))
fi

if ((failures)); then
  echo "bad input: $failures failed" >&2
  exit 1
fi
echo "bad input: every case answered clearly"
