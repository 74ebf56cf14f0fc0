# Sourced: whether the editor's windows are a window manager's, decided for the display once per start.
# Wine reads its X11 driver's Managed setting as each program starts. With a window manager the
# windows must be its own (framed, in its task list, stacked by it with other programs); without
# one, each hide of a managed window waits 2 s for a manager that never answers, so they stay
# unmanaged (the prefix's own setting, tools/wine/editor.reg).

# vx_window_manager DISPLAY: 0 when a window manager runs there: the root window names the manager's
# check window and that window names itself, as a running manager keeps them (a manager that ended
# leaves the root naming a window that is gone).
vx_window_manager() {
  local check
  check=$(xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [ -n "$check" ] &&
    [ "$(xprop -display "$1" -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')" = "$check" ]
}

# vx_manage_windows: writes Managed (Y with a window manager on DISPLAY, N without) into the prefix of
# Wine's environment (tools/wine/wine-env.sh) when its registry holds the other value, three tries at
# most; a server of the prefix must not be running with a registry it has not yet written out. Sets
# vx_managed (Y or N).
vx_manage_windows() {
  vx_managed=N
  vx_window_manager "$DISPLAY" && vx_managed=Y
  local try said status
  for try in 1 2 3; do
    vx_managed_written && return 0
    [ $try = 1 ] || echo "Managed=$vx_managed was not in the prefix's registry after reg (status $status): tried again" >&2
    # Judged by the registry the server writes out as it ends, not by reg's status alone: on busy
    # processors a Wine program may end killed (137) after its work is done, or fail its start.
    said=$(wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d $vx_managed /f 2>&1)
    status=$?
    wineserver -k 2>/dev/null
    wineserver -w
  done
  vx_managed_written && return 0
  echo "reg (status $status) said: $(tail -n 5 <<<"$said" | iconv -f CP932 -t UTF-8 -c)" >&2
  return 1
}

# vx_managed_written: whether the prefix's registry, as its server last wrote it out, holds vx_managed.
vx_managed_written() {
  sed -n '/^\[Software\\\\Wine\\\\X11 Driver\]/,/^\[/p' "$WINEPREFIX/user.reg" 2>/dev/null |
    grep -qx "\"Managed\"=\"$vx_managed\""
}
