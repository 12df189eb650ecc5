#!/usr/bin/env python3
"""moc behind a cache, for AUTOMOC.

Usage: moccache.py <moc> <source folder> <cache folder> <moc arguments...>

A build whose compiles all hit the compiler cache still runs moc on every file with a Q_OBJECT,
and each run parses the Qt and standard headers again (about a second each). This keeps moc's
output and dependency file, keyed as the compiler cache keys a compile in its depend mode: the
moc program, the arguments and the input's content pick a manifest; an entry of it is used only
while every file moc read (its dependency file) has the content it had, and no file has since
appeared in an include folder searched before the one a file was read from. Paths inside the source
folder are stored relative to it, so a clone in another folder hits too. Any run that is not a
plain moc run of one file with -o and --output-dep-file goes to moc unchanged.
"""
import hashlib
import json
import os
import sys
import time

BASE = "@BASE@"
KEEP_ENTRIES = 4
UNUSED_DAYS = 30


def file_digest(path, memo, root):
    """The content's hash for a file of the source folder (a clone's files are all new); size
    and time for one outside it (the system's headers, which change only with a package)."""
    if path not in memo:
        try:
            if path.startswith(root):
                with open(path, "rb") as f:
                    memo[path] = hashlib.sha256(f.read()).hexdigest()
            else:
                st = os.stat(path)
                memo[path] = "%d:%d" % (st.st_size, st.st_mtime_ns)
        except OSError:
            memo[path] = None
    return memo[path]


def parse_deps(text):
    """The files of a make rule written by moc (one target, escaped spaces)."""
    body = text.replace("\\\n", " ")
    _, _, deps = body.partition(": ")
    files, cur, i = [], "", 0
    while i < len(deps):
        c = deps[i]
        if c == "\\" and i + 1 < len(deps) and deps[i + 1] == " ":
            cur += " "
            i += 2
            continue
        if c.isspace():
            if cur:
                files.append(cur)
            cur = ""
        else:
            cur += c
        i += 1
    if cur:
        files.append(cur)
    return files


def include_folders(args):
    """The -I folders in the order moc searches them."""
    folders, i = [], 0
    while i < len(args):
        a = args[i]
        if a == "-I" and i + 1 < len(args):
            folders.append(os.path.normpath(args[i + 1]))
            i += 2
            continue
        if a.startswith("-I") and len(a) > 2:
            folders.append(os.path.normpath(a[2:]))
        i += 1
    return folders


def shadowing_paths(dep, folders):
    """Where a file would shadow dep: the same name in each include folder searched before the
    one dep was found in. A file made there later changes what moc reads, and none of the files
    it read changes."""
    dep = os.path.normpath(dep)
    for k, folder in enumerate(folders):
        prefix = folder.rstrip("/") + "/"
        if dep.startswith(prefix):
            name = dep[len(prefix):]
            return [os.path.join(earlier, name) for earlier in folders[:k]]
    return []


def write_atomic(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = "%s.tmp%d" % (path, os.getpid())
    try:
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        raise


def prune(cache_dir):
    """Drops manifests no build has used for a month (a hit touches its manifest)."""
    limit = time.time() - UNUSED_DAYS * 86400
    for folder, _, files in os.walk(cache_dir):
        for name in files:
            path = os.path.join(folder, name)
            try:
                if os.stat(path).st_mtime < limit:
                    os.unlink(path)
            except OSError:
                pass


def main(argv):
    moc, source_dir, cache_dir, args = argv[1], argv[2], argv[3], argv[4:]
    if os.environ.get("CCACHE_DISABLE"):
        os.execv(moc, [moc] + args)
    output, inputs, dep_wanted = None, [], False
    i = 0
    while i < len(args):
        a = args[i]
        if a == "-o" and i + 1 < len(args):
            output = args[i + 1]
            i += 2
            continue
        if a == "--output-dep-file":
            dep_wanted = True
        elif a in ("--include", "-I", "-D", "-U", "-f", "-b", "-p", "-M", "--dep-file-path",
                   "--dep-file-rule-name", "--compiler-flavor"):
            i += 2
            continue
        elif not a.startswith("-"):
            inputs.append(a)
        i += 1
    plain = (output and dep_wanted and len(inputs) == 1 and not inputs[0].startswith("@")
             and "--dep-file-path" not in args and "--output-json" not in args)
    if not plain:
        os.execv(moc, [moc] + args)

    root = os.path.realpath(source_dir).rstrip("/") + "/"

    def relative(text):
        return text.replace(root, BASE + "/")

    def absolute(text):
        return text.replace(BASE + "/", root)

    memo = {}
    folders = include_folders(args)
    st = os.stat(moc)
    key = hashlib.sha256()
    key.update(json.dumps([os.path.realpath(moc), st.st_size, st.st_mtime_ns,
                           [relative(a) for a in args]]).encode())
    key.update((file_digest(inputs[0], memo, root) or "").encode())
    digest = key.hexdigest()
    manifest_path = os.path.join(cache_dir, digest[:2], digest[2:] + ".json")
    dep_path = output + ".d"

    entries = []
    try:
        with open(manifest_path, encoding="utf-8") as f:
            entries = json.load(f)
        for entry in entries:
            if all(file_digest(absolute(p), memo, root) == h for p, h in entry["deps"]) and \
                    not any(os.path.exists(q) for p, _ in entry["deps"]
                            for q in shadowing_paths(absolute(p), folders)):
                write_atomic(output, absolute(entry["output"]).encode("utf-8"))
                write_atomic(dep_path, absolute(entry["depfile"]).encode("utf-8"))
                os.utime(manifest_path)
                return 0
    except (OSError, ValueError, KeyError, TypeError):
        entries = []  # no manifest, or a damaged one: moc runs and a new one replaces it

    # A file saved while moc runs may hold other text than moc read: such a run is not kept.
    # (Timestamps are coarse; the margin keeps a save just before the start out as well.)
    started = time.time_ns() - 10_000_000
    status = os.spawnv(os.P_WAIT, moc, [moc] + args)
    if status != 0:
        return status
    try:
        with open(output, encoding="utf-8", newline="") as f:
            out_text = f.read()
        with open(dep_path, encoding="utf-8", newline="") as f:
            dep_text = f.read()
    except (OSError, UnicodeDecodeError):
        return 0
    deps = []
    for p in parse_deps(dep_text):
        h = file_digest(p, memo, root)
        try:
            saved_during_run = os.stat(p).st_mtime_ns >= started
        except OSError:
            saved_during_run = True
        if h is None or saved_during_run:
            return 0
        deps.append([relative(p), h])
    entries = [{"deps": deps, "output": relative(out_text), "depfile": relative(dep_text)}] + entries
    try:
        write_atomic(manifest_path, json.dumps(entries[:KEEP_ENTRIES]).encode("utf-8"))
        if os.urandom(1)[0] < 4:
            prune(cache_dir)
    except OSError:
        pass  # a cache that cannot be written costs a rerun of moc, nothing else
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
