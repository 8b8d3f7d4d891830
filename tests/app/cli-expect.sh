#!/bin/sh
# Runs the game and checks how it ends: the exit status, and its message on standard error,
# which must hold TEXT and no control bytes. The message is the first line for status 2 (the
# usage follows it) and the last for others (warnings of a run that played may come before).
#   cli-expect.sh STATUS TEXT [--make FILE FORMAT]... -- PROGRAM [ARG]...
# --make writes printf's FORMAT to FILE first (scripts with odd bytes); an ARG written as
# printf:FORMAT becomes printf's output (control bytes on the command line).
set -u
want=$1 text=$2
shift 2
while [ "$1" = --make ]; do
  mkdir -p "$(dirname "$2")"
  printf "$3" > "$2"
  shift 3
done
[ "$1" = -- ] && shift
prog=$1
shift
count=$#
while [ "$count" -gt 0 ]; do
  arg=$1
  shift
  case $arg in
    printf:*) arg=$(printf "${arg#printf:}"; printf x); arg=${arg%x} ;;
  esac
  set -- "$@" "$arg"
  count=$((count - 1))
done
err=$(mktemp)
trap 'rm -f "$err"' EXIT
"$prog" "$@" 2>"$err" >/dev/null
got=$?
fail() { echo "cli-expect: $1"; echo "--- standard error:"; cat "$err"; exit 1; }
[ "$got" -eq "$want" ] || fail "exit status $got, not $want"
if [ "$want" -eq 2 ]; then message=$(head -n 1 "$err"); else message=$(tail -n 1 "$err"); fi
printf '%s' "$message" | LC_ALL=C grep -q '[[:cntrl:]]' && fail "control bytes in the message"
printf '%s' "$message" | grep -qF -- "$text" || fail "the message does not say: $text"
exit 0
