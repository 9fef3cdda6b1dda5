#!/usr/bin/env python3
"""Writes assets/catalogue.json, the seven catalogue containers. Prices and thresholds are chosen here and
explained in docs/economy.md; run it again after changing them and commit both files."""
import json
import pathlib

NONE, COINS, ADS, LEVEL = 0, 1, 2, 3

# (name, unlock type, price): car 0 and characters 0-2 and wheel 0 are free from the start.
CARS = [("Rookie", NONE, 0), ("Dune Hopper", LEVEL, 1), ("Street Comet", COINS, 6000), ("Red Kestrel", ADS, 3),
        ("Boulder", LEVEL, 2), ("Neon Fox", COINS, 15000), ("Stormline", ADS, 5), ("Titan Jumper", LEVEL, 3),
        ("Silver Arrow", COINS, 30000), ("Night Shark", COINS, 50000)]
CHARACTERS = [("Mia", NONE, 0), ("Theo", NONE, 0), ("Ravi", NONE, 0), ("Lena", COINS, 4000), ("Bo", ADS, 2),
              ("Kaito", COINS, 10000), ("Zara", ADS, 4)]
WHEELS = [("Standard", NONE, 0), ("Offroad", COINS, 1500), ("Spinner", ADS, 1), ("Slick", COINS, 3500),
          ("Chrome", ADS, 2), ("Monster", COINS, 8000), ("Gold Rim", COINS, 15000)]

TIME, POINT = 1, 2
NITRO_METER, NITRO_PICKUP, AIR_TIME, RACE_TIME, OBSTACLE_CRASH, PERFECT_LEVEL, DRIFT = range(1, 8)
HAS_STAR = 3


def record(tag, **fields):
    return {"$type": tag, **fields}


def item(tag, item_type, index, entry, **extra):
    name, unlock, price = entry
    return record(tag, itemType=item_type, id=index, itemName=name, itemAvatar=f"{tag[:-8].lower()}_{index}",
                  unlockType=unlock, unlockPrice=price, **extra)


def sub_missions(season, level):
    """One or two sub-missions; targets grow slowly with the level."""
    pool = [(NITRO_PICKUP, 2 + level // 3), (AIR_TIME, 2.0 + 0.5 * level), (PERFECT_LEVEL, 1),
            (RACE_TIME, 55.0 + 4 * level + 10 * season), (OBSTACLE_CRASH, 3 + level), (DRIFT, 2.0 + 0.5 * level),
            (NITRO_METER, 100.0 + 20 * level)]
    # Two at most: 3 main stars and one per sub-mission make the 5 a level can give.
    count = 1 + (level + season) % 2
    start = (level * 2 + season) % len(pool)
    return [record("SubMissionGameData", missionType=pool[(start + k) % len(pool)][0],
                   missionValue=float(pool[(start + k) % len(pool)][1])) for k in range(count)]


def ramp_level(season, level):
    # Seconds, 3 stars first: provisional until the levels are driven and calibrated.
    best = 40.0 + 3 * level + 15 * season
    unlock = record("LevelUnlockGameData", unlockType=HAS_STAR if level else 0, unlockValue=level)
    return record("LevelData", name=f"SS{season}_LV{level}", levelID=level, unlockCondition=unlock,
                  mainMission=record("MainMissionGameData", missionType=TIME,
                                     missionValue=[best, best * 1.4, best * 2.0]),
                  subMission=sub_missions(season, level))


def jump_level(level):
    far = 400.0 + 40 * level
    return record("LevelData", name=f"JUMP_LV{level}", levelID=level,
                  unlockCondition=record("LevelUnlockGameData", unlockType=0, unlockValue=0),
                  mainMission=record("MainMissionGameData", missionType=POINT, missionValue=[far, far / 2, 0.0]),
                  subMission=[])


def flat_level(level):
    entry = ramp_level(0, level)
    entry["name"] = f"LV_{level}"
    return entry


SEASON0_LEVELS, SEASON1_LEVELS = 15, 10
catalogue = {
    "carDatas": record("CarGameData", itemDatas=[item("CarItemData", 1, i, c) for i, c in enumerate(CARS)]),
    "charDatas": record("CharacterGameData",
                        itemDatas=[item("CharacterItemData", 2, i, c) for i, c in enumerate(CHARACTERS)]),
    "levelRampDatas": record("LevelGameData", itemDatas=[flat_level(i) for i in range(10)]),
    "rampDatas": record("RampGameData", rampDatas=[
        record("RampData", seasonID=0, seasonAva="season_0", unlockType=0, unlockPrice=0,
               levelDatas=[ramp_level(0, i) for i in range(SEASON0_LEVELS)]),
        # One star per won level of season 0 opens it.
        record("RampData", seasonID=1, seasonAva="season_1", unlockType=1, unlockPrice=SEASON0_LEVELS,
               levelDatas=[ramp_level(1, i) for i in range(SEASON1_LEVELS)]),
    ]),
    "modeDatas": record("ModeGameData", modeDatas=[
        record("ModeData", modeType=1, unlockType=2, unlockPrice=0),
        record("ModeData", modeType=2, unlockType=1, unlockPrice=3),
        record("ModeData", modeType=3, unlockType=2, unlockPrice=0),
        record("ModeData", modeType=4, unlockType=1, unlockPrice=5),
    ]),
    "jumpModeDatas": record("JumpGameData", levelDatas=[jump_level(i) for i in range(10)]),
    "wheelDatas": record("WheelGameData", itemDatas=[item("WheelItemData", 3, i, w, wheelGO=f"Wheel/wheel_{i}")
                                                      for i, w in enumerate(WHEELS)]),
}

out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "catalogue.json"
out.write_text(json.dumps(catalogue, indent=1) + "\n")
