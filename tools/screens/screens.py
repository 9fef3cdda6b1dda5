#!/usr/bin/env python3
"""Pictures of every screen and popup a player walks to, in every language, for people to look at.

Each picture is one headless run of the game from a fresh data folder: an interface script
(docs/app.md) presses the way to the screen through the real widgets, then writes the screenshot.

    tools/screens/screens.py [--stuntline BUILD/app/stuntline] [--out docs/screens] [--languages en fr]
                             [--only main_menu level_detail] [--jobs 3]

A press that cannot be made (a renamed or covered widget) fails that picture's run and is reported.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
LAYOUTS = ROOT / "assets" / "ui"
LANGUAGES = ["en", "fr", "ja", "es"]
# The rows of the language popup the first start opens on.
ROWS = {"en": "English", "fr": "French", "ja": "Japanese", "es": "Spanish"}
# The language popup is up this long after the start; the home screen once it is closed.
FIRST_START = 2.5
HOME = 4.0


def widget(layout, name):
    """The scene path of the node `name` in assets/ui/<layout>.json: the root's name, then the names below."""
    def find(node, path):
        path = path + [node["name"]]
        if node["name"] == name:
            return path
        for child in node.get("children", []):
            found = find(child, path)
            if found:
                return found
        return None

    found = find(json.loads((LAYOUTS / f"{layout}.json").read_text()), [])
    if not found:
        raise SystemExit(f"screens: no widget {name} in assets/ui/{layout}.json")
    return "/".join(found)


def click(layout, name, wait=1.5):
    return ("click", widget(layout, name), wait)


PLAY = click("MainMenu", "BtnPlay")
RAMP = click("SelectMode", "ModeDodiDere", 3.0)
DETAIL = ("click", "ModeRamp/Levels/LevelRampBtn", 1.5)
START = click("LevelDetail", "BtnPlay", 8.0)

# Each picture: the presses from the home screen to it, each followed by its wait in seconds.
PICTURES = {
    "select_language": None,
    "main_menu": [],
    "select_mode": [PLAY],
    "level_selection": [PLAY, click("SelectMode", "BtnLevels")],
    "mode_ramp": [PLAY, RAMP],
    "level_detail": [PLAY, RAMP, DETAIL],
    "mode_jump": [PLAY, click("SelectMode", "ModeCarJump", 2.5)],
    "garage": [click("MainMenu", "BtnGarage", 2.5)],
    "customize": [click("MainMenu", "BtnGarage", 2.5), click("Garage", "BtnCustomize", 2.5)],
    "shop": [click("MainMenu", "BtnShop")],
    "daily_reward": [click("MainMenu", "BtnDailyReward")],
    "select_character": [PLAY, RAMP, DETAIL, START],
    "pause": [PLAY, RAMP, DETAIL, START, ("autopilot", True, 6.0), click("GamePlay", "BtnPause")],
    "level_complete": [PLAY, RAMP, DETAIL, START, ("autopilot", True, 60.0)],
}


def script(language, steps, picture):
    """Starts as a phone set to `language` would, then picks it in the first start's popup and presses on."""
    entries = [{"t": 0, "language": language}]
    if steps is None:
        return entries + [{"t": FIRST_START, "screenshot": str(picture)}, {"t": FIRST_START + 0.1}]
    entries.append({"t": FIRST_START, "click": widget("SelectLanguage", ROWS[language])})
    entries.append({"t": FIRST_START + 0.5, "click": widget("SelectLanguage", "BtnClose")})
    t = HOME
    for action, value, wait in steps:
        entries.append({"t": round(t, 3), action: value})
        t += wait
    entries.append({"t": round(t, 3), "screenshot": str(picture)})
    entries.append({"t": round(t + 0.1, 3)})
    return entries


def run(stuntline, language, name, steps, out):
    picture = out / language / f"{name}.png"
    picture.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="screens-") as work:
        path = pathlib.Path(work) / "script.json"
        path.write_text(json.dumps(script(language, steps, picture.resolve()), indent=1))
        env = dict(os.environ, STUNTLINE_ASSETS_DIR=str(ROOT / "assets"), SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")
        # The game scene itself: the start-up screens before it are not what these pictures show.
        try:
            done = subprocess.run([str(stuntline), "--headless", "--scene", "Game", "--input-script", str(path),
                                   "--data-dir", str(pathlib.Path(work) / "data"), "--seed", "1"],
                                  env=env, capture_output=True, text=True)
        except OSError as error:
            return language, name, False, [str(error)]
    errors = [line for line in (done.stdout + done.stderr).splitlines() if "InterfaceScript" in line and
              ("error" in line or "entry" in line and "pressed" not in line)]
    ok = done.returncode == 0 and picture.exists()
    return language, name, ok, errors or ([] if ok else [f"exit code {done.returncode}"])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    default = ROOT / "build" / "release" / "app" / "stuntline"
    if not default.exists():
        default = ROOT / "build" / "dev" / "app" / "stuntline"
    parser.add_argument("--stuntline", type=pathlib.Path, default=default)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "docs" / "screens")
    parser.add_argument("--languages", nargs="+", default=LANGUAGES)
    parser.add_argument("--only", nargs="+", default=list(PICTURES))
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    unknown = set(args.only) - set(PICTURES)
    if unknown:
        raise SystemExit(f"screens: no picture named {', '.join(sorted(unknown))}")
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(run, args.stuntline, language, name, PICTURES[name], args.out)
                for language in args.languages for name in args.only]
        for future in concurrent.futures.as_completed(runs):
            language, name, ok, errors = future.result()
            print(f"{'ok  ' if ok else 'FAIL'} {language}/{name}.png", *errors, sep="\n     " if errors else "")
            failed += not ok
    print(f"screens: {len(runs) - failed} pictures written, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
