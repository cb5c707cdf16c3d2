#!/usr/bin/env bash
# Prints one-line deb-src entries for the Debian mirrors and suites this machine's apt already uses
# (read from /etc/apt), so source packages come from the same place as its binary packages.
# Entries of other vendors (suites not of this Debian release) are left out: they carry no sources.
set -euo pipefail

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?}")
etc=${APT_ETC:-/etc/apt}

one_line_entries() {  # sources.list format
  local f
  for f in "$etc/sources.list" "$etc"/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -e 's/#.*//' "$f" | awk '$1 == "deb" { $1 = "deb-src"; print }'
  done
}

deb822_entries() {  # .sources format: paragraphs of Field: value
  local f
  for f in "$etc"/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no" && uris != "" && suites != "") {
          opt = (signed != "" && signed !~ / /) ? " [signed-by=" signed "]" : ""
          n = split(uris, u, " "); m = split(suites, s, " ")
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print "deb-src" opt " " u[i] " " s[j] " " comps
        }
        types = uris = suites = comps = signed = enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { next }  # continuation lines (an inline key) are not needed
      {
        field = tolower($1); sub(/:$/, "", field)
        value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (field == "types") types = value
        else if (field == "uris") uris = value
        else if (field == "suites") suites = value
        else if (field == "components") comps = value
        else if (field == "signed-by") signed = value
        else if (field == "enabled") enabled = value
      }
      END { flush() }
    ' "$f"
  done
}

{ one_line_entries; deb822_entries; } |
  awk -v release="$codename" '{
    # field after the options and URI is the suite: keep this release and its -updates/-security
    i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    suite = $(i + 1)
    if (suite == release || index(suite, release "-") == 1 || index(suite, release "/") == 1) print
  }' | sort -u
