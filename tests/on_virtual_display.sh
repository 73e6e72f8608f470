#!/bin/sh
# Runs COMMAND on a virtual X server of its own (1280x1024, 24 bits) and
# exits with its status. Xvfb picks the display itself (-displayfd): it takes
# the first number whose sockets and lock are free and then says which, so
# any number of these may start at once. (xvfb-run -a guesses a number from
# the lock files and, once ten guesses are taken by servers starting beside
# it, runs the command on a display that is not its own.) Only a client
# holding the cookie in the scratch folder's authority file may connect.
#   on_virtual_display.sh COMMAND [ARGUMENT...]
set -u
[ $# -ge 1 ] || { echo "usage: on_virtual_display.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
for tool in Xvfb xauth mcookie; do
  command -v "$tool" >/dev/null || { echo "on_virtual_display: needs $tool" >&2; exit 1; }
done
dir=$(mktemp -d) || exit 1
server="" command=""
# Ends what is still running (the command, when this script is stopped),
# then the server, and removes the scratch folder.
finish() {
  for pid in $command $server; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server reads every cookie in its authority file whatever display the
# entry names; the client finds it under the display the server chose.
export XAUTHORITY="$dir/authority"
cookie=$(mcookie)
xauth add :0 . "$cookie" 2>"$dir/xauth.log" || { cat "$dir/xauth.log" >&2; exit 1; }

# Xvfb writes the display's number to the pipe once it takes connections,
# and closes it; should it fail first, the pipe ends with no number.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth "$XAUTHORITY" \
  3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
server=$!
read -r number <"$dir/display"
case "${number:-}" in
  '' | *[!0-9]*)
    echo "on_virtual_display: Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
    ;;
esac
xauth add ":$number" . "$cookie" 2>"$dir/xauth.log" || { cat "$dir/xauth.log" >&2; exit 1; }
# In the background, so that a TERM (a timeout) reaches this script at once.
DISPLAY=":$number" "$@" <&0 &
command=$!
wait "$command"
status=$?
command=""
exit "$status"
