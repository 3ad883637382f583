#!/usr/bin/env bash
# Runs what scripts/play and scripts/test source to build as the user: started by sudo for a user, they go on as that
# user; a user who is not root stops with one line where root made the build folder or the checkout, and goes on where
# the user owns them; root that sudo did not start for a user names the other user whose checkout it builds in. Needs
# root; exits with 77, the skip, for anyone else.
# usage: AsYourself.bash <scripts folder>
set -euo pipefail
((EUID == 0)) || { echo "Skipped: only root can make another user's folders."; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$1/as-yourself.bash" "$work/as-yourself.bash" # where nobody can read it, wherever the checkout is
failed=0

# expect <case> <expected status> <expected output> <command>...
expect() {
    local status=0 output
    output=$("${@:4}" 2>&1) || status=$?
    [[ $status == "$2" && $output == "$3" ]] && return
    printf 'FAILED: %s\n  ended with %s and said:\n%s\n  instead of %s and:\n%s\n' "$1" "$status" "$output" "$2" "$3"
    failed=1
}

# Started by sudo: a copy of bash named sudo stands for it, as the parent of the script.
cp "$(command -v bash)" "$work/sudo"
script='source "$1"; as_the_user_behind_sudo id -un; id -un'
behind() { SUDO_USER=$1 "$2" -c "bash -c '$script' - $work/as-yourself.bash; :"; }
expect "started by sudo for nobody" 0 $'Going on as nobody, for whom sudo started this: root was needed for the packages alone.\nnobody' \
    behind nobody "$work/sudo"
expect "a root shell that sudo opened for nobody" 0 root behind nobody bash
expect "started by sudo for root" 0 root behind root "$work/sudo"

# A checkout of nobody's, whose build folder root has made in part or whole. nobody is outside the sudo group, or in
# it, and the command that the line gives is run as nobody would paste it, over stand-ins for sudo and su that run it
# as root.
checkout="$work/a checkout"
mkdir -p "$checkout/build/release/core" "$work/bin"
touch "$checkout/build/release/core/Time.o"
chown -R nobody:nogroup "$checkout"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
printf '#!/bin/sh\n[ "$1" = -c ] && exec sh -c "$2"\n' >"$work/bin/su"
chmod +x "$work/bin"/*
# check [<runner>...]: the check of the checkout, as root or as the runner makes it.
check() {
    env PATH="$work/bin:$PATH" "$@" bash -c 'source "$1"; need_own_build_folder "$2" "$2/build/release"' - \
        "$work/as-yourself.bash" "$checkout"
}
# expect_mended <case> <expected line> <runner>...: the check as the runner stops with the line, and after the command
# that the line gives, the check passes.
expect_mended() {
    expect "$1" 1 "$2" check "${@:3}"
    local command=${2#*; }
    command=${command#"with root's password, "}
    (PATH="$work/bin:$PATH" && eval "${command% mends that.}")
    expect "$1, mended" 0 "" check "${@:3}"
}
as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
as_sudoer=(setpriv --reuid=nobody --regid=nogroup --groups=sudo)
build=$(printf %q "$checkout/build")
expect "nobody's own build folder" 0 "" check "${as_nobody[@]}"
expect "root in nobody's build folder" 0 "" check
chown root "$checkout/build/release/core/Time.o"
expect_mended "a file of root's in it" "The build folder $checkout/build holds root's files \
($checkout/build/release/core/Time.o), so nobody cannot build in it; with root's password, su -c 'chown -R nobody: \
$build' mends that." "${as_nobody[@]}"
chown -R root "$checkout/build"
expect "a build folder of root's" 1 "The build folder $checkout/build is root's, so nobody cannot build in it; with \
root's password, su -c 'chown -R nobody: $build' mends that." check "${as_nobody[@]}"
expect_mended "a build folder of root's, for a member of the sudo group" "The build folder $checkout/build is root's, \
so nobody cannot build in it; sudo chown -R nobody: $build mends that." "${as_sudoer[@]}"
rm -r "$checkout/build"
chown root "$checkout"
expect_mended "a checkout of root's" "The checkout $checkout is root's, so nobody cannot build in it; with root's \
password, su -c 'chown -R nobody: $(printf %q "$checkout")' mends that." "${as_nobody[@]}"

# Root that sudo did not start for a user, running scripts/play and scripts/test over stand-ins for dpkg-query, cmake,
# ctest and the game: in a checkout of nobody's, one line names nobody before the build; in root's, nothing is added.
checkout="$work/scripts' checkout"
mkdir -p "$checkout/scripts" "$checkout/build/release"
cp "$1"/{play,test,install-packages,packages.txt,as-yourself.bash} "$checkout/scripts/"
printf '#!/bin/sh\nprintf installed\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho %s\n' building >"$work/bin/cmake"
printf '#!/bin/sh\necho %s\n' testing >"$work/bin/ctest"
printf '#!/bin/sh\necho %s\n' playing >"$checkout/build/release/nubrel"
chmod +x "$work/bin"/* "$checkout/build/release/nubrel"
as_root=(env -u SUDO_USER PATH="$work/bin:$PATH")
for script in play test; do
    [[ $script == play ]] && ran=$'building\nbuilding\nplaying' || ran=$'building\nbuilding\ntesting'
    chown -R nobody:nogroup "$checkout"
    expect "root's scripts/$script in nobody's checkout" 0 "Building as root in nobody's checkout \
$(printf %q "$checkout"), so its build folder will be root's: to keep it nobody's, install the packages alone with \
scripts/install-packages $script and run the scripts as nobody."$'\n'"$ran" "${as_root[@]}" "$checkout/scripts/$script"
    chown -R root:root "$checkout"
    expect "root's scripts/$script in root's checkout" 0 "$ran" "${as_root[@]}" "$checkout/scripts/$script"
done
exit $failed
