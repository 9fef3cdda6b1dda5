#include "data/save/DataManagerBase.h"

#include "data/save/AppSettings.h"
#include "engine/storage/Prefs.h"

namespace Base {

void DataManagerBase::Awake() {
  SAVEFILE = AppSettings::Get().id;
}

void DataManagerBase::Reset() {
  engine::Prefs::DeleteAll();
  (void)engine::Prefs::Save();  // a failure is logged, and the reset goes out with the next save
  FileData::Delete(SAVEFILE);
}

}  // namespace Base
