"""The command line of tools/simswitch: run an instance (in the foreground or as a daemon), stop one,
and control a running one."""

from __future__ import annotations

import argparse
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from . import control, owner, probe, seeds, snmpd
from .folder import Folder, alive, remove, write_pid
from .server import STOP_SIGNALS, Server
from .setlog import SetLog
from .subagent import SessionError, Subagent

PACKAGE_DIR = os.path.dirname(os.path.abspath(__file__))
SEED_DIR = os.path.join(PACKAGE_DIR, "seeds")
SCRIPT = os.path.join(os.path.dirname(PACKAGE_DIR), "simswitch")
READY_PREFIX = "simswitch: ready on "
SYS_OBJECT_ID = (1, 3, 6, 1, 2, 1, 1, 2, 0)
PRIVATE_MIB = (1, 3, 6, 1, 4, 1, 77413)
# How long a start may take before it is given up: a hang guard. A start on a busy machine (a test suite
# on two cores beside other work) takes up to ten seconds; one that fails says why well before this.
READY_TIMEOUT = 45.0
# The switch itself gives up this much earlier than the command that started it, so that its own reason
# (which phase of the start it was in) reaches the command's caller rather than a bare time-out.
READY_MARGIN = 5.0
OWNER_ENDED = "its owner has ended"
STOP_TIMEOUT = 10.0

DESCRIPTION = """\
A simulated KMR-6400 switch on a loopback UDP port: net-snmp's snmpd (SNMP v1, v2c and v3 with
USM) in front of a backend that serves the switch's MIB from seed files over AgentX.

Run:      simswitch --model 28|52 --port N [--dir D] [--daemon] [--owner PROCESS] [--seed FILE]...
          [--standard-only] [--boots N] [--engine-id HEX] [credentials]
Stop:     simswitch --stop --dir D
Control:  simswitch --dir D --set OID TYPE VALUE | --unset OID | --delay MS | --delay-once MS
          | --answer-now | --hold-sets N MS | --refuse-sets N ERROR [OID]
"""

EPILOG = """\
Without --daemon the switch runs in the foreground until it gets SIGTERM or SIGINT and prints one
line containing "ready" once the agent answers. With --daemon it starts in the background, waits
until the agent answers, writes D/simswitch.pid and exits 0 (non-zero with the reason when the agent
is not ready within 45 s).

With --owner PROCESS the switch belongs to that process: a process ID, or "parent" for the process that
runs this command (a test or a benchmark; with --daemon still that one, not the short-lived start). The
switch ends when its owner ends, however that ends (an exit, an exception, SIGTERM, SIGKILL), and then
removes its folder D with everything in it, the owner's files too. --stop ends it sooner and keeps D, so
that it can start again there. Without --owner the switch runs until it is stopped.

Access: v1/v2c read community "public" (read-only) and write community "private" (read-write), from
127.0.0.1 only; a wrong community gets no answer. SNMPv3 users "md5user" (MD5, no privacy) and
"shadesuser" (SHA with DES privacy), both read-write, authentication pass phrase "authpass123" and
privacy pass phrase "privpass123"; the credential options change them.

Like a real switch, a switch started again in the same folder D keeps its SNMP engine ID
(snmpEngineID.0) and counts one more boot (snmpEngineBoots.0); a new folder gives a new engine ID
and boot 1, as a replaced switch or one reset to its factory settings would. The set log and every
value set starts anew from the seeds. With --boots N the switch starts with boot count N (1 or more)
instead, keeping its engine ID: N below the last run's count is a switch whose boot counter was reset.
With --engine-id HEX (5 to 32 octets in hexadecimal) the switch takes that engine ID: two switches
started with the same one are two switches that carry the same engine ID.

The folder D holds snmpd.conf, snmpd.log, persist/ (snmpd's persistent directory, with the engine ID
and boot count), simswitch.log
(a daemon's output), simswitch.pid and snmpd.pid while the switch runs, the sockets agentx.sock and
control.sock (under the temporary directory when D's path is too long for a socket), and
setlog.jsonl: one JSON object per SET request that reached the backend, in arrival order,
written when the request ends:
  {"seq": n, "varbinds": [{"oid": "1.3.6...", "type": T, "value": "..."}], "status": S, "index": i}
T is integer, octets, oid, ipaddress, counter32, gauge32, timeticks, counter64, opaque or null;
values are decimal, dotted (OIDs, IPv4 addresses) or upper-case hexadecimal without separators
(octets). S is "noError" or the error name (notWritable, noCreation, wrongType, wrongValue,
wrongLength, inconsistentValue, ...), i the 1-based failing varbind or 0. "genErr" with index 0 marks
a request the backend accepted and snmpd then cancelled.

Control of a running switch (no SNMP involved, nothing logged):
  --set OID TYPE VALUE  stores an object instance; TYPE as in the SET log, VALUE in the log's
                        notation (octets in hexadecimal), or TYPE string for octets given as text
  --unset OID           removes an object instance
                        (--set and --unset may be repeated: the instances are set, then unset, in order)
  --delay MS            the backend answers every request MS milliseconds (0 to 60000) after
                        it arrived; 0 restores prompt answers
  --delay-once MS       as --delay, until the first request it delayed has been answered; the
                        requests that come after that are answered promptly
  --answer-now          answers at once every request still waiting out its delay (the delay
                        stays for the requests that come after)
  --hold-sets N MS      the next N SETs the backend takes are applied and logged as usual, but
                        each is answered MS milliseconds (0 to 60000) after its change was made;
                        snmpd takes no other request meanwhile. With MS beyond a manager's time-out
                        and retries the answer is lost to it, its copies sent again are refused
                        afterwards (or applied again), and the switch holds the change
  --refuse-sets N ERROR [OID]
                        the next N SET requests that hold a varbind under OID (any SET request
                        without OID) are refused with the SNMP error ERROR (inconsistentValue,
                        wrongValue, ...) at that varbind, whatever their values, and logged so;
                        nothing of them is applied. 0 ends a refusal still waiting

Seeds: tools/simswitchd/seeds/dictionary.json and dictionary28.json or dictionary52.json (every object
of the program's MIB dictionary, written by tools/gen-dictionary-seed), then base.json, then
model28.json or model52.json, then every layer file of seeds/layers/ in name order (the tables of one
feature each; a layer named NAME.28.json or NAME.52.json, such as one of the per-model tables, is loaded
for that model only), then every --seed file in order; each adds to and overrides the ones before. The format is described at the top of tools/simswitchd/seeds.py.

With --standard-only the switch serves the standard MIBs of its seeds alone: nothing under the maker's
subtree 1.3.6.1.4.1.77413 exists (a GET there answers noSuchObject, a walk passes it by), as on an agent
without the switch's private MIB. sysObjectID still names the model.
"""


def parse_args(argv: list) -> argparse.Namespace:
    p = argparse.ArgumentParser(prog="simswitch", description=DESCRIPTION, epilog=EPILOG,
                                formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--model", choices=("28", "52"), help="the switch model: 28 or 52 ports")
    p.add_argument("--port", type=int, help="the UDP port on 127.0.0.1 (never 161)")
    p.add_argument("--dir", help="the instance's folder (default: a new temporary folder, removed at exit)")
    p.add_argument("--daemon", action="store_true", help="start in the background, wait until ready")
    p.add_argument("--stop", action="store_true", help="stop the switch running in --dir")
    p.add_argument("--owner", metavar="PROCESS",
                   help='end the switch when this process ends and remove its folder: a process ID, or '
                        '"parent" for the process that runs this command')
    p.add_argument("--seed", action="append", default=[], metavar="FILE",
                   help="an extra seed file over the model's seeds (repeatable)")
    p.add_argument("--read-community", default="public", metavar="TEXT", help='default "public"')
    p.add_argument("--write-community", default="private", metavar="TEXT", help='default "private"')
    p.add_argument("--auth-pass", default="authpass123", metavar="TEXT",
                   help='SNMPv3 authentication pass phrase, default "authpass123"')
    p.add_argument("--priv-pass", default="privpass123", metavar="TEXT",
                   help='SNMPv3 privacy pass phrase, default "privpass123"')
    p.add_argument("--set", nargs=3, action="append", metavar=("OID", "TYPE", "VALUE"),
                   help="store an object instance (repeatable)")
    p.add_argument("--unset", action="append", metavar="OID", help="remove an object instance (repeatable)")
    p.add_argument("--delay", type=int, metavar="MS", help="delay every answer of the backend")
    p.add_argument("--delay-once", type=int, metavar="MS",
                   help="delay the answers until the first request delayed has been answered")
    p.add_argument("--answer-now", action="store_true", default=None,
                   help="answer every request still waiting out its delay now")
    p.add_argument("--hold-sets", nargs=2, type=int, metavar=("N", "MS"),
                   help="apply the next N SETs but answer each MS milliseconds late")
    p.add_argument("--refuse-sets", nargs="+", metavar=("N ERROR", "OID"),
                   help="refuse the next N SETs (of OID) with the SNMP error ERROR")
    p.add_argument("--standard-only", action="store_true",
                   help="serve the standard MIBs alone, nothing of the maker's subtree 1.3.6.1.4.1.77413")
    p.add_argument("--boots", type=int, metavar="N",
                   help="start with SNMP engine boot count N instead of one more than the last run in --dir")
    p.add_argument("--engine-id", metavar="HEX",
                   help="start with this SNMP engine ID (hexadecimal) instead of the folder's own")
    p.add_argument("--ready-fd", type=int, help=argparse.SUPPRESS)
    p.add_argument("--owner-fd", type=int, help=argparse.SUPPRESS)
    p.add_argument("--remove-dir", action="store_true", help=argparse.SUPPRESS)
    args = p.parse_args(argv)
    controls = [a for a in ("set", "unset", "delay", "delay_once", "answer_now", "hold_sets", "refuse_sets")
                if getattr(args, a) is not None]
    if len(controls) > 1:
        p.error("give one control option (--set, --unset, --delay, --delay-once, --answer-now, --hold-sets, "
                "--refuse-sets) at a time")
    if (controls or args.stop) and not args.dir:
        p.error("--stop and the control options need --dir")
    if args.refuse_sets is not None and (len(args.refuse_sets) not in (2, 3) or
                                         not args.refuse_sets[0].isdigit()):
        p.error("--refuse-sets takes a number of SETs, an SNMP error name and, optionally, an OID")
    if controls or args.stop:
        if args.owner is not None:
            p.error("--owner goes with the start of a switch, not with --stop or a control option")
        return args
    if args.owner is not None:
        try:
            owner.parse(args.owner)
        except ValueError as e:
            p.error(str(e))
    if args.model is None or args.port is None:
        p.error("running a switch needs --model and --port")
    if not 1 <= args.port <= 65535 or args.port == 161:
        p.error("the port must be 1 to 65535 and not 161")
    if args.boots is not None and not 1 <= args.boots <= 2147483646:
        p.error("--boots takes a boot count of 1 to 2147483646")
    if args.engine_id is not None and not re.fullmatch(r"([0-9A-Fa-f]{2}){5,32}", args.engine_id):
        p.error("--engine-id takes 5 to 32 octets in hexadecimal")
    for name in ("auth_pass", "priv_pass"):
        if len(getattr(args, name)) < 8:
            p.error(f"--{name.replace('_', '-')} needs at least 8 characters")
    return args


def main(argv: list) -> int:
    args = parse_args(argv)
    try:
        if args.stop:
            return stop(Folder(args.dir))
        if args.set is not None or args.unset is not None:
            # One control request per instance, in the order given; the first failure ends the run.
            requests = [{"command": "set", "oid": oid, "type": type_name, "value": value}
                        for oid, type_name, value in args.set or []]
            requests += [{"command": "unset", "oid": oid} for oid in args.unset or []]
            for request in requests:
                status = send_control(args.dir, request)
                if status != 0:
                    return status
            return 0
        if args.delay is not None:
            return send_control(args.dir, {"command": "delay", "ms": args.delay})
        if args.delay_once is not None:
            return send_control(args.dir, {"command": "delay", "ms": args.delay_once, "once": True})
        if args.answer_now:
            return send_control(args.dir, {"command": "answer-now"})
        if args.hold_sets is not None:
            sets, ms = args.hold_sets
            return send_control(args.dir, {"command": "hold-sets", "sets": sets, "ms": ms})
        if args.refuse_sets is not None:
            sets, error, *oid = args.refuse_sets
            return send_control(args.dir, {"command": "refuse-sets", "sets": int(sets), "error": error,
                                           "oid": oid[0] if oid else ""})
        if args.daemon:
            return daemon(args)
        return Instance(args).run()
    except KeyboardInterrupt:
        return 130


# ----------------------------------------------------------------------------------------------
# Control and stop


def send_control(folder_path: str, request: dict) -> int:
    try:
        answer = control.send(Folder(folder_path).control_socket, request)
    except control.ControlError as e:
        print(f"simswitch: {e}", file=sys.stderr)
        return 1
    if not answer.get("ok"):
        print(f"simswitch: {answer.get('error', 'refused')}", file=sys.stderr)
        return 1
    return 0


def _end_process(pid: int, timeout: float) -> bool:
    """Sends SIGTERM, then SIGKILL after timeout; whether the process has ended. The caller has found
    the process to be ours (by its command line). Its end is awaited on a pidfd, which tells when
    the exit is complete: a process on its way out has no command line any more, and still holds its
    port until then."""
    try:
        fd = os.pidfd_open(pid)
    except ProcessLookupError:
        return True
    try:
        for sig, wait in ((signal.SIGTERM, timeout), (signal.SIGKILL, 2.0)):
            try:
                signal.pidfd_send_signal(fd, sig)
            except ProcessLookupError:
                return True
            if owner.has_ended(fd, wait):
                return True
        return False
    finally:
        os.close(fd)


def stop(folder: Folder) -> int:
    pid = folder.running_pid()
    ok = True
    if pid is None:
        print(f"simswitch: no simulated switch runs in {folder.path}")
    elif not _end_process(pid, STOP_TIMEOUT):
        print(f"simswitch: process {pid} does not end", file=sys.stderr)
        ok = False
    # snmpd ends with its parent; this only clears up after a backend that was killed outright.
    snmpd_pid = folder.read_pid(folder.snmpd_pid_file)
    if snmpd_pid is not None and alive(snmpd_pid, "snmpd"):
        ok = _end_process(snmpd_pid, 5.0) and ok
    if ok:
        remove(folder.pid_file)
        remove(folder.snmpd_pid_file)
    return 0 if ok else 1


# ----------------------------------------------------------------------------------------------
# Daemon


def daemon(args: argparse.Namespace) -> int:
    """Starts the switch as a background process in a session of its own, with its output in the
    folder, and waits until it reports ready (or fails). The owner is found here, in the process that the
    caller started, and its pidfd handed on: the background process's parent is this short-lived one."""
    owner_fd = None
    child_args = []
    if args.owner is not None:
        try:
            owner_pid, owner_fd = owner.open_owner(args.owner)
        except owner.OwnerError as e:
            print(f"simswitch: cannot start: {e}", file=sys.stderr)
            return 1
        child_args = ["--owner", str(owner_pid), "--owner-fd", str(owner_fd)]
    try:
        return _start_background(args, child_args, () if owner_fd is None else (owner_fd,))
    finally:
        if owner_fd is not None:
            os.close(owner_fd)


def _start_background(args: argparse.Namespace, child_args: list, pass_fds: tuple) -> int:
    child_args = [*child_args, "--model", args.model, "--port", str(args.port),
                  "--read-community", args.read_community, "--write-community", args.write_community,
                  "--auth-pass", args.auth_pass, "--priv-pass", args.priv_pass]
    for seed in args.seed:
        child_args += ["--seed", os.path.abspath(seed)]
    if args.standard_only:
        child_args.append("--standard-only")
    if args.boots is not None:
        child_args += ["--boots", str(args.boots)]
    if args.engine_id is not None:
        child_args += ["--engine-id", args.engine_id]
    if args.dir is None:
        args.dir = tempfile.mkdtemp(prefix="simswitch-")
        child_args.append("--remove-dir")
    folder = Folder(args.dir)
    os.makedirs(folder.path, exist_ok=True)
    pid = folder.running_pid()
    if pid is not None:
        print(f"simswitch: a simulated switch already runs in {folder.path} (process {pid})",
              file=sys.stderr)
        return 1
    read_end, write_end = os.pipe()
    command = [sys.executable, SCRIPT, *child_args, "--dir", folder.path, "--ready-fd", str(write_end)]
    with open(folder.log, "ab") as log:
        child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                 pass_fds=(write_end, *pass_fds), start_new_session=True, cwd=folder.path)
    os.close(write_end)
    report = _read_until_eof(read_end, READY_TIMEOUT).strip()
    os.close(read_end)
    if report.startswith(READY_PREFIX):
        print(report)
        return 0
    try:
        child.wait(STOP_TIMEOUT if report else 0.1)  # a failed start cleans up and ends by itself
    except subprocess.TimeoutExpired:
        child.terminate()
        try:
            child.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            child.kill()
            child.wait()
    reason = report or f"simswitch: the switch did not get ready within {READY_TIMEOUT:.0f} s"
    print(f"{reason} (see {folder.log})", file=sys.stderr)
    return 1


def _read_until_eof(fd: int, timeout: float) -> str:
    data = b""
    deadline = time.monotonic() + timeout
    while True:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            break
        readable, _, _ = select.select([fd], [], [], remaining)
        if not readable:
            break
        chunk = os.read(fd, 4096)
        if not chunk:
            break
        data += chunk
    return data.decode("utf-8", "replace")


# ----------------------------------------------------------------------------------------------
# One running switch


class StartError(Exception):
    pass


def layer_of_model(name: str, model: int) -> bool:
    """Whether a file of the layer folder is a layer that the switch of that model loads: every NAME.json,
    and NAME.28.json or NAME.52.json for its own model only."""
    if not name.endswith(".json"):
        return False
    stem = name[:-len(".json")]
    arc = stem.rsplit(".", 1)[-1] if "." in stem else ""
    return arc not in ("28", "52") or arc == str(model)


class Instance:
    def __init__(self, args: argparse.Namespace):
        self.args = args
        self.remove_dir = args.remove_dir or args.dir is None
        self.folder = Folder(args.dir or tempfile.mkdtemp(prefix="simswitch-"))
        self.creds = snmpd.Credentials(read_community=args.read_community,
                                       write_community=args.write_community,
                                       auth_pass=args.auth_pass, priv_pass=args.priv_pass)
        self.snmpd: subprocess.Popen | None = None
        self.server: Server | None = None
        self.setlog: SetLog | None = None
        # (process ID, pidfd) of the process the switch belongs to, if any.
        self.owner: tuple | None = None
        # Whether the folder is this instance's: no other switch ran in it when it started.
        self.folder_taken = False
        self._ready_fd = args.ready_fd
        # Every phase of the start (snmpd's AgentX socket, the agent's first answer) counts against one
        # limit, so that a slow phase leaves the next the time it did not use.
        self.ready_by = time.monotonic() + READY_TIMEOUT - READY_MARGIN

    def seed_files(self) -> list:
        # The MIB dictionary's layers come first, so that the switch's own seeds override them.
        dictionary = [os.path.join(SEED_DIR, "dictionary.json"),
                      os.path.join(SEED_DIR, f"dictionary{self.args.model}.json")]
        layer_dir = os.path.join(SEED_DIR, "layers")
        names = sorted(os.listdir(layer_dir)) if os.path.isdir(layer_dir) else []
        layers = [os.path.join(layer_dir, name) for name in names if layer_of_model(name, self.args.model)]
        return [*dictionary, os.path.join(SEED_DIR, "base.json"),
                os.path.join(SEED_DIR, f"model{self.args.model}.json"), *layers, *self.args.seed]

    def report(self, text: str, error: bool = False) -> None:
        print(text, file=sys.stderr if error else sys.stdout, flush=True)
        if self._ready_fd is not None:
            try:
                os.write(self._ready_fd, (text + "\n").encode())
                os.close(self._ready_fd)
            except OSError:
                pass
            self._ready_fd = None

    def run(self) -> int:
        # A stop signal that arrives while the switch starts waits until the event loop can handle it.
        signal.pthread_sigmask(signal.SIG_BLOCK, STOP_SIGNALS)
        try:
            self.start()
        except (StartError, owner.OwnerError, seeds.SeedError, SessionError, OSError, ValueError) as e:
            self.cleanup()
            self.report(f"simswitch: cannot start: {e}", error=True)
            return 1
        reason = self.server.run()
        self.cleanup()
        if reason.startswith("stopped by") or reason == OWNER_ENDED:
            return 0
        print(f"simswitch: {reason}", file=sys.stderr, flush=True)
        return 1

    def start(self) -> None:
        if self.args.owner_fd is not None:
            self.owner = (int(self.args.owner), self.args.owner_fd)
        elif self.args.owner is not None:
            self.owner = owner.open_owner(self.args.owner)
        folder = self.folder
        os.makedirs(folder.path, exist_ok=True)
        pid = folder.running_pid()
        if pid is not None and pid != os.getpid():
            raise StartError(f"a simulated switch already runs in {folder.path} (process {pid})")
        self.folder_taken = True
        mib = seeds.load(self.seed_files())
        if self.args.standard_only:
            mib.drop_subtree(PRIVATE_MIB)
        expected_id = mib.store.get(SYS_OBJECT_ID)
        os.makedirs(folder.socket_dir(), mode=0o700, exist_ok=True)
        for path in (folder.agentx_socket, folder.control_socket):
            remove(path)
        with open(folder.config, "w", encoding="utf-8") as f:
            f.write(snmpd.config_text(self.args.port, folder.agentx_socket, self.creds,
                                      snmpd.engine_state(folder.path, self.args.boots, self.args.engine_id)))
        remove(folder.snmpd_log)
        write_pid(folder.pid_file, os.getpid())
        self.setlog = SetLog(folder.setlog)
        self.snmpd = snmpd.start(folder.path, folder.config, folder.snmpd_log)
        write_pid(folder.snmpd_pid_file, self.snmpd.pid)
        sock = self._connect_agentx(self.ready_by)
        subagent = Subagent(mib, self.setlog)
        early = subagent.open(sock, f"KMR-6400-{self.args.model} simulated switch")
        self.server = Server(subagent, sock, folder.control_socket)
        if self.owner is not None:
            self.server.end_with(self.owner[1], OWNER_ENDED)
        self.server.queue_early(early)
        threading.Thread(target=self._wait_ready, args=(expected_id,), daemon=True).start()

    def _connect_agentx(self, deadline: float) -> socket.socket:
        path = self.folder.agentx_socket
        while True:
            if self.snmpd.poll() is not None:
                raise StartError(f"snmpd ended at start-up: {self._snmpd_log_tail()}")
            if os.path.exists(path):
                sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                try:
                    sock.connect(path)
                    return sock
                except OSError:
                    sock.close()
            if time.monotonic() > deadline:
                raise StartError(f"snmpd did not open its AgentX socket: {self._snmpd_log_tail()}")
            time.sleep(0.01)

    def _snmpd_log_tail(self) -> str:
        try:
            with open(self.folder.snmpd_log, encoding="utf-8", errors="replace") as f:
                lines = [line.strip() for line in f if line.strip()]
        except OSError:
            return "no log"
        return " | ".join(lines[-4:]) or "empty log"

    def _wait_ready(self, expected_id) -> None:
        """Asks the agent for sysObjectID until it answers with the seed's value (it answers through
        snmpd and the backend, so both are serving), then reports ready."""
        deadline = self.ready_by
        port = self.args.port
        while time.monotonic() < deadline and self.server.stop_reason is None:
            if expected_id is None or probe.answers(port, self.creds.read_community, SYS_OBJECT_ID,
                                                    expected_id.data, 0.2):
                self.report(f"{READY_PREFIX}udp:127.0.0.1:{port} (model {self.args.model}, "
                            f"folder {self.folder.path})")
                return
            time.sleep(0.02)
        message = f"the agent on udp:127.0.0.1:{port} does not answer: {self._snmpd_log_tail()}"
        self.report(f"simswitch: cannot start: {message}", error=True)
        self.server.stop(message)

    def cleanup(self) -> None:
        # A switch whose owner has ended takes its folder with it: nobody is left to look into it.
        owner_ended = self.owner is not None and owner.has_ended(self.owner[1]) and self.folder_taken
        if self.server is not None:
            self.server.close()
        if self.snmpd is not None:
            snmpd.stop(self.snmpd)
        if self.setlog is not None:
            self.setlog.close()
        folder = self.folder
        for path in (folder.agentx_socket, folder.control_socket, folder.snmpd_pid_file):
            remove(path)
        if folder.read_pid(folder.pid_file) == os.getpid():
            remove(folder.pid_file)
        if folder.socket_dir() != folder.path:
            try:
                os.rmdir(folder.socket_dir())
            except OSError:
                pass
        if self.remove_dir or owner_ended:
            shutil.rmtree(folder.path, ignore_errors=True)
        if self.owner is not None:
            os.close(self.owner[1])
            self.owner = None
