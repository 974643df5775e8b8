#!/usr/bin/env bash
# One run of the playtest tool. Each row is a command and a pattern that its answer must hold.
set -euo pipefail
playtest=$(realpath "${1:?give the playtest tool}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >commands <<'END'
view                    => "room":"rm_logo"*"player":null,"walkers":[[]],"textbox":null,"camera":null,
map                     => "ok":false
step 90                 => "ok":true
choose Nonsense         => "ok":false
choose Start            => "ok":true
dialog yes              => "ok":false
click 160 140           => "ok":true
dialog yes Jo Ann       => "ok":true
view                    => "buttons":[[]"Boy","Girl","Back"]
choose Girl             => "ok":true
set season "Fall"       => "ok":true
set Event[0] 1          => "ok":true
set Event_Lenna 2.05    => "ok":true
set inv_num[3] 7        => "ok":true
set inv_num[30] 1       => "ok":false
set beehive [1,2,3,"x"] => "ok":false
set gold 1.5            => "ok":false
set facing 45           => "ok":false
set gold {              => "ok":false
step 5 more             => "ok":false
                        => "ok":false
state                   => "season":"Fall"*"name":"Jo Ann"*"gold":500,"debt":500000,*"inv_num":[[]0,0,0,7,
state                   => "beehive":[[]0,0,0,0]*"Event_Lenna":2.05,
enter rm_nowhere 0 0    => "ok":false
enter rm_farm 256 576   => "ok":true
map                     => "tiles":[[]"#*W*"warps":[[]{"x":
step 30                 => "ok":true
view                    => "camera":{"x":32,"y":432},
down Right              => "ok":true
step 3                  => "ok":true
up Right                => "ok":true
step 20                 => "ok":true
view                    => "room":"rm_farm"*"y":576,"direction":0}
press Enter             => "ok":true
view                    => "menu":0,"shop":-1,"mfade":1,
enter rm_farm 256 576   => "ok":true
talk Lenna              => "ok":true
step 40                 => "ok":true
view                    => "textbox":{"event":-1,*"name":"Lenna"*"active":1}
box 0                   => "ok":true
view                    => "textbox":{"event":0,"sub":0,
shot no/such/folder.png => "ok":false
shot the farm.png       => "ok":true
END

sed 's/ *=> .*//' commands | "$playtest" --seed 7 --dir saves >answers
faults=0
while IFS= read -r row; do
    IFS= read -r answer <&3 || answer=nothing
    [[ $answer == *${row#*=> }* ]] || { echo "$row, but got: $answer" && faults=1; }
done <commands 3<answers

grep -q '"Jo Ann"' saves/KJ1.ini
[[ $(identify -format '%m %wx%h' 'the farm.png') == 'PNG 1200x800' ]]
exit $faults
