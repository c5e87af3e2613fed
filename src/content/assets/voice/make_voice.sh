#!/usr/bin/env bash
# Regenerates the voice lines of this folder, spoken by espeak-ng and shaped by sox, written as
# mono 16-bit WAV masters at 22050 Hz, normalised to -1 dBFS, and encoded by oggenc as the Ogg
# Vorbis files (quality 2, about 56 kbit/s: a sixth of the WAV, the speech as clear) that the
# game loads and the browser build packs:
# - the kill-streak calls, two takes each (trimmed, lowered, warmed, a short room);
# - the training instructor's line for each tutorial step, one take each ("tutorial_<step>").
#
# Only needed to change the lines: both kinds of file are kept in the repository (the tests
# check each Ogg file against its master). Neither espeak-ng, sox nor oggenc is needed to build,
# test or run the game, so scripts/setup does not install them; to regenerate:
#   apt-get install espeak-ng sox vorbis-tools && src/content/assets/voice/make_voice.sh
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

for tool in espeak-ng sox oggenc; do
  command -v "$tool" >/dev/null || { echo "make_voice: $tool is not installed" >&2; exit 1; }
done

# file stem | words
lines=(
  "kill_rampage|Rampage!"
  "kill_double|Double kill!"
  "kill_triple|Triple kill!"
  "kill_godlike|Godlike!"
  "kill_unstopable|Unstoppable!"
)

# take | espeak voice | words per minute | pitch (0-99) | sox pitch shift (cents)
takes=(
  "1|en-us+m3|135|30|-300"
  "2|en+m7|125|45|-200"
)

for line in "${lines[@]}"; do
  stem="${line%%|*}"
  words="${line#*|}"
  for take in "${takes[@]}"; do
    IFS='|' read -r n voice speed pitch shift <<<"$take"
    raw="$tmp/${stem}_${n}.raw.wav"
    espeak-ng -v "$voice" -s "$speed" -p "$pitch" -a 100 -w "$raw" "$words"
    sox -R "$raw" -r 22050 -b 16 -c 1 "$here/${stem}_${n}.wav" \
      gain -10 silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse \
      pitch "$shift" bass +5 120 treble +2 \
      compand 0.01,0.15 -60,-60,-30,-16,-10,-9,0,-6 0 -90 0.01 gain -3 \
      pad 0.02 0.25 reverb 25 50 30 \
      highpass 70 norm -1 fade t 0.005
    echo "make_voice: ${stem}_${n}.wav"
  done
done

# step | words
steps=(
  "0|Welcome to training."
  "1|Look around."
  "2|Walk to the jetpack."
  "3|Fly with the jetpack to the weapon."
  "4|Pick up the gun and shoot."
  "5|Open the spawn menu, and spawn an enemy."
  "6|Now fight it!"
  "7|Grab it, and drag it away."
  "8|Training complete. Well done!"
)

for step in "${steps[@]}"; do
  n="${step%%|*}"
  words="${step#*|}"
  raw="$tmp/tutorial_${n}.raw.wav"
  espeak-ng -v en-us+f3 -s 150 -p 50 -a 100 -w "$raw" "$words"
  sox -R "$raw" -r 22050 -b 16 -c 1 "$here/tutorial_${n}.wav" \
    gain -10 silence 1 0.02 0.3% reverse silence 1 0.02 0.3% reverse \
    pitch -100 bass +3 150 \
    compand 0.01,0.2 -60,-60,-30,-18,-10,-10,0,-7 0 -90 0.01 gain -3 \
    pad 0.02 0.2 reverb 15 50 20 \
    highpass 80 norm -1 fade t 0.005
  echo "make_voice: tutorial_${n}.wav"
done

# The files the game loads: a fixed stream serial, so an unchanged master makes the same file.
for wav in "$here"/*.wav; do
  oggenc -Q -q 2 --serial 1 -o "${wav%.wav}.ogg" "$wav"
  echo "make_voice: $(basename "${wav%.wav}").ogg"
done
