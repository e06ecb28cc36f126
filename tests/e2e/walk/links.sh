# shellcheck shell=bash
# A computer with more than one link.
# Sourced by tests/e2e/walkthrough.sh.

# link_got LOG RE: a command that reached a camera of that link matches RE.
link_got() { held_lines "$1" | grep -E -- "$2" >/dev/null; }
# scan_sources LOG: the source addresses of the scans to every camera that
# reached that link, each once, in the order they came, in lower case.
scan_sources() { jsonlog scan-sources "$1"; }
# Each link's scans leave through that link, with that link's own address
# as source, and the cameras of both links are asked for their records.
scans_per_link() {
    local one two
    one=$(scan_sources "$NETLAB_CAM_LOG")
    [ "$one" = "${pc_mac,,}" ] && ok "the first link's scans came from its own address $one" \
        || fail "the first link's scans came from ${one:-nowhere}, not from ${pc_mac,,} alone"
    wait_until 5 link_got "$NETLAB_CAM2_LOG" '"class":"1"' || fail "no scan reached the second link"
    two=$(scan_sources "$NETLAB_CAM2_LOG")
    [ "$two" = "${NETLAB_PC2_MAC,,}" ] && ok "the second link's scans came from its own address $two" \
        || fail "the second link's scans came from ${two:-nowhere}, not from ${NETLAB_PC2_MAC,,} alone"
    wait_until 10 link_got "$NETLAB_CAM2_LOG" '"class":"2"' \
        && ok "the second link's camera was asked for its info record" \
        || fail "no info record request reached the second link"
}
# The camera the user picked: the first that got a new password, or else
# the first that got a network setup command.
chosen_camera() { jsonlog chosen-camera "$cam_log"; }
# No command for the chosen camera went out of the other link: that link's
# camsim writes each such command as one for a camera it does not hold.
other_link_silent() {
    local mac other n
    mac=$(chosen_camera)
    [ -n "$mac" ] || return 0
    other=$NETLAB_CAM2_LOG
    [ "$cam_log" = "$NETLAB_CAM_LOG" ] || other=$NETLAB_CAM_LOG
    n=$(CMD_LOG=$other count_since 0 any "$mac")
    [ "$n" -eq 0 ] && ok "no command for $mac went out of the other link" \
        || fail "$n commands for $mac went out of the other link (classes $(CMD_LOG=$other classes_since 0 "$mac"))"
}
# The first link's hardware address changes while the program runs (a dock
# or a USB adapter, a randomised Wi-Fi address); the search comes later.
change_hardware_address() {
    local new=02:00:00:00:00:0a
    ip link set dev "$NETLAB_PC_IF" address "$new" || abort "cannot change the address of $NETLAB_PC_IF"
    # The camera end learns the new address from the next ARP exchange, as a
    # camera does from a computer's announcement.
    ip -n "$NETLAB_CAM_NS" neigh flush all 2>/dev/null
    ip -br link show dev "$NETLAB_PC_IF" | grep -qi " $new " \
        && ok "$NETLAB_PC_IF changed its hardware address to $new after the start" \
        || abort "$NETLAB_PC_IF did not take the address $new"
    pc_mac=$new
}
# Another network comes up and takes the default route, while the user is on
# the connection page.
move_default_route() {
    ip route replace default dev "$NETLAB_PC2_IF" || { fail "cannot move the default route"; return 1; }
    [ "$(ip route show default | awk '{ print $3 }')" = "$NETLAB_PC2_IF" ] \
        && ok "the default route moved to the second link ($(ip route show default | xargs))" \
        || { fail "the default route is $(ip route show default | xargs)"; return 1; }
}

# Road: the new camera of the second link, listed beside the first link's
# registered one, goes on the cable to page 5; its commands all reach it.
road_second_link() {
    cam_log=$NETLAB_CAM2_LOG
    pc_mac=$NETLAB_PC2_MAC
    road_cable_online 00:1a:2b:3c:4d:0c KSM-271E
}

# Road: cable-online with the default route moved to the second link before
# Next: the run's commands still reach the camera on its own link and it is
# found online.
road_route_moves() {
    new_password 'n3wPass!'
    connection_page
    move_default_route || return
    cable_online_check 00:1a:2b:3c:4d:01 KSM-271E
}

# command_profile LOG MAC: how many commands of each kind reached the camera
# MAC, one "kind count" a line; info requests are class 2 without items.
command_profile() { jsonlog command-profile "$1" "$2"; }
# same_commands LOG: the chosen camera got the commands of each kind as
# often as in LOG, an earlier walk of the same road.
same_commands() {
    local mac here there
    mac=$(chosen_camera)
    [ -n "$mac" ] || { fail "no chosen camera in the command log"; return; }
    here=$(command_profile "$cam_log" "$mac")
    there=$(command_profile "$1" "$mac")
    if [ -n "$there" ] && [ "$here" = "$there" ]; then
        ok "$mac got the same commands as in $1: $(echo $here)"
    else
        fail "$mac got $(echo $here), in $1: $(echo ${there:-nothing})"
    fi
}

# renew_address NEW [CAMERA_END]: the computer's address on the first link
# changes after the search, as a DHCP lease with another address, or a
# self-assigned 169.254.x.x one replaced by DHCP when the router finishes
# starting: the old address goes and the new one comes, as a DHCP client
# does (the kernel would take a second address of the subnet away with the
# first), and the lease brings a default route. CAMERA_END is an address the cameras' end takes on the new
# network (their router's), so that they reach the computer there.
renew_address() {
    local new=$1 old
    old=$(ip -4 -o addr show dev "$NETLAB_PC_IF" | awk '{ print $4 }' | xargs)
    if [ -n "${2:-}" ]; then
        ip -n "$NETLAB_CAM_NS" addr add "$2" dev "$NETLAB_CAM_IF" \
            || abort "cannot give the cameras' end the address $2"
    fi
    local a
    for a in $old; do ip addr del "$a" dev "$NETLAB_PC_IF" || abort "cannot remove $a"; done
    ip addr add "$new" dev "$NETLAB_PC_IF" || abort "cannot add $new to $NETLAB_PC_IF"
    ip route replace default dev "$NETLAB_PC_IF" || abort "cannot set the default route"
    [ "$(ip -4 -o addr show dev "$NETLAB_PC_IF" | awk '{ print $4 }' | xargs)" = "$new" ] \
        && ok "$NETLAB_PC_IF changed its address from $old to $new" \
        || abort "$NETLAB_PC_IF has $(ip -4 -o addr show dev "$NETLAB_PC_IF" | awk '{ print $4 }' | xargs), not $new alone"
}

# pull_link: the cable of the link that the chosen camera's commands leave
# by (the source address of the last one) is pulled: the carrier goes, and
# the computer drops the link's address and routes as a network manager
# does. The other link stays on the camera's LAN.
pull_link() {
    local mac src pc_if cam_if
    mac=$(chosen_camera)
    src=$(CMD_FIELD=src cmds_since 0 any "$mac" | tail -n 1)
    case "${src,,}" in
        "${NETLAB_PC_MAC,,}") pc_if=$NETLAB_PC_IF cam_if=$NETLAB_CAM_IF ;;
        "${NETLAB_PC2_MAC,,}") pc_if=$NETLAB_PC2_IF cam_if=$NETLAB_CAM2_IF ;;
        *) abort "the last command for ${mac:-the chosen camera} came from '${src}', no link of the lab" ;;
    esac
    ip -n "$NETLAB_CAM_NS" link set "$cam_if" down || abort "cannot pull the cable of $pc_if"
    ip addr flush dev "$pc_if"
    ip route flush dev "$pc_if"
    # ip names a veth's peer in another namespace with a complaint on stderr.
    if ip -4 -o addr show dev "$pc_if" 2>/dev/null | grep -q inet \
        || ! ip -o link show dev "$pc_if" 2>/dev/null | grep -q NO-CARRIER; then
        abort "$pc_if still has an address or a carrier: $(ip -br addr show dev "$pc_if" 2>/dev/null)"
    fi
    ok "the cable of $pc_if ($src), the camera's link, is pulled; left: $(ip -br -4 addr show up 2>/dev/null | grep -v '^lo ' | xargs)"
}

# move_camera: the camera that moves leaves the first link's network and
# comes back on the second's (it joins the wireless network that the
# computer reaches through its second link).
move_camera() {
    kill -USR1 "$NETLAB_CAMSIM_PID" && kill -USR1 "$NETLAB_CAMSIM2_PID" \
        || abort "cannot tell the simulated cameras to move"
    ok "the camera left the first link's network for the second's"
}

# page_or_box N LINE: the wizard shows page N after line LINE of the
# program's output, or a box is open.
page_or_box() { in_log_since "$2" "wizard page: $1" || ! no_box; }

# no_secret_out_of LOG MAC: no command carrying a secret (a password, the
# PPPoE password, a wireless key) for MAC reached the link of LOG, held or
# not.
no_secret_out_of() {
    local n
    n=$(CMD_LOG=$1 cmds_since 0 any "$2" | grep -cE ';(P|8|18)=')
    [ "$n" -eq 0 ] && ok "no command with a secret for $2 went out of the link of $(basename "$1")" \
        || fail "$n commands with a secret for $2 went out of the link of $(basename "$1")"
}

# Road: the computer's address on the camera's link changes after the
# search; the new password and Next reach the camera without a Rescan.
road_address_on_list() {
    renew_address 10.77.0.50/24
    new_password 'n3wPass!'
}

# Road: cable-online with the computer's address changed on the connection
# page, before Next: the setup query and the ping reach the camera and it is
# found online. A link-local lab gets a DHCP address there instead.
road_address_on_connection() {
    new_password 'n3wPass!'
    connection_page
    if [ "${NETLAB_PC_IP#169.254.}" != "$NETLAB_PC_IP" ]; then
        renew_address 10.77.0.50/24 10.77.0.2/24
    else
        renew_address 10.77.0.50/24
    fi
    cable_online_check 00:1a:2b:3c:4d:01 KSM-271E
}

# Road: cable-online on a computer with two links onto the camera's LAN;
# the camera's link is pulled on the connection page, before Next.
road_pulled_link() {
    new_password 'n3wPass!'
    connection_page
    pull_link
    cable_online_check 00:1a:2b:3c:4d:01 KSM-271E
}

# Road: the wireless road with a camera that moves: cabled on the first
# link, it is put on a wireless network that the computer reaches through
# its second link, and comes back there while the unplug box is open. The
# check's pings must find it there: page 5; its secrets never went out of
# the second link.
road_moving_camera() {
    local mac=00:1a:2b:3c:4d:05 model=KSM-273E
    local ssid='Café-Büro' key='Tr0ub4dor&3' expected restart
    expected=$(plain 3 "$mac" "$model" \
        ";9=1;10=11;11=$(b64 "$ssid");12=1;14=1;15=2;16=0;18=$(b64 "$key");35=1")
    restart=$(plain 9 "$mac" "$model" ";N=1")
    stored_password hall-9x
    connection_page
    choose_network "$mac" 1 "$key" || return
    connection_next
    wait_until 5 got_since "$next_mark" 3 "$mac" || { fail "no setup reached the camera"; return; }
    [ "$(cmds_since "$next_mark" 3 "$mac")" = "$expected" ] && ok "setup sent as $expected" \
        || fail "setup sent as '$(cmds_since "$next_mark" 3 | tr '\n' ' ')', not '$expected'"
    expect_box 10 130 250 "unplug box" || return
    shot "unplug-box"
    [ "$(cmds_since "$next_mark" 9 "$mac")" = "$restart" ] && ok "network restart ;N=1 after the setup answer" \
        || fail "class 9 sent: '$(cmds_since "$next_mark" 9 | tr '\n' ' ')', not once '$restart'"
    move_camera
    local ok_ms
    ok_ms=$(now_ms)
    answer_box 2:connect-unplug-box j4_done_btu "the unplug box"                 # OK
    # Pings from tick 450: the first that reaches the camera on the second
    # link brings the decision at 920, about 23 s after OK. A camera taken
    # as offline brings the LED question instead: no need to wait longer.
    wait_until 100 page_or_box 5 "$app_mark"
    no_box || { fail "a box instead of page 5: the camera was taken as offline"; return; }
    reached_page 5 1 "$app_mark" && ok "page 5 came $(seconds_since "$ok_ms") s after OK" || return
    pause 0.5
    shot "page-5"
    cam_log=$NETLAB_CAM2_LOG
    got_since 0 8 "$mac" && ok "pinged on the second link, where the camera came back" \
        || fail "no ping reached the camera on the second link"
    [ "$(pages_since "$app_mark")" = "5" ] && ok "page 5 and no other after Next" \
        || fail "pages after Next: $(pages_since "$app_mark"), not 5"
    no_secret_out_of "$NETLAB_CAM2_LOG" "$mac"
}
