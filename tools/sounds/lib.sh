# Helpers shared by the recipes. Every take is mono, 44.1 kHz; `sox -R` keeps noise repeatable, so remaking a sound
# gives the same file.

soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
rate=44100
float=(-e floating-point -b 32) # takes in the making are floating point, so that no step clips

# times X F : prints X * F, for envelope lengths that follow a sound's length.
times() { awk -v x="$1" -v f="$2" 'BEGIN {print x * f}'; }

# gen OUT CHANNELS SYNTH-ARGS... : synthesises CHANNELS generators at once and mixes them down to one.
gen() {
  local out=$1 channels=$2
  shift 2
  if ((channels > 1)); then
    sox -R -r $rate -c "$channels" -n "${float[@]}" "$out" "$@" remix -
  else
    sox -R -r $rate -c 1 -n "${float[@]}" "$out" "$@"
  fi
}

# fx IN OUT EFFECTS... : runs sox effects on a take, 6 dB down first so that reverb and filters have room.
fx() {
  local in=$1 out=$2
  shift 2
  sox -R -v 0.5 "$in" "${float[@]}" "$out" "$@"
}

# join OUT IN... : plays the takes one after the other.
join() {
  local out=$1
  shift
  sox -R "$@" "$out"
}

# mix OUT IN[@SECONDS]... : plays the takes together, each starting SECONDS after the first (default 0).
mix() {
  local out=$1 part in at n=0
  shift
  local parts=()
  for part in "$@"; do
    in=${part%@*}
    at=0
    [[ $part == *@* ]] && at=${part##*@}
    sox -R "$in" "$out.$n.at.wav" pad "$at"
    parts+=("$out.$n.at.wav")
    ((n += 1))
  done
  if ((${#parts[@]} > 1)); then
    sox -R -m "${parts[@]}" "${float[@]}" "$out"
  else
    sox -R "${parts[0]}" "${float[@]}" "$out"
  fi
}

# abc_render ABC-FILE TUNE-NUMBER OUT : plays an ABC tune through the General MIDI soundfont.
abc_render() {
  local abc=$1 number=$2 out=$3
  local midi=$out.mid
  abc2midi "$abc" "$number" -o "$midi" -silent >/dev/null
  fluidsynth -ni -q -r $rate -g 0.5 -F "$out.stereo.wav" "$soundfont" "$midi" >/dev/null 2>&1
  sox -R "$out.stereo.wav" "${float[@]}" "$out" remix - rate $rate
}

# play_abc OUT PROGRAM TEMPO METER BODY : renders a few bars written inline, for the short jingles and notes.
# BODY is ABC music with L:1/8 in C major; a bar of rest is added so that the last notes ring out.
play_abc() {
  local out=$1 program=$2 tempo=$3 meter=$4 body=$5
  cat >"$out.abc" <<ABC
X:1
M:$meter
L:1/8
Q:1/4=$tempo
K:C
%%MIDI program $program
$body z8 z8 |
ABC
  abc_render "$out.abc" 1 "$out"
}

# stats FILE : prints "RMS PEAK LENGTH" in dBFS and seconds.
stats() {
  sox -R "$1" -n stats 2>&1 |
    awk '/^RMS lev dB/ {r = $4} /^Pk lev dB/ {p = $4} /^Length s/ {l = $3} END {print r, p, l}'
}

# finish IN OUT KIND : trims silence at both ends (a tap must start at once, a tail below hearing is dead weight)
# and closes with a short fade so that no file ends on a click.
finish() {
  local in=$1 out=$2 kind=$3 tail=0.04
  [[ $kind == music || $kind == fanfare ]] && tail=1.5
  sox -R "$in" "${float[@]}" "$out.t.wav" remix - rate $rate \
    silence 1 0.001 -70d reverse silence 1 0.005 -62d reverse
  local length
  length=$(soxi -D "$out.t.wav")
  local fade
  fade=$(awk -v l="$length" -v t=$tail 'BEGIN {print (t < l / 4) ? t : l / 4}')
  sox -R "$out.t.wav" "${float[@]}" "$out" fade q 0.002 "$length" "$fade"
}

# level IN OUT RMS PEAK : brings a take to the RMS target, unless that would lift its peak over the ceiling.
level() {
  local in=$1 out=$2 target=$3 ceiling=$4 rms peak gain
  read -r rms peak _ < <(stats "$in")
  gain=$(awk -v r="$rms" -v p="$peak" -v t="$target" -v c="$ceiling" \
    'BEGIN {g = t - r; if (p + g > c) g = c - p; printf "%.2f", g}')
  sox -R "$in" -b 16 "$out" gain "$gain"
}

# encode IN OUT KIND : mono MP3 with the gapless header, so that a decoder drops the encoder's padding.
encode() {
  local in=$1 out=$2 kind=$3 quality=4
  [[ $kind == music || $kind == fanfare ]] && quality=6
  lame --quiet --nohist --noreplaygain -m m -V "$quality" --resample 44.1 "$in" "$out.part"
  mv "$out.part" "$out"
}
