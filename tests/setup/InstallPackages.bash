#!/usr/bin/env bash
# Runs scripts/install-packages for a user who is not root, over stand-ins for dpkg-query, sudo, apt-get and the id that
# tells the sudo group's members apart: a sudo that refuses is named as such, with the missing packages and the command
# that root runs for them, after the word to run it again for a member of the sudo group; a sudo that lets the install
# through to an apt-get that fails leaves the word to apt-get. Root runs it as nobody.
# usage: InstallPackages.bash <scripts folder>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
checkout="$work/a checkout"
mkdir -p "$checkout/scripts" "$work/bin" "$work/refusing" "$work/refusing-sudoer" "$work/letting"
cp "$1/install-packages" "$1/packages.txt" "$1/as-yourself.bash" "$checkout/scripts/"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query" # nothing is installed
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
[ "$1" = update ] && exit 0
echo "E: Unable to locate package fonts-quicksand" >&2
exit 100
EOF
printf '#!/bin/sh\necho "Sorry, user $(id -un) may not run sudo on this host." >&2\nexit 1\n' >"$work/refusing/sudo"
printf '#!/bin/sh\n[ "$1" = -v ] && exit 0\nexec "$@"\n' >"$work/letting/sudo"
cp "$work/refusing/sudo" "$work/refusing-sudoer/sudo"
# stand_in_id <folder> <groups>: an id whose -Gn names these groups, the sudo group for the sudoer alone.
stand_in_id() {
    printf '#!/bin/sh\nif [ "$1" = -Gn ]; then echo "%s"; else exec %q "$@"; fi\n' "$2" "$(command -v id)" >"$work/$1/id"
}
stand_in_id refusing users
stand_in_id refusing-sudoer "users sudo"
chmod -R a+rX "$work"
chmod +x "$work"/*/*
runner=() user=$(id -un)
((EUID)) || { runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups); user=nobody; }
failed=0

# expect <case> <expected status> <text that the output holds> <text that it must not hold, or nothing> <folder to run
# in> <sudo> <group>
expect() {
    local status=0 output
    output=$(cd "$5" && "${runner[@]}" env PATH="$work/$6:$work/bin:$PATH" "$checkout/scripts/install-packages" "$7" \
        2>&1) || status=$?
    [[ $status == "$2" && $output == *"$3"* && ($4 == "" || $output != *"$4"*) ]] && return
    printf 'FAILED: %s\n  ended with %s and said:\n%s\n' "$1" "$status" "$output"
    failed=1
}

play=$(awk '/^\[test\]/ {exit} /^\[play\]/ {on = 1; next} on && NF' "$checkout/scripts/packages.txt" | xargs)
expect "a sudo that refuses, from the checkout" 1 "Installing the Debian packages that the game needs to build, and \
what they need in turn: $play
Sorry, user $user may not run sudo on this host.
sudo refused, so these Debian packages are still missing: $play
With root's password, this installs them alone:

    su -c 'scripts/install-packages play'

Then run this again as yourself: once the packages are in place, the scripts build and run as you." \
    "apt-get says why" "$checkout" refusing play
expect "a sudo that refuses a member of the sudo group" 1 "
sudo refused, so these Debian packages are still missing: $play
You are in the sudo group: run this again in a terminal and give sudo your own password.
Or, with root's password, this installs them alone:

    su -c 'scripts/install-packages play'
" "" "$checkout" refusing-sudoer play
expect "a sudo that refuses, from elsewhere" 1 "
    su -c '$(printf %q "$checkout/scripts/install-packages") test'
" "" "$work" refusing test
expect "a sudo that lets through to an apt-get that fails" 1 "
E: Unable to locate package fonts-quicksand
Installing the packages failed; apt-get says why above." "sudo refused" "$checkout" letting play
exit $failed
