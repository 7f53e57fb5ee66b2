#!/usr/bin/env bash
# Measures the program: the pure conversions (Google Benchmark, each set
# against a plain copy), the windows from click to shown result, the cost of
# the background picture, and, under a virtual X server with a window manager,
# the time from start to the notice beside that of a one-label Qt program, the
# memory then, and the CPU time the program uses while it idles. Prints PASS
# or MISS for every target, and a summary at the end.
#
#   scripts/bench.sh [--enforce-targets]
#
# With --enforce-targets a missed target makes the exit status non-zero;
# without it only a failed build or measurement does. The JSON of the
# Google Benchmark run is kept in build-bench/bench_cores.json.
set -euo pipefail
cd "$(dirname "$0")/.."

enforce=()
[ "${1:-}" = "--enforce-targets" ] && enforce=(--enforce-targets)

build=build-bench
scripts/install-deps.sh --tests
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target bench_cores bench_windows bench_picture bench_idlefloor \
    bench_onelabel bench_untilshown kelvastin

summary=()
status=0
collect() { # keeps the verdict lines of a measurement's output
    local line
    while IFS= read -r line; do
        case "$line" in *": PASS"* | *": MISS"*) summary+=("${line#"${line%%[! ]*}"}") ;; esac
    done <"$1"
}

echo "== Machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"

echo "== Conversions (Google Benchmark, inputs of 1 KiB to 16 MiB code units)"
"$build/bench/bench_cores" "${enforce[@]}" --benchmark_color=false --benchmark_out="$build/bench_cores.json" \
    --benchmark_out_format=json | tee "$build/bench_cores.txt" || status=1
collect "$build/bench_cores.txt"

echo "== Windows, offscreen: click to result in the box, against setting the result alone"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_windows" "${enforce[@]}" | tee "$build/bench_windows.txt" || status=1
collect "$build/bench_windows.txt"

echo "== Background picture"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_picture" | tee "$build/bench_picture.txt" || status=1
picture_ms=$(sed -n 's/.*decoded at shown size: *\([0-9.]*\) ms/\1/p' "$build/bench_picture.txt")

echo "== Start-up and idling, under Xvfb with openbox"
program="$build/app/kelvastin"
notice_caption='使用须知'
main_caption='Kelvastin'
one_label="$build/bench/bench_onelabel"
one_label_caption='One label'
runs=12
idle_seconds=10
clk_tck=$(getconf CLK_TCK)

display_number=$((100 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
done
export DISPLAY=":$display_number"
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
# A window manager, as on a desktop: the frame it adds is part of showing a
# window, and the program centres its windows frame included.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done

now_ns() { date +%s%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Waits for a window to show, polling every couple of milliseconds.
wait_for_window() { # caption; prints the window id
    local deadline=$(( $(now_ns) + 20000000000 )) id
    until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
        if [ "$(now_ns)" -gt "$deadline" ]; then
            echo "bench: no window \"$1\" within 20 s" >&2
            return 1
        fi
        sleep 0.002
    done
    echo "$id"
}

# Starts a program and sets shown_ms to the time from its start to its window
# on screen and program_pid to its process id. bench_untilshown waits for the
# X server to report the window, so the figure is late by no polling interval.
start_until_shown() { # caption, program
    local line
    line=$("$build/bench/bench_untilshown" "$1" "$2" 2>"$build/startup.log") || {
        cat "$build/startup.log" >&2
        return 1
    }
    read -r shown_ms program_pid <<<"$line"
}

# The program is no child of this shell but an orphan of bench_untilshown:
# gone once it has ended, whenever its new parent reaps it.
stop_program() {
    kill "$program_pid" 2>/dev/null || true
    while [ -e "/proc/$program_pid" ] && [ "$(awk '{print $3}' "/proc/$program_pid/stat" 2>/dev/null)" != Z ]; do
        sleep 0.01
    done
    program_pid=
}

# The program and the one-label program take turns, so that whatever else
# the machine does weighs on both alike.
startup_ms=()
one_label_ms=()
rss_kb=()
idle_percent=
for run in $(seq "$runs"); do
    start_until_shown "$one_label_caption" "$one_label"
    one_label_ms+=("$shown_ms")
    stop_program

    start_until_shown "$notice_caption" "$program"
    startup_ms+=("$shown_ms")
    rss_kb+=($(awk '/^VmRSS:/ {print $2}' "/proc/$program_pid/status"))

    if [ "$run" -eq "$runs" ]; then
        # Accept the notice with its button (client 1200,3720 twips, 4695 by
        # 375: its middle at 236,260 pixels), then let the program idle.
        notice=$(wait_for_window "$notice_caption")
        xdotool mousemove --window "$notice" 236 260 click 1
        wait_for_window "$main_caption" >/dev/null
        sleep 1
        before=$(cpu_ticks "$program_pid")
        sleep "$idle_seconds"
        after=$(cpu_ticks "$program_pid")
        idle_percent=$(awk -v t=$((after - before)) -v hz="$clk_tck" -v s="$idle_seconds" \
            'BEGIN { printf "%.2f", 100 * t / hz / s }')
    fi
    stop_program
done

median_ms=$(printf '%s\n' "${startup_ms[@]}" | median)
one_label_median=$(printf '%s\n' "${one_label_ms[@]}" | median)
median_rss=$(printf '%s\n' "${rss_kb[@]}" | median)
ratio=$(awk -v p="$median_ms" -v o="$one_label_median" 'BEGIN { printf "%.2f", p / o }')
echo "start to notice shown: median ${median_ms} ms (runs: $(printf '%s\n' "${startup_ms[@]}" | sort -n | tr '\n' ' '))"
echo "one-label Qt program, start to its window shown: median ${one_label_median} ms" \
    "(runs: $(printf '%s\n' "${one_label_ms[@]}" | sort -n | tr '\n' ' '))"
startup_verdict=$(awk -v r="$ratio" 'BEGIN { print (r <= 2 ? "PASS" : "MISS") }')
echo "start-up within 2x of a one-label Qt program: $startup_verdict (${ratio}x)"
summary+=("start-up within 2x of a one-label Qt program: $startup_verdict (${ratio}x: ${median_ms} ms against ${one_label_median} ms)")
echo "resident memory with the notice shown: median $((${median_rss%.*} / 1024)) MiB (${median_rss} kB)"
echo "background picture at shown size: ${picture_ms} ms of the start-up"
picture_verdict=$(awk -v p="$picture_ms" 'BEGIN { print (p <= 5 ? "PASS" : "MISS") }')
summary+=("background picture decode <= 5 ms: $picture_verdict (${picture_ms} ms)")
idle_verdict=$(awk -v p="$idle_percent" 'BEGIN { print (p <= 1 ? "PASS" : "MISS") }')
echo "CPU while idling ${idle_seconds} s after the notice is accepted: ${idle_percent}% of one core"
summary+=("idle CPU <= 1% of one core: $idle_verdict (${idle_percent}%)")
floor=$("$build/bench/bench_idlefloor" "$idle_seconds")
echo "for comparison, $floor"
summary+=("(floor: $floor)")

echo
echo "== Summary"
printf '  %s\n' "${summary[@]}"
if [ ${#enforce[@]} -gt 0 ] && printf '%s\n' "${summary[@]}" | grep -q ': MISS'; then
    status=3
fi
exit "$status"
