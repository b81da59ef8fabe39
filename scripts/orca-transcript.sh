#!/usr/bin/env bash
# Runs Sorabana under the Orca screen reader on a private X server and prints
# what Orca says after each key, as a blind user would hear it.
# Usage: scripts/orca-transcript.sh [build-folder] [scenario]
#   scenario: zodiac | astrology | kanji | refer (default: all four)
# Needs: orca xvfb xdotool openbox dbus-x11 speech-dispatcher (Debian packages).
# Orca writes each utterance to its debug log as "SPEECH OUTPUT: '…'" before
# handing it to the speech server; no sound card is needed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
scenario="${2:-all}"
if [[ -z "${SORABANA_ORCA_INNER:-}" ]]; then
    SORABANA_ORCA_INNER=1 exec xvfb-run -a -s "-screen 0 1366x768x24" \
        dbus-run-session -- "$0" "$build" "$scenario"
fi

work="$(mktemp -d)"
cleanup() { kill $(jobs -p) 2>/dev/null || true; [[ -n "${SORABANA_ORCA_LOG:-}" ]] && cp "$work/orca.log" "$SORABANA_ORCA_LOG"; rm -rf "$work"; }
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$work/prefs"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Speech goes to a module that fails at once, so that Orca never waits for it.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "silent" "/bin/false" ""
DefaultModule silent
CONF
# Orca: no key echo, speech on, nothing else that talks.
cat > "$work/prefs/user-settings.conf" <<'CONF'
{ "general": { "enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false,
  "enableSpeech": true, "enableTutorialMessages": false, "enableMnemonicSpeaking": false,
  "speakProgressBarUpdates": false, "enableSound": false, "startingProfile": ["Default", "default"] },
  "keybindings": {}, "profiles": { "default": { "profile": ["Default", "default"] } },
  "pronunciations": {} }
CONF

/usr/libexec/at-spi-bus-launcher --launch-immediately &
openbox >/dev/null 2>&1 &
sleep 1
log="$work/orca.log"
orca --replace --debug-file="$log" -u "$work/prefs" >/dev/null 2>&1 &
sleep 4

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$build/sorabana" >/dev/null 2>&1 &
sleep 4
xdotool search --sync --name "Sorabana v1.15" windowactivate --sync 2>/dev/null || true

spoken=0
# Presses keys and prints what Orca said since the last step.
say() {
    local what="$1"; shift
    [[ $# -gt 0 ]] && xdotool key --delay 150 "$@"
    sleep 2
    printf '\n## %s\n' "$what"
    local lines
    lines=$(grep -a "SPEECH OUTPUT: '" "$log" | sed -n "$((spoken + 1)),\$p" || true)
    spoken=$(grep -a -c "SPEECH OUTPUT: '" "$log" || true)
    printf '%s\n' "$lines" | sed -E "s/.*SPEECH OUTPUT: '//; s/'\{'established.*$//; s/^/  /" | grep -v '^  $' || true
}
type_text() { xdotool type --delay 60 "$1"; }

say "The program starts"
run_zodiac() {
    say "Space on Japanese Zodiac" space
    type_text "Aiko"
    say "Typed a name; Tab to the month list" Tab
    say "Down in the month list" Down
    say "Enter: the reading" Return
    for i in $(seq 1 16); do say "Tab" Tab; done
    say "File menu (Alt+F)" alt+f
    say "Exit (X)" x
}
run_astrology() {
    say "Tab to Japanese Astrology" Tab
    say "Space" space
    type_text "Aiko"
    say "Tab to the sex list" Tab
    say "Tab to the blood-type list" Tab
    say "Down in the blood-type list" Down
    say "Enter: the reading" Return
    for i in $(seq 1 5); do say "Tab" Tab; done
    say "Exit button (Alt+E)" alt+e
}
run_kanji() {
    say "Tab to Japanese Kanji" Tab
    say "Space" space
    say "Enter on the kanji stone, then the pause" Return
    sleep 3
    say "The drawn stone"
    for i in $(seq 1 5); do say "Tab" Tab; done
    say "Exit button (Alt+E)" alt+e
}
run_refer() {
    say "Main window: File menu (Alt+F)" alt+f
    say "Exit (X)" x
    for i in $(seq 1 5); do say "Tab" Tab; done
}
case "$scenario" in
    zodiac) run_zodiac ;;
    astrology) run_astrology ;;
    kanji) run_kanji ;;
    refer) run_refer ;;
    all) run_zodiac; run_astrology; run_kanji; run_refer ;;
esac
