#!/usr/bin/env python3
"""Makes the host's class archive: the JDK's classes that the host loads, mapped from one file as the JVM starts. The
JDK's own archive holds three times as many, most of which the host never loads.

The JVM names those that it loads on its way to the host's main class; those that the host loads once it runs, which
only a run with a window shows, are listed in the second file. A class left out is read from the JDK as usual.

usage: class_archive.py JAVA HOST_JAR CLASS_LIST ARCHIVE
"""

import subprocess
import sys
import tempfile
from pathlib import Path

MAIN = "quillo.host.Main"
# Those that decide which classes the JVM loads, as the launcher gives them.
FLAGS = ["-Xint", "-XX:+UseSerialGC", "-Xrs"]


def jdk_classes(names):
    """The host's own are read from its jar, whose path differs once it is installed."""
    return [name for name in names if name and not name.startswith(("#", "quillo/", "engine/"))]


def make(java, jar, listed, archive):
    with tempfile.TemporaryDirectory() as folder:
        loaded = Path(folder) / "loaded"
        run = [java, "-Xshare:off", *FLAGS, f"-XX:DumpLoadedClassList={loaded}", f"-Xbootclasspath/a:{jar}", "--dry-run"]
        if subprocess.run([*run, MAIN]).returncode != 0:
            return False
        names = jdk_classes(loaded.read_text().splitlines())
        names += [name for name in jdk_classes(Path(listed).read_text().splitlines()) if name not in names]
        classes = Path(folder) / "classes"
        classes.write_text("\n".join(names) + "\n")
        dump = [java, "-Xshare:dump", *FLAGS, f"-XX:SharedClassListFile={classes}", f"-XX:SharedArchiveFile={archive}"]
        return subprocess.run(dump, stdout=subprocess.DEVNULL).returncode == 0


def main():
    java, jar, listed, archive = sys.argv[1:]
    Path(archive).unlink(missing_ok=True)
    if not make(java, jar, listed, archive):
        # An empty archive names no JVM, so the launcher leaves it out and the JVM keeps its own.
        print("class_archive.py: this JVM cannot archive classes; the game starts without an archive of its own")
        Path(archive).write_bytes(b"")


main()
