#!/usr/bin/env python3
"""Holds the folder graph of src/: every include must point down the layers or stay in its
own folder, and no folder declares a function that only a folder above it defines (a reach
upward at link time, which no include shows). Run as `check_layers.py <source root>`; lists
each include and each such declaration that breaks the graph and exits 1 if there is one.

The studio's layers, bottom first (a folder may include its own files and those of the
layers below it, never a folder of its own layer or above):
    format              the compiled files' layouts (plain C), included by both sides
    core                the floor of the studio: records, streams, services
    items, plc, macro   the drawing items; addresses, links and the driver catalogue; macro records
    editor, controls, newproject
                        the scene, its tools and undo commands; the panel controls; the wizard
    project             the open project (the document), its file, archive and scene stream
    dialogs, gallery, macroeditor
                        property pages and dialogs, the picture gallery, the macro editor window
                        and its dialogs: they take the project
    compiler, transfer, controllers/editor, controllers/plc, controllers/macro, controllers/screen
                        the controllers: each subsystem's commands, working on the project
                        (controllers/screen: the project tree and the screen and window commands)
    mainwindow, app     the top, with src/main.cpp
A subsystem whose own classes lie below the project keeps its controller in controllers/<subsystem>/,
a unit of the controllers' layer.
Only src/mainwindow/ and src/main.cpp include the main window's header.

Apart from the studio: simulator/ includes only simulator/ and format/ (format holds the
compiled files' layouts both sides read); helpdoc/ and plc/addrlib/ are libraries loaded
by name and include only themselves. Nothing in the studio includes any of the three.

Every studio include names its folder ("core/plcaddress.h"), never a bare file name.
"""
import os
import re
import sys

LAYERS = [
    {"format"},
    {"core"},
    {"items", "plc", "macro"},
    {"editor", "controls", "newproject"},
    {"project"},
    {"dialogs", "gallery", "macroeditor"},
    {"compiler", "transfer", "controllers/editor", "controllers/plc", "controllers/macro", "controllers/screen"},
    {"mainwindow", "app"},
]
# Folders that may include less than their layer allows.
ONLY = {
    "format": {"format"},
}
# Edges between folders of one layer; add one only where it keeps the graph free of cycles.
# The wizard builds the first screen of a new project. The transfer reads the picture figures
# and the font option of the last compile from its result (compiler/compileresult.h). The
# property pages and dialogs take pictures from the gallery (gallery/imagelibrarydialog.h).
PEER_EDGES = {("newproject", "editor"), ("transfer", "compiler"), ("dialogs", "gallery")}
# Subfolders that are units of their own.
SUBUNITS = ("plc/addrlib", "controllers/editor", "controllers/plc", "controllers/macro", "controllers/screen")

APART = {
    "simulator": {"simulator", "format"},
    "helpdoc": {"helpdoc"},
    "plc/addrlib": {"plc/addrlib"},
}
TOP = "mainwindow"

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cpp")


def layer_of(folder):
    for index, layer in enumerate(LAYERS):
        if folder in layer:
            return index
    return None


def unit_of(src_root, path):
    """The folder a file of src/ belongs to for the graph: a subunit such as 'plc/addrlib',
    'simulator', a studio folder, or TOP for main.cpp."""
    rel = os.path.relpath(path, src_root).replace(os.sep, "/")
    parts = rel.split("/")
    if len(parts) == 1:
        return TOP
    for sub in SUBUNITS:
        if rel.startswith(sub + "/"):
            return sub
    if parts[0] in LAYERS[-1] or parts[0] in APART:
        return parts[0]
    return parts[0]


def target_unit(src_root, path):
    rel = os.path.relpath(path, src_root).replace(os.sep, "/")
    for sub in SUBUNITS:
        if rel.startswith(sub + "/"):
            return sub
    parts = rel.split("/")
    return TOP if len(parts) == 1 else parts[0]


def resolve(src_root, including, name, quoted, unit):
    """The file an include names, searched as the compiler does; None for generated or
    outside headers."""
    roots = []
    if quoted:
        roots.append(os.path.dirname(including))
    roots.append(src_root)
    if unit == "simulator":
        roots.append(os.path.join(src_root, "simulator"))
    for root in roots:
        candidate = os.path.normpath(os.path.join(root, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def allowed(unit, target):
    if unit == target:
        return True
    if unit in APART or target in APART:
        return unit in APART and target in APART[unit]
    if unit in ONLY:
        return target in ONLY[unit]
    unit_layer, target_layer = layer_of(unit), layer_of(target)
    if unit_layer is None or target_layer is None:
        return False
    if target_layer < unit_layer:
        return True
    return target_layer == unit_layer and (unit, target) in PEER_EDGES


def check(src_root):
    src_root = os.path.abspath(src_root)
    faults = []
    for folder, _dirs, files in os.walk(src_root):
        for file in sorted(files):
            if not file.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, file)
            unit = unit_of(src_root, path)
            rel = os.path.relpath(path, src_root)
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quoted, name = match.group(1) == '"', match.group(2)
                    # The main window's generated form belongs to the frame alone.
                    if os.path.basename(name) == "ui_mainwindow.h" and unit not in (TOP, "app"):
                        faults.append(f"src/{rel}:{number}: {match.group(0).strip()}: {unit} may not include the main window's form")
                        continue
                    found = resolve(src_root, path, name, quoted, unit)
                    if not found or not found.startswith(src_root + os.sep):
                        continue
                    target = target_unit(src_root, found)
                    where = f"src/{rel}:{number}: {match.group(0).strip()}"
                    if not allowed(unit, target):
                        faults.append(f"{where}: {unit} may not include {target}")
                    elif "/" not in name and unit not in APART:
                        faults.append(f"{where}: name the header's folder")
    return faults


# A free function declared at the left margin of a header, and one defined at the left margin
# of a source (its name may be qualified by a namespace or class).
DECLARATION = re.compile(r"^(?:[A-Za-z_][\w:<>,*& ]*?[\s*&])([A-Za-z_]\w*)\s*\([^;{]*\)\s*(?:const\s*)?;\s*(?://.*)?$")
DEFINITION = re.compile(r"^(?:[A-Za-z_][\w:<>,*& ]*?[\s*&])((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)\s*\(")
NOT_DECLARATIONS = ("return", "using", "typedef", "friend")


def upward_definitions(src_root):
    """Each free function a studio header declares that no file of its own layer or below
    defines while a folder above does: the lower folder would call up into that folder."""
    src_root = os.path.abspath(src_root)
    declared, defined = {}, {}
    for folder, _dirs, files in os.walk(src_root):
        for file in sorted(files):
            if not file.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, file)
            unit = unit_of(src_root, path)
            if unit in APART:
                continue
            rel = os.path.relpath(path, src_root)
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    if file.endswith(".h"):
                        match = DECLARATION.match(line)
                        if match and "operator" not in line and not line.startswith(NOT_DECLARATIONS):
                            declared.setdefault(match.group(1), []).append((unit, f"src/{rel}:{number}"))
                    else:
                        match = DEFINITION.match(line)
                        if match and not line.rstrip().endswith(";"):
                            defined.setdefault(match.group(1).split("::")[-1], set()).add(unit)
    faults = []
    for name, places in sorted(declared.items()):
        units = defined.get(name, set())
        for unit, where in places:
            layer = layer_of(unit)
            if layer is None or unit in units:
                continue
            layers = [layer_of(u) for u in units if layer_of(u) is not None]
            above = sorted(u for u in units if layer_of(u) is not None and layer_of(u) > layer)
            if above and min(layers) > layer:
                faults.append(f"{where}: {name}: {unit} declares what only {', '.join(above)} defines")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    faults = check(sys.argv[1]) + upward_definitions(sys.argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) or declaration(s) break the folder graph (see scripts/check_layers.py)")
        return 1
    print("The includes and declarations of src/ keep to the folder graph.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
