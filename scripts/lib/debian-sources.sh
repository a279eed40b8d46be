# The Debian mirror this machine's apt uses, for the systems the scripts make with
# mmdebstrap (the fresh-machine check, the 32-bit Windows test machine). Sourced.

# debian_codename RELEASE : the code name of Debian release 12 or 13; fails on any other.
debian_codename() {
  case "$1" in
    12) echo bookworm ;;
    13) echo trixie ;;
    *) return 1 ;;
  esac
}

# host_debian_sources CODENAME : prints "deb URI SUITE COMPONENTS" for every enabled entry of
# this machine's one-line and deb822 source lists that is Debian 12 or 13 (the release, its
# updates and its security suite), named for the release CODENAME instead: the same
# mirrors serve both releases.
host_debian_sources() {
  local codename=$1
  local lists=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && lists+=("$file")
  done
  [ ${#lists[@]} -gt 0 ] || return 0
  awk '
    function flush(  n, m, i, j, u, s) {
      if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
        n = split(uris, u, " "); m = split(suites, s, " ")
        for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print "deb " u[i] " " s[j] " " components
      }
      types = uris = suites = components = key = ""; enabled = "yes"
    }
    FNR == 1 { flush() }
    FILENAME !~ /\.sources$/ {
      if ($1 != "deb") next
      line = $0; sub(/\[[^]]*\]/, "", line); split(line, f, " ")
      rest = ""; for (i = 4; f[i] != ""; i++) rest = rest " " f[i]
      print "deb " f[2] " " f[3] rest; next
    }
    /^[ \t]*#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { value = $0; gsub(/^[ \t]+|[ \t]+$/, "", value)
               if (key == "uris") uris = uris " " value
               else if (key == "suites") suites = suites " " value
               else if (key == "components") components = components " " value
               next }
    {
      key = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value)
      if (key == "types") types = value; else if (key == "uris") uris = value
      else if (key == "suites") suites = value; else if (key == "components") components = value
      else if (key == "enabled") enabled = value
    }
    END { flush() }
  ' "${lists[@]}" | awk -v codename="$codename" '
    $3 ~ /^(bookworm|trixie)(-updates|-security)?$/ {
      sub(/^(bookworm|trixie)/, codename, $3)
      if (!seen[$0]++) print
    }'
}
