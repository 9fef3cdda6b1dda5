#!/usr/bin/env python3
"""Calibrates every ramp level from driving it: writes the levels (levelgen.py), drives each with the
autopilot through the game (`stuntline --level <name> --headless --autoplay --report FILE`), derives the
main-mission thresholds and the sub-mission targets from what it measured, writes them to
tools/levelgen/calibration.json and rewrites the catalogue with them (tools/make_catalogue.py reads that
file). The method is in docs/economy.md.

    python3 tools/levelgen/calibrate.py [--binary build/release/app/stuntline] [--jobs N]
"""
import argparse
import concurrent.futures
import json
import math
import os
import pathlib
import subprocess
import sys
import tempfile

import levelgen

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
OUT = pathlib.Path(__file__).resolve().parent / "calibration.json"

# The autopilot's time times these: 3, 2 and 1 star.
STAR_FACTORS = (1.05, 1.35, 1.8)
# Race time: met at or under the autopilot's time times this.
RACE_TIME_FACTOR = 1.15
# Measured amounts (air time, drift, nitro burnt) are asked for at this share of the autopilot's.
AMOUNT_SHARE = 0.9
TYPES = {"NitroMeter": 1, "NitroPickup": 2, "AirTime": 3, "RaceTime": 4, "ObstacleCrash": 5, "PerfectLevel": 6,
         "Drift": 7}
# The order sub missions are offered in, turned by the level so neighbours differ (as make_catalogue.py's pool).
POOL = ["NitroPickup", "AirTime", "PerfectLevel", "RaceTime", "ObstacleCrash", "Drift", "NitroMeter"]


def round_up(value, step=0.1):
    return math.ceil(value / step - 1e-9) * step


def target(kind, measured, race_time):
    """What the sub mission asks: reached by the autopilot's clean run, not by any finish."""
    if kind == "RaceTime":
        return round_up(race_time * RACE_TIME_FACTOR)
    if kind == "PerfectLevel":
        return 1.0
    if kind in ("NitroPickup", "ObstacleCrash"):
        return float(int(measured))
    return math.floor(measured * AMOUNT_SHARE * 10) / 10


def sub_missions(name, season, level, report):
    """One or two sub missions, in the pool's turn for the level, skipping what the autopilot never
    measured (a kind nobody can be shown to reach)."""
    measured = dict(report["sub_missions"])
    measured.setdefault("RaceTime", report["race_time"])
    if report["falls"] == 0:
        measured.setdefault("PerfectLevel", 1.0)
    count = 1 + (level + season) % 2
    start = (level * 2 + season) % len(POOL)
    chosen = []
    for k in range(len(POOL)):
        kind = POOL[(start + k) % len(POOL)]
        if len(chosen) == count:
            break
        if measured.get(kind, 0) > 0 and target(kind, measured[kind], report["race_time"]) > 0:
            chosen.append({"missionType": TYPES[kind], "missionValue": target(kind, measured[kind], report["race_time"])})
    return chosen


def drive(binary, name, folder):
    report = folder / f"{name}.json"
    env = {**os.environ, "STUNTLINE_ASSETS_DIR": str(ROOT / "assets"), "SDL_AUDIODRIVER": "dummy",
           "ASAN_OPTIONS": "detect_leaks=0"}
    subprocess.run([binary, "--level", name, "--headless", "--autoplay", "--data-dir", str(folder / name), "--report",
                    str(report)], env=env, check=True, capture_output=True)
    return json.loads(report.read_text())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=str(ROOT / "build" / "release" / "app" / "stuntline"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    subprocess.run([sys.executable, str(pathlib.Path(__file__).with_name("levelgen.py"))], check=True)

    names = [name for name, *_ in levelgen.plans()]
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        reports = dict(zip(names, pool.map(lambda n: drive(args.binary, n, pathlib.Path(tmp)), names)))

    calibration = {}
    for name, report in reports.items():
        if report["result"] != "Complete" or report["falls"]:
            raise SystemExit(f"calibrate: the autopilot did not finish {name} cleanly: {report}")
        season = int(name[2]) if name.startswith("SS") else 0
        level = int(name.split("LV")[1].lstrip("_"))
        t = report["race_time"]
        calibration[name] = {
            "raceTime": round(t, 3),
            "mainMission": [round(round_up(t * f), 1) for f in STAR_FACTORS],
            "subMission": sub_missions(name, season, level, report),
            "measured": report["sub_missions"],
        }
        print(f"{name}: {t:.2f} s, thresholds {calibration[name]['mainMission']}")
    OUT.write_text(json.dumps(calibration, indent=1, sort_keys=True) + "\n")
    subprocess.run([sys.executable, str(ROOT / "tools" / "make_catalogue.py")], check=True)
    print(f"calibrate: {len(calibration)} levels written to {OUT.relative_to(ROOT)} and the catalogue")


if __name__ == "__main__":
    main()
