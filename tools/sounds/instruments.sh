# Piano notes and short jingles, played on General MIDI instruments. The BODY of each is ABC with L:1/8 in C major:
# C is middle C, c the octave above, c' the next; "/2" halves a note, [ceg] is a chord.

# General MIDI programs used below.
piano=0 celesta=8 glockenspiel=9 music_box=10 vibraphone=11 marimba=12 xylophone=13 tubular_bells=14 dulcimer=15
harp=46 choir=52 voices=53 bird=123

# The eight piano notes, C5 up to C6. The long set rings for two seconds; the short set is a light touch for notes
# that come in quick runs.
piano_note() {
  local out=$1 note=$2 seconds=$3 fade=$4 length=$5
  play_abc "$out.n.wav" $piano 120 4/4 "$note$length"
  fx "$out.n.wav" "$out" trim 0 "$seconds" fade q 0.002 "$seconds" "$fade"
}
for entry in C:c D:d E:e F:f G:g A:a B:b C2:c\'; do
  eval "sound_piano${entry%%:*}() { piano_note \"\$1\" \"${entry#*:}\" 2.2 0.9 8; }"
  eval "sound_piano${entry%%:*}_30() { piano_note \"\$1\" \"${entry#*:}\" 0.55 0.3 2; }"
done
unset entry

# The last stroke of a letter, balloons coming and going, a game won: short runs and chords.
sound_blackout_piano1() { play_abc "$1" $piano 132 4/4 "C/2E/2G/2c/2 e/2g/2c'/2e'/2 [c'e'g'c'']4"; }
sound_blackout_piano2() { play_abc "$1" $piano 132 4/4 "c''/2g'/2e'/2c'/2 g/2e/2c/2G/2 [CEGc]4"; }
sound_blackout_short_dulcimer1() { play_abc "$1" $dulcimer 140 4/4 "c/2e/2g/2c'/2 e'/2g'/2 c''2"; }
sound_blackout_short_harp1() { # a glissando
  play_abc "$1" $harp 100 4/4 "C/4D/4E/4F/4G/4A/4B/4c/4 d/4e/4f/4g/4a/4b/4c'/4d'/4 e'/4f'/4g'/4 [ce'g'c'']4"
}
sound_blackout5() { play_abc "$1" $celesta 140 4/4 "e'/2g'/2c''/2 e''3"; }
sound_chorus_of_angels1() { play_abc "$1" $choir 100 4/4 "[EGc]4 [FAc]2 [EGce]6"; }
sound_chorus_of_angels2() { play_abc "$1" $voices 100 4/4 "[FAc]4 [EGc]6"; }

# Right answers.
sound_crrect_answer1() { play_abc "$1" $vibraphone 140 4/4 "c'/2e'/2 g'3"; }
sound_crrect_answer2() { play_abc "$1" $glockenspiel 140 4/4 "g/2c'/2e'/2 g'3"; }
sound_crrect_answer3() { play_abc "$1" $marimba 150 4/4 "c/2e/2g/2c'/2 [egc']4"; }
sound_crrect_answer3_m_2() { play_abc "$1" $music_box 140 4/4 "e'/2g'/2c''2 [g'c''e'']4"; }
sound_se_m_right_1() { play_abc "$1" $xylophone 140 4/4 "e'/2g'/2 c''3"; }

# Xylophone figures that climb from one to six, for bursts of stars and for rings worth more and more.
sound_xylophone_1() { play_abc "$1" $xylophone 140 4/4 "c'2"; }
sound_xylophone_2() { play_abc "$1" $xylophone 140 4/4 "e/2g/2 c'2"; }
sound_xylophone_3() { play_abc "$1" $xylophone 140 4/4 "g/2c'/2 e'2"; }
sound_xylophone_4() { play_abc "$1" $xylophone 140 4/4 "c'/2e'/2 g'2"; }
sound_xylophone_5() { play_abc "$1" $xylophone 140 4/4 "e'/2g'/2c''/2 e''2"; }
sound_xylophone_6() { play_abc "$1" $xylophone 150 4/4 "c/2e/2g/2c'/2e'/2g'/2 c''3"; }

# Bells and a bird.
sound_bell_m_1() { play_abc "$1" $glockenspiel 120 4/4 "g'1 c''3"; }
sound_bell_m_2() { play_abc "$1" $tubular_bells 120 4/4 "g2 c'4"; }
sound_heron() { play_abc "$1" $bird 120 4/4 "g'2 e'2"; }
