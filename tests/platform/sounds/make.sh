#!/usr/bin/env bash
# Makes the test sounds: plain sine tones, near full scale, mono at 44.1 kHz, as the app's own files are encoded.
set -euo pipefail
cd "$(dirname "$0")"
tone() {  # name seconds frequency
  sox -n -r 44100 -c 1 -b 16 "$1.wav" synth "$2" sine "$3" gain -1
  lame --quiet -b 64 --resample 44.1 "$1.wav" "$1.mp3"
  rm "$1.wav"
}
tone tone 0.25 441
tone long 2 330
