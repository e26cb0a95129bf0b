# bash completion for fundolo-cli: its commands and each command's options as the
# program's own --help lists them (so a new command needs nothing here), and the
# data files .nuk and .bek it works on.

# The commands: the lines "  NAME ..." below "コマンド:" of `fundolo-cli --help`.
_fundolo_cli_commands() {
  "$1" --help 2>/dev/null | sed -n '/^コマンド:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p'
}

# The options of a command ($2; none: of the program itself), from its --help.
_fundolo_cli_options() {
  if [[ -n $2 ]]; then "$1" "$2" --help; else "$1" --help; fi 2>/dev/null |
    grep -E '^  -' | grep -oE '(^|[ ,])--?[A-Za-z0-9][A-Za-z0-9-]*' | tr -d ' ,'
}

_fundolo_cli() {
  local cur prev words cword
  _init_completion || return
  local program=${words[0]} command="" i
  for ((i = 1; i < cword; i++)); do
    if [[ ${words[i]} != -* ]]; then
      command=${words[i]}
      break
    fi
  done
  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "$(_fundolo_cli_options "$program")" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$(_fundolo_cli_commands "$program")" -- "$cur"))
    fi
    return
  fi
  case $prev in
    -j | --jobs) return ;;  # a number
    --encoding)
      COMPREPLY=($(compgen -W "utf-8 cp932" -- "$cur"))
      return
      ;;
    --out-dir)
      _filedir -d
      return
      ;;
    -o)
      if [[ $command == report ]]; then _filedir '@(pdf|PDF)'; else _filedir '@(nuk|NUK|bek|BEK)'; fi
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$(_fundolo_cli_options "$program" "$command")" -- "$cur"))
    return
  fi
  case $command in
    script) _filedir ;;
    *) _filedir '@(nuk|NUK|bek|BEK)' ;;
  esac
}
complete -F _fundolo_cli fundolo-cli
