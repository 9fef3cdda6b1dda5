#include "data/save/DataManagerBase.h"

#include "data/save/AppSettings.h"
#include "engine/storage/Prefs.h"

namespace Base {

void DataManagerBase::Awake() {
  SAVEFILE = AppSettings::Get().id;
}

void DataManagerBase::Reset() {
  engine::Prefs::DeleteAll();
  engine::Prefs::Save();
  FileData::Delete(SAVEFILE);
}

}  // namespace Base
