#!/usr/bin/env bash
# Measures the baked music and effects with sox. Usage: audio_test.sh DATA_DIR
set -u
export LC_ALL=C
audio="${1:?usage: audio_test.sh DATA_DIR}/audio"
faults=0

fault() {
    echo "FAULT $*"
    faults=$((faults + 1))
}

# within WHAT VALUE LOW HIGH
within() {
    [[ $2 =~ ^-?[0-9.]+$ ]] && awk "BEGIN { exit !($3 <= $2 && $2 <= $4) }" ||
        fault "$1 is '$2', not within $3 to $4"
}

# level Pk|RMS FILE [EFFECT...]: in dB below full scale
level() {
    sox "$2" -n "${@:3}" stats 2>&1 | awk -v kind="$1" '$1 == kind && $2 == "lev" { print $4 }'
}

# difference A B: A less B, or nothing when either is not a number
difference() {
    awk -v a="$1" -v b="$2" 'BEGIN { number = "^-?[0-9.]+$"; if (a ~ number && b ~ number) printf "%.2f", a - b }'
}

playable() {
    [[ $(soxi -r "$1") == 44100 && $(soxi -c "$1") == 2 ]] && return
    fault "${1##*/} is missing or not 44100 Hz stereo"
    return 1
}

# The jump from the last sample to the first, as a multiple of the largest step between any other
# neighbours within 2 ms. A click stands above 1.
seamJump() {
    { sox "$1" -t dat - trim -88s; sox "$1" -t dat - trim 0 88s; } | awk '
        /^;/ { next }
        {
            step = sqrt(($2 - left) ^ 2 + ($3 - right) ^ 2)
            if (++n == 89) seam = step
            else if (n > 1 && step > largest) largest = step
            left = $2; right = $3
        }
        END { printf "%.2f", seam / (largest + 0.002) }'
}

# A season's tune plays all day, so no stretch of it may stand out louder than the whole, none may fall
# into a hole, and one stretch is kept quieter for the ear to rest. Usage: stretches TUNE FILE SECONDS RMS
stretches() {
    local part level change quietest=0 changes=()
    for part in {0..7}; do
        level=$(level RMS "$2" trim "$(awk "BEGIN { print $3 * $part / 8 }")" "$(awk "BEGIN { print $3 / 8 }")")
        change=$(difference "$level" "$4")
        within "$1 eighth $((part + 1)) against the whole" "$change" -8 2
        changes+=("$change")
        quietest=$(awk -v a="$change" -v b="$quietest" 'BEGIN { print (a != "" && a < b) ? a : b }')
    done
    echo "$1 eighths against the whole: ${changes[*]} dB"
    within "$1 quietest eighth against the whole" "$quietest" -8 -2
}

loudness=()
for tune in music_{1..10}; do
    file="$audio/$tune.ogg"
    playable "$file" || continue
    seconds=$(soxi -D "$file") rms=$(level RMS "$file") peak=$(level Pk "$file") jump=$(seamJump "$file")
    echo "$tune: $seconds s, RMS $rms dB, peak $peak dB, seam $jump"
    loudness+=("$rms")
    case $tune in
    music_[6-9]) # the seasons, heard about six times a day
        within "$tune length" "$seconds" 150 210
        stretches "$tune" "$file" "$seconds" "$rms" ;;
    *) within "$tune length" "$seconds" 45 90 ;;
    esac
    within "$tune loudness" "$rms" -22 -14
    within "$tune peak" "$peak" -8 -0.2
    within "$tune jump at the loop" "$jump" 0 1.1
    within "$tune level before the loop" "$(level RMS "$file" trim -0.05)" -50 0
    # No note has sounded this early: only the last bar's tail, folded onto the start.
    within "$tune level after the loop" "$(level RMS "$file" trim 0 0.001)" -55 0
done
spread=$(printf '%s\n' "${loudness[@]}" | sort -g | awk 'NR == 1 { low = $1 } END { print $1 - low }')
within "the spread of loudness" "$spread" 0 3

for effect in snd_{cursor,hoe,water,shovel,mine,fish,charge,collect,store}; do
    file="$audio/$effect.ogg"
    playable "$file" || continue
    seconds=$(soxi -D "$file") peak=$(level Pk "$file")
    echo "$effect: $seconds s, peak $peak dB"
    longest=1
    [[ $effect == snd_cursor ]] && longest=0.16 # shops repeat it every five steps
    within "$effect length" "$seconds" 0.03 "$longest"
    within "$effect peak" "$peak" -24 -9
done

((faults == 0))
