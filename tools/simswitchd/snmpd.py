"""net-snmp's snmpd as the switch's SNMP engine: v1, v2c and v3 (USM with MD5/SHA and DES) on a loopback
port, the AgentX master for our backend, and nothing else.

snmpd reads only the configuration written here (-C -c), loads no MIB files and runs only the modules
SNMPv3 needs (engine, USM, VACM and their statistics), so that every standard object the program uses
comes from the backend.
"""

from __future__ import annotations

import ctypes
import os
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


def config_text(port: int, agentx_socket: str, creds: Credentials) -> str:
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
    persist = os.path.join(folder, "persist")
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
