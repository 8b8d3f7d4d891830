#!/bin/sh
# A run on an empty data folder leaves the defaults of a fresh install in the preference file.
#   fresh-install.sh DATA_DIR -- PROGRAM [ARG]...   (the run's --data-dir is DATA_DIR)
set -u
dir=$1
shift 2
rm -rf "$dir"
mkdir -p "$dir"
"$@" --data-dir "$dir" >/dev/null 2>&1 || { echo "fresh-install: the run failed"; exit 1; }
prefs=$dir/preferences.txt
[ -s "$prefs" ] || { echo "fresh-install: no preference file"; exit 1; }
for key in Screenshake Music SFX Moonwalk EveryPlay ScanLines Lillith Commando Mayan/00; do
  grep -qx "i \"$key\" 1" "$prefs" || { echo "fresh-install: \"$key\" is not 1"; cat "$prefs"; exit 1; }
done
grep -qx 'i "deployments" 15' "$prefs" || { echo "fresh-install: not 15 deployments"; cat "$prefs"; exit 1; }
grep -qx 's "Character" "Lillith"' "$prefs" || { echo "fresh-install: the character is not Lillith"; cat "$prefs"; exit 1; }
exit 0
