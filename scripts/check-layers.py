#!/usr/bin/env python3
"""Checks that the code follows the dependency arrows the CMake files declare.

Usage: check-layers.py BUILD_DIR/layers.txt SOURCE_DIR

layers.txt (written at configure time by cmake/Layers.cmake) lists every target with its kind,
folder, sources and direct dependencies. A file belongs to the target that lists it, a header to
the target of its .cpp, else to the library of its folder (or the nearest folder above);
a *Fixture.h header is test code of its folder. The checks:
- every #include "..." names a file of the including target or of a target it depends on,
  directly or through others, and so does every #include <...> naming a file of the tree (the
  repository root is on every include path); test code is included by test code only;
- a test links no library that depends on its own library (the one beside it, or the one its
  LAYER names), also not through test support;
- a library of the product links no test support;
- a library's folder is added after the folders of the libraries it depends on.
Prints one line per finding and exits 1 when there is any.
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
CODE = (".h", ".hpp", ".cpp", ".cc")
SKIPPED_FOLDERS = {"build", ".git"}


class Target:
    def __init__(self, name, kind, folder):
        self.name = name
        self.kind = kind
        self.folder = folder
        self.sources = set()
        self.generated = set()
        self.deps = []
        self.layer = None


def read_manifest(path):
    targets, folder_order, generated = {}, {}, {}
    with open(path, encoding="utf-8") as manifest:
        for line in manifest:
            fields = line.split()
            if not fields:
                continue
            if fields[0] == "folder":
                folder_order.setdefault(fields[2], int(fields[1]))
            elif fields[0] == "target":
                targets[fields[1]] = Target(fields[1], fields[2], fields[3])
            elif fields[0] == "source":
                targets[fields[1]].sources.add(fields[2])
            elif fields[0] == "generated":
                generated[fields[2]] = fields[1]
                targets[fields[1]].generated.add(fields[2])
            elif fields[0] == "dep":
                targets[fields[1]].deps.append(fields[2])
            elif fields[0] == "layer":
                targets[fields[1]].layer = fields[2]
    return targets, folder_order, generated


def closures(targets):
    found = {}

    def below(name):
        if name not in found:
            found[name] = set()
            for dep in targets[name].deps:
                found[name].add(dep)
                found[name] |= below(dep)
        return found[name]

    for name in targets:
        below(name)
    return found


def code_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders if s not in SKIPPED_FOLDERS and not s.startswith("build"))
        for name in sorted(files):
            if name.endswith(CODE):
                yield os.path.relpath(os.path.join(folder, name), root)


class Owners:
    """Which targets a file of the tree belongs to."""

    def __init__(self, targets):
        self.listed = defaultdict(set)
        self.libraries = defaultdict(set)
        self.tests = defaultdict(set)
        for target in targets.values():
            for source in target.sources:
                self.listed[source].add(target.name)
            # A library of generated code only owns no file of its folder.
            if target.kind in ("library", "support") and (target.sources or not target.generated):
                self.libraries[target.folder].add(target.name)
            if target.kind == "test":
                self.tests[target.folder].add(target.name)

    def is_fixture(self, path):
        return path.endswith("Fixture.h")

    def folder_library(self, path):
        folder = os.path.dirname(path)
        while True:
            found = self.libraries.get(folder or ".", set())
            if found:
                return folder, found
            if not folder:
                return None, set()
            folder = os.path.dirname(folder)

    def of(self, path):
        """The targets the file belongs to, or an error text."""
        if path in self.listed:
            return self.listed[path], None
        stem, extension = os.path.splitext(path)
        if extension in (".h", ".hpp"):
            for source in (stem + ".cpp", stem + ".cc"):
                if source in self.listed:
                    return self.listed[source], None
        if self.is_fixture(path):
            tests = self.tests.get(os.path.dirname(path), set())
            if tests:
                return tests, None
            return set(), "is a fixture in a folder without tests"
        folder, libraries = self.folder_library(path)
        if not libraries:
            return set(), "belongs to no library (its folder or one above it needs a CMakeLists.txt)"
        if len(libraries) > 1:
            return set(), "could belong to %s: name it in one of their SOURCES" % ", ".join(sorted(libraries))
        return libraries, None


def check(targets, folder_order, generated, root):
    below = closures(targets)
    owners = Owners(targets)
    findings = []

    def may_use(user, used):
        return used == user or used in below[user]

    def is_test_code(path, path_owners):
        return path.endswith("_test.cpp") or owners.is_fixture(path) or all(
            targets[t].kind == "test" for t in path_owners)

    for path in code_files(root):
        path_owners, error = owners.of(path)
        if error:
            findings.append("%s: %s" % (path, error))
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            lines = source.readlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1) or match.group(2)
            quoted = match.group(1) is not None
            if os.path.isfile(os.path.join(root, included)):
                included_owners, error = owners.of(os.path.normpath(included))
                if error:
                    continue  # reported for the included file itself
            elif included in generated:
                included_owners = {generated[included]}
            elif not quoted:
                continue  # a header of the compiler or of an installed library
            else:
                findings.append('%s:%d: includes "%s", which is neither in the tree nor generated'
                                % (path, number, included))
                continue
            if is_test_code(included, included_owners) and not is_test_code(path, path_owners):
                findings.append('%s:%d: includes "%s", test code, outside test code' % (path, number, included))
                continue
            if owners.is_fixture(included):
                # A fixture is for the tests of its folder's library and of the libraries above it.
                included_owners = owners.folder_library(included)[1] | included_owners
            for user in sorted(path_owners):
                if any(may_use(user, used) for used in included_owners):
                    continue
                findings.append('%s:%d: includes "%s" of %s, which %s does not depend on'
                                % (path, number, included, " or ".join(sorted(included_owners)), user))

    for target in sorted(targets.values(), key=lambda t: t.name):
        if target.kind == "test":
            folder_libraries = owners.libraries.get(target.folder, set())
            home = {target.layer} if target.layer else (folder_libraries & set(target.deps)) or folder_libraries
            for linked in sorted(below[target.name]):
                above = sorted(library for library in home if library in below[linked])
                if targets[linked].kind == "library" and above:
                    findings.append("%s: the test %s links %s, which depends on %s"
                                    % (target.folder, target.name, linked, " and ".join(above)))
        if target.kind == "library":
            for linked in sorted(below[target.name]):
                if targets[linked].kind == "support":
                    findings.append("%s: the library %s links the test support %s"
                                    % (target.folder, target.name, linked))
        if target.kind in ("library", "support"):
            for dep in target.deps:
                if folder_order[targets[dep].folder] > folder_order[target.folder]:
                    findings.append("%s: added before %s, the folder of its dependency %s"
                                    % (target.folder, targets[dep].folder, dep))
    return findings


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    targets, folder_order, generated = read_manifest(sys.argv[1])
    findings = check(targets, folder_order, generated, sys.argv[2])
    for finding in findings:
        print(finding)
    if findings:
        print("%d wrong-way dependencies; arrows point down only (see cmake/Layers.cmake)" % len(findings))
        return 1
    print("Every include and link follows the declared dependencies of %d targets" % len(targets))
    return 0


if __name__ == "__main__":
    sys.exit(main())
