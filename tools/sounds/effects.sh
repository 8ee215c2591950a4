# Effects synthesised with sox. Each recipe writes its raw take to $1; levels are set afterwards, so the numbers here
# shape only the sound. Pitches are kept in the middle of a child's hearing and every edge is rounded: nothing buzzes,
# rasps or startles.

# ding OUT FREQ SECONDS : a soft bell-like tone, a sine with a faint octave, dying away.
ding() {
  gen "$1" 2 synth "$3" sine "$2" sine "$(($2 * 2))" fade q 0.003 "$3" "$3" gain -6 lowpass 6000
}

# sweep OUT SECONDS WAVE FROM:TO [EFFECTS...] : one gliding tone with a rounded start and end.
sweep() {
  local out=$1 seconds=$2 wave=$3 glide=$4
  shift 4
  gen "$out" 1 synth "$seconds" "$wave" "$glide" fade h 0.006 "$seconds" "$(times "$seconds" 0.6)" gain -6 "$@"
}

# whoosh OUT SECONDS LOW HIGH : air moving past, band-limited noise that swells and fades.
whoosh() {
  gen "$1" 1 synth "$2" pinknoise fade h "$(times "$2" 0.45)" "$2" "$(times "$2" 0.55)" \
    gain -6 sinc "$3-$4"
}

# Taps and buttons ----------------------------------------------------------------------------------------------

sound_poka01() { # the tap: a small round "pok"
  sweep "$1.a.wav" 0.07 sine 1100:380 lowpass 4000
  sweep "$1.b.wav" 0.03 triangle 2200:900 lowpass 5000 vol 0.3
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_se_button_1() { sweep "$1" 0.08 triangle 720:480 lowpass 3000 reverb 15 50 20; }
sound_select05() { ding "$1" 1319 0.12; }
sound_select10() { # back: two soft steps down
  ding "$1.a.wav" 988 0.07
  ding "$1.b.wav" 740 0.14
  join "$1" "$1.a.wav" "$1.b.wav"
}
sound_select09() { # accepted: three steps up
  ding "$1.a.wav" 1047 0.07
  ding "$1.b.wav" 1319 0.07
  ding "$1.c.wav" 1568 0.3
  join "$1.d.wav" "$1.a.wav" "$1.b.wav" "$1.c.wav"
  fx "$1.d.wav" "$1" reverb 25 50 40
}
sound_select03() { # not yet: a gentle low "bup-bup"
  sweep "$1.a.wav" 0.1 triangle 349:330 lowpass 1800
  sweep "$1.b.wav" 0.14 triangle 277:262 lowpass 1800
  join "$1" "$1.a.wav" "$1.b.wav"
}
sound_by_chance() { # a drag let go: a light swish with a lift
  whoosh "$1.a.wav" 0.28 700 3000
  sweep "$1.b.wav" 0.2 sine 520:780 vol 0.25
  mix "$1" "$1.a.wav" "$1.b.wav@0.05"
}
sound_poyo() { # a springy "po-yo"
  sweep "$1.a.wav" 0.08 sine 420:720
  sweep "$1.b.wav" 0.16 sine 700:460 tremolo 14 30
  join "$1" "$1.a.wav" "$1.b.wav"
}

# The start marker of a stroke is pressed: four small pops, one drawn at random.
pop_up() { sweep "$1" "$2" sine "$3" lowpass 4000 reverb 10 50 15; }
sound_button01a() { pop_up "$1" 0.07 420:840; }
sound_button02a() { pop_up "$1" 0.07 520:1040; }
sound_button03a() { pop_up "$1" 0.08 620:1240; }
sound_button04a() { pop_up "$1" 0.06 470:940; }

# A stroke is done: four soft two-note "dings" of one chord.
done_ding() {
  ding "$1.a.wav" "$2" 0.06
  ding "$1.b.wav" "$3" 0.35
  join "$1.c.wav" "$1.a.wav" "$1.b.wav"
  fx "$1.c.wav" "$1" reverb 20 50 30
}
sound_button01b() { done_ding "$1" 784 1047; }
sound_button02b() { done_ding "$1" 880 1175; }
sound_button03b() { done_ding "$1" 1047 1319; }
sound_button04b() { done_ding "$1" 1175 1568; }

# A card or an odd board is picked: a little kitten-like "mew", rising then falling.
# mew OUT FREQ RISE FALL : RISE and FALL in cents.
mew() {
  gen "$1.a.wav" 2 synth 0.3 triangle "$2" sine "$(($2 * 2))" gain -12 bend 0,"$3",0.09 0,"$4",0.16 \
    fade h 0.02 0.3 0.12 equalizer 1800 1.2q 4 lowpass 3500
  fx "$1.a.wav" "$1" reverb 15 50 20
}
sound_cat_like1a() { mew "$1" 640 450 -700; }
sound_cat_like2a() { mew "$1" 720 400 -600; }
sound_cat_like3a() { mew "$1" 560 500 -800; }
sound_cat_like4a() { mew "$1" 800 300 -500; }
sound_cat_like1b() { mew "$1" 600 250 -450; }

sound_chick_m_2() { # the locomotive: a chick's "pi-yo pi-yo"
  sweep "$1.a.wav" 0.07 sine 1900:2500 lowpass 4000
  sweep "$1.b.wav" 0.11 sine 2500:1700 lowpass 4000
  gen "$1.gap.wav" 1 trim 0 0.05
  gen "$1.rest.wav" 1 trim 0 0.12
  join "$1" "$1.a.wav" "$1.gap.wav" "$1.b.wav" "$1.rest.wav" "$1.a.wav" "$1.gap.wav" "$1.b.wav"
}

# Gold ------------------------------------------------------------------------------------------------------------

sound_coin05() { # the reward coin: a quick bright "bling"
  ding "$1.a.wav" 988 0.07
  ding "$1.b.wav" 1319 0.5
  join "$1.c.wav" "$1.a.wav" "$1.b.wav"
  fx "$1.c.wav" "$1" reverb 20 50 30
}
sound_coin06() { # an empty chest: a dull wooden "clonk", nothing inside
  sweep "$1.a.wav" 0.16 triangle 220:150 lowpass 1200
  gen "$1.b.wav" 1 synth 0.05 brownnoise fade q 0.002 0.05 0.045 gain -6 lowpass 600 vol 0.5
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_coin07() { # a coin lands in the wallet
  gen "$1" 2 synth 0.16 sine 2093 sine 3136 fade q 0.002 0.16 0.15 lowpass 7000
}
sound_coin08() {
  ding "$1.a.wav" 1319 0.06
  ding "$1.b.wav" 1760 0.45
  join "$1.c.wav" "$1.a.wav" "$1.b.wav"
  fx "$1.c.wav" "$1" reverb 20 50 30
}
sound_checkout_counter_() { # bought: the drawer's soft thump, a bell and coins
  gen "$1.a.wav" 1 synth 0.08 brownnoise fade q 0.002 0.08 0.07 gain -6 lowpass 500
  ding "$1.b.wav" 2093 0.5
  ding "$1.c.wav" 2637 0.6
  gen "$1.d.wav" 2 synth 0.1 sine 3136 sine 4186 fade q 0.002 0.1 0.09 vol 0.4
  mix "$1.e.wav" "$1.a.wav" "$1.b.wav@0.06" "$1.c.wav@0.14" "$1.d.wav@0.3" "$1.d.wav@0.4" "$1.d.wav@0.48"
  fx "$1.e.wav" "$1" reverb 20 50 30
}

# Right and wrong -------------------------------------------------------------------------------------------------

sound_flashing() { # a right choice: a quick shimmer of rising sparkles
  local notes=(1047 1319 1568 2093 2637) i=0 parts=()
  for f in "${notes[@]}"; do
    ding "$1.$i.wav" "$f" 0.25
    parts+=("$1.$i.wav@$(times $i 0.045)")
    ((i += 1))
  done
  mix "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" reverb 40 50 60
}
sound_stamp() { # a soft padded thump
  sweep "$1.a.wav" 0.16 sine 190:70 lowpass 900
  gen "$1.b.wav" 1 synth 0.04 brownnoise fade q 0.001 0.04 0.035 gain -6 lowpass 700 vol 0.6
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_blip01() { sweep "$1" 0.16 triangle 330:247 lowpass 1600; }                 # a wrong password
sound_blip02() { sweep "$1" 0.18 triangle 294:220 lowpass 1600 tremolo 18 25; } # two cards differ
sound_blip03() { # not enough gold: "uh-uh"
  sweep "$1.a.wav" 0.1 triangle 330:311 lowpass 1600
  sweep "$1.b.wav" 0.15 triangle 262:247 lowpass 1600
  join "$1" "$1.a.wav" "$1.b.wav"
}
sound_blip04() { sweep "$1" 0.14 sine 370:262 lowpass 1600; }

# Jumps, lasers and changes of fortune ------------------------------------------------------------------------------

sound_jump01() { sweep "$1" 0.18 sine 300:900 lowpass 4000; }
sound_jump02() { sweep "$1" 0.15 triangle 400:1200 lowpass 3500; }
sound_jump08() {
  sweep "$1.a.wav" 0.08 sine 350:700
  sweep "$1.b.wav" 0.12 sine 500:1000
  join "$1" "$1.a.wav" "$1.b.wav"
}
sound_jump09() { sweep "$1" 0.22 sine 250:750 tremolo 20 30 lowpass 4000; }
sound_jump12() { sweep "$1" 0.12 sine 500:1500 lowpass 4000; }
sound_jump13() { sweep "$1" 0.25 sine 300:800 tremolo 28 40 lowpass 4000; }

# Lasers are a toy's "pew": falling sweeps, never a buzz.
sound_laser1() { sweep "$1" 0.2 sine 1600:420 lowpass 5000 reverb 15 50 20; }
sound_laser2() { sweep "$1" 0.25 triangle 1200:320 lowpass 3500 reverb 15 50 20; }
sound_laser4() { sweep "$1" 0.22 sine 2000:600 tremolo 30 30 lowpass 5000 reverb 15 50 20; }
sound_minimam_laser() { sweep "$1" 0.08 sine 1400:700 lowpass 5000; }

# rising_steps OUT STEP-SECONDS FREQ... : short upward glides, one after another.
rising_steps() {
  local out=$1 step=$2 i=0 parts=()
  shift 2
  for f in "$@"; do
    sweep "$out.$i.wav" "$step" sine "$f:$((f * 3 / 2))" lowpass 5000
    parts+=("$out.$i.wav")
    ((i += 1))
  done
  join "$out.j.wav" "${parts[@]}"
  fx "$out.j.wav" "$out" reverb 20 50 30
}
sound_powerup02() { rising_steps "$1" 0.07 523 659 784 1047; }
sound_powerup08() { sweep "$1.a.wav" 0.5 sine 300:1500 tremolo 12 40 && fx "$1.a.wav" "$1" reverb 20 50 30; }
sound_powerup09() { rising_steps "$1" 0.06 392 523 659 784 1047 1319; }

# Something got away: gentle falling slides, sorry rather than scolding.
sound_powerdown03() { sweep "$1" 0.55 sine 880:220 tremolo 7 30 lowpass 3000; }
sound_powerdown04() {
  local f=660 i=0 parts=()
  for f in 659 587 523; do
    sweep "$1.$i.wav" 0.16 triangle "$f:$((f * 9 / 10))" lowpass 2000
    parts+=("$1.$i.wav")
    ((i += 1))
  done
  join "$1" "${parts[@]}"
}
sound_powerdown07() { sweep "$1" 0.4 triangle 700:260 lowpass 2200 tremolo 9 25; }

# Balloons ------------------------------------------------------------------------------------------------------------

# A balloon floats up: a rounded "bloop".
bloop() { sweep "$1" "$2" sine "$3" lowpass 3000 reverb 10 50 20; }
sound_balloon_popping_1() { bloop "$1" 0.12 250:600; }
sound_balloon_popping_2() { bloop "$1" 0.1 300:700; }
sound_balloon_popping_3() { bloop "$1" 0.14 220:520; }
sound_balloon_popping_4() { bloop "$1" 0.11 340:800; }

# A balloon bursts: a short soft pop with a little sparkle after it.
burst() {
  gen "$1.a.wav" 1 synth 0.035 whitenoise fade q 0.001 0.035 0.033 gain -6 sinc "$2-$3"
  sweep "$1.b.wav" 0.06 sine 160:70
  ding "$1.c.wav" "$4" 0.2
  fx "$1.c.wav" "$1.d.wav" vol 0.25
  mix "$1.e.wav" "$1.a.wav" "$1.b.wav" "$1.d.wav@0.03"
  fx "$1.e.wav" "$1" reverb 15 50 25
}
sound_balloon_bursting_1() { burst "$1" 300 5000 1568; }
sound_balloon_bursting_2() { burst "$1" 400 6000 1760; }
sound_balloon_bursting_3() { burst "$1" 250 4500 2093; }
sound_balloon_bursting1() { burst "$1" 350 5500 1319; }

# Fireworks -----------------------------------------------------------------------------------------------------------

# A firework's boom, far enough away to be a soft round "bumf".
boom() {
  gen "$1.a.wav" 1 synth "$2" brownnoise fade l 0.004 "$2" "$(times "$2" 0.97)" gain -6 lowpass "$3"
  sweep "$1.b.wav" 0.25 sine "$4"
  mix "$1.c.wav" "$1.a.wav" "$1.b.wav"
  fx "$1.c.wav" "$1" reverb 40 50 60
}
sound_bomb_1() { boom "$1" 0.8 500 90:40; }
sound_bomb_2() { boom "$1" 0.9 420 80:35; }
sound_bomb_3() { boom "$1" 0.7 600 100:45; }

sound_firecracker_1() { # the crackle of a firework's sparks
  local i parts=() at r
  RANDOM=1151 # the same crackle every time; $RANDOM is read here, not in a subshell, which would reseed it
  for i in $(seq 0 23); do
    r=$RANDOM
    at=$(awk -v i=$i -v r=$r 'BEGIN {printf "%.3f", i * 0.055 + (r % 40) / 1000}')
    gen "$1.$i.wav" 1 synth 0.012 whitenoise fade q 0.0005 0.012 0.011 gain -6 sinc 1500-7000 \
      vol "$(awk -v i=$i 'BEGIN {print 1 - i / 30}')"
    parts+=("$1.$i.wav@$at")
  done
  mix "$1.m.wav" "${parts[@]}"
  fx "$1.m.wav" "$1" reverb 30 50 40
}
sound_emission_1() { # a rocket lifts off: a rising rush
  gen "$1.a.wav" 1 synth 0.9 pinknoise fade h 0.35 0.9 0.45 gain -6 sinc 300-4000
  sweep "$1.b.wav" 0.8 sine 150:900 vol 0.35
  mix "$1" "$1.a.wav" "$1.b.wav@0.05"
}

# Flying, falling, swinging -------------------------------------------------------------------------------------------

sound_swing1() { whoosh "$1" 0.35 500 2500; }
sound_anime_flying() { # the cards are dealt: a swish with a lift
  whoosh "$1.a.wav" 0.45 600 3500
  sweep "$1.b.wav" 0.4 sine 400:1200 vol 0.3
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_anime_flying_m_1() {
  whoosh "$1.a.wav" 0.5 500 3000
  sweep "$1.b.wav" 0.45 sine 500:1500 tremolo 10 30 vol 0.3
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_anime_flying_m_2() {
  whoosh "$1.a.wav" 0.4 700 4000
  sweep "$1.b.wav" 0.35 triangle 600:1300 vol 0.25 lowpass 3000
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_se_m_fall_1_1() { sweep "$1" 0.5 sine 1200:300 tremolo 6 20 lowpass 4000; } # a slide whistle going down
sound_se_m_fall_1_2() {
  sweep "$1.a.wav" 0.4 triangle 900:260 lowpass 2500
  sweep "$1.b.wav" 0.12 sine 200:120 lowpass 1200
  join "$1" "$1.a.wav" "$1.b.wav"
}
sound_dodge_ball() { # a rubber ball bounces
  sweep "$1.a.wav" 0.2 sine 240:110 lowpass 1500
  gen "$1.b.wav" 1 synth 0.03 brownnoise fade q 0.001 0.03 0.028 gain -6 lowpass 900 vol 0.5
  mix "$1" "$1.a.wav" "$1.b.wav"
}
sound_magic_elevator() { # caught by magic: a shimmering rise
  gen "$1.a.wav" 3 synth 1.2 sine 500:2000 sine 750:3000 sine 1000:4000 fade h 0.2 1.2 0.6 tremolo 8 50 lowpass 6000
  fx "$1.a.wav" "$1" reverb 50 50 70
}
sound_strange_beam() { # a wobbly beam, like a toy ray gun's hum going up and down
  local i=0 parts=() glide
  for glide in 500:800 800:560 560:900 900:640 640:1100; do
    gen "$1.$i.wav" 1 synth 0.16 sine "$glide"
    parts+=("$1.$i.wav")
    ((i += 1))
  done
  join "$1.j.wav" "${parts[@]}"
  fx "$1.j.wav" "$1" fade h 0.05 0.8 0.25 tremolo 20 30 reverb 30 50 40
}
sound_se_m_spray() { # a splash of spray
  gen "$1" 1 synth 0.7 whitenoise fade h 0.05 0.7 0.55 gain -6 sinc 2500-9000 vol 0.6
}
