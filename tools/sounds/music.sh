# Background music and celebration tunes, written in ABC under tunes/ and played through the General MIDI soundfont.
# Music that loops ends on its home chord with a short tail, so that starting it again sounds like a new verse.

tunes=$here/tunes

sound_bgm_m_capybaranoyume_1() { abc_render "$tunes/hub_waltz.abc" 1 "$1"; }
sound_bgm_m_capybaranoyume_2() { abc_render "$tunes/hub_walk.abc" 1 "$1"; }
sound_bgm_m_capybaranoyume_3() { abc_render "$tunes/hub_lullaby.abc" 1 "$1"; }
sound_mbg_m_zangyousenshi_5() { abc_render "$tunes/chase.abc" 1 "$1"; }

# The tune over the sea: slow swells of filtered noise, about eight seconds each, well under the tune.
sound_bgm_m_beach_waves_1() {
  abc_render "$tunes/beach.abc" 1 "$1.tune.wav"
  local seconds
  seconds=$(soxi -D "$1.tune.wav")
  gen "$1.waves.wav" 1 synth "$seconds" brownnoise gain -6 lowpass 700 tremolo 0.12 85 fade h 3 "$seconds" 3 vol 0.04
  mix "$1" "$1.tune.wav" "$1.waves.wav"
}

sound_blackout9() { abc_render "$tunes/lesson_done.abc" 1 "$1"; }
sound_bgm_m_funenotabi_1() { abc_render "$tunes/boat_song.abc" 1 "$1"; }
sound_bgm_funenotabi_m_1() { abc_render "$tunes/boat_song.abc" 2 "$1"; }
