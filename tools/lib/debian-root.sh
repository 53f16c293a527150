# Sourced by the scripts that make a pristine Debian root with mmdebstrap and run commands in it.
# debian_sources SUITE prints the Debian 12 entries of this machine's apt sources (deb822 or
# one-line, nothing else), their suites renamed from bookworm to SUITE (bookworm-updates becomes
# SUITE-updates), so that a root of a later release comes from the same archives.
# in_root ROOT COMMAND… runs COMMAND in ROOT, in a mount and process namespace of its own (so
# that nothing it mounts or leaves running outlives it), with the environment a fresh login as
# root has. The namespace's first process stays a plain shell that waits: the first process of a
# namespace gets no signal it has not asked for, which scripts that signal their parent do not
# expect.

debian_sources() {
    python3 - "$1" /etc/apt/sources.list /etc/apt/sources.list.d/* <<'EOF'
import re, sys
target = sys.argv[1]
suite = re.compile(r"^bookworm(-[a-z]+)?$")
renamed = lambda text: re.sub(r"\bbookworm\b", target, text)
for path in sys.argv[2:]:
    try:
        text = open(path).read()
    except (IsADirectoryError, FileNotFoundError):
        continue
    if path.endswith(".sources"):
        for stanza in re.split(r"\n\s*\n", text):
            fields = dict(re.findall(r"^([A-Za-z-]+):[ \t]*(.*)$", stanza, re.M))
            if ("deb" in fields.get("Types", "").split()
                    and fields.get("Enabled", "yes") != "no"
                    and all(suite.match(s) for s in fields.get("Suites", "-").split())):
                print(renamed("\n".join(line for line in stanza.strip().splitlines()
                                        if not line.lstrip().startswith("#"))) + "\n")
    elif path.endswith(".list"):
        for line in text.splitlines():
            words = re.sub(r"\[[^]]*\]", "", line).split()
            if len(words) >= 3 and words[0] == "deb" and suite.match(words[2]):
                print(renamed(line) + "\n")
EOF
}

in_root() {
    unshare --mount --pid --fork --propagation private -- bash -c '
        root=$1; shift
        mount -t proc proc "$root/proc"
        mount -t sysfs sysfs "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
        mount -t tmpfs -o mode=1777 tmp "$root/tmp"
        chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root TERM=dumb SHELL=/bin/bash LOGNAME=root USER=root "$@"
        exit $?' -- "$@"
}
