#!/bin/sh
# The rules' libraries keep no state of their own: every object they define
# is a constant, so games may live side by side in one process. Fails on any
# object in a writable section (.data, .bss and their thread-local kin);
# relocated constants (.data.rel.ro) and the compiler's personality reference
# are fine.
set -eu
found=0
for lib in "$@"; do
  objs=$(objdump -t "$lib" | awk '$0 ~ / O / {
      sec = ""; for (i = 1; i <= NF; ++i) if ($i ~ /^\.(data|bss|tdata|tbss)/) sec = $i
      if (sec == "" || sec ~ /rel\.ro/ || $NF ~ /DW\.ref\.__gxx_personality_v0/) next
      print sec, $NF }')
  if [ -n "$objs" ]; then
    echo "$lib keeps writable objects:"
    echo "$objs" | c++filt
    found=1
  fi
done
exit $found
