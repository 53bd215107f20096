"""Writes generated files, or checks them, for the art generators under tools/.

sync(root, files, folders, tag, script, check): `files` maps each full path to its text. Files
in `folders` that the generator no longer makes are stale and removed; files whose text differs
are written. With check, nothing is touched: each stale file is listed and the return is 1 when
any is.
"""
import os


def sync(root, files, folders, tag, script, check):
    stale = []
    for d in folders:
        for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            full = os.path.join(d, name)
            if full not in files:
                stale.append(full)
                if not check:
                    os.remove(full)
    for path, text in sorted(files.items()):
        try:
            with open(path, encoding="utf-8") as fh:
                same = fh.read() == text
        except OSError:
            same = False
        if same:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
    if check:
        for s in stale:
            print("%s: out of date: %s" % (tag, os.path.relpath(s, root)))
        if stale:
            print("%s: run python3 %s and commit the result" % (tag, script))
        return 1 if stale else 0
    print("%s: %d files (%d changed)" % (tag, len(files), len(stale)))
    return 0
