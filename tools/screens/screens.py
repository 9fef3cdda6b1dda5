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
GARAGE = click("MainMenu", "BtnGarage", 2.5)
# The cards are copies of one part under one name, so the second season's card is tapped where it stands
# (screen pixels from the top left at 1280x720): a locked season opens its unlock guide.
SEASON_2 = ("tap", [140, 450], 1.5)
# Level 1 from the home screen to its character choice, then the autopilot to the finish.
LEVEL_1 = [PLAY, RAMP, DETAIL, START]
FINISHED = LEVEL_1 + [("autopilot", True, 60.0)]
# Car Jump starts its current level straight from the mode selection.
JUMP = [PLAY, click("SelectMode", "ModeCarJump", 8.0)]
JUMPED = JUMP + [("autopilot", True, 40.0)]
JUMP_DONE = JUMP + [("autopilot", True, 55.0), click("RewardUnlockCar", "BtnOk")]
CITY = [PLAY, click("SelectMode", "ModeSpecialCity", 10.0)]
# The autopilot gets the car going, then the car is steered hard left and right off the track until the
# five respawns are spent: the sixth fall ends the run.
OFF_TRACK = [("autopilot", True, 8.0), ("autopilot", False, 0.1), ("throttle", 1, 0.1)] + [
    ("steer", 1 if fall % 2 == 0 else -1, 5.0) for fall in range(6)]
# Past the start line the car is braked to a stop: the jump's minute runs out before it reaches the end.
STOPPED = JUMP + [("autopilot", True, 12.0), ("autopilot", False, 0.1), ("throttle", 0, 0.1), ("brake", 1, 60.1)]

# Each picture: the presses from the home screen to it, each followed by its wait in seconds.
PICTURES = {
    "select_language": None,
    "main_menu": [],
    "select_mode": [PLAY],
    "level_selection": [PLAY, click("SelectMode", "BtnLevels")],
    "mode_ramp": [PLAY, RAMP],
    "level_detail": [PLAY, RAMP, DETAIL],
    "mode_jump": JUMP,
    "unlock_guide": [PLAY, RAMP, SEASON_2],
    "level_mission": [PLAY, RAMP, DETAIL, click("LevelDetail", "BtnMissions")],
    "garage": [GARAGE],
    "customize": [GARAGE, click("Garage", "BtnCustomize", 2.5)],
    "upgrade": [GARAGE, click("Garage", "BtnUpgrade")],
    "shop": [click("MainMenu", "BtnShop")],
    "daily_reward": [click("MainMenu", "BtnDailyReward")],
    # The overlay is up, its bar filling, while level 1 loads behind it.
    "loading": [PLAY, RAMP, DETAIL, click("LevelDetail", "BtnPlay", 0.8)],
    "select_character": LEVEL_1,
    "pause": LEVEL_1 + [("autopilot", True, 6.0), click("GamePlay", "BtnPause")],
    "settings": LEVEL_1 + [("autopilot", True, 6.0), click("GamePlay", "BtnPause"), click("PauseRamp", "BtnSettings")],
    "settings_off": LEVEL_1 + [("autopilot", True, 6.0), click("GamePlay", "BtnPause"),
                               click("PauseRamp", "BtnSettings"), click("Settings", "Music", 0.5),
                               click("Settings", "Sound", 0.5)],
    # The first completed level gives a car: its popup opens over the result.
    "reward_car": FINISHED,
    "level_complete": FINISHED + [click("RewardUnlockCar", "BtnOk")],
    "bonus": FINISHED + [click("RewardUnlockCar", "BtnOk"), click("LevelComplete", "BtnNext", 2.0)],
    # The third completion (the profile has two) opens the mode-unlock popup when the bonus is left.
    "mode_unlock": FINISHED + [click("LevelComplete", "BtnNext", 2.0), click("BonusReward", "BtnNext", 2.0)],
    # The fourth completion (the profile has three) asks for a rating.
    "rate": FINISHED,
    # The character walks to the car first: the on-foot controls and the get-in button.
    "get_in": JUMP + [("autopilot", True, 3.0)],
    "jump_hud": JUMP + [("autopilot", True, 12.0)],
    "pause_jump": JUMP + [("autopilot", True, 12.0), click("GamePlay", "BtnPause")],
    # In the air the jump's rating shows; the first completion's car popup follows the result.
    "jump_rating": JUMPED,
    "jump_success": JUMP_DONE,
    "jump_bonus": JUMP_DONE + [click("JumpSuccess", "BtnNext", 2.0)],
    # Out of respawns on a season's level: the revive offer counts down.
    "revive_ramp": LEVEL_1 + OFF_TRACK,
    # Out of respawns on a level of the plain list: the level's failure.
    "level_fail": [PLAY, click("SelectMode", "BtnLevels"), ("click", "LevelSelection/Levels/LevelBtn", 8.0)] + OFF_TRACK,
    "revive_jump": STOPPED,
    # The offer's countdown ends, its Skip leaves the failed jump's result.
    "jump_fail": STOPPED + [("brake", 1, 10.0), click("ReviveJump", "BtnSkip", 2.0)],
    "city_hud": CITY + [("autopilot", True, 5.0)],
    # The autopilot's route leaves the ground over a bump, then slides through a turn: each event's widget.
    "city_air_time": CITY + [("autopilot", True, 17.0)],
    "city_drift": CITY + [("autopilot", True, 21.5)],
    # An interstitial is due once 15 s were played: the period's end waits for it.
    "city_wait": CITY + [("autopilot", True, 51.0)],
    # The reward offer after the period is one of three at random: the seed below draws the remove-ads one.
    "remove_ads": CITY + [("autopilot", True, 56.0), click("RewardUnlockCar", "BtnOk", 2.0)],
    # The city's play period ends after a minute: the first completion's car, then the city's reward.
    "city_result": CITY + [("autopilot", True, 62.0), click("RewardUnlockCar", "BtnOk", 2.0)],
}


def save(modes):
    """A new player's progress with the game modes `modes` (their catalogue ids) unlocked."""
    owned = {"currentUnlockAmount": 0, "isUnlocked": True}
    wheel = {"$type": "UserWheelData", "id": 0, **owned}
    car = {"$type": "UserCarData", "id": 0, **owned, "carColor": "", "wheelID": 0, "wheels": [wheel]}
    return {"user_data": {
        "$type": "UserData", "coin": 0, "highestLevel": 0, "currentLevel": 0, "currentCar": 0,
        "currentCharacter": 0, "currentRampSeason": 0, "cars": [car],
        "characters": [{"$type": "UserCharacterData", "id": i, **owned} for i in range(3)],
        "modes": [{"$type": "UserModeData", "id": i, **owned} for i in modes],
        "rampSeason": [{"$type": "UserRampSeasonData", "id": 0, **owned, "totalStar": 0, "highestLevel": 0,
                        "currentLevel": 0, "levels": []}],
        "jumpMode": {"$type": "UserJumpModeData", "highestLevel": 0, "currentLevel": 0}}}


# Pictures of what only a returning player sees start from a data folder the tool writes first: each
# file name with its JSON.
PROFILES = {
    "mode_unlock": {"prefs.json": {"RateCount": 2}},
    "rate": {"prefs.json": {"RateCount": 3}},
    # Special City (4) opens only after much play.
    "city_hud": {"save.json": save([0, 4])},
    "city_result": {"save.json": save([0, 4])},
    "city_wait": {"save.json": save([0, 4])},
    "city_air_time": {"save.json": save([0, 4])},
    "city_drift": {"save.json": save([0, 4])},
    "remove_ads": {"save.json": save([0, 4])},
}
# The random seed of a picture whose screen is drawn by chance; the others run with 1.
SEEDS = {"remove_ads": 6}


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
        data = pathlib.Path(work) / "data"
        data.mkdir()
        for file, content in PROFILES.get(name, {}).items():
            (data / file).write_text(json.dumps(content))
        path = pathlib.Path(work) / "script.json"
        path.write_text(json.dumps(script(language, steps, picture.resolve()), indent=1))
        env = dict(os.environ, STUNTLINE_ASSETS_DIR=str(ROOT / "assets"), SDL_AUDIODRIVER="dummy",
                   ASAN_OPTIONS="detect_leaks=0")
        # The game scene itself: the start-up screens before it are not what these pictures show.
        try:
            done = subprocess.run([str(stuntline), "--headless", "--scene", "Game", "--input-script", str(path),
                                   "--data-dir", str(data), "--seed", str(SEEDS.get(name, 1))],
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
