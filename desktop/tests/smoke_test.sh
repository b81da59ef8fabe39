#!/usr/bin/env bash
# Installs Sorabana into a temporary prefix and starts it as the menu entry
# does (its Exec line, the installed program first on the PATH) on the X
# server this script runs under, until its main window is on the screen
# with the window class the entry names. Usage: smoke_test.sh CMAKE BUILD-FOLDER
source "$(dirname "$0")/common.sh"
require xwininfo xprop
cmake=$1 build=$2
[[ -n ${DISPLAY:-} ]] || fail "no X server (run under xvfb-run)"

DESTDIR="$scratch/root" "$cmake" --install "$build" --prefix /usr >/dev/null
entry="$scratch/root/usr/share/applications/com.kumoya.Sorabana.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")

# A fresh user: own home (first start) and runtime folder (instance lock).
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
env -u QT_QPA_PLATFORM -u QT_QPA_FONTDIR -u XDG_CONFIG_HOME \
    HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    PATH="$scratch/root/usr/bin:$PATH" $exec_line >"$scratch/log" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null; wait $program 2>/dev/null || true; rm -rf "$scratch"' EXIT

title="Sorabana v1.15"
window=
for _ in $(seq 300); do
    kill -0 $program 2>/dev/null || { cat "$scratch/log"; fail "sorabana ended before showing its window"; }
    # Outputs are read whole: a reader that stops early breaks the writer's pipe.
    window=$(xwininfo -root -tree | awk -v t="\"$title\":" '$2" "$3 == t && !found {print $1; found = 1}')
    if [[ -n $window && $(xwininfo -id "$window") == *"Map State: IsViewable"* ]]; then
        break
    fi
    window=
    sleep 0.1
done
[[ -n $window ]] || { cat "$scratch/log"; fail "no \"$title\" window shown within 30 seconds"; }

# WM_CLASS(STRING) = "sorabana", "Sorabana": instance and class.
class=$(xprop -id "$window" WM_CLASS | sed -E 's/.*, "([^"]*)"$/\1/')
[[ $class == "$window_class" ]] || fail "window class \"$class\", the entry says \"$window_class\""
icon=$(xprop -id "$window" _NET_WM_ICON)
[[ $icon == *"Icon ("* ]] || fail "the window has no icon: $icon"
echo "\"$title\" shown by $(readlink -f /proc/$program/exe) as window $window, class $class"
