# Sourced by the scripts that need a virtual X display.
# start_virtual_display SCREEN runs Xvfb with one screen of SCREEN (e.g. 1280x800x24) on a display
# number it picks itself, so that parallel runs never collide, and exports DISPLAY once the
# server takes connections. Xvfb writes no lock file for a display it picked itself; the lock
# written here keeps any other X server started meanwhile off that display.
# stop_virtual_display ends the server and removes the lock.
virtual_display_pid=
virtual_display_lock=

start_virtual_display() {
    local fifo number=
    fifo=$(mktemp -u)
    mkfifo -m 600 "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
    virtual_display_pid=$!
    # The number arrives once the server takes connections; an end of file, if it fails.
    read -r -t 60 number <"$fifo" || true
    rm -f "$fifo"
    if [[ -z "$number" ]]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    # noclobber: the lock is made only where none is, as an X server makes its own.
    if (set -o noclobber; printf '%10d\n' "$virtual_display_pid" >"/tmp/.X$number-lock") 2>/dev/null; then
        virtual_display_lock=/tmp/.X$number-lock
    fi
    export DISPLAY=":$number"
}

stop_virtual_display() {
    if [[ -n "$virtual_display_pid" ]]; then
        kill "$virtual_display_pid" 2>/dev/null || true
        wait "$virtual_display_pid" 2>/dev/null || true
        virtual_display_pid=
    fi
    if [[ -n "$virtual_display_lock" ]]; then
        rm -f "$virtual_display_lock"
        virtual_display_lock=
    fi
}
