#!/usr/bin/env bash
# Installs what is missing, builds the program, starts a simulated KMR-6400 switch on a loopback port
# and runs the program against it. Usage: scripts/run.sh [--model 28|52]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

model=28
while [ $# -gt 0 ]; do
    case "$1" in
        --model) model="$2"; shift 2 ;;
        --model=*) model="${1#--model=}"; shift ;;
        *) echo "usage: scripts/run.sh [--model 28|52]" >&2; exit 2 ;;
    esac
done

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKMR_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target kmr6400

# Everything the session needs lives in a folder of its own: the switch's state, the program's working
# directory (message files, boot counter), its per-device configuration file and registry.
rundir="$PWD/run/model$model"
port=$((16100 + model))
mkdir -p "$rundir"
tools/simswitch --model "$model" --port "$port" --dir "$rundir/switch" --daemon
trap '"$root/tools/simswitch" --stop --dir "$rundir/switch"' EXIT

exec_dir="$rundir/work"
mkdir -p "$exec_dir/conf"
# Every key of the file, as the network-management system writes it (security level and protocols count
# from 0 here): the program refuses a file whose numeric keys are missing.
cat > "$exec_dir/conf/127.0.0.1.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=1
ContextName=
ContextEngineID=
SecurityModel=1
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
AuthPassword=
PrivPassword=
CFG
cat > "$exec_dir/registry.ini" <<REG
[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]
Path=$exec_dir/conf/
REG
export KMR6400_REGISTRY="$exec_dir/registry.ini"

cd "$exec_dir"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: running under Xvfb."
    xvfb-run -a -s "-screen 0 1280x1024x24" "$OLDPWD/build/release/app/kmr6400" "/I127.0.0.1" "/Rpublic" "/Wprivate" "/v1"
else
    "$OLDPWD/build/release/app/kmr6400" "/I127.0.0.1" "/Rpublic" "/Wprivate" "/v1"
fi
