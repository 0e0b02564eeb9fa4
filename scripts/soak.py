#!/usr/bin/python3
"""Soak test: long seeded random key scripts run through the real program.

Each run generates a key script from its seed, weighted towards what a user
types (main menu digits and hot keys, editors' digits, picks by letter and by
blank, typed numbers and names, Enter, Esc, "[", "]", arrows, clicks on the
panel, the view keys), and runs `kelmira --headless --keys SCRIPT` in a
directory of its own inside a private mount namespace where every other mount
is read-only. A run passes when
  - the program ends with status 0 within the time limit and its standard
    error holds no sanitizer report;
  - every project file it saved loads again and regenerates
    (`kelmira --write-project`), and every DXF file it wrote is read by
    ezdxf's strict reader with no audit errors;
  - no file appeared in the source tree or the work directory outside the
    run's own directory (where the read-only mounts should keep any from
    appearing).

    scripts/soak.py --kelmira build-asan/kelmira --seed 1 --runs 4 --keys 20000
    scripts/soak.py ... --only-script 7 > keys.txt   # the script of seed 7

A failing run keeps its directory (key script, standard error, files) under
--work and prints how to run it again; passing runs are removed.
"""
import argparse
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time

# The headless screen: the smallest the program lays out for, since most of
# a sanitizer build's time per key goes to filling pixels. The panel lies at
# its foot: lines of max(H / 50 - 2, 7) pixels, the panel 8 lines high, its
# two button rows above it.
WIDTH, HEIGHT = 640, 480
LINE = max(HEIGHT // 50 - 2, 7)
PANEL_TOP = HEIGHT - 8 * LINE - 2 * (2 * LINE - 1)

VIEW_KEYS = ["B", "R", "V", "Z", "E", "G", "b", "r", "z", ",", "<", ".", ">", "!", "@",
             "$", "%", "?", ";", "{Tab}", "{Ctrl-B}", "{Ctrl-R}", "{Ctrl-N}", "{Ctrl-Q}",
             "{Ctrl-K}", "{Ctrl-E}", "{Ctrl-D}", "{Ctrl-V}", "{WheelUp}", "{WheelDown}",
             "{Ctrl-Left}", "{Ctrl-Right}", "{Ctrl-Up}", "{Ctrl-Down}", "+", "-", "/", "X"]
ARROWS = ["{Left}", "{Right}", "{Up}", "{Down}"]
OTHER_MOVES = ["{Shift-Left}", "{Shift-Right}", "{Shift-Up}", "{Shift-Down}", "{PgUp}",
               "{PgDn}", "{Home}", "{End}", "{Ctrl-Home}", "{Ctrl-End}"]
HOT_KEYS = ["I", "W", "Q", "Y", "O", "i", "w", "q", "y", "o"]
NAME_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-"


def typed_number(rng):
    """A number as a user types it: mostly sizes and counts a house has, now
    and then a slip (a forgotten point, a sign, an exponent)."""
    roll = rng.random()
    if roll < 0.45:
        text = str(rng.randint(0, 40))
    elif roll < 0.75:
        text = str(rng.randint(0, 1500))
    elif roll < 0.9:
        text = f"{rng.uniform(-50, 1500):.{rng.randint(0, 3)}f}"
    elif roll < 0.97:
        text = rng.choice(["-1", "-20", "0.389", "389", "1e3", "00", ".5", "-0", "2.5e2"])
    else:
        text = rng.choice(["99999", "1e10", "-2147483648", "3e38", "abc", "1..2", "--5"])
    return text


def typed_name(rng):
    return "".join(rng.choice(NAME_CHARS) for _ in range(rng.randint(1, 10)))


def click(rng, token="Click"):
    if rng.random() < 0.75:
        y = rng.randrange(PANEL_TOP, HEIGHT)
    else:
        y = rng.randrange(0, HEIGHT)
    return f"{{{token} {rng.randrange(0, WIDTH)} {y}}}"


# (weight, producer of a piece of script). Ctrl-Z is left out: its exit
# question takes the "0" that so often follows, and the run would end within
# a thousand keys; the end of the script closes the program instead.
def actions():
    return [
        (22, lambda r: r.choice("1234567890")),
        (5, lambda r: r.choice(HOT_KEYS)),
        (9, lambda r: r.choice("abcdefghijklmnopqrstuvwxyzABCDEFGHKLMNPSTU")),
        (6, lambda r: " "),
        (10, lambda r: typed_number(r) + ("{Enter}" if r.random() < 0.8 else "")),
        (2, lambda r: typed_name(r) + ("{Enter}" if r.random() < 0.8 else "")),
        (12, lambda r: "{Enter}"),
        (10, lambda r: "{Esc}"),
        (4, lambda r: r.choice("[]")),
        (8, lambda r: r.choice(ARROWS)),
        (2, lambda r: r.choice(OTHER_MOVES)),
        (5, lambda r: click(r)),
        (1, lambda r: click(r, "RClick")),
        (0.5, lambda r: click(r, "Move")),
        (0.3, lambda r: "{MClick 0 0}"),
        (6, lambda r: r.choice(VIEW_KEYS)),
        (2, lambda r: "{Bksp}"),
        (0.5, lambda r: r.choice("~`'\"()*&^#=|\\:")),
        (0.3, lambda r: "{Ctrl-" + r.choice("ACFGHJLOPSTUWXY") + "}"),
        (0.2, lambda r: "{CloseNo}"),
        (0.2, lambda r: f"{{Byte {r.randrange(128, 256)}}}"),
        (0.4, export),
    ]


def export(rng):
    """Back to the main menu, the house view's output to a file (DXF most
    often) under a typed name."""
    kind = rng.choice("2344567")
    return "{Esc}{Esc}{Esc}{Esc}Y02" + kind + typed_name(rng) + "{Enter}" + rng.choice(["", "Y"])


def key_script(seed, keys, marker_dir=None, marker_every=0):
    """The script of `seed` with about `keys` keys; with a marker directory,
    a screenshot token every `marker_every` keys shows how far a run got."""
    rng = random.Random(seed)
    table = actions()
    weights = [w for w, _ in table]
    pieces = []
    count = 0
    next_marker = marker_every
    line = 0
    while count < keys:
        _, make = rng.choices(table, weights)[0]
        piece = make(rng)
        pieces.append(piece)
        count += piece.count("{") + len(piece) - sum(len(t) for t in tokens(piece))
        line += len(piece)
        if line > 100:
            pieces.append("\n")
            line = 0
        if marker_dir is not None and marker_every and count >= next_marker:
            pieces.append(f"{{Shot {marker_dir}/reached-{next_marker:08d}.png}}\n")
            next_marker += marker_every
    return "".join(pieces), count


def tokens(piece):
    out = []
    start = piece.find("{")
    while start >= 0:
        end = piece.index("}", start)
        out.append(piece[start:end + 1])
        start = piece.find("{", end)
    return out


# Inside the private mount namespace: the run directory stays writable, every
# other mount but the kernel's own becomes read-only; then the program runs
# there with the run directory as its home.
ISOLATE = r'''
set -eu
run=$1; shift
mount --make-rprivate /
mount --bind "$run" "$run"
while read -r _ point _; do
  point=$(printf '%b' "$point")
  case "$point" in
    "$run"|/proc|/proc/*|/sys|/sys/*|/dev|/dev/pts|/dev/mqueue) continue ;;
  esac
  mount -o remount,bind,ro "$point" 2>/dev/null || true
done < /proc/self/mounts
if touch /.kelmira_soak_probe 2>/dev/null || touch "$(dirname "$run")/.kelmira_soak_probe" 2>/dev/null; then
  echo "soak: the file system outside the run directory is still writable" >&2
  exit 97
fi
cd "$run"
export HOME="$run"
exec "$@"
'''


def namespace_prefix():
    return ["unshare", "-m"] if os.geteuid() == 0 else ["unshare", "-r", "-m"]


def sanitizer_report(stderr):
    for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                 "SUMMARY: UndefinedBehaviorSanitizer", "kelmira: table"):
        if mark in stderr:
            return mark
    return None


def names_outside(roots, run_dir):
    """Every path below `roots` but the run directory, .git and the build
    directories at the top of the tree."""
    names = set()
    for root in roots:
        for path, dirs, files in os.walk(root):
            p = pathlib.Path(path)
            dirs[:] = [d for d in dirs
                       if p / d != run_dir and d != ".git"
                       and not (p == pathlib.Path(root) and d.startswith("build"))]
            names.update(str(p / name) for name in files + dirs)
    return names


def check_project(kelmira, path, scratch):
    """The saved project loads and regenerates: written anew in batch mode."""
    scratch.mkdir(exist_ok=True)
    shutil.copyfile(path, scratch / "P.DOM")
    result = subprocess.run([kelmira, "--write-project", "OUT.DOM", "P"], cwd=scratch,
                            capture_output=True, text=True, errors="replace", timeout=300)
    problem = None
    if result.returncode != 0 or not (scratch / "OUT.DOM").exists():
        problem = f"{path}: --write-project exit {result.returncode}: {result.stderr.strip()}"
    elif sanitizer_report(result.stderr):
        problem = f"{path}: --write-project: {result.stderr.strip()}"
    shutil.rmtree(scratch)
    return problem


def check_dxf(path):
    import ezdxf  # Debian's python3-ezdxf: run this script with /usr/bin/python3
    try:
        doc = ezdxf.readfile(str(path))
    except Exception as error:  # the strict reader refuses the file
        return f"{path}: ezdxf: {type(error).__name__}: {error}"
    auditor = doc.audit()
    if auditor.has_errors:
        return f"{path}: ezdxf audit: " + "; ".join(str(e.message) for e in auditor.errors)
    return None


def run_one(args, seed, work, source_root):
    run_dir = work / f"run-{seed}"
    if run_dir.exists():
        shutil.rmtree(run_dir)
    run_dir.mkdir(parents=True)
    run_dir = run_dir.resolve()
    marker_dir = run_dir / ".reached"
    marker_dir.mkdir()
    script, keys = key_script(seed, args.keys, marker_dir, args.marker_every)
    script_path = run_dir / ".keys.txt"
    script_path.write_text(script, encoding="utf-8")
    before = names_outside([source_root, work], run_dir)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", DBUS_SESSION_BUS_ADDRESS="disabled:",
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=1",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    command = namespace_prefix() + ["bash", "-c", ISOLATE, "isolate", str(run_dir),
                                    "timeout", "-k", "10", str(args.timeout),
                                    "prlimit", f"--cpu={args.cpu}",
                                    f"--fsize={args.max_file_mb << 20}", args.kelmira,
                                    f"--headless={WIDTH}x{HEIGHT}", "--keys", str(script_path)]
    started = time.monotonic()
    result = subprocess.run(command, capture_output=True, text=True, errors="replace", env=env)
    seconds = time.monotonic() - started
    (run_dir / ".stderr.txt").write_text(result.stderr)
    problems = []
    if result.returncode != 0:
        limit = {124: " (time limit)", 137: " (time limit)", 152: " (processor time limit)",
                 153: " (file size limit)"}
        problems.append(f"exit status {result.returncode}{limit.get(result.returncode, '')}")
    mark = sanitizer_report(result.stderr)
    if mark:
        problems.append(f"sanitizer report ({mark}), see {run_dir}/.stderr.txt")
    reached = len(list(marker_dir.iterdir()))
    projects = dxfs = 0
    for path in sorted(run_dir.rglob("*")):
        if not path.is_file() or path.parent == marker_dir or path.name.startswith("."):
            continue
        suffix = path.suffix.lower()
        if suffix == ".dom":
            projects += 1
            problem = check_project(args.kelmira, path, work / f"check-{seed}")
            if problem:
                problems.append(problem)
        elif suffix == ".dxf":
            dxfs += 1
            problem = check_dxf(path)
            if problem:
                problems.append(problem)
    outside = sorted(names_outside([source_root, work], run_dir) - before)
    if outside:
        problems.append("files appeared outside the run directory: " + ", ".join(outside[:10]))
    made = sorted(p.name for p in run_dir.iterdir() if not p.name.startswith("."))
    print(f"seed {seed}: {keys} keys, {seconds:.0f} s, script read to "
          f"{reached * args.marker_every if args.marker_every else '?'}+, "
          f"{projects} project files, {dxfs} DXF files, {len(made)} files "
          f"({', '.join(made[:8])}{'...' if len(made) > 8 else ''}): "
          f"{'FAILED' if problems else 'ok'}", flush=True)
    for problem in problems:
        print(f"  {problem}", flush=True)
    if problems:
        print(f"  again: scripts/soak.py --kelmira {args.kelmira} --seed {seed} --runs 1 "
              f"--keys {args.keys}", flush=True)
    else:
        shutil.rmtree(run_dir)
    return not problems, keys


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kelmira", required=True, help="the program (sanitizer build)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the first run")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--keys", type=int, default=20000, help="keys per run")
    # A loop that never ends uses the processor and meets the first limit; the
    # second, on the clock, is for a run that waits for ever, and is generous
    # because a busy machine gives a run a small share of a processor.
    parser.add_argument("--cpu", type=int, default=900, help="processor seconds per run")
    parser.add_argument("--timeout", type=int, default=7200, help="seconds per run")
    # No file a project gives is near this size; an output that grows without
    # end stops the run here instead of filling the disk.
    parser.add_argument("--max-file-mb", type=int, default=256, help="largest file a run may write")
    parser.add_argument("--marker-every", type=int, default=2000)
    parser.add_argument("--work", default=None, help="directory for the runs (default: temporary)")
    parser.add_argument("--only-script", action="store_true",
                        help="print the key script of --seed and exit")
    args = parser.parse_args()
    if args.only_script:
        sys.stdout.write(key_script(args.seed, args.keys)[0])
        return 0
    args.kelmira = str(pathlib.Path(args.kelmira).resolve())
    source_root = pathlib.Path(__file__).resolve().parent.parent
    keep = args.work is not None
    work = pathlib.Path(args.work or tempfile.mkdtemp(prefix="kelmira_soak_")).resolve()
    work.mkdir(parents=True, exist_ok=True)
    failed = 0
    total = 0
    started = time.monotonic()
    for seed in range(args.seed, args.seed + args.runs):
        ok, keys = run_one(args, seed, work, source_root)
        failed += not ok
        total += keys
    print(f"soak: {args.runs} runs, {total} keys, {time.monotonic() - started:.0f} s, "
          f"{failed} failed", flush=True)
    if not keep and not failed:
        shutil.rmtree(work)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
