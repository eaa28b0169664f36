#!/usr/bin/env bash
# first_turn_test.sh GAME SAVE_FACTS GAME_FOLDER
#
# Plays the first turn of "Drive on Smolensk" in a real window, with mouse and keys, reloads it and plays on.
#
# The game drops input while it is busy, so nothing here counts on an input having arrived. Each step is harmless when
# done twice, and is repeated until the window title, a saved game or the end of the process shows that it worked.
set -euo pipefail
game=$(realpath "$1")
save_facts=$(realpath "$2")
built=$(realpath "$3")
update=$(realpath "$(dirname "$0")/../../scripts/update-game-folder")

# Places on a screen of 1280 x 768. Where those of the menus fall on the map, a click does no more than select a hex.
screen=1280x768x24
pick_scenario="900 229"
load_saved_game="900 310"
exit_button="1243 48"
first_scenario="290 137"
first_save="230 150"
load_button="212 690"
# Targets lie east of their units, so that the menu of a right click with nothing selected does not cover the unit.
mover="561 498" # the security division south of Ostroleka
empty_hex="611 498"
attacker="636 448" # 7th Infantry Division
defender="686 448"

step_seconds=600
saves="dat/save/Drive on Smolensk"
quick_save="$saves/QuickSave.sav"

work=$(mktemp -d)
server_pid=
game_pid=
clean_up() {
  [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $1"
  cat "$work"/*.log "$work/facts" 2>/dev/null
  exit 1
}

# --- The process ---

start_display() {
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/server.log" 2>&1 &
  server_pid=$!
  local number
  read -r number <"$work/display" || fail "Xvfb did not start"
  export DISPLAY=:$number
}

start_game() {
  # The desktop's libraries keep memory until the process ends, which would pass for leaks.
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
}

# R while it runs or waits for a processor, S while it sleeps, Z once it has ended.
game_state() {
  local state=Z
  { read -r _ _ state _ <"/proc/$game_pid/stat"; } 2>/dev/null || state=Z
  echo "$state"
}

has_ended() { [ "$(game_state)" = Z ]; }

# Lets the game catch up: it sleeps when it has nothing to do. Each further attempt at a step is more patient.
await_idle() {
  local naps=0
  while ((naps < 6 * attempt && SECONDS < deadline)); do
    sleep 0.02
    case $(game_state) in
      S) naps=$((naps + 1)) ;;
      Z) return ;;
    esac
  done
}

# --- Input ---

send() { xdotool "$@" && await_idle; }
press() { for key; do send key "$key"; done; }
click() { send mousemove $1 && send click 1; }
right_click() { send mousemove $1 && send click 3; }

# --- Evidence ---

title_has() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == *"$1"* ]]; }
fact() { sed -n "s/^$1 //p" "$work/facts"; }
read_save() { [ -f "$1" ] && "$save_facts" "$1" >"$work/facts"; }

# saved FACT OPERATOR VALUE: does it hold in the latest quick save?
saved() {
  press q
  read_save "$quick_save" && [ "$(fact "$1")" "$2" "$3" ]
}

# repeat STEP EVIDENCE...
repeat() {
  deadline=$((SECONDS + step_seconds))
  for ((attempt = 1; SECONDS < deadline; ++attempt)); do
    "$1"
    if "${@:2}"; then
      echo "$1: done at attempt $attempt, after $SECONDS s"
      return
    fi
    [ "$1" = quit ] || ! has_ended || fail "the game ended during $1"
  done
  fail "$1 never led to: ${*:2}"
}

# --- Steps ---

# The button stays within reach while the loaded game asks for its folder, and would load it a second time.
click_load_button() { send mousemove $load_button && { title_has "***" || send click 1; }; }

open_window() { await_idle; }
load_scenario() { click "$pick_scenario" && click "$first_scenario" && click_load_button; }
accept_folder_name() { press Return; }
load_save() { click "$load_saved_game" && click "$first_save" && click_load_button; }
skip_air_phase() { press 9 y; }
move() { press Escape && click "$mover" && right_click "$empty_hex"; }
attack() { press Escape && click "$attacker" && right_click "$defender"; }
end_phase() { press Escape F12 y; }
save() { press q; }
quit() {
  press Escape
  send keydown shift && press q && send keyup shift && press y
  click "$exit_button" && press y
}

launch() {
  start_game
  repeat open_window title_has "Quorvane 2"
}

quit_cleanly() {
  repeat quit has_ended
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "the game ended with status $status"
}

"$update" "$built" "$work/home"
cd "$work/home"
find dat/scen -name '*.scn' -not -name 'Drive on Smolensk.scn' -delete
start_display

launch
repeat load_scenario title_has "(Drive on Smolensk.scn)"
repeat accept_folder_name test -d "$saves"
repeat skip_air_phase saved air_phase_done -eq 1
repeat move saved positions != "$(fact positions)"
repeat attack saved battles -gt "$(fact battles)"
repeat end_phase saved turn -ge 2
quit_cleanly

read_save "$quick_save" || fail "the quick save can't be read"
before=$(<"$work/facts")
mv "$quick_save" dat/save/Resumed.sav
rm -r dat/save/*/ # folders would head the list of saves

launch
repeat load_save title_has "(Resumed.sav)"
repeat save read_save dat/save/QuickSave.sav
[ "$(<"$work/facts")" = "$before" ] || fail "the reloaded game differs from the saved one: $before"
# The reloaded game goes on: both sides end their turns once more.
quick_save=dat/save/QuickSave.sav
repeat end_phase saved turn -ge "$(($(fact turn) + 1))"
quit_cleanly
