#!/bin/sh
# The manual pages of both programs, in English and Japanese, against the programs
# themselves: man formats them without a warning; they carry the version the
# programs print; they name exactly the commands and options that --help lists
# (so a new command needs a section in each page naming its options, nothing
# here); and they
# have the sections a manual page needs, with the files the program uses.
#   manual_pages_test.sh BUILD_DIR FUNDOLO FUNDOLO_CLI
set -eu
build=$1
fundolo=$2
cli=$3
pages=$(cd "$build" && pwd)/packaging/man
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v man >/dev/null || { echo "man not found: skipped"; exit 77; }

# The option names of a help text: the lines that begin with "  -".
help_options() {
  grep -E '^  -' | grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z0-9-]*' | tr -d ' ,' | sort -u
}
# The commands of `fundolo-cli --help`: "  NAME ..." below "コマンド:".
help_commands() {
  sed -n '/^コマンド:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p' | sort -u
}
# The exit statuses a help text names after "終了コード:".
help_statuses() {
  sed -n '/^終了コード:/,/^$/p' | grep -oE '(: |、|^)[0-9] ' | grep -oE '[0-9]' | sort -u
}
# What a page names, one "KIND<TAB>WHERE<TAB>NAME" line each: the commands (the
# .SS headings of its commands section), their options (WHERE: the command; named
# anywhere in its section, its synopsis line as well as a .TP entry), the options
# of the .TP tags of its options section (WHERE: -), the tags of the exit status
# section.
page_names() {
  awk -v status="$2" -v options="$3" -v commands="$4" '
    # An option begins a word with a letter: "fundolo\-cli" and "名前\-2" hold none.
    function names(line, where) {
      while (match(line, /(^|[^A-Za-z0-9])\\-(\\-)?[A-Za-z][A-Za-z0-9]*(\\-[A-Za-z0-9]+)*/)) {
        o = substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
        sub(/^[^\\]/, "", o)
        gsub(/\\/, "", o)
        print "option\t" where "\t" o
      }
    }
    /^\.\\"/ { next }
    /^\.SH / { sh = $0; sub(/^\.SH +/, "", sh); gsub(/"/, "", sh); ss = ""; next }
    /^\.SS / { ss = $2; if (sh == commands) print "command\t-\t" ss; next }
    /^\.TP/ { tag = 1; next }
    sh == commands && ss != "" { names($0, ss) }
    tag {
      tag = 0
      if (sh == status && $1 == ".B") print "status\t-\t" $2
      if (sh == options) names($0, "-")
    }' "$1"
}
# Lines of $1 missing from $2 (both sorted, unique), or nothing.
missing() { comm -23 "$1" "$2" | tr '\n' ' '; }

version=$("$fundolo" --version | sed -n '1s/^fundolo //p')
[ -n "$version" ] || fail "fundolo --version: $("$fundolo" --version)"
[ "$("$cli" --version)" = "fundolo-cli $version" ] || fail "fundolo-cli --version: $("$cli" --version)"

"$fundolo" --help >"$tmp/fundolo.help" || fail "fundolo --help"
"$cli" --help >"$tmp/cli.help" || fail "fundolo-cli --help"
help_commands <"$tmp/cli.help" >"$tmp/commands"
[ -s "$tmp/commands" ] || fail "fundolo-cli --help lists no commands"
help_options <"$tmp/cli.help" >"$tmp/cli.options"
help_statuses <"$tmp/cli.help" >"$tmp/cli.statuses"
for c in $(cat "$tmp/commands"); do
  "$cli" "$c" --help >"$tmp/$c.help" || fail "fundolo-cli $c --help"
  help_options <"$tmp/$c.help" >"$tmp/$c.options"
  help_statuses <"$tmp/$c.help" >>"$tmp/cli.statuses"
done
sort -u -o "$tmp/cli.statuses" "$tmp/cli.statuses"
help_options <"$tmp/fundolo.help" >"$tmp/fundolo.options"
help_statuses <"$tmp/fundolo.help" >"$tmp/fundolo.statuses"

for lang in en ja; do
  if [ $lang = en ]; then
    dir=$pages/man1
    sections="NAME|SYNOPSIS|DESCRIPTION|OPTIONS|EXIT STATUS|FILES|EXAMPLE|SEE ALSO"
    commands_section=COMMANDS status_section="EXIT STATUS" options_section=OPTIONS
  else
    dir=$pages/ja/man1
    sections="名前|書式|説明|オプション|終了ステータス|ファイル|例|関連項目"
    commands_section=コマンド status_section=終了ステータス options_section=オプション
  fi
  for page in fundolo fundolo-cli; do
    src=$dir/$page.1
    where="$lang $page(1)"
    [ -f "$src" ] || fail "no page $src"

    # Formatted as lintian formats it; a Japanese page may not wrap as groff wants.
    warnings=$(cd "$dir/.." && env -i PATH="$PATH" LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=120 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$src" 2>&1 >/dev/null |
      grep -v -e "can't break line" -e 'cannot adjust line' || true)
    [ -z "$warnings" ] || fail "$where: $warnings"
    if [ $lang = en ]; then
      warnings=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$src" 2>&1 >/dev/null || true)
      [ -z "$warnings" ] || fail "$where at 80 columns: $warnings"
    fi

    grep -q "^\.TH .* \"Fundolo $version\"" "$src" || fail "$where does not carry version $version"
    grep '^\.SH' "$src" | sed 's/^\.SH *//; s/"//g' >"$tmp/sections"
    (IFS='|'; for s in $sections; do grep -qx "$s" "$tmp/sections" || fail "$where lacks the section $s"; done)
    for f in kaj1.txt kaj2.txt zu1.bmp zu2.bmp; do
      grep -q "$f" "$src" || fail "$where does not name $f"
    done

    page_names "$src" "$status_section" "$options_section" "$commands_section" >"$tmp/names"
    awk -F'\t' '$1 == "status" { print $3 }' "$tmp/names" | sort -u >"$tmp/page.statuses"
    if [ $page = fundolo ]; then
      awk -F'\t' '$1 == "option" { print $3 }' "$tmp/names" | sort -u >"$tmp/page.options"
      m=$(missing "$tmp/fundolo.options" "$tmp/page.options")
      [ -z "$m" ] || fail "$where does not name the options $m"
      m=$(missing "$tmp/page.options" "$tmp/fundolo.options")
      [ -z "$m" ] || fail "$where names options fundolo --help does not list: $m"
      m=$(missing "$tmp/fundolo.statuses" "$tmp/page.statuses")
      [ -z "$m" ] || fail "$where does not name the exit statuses $m"
      continue
    fi

    grep -qx "$commands_section" "$tmp/sections" || fail "$where lacks the section $commands_section"
    awk -F'\t' '$1 == "command" { print $3 }' "$tmp/names" | sort -u >"$tmp/page.commands"
    m=$(missing "$tmp/commands" "$tmp/page.commands")
    [ -z "$m" ] || fail "$where does not name the commands $m"
    m=$(missing "$tmp/page.commands" "$tmp/commands")
    [ -z "$m" ] || fail "$where names commands fundolo-cli --help does not list: $m"
    # The options of the options section hold for the program and for every
    # command that lists them; those of a command's section must be its own.
    awk -F'\t' '$1 == "option" && $2 == "-" { print $3 }' "$tmp/names" | sort -u >"$tmp/page.common"
    m=$(missing "$tmp/cli.options" "$tmp/page.common")
    [ -z "$m" ] || fail "$where does not name the options $m of fundolo-cli --help"
    cat "$tmp"/*.options | sort -u >"$tmp/all.options"
    m=$(missing "$tmp/page.common" "$tmp/all.options")
    [ -z "$m" ] || fail "$where names options no --help lists: $m"
    for c in $(cat "$tmp/commands"); do
      awk -F'\t' -v c="$c" '$1 == "option" && $2 == c { print $3 }' "$tmp/names" | sort -u >"$tmp/page.$c"
      sort -u "$tmp/page.$c" "$tmp/page.common" >"$tmp/page.$c.all"
      m=$(missing "$tmp/$c.options" "$tmp/page.$c.all")
      [ -z "$m" ] || fail "$where does not name the options $m of fundolo-cli $c --help"
      m=$(missing "$tmp/page.$c" "$tmp/$c.options")
      [ -z "$m" ] || fail "$where names under $c options fundolo-cli $c --help does not list: $m"
    done
    m=$(missing "$tmp/cli.statuses" "$tmp/page.statuses")
    [ -z "$m" ] || fail "$where does not name the exit statuses $m"
  done
done
echo "manual pages ok (version $version)"
