#!/usr/bin/env python3
"""Writes assets/catalogue.json, the seven catalogue containers, and assets/data/, the framework collections of
the data manager, from the same cars, wheels and seasons. Prices and thresholds are chosen here and explained in
docs/economy.md; run it again after changing them and commit the files with it."""
import json
import math
import pathlib
import struct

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


# Thresholds and sub-mission targets measured by driving the levels (tools/levelgen/calibrate.py).
CALIBRATION_FILE = pathlib.Path(__file__).resolve().parent / "levelgen" / "calibration.json"
CALIBRATION = json.loads(CALIBRATION_FILE.read_text()) if CALIBRATION_FILE.exists() else {}


def ramp_level(season, level, name=None):
    name = name or f"SS{season}_LV{level}"
    # Seconds, 3 stars first: provisional for a level that has not been driven and calibrated.
    best = 40.0 + 3 * level + 15 * season
    thresholds, subs = [best, best * 1.4, best * 2.0], sub_missions(season, level)
    if name in CALIBRATION:
        thresholds = CALIBRATION[name]["mainMission"]
        subs = [record("SubMissionGameData", **mission) for mission in CALIBRATION[name]["subMission"]]
    unlock = record("LevelUnlockGameData", unlockType=HAS_STAR if level else 0, unlockValue=level)
    return record("LevelData", name=name, levelID=level, unlockCondition=unlock,
                  mainMission=record("MainMissionGameData", missionType=TIME, missionValue=thresholds),
                  subMission=subs)


def jump_level(level):
    far = 400.0 + 40 * level
    return record("LevelData", name=f"JUMP_LV{level}", levelID=level,
                  unlockCondition=record("LevelUnlockGameData", unlockType=0, unlockValue=0),
                  mainMission=record("MainMissionGameData", missionType=POINT, missionValue=[far, far / 2, 0.0]),
                  subMission=[])


def flat_level(level):
    return ramp_level(0, level, f"LV_{level}")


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



def f32(value):
    """The nearest float32, as C++ stores the collections' float fields."""
    return struct.unpack("f", struct.pack("f", value))[0]


# Framework item currencies.
LEVEL_CURRENCY, AD_CURRENCY, SOFT_CURRENCY = 0, 1, 2


def framework_item(tag, name, item_id, index, **extra):
    """An element as the collection's ResetData leaves it: unused, unowned, unselected."""
    return record(tag, name=name, id=item_id, index=index, count=0, **extra)


def part_prices(elements, price_base):
    """PartPrices::Force: the first and every third for videos, growing coins, the last 15 % by level."""
    ads = coins = 0
    for i, e in enumerate(elements):
        if i >= 0.85 * len(elements):
            e.update(currencyType=LEVEL_CURRENCY, price=price_base * max(1, 2 * coins))
        elif i != 0 and i % 3 != 0:
            e.update(currencyType=SOFT_CURRENCY, price=price_base * max(1, 2 * coins))
            coins += 1
        else:
            e.update(currencyType=AD_CURRENCY, price=1 if ads < 2 else 2)
            ads += 1
    return elements


# VehicleDatas defaults: price and tuning bases.
VEHICLE_PRICE_BASE, UPGRADE_PRICE_BASE, SCALE_UPGRADE_VALUE = 500, 100, f32(0.1)
STATS = [("top_speed", "Top Speed", 190.0, 210.0, 3), ("acceleration", "Acceleration", 30.0, 40.0, 4),
         ("handling", "Handling", 40.0, 50.0, 2), ("nitro", "Nitro", 20.0, 30.0, 1)]


def vehicle_stats(i, star):
    """VehicleDatas::ForceStats for the vehicle at position i: float32 values computed in double."""
    k = i + 1
    upgrades = []
    for stat_id, name, base, top, factor in STATS:
        upgrade = record("UpgradeItem", name=name, id=stat_id, maxLevel=star,
                         valueBase=float(math.trunc(base + base * k * SCALE_UPGRADE_VALUE)),
                         valueMax=float(math.trunc(top + top * k * SCALE_UPGRADE_VALUE + top * star * 0.01)),
                         priceBase=UPGRADE_PRICE_BASE * (star - 1) * factor,
                         priceStep=UPGRADE_PRICE_BASE * (star - 1) * factor)
        if i <= 2:
            # The first three: odd ones faster but slower to accelerate, even ones the reverse.
            sign = {"top_speed": 1, "acceleration": -1}.get(stat_id, 0) * (1 if i % 2 == 1 else -1)
            if sign:
                upgrade["valueBase"] = f32(base * (1 + sign * k * 0.02))
                upgrade["valueMax"] = float(math.trunc(top * sign * k * 0.02 + top * (1 + k * SCALE_UPGRADE_VALUE)))
            upgrade["priceStep"] = 5 * star - 5
        upgrades.append(upgrade)
    return upgrades


PAINTS = [("Snow White", [1.0, 1.0, 1.0, 1.0]), ("Sunset Orange", [1.0, 0.53, 0.0, 1.0]),
          ("Racing Red", [0.86, 0.1, 0.12, 1.0]), ("Ocean Blue", [0.1, 0.35, 0.85, 1.0]),
          ("Lime Green", [0.45, 0.85, 0.15, 1.0]), ("Midnight Black", [0.08, 0.08, 0.1, 1.0])]


def vehicles():
    out = []
    ads = coins = 1
    for i, (name, _, _) in enumerate(CARS):
        star = 2 if i < 5 else 3 if i < 10 else 4 if i < 15 else 5
        if i >= 0.85 * len(CARS):
            currency, price = LEVEL_CURRENCY, VEHICLE_PRICE_BASE * max(1, star * coins)
        elif i != 0 and i % 3 != 0:
            currency, price = SOFT_CURRENCY, VEHICLE_PRICE_BASE * max(1, star * coins)
            coins += 1
        else:
            currency, price = AD_CURRENCY, max(1, 2 * ads)
            ads += 1
        # Each car starts on its catalogue wheel 0 and a paint of its own.
        attachments = [record("SpecialItem", id="wheel", templateName=WHEELS[0][0]),
                       record("SpecialItem", id="paint", templateName=PAINTS[i % len(PAINTS)][0])]
        out.append(framework_item("VehicleBase", name, f"car_{i}", i, thumbnail=f"car_{i}", star=star,
                                  currencyType=currency, price=price, _upgradeList=vehicle_stats(i, star),
                                  _specialList=attachments))
    return record("VehicleDatas", list=out)


def wheels():
    elements = [framework_item("WheelBase", name, f"wheel_{i}", i, thumbnail=f"wheel_{i}")
                for i, (name, _, _) in enumerate(WHEELS)]
    return record("WheelDatas", list=part_prices(elements, 250))


def paints():
    # PaintDatas::ResetData leaves every paint owned and unlocked.
    elements = [framework_item("PaintBase", name, f"paint_{i}", i, thumbnail=f"paint_{i}", color=color,
                               material="car_paint", isUnlocked=True, isOwner=True)
                for i, (name, color) in enumerate(PAINTS)]
    return record("PaintDatas", list=part_prices(elements, 100))


def stages():
    """One stage per ramp season, levels named after their scenes; missions pay the main-mission coins."""
    pays = [("One Star", 1, 1000), ("Two Stars", 2, 2000), ("Three Stars", 3, 4500)]
    out, level_index = [], 0
    for season, (count, title) in enumerate([(SEASON0_LEVELS, "Dodi Dere Mode"), (SEASON1_LEVELS, "City")]):
        levels = []
        for level in range(count):
            missions = [record("Mission", name=name, id=name.lower().replace(" ", "_"), index=m, target=target,
                               rewards=[record("Reward", type=SOFT_CURRENCY, value=float(coins)),
                                        record("Reward", type=LEVEL_CURRENCY, value=100.0)])
                        for m, (name, target, coins) in enumerate(pays)]
            levels.append(framework_item("StageLevel", f"Level {level + 1}", f"SS{season}_LV{level}", level_index,
                                         description=f"TIME {level + 1:03}", mode=0, missions=missions))
            level_index += 1
        # Season 1 opens at one star per level of season 0, as in the catalogue.
        out.append(framework_item("Stage", f"STAGE {season + 1}", f"stage_{season + 1}", season, description=title,
                                  unlockPrice=0 if season == 0 else SEASON0_LEVELS, thumbnail=f"season_{season}",
                                  levels=levels))
    return record("StageDatas", list=out)


assets = pathlib.Path(__file__).resolve().parent.parent / "assets"
(assets / "catalogue.json").write_text(json.dumps(catalogue, indent=1) + "\n")
for file_name, collection in [("StageDatas", stages()), ("VehicleDatas", vehicles()), ("WheelDatas", wheels()),
                              ("PaintDatas", paints())]:
    (assets / "data").mkdir(exist_ok=True)
    (assets / "data" / f"{file_name}.json").write_text(json.dumps(collection, indent=1) + "\n")
