"""The backend's event loop: one thread that reads AgentX packets from snmpd, answers them in arrival
order (each one `delay` seconds after it arrived), and serves the control socket meanwhile. The answer
of a SET that is to be held (`hold_sets`) goes out `hold` seconds after its change was made. The loop
ends on a stop signal, when snmpd goes away, or when a descriptor it watches for its end (the pidfd of
the switch's owner) becomes readable."""

from __future__ import annotations

import json
import selectors
import signal
import socket
import time
from collections import deque

from . import agentx as ax
from . import control
from .subagent import Subagent


STOP_SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)


class Server:
    def __init__(self, subagent: Subagent, agentx_sock: socket.socket, control_path: str):
        self.subagent = subagent
        self.delay = 0.0
        # The delay ends by itself once the first request it delayed has been answered.
        self.delay_once = False
        # The next SETs whose answers are held, and for how long (seconds).
        self.hold_sets = 0
        self.hold = 0.0
        self._holding: set = set()  # transaction IDs whose commit answers are held
        self._held: deque = deque()  # (due time, answer)
        self.stop_reason: str | None = None
        self._agentx = agentx_sock
        self._buffer = bytearray()
        self._queue: deque = deque()  # (due time, packet)
        self._selector = selectors.DefaultSelector()
        self._control = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._control.bind(control_path)
        self._control.listen(8)
        self._control.setblocking(False)
        self._clients: dict = {}
        self._wake_r, self._wake_w = socket.socketpair()
        self._wake_r.setblocking(False)
        self._wake_w.setblocking(False)
        # Descriptors that end the loop once readable (a pidfd whose process has ended), with the reason.
        self._ends: dict = {}

    def answer_waiting_now(self) -> None:
        """Makes every request that waits out its delay due now (the SETs whose answers are held stay
        held)."""
        now = time.monotonic()
        self._queue = deque((min(due, now), packet) for due, packet in self._queue)

    def end_with(self, fd: int, reason: str) -> None:
        """Ends the loop, with that reason, once fd becomes readable."""
        self._ends[fd] = reason

    def queue_early(self, packets: list) -> None:
        now = time.monotonic()
        self._queue.extend((now, p) for p in packets)

    def run(self) -> str:
        """Serves until a stop signal arrives or snmpd goes away; returns why it ended."""
        previous = {s: signal.signal(s, self._on_signal) for s in STOP_SIGNALS}
        old_wakeup = signal.set_wakeup_fd(self._wake_w.fileno())
        signal.pthread_sigmask(signal.SIG_UNBLOCK, STOP_SIGNALS)
        sel = self._selector
        sel.register(self._agentx, selectors.EVENT_READ, self._read_agentx)
        sel.register(self._control, selectors.EVENT_READ, self._accept)
        sel.register(self._wake_r, selectors.EVENT_READ, self._drain_wakeup)
        for fd in self._ends:
            sel.register(fd, selectors.EVENT_READ, self._end)
        try:
            while self.stop_reason is None:
                due = [q[0][0] for q in (self._queue, self._held) if q]
                timeout = max(0.0, min(due) - time.monotonic()) if due else None
                for key, _ in sel.select(timeout):
                    key.data(key.fileobj)
                    if self.stop_reason is not None:
                        break
                self._answer_due()
        finally:
            signal.set_wakeup_fd(old_wakeup)
            for s, handler in previous.items():
                signal.signal(s, handler)
        return self.stop_reason

    def stop(self, reason: str) -> None:
        """Ends the loop from another thread."""
        self.stop_reason = reason
        try:
            self._wake_w.send(b"x")
        except OSError:
            pass

    def close(self) -> None:
        """Ends the AgentX session politely and closes every socket."""
        if not self.subagent.closed_by_master:
            try:
                self._agentx.sendall(self.subagent.close_packet())
            except OSError:
                pass
        for sock in [self._agentx, self._control, self._wake_r, self._wake_w, *self._clients]:
            sock.close()
        self._clients.clear()
        self._selector.close()

    # ------------------------------------------------------------------------------------------

    def _on_signal(self, signum, _frame) -> None:
        self.stop_reason = f"stopped by {signal.Signals(signum).name}"

    def _end(self, fd) -> None:
        self.stop_reason = self._ends[fd]

    def _drain_wakeup(self, sock) -> None:
        try:
            while sock.recv(256):
                pass
        except BlockingIOError:
            pass

    def _read_agentx(self, sock) -> None:
        try:
            chunk = sock.recv(65536)
        except OSError as e:
            chunk = b""
            self.stop_reason = f"AgentX connection failed: {e}"
        if not chunk:
            self.stop_reason = self.stop_reason or "snmpd closed the AgentX connection"
            return
        self._buffer.extend(chunk)
        now = time.monotonic()
        while True:
            try:
                n = ax.packet_length(self._buffer)
            except ax.ParseError as e:
                self.stop_reason = f"AgentX stream broken: {e}"
                return
            if n is None:
                break
            packet = bytes(self._buffer[:n])
            del self._buffer[:n]
            self._queue.append((now + self.delay, packet))
        self._answer_due()

    def _answer_due(self) -> None:
        now = time.monotonic()
        while self._held and self._held[0][0] <= now:
            if not self._send(self._held.popleft()[1]):
                return
        while self._queue and self._queue[0][0] <= now:
            _, packet = self._queue.popleft()
            if self.delay_once:
                self.delay, self.delay_once = 0.0, False
            answer = self.subagent.handle_packet(packet)
            if answer is not None and self._is_held(packet):
                self._held.append((time.monotonic() + self.hold, answer))
            elif answer is not None and not self._send(answer):
                return
            if self.subagent.closed_by_master:
                self.stop_reason = "snmpd closed the AgentX session"
                return

    def _is_held(self, packet: bytes) -> bool:
        """Whether the answer to this packet is held: a CommitSet of a SET that is held, which the next
        CommitSet makes when SETs are still to be held (snmpd sends one per subtree the SET touches)."""
        try:
            header = ax.parse_header(packet)
        except ax.ParseError:
            return False
        if header.type != ax.COMMITSET:
            return False
        if header.transaction_id not in self._holding:
            if self.hold_sets <= 0:
                return False
            self.hold_sets -= 1
            self._holding = {header.transaction_id}
        return True

    def _send(self, answer: bytes) -> bool:
        try:
            self._agentx.sendall(answer)
        except OSError as e:
            self.stop_reason = f"AgentX connection failed: {e}"
            return False
        return True

    def _accept(self, listener) -> None:
        try:
            conn, _ = listener.accept()
        except BlockingIOError:
            return
        conn.setblocking(False)
        self._clients[conn] = bytearray()
        self._selector.register(conn, selectors.EVENT_READ, self._read_client)

    def _read_client(self, conn) -> None:
        buffer = self._clients[conn]
        try:
            chunk = conn.recv(65536)
        except BlockingIOError:
            return
        except OSError:
            chunk = b""
        buffer.extend(chunk)
        if b"\n" not in buffer and chunk and len(buffer) < control.MAX_REQUEST:
            return
        try:
            request = json.loads(bytes(buffer).split(b"\n", 1)[0])
            if not isinstance(request, dict):
                raise ValueError("not an object")
            answer = control.execute(self.subagent.mib, self, request)
        except ValueError as e:
            answer = {"ok": False, "error": f"bad request: {e}"}
        try:
            conn.setblocking(True)
            conn.settimeout(2.0)
            conn.sendall(json.dumps(answer).encode() + b"\n")
        except OSError:
            pass
        self._selector.unregister(conn)
        del self._clients[conn]
        conn.close()
