#!/bin/bash
# The bash completion of fundolo-cli as bash-completion runs it: the commands and
# each command's options (taken from the program's own --help), folders after
# --out-dir, PDF files after report's -o, data files (.nuk, .bek, any case) as the
# files of the batch commands, and nothing after -j.
#   bash_completion_test.sh FUNDOLO_CLI COMPLETION_FILE   (exit 77 without bash-completion)
# (no set -u: bash-completion itself reads unset variables)
cli=$1
completion=$2
framework=/usr/share/bash-completion/bash_completion
[ -f "$framework" ] || { echo "bash-completion not installed: skipped"; exit 77; }
# shellcheck disable=SC1090
source "$framework"
source "$completion" || { echo "FAIL: $completion does not load" >&2; exit 1; }
PATH=$(cd "$(dirname "$cli")" && pwd):$PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch a.nuk B.BEK c.txt x.pdf
mkdir sub
status=0

# The completions of a command line whose last word is being typed, sorted.
complete_line() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _fundolo_cli fundolo-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
expect() {  # expect "WANTED" WORD...
  local wanted=$1
  shift
  local got
  got=$(complete_line "$@")
  if [ "$got" != "$wanted" ]; then
    echo "FAIL: '$*': '$got', expected '$wanted'" >&2
    status=1
  fi
}
expect_has() {  # expect_has "NAME..." WORD...: each NAME among the completions
  local names=$1
  shift
  local got
  got=" $(complete_line "$@") "
  for n in $names; do
    [[ $got == *" $n "* ]] || { echo "FAIL: '$*' lacks $n: '$got'" >&2; status=1; }
  done
}

expect_has "script listing report recalc check" fundolo-cli ""
expect "recalc report" fundolo-cli re
expect "--help --version" fundolo-cli --
expect "--out-dir" fundolo-cli report a.nuk --o
expect "--force --frost-depth" fundolo-cli recalc --f
expect_has "--json --jobs --no-progress --help -j" fundolo-cli check a.nuk -
expect "--cp932" fundolo-cli listing --c
expect "B.BEK a.nuk sub" fundolo-cli listing ""
expect "B.BEK a.nuk sub" fundolo-cli check a.nuk ""
expect "sub" fundolo-cli report a.nuk --out-dir ""
expect "sub x.pdf" fundolo-cli report a.nuk -o ""
expect "B.BEK a.nuk sub" fundolo-cli recalc a.nuk -o ""
expect "" fundolo-cli recalc a.nuk -j ""
expect "B.BEK a.nuk c.txt sub x.pdf" fundolo-cli script ""
[ $status -eq 0 ] && echo "bash completion ok"
exit $status
