#!/usr/bin/env bash
# Runs a test program under a headless weston of its own: a private runtime
# folder (weston and Qt refuse one that others may read, and root has none
# from a login), a socket of its own, and no user configuration. When weston
# cannot start, the program runs offscreen and is told why, so it can report
# the test as skipped with that reason. weston and the program end with this
# script, however it ends (also when the test's time runs out).
set -u
programm=$1
laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
weston_pid=
kind_pid=
aufraeumen() {
  for pid in $kind_pid $weston_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$laufzeit"
}
trap aufraeumen EXIT
trap 'exit 143' TERM INT HUP
export XDG_RUNTIME_DIR=$laufzeit
socket=tarnolo-test

if command -v weston >/dev/null; then
  setpriv --pdeathsig TERM weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --width=1280 --height=1024 >"$laufzeit/weston.log" 2>&1 &
  weston_pid=$!
  # Up to ten seconds for the socket to appear; a weston that ends stops the wait.
  for _ in $(seq 100); do
    [ -S "$laufzeit/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
  done
fi

if [ -S "$laufzeit/$socket" ]; then
  WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland setpriv --pdeathsig TERM "$programm" &
else
  if command -v weston >/dev/null; then
    grund=$(tail -n 3 "$laufzeit/weston.log" | tr '\n' ' ')
  else
    grund="weston ist nicht installiert"
  fi
  TARNOLO_WESTON_FEHLER=${grund:-"kein Socket"} QT_QPA_PLATFORM=offscreen setpriv --pdeathsig TERM "$programm" &
fi
kind_pid=$!
wait "$kind_pid"
status=$?
kind_pid=
exit "$status"
