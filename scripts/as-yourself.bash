# Sourced by scripts/play, scripts/test and scripts/install-packages. They need root for the packages alone: a build
# folder or saves that root made would be of no use to the player afterwards, so they build and play as the player.

# may_sudo: whether Debian's sudoers lets this user in, as it does the members of the sudo group. It asks sudo nothing,
# so it needs no password; the messages use it to give the command that works for the user.
may_sudo() {
    command -v sudo >/dev/null && [[ " $(id -Gn) " == *" sudo "* ]]
}

# as_the_user_behind_sudo <command>...: when sudo itself started this script for a user, runs the command, which starts
# the script again, as that user. The packages are to be installed before.
as_the_user_behind_sudo() {
    ((EUID == 0)) && [[ ${SUDO_USER:-root} != root && $(</proc/$PPID/comm) == sudo ]] || return 0
    # sudo keeps the display but not the session's runtime folder, through which the sound server is reached.
    local runtime
    runtime=/run/user/$(id -u "$SUDO_USER")
    [[ -n ${XDG_RUNTIME_DIR-} || ! -d $runtime ]] || export XDG_RUNTIME_DIR=$runtime
    echo "Going on as $SUDO_USER, for whom sudo started this: root was needed for the packages alone." >&2
    exec runuser -u "$SUDO_USER" -- "$@"
}

# say_whose_checkout_root_builds_in <checkout> <group>: root that sudo did not start for a user (a root shell, su,
# sudo -i) builds as root. Where the checkout is another user's, one line says so before the build: the build folder
# will be root's, of no use to that user, and the line says what would keep it theirs.
say_whose_checkout_root_builds_in() {
    ((EUID == 0)) || return 0
    local owner
    owner=$(stat -c %U "$1")
    [[ $owner != root ]] || return 0
    echo "Building as root in $owner's checkout $(printf %q "$1"), so its build folder will be root's: to keep it" \
        "$owner's, install the packages alone with scripts/install-packages $2 and run the scripts as $owner." >&2
}

# need_own_build_folder <checkout> <build folder>: stops, with one line that says how to mend it, where root or
# another user made the build folder or the checkout, so that this user could not build in it. The mend is sudo's for
# a user whom sudo lets in, and root's through su for anyone else.
need_own_build_folder() {
    ((EUID)) || return 0
    local checkout=$1 build=$2 folder foreign whose user mend
    folder=$checkout/build
    if [[ -e $folder ]]; then
        foreign=$(find "$folder" -maxdepth 0 ! -user "$EUID" -print)
        [[ -n $foreign || ! -e $build ]] || foreign=$(find "$build" ! -user "$EUID" -print -quit)
        [[ -n $foreign ]] || return 0
        whose="The build folder $folder is $(stat -c %U "$foreign")'s"
        [[ $foreign == "$folder" ]] || whose="The build folder $folder holds $(stat -c %U "$foreign")'s files ($foreign)"
    elif [[ ! -w $checkout ]]; then
        folder=$checkout
        whose="The checkout $checkout is $(stat -c %U "$checkout")'s"
    else
        return 0
    fi
    user=$(id -un)
    mend="chown -R $user: $(printf %q "$folder")"
    if may_sudo; then
        mend="sudo $mend mends that"
    else
        mend="with root's password, su -c ${mend@Q} mends that"
    fi
    echo "$whose, so $user cannot build in it; $mend." >&2
    exit 1
}
