// One user-progress save (SaveStore, as UserDataManager::SaveData does it) against two baselines writing the
// same bytes: a raw write + fsync + rename, and the same with the durability steps AtomicFile adds (the
// `.bak` hard link and the folder fsync). Run from a folder on a real disk: the temp folder follows TMPDIR.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/progress/UserData.h"
#include "engine/storage/SaveStore.h"

namespace {

namespace fs = std::filesystem;
using Base::Brimwood::UserData;

fs::path MakeFolder() {
  std::string pattern = (fs::temp_directory_path() / "stuntline-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

/// A player well into the game: ten cars with wheels, two seasons of played levels.
UserData Progress() {
  UserData data = UserData::Fresh();
  data.coin = 123456;
  for (int id = 1; id < 10; ++id) {
    Base::Brimwood::UserCarData car;
    car.id = id;
    car.isUnlocked = id % 2 == 0;
    car.carColor = "#ff8800";
    for (int w = 1; w < 4; ++w)
      car.wheels.push_back({{.id = w, .currentUnlockAmount = 0, .isUnlocked = true}});
    data.cars.push_back(car);
  }
  Base::Brimwood::UserRampSeasonData city;
  city.id = 1;
  city.isUnlocked = true;
  data.rampSeason.push_back(city);
  for (auto& season : data.rampSeason) {
    for (int level = 0; level < 12; ++level) {
      season.levels.push_back({level, {"Time", 3}, {{"AirTime", 1}, {"Drift", 0}}});
    }
  }
  return data;
}

void BM_UserDataSave(benchmark::State& state) {
  const fs::path folder = MakeFolder();
  engine::SaveStore::Open(folder / "save.json");
  UserData data = Progress();
  for (auto _ : state) {
    ++data.coin;  // a change, as every real save has one
    benchmark::DoNotOptimize(engine::SaveStore::Save("user_data", data));
  }
  engine::SaveStore::Close();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_UserDataSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// The bytes SaveStore writes for Progress().
std::string SavedBytes() {
  nlohmann::json root = nlohmann::json::object();
  root["user_data"] = engine::record::ToJson(Progress());
  return root.dump();
}

/// Writes `bytes` to `folder`/save.json through a temp file; with `durable`, also keeps the old file as
/// `.bak` by a hard link and fsyncs the folder after the rename, as AtomicFile does.
void WriteRaw(const fs::path& folder, const std::string& bytes, bool durable) {
  const std::string temp = (folder / "save.json.tmp").string();
  const std::string target = (folder / "save.json").string();
  const std::string backup = target + ".bak";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
  fsync(fd);
  close(fd);
  if (durable) {
    unlink(backup.c_str());
    link(target.c_str(), backup.c_str());
  }
  std::rename(temp.c_str(), target.c_str());
  if (durable) {
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(dir);
    close(dir);
  }
}

void BM_RawWrite(benchmark::State& state, bool durable) {
  const fs::path folder = MakeFolder();
  const std::string bytes = SavedBytes();
  for (auto _ : state) WriteRaw(folder, bytes, durable);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK_CAPTURE(BM_RawWrite, FsyncRename, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RawWrite, FsyncRenameBakFolderFsync, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
