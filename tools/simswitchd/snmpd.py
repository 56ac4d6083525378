"""net-snmp's snmpd as the switch's SNMP engine: v1, v2c and v3 (USM with MD5/SHA and DES) on a loopback
port, the AgentX master for our backend, and nothing else.

snmpd reads only the configuration written here (-C -c), loads no MIB files and runs only the modules
SNMPv3 needs (engine, USM, VACM and their statistics), so that every standard object the program uses
comes from the backend.

Like a real switch, the engine keeps its identity across restarts in the same folder: snmpd saves its
engine ID and boot count in its persistent file (persist/snmpd.conf) at every start and stop, and the
configuration of the next start carries them over, so that the engine ID stays and snmpd counts one more
boot. A new folder is a new engine with a new ID.
"""

from __future__ import annotations

import ctypes
import os
import re
import shutil
import signal
import subprocess
from dataclasses import dataclass

# The snmpd modules that SNMPv3 needs: configuration tokens of users and access control, the engine
# and its statistics, the user and access tables.
MODULES = ("usmConf", "vacm_conf", "snmpEngine", "snmpMPDStats", "usmStats", "usmUser", "vacm_vars")


@dataclass
class Credentials:
    read_community: str = "public"
    write_community: str = "private"
    auth_pass: str = "authpass123"
    priv_pass: str = "privpass123"
    # (user, authentication protocol, with DES privacy)
    users: tuple = (("md5user", "MD5", False), ("shadesuser", "SHA", True))


def _quote(text: str) -> str:
    if any(c in text for c in "\"\\\n\r") or not text:
        raise ValueError(f"{text!r} cannot stand in the snmpd configuration")
    return f'"{text}"' if any(c.isspace() for c in text) else text


# The lines of snmpd's persistent file that make the engine's identity: its ID and its boot count.
_ENGINE_STATE = re.compile(r"^(oldEngineID 0x[0-9A-Fa-f]{10,64}|engineBoots [0-9]{1,10})$")


def persist_dir(folder: str) -> str:
    return os.path.join(folder, "persist")


def engine_state(folder: str, boots: int | None = None, engine_id: str | None = None) -> list:
    """The engine ID and boot count that snmpd saved in the folder's persistent file, as configuration
    lines (snmpd takes oldEngineID as its engine ID and counts one boot more than engineBoots); none
    when snmpd never ran there. With `engine_id` (hexadecimal) the engine takes that ID instead, as a
    switch that carries another's; with `boots` it starts with that boot count, as a switch whose boot
    counter was reset (or was set forward)."""
    try:
        with open(os.path.join(persist_dir(folder), "snmpd.conf"), encoding="utf-8", errors="replace") as f:
            lines = [line.strip() for line in f if _ENGINE_STATE.match(line.strip())]
    except OSError:
        lines = []
    if engine_id is not None:
        lines = [line for line in lines if not line.startswith("oldEngineID ")]
        lines.append(f"oldEngineID 0x{engine_id}")
    if boots is not None:
        if not any(line.startswith("oldEngineID ") for line in lines):
            # snmpd takes the boot count only for the engine ID it had: a new folder's engine is made here,
            # as snmpd makes one (the maker's enterprise number 8072, then random octets).
            lines.append(f"oldEngineID 0x80001f8880{os.urandom(8).hex()}00000000")
        lines = [line for line in lines if not line.startswith("engineBoots ")]
        lines.append(f"engineBoots {boots - 1}")
    return lines


def config_text(port: int, agentx_socket: str, creds: Credentials, engine: tuple = ()) -> str:
    lines = [
        "# Written by tools/simswitch for one simulated switch; regenerated at every start.",
        f"agentaddress udp:127.0.0.1:{port}",
        "master agentx",
        f"agentXSocket {agentx_socket}",
        "agentXPerms 0600 0700",
        "agentxTimeout 120",
        "dontLogTCPWrappersConnects yes",
        f"rocommunity {_quote(creds.read_community)} 127.0.0.1",
        f"rwcommunity {_quote(creds.write_community)} 127.0.0.1",
    ]
    for user, auth, des in creds.users:
        priv = f" DES {_quote(creds.priv_pass)}" if des else ""
        lines.append(f"createUser {user} {auth} {_quote(creds.auth_pass)}{priv}")
        # Every user may work with authentication alone; one with privacy keys may add privacy.
        lines.append(f"rwuser {user} auth")
    if engine:
        lines.append("# The engine of the last run in this folder, from snmpd's persistent file.")
        lines.extend(engine)
    return "\n".join(lines) + "\n"


def executable() -> str:
    path = shutil.which("snmpd", path=os.pathsep.join([os.environ.get("PATH", ""), "/usr/sbin", "/sbin"]))
    if path is None:
        raise FileNotFoundError("snmpd is not installed (Debian package snmpd)")
    return path


def _prepare_child() -> None:
    # snmpd takes signals (the backend blocks them while it starts), and ends when the process that
    # started it ends, even when that one is killed outright.
    signal.pthread_sigmask(signal.SIG_SETMASK, [])
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        pr_set_pdeathsig = 1
        libc.prctl(pr_set_pdeathsig, signal.SIGTERM, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def start(folder: str, config_path: str, log_path: str) -> subprocess.Popen:
    persist = persist_dir(folder)
    os.makedirs(persist, exist_ok=True)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": folder,
        "SNMPCONFPATH": folder,
        "SNMP_PERSISTENT_DIR": persist,
        "MIBS": "",
        "MIBDIRS": "/dev/null",
    }
    command = [executable(), "-f", "-C", "-c", config_path, "-Lf", log_path, "-m", "", "-M", "/dev/null",
               "-I", ",".join(MODULES)]
    return subprocess.Popen(command, env=env, cwd=folder, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=_prepare_child)


def stop(process: subprocess.Popen, timeout: float = 5.0) -> None:
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
