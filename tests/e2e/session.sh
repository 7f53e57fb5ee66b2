#!/usr/bin/env bash
# One session with the built program in a real X server, as a user would
# have it: try to drag the notice away, accept it, press Space on the main
# window's first button, translate "sos" in the translation window, read the
# result back through the clipboard, open every window for a screenshot,
# then close the main window and confirm with Enter. The notice, the main
# window and the translation window must each open centred, frame included.
#
# usage: session.sh <path to kelvastin> <folder for the screenshots>
set -euo pipefail

program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png

work=$(mktemp -d)
xvfb_pid= wm_pid= app_pid=
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/app.log" ] && { echo "--- program output:" >&2; cat "$work/app.log" >&2; }
    exit 1
}

# Polls a command for up to $1 seconds (in tenths).
wait_for() {
    local seconds=$1; shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# --- X server and window manager -------------------------------------------
# -displayfd picks a free display number, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for 10 wmctrl -m || fail "openbox did not start"

# --- helpers ---------------------------------------------------------------
# The id of the one visible top-level window whose title is exactly $1.
window_id() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1
}
has_window() { [ -n "$(window_id "$1")" ]; }
no_window() { [ -z "$(window_id "$1")" ]; }

wait_window() {
    wait_for 15 has_window "$1" || fail "window \"$1\" did not show"
    window_id "$1"
}

# Brings a window to the front: windows all open centred and overlap, and
# both clicks and screenshots need the one wanted on top.
front() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || wmctrl -i -a "$1"
    sleep 0.3
}

# Clicks the middle of a control, given by its layout place in twips
# (15 twips a pixel at 96 dots an inch), inside window $1.
click_control() {
    local id=$1 left=$2 top=$3 width=$4 height=$5
    front "$id"
    xdotool mousemove --window "$id" $(((left + width / 2) / 15)) $(((top + height / 2) / 15)) click 1
    sleep 0.3
}

# The frame extents that the window manager set on client window $1:
# "left right top bottom".
frame_extents() {
    xprop -id "$1" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,
}
has_frame_extents() { [ -n "$(frame_extents "$1")" ]; }

# The frame around client window $1 as "x y width height": the client's place
# and size on the screen grown by its frame extents.
frame_geometry() {
    local extents info
    wait_for 5 has_frame_extents "$1" || fail "window $1 has no frame extents"
    extents=$(frame_extents "$1")
    info=$(xwininfo -id "$1") || fail "no geometry for window $1"
    local left right top bottom x y width height
    read -r left right top bottom <<<"$extents"
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# Fails unless the frame of window $2 (called $1) has its centre within 3
# pixels of the centre of the screen's work area. Centres are compared
# doubled, so that half pixels stay whole numbers.
check_centred() {
    local area frame
    area=$(xprop -root -notype _NET_WORKAREA | sed -n 's/.*= //p' | tr -d ,)
    frame=$(frame_geometry "$2")
    local ax ay aw ah fx fy fw fh
    read -r ax ay aw ah _ <<<"$area"
    read -r fx fy fw fh <<<"$frame"
    local dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))
    echo "$1: frame $frame, centre off by $(awk -v x="$dx" -v y="$dy" 'BEGIN { printf "%.1f,%.1f", x / 2, y / 2 }') px"
    ((dx >= -6 && dx <= 6 && dy >= -6 && dy <= 6)) ||
        fail "$1 is not centred: frame $frame in work area $ax $ay $aw $ah"
}

# Whether the window manager offers action $2 (MOVE, RESIZE ...) on window $1.
allows() {
    xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$2\b"
}

screenshot() {
    front "$2"
    import -window "$2" -frame "$shots/$1.png" 2>>"$work/import.log" || fail "screenshot $1"
}

# Takes a screenshot of one control of window $2, given by its layout place
# in twips, and prints how many of its pixels are not near-white: the ink
# of its text and its frame.
control_ink() {
    local name=$1 id=$2 left=$3 top=$4 width=$5 height=$6
    front "$id"
    import -window "$id" "$work/window.png" 2>>"$work/import.log" || fail "screenshot $name"
    convert "$work/window.png" -crop "$((width / 15))x$((height / 15))+$((left / 15))+$((top / 15))" \
        +repage "$shots/$name.png" || fail "cropping $name"
    convert "$shots/$name.png" -colorspace Gray -threshold 90% -format '%[fx:round(w*h*(1-mean))]' info:
}

# --- the session -----------------------------------------------------------
# The same third-party leak suppressions as the sanitizer build of the tests.
suppressions=$(cd "$(dirname "$0")/../.." && pwd)/sanitizers/lsan.supp
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" >"$work/app.log" 2>&1 &
app_pid=$!

notice=$(wait_window "使用须知")
# The main window hides as the notice shows.
wait_for 5 no_window "Kelvastin" || fail "main window still shown behind the notice"
check_centred "notice" "$notice"
screenshot 1-notice "$notice"

# Drag the notice by the middle of its title bar, with real pointer events:
# it must not move while the button is held, nor after.
front "$notice"
before=$(frame_geometry "$notice")
read -r fx fy fw _ <<<"$before"
read -r _ _ title_height _ <<<"$(frame_extents "$notice")"
grab_x=$((fx + fw / 2)) grab_y=$((fy + title_height / 2))
xdotool mousemove "$grab_x" "$grab_y" mousedown 1
sleep 0.2
xdotool mousemove $((grab_x + 20)) $((grab_y + 20))
sleep 0.2
xdotool mousemove $((grab_x + 80)) $((grab_y + 60))
sleep 0.3
during=$(frame_geometry "$notice")
xdotool mouseup 1
sleep 0.3
after=$(frame_geometry "$notice")
echo "notice dragged: frame $before, $during while held, $after after"
[ "$during" = "$before" ] || fail "notice moved while dragged: frame $before became $during"
[ "$after" = "$before" ] || fail "notice moved by a drag: frame $before became $after"
for action in RESIZE MINIMIZE CLOSE; do
    allows "$notice" "$action" || fail "the window manager no longer offers $action on the notice"
done

click_control "$notice" 1200 3720 4695 375          # 我接受且同意并继续
main=$(wait_window "Kelvastin")
wait_for 5 no_window "使用须知" || fail "notice still shown after accepting"
check_centred "main window" "$main"
allows "$main" MOVE || fail "the main window can no longer be moved"

# The focus starts on the first button in the keyboard order, 作者.
front "$main"
xdotool key space
author=$(wait_window "作者")
click_control "$author" 1800 3240 2055 375          # 关闭
wait_for 5 no_window "作者" || fail "author window did not hide"
screenshot 6-main "$main"

click_control "$main" 240 2640 1335 375             # 翻译界面
translation=$(wait_window "翻译区")
check_centred "translation window" "$translation"
click_control "$translation" 240 2520 7815 1215     # into T2
xdotool type --delay 60 "sos"
click_control "$translation" 2160 3960 1815 495     # 明文转电码
click_control "$translation" 240 480 7815 1695      # into T1
xdotool key ctrl+a ctrl+c
sleep 0.3
morse=$(timeout 5 xclip -o -selection clipboard) || fail "nothing on the clipboard"
expected='··· ——— ···/'
[ "$morse" = "$expected" ] || fail "T1 holds \"$morse\", expected \"$expected\""
echo "translation: sos -> $morse"
screenshot 2-translation "$translation"

click_control "$translation" 5040 4800 1455 375     # 摩尔斯电码表
morse_table=$(wait_window "摩尔斯电码表")
screenshot 3-morse-table "$morse_table"
click_control "$morse_table" 2640 5640 3735 495     # 返回
wait_for 5 no_window "摩尔斯电码表" || fail "Morse table did not hide"

click_control "$translation" 6720 4800 1215 375     # 加密方法表
methods=$(wait_window "加密方法表")
screenshot 4-cipher-methods "$methods"
click_control "$methods" 3000 5160 3735 495         # 返回
wait_for 5 no_window "加密方法表" || fail "cipher methods did not hide"

click_control "$translation" 3480 4800 1455 375     # 加密界面
encryption=$(wait_window "明文加密")
screenshot 7-encryption "$encryption"

# Lone line-break units must show as marks, not as a blank gap: reversing
# "ab", Enter, "cd" (CR LF in the box) gives "dc", LF, CR, "ba", with both
# units alone. T2 with them must hold clearly more ink than with "dcba".
t2_text() {
    click_control "$encryption" 360 2400 7815 975   # into T2
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard || fail "nothing on the clipboard"
}
click_control "$encryption" 360 960 7815 975        # into T1
xdotool type --delay 60 "abcd"
click_control "$encryption" 360 4200 1575 375       # 前后倒置
plain_ink=$(control_ink 7-encryption-plain "$encryption" 360 2400 7815 975)
[ "$(t2_text)" = "dcba" ] || fail "T2 does not hold \"dcba\""
click_control "$encryption" 360 960 7815 975        # into T1
xdotool key ctrl+a
xdotool type --delay 60 "ab"
xdotool key Return
xdotool type --delay 60 "cd"
click_control "$encryption" 360 4200 1575 375       # 前后倒置
marks_ink=$(control_ink 7-encryption-marks "$encryption" 360 2400 7815 975)
[ "$(t2_text)" = $'dc\n\rba' ] || fail "T2 does not hold dc, LF, CR, ba"
echo "encryption: T2 has $plain_ink dark pixels for \"dcba\", $marks_ink with the two marks"
((marks_ink - plain_ink >= 40)) || fail "the marks for lone LF and CR in T2 are not drawn"
click_control "$encryption" 7680 3600 495 975       # 返回
wait_for 5 no_window "明文加密" || fail "encryption window did not hide"

click_control "$translation" 1920 4800 1455 375     # 解密界面
decryption=$(wait_window "解密区")
screenshot 8-decryption "$decryption"
click_control "$decryption" 5520 4200 1695 375      # 返回
wait_for 5 no_window "解密区" || fail "decryption window did not hide"

click_control "$main" 8160 3120 615 255             # 作者
author=$(wait_window "作者")
screenshot 5-author "$author"

# A real close request to the main window, with other windows still open.
has_window "翻译区" || fail "translation window no longer shown"
wmctrl -c "Kelvastin"
question=$(wait_window "提示")
screenshot 9-question "$question"
front "$question"
xdotool key Return

# Yes is the default: every window goes and the process ends by itself.
ended=false
for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then ended=true; break; fi
    sleep 0.1
done
$ended || fail "program still running 10 s after Yes"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "program ended with status $status"

echo "screenshots in $shots:"
ls "$shots"
