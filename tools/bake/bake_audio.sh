#!/bin/bash
# Bakes one score (.abc) or recipe (.sox) into Ogg clips. data/audio/README.md describes both formats.
# usage: bake_audio.sh SOURCE OUTPUT_FOLDER SOUND_FONT
set -euo pipefail
export LC_ALL=C

readonly source=$1 output=$2 sound_font=$3
readonly rate=44100 peak_ceiling_db=-2 tail_seconds=3
name=$(basename "${source%.*}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$source: $*" >&2
    exit 1
}

# setting KEY DEFAULT: the value of the source's "bake KEY VALUE" comment.
setting() {
    local value
    value=$(sed -n "s/^[%#] bake $1 //p" "$source")
    echo "${value:-$2}"
}

# SoX with repeatable noise, for which clipping is an error.
run_sox() {
    local messages
    messages=$(sox -R "$@" 2>&1) || fail "$messages"
    [[ $messages != *clipped* ]] || fail "$messages"
}

# mix OUTPUT INPUT...: the plain sum of the inputs.
mix() {
    local result=$1 inputs=() input
    shift
    for input; do inputs+=(-v 1 "$input"); done
    if (($# > 1)); then inputs=(-m "${inputs[@]}"); fi
    run_sox "${inputs[@]}" "$result"
}

render_score() {
    local messages
    messages=$(abc2midi "$1" -o "$work/score.mid" 2>&1) || fail "$messages"
    [[ $messages != *Error* && $messages != *Warning* ]] || fail "$messages"
    fluidsynth -niq -R 0 -C 0 -g 0.2 -r $rate -O float -o synth.dynamic-sample-loading=1 \
        -F "$work/dry.wav" "$sound_font" "$work/score.mid"
}

render_recipe() {
    local layers=() effects
    while read -ra effects; do
        layers+=("$work/layer_${#layers[@]}.wav")
        run_sox -r $rate -c 1 -n -b 32 "${layers[-1]}" "${effects[@]}"
    done < <(grep -v '^#' "$1")
    mix "$work/dry.wav" "${layers[@]}"
}

# The written length of the score in samples. abc2midi ends a track a few ticks late, hence the rounding to eighths.
score_samples() {
    mftext "$work/score.mid" | awk -F'[= ]+' -v rate=$rate '
        /^Header/ { quarter = $NF }
        /Tempo/ { microseconds = $NF }
        /end of track/ && $2 > ticks { ticks = $2 }
        END { printf "%.0f", int(ticks / quarter * 2 + 0.5) / 2 * microseconds / 1e6 * rate }'
}

# Lays whatever rings on past the end of the loop over its start, so that the seam cannot be heard.
fold_loop() {
    rm -f "$work"/lap*.wav
    run_sox "$work/wet.wav" "$work/lap.wav" trim 0 "$(score_samples)s" : newfile : restart
    mix "$work/cut.wav" "$work"/lap*.wav
}

trim_silence() {
    run_sox "$work/wet.wav" "$work/cut.wav" gain -n -3 silence 1 1s -70d reverse silence 1 1s -52d fade t 0.02 reverse
}

# gain_to_level STATISTIC DECIBELS: the gain that brings the clip to that level, as far as its peak allows.
# The padding is there because the statistics pass over the first five windows.
gain_to_level() {
    sox "$work/cut.wav" -n pad 0.25 stats -w 0.05 2>&1 | awk -v statistic="$1" -v level="$2" -v ceiling=$peak_ceiling_db '
        /^Pk lev dB/ { room = ceiling - $4 }
        index($0, statistic) == 1 { gain = level - $4 }
        END { print (gain < room ? gain : room) }'
}

# bake VARIANT_FILE CLIP_NAME
bake() {
    local channels=1 statistic="RMS Pk dB" level=-15
    if [[ $kind == music ]]; then channels=2 statistic="RMS lev dB" level=-25; fi

    if [[ $source == *.abc ]]; then render_score "$1"; else render_recipe "$1"; fi
    run_sox "$work/dry.wav" "$work/wet.wav" gain -n -12 channels $channels highpass 35 pad 0 $tail_seconds \
        reverb "$(setting reverb 20)" 60 70 100 10 -5
    if [[ $kind == effect ]]; then trim_silence; else fold_loop; fi
    run_sox "$work/cut.wav" -C 5 "$output/$2.ogg" gain "$(gain_to_level "$statistic" "$(setting level $level)")"
}

kind=$(setting kind effect)
[[ $kind == effect || ($kind =~ ^(loop|music)$ && $source == *.abc) ]] || fail "cannot bake the kind '$kind'"

# Each paragraph that is more than comments is one variant.
count=$(awk -v RS= -v work="$work" '/(^|\n)[^%#]/ { print > (work "/variant_" ++n) } END { print n + 0 }' "$source")
((count > 0)) || fail "there is no sound in it"

mkdir -p "$output"
rm -f "$output/$name.ogg" "$output/$name"_[0-9].ogg
if ((count == 1)); then
    bake "$work/variant_1" "$name"
else
    for ((i = 1; i <= count; i++)); do bake "$work/variant_$i" "${name}_$i"; done
fi
