# The office's file server for real, on the loopback: a private sshd or smbd exporting one shared
# folder, mounted twice through FUSE (sshfs or smbnetfs), once for each of two agents, the second
# of whom works on a machine of its own (another hostname, its own pids). Source after lib.sh, in
# a script run as root; scripts/setup installs what it uses.
#
#   sshfs_office [SSHFS OPTIONS...]   (e.g. -o dir_cache=no; the same for both mounts)
#   smbnetfs_office
#       set SERVER    the shared folder (root:office, 2770) as the server has it on this disk
#           MOUNT_A   that folder as agent A sees it on host A (this machine's namespaces)
#           MOUNT_B   that folder as agent B sees it on host B
#           OFFICE_FS (sshfs or smbnetfs), OFFICE_GID, AGENT_A_UID, AGENT_B_UID, HOST_B_NAME
#       A second call tears the first office down before it sets up its own.
#   on_host_a CMD...        runs CMD as agent A (umask 007, HOME, USER) in MOUNT_A; its status
#   on_host_b CMD...        the same as agent B in MOUNT_B, on host B
#   host_a_command, host_b_command
#                           print the same as shell words to put before a command, for a tmux
#                           pane: "$(host_b_command) '$E2E_BIN'" (the pane may start anywhere)
#   start_on_host_a CMD...  CMD in the background: JOB_PID (its pid here) and JOB_NSPID (its pid
#   start_on_host_b CMD...  as its own host sees it, which on host B is another number)
#   kill_job PID            SIGKILL to a started CMD (a killed holder), and waits until it is gone
#   on_server CMD...        runs CMD as root on the server (which alone knows the agents by name)
#   office_teardown         everything above stopped, unmounted and removed; the EXIT trap runs
#                           it before lib.sh's cleanup (a script that sets its own EXIT trap
#                           afterwards must call it there)
#
# Host B is a UTS, pid and mount namespace named office-2 (office-3 where this machine is
# office-2), whose /proc shows its own processes only; its pids are numbers that this machine
# has not in use, so kill(pid, 0) here gives ESRCH for them. It sees the mounts as they were when
# the office was set up.
#
# The agents and their group have no accounts on this machine: the server runs in a mount (and
# pid and UTS) namespace of its own whose /etc/passwd and /etc/group are copies with them added,
# which is all sshd and smbd need; on the hosts they are only user ids (setpriv). The user ids
# are the first free run of three from 23420 on: the group, then agent A, then agent B. Every
# file, key, log and runtime folder lies in E2E_TMP (made searchable, 0711, for the agents), so
# nothing on the machine changes, and nothing is left running or mounted, even when the script
# is killed outright: each daemon, client and host dies with the script.
#
# Without root, without /dev/fuse, or where namespaces or FUSE mounts are refused, the script
# prints "skipped: REASON" and ends with status 0.

FS_ROOT="$E2E_TMP/office"
FS_N=0
FS_JOBS=()
FS_MOUNTS=()
FS_CLIENTS=()
FS_STARTERS=()
FS_SERVER_INIT=""
FS_HOST_B_INIT=""
HOST_B_NAME=office-2
[ "$(hostname)" = "$HOST_B_NAME" ] && HOST_B_NAME=office-3

fs_skip() {
    echo "skipped: $*"
    exit 0
}

# What FUSE mounts, namespaces and the agents' user ids need; skips where the machine lacks it.
fs_check_machine() {
    [ "$(id -u)" = 0 ] || fs_skip "the file servers and their mounts need root"
    [ -c /dev/fuse ] || fs_skip "no /dev/fuse"
    PATH=$PATH:/usr/sbin:/sbin
    local tool
    for tool in sshd sshfs ssh-keygen smbd smbnetfs pdbedit fusermount3 unshare nsenter setpriv cc ss pgrep; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup installs it)"
    done
    unshare --mount --pid --uts --fork --kill-child --mount-proc -- true 2>/dev/null ||
        fs_skip "new mount, pid and UTS namespaces are refused here"
}

# Once a script: the folder, the reaper that is the first process of each namespace, the user
# ids, and the teardown before lib.sh's own cleanup.
fs_init() {
    [ -d "$FS_ROOT" ] && return 0
    fs_check_machine
    fs_pick_ids
    mkdir -p "$FS_ROOT"
    # The agents go through E2E_TMP to their mounts and the server to the shared folder.
    chmod 711 "$E2E_TMP" "$FS_ROOT"
    setpriv --reuid="$AGENT_A_UID" --regid="$AGENT_A_UID" --clear-groups -- test -x "$FS_ROOT" ||
        fs_skip "$E2E_TMP lies where other users cannot search"
    if [ -f "${E2E_BIN:-}" ] &&
        ! setpriv --reuid="$AGENT_A_UID" --regid="$AGENT_A_UID" --clear-groups -- test -x "$E2E_BIN"; then
        fs_skip "the program lies where other users cannot run it"
    fi
    fs_build_reaper
    # lib.sh's cleanup (or whatever the EXIT trap is) after this one.
    local -a previous=()
    eval "previous=($(trap -p EXIT))"
    # shellcheck disable=SC2064  # the previous trap's text, as it is now
    trap "office_teardown; ${previous[2]:-}" EXIT
}

# The first process of a pid namespace must reap what ends in it, or the ended look alive to
# kill(pid, 0). This one, there or anywhere as a subreaper, starts COMMAND (if given) to die with
# it and reaps every process left to it; once COMMAND and all it left have ended, it ends with
# COMMAND's status. Without a COMMAND it ends at TERM, INT or HUP; with one, these kill COMMAND.
# With -u MOUNTPOINT, a FUSE client's: the mount is detached once COMMAND has ended, so that the
# client's end, however it comes, leaves no dead mount behind.
fs_build_reaper() {
    cat >"$FS_ROOT/reaper.c" <<'EOF'
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv) {
    const char *mountpoint = NULL;
    if (argc > 2 && strcmp(argv[1], "-u") == 0) {
        mountpoint = argv[2];
        argv += 2;
        argc -= 2;
    }
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    sigprocmask(SIG_BLOCK, &set, NULL);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    pid_t first = -1;
    int result = 0;
    if (argc > 1) {
        first = fork();
        if (first == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            sigprocmask(SIG_UNBLOCK, &set, NULL);
            execvp(argv[1], argv + 1);
            _exit(127);
        }
    }
    for (;;) {
        int sig, status;
        pid_t pid;
        if (sigwait(&set, &sig) != 0)
            continue;
        if (sig != SIGCHLD) {
            if (first < 0)
                return 0;
            if (first > 0)
                kill(first, SIGKILL);
            continue;
        }
        while ((pid = waitpid(-1, &status, WNOHANG)) > 0)
            if (pid == first) {
                result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                first = 0;
                if (mountpoint)
                    umount2(mountpoint, MNT_DETACH);
            }
        if (pid < 0 && errno == ECHILD && first == 0)
            return result;
    }
}
EOF
    cc -O2 -o "$FS_ROOT/reaper" "$FS_ROOT/reaper.c" || fail "the reaper did not build"
    chmod 755 "$FS_ROOT/reaper"
}

fs_pick_ids() {
    local first=23420
    while getent group "$first" >/dev/null || getent passwd "$((first + 1))" >/dev/null ||
        getent passwd "$((first + 2))" >/dev/null || getent group "$((first + 1))" >/dev/null ||
        getent group "$((first + 2))" >/dev/null; do
        first=$((first + 3))
    done
    OFFICE_GID=$first AGENT_A_UID=$((first + 1)) AGENT_B_UID=$((first + 2))
    AGENT_A_NAME=agent-a AGENT_B_NAME=agent-b
}

# A TCP port on 127.0.0.1 that nothing uses now, from 20000 to 60999.
fs_free_port() {
    local port
    while :; do
        port=$((20000 + (RANDOM * 32768 + RANDOM) % 41000))
        ss -Htan "( sport = :$port or dport = :$port )" | grep -q . || break
    done
    echo "$port"
}

# Whether PATH is a mount point now, read from the mount table rather than through the mount.
fs_mounted() { grep -q " $1 " /proc/self/mountinfo; }

# The pid of PARENT's child, once it has one.
fs_child_of() {
    local child
    until child=$(pgrep -P "$1" | head -n1) && [ -n "$child" ]; do
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.01
    done
    echo "$child"
}

# A machine: new mount, pid and UTS namespaces named HOSTNAME, set up by SETUP (shell text), whose
# first process is the reaper; it ends when this script does. Sets FS_MACHINE to the reaper's pid.
fs_machine() {  # HOSTNAME SETUP LOG
    local name=$1 setup=$2 log=$3 starter
    setpriv --pdeathsig KILL -- unshare --mount --pid --uts --fork --kill-child --mount-proc -- \
        sh -c "hostname '$name' && $setup && exec '$FS_ROOT/reaper'" >"$log" 2>&1 &
    starter=$!
    FS_STARTERS+=("$starter")
    FS_MACHINE=$(fs_child_of "$starter") || fail "the machine $name did not start: $(cat "$log")"
    # Set up once the reaper runs in it.
    until [ "$(readlink "/proc/$FS_MACHINE/exe")" = "$FS_ROOT/reaper" ]; do
        kill -0 "$FS_MACHINE" 2>/dev/null || fail "the machine $name did not start: $(cat "$log")"
        sleep 0.01
    done
}

# The server: a machine of its own whose passwd and group name the agents and their group, with
# a /run of its own for sshd's and smbd's runtime folders; the shared folder in SERVER.
fs_server_machine() {
    local dir=$1
    cp /etc/passwd "$dir/passwd"
    cp /etc/group "$dir/group"
    cat >>"$dir/passwd" <<EOF
$AGENT_A_NAME:x:$AGENT_A_UID:$AGENT_A_UID:Agent A:$dir/home/a:/bin/sh
$AGENT_B_NAME:x:$AGENT_B_UID:$AGENT_B_UID:Agent B:$dir/home/b:/bin/sh
EOF
    cat >>"$dir/group" <<EOF
office:x:$OFFICE_GID:$AGENT_A_NAME,$AGENT_B_NAME
$AGENT_A_NAME:x:$AGENT_A_UID:
$AGENT_B_NAME:x:$AGENT_B_UID:
EOF
    chmod 644 "$dir/passwd" "$dir/group"
    mkdir -p "$dir/home/a" "$dir/home/b" "$dir/server/office"
    chown "$AGENT_A_UID:$AGENT_A_UID" "$dir/home/a"
    chown "$AGENT_B_UID:$AGENT_B_UID" "$dir/home/b"
    chmod 700 "$dir/home/a" "$dir/home/b"
    chmod 755 "$dir/server" "$dir/home"
    SERVER=$dir/server/office
    chown "root:$OFFICE_GID" "$SERVER"
    chmod 2770 "$SERVER"
    fs_machine fileserver "mount --bind '$dir/passwd' /etc/passwd &&
        mount --bind '$dir/group' /etc/group && mount -t tmpfs -o mode=755 tmpfs /run &&
        mkdir -m 755 /run/sshd /run/samba" "$dir/server.log"
    FS_SERVER_INIT=$FS_MACHINE
}

on_server() {
    nsenter --target "$FS_SERVER_INIT" --mount --pid --uts -- "$@"
}

# Starts a daemon on the server with a free port until one takes: START PORT starts it in the
# background, READY PORT tells it listens. Sets FS_PORT.
fs_server_daemon() {  # START READY LOG
    local start=$1 ready=$2 log=$3 pid
    for _ in 1 2 3 4 5; do
        FS_PORT=$(fs_free_port)
        "$start" "$FS_PORT" >>"$log" 2>&1 &
        pid=$!
        FS_STARTERS+=("$pid")
        while kill -0 "$pid" 2>/dev/null; do
            "$ready" "$FS_PORT" && return 0
            sleep 0.02
        done
        wait "$pid" || true
    done
    fail "the server did not start: $(tail -n 20 "$log")"
}

fs_listening() { ss -Hltn "( sport = :$1 )" | grep -q .; }

# A FUSE client that mounts at MOUNT, started by START... (which stays in the foreground) under a
# reaper that detaches the mount when the client ends, and ends it when this script ends; skips
# where the machine refuses FUSE mounts.
fs_client() {  # MOUNT LOG START...
    local mount=$1 log=$2 pid
    shift 2
    mkdir -p "$mount"
    setpriv --pdeathsig TERM -- "$FS_ROOT/reaper" -u "$mount" "$@" >"$log" 2>&1 &
    pid=$!
    FS_CLIENTS+=("$pid")
    until fs_mounted "$mount" && kill -0 "$pid" 2>/dev/null && stat "$mount" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            if grep -qiE 'fuse: device not found|mount failed|Operation not permitted' "$log"; then
                fs_skip "FUSE mounts are refused here: $(tail -n 1 "$log")"
            fi
            fail "the mount at $mount did not come up: $(tail -n 20 "$log")"
        fi
        sleep 0.02
    done
    FS_MOUNTS+=("$mount")
}

# Host B: a machine of its own that sees the mounts made so far; the pids it gives out are
# free on host A, as a real other machine's would be (kill(pid, 0) there finds nothing).
fs_host_b_machine() {
    local dir=$1
    fs_machine "$HOST_B_NAME" true "$dir/host-b.log"
    FS_HOST_B_INIT=$FS_MACHINE
    # Its next pids: a run that this machine has none of and comes to last.
    local max last base
    max=$(cat /proc/sys/kernel/pid_max)
    last=$(cat /proc/sys/kernel/ns_last_pid)
    base=$(((last + max / 2) % (max - 1000) + 300))
    while fs_pids_in_use "$base"; do
        base=$(((base + 500) % (max - 1000) + 300))
    done
    nsenter --target "$FS_HOST_B_INIT" --pid --mount -- sh -c "echo $base > /proc/sys/kernel/ns_last_pid" ||
        fail "host B's pids could not be placed"
}

# Whether this machine has a process with a pid from FROM to FROM + 499.
fs_pids_in_use() {  # FROM
    local entry pid
    for entry in /proc/[0-9]*; do
        pid=${entry#/proc/}
        ((pid >= $1 && pid < $1 + 500)) && return 0
    done
    return 1
}

fs_new_office() {
    fs_init
    office_teardown
    FS_N=$((FS_N + 1))
    FS_DIR=$FS_ROOT/$FS_N
    mkdir -m 711 "$FS_DIR"
    mkdir -m 700 "$FS_DIR/secret"
    fs_server_machine "$FS_DIR"
}

# --- sshfs ---

fs_sshd_start() {  # PORT
    local port=$1
    cat >"$FS_DIR/secret/sshd_config" <<EOF
Port $port
ListenAddress 127.0.0.1
HostKey $FS_DIR/secret/host_key
PidFile none
AuthorizedKeysFile $FS_DIR/authorized/%u
AllowUsers $AGENT_A_NAME $AGENT_B_NAME
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin no
AllowTcpForwarding no
X11Forwarding no
UseDNS no
MaxStartups 50
Subsystem sftp internal-sftp -u 0007
ForceCommand internal-sftp -u 0007
LogLevel VERBOSE
EOF
    exec nsenter --target "$FS_SERVER_INIT" --mount --pid --uts -- /usr/sbin/sshd -D -e -f "$FS_DIR/secret/sshd_config"
}

fs_sshfs_mount() {  # AGENT-LETTER MOUNT OPTIONS...
    local agent=$1 mount=$2 user
    shift 2
    [ "$agent" = a ] && user=$AGENT_A_NAME || user=$AGENT_B_NAME
    fs_client "$mount" "$FS_DIR/sshfs-$agent.log" sshfs -f -F /dev/null \
        -o allow_other,port="$FS_PORT" \
        -o IdentityFile="$FS_DIR/secret/key-$agent",IdentitiesOnly=yes,BatchMode=yes \
        -o UserKnownHostsFile="$FS_DIR/secret/known_hosts",GlobalKnownHostsFile=/dev/null \
        -o StrictHostKeyChecking=yes,ControlMaster=no \
        "$@" "$user@127.0.0.1:$SERVER" "$mount"
}

sshfs_office() {
    fs_new_office
    local dir=$FS_DIR/secret
    ssh-keygen -q -t ed25519 -N '' -C fileserver -f "$dir/host_key"
    mkdir "$FS_DIR/authorized"
    ssh-keygen -q -t ed25519 -N '' -C agent-a -f "$dir/key-a"
    ssh-keygen -q -t ed25519 -N '' -C agent-b -f "$dir/key-b"
    # sshd reads them as the user.
    cp "$dir/key-a.pub" "$FS_DIR/authorized/$AGENT_A_NAME"
    cp "$dir/key-b.pub" "$FS_DIR/authorized/$AGENT_B_NAME"
    chmod 755 "$FS_DIR/authorized"
    chmod 644 "$FS_DIR/authorized/"*
    fs_server_daemon fs_sshd_start fs_listening "$FS_DIR/sshd.log"
    echo "[127.0.0.1]:$FS_PORT $(cat "$dir/host_key.pub")" >"$dir/known_hosts"
    OFFICE_FS=sshfs
    MOUNT_A=$FS_DIR/host-a
    MOUNT_B=$FS_DIR/host-b
    fs_sshfs_mount a "$MOUNT_A" "$@"
    fs_sshfs_mount b "$MOUNT_B" "$@"
    fs_host_b_machine "$FS_DIR"
}

# --- smbnetfs ---

fs_smbd_start() {  # PORT
    local port=$1 dir=$FS_DIR/smb
    mkdir -p "$dir/private" "$dir/lock" "$dir/state" "$dir/cache" "$dir/pid" "$dir/ncalrpc" "$dir/log"
    chmod 700 "$dir/private"
    cat >"$dir/smb.conf" <<EOF
[global]
    workgroup = OFFICE
    netbios name = FILESERVER
    server role = standalone server
    interfaces = 127.0.0.1
    bind interfaces only = yes
    smb ports = $port
    disable netbios = yes
    server min protocol = SMB2_10
    passdb backend = tdbsam:$dir/private/passdb.tdb
    private dir = $dir/private
    lock directory = $dir/lock
    state directory = $dir/state
    cache directory = $dir/cache
    pid directory = $dir/pid
    ncalrpc dir = $dir/ncalrpc
    binddns dir = $dir/private
    log file = $dir/log/%m.log
    max log size = 0
    load printers = no
    printing = bsd
    printcap name = /dev/null
    disable spoolss = yes
    map to guest = never
    usershare max shares = 0
    # No RPC helpers (samba-dcerpcd logs where it likes): the share is reached by name alone.
    rpc start on demand helpers = no
    create mask = 0660
    directory mask = 2770
[office]
    path = $SERVER
    read only = no
    valid users = @office
EOF
    exec nsenter --target "$FS_SERVER_INIT" --mount --pid --uts -- smbd --foreground --no-process-group \
        --debug-stdout -s "$dir/smb.conf"
}

# Agent LETTER's smbnetfs: its own home with the libsmbclient and smbnetfs configuration.
fs_smbnetfs_mount() {  # AGENT-LETTER MOUNT
    local agent=$1 mount=$2 user home=$FS_DIR/secret/smbnetfs-$1
    [ "$agent" = a ] && user=$AGENT_A_NAME || user=$AGENT_B_NAME
    mkdir -p "$home/.smb"
    cat >"$home/.smb/smb.conf" <<EOF
[global]
    workgroup = OFFICE
    client min protocol = SMB2_10
    lock directory = $home/lock
    state directory = $home/state
    cache directory = $home/cache
    private dir = $home/private
    ncalrpc dir = $home/ncalrpc
    log file = $home/libsmbclient.log
EOF
    cat >"$home/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
auth "$user" "$FS_SMB_PASSWORD"
EOF
    chmod 600 "$home/.smb/"*
    fs_client "$mount" "$FS_DIR/smbnetfs-$agent.log" \
        env HOME="$home" unshare --pid --fork --kill-child -- "$FS_ROOT/reaper" \
        smbnetfs "$mount" -f -o allow_other,config="$home/.smb/smbnetfs.conf"
}

smbnetfs_office() {
    fs_new_office
    FS_SMB_PASSWORD=office-$RANDOM$RANDOM
    fs_server_daemon fs_smbd_start fs_listening "$FS_DIR/smbd.log"
    local user
    for user in "$AGENT_A_NAME" "$AGENT_B_NAME"; do
        printf '%s\n%s\n' "$FS_SMB_PASSWORD" "$FS_SMB_PASSWORD" |
            on_server pdbedit -s "$FS_DIR/smb/smb.conf" -a -t -u "$user" >/dev/null ||
            fail "the server did not take $user"
    done
    OFFICE_FS=smbnetfs
    fs_smbnetfs_mount a "$FS_DIR/host-a-net"
    fs_smbnetfs_mount b "$FS_DIR/host-b-net"
    # libsmbclient takes the server's port from the name (smb://127.0.0.1:PORT/office): its own
    # "smb ports" is for the server alone.
    MOUNT_A=$FS_DIR/host-a-net/127.0.0.1:$FS_PORT/office
    MOUNT_B=$FS_DIR/host-b-net/127.0.0.1:$FS_PORT/office
    fs_host_b_machine "$FS_DIR"
}

# --- the hosts ---

fs_agent() {  # a|b: sets FS_UID, FS_USER, FS_HOME, FS_MOUNT
    if [ "$1" = a ]; then
        FS_UID=$AGENT_A_UID FS_USER=$AGENT_A_NAME FS_HOME=$FS_DIR/home/a FS_MOUNT=$MOUNT_A
    else
        FS_UID=$AGENT_B_UID FS_USER=$AGENT_B_NAME FS_HOME=$FS_DIR/home/b FS_MOUNT=$MOUNT_B
    fi
}

# The words that run a command as agent A or B in its mount, to put before the command. Host
# B's goes there from within its own namespaces, so that the folder is host B's copy of the mount.
fs_host_words() {  # a|b
    fs_agent "$1"
    FS_WORDS=()
    [ "$1" = b ] && FS_WORDS=(nsenter --target "$FS_HOST_B_INIT" --uts --pid --mount --)
    FS_WORDS+=(env HOME="$FS_HOME" USER="$FS_USER" LOGNAME="$FS_USER"
        setpriv --reuid="$FS_UID" --regid="$FS_UID" --groups="$OFFICE_GID" --
        sh -c 'cd "$1" && shift && umask 007 && exec "$@"' sh "$FS_MOUNT")
}

on_host_a() {
    fs_host_words a
    "${FS_WORDS[@]}" "$@"
}

on_host_b() {
    fs_host_words b
    "${FS_WORDS[@]}" "$@"
}

fs_host_command() {
    fs_host_words "$1"
    printf '%q ' "${FS_WORDS[@]}"
}
host_a_command() { fs_host_command a; }
host_b_command() { fs_host_command b; }

declare -A FS_STARTER_OF=()
fs_start_on() {  # a|b CMD...
    local host=$1 starter
    shift
    fs_host_words "$host"
    "${FS_WORDS[@]}" "$@" &
    starter=$!
    if [ "$host" = a ]; then
        JOB_PID=$starter
    else
        JOB_PID=$(fs_child_of "$starter") || fail "the job on host B did not start"
    fi
    FS_STARTER_OF[$JOB_PID]=$starter
    FS_JOBS+=("$JOB_PID")
    JOB_NSPID=$(awk '/^NSpid:/ { print $NF }' "/proc/$JOB_PID/status")
}
start_on_host_a() { fs_start_on a "$@"; }
start_on_host_b() { fs_start_on b "$@"; }

kill_job() {  # PID
    local starter=${FS_STARTER_OF[$1]:-}
    {
        kill -KILL "$1" || true
        [ -n "$starter" ] && wait "$starter" || true
    } 2>/dev/null
    # Host B's job is not this shell's child: gone once no longer in the process table.
    while [ -e "/proc/$1" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]; do
        sleep 0.01
    done
}

# --- teardown ---

fs_kill_machine() {  # PID
    [ -n "$1" ] || return 0
    kill -KILL "$1" 2>/dev/null || true
    while [ -e "/proc/$1" ]; do sleep 0.01; done
}

office_teardown() {
    local pid mount
    exec {FS_ERR}>&2 2>/dev/null
    for pid in "${FS_JOBS[@]}"; do kill_job "$pid"; done
    FS_JOBS=()
    fs_kill_machine "$FS_HOST_B_INIT"
    FS_HOST_B_INIT=""
    for mount in "${FS_MOUNTS[@]}"; do
        fusermount3 -u "$mount" 2>/dev/null || fusermount3 -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    done
    FS_MOUNTS=()
    for pid in "${FS_CLIENTS[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${FS_CLIENTS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    FS_CLIENTS=()
    fs_kill_machine "$FS_SERVER_INIT"
    FS_SERVER_INIT=""
    for pid in "${FS_STARTERS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    FS_STARTERS=()
    exec 2>&$FS_ERR {FS_ERR}>&-
    return 0
}
