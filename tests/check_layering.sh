#!/bin/sh
# Each folder includes only what HACKING.md's layers table allows it: our own
# folders by name, and Qt only where the table says so. The rules (game,
# trade, computer, loop) include no Qt at all, so they build without it.
top=${1:-.}
cd "$top" || exit 2
ours="game trade computer loop codec net platform present app tools tests"
# folder: the folders it may include besides itself, and "Qt" where Qt is allowed
rules='
game:
trade: game
computer: game trade
loop: game trade computer
codec: game
net: game trade computer loop Qt
platform: game Qt
present: game trade loop platform Qt
app: game trade computer loop codec net platform present Qt
tools: game trade computer loop codec net platform present app Qt
tests: game trade computer loop codec net platform present app tools Qt
'
status=0
for folder in $ours; do
  allowed=$(printf '%s\n' "$rules" | sed -n "s/^$folder:\(.*\)/\1/p")
  files=$(find "$folder" -name '*.h' -o -name '*.cpp' 2>/dev/null)
  [ -n "$files" ] || continue
  forbidden=""
  for other in $ours; do
    [ "$other" = "$folder" ] && continue
    case " $allowed " in *" $other "*) ;; *) forbidden="$forbidden|$other/" ;; esac
  done
  case " $allowed " in *" Qt "*) ;; *) forbidden="$forbidden|Q[A-Za-z]|qt" ;; esac
  [ -n "$forbidden" ] || continue
  bad=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](${forbidden#|})" $files)
  if [ -n "$bad" ]; then
    echo "$folder/ may use only:${allowed:- the standard library}; it includes:"
    echo "$bad"
    status=1
  fi
done
# Network play's protocol and sessions are Qt-free; only its transport uses Qt.
bad=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|qt|platform/|present/|app/)' \
  $(ls net/*.h net/*.cpp 2>/dev/null | grep -v '^net/transport\.'))
if [ -n "$bad" ]; then
  echo "net/ outside transport.* includes no Qt; it includes:"
  echo "$bad"
  status=1
fi
# desktop/ holds no code.
if [ -n "$(find desktop -name '*.h' -o -name '*.cpp' 2>/dev/null)" ]; then
  echo "desktop/ holds code"
  status=1
fi
[ $status -eq 0 ] && echo "layering ok"
exit $status
