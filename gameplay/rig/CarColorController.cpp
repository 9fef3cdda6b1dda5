/*
 * Links the car's material colour to the colour text kept in the player's progress. On creation
 * the car's id is resolved first, then the stored colour is looked up under that id and painted
 * on. Painting and saving are separate steps, so a colour can be previewed without being stored.
 * Both the lookup and the save need a catalogue entry and live progress data.
 */
#include "gameplay/rig/CarColorController.h"

#include <string>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ColorUtility.h"
#include "gameplay/rig/ItemIdentifier.h"

namespace Base::Brimwood {
namespace {

const BaseItemData* CarItem(std::int32_t carID) {
  return GameDataManager::Instance()->GetItemData(ItemType::Car, carID);
}

}  // namespace

void CarColorController::Awake() {
  // The id has to be set before GetUserColor(), which looks the car up by it; without an
  // ItemIdentifier the field's present value is used.
  if (const auto* identifier = GetComponent<ItemIdentifier>()) carID = identifier->id;
  SetCarColor(GetUserColor());
}

void CarColorController::SetCarColor(engine::Color color) {
  if (meshColor) meshColor->material().SetColor(color);
}

engine::Color CarColorController::GetCarColor() const {
  return meshColor ? meshColor->material().color() : engine::Color{0, 0, 0, 0};
}

engine::Color CarColorController::GetUserColor() const {
  // Starts from the present paint, so each way out below without a stored colour returns what the
  // car already shows.
  engine::Color color = GetCarColor();
  const BaseItemData* item = CarItem(carID);
  UserDataManager* progress = UserDataManager::Instance();
  if (item == nullptr || progress == nullptr || !progress->IsItemUnlocked(*item)) return color;
  // An empty or damaged text does not parse and leaves the template's paint.
  engine::ui::ColorUtility::TryParseHtmlString(progress->GetCarColor(*item), color);
  return color;
}

void CarColorController::SaveUserColor(engine::Color color) const {
  // Changes progress only, not the material. An id the catalogue lacks, or absent progress data,
  // drops the save silently.
  const BaseItemData* item = CarItem(carID);
  UserDataManager* progress = UserDataManager::Instance();
  if (item == nullptr || progress == nullptr) return;
  progress->SetCarColor(*item, engine::ui::ColorUtility::ToHtmlStringRGB(color));
}

}  // namespace Base::Brimwood
